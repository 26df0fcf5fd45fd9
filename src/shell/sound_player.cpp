#include "shell/sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cstdio>

#include "shell/key_sounds.h"

namespace cenke {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

QStringList SoundPlayer::moduleCandidates() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("libcenke_audio.so");
    return {
        programDir.filePath(name),
        QDir::cleanPath(programDir.filePath(QStringLiteral(CENKE_AUDIO_MODULE_DIR "/") + name))};
}

AudioOutput* SoundPlayer::output() {
    if (outputChecked_) return output_.get();
    outputChecked_ = true;
    bool moduleFound = false;
    for (const QString& path : moduleCandidates()) {
        QLibrary module(path);
        // The module stays loaded for the rest of the run: its output is in use.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        auto open = reinterpret_cast<OpenAudioOutput>(module.resolve(kOpenAudioOutputSymbol));
        if (open != nullptr) {
            moduleFound = true;
            output_.reset(open());
            break;
        }
    }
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
