#include "keyboard/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace cenke::keyboard {
namespace {

QString settingsKey(std::string_view group, std::string_view name) {
    return QString::fromUtf8(group.data(), static_cast<qsizetype>(group.size())) + u'/' +
           QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The text of a value as QSettings parsed it. An unquoted comma splits a hand-written value
// into a list; joining it gives the text back.
std::string textOf(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString().toStdString();
        case QMetaType::QStringList:
            return value.toStringList().join(u',').toStdString();
        case QMetaType::QByteArray:
            return QString::fromUtf8(value.toByteArray()).toStdString();
        default:
            return value.canConvert<QString>() ? value.toString().toStdString() : std::string();
    }
}

// The first whole lines of a file, at most `limit` bytes.
QByteArray headLines(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray head = file.read(limit);
    const qsizetype lastNewline = head.lastIndexOf('\n');
    head.truncate(lastNewline + 1);
    return head;
}

}  // namespace

SettingsFile::SettingsFile(const QString& path) : path_(path) {
    QString readPath = path_;
    const QFileInfo info(path_);
    const bool plainFile = info.isFile() && info.size() <= kMaxReadBytes;
    if (info.exists() && !plainFile) {
        // Read a bounded copy instead. Something other than a regular file (a pipe, a device)
        // is not read at all: it could block or never end.
        headCopyDir_ = std::make_unique<QTemporaryDir>();
        readPath = headCopyDir_->filePath(QStringLiteral("head.conf"));
        QFile copy(readPath);
        if (copy.open(QIODevice::WriteOnly) && info.isFile()) {
            copy.write(headLines(path_, kMaxReadBytes));
        }
    }
    read_ = std::make_unique<QSettings>(readPath, QSettings::IniFormat);
}

SettingsFile::~SettingsFile() = default;

QString SettingsFile::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/cenke/cenke-calc.conf");
}

std::optional<std::string> SettingsFile::readText(std::string_view group, std::string_view name) {
    const QString key = settingsKey(group, name);
    if (const auto it = written_.constFind(key); it != written_.constEnd()) {
        return it->toStdString();
    }
    if (!read_->contains(key)) return std::nullopt;
    return textOf(read_->value(key));
}

void SettingsFile::writeText(std::string_view group, std::string_view name, std::string_view text) {
    written_.insert(settingsKey(group, name),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

bool SettingsFile::sync() {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) return false;
    // The fresh file is made beside the old one, so the save needs nothing but that folder.
    const QTemporaryDir scratch(folder + QStringLiteral("/.cenke-calc-XXXXXX"));
    if (!scratch.isValid()) return false;
    const QString freshPath = scratch.filePath(QStringLiteral("fresh.conf"));
    {
        QSettings fresh(freshPath, QSettings::IniFormat);
        for (const QString& key : read_->allKeys()) fresh.setValue(key, read_->value(key));
        for (auto it = written_.constBegin(); it != written_.constEnd(); ++it) {
            fresh.setValue(it.key(), it.value());
        }
        fresh.sync();
        if (fresh.status() != QSettings::NoError) return false;
    }
    QFile freshFile(freshPath);
    if (!freshFile.open(QIODevice::ReadOnly)) return false;
    QSaveFile target(path_);
    if (!target.open(QIODevice::WriteOnly)) return false;
    target.write(freshFile.readAll());
    return target.commit();
}

}  // namespace cenke::keyboard
