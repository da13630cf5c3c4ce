#pragma once

#include <string>

// The German name of a system error (errno), for messages: the C library's own
// texts are English. Errors without a name here are given by their number.
std::string systemErrorText(int error);
