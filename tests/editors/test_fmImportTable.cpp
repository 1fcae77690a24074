// The import dialog: its controls, the open dialog per format, what OK reads and every refusal.
#include "editors/fmImportTable.h"

#include "platform/ZMRadioGroup.h"
#include "support/DialogFixture.h"
#include "support/MessageRecorder.h"
#include "support/ScopedLocale.h"
#include "support/ScriptedFileChooser.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Points = std::vector<TTableElemObj>;

// Each test gets a fresh temporary folder for its input files, a recorder of the message boxes,
// and a dialog whose file requests go to the scripted chooser.
class ImportTableTest : public ::testing::Test {
protected:
    // The chooser is installed before any test body runs, so Browse on this dialog takes its
    // answer from `files`.
    ImportTableTest() { dialog.SetFileChooser(&files); }

    // Returns the full path of the written file; `f` closes when it leaves scope, before any
    // dialog reads the file.
    QString Put(const char* name, const QByteArray& bytes) const {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // Rows map to formats by the filters the browse test checks: 0 XML, 1 TEXT, 2 CSV.
    void ChooseFormat(int row) { Control<TRadioGroup>(dialog, "RadioGroup1")->Button(row)->click(); }
    void SetName(const QString& name) { Control<QLineEdit>(dialog, "Edit1")->setText(name); }
    void Ok() { Control<QPushButton>(dialog, "Button1")->click(); }

    QTemporaryDir dir;
    MessageRecorder boxes;
    ScriptedFileChooser files;
    TFormImportTable dialog;
};

TEST_F(ImportTableTest, BrowseAsksForTheCheckedFormatAndFillsTheReadOnlyName) {
    WhileShown(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Table"));
        EXPECT_EQ(TextOf(dialog, "Label1"), QStringLiteral("File Name:"));
        EXPECT_TRUE(Control<QLineEdit>(dialog, "Edit1")->isReadOnly());
        EXPECT_EQ(Control<QPushButton>(dialog, "Button3")->text(), QStringLiteral("Browse..."));
        auto* formats = Control<TRadioGroup>(dialog, "RadioGroup1");
        EXPECT_EQ(formats->title(), QStringLiteral("File Format"));
        EXPECT_EQ(formats->Button(2)->text(), QStringLiteral("CSV(*.csv)"));
        EXPECT_EQ(formats->ItemIndex(), 0);
        EXPECT_TRUE(Control<QPushButton>(dialog, "Button1")->isDefault());

        // The cases share one dialog and run in order. Row 1's empty answer stands for a cancelled
        // chooser, and the edit still holds the name row 0 chose: neither cancelling nor switching
        // the format clears the name.
        const struct {
            int row;
            const char* answer;
            const char* filter;
            const char* ext;
            const char* name;  // in the edit afterwards
        } cases[] = {
            {0, "/data/a.xml", "*.xml|*.xml", ".xml", "/data/a.xml"},
            {1, "", "*.txt|*.txt", ".txt", "/data/a.xml"},  // cancelled; the format leaves the name alone
            {2, "/data/b.csv", "*.csv|*.csv", ".csv", "/data/b.csv"},
        };
        for (const auto& c : cases) {
            ChooseFormat(c.row);
            files.answer(QString::fromLatin1(c.answer));
            Control<QPushButton>(dialog, "Button3")->click();
            // Each request must be an open request, not a save, whose filter and default extension
            // follow the checked format.
            const FileDialogRequest asked = files.last();
            EXPECT_FALSE(asked.save);
            EXPECT_EQ(asked.filter, QString::fromLatin1(c.filter));
            EXPECT_EQ(asked.defaultExt, QString::fromLatin1(c.ext));
            EXPECT_EQ(TextOf(dialog, "Edit1"), QString::fromLatin1(c.name));
        }
    });
    // Nothing in this test presses OK, so Execute reports false, hands on no table and shows no
    // box.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.ImportedTable, nullptr);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ImportTableTest, OkReadsTheFileInTheCheckedFormatIntoANewTable) {
    const struct {
        int row;
        const char* file;
        QByteArray bytes;
    } cases[] = {
        {0, "t.xml", "<TableObj><TableElemObjList><TableElemObj><x>1,5</x><y>2</y></TableElemObj>"
                     "<TableElemObj><x>-3</x><y>4</y></TableElemObj></TableElemObjList></TableObj>"},
        {1, "t.txt", "1,5  2\r\nnote\r\n-3 4"},
        {2, "t.csv", "1.5,2\r\n-3,4\r\n"},
    };
    // Under a German locale the XML and text files write 1.5 as "1,5" and still read as 1.5, while
    // the comma-separated CSV file writes "1.5". The text file's "note" line yields no point and
    // is skipped.
    ScopedLocale locale(QLocale::German);
    for (const auto& c : cases) {
        const QString path = Put(c.file, c.bytes);
        TFormImportTable d;
        WhileShown(d, [&] {
            Control<TRadioGroup>(d, "RadioGroup1")->Button(c.row)->click();
            Control<QLineEdit>(d, "Edit1")->setText(path);
            Control<QPushButton>(d, "Button1")->click();
            // A successful OK closes the dialog.
            EXPECT_FALSE(d.isVisible()) << c.file;
        });
        ASSERT_TRUE(d.Execute()) << c.file;
        ASSERT_NE(d.ImportedTable, nullptr);
        EXPECT_EQ(d.ImportedTable->Points, (Points{{1.5, 2}, {-3, 4}})) << c.file;
        // The imported table carries the default name of a fresh TTableObj and ShowEnabled 0.
        EXPECT_EQ(d.ImportedTable->Name, TTableObj().Name);
        EXPECT_EQ(d.ImportedTable->ShowEnabled, 0);
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ImportTableTest, ARefusedFileShowsItsBoxKeepsTheDialogOpenAndHandsNothingOn) {
    // The list element here is named L rather than TableElemObjList, and the file still reads.
    const QString good = Put("good.xml", "<TableObj><L><TableElemObj><x>7</x><y>8</y></TableElemObj></L></TableObj>");
    // Each refusal pairs a box kind with an exact text. A missing name, a missing file, a folder
    // or a document with the wrong root gives a warning. A bad number or a parse fault of the XML
    // reader gives an error, with line and column for parse faults. A text or CSV file that yields
    // no point gives a warning, for semicolon-separated CSV, tab-separated text, an empty file and
    // comma-separated text alike.
    const struct {
        const char* what;
        QString name;
        int row;
        MsgKind kind;
        QString text;
    } cases[] = {
        {"an empty name", QString(), 0, MsgKind::Warning, QStringLiteral("The file does not exist.")},
        {"no such file", dir.filePath(QStringLiteral("none.xml")), 0, MsgKind::Warning,
         QStringLiteral("The file does not exist.")},
        {"a folder", dir.path(), 1, MsgKind::Warning, QStringLiteral("The file does not exist.")},
        {"a document", Put("doc.xml", "<ZorvikMendalDocument><Memory/></ZorvikMendalDocument>"), 0, MsgKind::Warning,
         QStringLiteral("Improper XML file format.")},
        {"a bad point", Put("bad.xml", "<TableObj><L><TableElemObj><x>1</x><y>two</y></TableElemObj></L></TableObj>"),
         0, MsgKind::Error, QStringLiteral("'two' is not a valid floating point value")},
        {"cut off", Put("cut.xml", "<TableObj><L><TableElemObj><x>1</x>"), 0, MsgKind::Error,
         QStringLiteral("Premature end of document. (line 1, column 35)")},
        {"a text file read as XML", Put("plain.txt", "1  2\r\n"), 0, MsgKind::Error,
         QStringLiteral("Start tag expected. (line 1, column 1)")},
        {"semicolon CSV", Put("semi.csv", "1,5;2,5\r\n3,5;4,5\r\n"), 2, MsgKind::Warning,
         QStringLiteral("No point could be read from the file.")},
        {"tab-separated columns", Put("tabs.txt", "1\t2\r\n3\t4\r\n"), 1, MsgKind::Warning,
         QStringLiteral("No point could be read from the file.")},
        {"an empty text file", Put("empty.txt", ""), 1, MsgKind::Warning,
         QStringLiteral("No point could be read from the file.")},
        {"a CSV file read as TEXT", Put("comma.txt", "1,2\r\n3,4\r\n"), 1, MsgKind::Warning,
         QStringLiteral("No point could be read from the file.")},
    };
    WhileShown(dialog, [&] {
        for (const auto& c : cases) {
            boxes.clear();
            ChooseFormat(c.row);
            SetName(c.name);
            Ok();
            // Exactly one box per refusal. The dialog stays open with the name and the format as
            // the user left them.
            ASSERT_EQ(boxes.count(), 1) << c.what;
            EXPECT_EQ(boxes.last().kind, c.kind) << c.what;
            EXPECT_EQ(boxes.last().text.toStdString(), c.text.toStdString()) << c.what;
            EXPECT_TRUE(dialog.isVisible()) << c.what;
            EXPECT_EQ(dialog.ImportedTable, nullptr) << c.what;
            EXPECT_EQ(TextOf(dialog, "Edit1"), c.name) << c.what;
            EXPECT_EQ(Control<TRadioGroup>(dialog, "RadioGroup1")->ItemIndex(), c.row) << c.what;
        }
        // A later OK starts afresh.
        boxes.clear();
        // After all eleven refusals a good file still imports with no box, so a refusal leaves no
        // state that affects the next OK.
        ChooseFormat(0);
        SetName(good);
        Ok();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(dialog.ImportedTable->Points, (Points{{7, 8}}));
}

// A file is refused only when no line reads. Lines that fail are skipped as long as one point
// remains: "7,8" survives the semicolon rows and "7  8" the tab row. An XML table with an empty
// list is accepted with no points.
TEST_F(ImportTableTest, OnePointIsEnoughAndAnXmlTableMayBeEmpty) {
    const struct {
        int row;
        const char* file;
        QByteArray bytes;
        Points points;
    } cases[] = {
        {2, "one.csv", "1,5;2,5\r\n7,8\r\n3,5;4,5\r\n", {{7, 8}}},
        {1, "one.txt", "1\t2\r\n7  8\r\n", {{7, 8}}},
        {0, "none.xml", "<TableObj><TableElemObjList/></TableObj>", {}},
    };
    for (const auto& c : cases) {
        const QString path = Put(c.file, c.bytes);
        TFormImportTable d;
        WhileShown(d, [&] {
            Control<TRadioGroup>(d, "RadioGroup1")->Button(c.row)->click();
            Control<QLineEdit>(d, "Edit1")->setText(path);
            Control<QPushButton>(d, "Button1")->click();
        });
        ASSERT_TRUE(d.Execute()) << c.file;
        EXPECT_EQ(d.ImportedTable->Points, c.points) << c.file;
    }
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
