#include "sound_player.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "key_sounds.h"

namespace cenke {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() {
    if (sink_) sink_->stop();
}

bool SoundPlayer::openOutput() {
    if (!outputChecked_) {
        outputChecked_ = true;
        device_ = QMediaDevices::defaultAudioOutput();
    }
    return !device_.isNull();
}

void SoundPlayer::play(KeySound sound) {
    emit played(sound);
    if (!openOutput()) return;

    const std::vector<std::uint8_t>& wave = keySoundWave(sound);
    const WaveInfo info = readWaveInfo(wave);
    if (!info.valid) return;
    QAudioFormat format;
    format.setSampleRate(info.sampleRate);
    format.setChannelCount(info.channels);
    format.setSampleFormat(info.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device_.isFormatSupported(format)) return;

    if (sink_) sink_->stop();
    buffer_.close();
    // The synthesized sounds live for the whole run, so the buffer can point into them.
    buffer_.setData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(wave.data() + info.dataOffset),
                                static_cast<qsizetype>(info.dataSize)));
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device_, format);
    sink_->start(&buffer_);
}

}  // namespace cenke
