/*
 * Tests the application's error handling as the running program sets it up. The application object
 * must exist and carry the title. A write past the process's file-size limit must become a thrown
 * error instead of a signal that ends the process. The error box is checked for kind, caption,
 * text, buttons and parent. guarded() must show each kind of thrown value and then return.
 * Notification must catch what leaves an event handler, a click slot or a timer slot, so the loop
 * keeps running. MessageRecorder records each requested box, so the tests read boxes from it and
 * none is shown.
 */
#include "platform/ZMApplication.h"

#include "platform/ZMError.h"
#include "platform/ZMFileWrite.h"
#include "platform/ZMGuard.h"
#include "support/LeaksIgnored.h"
#include "support/MessageRecorder.h"
#include "support/SmallFileLimit.h"
#include "support/XmlTestHelpers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

namespace {

// Its handler throws only for the user event type and handles every other event as usual, so the
// test controls exactly when an exception leaves event().
class Thrower : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw ZmError("'abc' is not a valid integer value");
        return QObject::event(e);
    }
};

}  // namespace

TEST(Application, IsTheRunningApplicationAndCarriesTheTitle) {
    ASSERT_NE(ZMApplication::instance(), nullptr);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Zorvik Mendal"));
}

// The test program's application object is the program's own, made at start-up as in main().
TEST(Application, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    struct sigaction now {};
    // The write can only fail with an error when SIGXFSZ is ignored, so the process's current
    // action is read first without changing it.
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &now), 0);
    ASSERT_EQ(now.sa_handler, SIG_IGN) << "the default action of SIGXFSZ ends the process";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.xml"));
    // The 1000-byte write goes past the limit set here, so writeWholeFile must throw, and the
    // expected text joins the path with the system's reason.
    const SmallFileLimit limit(10);
    EXPECT_EQ(errorOf([&] { writeWholeFile(path, QByteArray(1000, 'z')); }),
              "Cannot create file \"" + path.toStdString() + "\". File too large");
}

TEST(Application, ErrorBoxIsCriticalWithOkCaptionedWithTheTitleAndTheTextAsRaised) {
    QWidget owner;
    MessageRecorder rec;
    applicationError(&owner, QStringLiteral("Element does not contain a single text node"));
    ASSERT_EQ(rec.count(), 1);
    const MessageRequest r = rec.last();
    EXPECT_EQ(r.kind, MsgKind::Error);
    EXPECT_EQ(r.caption, QStringLiteral("Zorvik Mendal"));
    EXPECT_EQ(r.text, QStringLiteral("Element does not contain a single text node"));
    EXPECT_EQ(r.buttons, MsgButtons::Ok);
    EXPECT_EQ(r.parent, &owner);
}

TEST(Application, GuardedShowsEachKindOfEscapingErrorAndReturns) {
    QWidget owner;
    MessageRecorder rec;
    int after = 0;
    // The three throws cover the program's own error, a standard exception and a value that is no
    // exception at all; the int must still give a box, with the fixed text "Unknown error".
    guarded(&owner, [] { throw ZmError("'1,5' is not a valid floating point value"); });
    guarded(&owner, [] { throw std::runtime_error("plain"); });
    guarded(&owner, [] { throw 42; });
    // A body that throws nothing runs once and shows no box, so exactly three texts are recorded.
    guarded(&owner, [&after] { ++after; });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(rec.texts(), (QStringList{"'1,5' is not a valid floating point value", "plain", "Unknown error"}));
    for (const MessageRequest& r : rec.boxes()) {
        EXPECT_EQ(r.caption, QStringLiteral("Zorvik Mendal"));
        EXPECT_EQ(r.parent, &owner);
    }
}

TEST(Application, NotifyCatchesWhatEscapesAnEventHandlerAndTheLoopGoesOn) {
    MessageRecorder rec;
    Thrower t;
    QEvent ev(QEvent::User);
    // sendEvent gives false because the handler never returned a result; the error's text went to
    // a box instead of ending the call.
    EXPECT_FALSE(QCoreApplication::sendEvent(&t, &ev));
    EXPECT_EQ(rec.texts(), QStringList{"'abc' is not a valid integer value"});
    EXPECT_EQ(rec.last().caption, QStringLiteral("Zorvik Mendal"));

    // A slot of a clicked button and a timer slot, both run from the event loop.
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, [] { throw ZmError("from a click"); });
    button.show();
    {
        const LeaksIgnored stranded;  // the click's mouse event, left behind by the throw
        QTest::mouseClick(&button, Qt::LeftButton);
    }
    // The button must not stay pressed, so the click's release still reached it after the slot
    // threw.
    EXPECT_FALSE(button.isDown());
    bool ticked = false;
    // The 5 ms timer can only fire if the loop survived the 0 ms timer's throw; the 50 ms wait
    // leaves room for both.
    QTimer::singleShot(0, &button, [] { throw ZmError("from a timer"); });
    QTimer::singleShot(5, &button, [&ticked] { ticked = true; });
    QTest::qWait(50);
    EXPECT_TRUE(ticked);
    // The boxes accumulate in the order the errors were raised, the earlier sendEvent one first.
    EXPECT_EQ(rec.texts(), (QStringList{"'abc' is not a valid integer value", "from a click", "from a timer"}));
}
