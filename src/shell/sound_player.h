#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "engine/key_table.h"
#include "shell/audio_output.h"

namespace cenke {

// Plays the key sounds from memory without waiting for them. The audio module is loaded at the
// first sound, not at start-up; without it, or without an audio device, sounds are skipped
// after one line on standard error. A new sound cuts off the one still playing, as a key click
// should.
class SoundPlayer : public QObject {
    Q_OBJECT
  public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    void play(KeySound sound);

  signals:
    void played(cenke::KeySound sound);  // every request, heard or not

  private:
    AudioOutput* output();

    bool outputChecked_ = false;
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace cenke
