#pragma once

#include "platform/gfx/film_status.h"

// The sound of films: while it is on, what draws a film may ask for a short
// tone at each mark, and the device playing the film sounds it (the window
// process, or the same program in its mode for sound alone beside a film in
// the terminal). Tones never wait: one that cannot go at once is dropped, so
// that the film's counts, waits, pixels and pacing are those without sound.
// Off until switched on; it stays as switched over the films of a program run.
namespace gfx {

void setSoundOn(bool on);
bool soundOn();

// Asks for a tone of that pitch, durationMicros long at speed ×1, during a
// film with sound on; nothing otherwise. At a faster speed the tone is that
// much shorter (down to minToneMicros), and tones that follow each other
// closer than a third of their length are thinned out, so that they never
// pile up.
void tone(int hz, int durationMicros);

inline constexpr int minToneMicros = 6000;
// The length of a tone of durationMicros at speed 2^speedExponent.
int toneMicrosAtSpeed(int durationMicros, int speedExponent);

// Why the film is silent although sound is on; every film starts with none.
void reportSoundFault(SoundFault fault);
SoundFault soundFault();

} // namespace gfx
