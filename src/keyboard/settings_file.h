#pragma once

#include <QMap>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_store.h"

namespace cenke::keyboard {

// The settings store's file: an INI file with UTF-8 texts, one group per stored key.
//
// Whatever the file holds, reading never fails: a value that is missing or cannot be parsed
// reads as absent or empty, and the rest is used. A file far larger than the store ever writes
// is read only up to its first kMaxReadBytes (whole lines); anything that is not a regular file
// is not read.
//
// Writes wait for sync, which writes what was read plus the new values to a fresh file and then
// replaces the old one in one step, so a failed save leaves the old file as it was. The old
// file is never written in place: QSettings keeps the first error it met, so a format error in
// the old file would hide a failed write.
class SettingsFile : public settings::SettingsStorage {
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
    QString path_;
    std::unique_ptr<QTemporaryDir> headCopyDir_;  // only when the file is not read directly
    std::unique_ptr<QSettings> read_;             // only read, so it never writes the file
    QMap<QString, QString> written_;
};

}  // namespace cenke::keyboard
