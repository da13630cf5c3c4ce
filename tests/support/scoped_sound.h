#pragma once

#include "platform/film/film_sound.h"

// Switches the films' sound on or off while it lives, then puts it back and
// clears any sound fault reported meanwhile.
class ScopedSound {
  public:
    explicit ScopedSound(bool on) : before_(gfx::soundOn()) { gfx::setSoundOn(on); }
    ~ScopedSound() {
        gfx::setSoundOn(before_);
        gfx::reportSoundFault(gfx::SoundFault::none);
    }
    ScopedSound(const ScopedSound&) = delete;
    ScopedSound& operator=(const ScopedSound&) = delete;

  private:
    bool before_;
};
