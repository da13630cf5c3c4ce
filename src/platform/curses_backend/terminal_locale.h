#pragma once

// Takes the user's locale and makes sure characters are UTF-8 (box drawing
// and umlauts need it): when the user's character type is not UTF-8 it falls
// back to C.UTF-8 for the character type alone. Returns whether characters
// are UTF-8 now.
bool useUtf8Locale();
