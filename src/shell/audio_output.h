#pragma once

#include <cstddef>
#include <cstdint>

namespace cenke {

// The audio output lives in a module of its own (libcenke_audio.so), loaded at the first key
// sound: the audio libraries then cost neither start-up time nor memory while sounds are off.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Starts playing PCM samples at once, cutting off what still plays; returns immediately.
    // The samples must outlive the playback.
    virtual void play(const std::uint8_t* samples, std::size_t bytes, int sampleRate, int channels,
                      int bitsPerSample) = 0;
};

// The module's entry point; nullptr when the machine has no audio output.
using OpenAudioOutput = AudioOutput* (*)();
inline constexpr const char* kOpenAudioOutputSymbol = "cenke_open_audio_output";

}  // namespace cenke
