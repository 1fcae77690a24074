// Closing a document window, File > Close, File > Exit and the main window's close box: a drawing
// that differs from what its file holds asks "Save changes to NAME?" first; Yes saves as Save does,
// No closes, Cancel keeps the window and the program.
#include "tests/shell/MainWindowFixture.h"

#include "plot/ZMCoordinate.h"
#include "support/SmallFileLimit.h"
#include "support/ViewerWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>
#include <string>

namespace {

// Reads a whole file. A file that cannot be opened, such as one never written, gives an empty
// array, so the before and after bytes of a file that does not exist both compare as empty.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Adds the steps every close test repeats to the main-window fixture: saving under a name, closing
// one window by either route, and reading back the questions that were asked.
class CloseTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The timer is stopped after the base set-up has run, so it cannot fire between the steps
        // of a test.
        frame->Timer1->stop();
    }
    // Saves the active window as `name` of the test folder.
    void SaveAs(const QString& name) {
        files.answer(Path(name));
        Trigger(QStringLiteral("ActionDocSaveAs"));
        // An ASSERT inside a void helper only leaves the helper; the calling test goes on with the
        // failure recorded.
        ASSERT_EQ(Active()->FilePath, Path(name));
    }
    // Closes `doc` by its close box or by File > Close; true when it went.
    bool Close(TFormMainSub* doc, bool byMenu) {
        // QPointer turns null once the form is destroyed. After the deferred deletes below, a null
        // pointer therefore means the window really went.
        QPointer<TFormMainSub> alive(doc);
        if (byMenu) {
            // File > Close acts on the active subwindow, so the form's QMdiSubWindow, its parent
            // widget, is made active first.
            frame->MdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(doc->parentWidget()));
            Trigger(QStringLiteral("Close1"));
        } else {
            // Closing the subwindow frame is what its close box does.
            doc->parentWidget()->close();
        }
        // A closed window is deleted later. Only sending the DeferredDelete events destroys it;
        // without them the result would read false even when the close went through.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !alive;
    }
    QStringList Questions() const {
        QStringList asked;
        // Collects, in order, the text of each confirmation box and checks that each offered Yes,
        // No and Cancel. Error boxes are passed over, so a failed save does not show up here.
        for (const MessageRequest& box : boxes.boxes()) {
            if (box.kind != MsgKind::Confirmation) continue;
            EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
            asked << box.text;
        }
        return asked;
    }
};

// Six cases, each closed by the close box and then by File > Close, make twelve runs.
TEST_F(CloseTest, AChangedWindowAsksAndYesSavesNoDiscardsCancelKeeps) {
    const struct {
        const char* what;
        bool titled;       // saved as a.xml before the change
        MsgResult answer;
        QString chosen;    // the save dialog's answer for an untitled window ("" cancels)
        bool closes;
        bool written;      // the file holds the changed drawing afterwards
    } cases[] = {
        {"titled, No", true, MsgResult::No, {}, true, false},
        {"titled, Cancel", true, MsgResult::Cancel, {}, false, false},
        {"titled, Yes", true, MsgResult::Yes, {}, true, true},
        {"untitled, Yes", false, MsgResult::Yes, QStringLiteral("b.xml"), true, true},
        {"untitled, Yes, save cancelled", false, MsgResult::Yes, QString(), false, false},
        {"untitled, No", false, MsgResult::No, {}, true, false},
    };
    // Each run gets its own number, so it writes a<n>.xml and b<n>.xml that no earlier run
    // touched. "titled, Yes" by File > Close is the sixth run and writes a6.xml.
    int n = 0;
    for (const auto& c : cases) {
        for (const bool byMenu : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (byMenu ? ", File > Close" : ", close box"));
            CloseAll();
            Trigger(QStringLiteral("ActionFileNew"));
            TFormMainSub* doc = Active();
            // Read before any save. For an untitled window this is the name that both the question
            // and the save dialog show.
            const QString caption = doc->windowTitle();
            const QString file = Path(QStringLiteral("a%1.xml").arg(++n));
            if (c.titled) SaveAs(QFileInfo(file).fileName());
            // The bytes as saved before the change. In an untitled case the file never exists and
            // this is empty.
            const QByteArray before = FileBytes(file);
            AddFunction("x^2", true);
            // What the window would write now, to compare with the file after a Yes.
            const std::string drawing = doc->DrawingBytes();
            boxes.clear();
            // Counting the dialogs so far lets later checks see only the ones the close opened.
            const size_t dialogs = files.requests().size();
            boxes.answer(c.answer);
            // Only whether "chosen" is empty matters. An empty answer cancels the dialog;
            // otherwise the run's own b<n>.xml is the target.
            const QString target = c.chosen.isEmpty() ? QString() : Path(QStringLiteral("b%1.xml").arg(n));
            // A save dialog comes up only for Yes on an untitled window, so only then is an answer
            // queued.
            if (!c.titled && c.answer == MsgResult::Yes) files.answer(target);

            ASSERT_EQ(Close(doc, byMenu), c.closes);
            // A titled window asks with its file name, which SaveAs made its caption; an untitled
            // one asks with its caption.
            const QString name = c.titled ? QFileInfo(file).fileName() : caption;
            EXPECT_EQ(Questions(), QStringList{QStringLiteral("Save changes to %1?").arg(name)});
            // Exactly one box, the question. A failed save would add an error box.
            EXPECT_EQ(boxes.count(), 1);  // no other box
            if (c.titled) {
                EXPECT_EQ(files.requests().size(), dialogs);  // a file of its own: no dialog
                // Yes writes the changed drawing; No and Cancel leave the bytes as SaveAs wrote
                // them.
                EXPECT_EQ(FileBytes(file), c.written ? QByteArray::fromStdString(drawing) : before);
            } else if (c.answer == MsgResult::Yes) {
                ASSERT_EQ(files.requests().size(), dialogs + 1);
                EXPECT_TRUE(files.last().save);
                // The save dialog proposes the window's caption as the name.
                EXPECT_EQ(files.last().fileName, caption);
                if (c.written) {
                    EXPECT_EQ(FileBytes(target), QByteArray::fromStdString(drawing));
                }
            }
            // A kept window still holds the one added graph, the same drawing and the same
            // caption: Cancel renames nothing.
            if (!c.closes) {
                EXPECT_EQ(doc->Memory->Count(), 1u);
                EXPECT_EQ(doc->DrawingBytes(), drawing);
                EXPECT_EQ(doc->windowTitle(), name);
            }
        }
    }
}

TEST_F(CloseTest, AnUnchangedDrawingClosesWithoutAQuestion) {
    // Another program's layout of a drawing: a declaration, other indents, no "AddLabels".
    const QByteArray other = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ZorvikMendalDocument><Memory><FunctionObj>"
                             "<Exp>sin(x)</Exp><ShowEnabled>1</ShowEnabled></FunctionObj></Memory></ZorvikMendalDocument>\r\n";
    // Two copies of the same bytes. other.xml is only opened, while resaved.xml is opened and
    // saved over, so the last check on other.xml is not disturbed by the saving case.
    WriteFile(QStringLiteral("other.xml"), other);
    WriteFile(QStringLiteral("resaved.xml"), other);
    const auto open = [this](const char* name) {
        files.answer(Path(QString::fromLatin1(name)));
        Trigger(QStringLiteral("ActionDocOpen"));
    };
    const struct {
        const char* what;
        std::function<void()> make;  // leaves the window to close active
    } cases[] = {
        {"new", [] {}},
        {"opened", [&] { open("other.xml"); }},
        {"changed, then saved", [this] {
             AddFunction("x", true);
             SaveAs(QStringLiteral("saved.xml"));
         }},
        {"opened, changed and saved", [&] {
             open("resaved.xml");
             AddFunction("x", true);
             Trigger(QStringLiteral("ActionDocSave"));
         }},
        {"zoomed out and in again", [this] {
             // A change undone by the opposite command leaves no question, so the close goes by
             // the drawing's content rather than by whether a command ran.
             Trigger(QStringLiteral("ActionCoordExpandBoth"));
             Trigger(QStringLiteral("ActionCoordContractBoth"));
         }},
        {"a graph added and deleted", [this] {
             AddFunction("x", true);
             // Deleting the added graph brings the new window back to an empty drawing.
             Active()->DeleteGraphRow(0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseAll();
        Trigger(QStringLiteral("ActionFileNew"));
        c.make();
        boxes.clear();
        // Only the close box is used here.
        EXPECT_TRUE(Close(Active(), false));
        EXPECT_EQ(boxes.count(), 0);
    }
    EXPECT_EQ(FileBytes(Path(QStringLiteral("other.xml"))), other);  // opened and closed, never written
}

TEST_F(CloseTest, ExitAndTheMainWindowsCloseBoxAskOncePerChangedWindowInWindowOrder) {
    const std::function<void()> ways[] = {
        [this] { Trigger(QStringLiteral("Exit1")); },
        [this] { frame->close(); },
    };
    // Both ways of ending the program must ask the same questions, so each runs the same three
    // passes.
    for (const auto& exit : ways) {
        // Untitled-n, changed, unchanged, changed.
        CloseAll();
        QStringList changed;
        // Windows one and three get a graph; "changed" holds their questions in window order.
        for (int i = 0; i < 3; ++i) {
            Trigger(QStringLiteral("ActionFileNew"));
            if (i != 1) {
                AddFunction("x", true);
                changed << QStringLiteral("Save changes to %1?").arg(Active()->windowTitle());
            }
        }
        const QList<TFormMainSub*> docs = frame->Documents();
        ASSERT_EQ(docs.size(), 3);
        // The unchanged middle window is made active, which shows the questions follow window
        // order rather than starting at the active one.
        frame->MdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(docs[1]->parentWidget()));

        // Cancel at the first question: every window and the program stay.
        boxes.clear();
        boxes.answer(MsgResult::Cancel);
        exit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only the first window's question: Cancel stops the round there.
        EXPECT_EQ(Questions(), changed.mid(0, 1));
        EXPECT_EQ(frame->Documents(), docs);
        EXPECT_TRUE(frame->isVisible());

        // No, then Cancel: the windows before the one cancelled have gone, the rest stay.
        boxes.clear();
        // No discards the first window, the unchanged middle one closes without a question, and
        // Cancel at the third keeps it.
        boxes.answer(MsgResult::No);
        boxes.answer(MsgResult::Cancel);
        exit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Questions(), changed);
        EXPECT_EQ(frame->Documents(), QList<TFormMainSub*>{docs[2]});
        EXPECT_TRUE(frame->isVisible());

        // No: the last window goes and the main window closes.
        boxes.clear();
        // Only the third window is left to ask. Its No ends the round and the main window closes.
        boxes.answer(MsgResult::No);
        exit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Questions(), changed.mid(1));
        EXPECT_TRUE(frame->Documents().isEmpty());
        EXPECT_FALSE(frame->isVisible());
        // Shown again so the second way starts from a visible main window.
        frame->show();
    }
    // Every answer was No or Cancel, so nothing reached the folder.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());  // nothing was saved
}

TEST_F(CloseTest, AFailedSaveShowsItsErrorAndKeepsTheWindow) {
    // A folder named folder.xml makes a save onto that name fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.xml")));
    const struct {
        const char* what;
        bool titled;  // saved as kept.xml before the change; else the save dialog names a folder
        QString error;
    } cases[] = {
        {"a file too large", true,
         QStringLiteral("Cannot create file \"%1\". File too large").arg(Path(QStringLiteral("kept.xml")))},
        {"a folder", false,
         QStringLiteral("Cannot create file \"%1\". Is a directory").arg(Path(QStringLiteral("folder.xml")))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseAll();
        Trigger(QStringLiteral("ActionFileNew"));
        TFormMainSub* doc = Active();
        if (c.titled) SaveAs(QStringLiteral("kept.xml"));
        const QByteArray before = FileBytes(Path(QStringLiteral("kept.xml")));
        AddFunction("x^2", true);
        const std::string drawing = doc->DrawingBytes();
        boxes.clear();
        boxes.answer(MsgResult::Yes);
        if (!c.titled) files.answer(Path(QStringLiteral("folder.xml")));
        {
            // The limit holds only inside this block. With it, the titled window's save to
            // kept.xml fails with "File too large".
            const SmallFileLimit limit(100);
            ASSERT_FALSE(Close(doc, false));
        }
        // The question comes first, then the save's error box.
        ASSERT_EQ(boxes.count(), 2);
        EXPECT_EQ(boxes.boxes()[1].kind, MsgKind::Error);
        EXPECT_EQ(boxes.boxes()[1].text, c.error);
        EXPECT_EQ(doc->DrawingBytes(), drawing);
        // kept.xml keeps its old bytes. In the untitled case it never exists, so both sides are
        // empty.
        EXPECT_EQ(FileBytes(Path(QStringLiteral("kept.xml"))), before);

        // Exit stops at the window too.
        boxes.clear();
        // Yes again; the count of two below is again one question and one error.
        boxes.answer(MsgResult::Yes);
        {
            const SmallFileLimit limit(100);
            Trigger(QStringLiteral("Exit1"));
        }
        EXPECT_EQ(boxes.count(), 2);
        // The window stays, as the only one, and the main window stays up.
        EXPECT_EQ(frame->Documents(), QList<TFormMainSub*>{doc});
        EXPECT_TRUE(frame->isVisible());
    }
}

TEST_F(CloseTest, TheViewerAsksNothingAndTheDrawingStaysChanged) {
    TFormMainSub* doc = Active();
    AddFunction("x^2", true);
    // A minimal document for the slide show to show.
    WriteFile(QStringLiteral("slide.xml"), "<ZorvikMendalDocument/>");
    int shown = 0;
    {
        // The watch holds only for this block and counts the next viewer that comes up.
        const NextModal viewerWatch = whenViewerShows([&](TFormSlideShow&) { ++shown; });
        Trigger(QStringLiteral("ActionViewCurrentDocument"));
    }
    frame->SlideList = {Path(QStringLiteral("slide.xml"))};
    {
        const NextModal viewerWatch = whenViewerShows([&](TFormSlideShow&) { ++shown; });
        Trigger(QStringLiteral("ActionViewSlideShow"));
    }
    // Both viewers came up and neither asked anything.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(boxes.count(), 0);

    // The viewer wrote a copy, not the window's file: closing still asks.
    boxes.answer(MsgResult::No);
    EXPECT_TRUE(Close(doc, false));
    // Untitled-1.xml is the caption of the start-up window.
    EXPECT_EQ(Questions(), QStringList{QStringLiteral("Save changes to Untitled-1.xml?")});
}

}  // namespace
