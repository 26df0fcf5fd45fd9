#pragma once

#include <QAudioDevice>
#include <QBuffer>
#include <QObject>
#include <memory>

#include "key_button.h"

class QAudioSink;

namespace cenke {

// Plays the key sounds from memory without waiting for them. The audio output is opened at the
// first sound, not at start-up; with no audio device the sounds are silently skipped. A new
// sound cuts off the one still playing, as a key click should.
class SoundPlayer : public QObject {
    Q_OBJECT
  public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    void play(KeySound sound);

  signals:
    void played(cenke::KeySound sound);  // every request, heard or not

  private:
    bool openOutput();

    bool outputChecked_ = false;
    QAudioDevice device_;
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace cenke
