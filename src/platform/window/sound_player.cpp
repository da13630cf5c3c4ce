/*
 * Passes tones to an audio output opened on demand; a failed attempt uses up the only try, so
 * later tones send no further message.
 */
#include "platform/window/sound_player.h"

namespace windowhelper {

void SoundPlayer::open() {
    if (tried_) {
        return;
    }
    tried_ = true;
    output_ = AudioOutput::open();
    tell_(windowlink::SoundMessage{output_ ? windowlink::SoundState::playing
                                           : windowlink::SoundState::noDevice});
}

void SoundPlayer::play(const windowlink::ToneMessage& tone) {
    open();
    if (output_) {
        output_->play(tone);
    }
}

} // namespace windowhelper
