// libcenke_audio.so: the key sounds' way to the speakers, through Qt Multimedia.
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

#include "shell/audio_output.h"

namespace cenke {

namespace {

class QtAudioOutput final : public AudioOutput {
  public:
    explicit QtAudioOutput(const QAudioDevice& device) : device_(device) {}
    ~QtAudioOutput() override {
        if (sink_) sink_->stop();
    }

    void play(const std::uint8_t* samples, std::size_t bytes, int sampleRate, int channels,
              int bitsPerSample) override {
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(channels);
        format.setSampleFormat(bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        if (!device_.isFormatSupported(format)) return;
        if (sink_) sink_->stop();
        buffer_.close();
        buffer_.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(samples),
                                                static_cast<qsizetype>(bytes)));
        buffer_.open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device_, format);
        sink_->start(&buffer_);
    }

  private:
    QAudioDevice device_;
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace

}  // namespace cenke

namespace {

// The sound system's complaints while the output is looked for (no sound server, no device):
// the program says it once, in its own words, instead.
QtMessageHandler previousHandler = nullptr;
void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

extern "C" Q_DECL_EXPORT cenke::AudioOutput* cenke_open_audio_output() {
    previousHandler = qInstallMessageHandler(holdBack);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(previousHandler);
    if (device.isNull()) return nullptr;
    return new cenke::QtAudioOutput(device);
}
