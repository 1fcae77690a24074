// The program run from its own folder with the files shipped there, as installed: the folder is
// only read. scripts/run-unprivileged.sh runs these tests as a user who cannot write it; the
// folder is the test program's own, or the one ZM_TEST_PROGRAM_DIR names.
#include "shell/fmMain.h"

#include "platform/ZMIniFile.h"
#include "platform/ZMProgramDir.h"
#include "platform/ZMUserFolder.h"
#include "plot/ZMCoordinate.h"
#include "plot/ZMFunTabObj.h"
#include "shell/fmMainSub.h"
#include "shell/fmSetOption.h"
#include "shell/fmShowTips.h"
#include "storage/ZMDocumentFile.h"
#include "storage/ZMXML.h"
#include "support/MessageRecorder.h"
#include "support/NextModal.h"
#include "support/ScopedConfigHome.h"
#include "support/ScopedProgramDir.h"
#include "support/ScriptedFileChooser.h"
#include "support/ViewerWatch.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

namespace {

// Reads the whole file. A missing or unreadable file gives an empty array, so a caller that must
// tell a missing file from an empty one checks isFile first, as Snapshot does.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files of the program folder that a run could write, with their bytes (none: missing).
std::map<QString, std::optional<QByteArray>> Snapshot() {
    std::map<QString, std::optional<QByteArray>> files;
    // The watched names are the settings file, the tips file, both default-plane files and the
    // temporary document file. They are looked up in whichever folder programFile resolves to at
    // the time of the call.
    for (const char* name : {"ZMUser.ini", "ZMTips.ini", "ZMDefCoord.cfg", "ZMDefCoord2.cfg", "currentxml.tmp"}) {
        const QString path = programFile(QString::fromLatin1(name));
        // std::nullopt marks a missing file, so a file created empty differs from one that was
        // never there. Comparing two snapshots then catches creation, change and deletion alike.
        files[path] = QFileInfo(path).isFile() ? std::optional<QByteArray>(FileBytes(path)) : std::nullopt;
    }
    return files;
}

// Reads tip n from the shipped tips file's TipList section. For n = 3 the key is "Tip3". A missing
// key gives the empty default.
QString Tip(int n) {
    return IniFile(programFile(QStringLiteral("ZMTips.ini"))).readString(QStringLiteral("TipList"), QStringLiteral("Tip%1").arg(n), {});
}

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only when ZM_TEST_PROGRAM_DIR is set is the program folder redirected, for the fixture's
        // lifetime. Otherwise programDir stays null and the test program's own folder is used.
        if (qEnvironmentVariableIsSet("ZM_TEST_PROGRAM_DIR"))
            programDir = std::make_unique<ScopedProgramDir>(qEnvironmentVariable("ZM_TEST_PROGRAM_DIR"));
        // Stops the test early when a shipped file is absent, since the later comparisons against
        // the shipped contents would mean nothing without it.
        for (const char* name : {"ZMTips.ini", "ZMDefCoord.cfg", "ZMDefCoord2.cfg"})
            ASSERT_TRUE(QFileInfo(programFile(QString::fromLatin1(name))).isFile()) << "not shipped: " << name;
        // The snapshot is taken before the main window is built, so writes made while it
        // constructs and starts up are caught too.
        before = Snapshot();
        frame = std::make_unique<TFormMain>();
        frame->SetFileChooser(&files);
        frame->resize(1100, 760);
        frame->show();
        // Without this, the timer could open the tips dialog by itself while no NextModal watch is
        // waiting for it.
        frame->Timer1->stop();  // the tests run the start-up tip themselves
    }
    void TearDown() override {
        // The window is destroyed before the second snapshot, so anything it writes while closing
        // is compared as well.
        frame.reset();
        EXPECT_TRUE(Snapshot() == before) << "the program folder was written";
    }
    void Trigger(const char* name) { frame->Command(QString::fromLatin1(name))->trigger(); }
    // Bytes of a file in the temporary user configuration folder, empty when the file is missing.
    static QByteArray UserFile(const char* name) { return FileBytes(userConfigFile(QString::fromLatin1(name))); }

    std::unique_ptr<ScopedProgramDir> programDir;
    ScopedConfigHome config;
    std::map<QString, std::optional<QByteArray>> before;
    MessageRecorder boxes;
    ScriptedFileChooser files;
    // Declared last, so it is destroyed before the file chooser it was given and before the scoped
    // folders.
    std::unique_ptr<TFormMain> frame;
};

TEST_F(ProgramFolderTest, ViewCurrentDocumentShowsTheDrawing) {
    TFormMainSub* doc = frame->ActiveDocument();
    ASSERT_NE(doc, nullptr);
    TFunctionObj graph;
    graph.Exp = "sin(x)";
    doc->Memory->AddFunction(graph);
    QString shown;
    size_t graphs = 0;
    // The callback runs when the viewer opens, recording which file it was given and how many
    // graphs it loaded.
    const NextModal viewerWatch = whenViewerShows([&](TFormSlideShow& viewer) {
        shown = viewer.CurrentFile;
        graphs = viewer.Memory->Count();
    });
    Trigger("ActionViewCurrentDocument");
    EXPECT_EQ(graphs, 1u);
    EXPECT_FALSE(shown.isEmpty());
    // The file handed to the viewer is gone once the command returns, and TearDown checks that it
    // was not left in the program folder.
    EXPECT_FALSE(QFileInfo::exists(shown));
    EXPECT_EQ(boxes.texts(), QStringList());
}

TEST_F(ProgramFolderTest, TipsAndOptionsAreKeptInTheUsersFolder) {
    // Start-up: the shipped tips show, from the one after the shipped "TipNum".
    const IniFile shipped(programFile(QStringLiteral("ZMTips.ini")));
    const int count = shipped.readInt(QStringLiteral("TipList"), QStringLiteral("TipCount"), 0);
    // At least two tips are needed so that Next Tip has another tip to show.
    ASSERT_GE(count, 2);
    // The first tip shown is the one after the shipped TipNum (1 when the key is missing), found
    // by NextTipNumber over count.
    const int first = NextTipNumber(shipped.readInt(QStringLiteral("TipList"), QStringLiteral("TipNum"), 1), count);
    const int second = NextTipNumber(first, count);
    QStringList shown;
    bool closed = false;
    {
        const NextModal tips([&](QWidget* modal) {
            auto* d = qobject_cast<TFormShowTips*>(modal);
            // Any modal other than the tips dialog is closed and ignored; the comma expression
            // lets the lambda return void.
            if (!d) return modal->close(), void();
            shown << d->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
            d->findChild<QPushButton*>(QStringLiteral("Button1"))->click();  // Next Tip
            shown << d->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
            d->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(false);
            d->findChild<QPushButton*>(QStringLiteral("Button2"))->click();  // OK
            // closed records whether OK hid the dialog; if it did not, the test closes it so that
            // Timer1Timer can return.
            closed = !d->isVisible();
            if (!closed) d->close();
        });
        // The tip dialog runs inside this call, and the scope ends right after it so the watch
        // cannot catch a later modal.
        frame->Timer1Timer();
    }
    EXPECT_EQ(shown, (QStringList{Tip(first), Tip(second)}));
    EXPECT_TRUE(closed);
    // The user's tips file must hold exactly Enabled=0, from the cleared box, and the number of
    // the last tip shown.
    EXPECT_EQ(UserFile("ZMTips.ini"), QByteArray("[TipList]\nEnabled=0\nTipNum=") + QByteArray::number(second) + "\n");

    // The next start shows no tip; Options shows the user's choices and keeps new ones.
    {
        // MayNotOpen lets the watch end without any modal; Fired staying false shows no tip
        // appears once Enabled=0 is stored.
        const NextModal none([](QWidget* modal) { modal->close(); }, 300, NextModal::MayNotOpen);
        frame->Timer1Timer();
        EXPECT_FALSE(none.Fired());
    }
    bool showTips = true;
    {
        const NextModal options([&](QWidget* modal) {
            auto* d = qobject_cast<TFormSetOption*>(modal);
            if (!d) return modal->close(), void();
            // The show-tips box must reflect the Enabled=0 saved a step earlier; checking
            // CheckBox1 is what the later DeleteGraph=1 and ConfirmDelete checks rely on.
            showTips = d->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->isChecked();
            d->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
            d->findChild<QPushButton*>(QStringLiteral("Button1"))->click();  // OK
            if (d->isVisible()) d->close();
        });
        Trigger("ActionSetOption");
    }
    EXPECT_FALSE(showTips);
    EXPECT_TRUE(frame->ConfirmDelete);
    // Only the changed option is written to the user's settings file, and pressing OK leaves the
    // tips file as it was.
    EXPECT_EQ(UserFile("ZMUser.ini"), QByteArray("[Options]\nDeleteGraph=1\n"));
    EXPECT_EQ(UserFile("ZMTips.ini"), QByteArray("[TipList]\nEnabled=0\nTipNum=") + QByteArray::number(second) + "\n");

    // Help > Tip of the Day switches them on again and goes on from the tip shown last.
    QString next;
    {
        const NextModal tips([&](QWidget* modal) {
            if (auto* d = qobject_cast<TFormShowTips*>(modal)) {
                next = d->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
                d->findChild<QPushButton*>(QStringLiteral("Button2"))->click();
            }
            if (modal->isVisible()) modal->close();
        });
        Trigger("ActionShowTips");
    }
    // Tip of the Day goes on from the last tip shown (second), not from the shipped TipNum.
    EXPECT_EQ(next, Tip(NextTipNumber(second, count)));
    // The default is false, so this passes only if the user's file really stores Enabled as true.
    EXPECT_TRUE(IniFile(userConfigFile(QStringLiteral("ZMTips.ini"))).readBool(QStringLiteral("TipList"), QStringLiteral("Enabled"), false));
    EXPECT_EQ(boxes.texts(), QStringList());
}

TEST_F(ProgramFolderTest, DefaultPlanesComeFromTheUsersFolderFirst) {
    const struct {
        const char* file;
        const char* command;
    } cases[] = {{"ZMDefCoord.cfg", "ActionSetDefalutCoordinate"}, {"ZMDefCoord2.cfg", "ActionSetDefalutCoordInterval"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TFormMainSub* doc = frame->ActiveDocument();
        ASSERT_NE(doc, nullptr);
        // The shipped file over a plane moved away from it.
        TCoordinateSettings& plane = doc->Coordinate1->Settings;
        // Moving the x interval away from the shipped values ensures the command visibly changes
        // the plane. expected starts as a copy, so fields the file leaves out keep the plane's
        // current values.
        plane.XInterval = TInterval::CreateRange(1, 100, 200);
        TCoordinateSettings expected = plane;
        TDocumentReader reader;
        // Fills expected from the shipped file's Coordinate node, for comparison with the plane
        // after the command.
        reader.Coordinate = [&expected](TXMLNode node) { TZMXML::ReadCoordinate(node, expected); };
        ASSERT_TRUE(LoadDocumentFile(programFile(QString::fromLatin1(c.file)).toStdString(), reader));
        Trigger(c.command);
        EXPECT_TRUE(plane == expected);

        // A file of the user's own comes first.
        const QString own = userConfigFile(QString::fromLatin1(c.file));
        // The fresh temporary configuration home may not have the folder yet, so it is created
        // before the file is opened for writing.
        makeFolderOf(own);
        QFile f(own);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<ZorvikMendalDocument><Coordinate><XInterval><Min>-3</Min><Max>5</Max></XInterval>"
                "</Coordinate></ZorvikMendalDocument>");
        f.close();
        Trigger(c.command);
        EXPECT_EQ(plane.XInterval.Min, -3);
        EXPECT_EQ(plane.XInterval.Max, 5);
    }
    // Neither case may raise a message box.
    EXPECT_EQ(boxes.texts(), QStringList());
}

}  // namespace
