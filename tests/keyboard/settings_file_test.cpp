/*
 * Drives SettingsFile through settings::loadSettings and settings::saveSettings on real files, and
 * checks what comes back or what lies on disk. Most tests save the values of awkwardSettings(),
 * disturb the file or its folder, then load and compare with expectLoaded(). The helpers load()
 * and save() build a new SettingsFile on each call, so values can pass from one to the other only
 * through the disk. A test that needs one object for both steps builds it itself. The last test
 * works on the process environment instead of the fixture's directory.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <random>

#include <sys/stat.h>
#include <string>

#include "keyboard/settings_file.h"
#include "settings/settings_store.h"

namespace cenke::keyboard {
namespace {

using settings::LoadedSettings;
using settings::SettingsSnapshot;
using shortcuts::kSlotCount;

// A settings file in a fresh temporary directory, never the user's own.
class SettingsFileTest : public ::testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with an unusable
    // directory.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // The "cenke" folder does not exist at first. A test that begins with save() therefore also
    // checks that saving creates it.
    QString path() const { return dir_.filePath(QStringLiteral("cenke/cenke-calc.conf")); }

    // Replaces the whole content, and the file is closed on return, so a following load sees all
    // the bytes. A failed ASSERT leaves only this helper, not the test that called it.
    void writeFile(const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened and an empty file both give an empty array.
    QByteArray fileBytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    LoadedSettings load() const {
        SettingsFile file(path());
        return settings::loadSettings(file);
    }

    bool save(const SettingsSnapshot& settings) const {
        SettingsFile file(path());
        return settings::saveSettings(file, settings);
    }

    QTemporaryDir dir_;
};

// Texts that INI files give meaning to, spaces, backslashes and Chinese.
SettingsSnapshot awkwardSettings() {
    // Sound is on because a missing value loads as off; a lost value would otherwise go unnoticed.
    SettingsSnapshot s;
    s.soundOn = true;
    s.roundingCaption = "UP";
    s.decimalCaption = "6";
    // There must be a text for every slot, since a left-out element would be a null pointer, which
    // a std::string cannot be assigned from. Positions matter too: the first test expects the key
    // codes of indexes 0 and 11. The text written "\\\\x41" is two backslashes and x41, which
    // changes if escapes are undone once too often.
    const char* texts[kSlotCount] = {";",          ",",          "=",        "\\",
                                     "Page Up",    "空格",       "左Win",    "Ctrl＋;",
                                     "Shift＋,",   "Alt＋=",     "Ctrl＋\\", "Ctrl＋Page Up",
                                     "无",         "",           " ",        "@Variant",
                                     "\"quoted\"", "a;b,c=d",    "#comment", "[section]",
                                     "\\\\x41",    "Ctrl＋空格", "右Win",    "菜单",
                                     "Num Lock",   "Back Space", "+",        "-",
                                     "*",          "/",          "'",        "Ctrl＋Shift＋Alt＋`"};
    for (int i = 0; i < kSlotCount; ++i) s.shortcutTexts[static_cast<std::size_t>(i)] = texts[i];
    return s;
}

// Compares only the stored captions and texts. Modes and key codes are worked out while loading,
// so tests check those separately.
void expectLoaded(const LoadedSettings& loaded, const SettingsSnapshot& saved) {
    EXPECT_FALSE(loaded.defaultsApplied);
    EXPECT_EQ(loaded.soundOn, saved.soundOn);
    EXPECT_EQ(loaded.roundingCaption, saved.roundingCaption);
    EXPECT_EQ(loaded.decimalCaption, saved.decimalCaption);
    for (int i = 0; i < kSlotCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        EXPECT_EQ(loaded.shortcuts.texts[at], saved.shortcutTexts[at]) << "slot " << i + 1;
    }
}

TEST_F(SettingsFileTest, AllValuesSurviveASaveAndALoad) {
    const SettingsSnapshot saved = awkwardSettings();
    ASSERT_TRUE(save(saved));
    const QDir folder(QFileInfo(path()).absolutePath());
    // Hidden entries are listed as well, so a leftover file whose name starts with a dot would
    // also show up.
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("cenke-calc.conf")});  // nothing left behind
    const LoadedSettings loaded = load();
    expectLoaded(loaded, saved);
    // The loaded settings carry values derived from the captions: "UP" gives mode "2", and the
    // caption "6" gives the setting "8".
    EXPECT_EQ(loaded.roundingMode, "2");
    EXPECT_EQ(loaded.decimalSetting, "8");
    // Index 0 holds ";", which gives code 186. Index 11 holds "Ctrl＋Page Up", which is split into
    // key code 33 and modifiers 1.
    EXPECT_EQ(loaded.shortcuts.keyCodes[0], 186);
    EXPECT_EQ(loaded.shortcuts.keyCodes[11], 33);
    EXPECT_EQ(loaded.shortcuts.modifiers[11], 1);
    // Saved again unchanged, the file stays the same.
    const QByteArray first = fileBytes();
    SettingsSnapshot again = saved;
    ASSERT_TRUE(save(again));
    EXPECT_EQ(fileBytes(), first);
}

TEST_F(SettingsFileTest, FileIsIniWithUtf8Texts) {
    ASSERT_TRUE(save(awkwardSettings()));
    const QByteArray bytes = fileBytes();
    // The searches are for plain UTF-8 bytes, so Chinese written as escape sequences would fail
    // them. The sound switch is stored as a word: on becomes 真.
    EXPECT_TRUE(bytes.contains("[banbenxinxi]")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("[kuaijiejian]"));
    EXPECT_TRUE(bytes.contains("kaiguan=真")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("空格"));
    EXPECT_TRUE(bytes.contains("sishewuru=UP"));
}

TEST_F(SettingsFileTest, NoFileGivesTheDefaultsAndCreatesNothing) {
    const LoadedSettings loaded = load();
    EXPECT_TRUE(loaded.defaultsApplied);
    // Loading must not write the defaults out; the path is looked at only after the load for that
    // reason.
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(SettingsFileTest, MissingAndUnlistedValues) {
    // The banbenhao entry alone keeps the defaults away. Everything else absent from this file
    // then loads as off, an empty text or key code 0.
    writeFile(
        "[banbenxinxi]\nbanbenhao=1\n"
        "[xiaoshudian]\nsishewuru=up\nbaoliuweishu=7\n"
        "[kuaijiejian]\nwu=F5\n");
    const LoadedSettings loaded = load();
    EXPECT_FALSE(loaded.defaultsApplied);
    EXPECT_FALSE(loaded.soundOn);
    // A caption that matches no known one is kept as read but has no mode or setting. Matching is
    // case-sensitive: "UP" gives a mode, "up" gives none.
    EXPECT_EQ(loaded.roundingCaption, "up");
    EXPECT_EQ(loaded.roundingMode, std::nullopt);
    EXPECT_EQ(loaded.decimalCaption, "7");
    EXPECT_EQ(loaded.decimalSetting, std::nullopt);
    // The entry named wu belongs to index 26, where awkwardSettings() puts "+".
    EXPECT_EQ(loaded.shortcuts.texts[26], "F5");
    EXPECT_EQ(loaded.shortcuts.keyCodes[26], 116);
    EXPECT_EQ(loaded.shortcuts.texts[0], "");
    EXPECT_EQ(loaded.shortcuts.keyCodes[0], 0);
}

TEST_F(SettingsFileTest, HandWrittenValuesAreReadAsText) {
    // AC, CE, EX and GT fill indexes 0 to 3. The bytes EF BC 8B are the full-width plus in UTF-8,
    // the quotes around a;b are removed, and @ByteArray(F7) is unwrapped to F7.
    writeFile(
        "[banbenxinxi]\nbanbenhao=@Variant(garbage\n"
        "[kuaijiejian]\nAC=Ctrl\xEF\xBC\x8B,\nCE=\"a;b\"\nEX=@ByteArray(F7)\nGT=\xFF\xFE\n");
    const LoadedSettings loaded = load();
    EXPECT_FALSE(loaded.defaultsApplied);  // the marker exists, whatever it holds
    EXPECT_EQ(loaded.shortcuts.texts[0], "Ctrl＋,");
    EXPECT_EQ(loaded.shortcuts.keyCodes[0], 188);
    EXPECT_EQ(loaded.shortcuts.texts[1], "a;b");
    EXPECT_EQ(loaded.shortcuts.texts[2], "F7");
    EXPECT_EQ(loaded.shortcuts.texts[3], "\xEF\xBF\xBD\xEF\xBF\xBD");  // invalid bytes replaced
}

// Damaged versions of a saved file: whatever is left readable is used, and a later save works.
TEST_F(SettingsFileTest, DamagedFilesNeverStopTheLoadAndCanBeSavedOver) {
    const SettingsSnapshot saved = awkwardSettings();
    ASSERT_TRUE(save(saved));
    const QByteArray good = fileBytes();

    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray binary(4096, '\0');
    for (char& c : binary) c = static_cast<char>(random());
    QByteArray flipped = good;
    for (int i = 0; i < flipped.size(); i += 7) flipped[i] = static_cast<char>(random());

    // The second entry cuts 20 bytes after the start of the group's 11-letter name, a little way
    // past its heading. Others put noise before, after or in place of the good bytes, or spoil
    // every seventh byte.
    const QByteArray damaged[] = {
        good.left(good.size() / 2),
        good.left(good.indexOf("kuaijiejian") + 20),
        binary,
        good + binary,
        binary + good,
        flipped,
        QByteArray(300, '['),
        QByteArray("[kuaijiejian\nAC=\nbanbenhao\n=\n\\\n%\n"),
        QByteArray(1, '\0'),
    };
    for (const QByteArray& bytes : damaged) {
        writeFile(bytes);
        const LoadedSettings loaded = load();
        if (!loaded.defaultsApplied) {
            for (const std::string& text : loaded.shortcuts.texts) {
                // QString replaces invalid UTF-8, so a text survives the way there and back
                // unchanged only if it was valid.
                EXPECT_TRUE(QString::fromStdString(text).toUtf8() ==
                            QByteArray::fromStdString(text));
            }
        }
        // Saving over the damage must bring back every value, with nothing of the damaged content
        // in its way.
        ASSERT_TRUE(save(saved));
        expectLoaded(load(), saved);
    }

    // A file cut in the middle keeps the values before the cut; the groups are in name order.
    writeFile(good.left(good.indexOf("[shengyinkaiguan]")));
    const LoadedSettings truncated = load();
    EXPECT_FALSE(truncated.defaultsApplied);
    EXPECT_EQ(truncated.shortcuts.texts, saved.shortcutTexts);
    EXPECT_FALSE(truncated.soundOn);
    EXPECT_EQ(truncated.roundingCaption, "");
    EXPECT_EQ(truncated.decimalCaption, "");
}

TEST_F(SettingsFileTest, OversizedFileIsReadUpToTheLimitAndReplacedOnSave) {
    const SettingsSnapshot saved = awkwardSettings();
    ASSERT_TRUE(save(saved));
    QByteArray big = fileBytes();
    // The new group heading keeps the filler out of the last real group. The settings stand at the
    // front, within the part that is read.
    big += "\n[junk]\n";
    big += QByteArray(SettingsFile::kMaxReadBytes * 3, 'x');
    writeFile(big);

    expectLoaded(load(), saved);

    SettingsSnapshot changed = saved;
    changed.soundOn = false;
    changed.shortcutTexts[0] = "F9";
    ASSERT_TRUE(save(changed));
    // Fails if the save carried the filler over into the new file.
    EXPECT_LT(QFileInfo(path()).size(), SettingsFile::kMaxReadBytes);
    expectLoaded(load(), changed);
}

TEST_F(SettingsFileTest, APipeOrAFolderInThePlaceOfTheFileIsNotRead) {
    // mkfifo creates only the pipe itself, so the folder has to exist first.
    QDir().mkpath(QFileInfo(path()).absolutePath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    EXPECT_TRUE(load().defaultsApplied);  // returns instead of waiting for a writer
    const SettingsSnapshot saved = awkwardSettings();
    ASSERT_TRUE(save(saved));  // the pipe is replaced by the file
    expectLoaded(load(), saved);

    const QString folderPath = dir_.filePath(QStringLiteral("folder.conf"));
    // The inner folder keeps this one from being empty, so a plain rmdir could not clear it out of
    // the way.
    ASSERT_TRUE(QDir().mkpath(folderPath + QStringLiteral("/inside")));
    SettingsFile folder(folderPath);
    EXPECT_TRUE(settings::loadSettings(folder).defaultsApplied);
    EXPECT_FALSE(settings::saveSettings(folder, saved));
}

TEST_F(SettingsFileTest, AFailedSaveIsReported) {
    // The directory the file should go into is a file.
    writeFile("");
    SettingsFile file(path() + QStringLiteral("/cenke-calc.conf"));
    EXPECT_FALSE(settings::saveSettings(file, awkwardSettings()));
}

TEST_F(SettingsFileTest, AFailedSaveAfterADamagedFileIsReportedToo) {
    // Reading this file sets a format error; the failed write must still be seen.
    writeFile(QByteArray("[kuaijiejian\n\xFF\xFE=\n%zz=1\n"));
    // One object does both the load and the save, so an error left by the load is still there when
    // the save reports its result.
    SettingsFile file(path());
    settings::loadSettings(file);
    // The folder can be removed only once it is empty, and its name must be free before a file can
    // take it.
    QFile::remove(path());
    const QString folder = QFileInfo(path()).absolutePath();
    ASSERT_TRUE(QDir().rmdir(folder));
    QFile blocker(folder);  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(settings::saveSettings(file, awkwardSettings()));
}

TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFile) {
    const SettingsSnapshot saved = awkwardSettings();
    ASSERT_TRUE(save(saved));
    const QString folder = QFileInfo(path()).absolutePath();
    // Without write permission no entry can be created or replaced in the folder. The old file
    // itself stays writable, so a save that wrote straight into it would succeed and fail this
    // test.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Some users, such as root, can write regardless of the permission bits, and then the save
    // could not be made to fail.
    if (QFileInfo(folder).isWritable()) {
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "permissions do not apply to this user";
    }
    SettingsSnapshot changed = saved;
    changed.shortcutTexts[0] = "F9";
    EXPECT_FALSE(save(changed));
    // Given back before the fixture goes, because the temporary directory cannot delete a file
    // from a read-only folder.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    expectLoaded(load(), saved);
}

TEST(SettingsFilePath, FollowsXdgConfigHome) {
    QTemporaryDir dir;
    // A null array means the variable was not set, which differs from set but empty; only a
    // variable that was set is put back at the end.
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    EXPECT_EQ(SettingsFile::defaultPath(), dir.path() + QStringLiteral("/cenke/cenke-calc.conf"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFile::defaultPath(),
              QDir::homePath() + QStringLiteral("/.config/cenke/cenke-calc.conf"));
    if (!old.isNull()) qputenv("XDG_CONFIG_HOME", old);
}

}  // namespace
}  // namespace cenke::keyboard
