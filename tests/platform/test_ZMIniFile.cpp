/*
 * Tests for IniFile, which reads and writes sectioned key=value text files. Reads look up a
 * section and key and fall back to the caller's default, or to a second defaults file given to the
 * constructor. Writes rewrite the file on disk, keep every byte they don't change, and raise
 * ZmError with a "Cannot create file" text when the file can't be written. Each test builds its
 * input bytes in a QTemporaryDir, so nothing outlives the test.
 */
#include "platform/ZMIniFile.h"

#include "platform/ZMError.h"
#include "support/SmallFileLimit.h"
#include "support/XmlTestHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Always writes to the name test.ini, so a second call in the same directory replaces the first
// file.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("test.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Returns the raw bytes, so tests can compare line endings, spacing and UTF-8 exactly.
QByteArray readFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

// Traced expectations: Tip1 appears twice and the first wins; Tip5 has no closing quote, so its
// quote stays; Tip6 is found in the later [tiplist] because section names ignore case; Other/Tip1
// falls back to the default because keys don't carry across sections.
TEST(IniFile, ReadsStringsLikeTheProfileFunctions) {
    QTemporaryDir dir;
    const QString path = writeFile(dir,
                                   "; a comment\r\n"
                                   "[TipList]\r\n"
                                   "Tip1=Hello, world\r\n"
                                   "  tip2  =   semi;colon  \r\n"
                                   ";Tip3=hidden\r\n"
                                   "Tip4=\"  quoted  \"\r\n"
                                   "Tip5=\"half\r\n"
                                   "Tip1=second\r\n"
                                   "Empty=\r\n"
                                   "[Other]\r\n"
                                   "Tip6=other\r\n"
                                   "[tiplist]\r\n"
                                   "Tip6=late");
    const IniFile ini(path);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"TipList", "Tip1", "Hello, world"},   // comma kept, first match wins
        {"TIPLIST", "TIP2", "semi;colon"},     // names ignore case, ";" inside a value is text
        {"TipList", "Tip3", "def"},            // comment line
        {"TipList", "Tip4", "  quoted  "},     // outer quotes dropped, inner blanks kept
        {"TipList", "Tip5", "\"half"},
        {"TipList", "Empty", ""},
        {"TipList", "Tip6", "late"},           // a second section of the same name
        {"Other", "Tip1", "def"},
        {"Missing", "Tip1", "def"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("def")),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    // A file that doesn't exist answers every read with the default instead of failing.
    EXPECT_EQ(IniFile(dir.filePath(QStringLiteral("none.ini"))).readString("A", "B", "def"), QStringLiteral("def"));
}

TEST(IniFile, CutsLongValuesAt2047Characters) {
    QTemporaryDir dir;
    // The value is 3000 characters, but a read keeps only the first 2047.
    const IniFile ini(writeFile(dir, "[S]\nK=" + QByteArray(3000, 'a') + "\n"));
    EXPECT_EQ(ini.readString("S", "K", "").size(), 2047);
}

TEST(IniFile, ReadsIntegersAndBooleansWithDefaultsForNonIntegers) {
    QTemporaryDir dir;
    const IniFile ini(writeFile(dir,
                                "[Options]\nA=12\nB= -3 \nC=$10\nD=1.5\nE=abc\nF=\nG=0\nH=7\nI=99999999999\n"));
    struct Case {
        const char* key;
        int expected;  // with default 5
    };
    // With default 5: "$10" reads as hexadecimal 16, " -3 " is trimmed to -3, and "1.5", "abc", an
    // empty value, an overflowing 99999999999 and the missing Z all give the default.
    const Case cases[] = {{"A", 12}, {"B", -3}, {"C", 16}, {"D", 5}, {"E", 5}, {"F", 5}, {"G", 0}, {"I", 5}, {"Z", 5}};
    for (const Case& c : cases) EXPECT_EQ(ini.readInt("Options", c.key, 5), c.expected) << c.key;
    // readBool reads through the integer rules: 0 is false, 7 is true, and the non-integer "abc"
    // keeps the default.
    EXPECT_FALSE(ini.readBool("Options", "G", true));
    EXPECT_TRUE(ini.readBool("Options", "H", false));
    EXPECT_TRUE(ini.readBool("Options", "E", true));
    EXPECT_FALSE(ini.readBool("Options", "Missing", false));
}

TEST(IniFile, WritesInPlaceInsertsOrAppendsAndKeepsEveryOtherByte) {
    struct Case {
        const char* name;
        QByteArray before;
        const char* section;
        const char* key;
        const char* value;
        QByteArray after;
    };
    // In the first case the blanks before "=" survive while the old value and its trailing blank
    // are replaced. Inserts go after the section's last key, ahead of blank lines and comments
    // that lead into the next section. An appended section takes the file's CR LF endings, and a
    // last line with no ending gets one.
    const Case cases[] = {
        {"replace in place, CR LF kept", "; keep\r\n[TipList]\r\nEnabled = 0 \r\nTipNum=3\r\n", "tiplist", "ENABLED",
         "1", "; keep\r\n[TipList]\r\nEnabled =1\r\nTipNum=3\r\n"},
        {"insert after the section's last key", "[A]\nX=1\n\n[B]\nY=2\n", "A", "Z", "9", "[A]\nX=1\nZ=9\n\n[B]\nY=2\n"},
        {"insert into an empty section", "[A]\n[B]\nY=2\n", "A", "Z", "9", "[A]\nZ=9\n[B]\nY=2\n"},
        {"append a section", "[A]\r\nX=1\r\n", "Options", "DeleteGraph", "1", "[A]\r\nX=1\r\n[Options]\r\nDeleteGraph=1\r\n"},
        {"last line without an end", "[A]\nX=1", "A", "Y", "2", "[A]\nX=1\nY=2\n"},
        {"only the first of two equal keys", "[A]\nX=1\nX=2\n", "A", "X", "3", "[A]\nX=3\nX=2\n"},
        {"a commented key is not the key", "[A]\n;X=1\n", "A", "X", "5", "[A]\nX=5\n;X=1\n"},
        {"a comment before the next section stays with it", "[A]\nX=1\n; about B\n[B]\n", "A", "Y", "2",
         "[A]\nX=1\nY=2\n; about B\n[B]\n"},
        {"new file", "", "TipList", "Enabled", "1", "[TipList]\nEnabled=1\n"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // An empty "before" means no file exists yet, so the write has to create new.ini.
        const QString path = c.before.isEmpty() ? dir.filePath("new.ini") : writeFile(dir, c.before);
        IniFile ini(path);
        ini.writeString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value));
        EXPECT_EQ(readFile(path), c.after) << c.name;
        // Reading back through the same object checks that it sees its own write.
        EXPECT_EQ(ini.readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), "def"),
                  QString::fromUtf8(c.value))
            << c.name;
    }
}

// The defaults file only fills in keys that the user's file lacks. Every write goes to the user's
// file alone.
TEST(IniFile, ADefaultsFileAnswersForKeysTheFileLacksAndIsNeverWritten) {
    QTemporaryDir dir;
    const QString own = dir.filePath("own.ini");
    const QString defaults = dir.filePath("defaults.ini");
    const QByteArray shipped = "[TipList]\nEnabled=1\nTipNum=4\nTip1=shipped\n[Other]\nKey=x\n";
    {
        QFile f(defaults);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(shipped);
    }
    // The user's file (null: none); then what TipList/Enabled, TipNum and Tip1 read.
    const struct {
        const char* own;
        bool enabled;
        int tipNum;
        const char* tip1;
    } cases[] = {
        {nullptr, true, 4, "shipped"},
        {"[TipList]\nEnabled=0\n", false, 4, "shipped"},
        {"[TipList]\nTipNum=abc\nTip1=\n", true, 9, ""},  // present keys win, even without a number
        {"[Other]\nEnabled=0\n", true, 4, "shipped"},
    };
    for (const auto& c : cases) {
        QFile::remove(own);
        if (c.own) {
            QFile f(own);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.own);
        }
        const IniFile ini(own, defaults);
        EXPECT_EQ(ini.readBool("TipList", "Enabled", false), c.enabled) << (c.own ? c.own : "no file");
        EXPECT_EQ(ini.readInt("TipList", "TipNum", 9), c.tipNum) << (c.own ? c.own : "no file");
        EXPECT_EQ(ini.readString("TipList", "Tip1", "none"), QString::fromLatin1(c.tip1)) << (c.own ? c.own : "no file");
        EXPECT_EQ(ini.readString("TipList", "Tip2", "none"), QStringLiteral("none"));
    }
    QFile::remove(own);
    // The user's file is created holding only the written key, and the shipped defaults stay byte
    // for byte the same.
    IniFile(own, defaults).writeInt("TipList", "TipNum", 5);
    EXPECT_EQ(readFile(own), QByteArray("[TipList]\nTipNum=5\n"));
    EXPECT_EQ(readFile(defaults), shipped);
}

TEST(IniFile, WritesIntegersBooleansAndUtf8) {
    QTemporaryDir dir;
    IniFile ini(dir.filePath("u.ini"));
    ini.writeInt("TipList", "TipNum", -12);
    ini.writeBool("TipList", "Enabled", true);
    ini.writeBool("Options", "DeleteGraph", false);
    ini.writeString("TipList", "Tip1", QStringLiteral("Grüße"));
    EXPECT_EQ(readFile(ini.path()),
              QByteArray("[TipList]\nTipNum=-12\nEnabled=1\nTip1=Gr\xc3\xbc\xc3\x9f" "e\n[Options]\nDeleteGraph=0\n"));
    EXPECT_EQ(ini.readInt("TipList", "TipNum", 0), -12);
    EXPECT_EQ(ini.readString("TipList", "Tip1", ""), QStringLiteral("Grüße"));
}

TEST(IniFile, AFailedWriteRaisesTheFileWriteText) {
    QTemporaryDir dir;
    // A directory named like an ini file makes opening it for writing fail with "Is a directory".
    QDir().mkdir(dir.filePath("folder.ini"));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"missing/none.ini", "No such file or directory"}, {"folder.ini", "Is a directory"}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // The expected text is the quoted path, then a period and the system's reason.
        EXPECT_EQ(errorOf([&] { IniFile(path).writeInt("A", "B", 1); }),
                  "Cannot create file \"" + path.toStdString() + "\". " + c.reason);
    }
    // Reading from a directory still falls back to the default instead of throwing.
    EXPECT_EQ(IniFile(dir.filePath("folder.ini")).readInt("A", "B", 7), 7);
}

TEST(IniFile, AReadOnlyFolderThrowsAndLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    const QString sub = dir.filePath("ro");
    QDir().mkdir(sub);
    const QString path = sub + "/ZMUser.ini";
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("[Options]\nDeleteGraph=0\n");
    }
    // The folder and the file are made read-only for the owner.
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner);
    // If a probe file can still be created, permissions are ignored (for example when running as
    // root), and the checks can't fail as expected.
    const bool ignored = QFile(sub + "/probe").open(QIODevice::WriteOnly);
    if (!ignored) {
        IniFile ini(path);
        EXPECT_THROW(ini.writeBool("Options", "DeleteGraph", true), ZmError);
        // After the failed write, the old value 0 is still what a read returns.
        EXPECT_FALSE(ini.readBool("Options", "DeleteGraph", true));
    }
    // Write permission is restored before returning so QTemporaryDir can delete the folder.
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (ignored) GTEST_SKIP() << "running with rights that ignore permissions";
}

TEST(IniFile, AWriteThatFailsPartWayThrowsAndKeepsThePreviousFile) {
    QTemporaryDir dir;
    const QByteArray previous = "[Options]\nDeleteGraph=0\n";
    const QString path = writeFile(dir, previous);
    IniFile ini(path);
    {
        // The process file-size limit is capped at the current file's size, so writing a longer
        // file fails with "File too large". The limit is lifted when the block ends.
        const SmallFileLimit limit(static_cast<rlim_t>(previous.size()));
        EXPECT_EQ(errorOf([&] { ini.writeString("Options", "Long", QString(200, QLatin1Char('x'))); }),
                  "Cannot create file \"" + path.toStdString() + "\". File too large");
    }
    EXPECT_EQ(readFile(path), previous);
    // The failed write leaves the old bytes and no extra file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"test.ini"});  // no temporary left
}
