#pragma once

// The window process: shows the picture that the program shares with it in
// a window and sends back the keys typed into it.
//
// The program starts it (window_link/launch.h) with the socket to talk over
// and the shared picture, its standard streams on /dev/null, perhaps ahead
// of the film that needs it. Once the program's first message has come it
// opens the window and answers Ready (or Failed, and ends), then shows every
// present and answers Shown, and plays every tone (the first opens the audio
// device and is answered with a SoundMessage), until the program closes its
// end of the socket.
// When the display goes away, Xlib ends this process; the program sees its
// end of the socket close and goes on without it.
namespace windowhelper {

// Whether the descriptor is a stream socket, as the program passes.
bool isStreamSocket(int fd);

// Runs the window process on the two descriptors; returns its exit status
// when it ends before its window stands, and ends the process itself (status
// 0) when the program closes the socket after that.
int runWindowHelper(int socketFd, int pictureFd);

} // namespace windowhelper
