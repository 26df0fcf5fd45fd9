/*
 * Opens the audio module on the first request and hands it the samples of each key sound. play
 * announces the request, gets the output, then reads the wave's header to find the samples and
 * their format.
 */
#include "shell/sound_player.h"

#include <cstdio>

#include "shell/key_sounds.h"
#include "shell/program_modules.h"

namespace cenke {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

AudioOutput* SoundPlayer::output() {
    if (outputChecked_) return output_.get();
    // Set before the attempt, so that a failure is remembered too and later sounds neither load
    // the module again nor repeat the message.
    outputChecked_ = true;
    bool moduleFound = false;
    if (auto open = reinterpret_cast<OpenAudioOutput>(resolveModuleSymbol(
            QStringLiteral("libcenke_audio.so"), kOpenAudioOutputSymbol, &moduleFound)))
        output_.reset(open());
    // Said once a run; the calculator goes on without its sounds.
    if (!output_) {
        std::fputs(moduleFound ? "cenke-calc: key sounds cannot be played: no sound output\n"
                               : "cenke-calc: key sounds cannot be played: the audio module "
                                 "libcenke_audio.so is missing\n",
                   stderr);
    }
    return output_.get();
}

void SoundPlayer::play(KeySound sound) {
    // Emitted ahead of the early returns, so listeners learn of sounds that cannot be played.
    emit played(sound);
    AudioOutput* out = output();
    if (out == nullptr) return;
    const std::vector<std::uint8_t>& wave = keySoundWave(sound);
    const WaveInfo info = readWaveInfo(wave);
    if (!info.valid) return;
    out->play(wave.data() + info.dataOffset, info.dataSize, info.sampleRate, info.channels,
              info.bitsPerSample);
}

}  // namespace cenke
