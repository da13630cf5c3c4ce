#pragma once

// Follows the samples that SDL's disk audio driver writes (16-bit signed mono,
// raw, to the file SDL_DISKAUDIOFILE names), for the demos of the films'
// sound: waitForSoundAndSilence() returns once a tone has sounded in them and
// silence has followed it. A demo that waits so before its next tone has each
// tone apart in the samples however the two processes are scheduled (the
// window process starts a tone when it reads the request). Without the disk
// driver it returns at once.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

class DiskAudioFollower {
  public:
    // passTime lets the film go on a little while the follower waits.
    explicit DiskAudioFollower(std::function<void()> passTime) : passTime_(std::move(passTime)) {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        const char* file = std::getenv("SDL_DISKAUDIOFILE");
        if (driver != nullptr && std::strcmp(driver, "disk") == 0 && file != nullptr) {
            path_ = file;
        }
    }
    ~DiskAudioFollower() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    DiskAudioFollower(const DiskAudioFollower&) = delete;
    DiskAudioFollower& operator=(const DiskAudioFollower&) = delete;

    // Waits (at most giveUpRounds turns of passTime) for samples louder than
    // silence, then for silenceSamples quiet ones after them.
    void waitForSoundAndSilence() {
        if (path_.empty()) {
            return;
        }
        bool sounded = false;
        int quiet = 0;
        for (int round = 0; round < giveUpRounds; ++round) {
            std::int16_t sample = 0;
            while (nextSample(sample)) {
                if (sample > silenceLevel || sample < -silenceLevel) {
                    sounded = true;
                    quiet = 0;
                } else if (sounded && ++quiet >= silenceSamples) {
                    return;
                }
            }
            passTime_();
        }
    }

  private:
    static constexpr int silenceLevel = 2;
    static constexpr int silenceSamples = 480; // 10 ms at 48 kHz
    static constexpr int giveUpRounds = 2500;

    // The next whole sample written since the last, if there is one.
    bool nextSample(std::int16_t& sample) {
        if (file_ == nullptr && (file_ = std::fopen(path_.c_str(), "rb")) == nullptr) {
            return false;
        }
        unsigned char bytes[2];
        if (std::fread(bytes, 1, 2, file_) != 2) {
            // At the end for now: read again from the last whole sample later.
            std::clearerr(file_);
            std::fseek(file_, static_cast<long>(offset_), SEEK_SET);
            return false;
        }
        offset_ += 2;
        sample = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
        return true;
    }

    std::function<void()> passTime_;
    std::string path_;
    std::FILE* file_ = nullptr;
    std::uintmax_t offset_ = 0;
};
