#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "settings_store.h"

namespace cenke::keyboard {

// The settings store's file: an INI file with UTF-8 texts, one group per stored key.
//
// Whatever the file holds, reading never fails: a value that is missing or cannot be parsed
// reads as absent or empty, and the rest is used. A file far larger than the store ever writes
// is read only up to its first kMaxReadBytes (whole lines); a save then replaces it with what
// was read plus the new values.
class SettingsFile : public shortcuts::SettingsStorage {
  public:
    static constexpr qint64 kMaxReadBytes = 1 << 20;

    explicit SettingsFile(const QString& path);
    ~SettingsFile() override;

    // $XDG_CONFIG_HOME/cenke/cenke-calc.conf, or ~/.config/cenke/cenke-calc.conf.
    static QString defaultPath();

    const QString& path() const { return path_; }

    std::optional<std::string> readText(std::string_view group, std::string_view name) override;
    void writeText(std::string_view group, std::string_view name, std::string_view text) override;
    bool sync() override;

  private:
    bool syncOversized();

    QString path_;
    std::unique_ptr<QTemporaryDir> headCopyDir_;  // only for an oversized file
    QString workingPath_;                         // the file QSettings reads and writes
    std::unique_ptr<QSettings> settings_;
};

}  // namespace cenke::keyboard
