/*
 * Opens the default audio device and feeds it tones. play() hands a tone to the mixer, and SDL's
 * thread calls fill() whenever the device needs samples, which the mixer renders. Both hold the
 * same mutex, so a tone never starts in the middle of a rendering.
 */
#include "platform/window/audio_output.h"

#include <SDL.h>

namespace windowhelper {

namespace {
constexpr int sampleRate = 48000;
constexpr int bufferSamples = 512; // about 11 ms: a tone starts at most that late
} // namespace

std::unique_ptr<AudioOutput> AudioOutput::open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    std::unique_ptr<AudioOutput> output(new AudioOutput);
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    wanted.callback = &AudioOutput::fill;
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to what the device takes.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    // device_ is 0 here, so the destructor does nothing and the subsystem is quit just once.
    if (output->device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused: without this the callback would not run.
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_); // waits for the callback to finish
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioOutput::play(const windowlink::ToneMessage& tone) {
    const std::lock_guard lock(mutex_);
    mixer_.start(tone.hz, tone.durationMicros);
}

void AudioOutput::fill(void* self, std::uint8_t* stream, int bytes) {
    auto* output = static_cast<AudioOutput*>(self);
    const std::lock_guard lock(output->mutex_);
    // SDL counts in bytes: 1024 of them are 512 mono samples.
    output->mixer_.render(std::span(reinterpret_cast<std::int16_t*>(stream),
                                    static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

} // namespace windowhelper
