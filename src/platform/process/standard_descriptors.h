#pragma once

// Makes descriptors 0, 1 and 2 valid before the program opens anything, so
// that no file, socket or shared memory of its own can take the place of a
// standard stream that was closed when it started, and receive what is
// written there as an error message.
//
// A closed one is opened on /dev/null in the other direction: standard
// input for writing, the outputs for reading. Reading it or writing to it
// then fails as on a closed descriptor (EBADF), so that a program that
// reports a write it could not make still does.
void openClosedStandardDescriptors();
