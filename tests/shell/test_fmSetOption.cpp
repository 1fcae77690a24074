// Options: the check boxes loaded from both files (the user's over the program folder's), what
// "OK" writes into the user's folder, closing without writing, and a write that fails half-way.

#include "shell/fmSetOption.h"

#include "support/DialogFixture.h"
#include "support/MessageRecorder.h"
#include "tests/shell/SettingsFolder.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// SettingsFolder holds a program folder (Write, Read) and a user folder (WriteUser, ReadUser);
// boxes counts the message boxes shown.
class SetOptionTest : public ::testing::Test {
protected:
    // Execute, running `fn` inside the modal loop.
    void Run(std::function<void()> fn) {
        // Execute must return true for every way of closing, Cancel included, so its result does
        // not tell OK from Cancel.
        WhileShown(dialog, std::move(fn));
        EXPECT_TRUE(dialog.Execute());
    }
    // CheckBox1 is "Delete Graph" and CheckBox2 is "Show Tips on Startup".
    bool Checked(const char* name) { return Control<QCheckBox>(dialog, name)->isChecked(); }
    void Click(const char* name) { Control<QPushButton>(dialog, name)->click(); }

    SettingsFolder folder;
    MessageRecorder boxes;
    TFormSetOption dialog;
};

// Only the right section counts; a nonzero integer reads as checked (Enabled=-3 gives true), while
// "yes", an absent key or a file in the wrong section gives false.
TEST_F(SetOptionTest, ShowsBothOptionsFromTheirFiles) {
    // ZMUser.ini and ZMTips.ini (null: no file), then "Delete Graph" and "Show Tips on Startup".
    const struct {
        const char* user;
        const char* tips;
        bool deleteGraph;
        bool showTips;
    } cases[] = {
        {nullptr, nullptr, false, false},
        {"[Options]\nDeleteGraph=1\n", "[TipList]\nEnabled=1\n", true, true},
        {"[Options]\nDeleteGraph=0\n", "[TipList]\nEnabled=-3\n", false, true},
        {"[Options]\nDeleteGraph=yes\n", "[TipList]\nEnabled=0\n", false, false},
        {"[Other]\nDeleteGraph=1\n", "[TipList]\nTipNum=1\n", false, false},
    };
    for (const auto& c : cases) {
        if (c.user) folder.Write("ZMUser.ini", c.user);
        if (c.tips) folder.Write("ZMTips.ini", c.tips);
        // FormShow reloads the boxes without a modal loop; files written by one case stay for the
        // next unless that case overwrites them.
        dialog.FormShow();
        EXPECT_EQ(Checked("CheckBox1"), c.deleteGraph) << (c.user ? c.user : "no ZMUser.ini");
        EXPECT_EQ(Checked("CheckBox2"), c.showTips) << (c.tips ? c.tips : "no ZMTips.ini");
    }
}

// The program folder checks both boxes; a key missing from the user's file falls back to it, while
// a present key that is not a number ("no", empty) reads false.
TEST_F(SetOptionTest, TheUsersFileComesFirstKeyByKey) {
    folder.Write("ZMUser.ini", "[Options]\nDeleteGraph=1\n");
    folder.Write("ZMTips.ini", "[TipList]\nEnabled=1\n");
    // The user's files (null: none), then "Delete Graph" and "Show Tips on Startup".
    const struct {
        const char* user;
        const char* tips;
        bool deleteGraph;
        bool showTips;
    } cases[] = {
        {nullptr, nullptr, true, true},
        {"[Options]\nDeleteGraph=0\n", "[TipList]\nEnabled=0\n", false, false},
        {"[Other]\nDeleteGraph=0\n", "[TipList]\nTipNum=3\n", true, true},
        {"[Options]\nDeleteGraph=no\n", "[TipList]\nEnabled=\n", false, false},
    };
    for (const auto& c : cases) {
        if (c.user) folder.WriteUser("ZMUser.ini", c.user);
        if (c.tips) folder.WriteUser("ZMTips.ini", c.tips);
        dialog.FormShow();
        EXPECT_EQ(Checked("CheckBox1"), c.deleteGraph) << (c.user ? c.user : "no ZMUser.ini of the user's");
        EXPECT_EQ(Checked("CheckBox2"), c.showTips) << (c.tips ? c.tips : "no ZMTips.ini of the user's");
    }
}

TEST_F(SetOptionTest, OkWritesBothOptionsIntoTheUsersFolderAndLeavesTheProgramFolder) {
    // The shipped Enabled=1 makes CheckBox2 start checked, so the clicks below flip Delete Graph
    // on and tips off.
    const QByteArray shipped = "[TipList]\r\nEnabled=1\r\nTipCount=2\r\nTipNum=1\r\nTip1=one\r\nTip2=two\r\n";
    folder.Write("ZMTips.ini", shipped);
    Run([&] {
        EXPECT_FALSE(Checked("CheckBox1"));
        EXPECT_TRUE(Checked("CheckBox2"));
        Control<QCheckBox>(dialog, "CheckBox1")->click();
        Control<QCheckBox>(dialog, "CheckBox2")->click();
        Click("Button1");
        EXPECT_FALSE(dialog.isVisible());
    });
    // OK writes only its own key into each new user file, with "\n" line ends; the shipped file
    // stays as it was and no ZMUser.ini appears in the program folder.
    EXPECT_EQ(folder.ReadUser("ZMUser.ini"), QByteArray("[Options]\nDeleteGraph=1\n"));
    EXPECT_EQ(folder.ReadUser("ZMTips.ini"), QByteArray("[TipList]\nEnabled=0\n"));
    EXPECT_EQ(folder.Read("ZMTips.ini"), shipped);
    EXPECT_FALSE(folder.IsFile("ZMUser.ini"));
    EXPECT_EQ(boxes.count(), 0);

    // A second OK changes the user's files in place.
    folder.WriteUser("ZMTips.ini", "; mine\r\n[TipList]\r\nTipNum=2\r\n");
    // The user's file lacks Enabled, so the shipped 1 shows; OK then appends Enabled=0 to its
    // [TipList], keeping the comment, the other keys and the "\r\n" line ends.
    Run([&] {
        EXPECT_TRUE(Checked("CheckBox1"));
        EXPECT_TRUE(Checked("CheckBox2"));  // the shipped value shows through
        Control<QCheckBox>(dialog, "CheckBox2")->click();
        Click("Button1");
    });
    EXPECT_EQ(folder.ReadUser("ZMTips.ini"), QByteArray("; mine\r\n[TipList]\r\nTipNum=2\r\nEnabled=0\r\n"));
    EXPECT_EQ(folder.Read("ZMTips.ini"), shipped);
}

TEST_F(SetOptionTest, CancelEscAndTheCloseBoxWriteNothing) {
    const QByteArray user = "[Options]\nDeleteGraph=0\n";
    folder.Write("ZMUser.ini", user);
    // Button2, Escape and the close box: each run flips both boxes and then closes, and no user
    // file may be created.
    const std::function<void()> ways[] = {
        [&] { Click("Button2"); },
        [&] { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [&] { dialog.close(); },
    };
    for (const auto& close : ways) {
        Run([&] {
            Control<QCheckBox>(dialog, "CheckBox1")->click();
            Control<QCheckBox>(dialog, "CheckBox2")->click();
            close();
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(folder.Read("ZMUser.ini"), user);
        EXPECT_FALSE(folder.IsUserFile("ZMUser.ini"));
        EXPECT_FALSE(folder.IsUserFile("ZMTips.ini"));
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(SetOptionTest, AFailedWriteShowsTheErrorOnceClosesTheDialogAndKeepsWhatWasWritten) {
    // The user's ZMTips.ini is a folder: no one can write it, root included.
    folder.MakeUserFolder("ZMTips.ini");
    Run([&] {
        EXPECT_FALSE(Checked("CheckBox2"));  // nothing to read
        Control<QCheckBox>(dialog, "CheckBox1")->click();
        Click("Button1");
        EXPECT_FALSE(dialog.isVisible());
    });
    // ZMUser.ini is written first and stays written, and the single error box names the user's
    // ZMTips.ini path with the system reason.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().kind, MsgKind::Error);
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Zorvik Mendal"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Cannot create file \"%1\". Is a directory").arg(folder.UserPath("ZMTips.ini")));
    EXPECT_EQ(folder.ReadUser("ZMUser.ini"), QByteArray("[Options]\nDeleteGraph=1\n"));
}

}  // namespace
