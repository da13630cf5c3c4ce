#pragma once

// The window process in its mode for sound alone (started as
// with windowlink::audioOnlyArgument), for films that play without a window:
// no display is needed and no window opens. With the socket alone it opens
// the audio device, answers with a SoundMessage, plays every ToneMessage and
// ends when the program closes its end of the socket.
namespace windowhelper {

// Runs the sound alone on the socket; returns the exit status when it had
// no audio device, and ends the process itself (status 0) when it had one.
int runAudioHelper(int socketFd);

} // namespace windowhelper
