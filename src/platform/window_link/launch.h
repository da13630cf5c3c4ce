#pragma once

// How the program starts its window process, read by both: the program's
// name, the descriptors it finds, the argument of its mode for sound alone,
// and what its exit status says.
//
// The program starts it without a shell, its standard streams on /dev/null,
// in a session of its own, with default signal handling and no descriptor
// but these. It may start it ahead of the film that needs the window: the
// process opens the display only when the program's first message comes,
// and ends quietly if the socket closes before that.
namespace windowlink {

inline constexpr const char* windowProgramName = "tavi-window";
// The socket both talk over (messages.h).
inline constexpr int socketDescriptor = 3;
// The shared picture (shared_picture.h); not passed in the mode for sound alone.
inline constexpr int pictureDescriptor = 4;
// The one argument of the mode for sound alone; without it the process
// opens a window on the picture.
inline constexpr const char* audioOnlyArgument = "--audio";

// Exit status when the descriptors are not what the program passes.
inline constexpr int badStartStatus = 2;
// Exit status of a program the dynamic loader could not start (a library
// such as SDL2 missing): set by the loader, not by the process.
inline constexpr int loaderFailedStatus = 127;

// Whether a wait status (of waitpid) says the loader could not start it.
bool loaderFailed(int waitStatus);

} // namespace windowlink
