// The document file commands: new, save, save as, open, import, close, the default planes and
// the temporary document of the full-screen view.
#include "tests/shell/MainWindowFixture.h"

#include "plot/ZMCoordinate.h"
#include "plot/ZMMemoryListBox.h"
#include "storage/ZMAddLabel.h"
#include "storage/ZMDocumentFile.h"
#include "storage/ZMLabelLimit.h"
#include "storage/ZMXML.h"
#include "support/ScopedLocale.h"
#include "support/SmallFileLimit.h"
#include "support/ViewerWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

// Reads a whole file; a missing or unreadable file gives an empty array.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One label as the document stores it.
struct LabelSpec {
    std::string caption;
    TColor color;
    bool transparent;
    int size;
    // Font style flags combined with |, as in fsBold | fsUnderline below.
    std::uint8_t style;
    double x, y;
};

// Puts labels on the window through its own labels reader.
void AddLabels(TFormMainSub& doc, const std::vector<LabelSpec>& specs) {
    // Each spec is written as an AddLabel element by the document writer, then the whole AddLabels
    // node goes to the window's LoadLabels. The labels therefore arrive as written XML, not by
    // setting fields on the window.
    TXMLDocument xml;
    TXMLNode labels = xml.AddChild("AddLabels");
    for (const LabelSpec& s : specs) {
        TAddLabel l;
        l.SetCaption(s.caption);
        l.SetColor(s.color);
        l.SetTransparent(s.transparent);
        // Font() gives a copy to change and hand back with SetFont. The face is fixed to Courier
        // New for every spec.
        TFont f = l.Font();
        f.SetSize(s.size);
        f.Style = s.style;
        f.Name = "Courier New";
        l.SetFont(f);
        l.x = s.x;
        l.y = s.y;
        TZMXML::WriteAddLabel(labels, "AddLabel", l);
    }
    doc.LoadLabels(labels);
}

// A drawing with every kind of graph, a table, plane settings away from the defaults and labels.
void FillDrawing(TFormMainSub& doc) {
    // Five functions, one for each function type 0 to 4, then one table: six graphs in all, which
    // the reopen test counts as six list rows.
    auto list = std::make_unique<TMemory>();
    // Type 3 has two expressions and type 4 has "=0" as its second part; the others leave the
    // second part empty.
    const char* exps[5][2] = {{"sin(x)", ""}, {"y^2/4", ""}, {"1+a", ""}, {"3*cos(t)", "2*sin(t)"}, {"x^2+y^2-16", "=0"}};
    for (int type = 0; type < 5; ++type) {
        TFunctionObj f;
        f.Name = "graph " + std::to_string(type);
        f.Exp = exps[type][0];
        f.AddExp = exps[type][1];
        f.ShowEnabled = 1;
        // The description mixes <, >, & and a double quote, which the writer has to escape and the
        // reader has to give back.
        f.Description = "<" + std::to_string(type) + "> & \"q\"";
        // Derived from the type: type 2 gives a first field of 3, a second of 2 and 255 shifted by
        // 16 bits. Types 3 and 4 repeat the shifts of types 0 and 1.
        f.GraphStyle = TGraphStyle{type + 1, static_cast<std::uint8_t>(type % 5), 255 << (8 * (type % 3)), 5, 0};
        // Both ends are multiples of a quarter, exact in binary, so they compare equal after a
        // round trip. Type 3 gives -4.5 to 5.25.
        f.Interval = TInterval::CreateRange(static_cast<std::uint8_t>(type % 2), -1.5 * type, 2.25 + type);
        // One tiny end and one huge end, whose text needs an exponent.
        f.AddInterval = TInterval::CreateRange(0, -1e-7, 1e20);
        f.PlotParameter = TPlotParameter::CreateAll(300 + type, 40, 30, 100);
        f.FunctionObjType = static_cast<std::uint8_t>(type);
        list->AddFunction(f);
    }
    TTableObj t;
    t.Name = "points";
    t.ShowEnabled = 1;
    t.Smooth = 1;
    t.SortingType = 1;
    t.GraphStyle = TGraphStyle::CreateStyled(2, 1, 0x00AA00);
    // Nine points with x = i*1.25 and y = i*i*0.25 - 5: i = -4 gives (-5, -1) and i = 0 gives (0,
    // -5).
    for (int i = -4; i <= 4; ++i) t.AddPoint(i * 1.25, (i * i) * 0.25 - 5);
    list->AddTable(t);
    // The window takes over the list.
    doc.ReplaceMemory(std::move(list));

    // Settings is changed in place through this reference.
    TCoordinateSettings& c = doc.Coordinate1->Settings;
    c.XInterval = TInterval::CreateRange(1, -8, 8.5);
    c.YInterval = TInterval::CreateRange(1, -6.25, 7);
    c.BackgroundColor = 0xF0FFFF;
    c.XAxesGraphStyle = TGraphStyle{2, 0, 0x800000, 5, 0};
    c.YArrow = TAxesArrow::Create(1, "v");
    c.XAxesTicksStep = 0.5;
    c.XAxesLabelsStep = 2;
    c.XAxesLabelsString = " s";
    c.TitleTopEnabled = 1;
    c.TitleTop = "Saved & opened";
    c.TitleTopFont.SetSize(14);
    c.TitleTopFont.Style = fsBold;
    c.LegendEnabled = 1;
    c.LegendPosition = 2;
    c.GridHorEnabled = 1;
    c.GridVerEnabled = 1;
    c.GridVerStep = 2;
    c.GridAngularStep = 0.125;

    // The second label appears twice, so duplicates must survive, in order. The first caption
    // holds markup characters.
    AddLabels(doc, {{"first <b>", 0x00FFFF, false, 12, fsItalic, -7, 6},
                    {"second", 0, true, 10, fsBold | fsUnderline, 2.5, -3.75},
                    {"second", 0, true, 10, fsBold | fsUnderline, 2.5, -3.75}});
    // Drawn first so that PlaceLabels can give the labels their screen positions.
    doc.Redraw();
    doc.PlaceLabels();
}

void ExpectSameGraphs(const TMemory& a, const TMemory& b) {
    ASSERT_EQ(a.Count(), b.Count());
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(a.Count()); ++i) {
        // Kinds must match at each index before contents are compared. A non-null GetFunction
        // picks the function comparison; otherwise the entry is compared as a table.
        ASSERT_EQ(a.GetObjKind(i), b.GetObjKind(i)) << i;
        if (a.GetFunction(i)) EXPECT_TRUE(*a.GetFunction(i) == *b.GetFunction(i)) << i;
        else EXPECT_TRUE(*a.GetTable(i) == *b.GetTable(i)) << i;
    }
}

void ExpectSameLabels(const TFormMainSub& a, const TFormMainSub& b) {
    const auto la = a.Labels();
    const auto lb = b.Labels();
    ASSERT_EQ(la.size(), lb.size());
    for (size_t i = 0; i < la.size(); ++i) {
        EXPECT_EQ(la[i]->Caption(), lb[i]->Caption()) << i;
        EXPECT_EQ(la[i]->Color(), lb[i]->Color()) << i;
        EXPECT_EQ(la[i]->Transparent(), lb[i]->Transparent()) << i;
        EXPECT_EQ(la[i]->Font(), lb[i]->Font()) << i;
        EXPECT_EQ(la[i]->x, lb[i]->x) << i;
        EXPECT_EQ(la[i]->y, lb[i]->y) << i;
        // Besides the stored fields, each label of b must sit where b's plane maps its anchor, so
        // b has to be redrawn and placed first.
        const TPoint pb = b.Coordinate1->WorldToScreen(lb[i]->x, lb[i]->y);
        EXPECT_EQ(lb[i]->pos(), QPoint(pb.x, pb.y)) << i;  // placed at its anchor
    }
}

// The state of a window that a failed command must not change.
struct WindowState {
    QString caption, path;
    uint8_t isNew;
    size_t graphs;
    int rows;
    TCoordinateSettings plane;
    std::vector<std::string> labels;

    // Graphs are counted from Memory and rows from the list box separately, so a list box out of
    // step with its graphs shows up. Labels are kept by caption only.
    explicit WindowState(const TFormMainSub& w)
        : caption(w.windowTitle()), path(w.FilePath), isNew(w.IsNew), graphs(w.Memory->Count()),
          rows(w.MemoryListBox1->count()), plane(w.Coordinate1->Settings) {
        for (const TAddLabel* l : w.Labels()) labels.push_back(l->Caption());
    }
    // The defaulted == compares every member, plane settings included.
    bool operator==(const WindowState&) const = default;
};

QByteArray DocumentWith(const QByteArray& children) {
    // No declaration and no whitespace, unlike what the program writes.
    return "<ZorvikMendalDocument>" + children + "</ZorvikMendalDocument>";
}

// The whole drawing of a window, as the document writer builds it.
std::string DrawingBytes(const TFormMainSub& doc) {
    TZMXML xml;
    // Builds the document as a save would, with labels taken through SaveLabels, so the result can
    // be compared byte for byte with a written file.
    BuildDocument(xml, *doc.Memory, doc.Coordinate1->Settings, [&doc](TXMLNode labels) { doc.SaveLabels(labels); });
    return xml.SaveToXML();
}

// Changes the working folder for one scope.
class WorkingFolder {
public:
    // Remembers the current folder before changing it and restores it on destruction. Copying is
    // deleted so the restore happens once.
    explicit WorkingFolder(const QString& dir) : saved_(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~WorkingFolder() { QDir::setCurrent(saved_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString saved_;
};

}  // namespace

TEST_F(MainWindowTest, NewNumbersTheUntitledDocumentsAndNeverReusesANumber) {
    ASSERT_EQ(frame->UntitledCounter, 1);  // the start-up document
    for (int n : {2, 3, 4}) {
        Trigger(QStringLiteral("ActionFileNew"));
        const QString caption = QStringLiteral("Untitled-%1.xml").arg(n);
        ASSERT_NE(Active(), nullptr);
        EXPECT_EQ(Active()->windowTitle(), caption);
        EXPECT_EQ(Active()->FilePath, caption);
        EXPECT_EQ(Active()->IsNew, 1);
    }
    // Close1 closes the active Untitled-4. It is unchanged, so nothing is asked.
    Trigger(QStringLiteral("Close1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->Documents().size(), 3);
    EXPECT_EQ(boxes.count(), 0);  // nothing is asked on close
    // Number 4 was used and is not reused, so the next window is Untitled-5.
    Trigger(QStringLiteral("ActionFileNew"));
    EXPECT_EQ(Active()->windowTitle(), QStringLiteral("Untitled-5.xml"));

    // Open cancelled: no window is made and no number used.
    files.answer(QString());
    Trigger(QStringLiteral("ActionDocOpen"));
    EXPECT_EQ(frame->Documents().size(), 4);
    EXPECT_EQ(frame->UntitledCounter, 5);
}

TEST_F(MainWindowTest, SaveAsksForANameOnceThenWritesAtOnce) {
    TFormMainSub* doc = Active();
    ASSERT_NE(doc, nullptr);

    files.answer(QString());  // Cancel
    Trigger(QStringLiteral("ActionDocSave"));
    ASSERT_EQ(files.requests().size(), 1u);
    const FileDialogRequest r = files.last();
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.filter, QStringLiteral("*.xml|*.xml"));
    EXPECT_EQ(r.defaultExt, QStringLiteral(".xml"));
    EXPECT_EQ(r.fileName, QStringLiteral("Untitled-1.xml"));
    EXPECT_TRUE(r.overwritePrompt);
    // The cancelled dialog leaves the window untitled and writes nothing.
    EXPECT_EQ(doc->IsNew, 1);
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled-1.xml"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    const QString path = Path(QStringLiteral("first.xml"));
    files.answer(path);
    Trigger(QStringLiteral("ActionDocSave"));
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("first.xml"));
    EXPECT_EQ(doc->FilePath, path);
    // Saving to a path gives the window that file's name as its caption and clears IsNew.
    EXPECT_EQ(doc->IsNew, 0);
    const QByteArray empty = FileBytes(path);
    // An empty drawing starts with the root and no declaration, indents one space per level and
    // ends each element with a newline. Only the start and end are checked, since the Coordinate
    // part holds the default settings.
    EXPECT_TRUE(empty.startsWith("<ZorvikMendalDocument>\n <Memory/>\n <Coordinate>\n"));
    EXPECT_TRUE(empty.endsWith(" </Coordinate>\n <AddLabels/>\n</ZorvikMendalDocument>\n"));

    FillDrawing(*doc);
    Trigger(QStringLiteral("ActionDocSave"));
    EXPECT_EQ(files.requests().size(), 2u);  // no dialog the second time
    // The filled drawing replaced the empty one in the same file.
    EXPECT_NE(FileBytes(path), empty);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MainWindowTest, ASavedDrawingReopensEqualInEveryField) {
    TFormMainSub* doc = Active();
    FillDrawing(*doc);
    const QString a = Path(QStringLiteral("drawing.xml"));
    files.answer(a);
    Trigger(QStringLiteral("ActionDocSaveAs"));
    ASSERT_TRUE(QFileInfo(a).isFile());

    // Opened into a window of its own, also when the active one is empty and untitled.
    Trigger(QStringLiteral("ActionFileNew"));  // Untitled-2
    files.answer(a);
    // Opening the saved file while the empty untitled window is active still makes a third window.
    Trigger(QStringLiteral("ActionDocOpen"));
    TFormMainSub* back = Active();
    ASSERT_NE(back, doc);
    ASSERT_EQ(frame->Documents().size(), 3);
    EXPECT_EQ(frame->UntitledCounter, 3);  // Open used a number
    EXPECT_EQ(files.last().filter, QStringLiteral("*.xml|*.xml"));
    EXPECT_FALSE(files.last().save);
    EXPECT_EQ(back->windowTitle(), QStringLiteral("drawing.xml"));
    EXPECT_EQ(back->FilePath, a);
    EXPECT_EQ(back->IsNew, 0);

    ExpectSameGraphs(*doc->Memory, *back->Memory);
    // Five functions and a table from FillDrawing.
    EXPECT_EQ(back->MemoryListBox1->count(), 6);
    // Both the list box and the plane point at the window's own new list.
    EXPECT_EQ(back->MemoryListBox1->Memory, back->Memory.get());
    EXPECT_EQ(back->Coordinate1->Memory, back->Memory.get());
    EXPECT_TRUE(back->Coordinate1->Settings == doc->Coordinate1->Settings);
    // Both windows are drawn and their labels placed so that label positions can be compared.
    doc->Redraw();
    doc->PlaceLabels();
    back->Redraw();
    back->PlaceLabels();
    ExpectSameLabels(*doc, *back);

    // Saving the opened drawing again writes the same bytes.
    const QString b = Path(QStringLiteral("again.xml"));
    files.answer(b);
    Trigger(QStringLiteral("ActionDocSaveAs"));
    // The opened drawing writes the same bytes as the drawing it came from.
    EXPECT_EQ(FileBytes(b), FileBytes(a));
    EXPECT_EQ(boxes.count(), 0);

    Trigger(QStringLiteral("ActionFileNew"));
    // Number 3 went to the opened window, so the next new one is Untitled-4.
    EXPECT_EQ(Active()->windowTitle(), QStringLiteral("Untitled-4.xml"));
}

TEST_F(MainWindowTest, SaveAsWritesTheNewFileAndLeavesTheOldOne) {
    const QString a = Path(QStringLiteral("a.xml"));
    const QString c = Path(QStringLiteral("c.xml"));
    files.answer(a);
    // Save on the untitled start-up window asks for a name, and a.xml becomes its file.
    Trigger(QStringLiteral("ActionDocSave"));
    const QByteArray saved = FileBytes(a);

    TFormMainSub* doc = Active();
    files.answer(QString());  // Cancel changes nothing
    Trigger(QStringLiteral("ActionDocSaveAs"));
    EXPECT_EQ(doc->FilePath, a);
    EXPECT_EQ(files.last().fileName, QStringLiteral("a.xml"));  // the caption is proposed

    FillDrawing(*doc);
    files.answer(c);
    Trigger(QStringLiteral("ActionDocSaveAs"));
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("c.xml"));
    EXPECT_EQ(doc->FilePath, c);
    // a.xml keeps the bytes of the empty drawing.
    EXPECT_EQ(FileBytes(a), saved);
    const QByteArray first = FileBytes(c);
    EXPECT_NE(first, saved);

    // Deleting the first graph from both the list and the list box changes the drawing, so the
    // next save can be told apart.
    doc->Memory->DeleteGraph(0);
    doc->MemoryListBox1->DeleteFirstRow();
    Trigger(QStringLiteral("ActionDocSave"));  // goes to the new file, without a dialog
    // Three dialogs: the Save to a.xml, the cancelled Save As and the Save As to c.xml. The last
    // Save opened none.
    EXPECT_EQ(files.requests().size(), 3u);
    EXPECT_EQ(FileBytes(a), saved);
    EXPECT_NE(FileBytes(c), first);
}

TEST_F(MainWindowTest, ImportAppendsGraphsAndLabelsAndKeepsThePlane) {
    // The file: two graphs, one label and a plane of its own.
    TFormMainSub* source = Active();
    // The source holds a table and then a function, one label and AxesStyle 1; the import must not
    // bring the AxesStyle.
    auto two = std::make_unique<TMemory>();
    TTableObj t;
    t.AddPoint(1, 2);
    two->AddTable(t);
    TFunctionObj g;
    g.Exp = "x/2";
    two->AddFunction(g);
    source->ReplaceMemory(std::move(two));
    AddLabels(*source, {{"imported", 0, true, 9, 0, 1, 1}});
    source->Coordinate1->Settings.AxesStyle = 1;
    const QString file = Path(QStringLiteral("two.xml"));
    files.answer(file);
    Trigger(QStringLiteral("ActionDocSave"));

    // The target has its own function, label and grid setting, all of which must stay.
    Trigger(QStringLiteral("ActionFileNew"));
    TFormMainSub* doc = Active();
    auto one = std::make_unique<TMemory>();
    TFunctionObj own;
    own.Exp = "x";
    one->AddFunction(own);
    doc->ReplaceMemory(std::move(one));
    AddLabels(*doc, {{"own", 0, true, 9, 0, 0, 0}});
    doc->Coordinate1->Settings.GridHorEnabled = 1;
    const TCoordinateSettings plane = doc->Coordinate1->Settings;

    files.answer(file);
    Trigger(QStringLiteral("ActionImportGraphs"));
    EXPECT_FALSE(files.last().save);
    EXPECT_EQ(files.last().filter, QStringLiteral("*.xml|*.xml"));
    // Imported graphs follow the window's own: the function x, then the table, then x/2.
    ASSERT_EQ(doc->Memory->Count(), 3u);
    EXPECT_EQ(doc->Memory->GetFunction(0)->Exp, "x");
    EXPECT_EQ(doc->Memory->GetObjKind(1), 1);
    EXPECT_EQ(doc->Memory->GetFunction(2)->Exp, "x/2");
    EXPECT_EQ(doc->MemoryListBox1->count(), 3);
    // Neither the target's grid setting nor the source's AxesStyle changed the snapshot.
    EXPECT_TRUE(doc->Coordinate1->Settings == plane);
    const auto labels = doc->Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->Caption(), "own");
    EXPECT_EQ(labels[1]->Caption(), "imported");
    // Import does not give the window the file's name; it stays untitled.
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled-2.xml"));
    EXPECT_EQ(doc->IsNew, 1);
    EXPECT_EQ(boxes.count(), 0);

    files.answer(QString());  // Cancel
    Trigger(QStringLiteral("ActionImportGraphs"));
    EXPECT_EQ(doc->Memory->Count(), 3u);
}

TEST_F(MainWindowTest, AForeignRootChangesNothingAndSaysNothing) {
    // A document whose root is TableObj. The same bytes also serve as the default plane file.
    const QByteArray foreign =
        "<TableObj><Memory><FunctionObj><Exp>x</Exp></FunctionObj></Memory><Coordinate><AxesStyle>1</AxesStyle>"
        "</Coordinate></TableObj>";
    WriteFile(QStringLiteral("foreign.xml"), foreign);
    WriteFile(QStringLiteral("ZMDefCoord.cfg"), foreign);
    TFormMainSub* doc = Active();
    FillDrawing(*doc);
    const WindowState before(*doc);

    files.answer(Path(QStringLiteral("foreign.xml")));
    Trigger(QStringLiteral("ActionImportGraphs"));
    Trigger(QStringLiteral("ActionSetDefalutCoordinate"));
    // Both commands read a foreign root and change nothing in the window.
    EXPECT_TRUE(WindowState(*doc) == before);

    files.answer(Path(QStringLiteral("foreign.xml")));
    // Open still makes a window, but an empty untitled one with the default plane and no box.
    Trigger(QStringLiteral("ActionDocOpen"));
    TFormMainSub* opened = Active();
    ASSERT_NE(opened, doc);
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("Untitled-2.xml"));
    EXPECT_EQ(opened->FilePath, QStringLiteral("Untitled-2.xml"));
    EXPECT_EQ(opened->IsNew, 1);
    EXPECT_EQ(opened->Memory->Count(), 0u);
    EXPECT_EQ(opened->Coordinate1->Settings.AxesStyle, 0);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MainWindowTest, ADamagedFileShowsTheErrorAndLeavesTheWindowAsItWas) {
    // Import reads no plane, so a bad plane value stops only Open.
    struct Case { const char* what; QByteArray bytes; const char* message; bool importFails = true; };
    const QByteArray graphs = "<Memory><FunctionObj><Exp>cos(x)</Exp><ShowEnabled>1</ShowEnabled></FunctionObj></Memory>";
    // "not XML" has no message, so only its count of boxes is checked.
    const Case cases[] = {
        {"bad plane value after a good graph list",
         DocumentWith(graphs + "<Coordinate><AxesStyle>1</AxesStyle><GridHorStep>0;5</GridHorStep></Coordinate>"),
         "'0;5' is not a valid floating point value", false},
        {"bad label after good ones",
         DocumentWith(graphs + "<AddLabels><AddLabel><Caption>ok</Caption></AddLabel>"
                               "<AddLabel><Color>red</Color></AddLabel></AddLabels>"),
         "'red' is not a valid integer value"},
        {"bad graph after a good one",
         DocumentWith("<Memory><FunctionObj/><TableObj><TableElemObjList><TableElemObj><x>1</x><y>2e</y>"
                      "</TableElemObj></TableElemObjList></TableObj></Memory>"),
         "'2e' is not a valid floating point value"},
        {"a leaf holding an element", DocumentWith("<Memory><FunctionObj><Exp><i>x</i></Exp></FunctionObj></Memory>"),
         "Element does not contain a single text node"},
        {"not XML", "<ZorvikMendalDocument><Memory>", nullptr},
    };
    TFormMainSub* doc = Active();
    // The window is filled and saved as kept.xml, so the failed commands must leave a titled, full
    // window.
    FillDrawing(*doc);
    files.answer(Path(QStringLiteral("kept.xml")));
    Trigger(QStringLiteral("ActionDocSave"));

    for (const Case& c : cases) {
        WriteFile(QStringLiteral("damaged.xml"), c.bytes);
        // Each Open leaves its new window active, so the first window is made active again.
        frame->MdiArea->setActiveSubWindow(frame->MdiArea->subWindowList().first());
        ASSERT_EQ(Active(), doc);
        const WindowState before(*doc);

        // Import does not fail in the first case, so only Open is checked there.
        if (c.importFails) {
            boxes.clear();
            files.answer(Path(QStringLiteral("damaged.xml")));
            Trigger(QStringLiteral("ActionImportGraphs"));
            ASSERT_EQ(boxes.count(), 1) << c.what;
            EXPECT_EQ(boxes.last().kind, MsgKind::Error) << c.what;
            EXPECT_EQ(boxes.last().caption, QStringLiteral("Zorvik Mendal")) << c.what;
            if (c.message) {
                EXPECT_EQ(boxes.last().text, QString::fromLatin1(c.message)) << c.what;
            }
            EXPECT_TRUE(WindowState(*doc) == before) << c.what;
        }

        boxes.clear();
        // The opened window takes the next number: a counter of 3 gives Untitled-4.
        const int counter = frame->UntitledCounter;
        files.answer(Path(QStringLiteral("damaged.xml")));
        Trigger(QStringLiteral("ActionDocOpen"));
        ASSERT_EQ(boxes.count(), 1) << c.what;
        if (c.message) {
            EXPECT_EQ(boxes.last().text, QString::fromLatin1(c.message)) << c.what;
        }
        TFormMainSub* opened = Active();
        ASSERT_NE(opened, doc) << c.what;
        const QString untitled = QStringLiteral("Untitled-%1.xml").arg(counter + 1);
        EXPECT_EQ(opened->windowTitle(), untitled) << c.what;
        EXPECT_EQ(opened->IsNew, 1) << c.what;
        EXPECT_EQ(opened->Memory->Count(), 0u) << c.what;  // nothing half-read
        EXPECT_EQ(opened->MemoryListBox1->count(), 0) << c.what;
        EXPECT_EQ(opened->MemoryListBox1->Memory, opened->Memory.get()) << c.what;
        EXPECT_TRUE(opened->Labels().empty()) << c.what;
        // The plane is back to the defaults for the screen's resolution. In the first case the
        // AxesStyle 1 read before the bad value is not kept.
        EXPECT_TRUE(opened->Coordinate1->Settings == TCoordinateSettings::Create(ScreenPixelsPerInch())) << c.what;
    }
    boxes.clear();
    files.answer(Path(QStringLiteral("missing.xml")));
    Trigger(QStringLiteral("ActionDocOpen"));
    ASSERT_EQ(boxes.count(), 1);
    // Only the start of the message is checked.
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("Cannot open file \"") + Path(QStringLiteral("missing.xml"))));
}

TEST_F(MainWindowTest, ADrawingTakesLabelsUpToItsLimitAndRefusesMoreBeforeAnythingIsRead) {
    const auto crowded = [](std::size_t labels) {
        // One function and the given number of labels.
        QByteArray children = "<Memory><FunctionObj><Exp>x</Exp></FunctionObj></Memory><AddLabels>";
        for (std::size_t i = 0; i < labels; ++i) children += "<AddLabel><Caption>a</Caption></AddLabel>";
        return DocumentWith(children + "</AddLabels>");
    };
    // The two Open cases are at and one past the limit. Import starts with two labels, so
    // kMaxLabels - 2 reaches the limit exactly and kMaxLabels - 1 passes it by one.
    const struct {
        const char* command;
        std::size_t held;  // labels on the window before the command
        std::size_t read;  // labels in the document
    } cases[] = {
        {"ActionDocOpen", 0, kMaxLabels},
        {"ActionDocOpen", 0, kMaxLabels + 1},
        // Import counts the labels the window holds already.
        {"ActionImportGraphs", 2, kMaxLabels - 2},
        {"ActionImportGraphs", 2, kMaxLabels - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " of " + std::to_string(c.read) + " labels");
        CloseAll();
        Trigger(QStringLiteral("ActionFileNew"));
        TFormMainSub* target = Active();
        ASSERT_NE(target, nullptr);
        if (c.held) AddLabels(*target, {{"one", 0, true, 9, 0, 0, 0}, {"two", 0, true, 9, 0, 1, 1}});
        WriteFile(QStringLiteral("crowded.xml"), crowded(c.read));
        files.answer(Path(QStringLiteral("crowded.xml")));
        boxes.clear();
        Trigger(QString::fromLatin1(c.command));
        TFormMainSub* doc = Active();  // Open reads into a new window
        ASSERT_NE(doc, nullptr);
        // For example, 2 held plus kMaxLabels - 2 read is exactly kMaxLabels and fits; 2 plus
        // kMaxLabels - 1 does not.
        const bool fits = c.held + c.read <= kMaxLabels;
        if (fits) {
            EXPECT_EQ(boxes.count(), 0);
            // Every case that fits ends with exactly kMaxLabels labels.
            EXPECT_EQ(doc->Labels().size(), kMaxLabels);
            EXPECT_EQ(doc->Memory->Count(), 1u);
            EXPECT_EQ(doc->MemoryListBox1->count(), 1);
            continue;
        }
        // The error box, and the window keeps what it held: an empty untitled document after Open.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().kind, MsgKind::Error);
        // Both failing cases come to kMaxLabels + 1 labels, the number the message names.
        EXPECT_EQ(boxes.last().text, TooManyLabelsText(kMaxLabels + 1));
        EXPECT_EQ(doc->IsNew, 1);
        EXPECT_EQ(doc->Labels().size(), c.held);
        // The file's function is not read either: the refusal comes before any of it.
        EXPECT_EQ(doc->Memory->Count(), 0u);
        EXPECT_EQ(doc->MemoryListBox1->count(), 0);
    }
}

TEST_F(MainWindowTest, AFailedSaveShowsTheErrorAndKeepsThePreviousFile) {
    TFormMainSub* doc = Active();
    const QString path = Path(QStringLiteral("kept.xml"));
    files.answer(path);
    Trigger(QStringLiteral("ActionDocSave"));
    const QByteArray saved = FileBytes(path);
    ASSERT_FALSE(saved.isEmpty());

    FillDrawing(*doc);
    {
        // Half the size of the empty drawing's file. The filled drawing is larger, so its write
        // cannot finish.
        const SmallFileLimit limit(static_cast<rlim_t>(saved.size() / 2));
        Trigger(QStringLiteral("ActionDocSave"));
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().kind, MsgKind::Error);
    EXPECT_EQ(boxes.last().caption, QStringLiteral("Zorvik Mendal"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("Cannot create file \"") + path + "\". File too large");
    // kept.xml keeps the bytes of the earlier save.
    EXPECT_EQ(FileBytes(path), saved);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.xml")});  // no leftovers

    // A folder that does not exist: the window already carries the new name and Save will not ask.
    boxes.clear();
    const QString nowhere = Path(QStringLiteral("no/such/folder/x.xml"));
    files.answer(nowhere);
    Trigger(QStringLiteral("ActionDocSaveAs"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Cannot create file \"") + nowhere + "\". No such file or directory");
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("x.xml"));
    EXPECT_EQ(doc->FilePath, nowhere);
    EXPECT_EQ(doc->IsNew, 0);

    // Save As onto a folder says so and leaves the folder as it was.
    boxes.clear();
    const QString folder = Path(QStringLiteral("folder.xml"));
    ASSERT_TRUE(QDir().mkdir(folder));
    files.answer(folder);
    Trigger(QStringLiteral("ActionDocSaveAs"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Cannot create file \"") + folder + "\". Is a directory");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The folder stays empty: nothing was written into it.
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(MainWindowTest, DefaultPlanesComeFromTheProgramFolderWhateverTheWorkingFolder) {
    TFormMainSub* doc = Active();
    // The start-up window's plane is the standard that the default plane command restores.
    const TCoordinateSettings standard = doc->Coordinate1->Settings;
    TCoordinateSettings changed = standard;
    changed.XInterval = TInterval::CreateRange(0, -1, 2);
    changed.YInterval = TInterval::CreateRange(0, 3, 4);
    changed.AxesStyle = 1;
    changed.LegendEnabled = 1;
    changed.TitleTopFont.SetSize(20);

    // Missing files: the message, and nothing changes. A copy in the working folder is not used.
    QTemporaryDir work;
    // The shipped plane files sit in the application's folder. They are copied into a working
    // folder, which the program must not read them from.
    const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/");
    for (const char* name : {"ZMDefCoord.cfg", "ZMDefCoord2.cfg"})
        ASSERT_TRUE(QFile::copy(shipped + QString::fromLatin1(name), work.filePath(QString::fromLatin1(name))));
    const WorkingFolder cwd(work.path());
    doc->Coordinate1->Settings = changed;
    Trigger(QStringLiteral("ActionSetDefalutCoordinate"));
    Trigger(QStringLiteral("ActionSetDefalutCoordInterval"));
    // Each command reports its own missing file, in order, as an error with an Ok button, and the
    // plane stays as set.
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Can not find File:ZMDefCoord.cfg!"),
                                          QStringLiteral("Can not find File:ZMDefCoord2.cfg!")}));
    for (const MessageRequest& r : boxes.boxes()) {
        EXPECT_EQ(r.kind, MsgKind::Error);
        EXPECT_EQ(r.buttons, MsgButtons::Ok);
    }
    EXPECT_TRUE(doc->Coordinate1->Settings == changed);

    // The shipped files in the program folder.
    boxes.clear();
    // The copies go into the test folder, which is where the program looks.
    for (const char* name : {"ZMDefCoord.cfg", "ZMDefCoord2.cfg"})
        ASSERT_TRUE(QFile::copy(shipped + QString::fromLatin1(name), Path(QString::fromLatin1(name))));
    Trigger(QStringLiteral("ActionSetDefalutCoordInterval"));
    TCoordinateSettings want = changed;
    want.XInterval = standard.XInterval;
    want.YInterval = standard.YInterval;
    EXPECT_TRUE(doc->Coordinate1->Settings == want);  // only the intervals
    doc->Coordinate1->Settings = changed;
    Trigger(QStringLiteral("ActionSetDefalutCoordinate"));
    // The full default plane equals the start-up plane.
    EXPECT_TRUE(doc->Coordinate1->Settings == standard);
    EXPECT_EQ(boxes.count(), 0);

    // Only the "Coordinate" element of a plane file is applied.
    WriteFile(QStringLiteral("ZMDefCoord2.cfg"),
              DocumentWith("<Memory><FunctionObj/></Memory><Coordinate><XInterval><Min>-5</Min><Max>5</Max>"
                           "</XInterval></Coordinate><AddLabels><AddLabel/></AddLabels>"));
    Trigger(QStringLiteral("ActionSetDefalutCoordInterval"));
    // The file gives only Min and Max, and the first field of the expected range is 0.
    EXPECT_EQ(doc->Coordinate1->Settings.XInterval, TInterval::CreateRange(0, -5, 5));
    // The Memory and AddLabels parts are ignored: no graph and no label reached the window.
    EXPECT_EQ(doc->Memory->Count(), 0u);
    EXPECT_TRUE(doc->Labels().empty());
}

TEST_F(MainWindowTest, ABadDefaultPlaneFileKeepsWhatWasReadBeforeTheError) {
    TFormMainSub* doc = Active();
    WriteFile(QStringLiteral("ZMDefCoord.cfg"),
              DocumentWith("<Coordinate><AxesStyle>1</AxesStyle><LegendPosition>two</LegendPosition>"
                           "<LegendEnabled>1</LegendEnabled></Coordinate>"));
    Trigger(QStringLiteral("ActionSetDefalutCoordinate"));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("'two' is not a valid integer value")});
    // The value before the bad one stays applied and the one after is never read: AxesStyle 1 is
    // kept and LegendEnabled stays 0. Open, by contrast, keeps nothing of a damaged file.
    EXPECT_EQ(doc->Coordinate1->Settings.AxesStyle, 1);
    EXPECT_EQ(doc->Coordinate1->Settings.LegendEnabled, 0);

    // Not XML: nothing of it is applied.
    boxes.clear();
    // Reset so the check below can tell whether the unclosed file's 1 got through.
    doc->Coordinate1->Settings.AxesStyle = 0;
    WriteFile(QStringLiteral("ZMDefCoord.cfg"), "<ZorvikMendalDocument><Coordinate><AxesStyle>1</AxesStyle>");
    Trigger(QStringLiteral("ActionSetDefalutCoordinate"));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(doc->Coordinate1->Settings.AxesStyle, 0);
}

TEST_F(MainWindowTest, OpenAndTheDefaultPlanesReadEitherDecimalSeparatorInEveryLocale) {
    // Both the C and the German locale are tried; German writes decimals with a comma.
    for (QLocale::Language language : {QLocale::C, QLocale::German}) {
        const ScopedLocale locale(language);
        for (const char* sep : {".", ","}) {
            // real("0", "5") gives "0.5" or "0,5", depending on sep.
            const auto real = [sep](const char* whole, const char* fraction) { return whole + QByteArray(sep) + fraction; };
            const auto interval = [&](const char* min, const char* max) {
                // interval("1", "2") gives Min -1.5 and Max 2.25.
                return "<Coordinate><XInterval><Min>-" + real(min, "5") + "</Min><Max>" + real(max, "25") +
                       "</Max></XInterval></Coordinate>";
            };
            const std::string what = std::to_string(language) + " " + sep;
            // One table point, the interval and one label at (0.25, 1.125), all written with the
            // current separator.
            WriteFile(QStringLiteral("drawing.xml"),
                      DocumentWith("<Memory><TableObj><TableElemObjList><TableElemObj><x>" + real("0", "5") +
                                   "</x><y>" + real("3", "75") + "</y></TableElemObj></TableElemObjList></TableObj>"
                                   "</Memory>" + interval("1", "2") + "<AddLabels><AddLabel><Caption>a</Caption><x>" +
                                   real("0", "25") + "</x><y>" + real("1", "125") + "</y></AddLabel></AddLabels>"));
            files.answer(Path(QStringLiteral("drawing.xml")));
            Trigger(QStringLiteral("ActionDocOpen"));
            TFormMainSub* doc = Active();
            ASSERT_NE(doc->Memory->GetTable(0), nullptr) << what;
            // All values are exact binary fractions, so the equality checks are exact.
            EXPECT_EQ(doc->Memory->GetTable(0)->Points, (std::vector<TTableElemObj>{{0.5, 3.75}})) << what;
            EXPECT_EQ(doc->Coordinate1->Settings.XInterval.Min, -1.5) << what;
            EXPECT_EQ(doc->Coordinate1->Settings.XInterval.Max, 2.25) << what;
            ASSERT_EQ(doc->Labels().size(), 1u) << what;
            EXPECT_EQ(doc->Labels().front()->x, 0.25) << what;
            EXPECT_EQ(doc->Labels().front()->y, 1.125) << what;

            // interval("3", "4") gives -3.5 to 4.25.
            WriteFile(QStringLiteral("ZMDefCoord2.cfg"), DocumentWith(interval("3", "4")));
            Trigger(QStringLiteral("ActionSetDefalutCoordInterval"));
            EXPECT_EQ(doc->Coordinate1->Settings.XInterval.Min, -3.5) << what;
            EXPECT_EQ(doc->Coordinate1->Settings.XInterval.Max, 4.25) << what;
            EXPECT_EQ(boxes.texts(), QStringList()) << what;
            // The windows are closed so each pass starts afresh.
            CloseAll();
        }
    }
}

TEST_F(MainWindowTest, ViewCurrentDocumentShowsACopyFromAPrivateTemporaryFileAndDeletesIt) {
    TFormMainSub* doc = Active();
    FillDrawing(*doc);
    const WindowState before(*doc);
    // The bytes a save would write now, to compare with the viewer's temporary file.
    const std::string drawing = DrawingBytes(*doc);
    bool existed = false;
    QString shown;
    QFile::Permissions folder;
    std::string written;
    size_t graphs = 0;
    std::vector<std::string> labels;
    // Runs while the viewer is up, when the temporary file and its folder still exist. Everything
    // the checks need later is copied out here.
    const NextModal viewerWatch = whenViewerShows([&](TFormSlideShow& viewer) {
        shown = viewer.CurrentFile;
        existed = QFileInfo(shown).isFile();
        folder = QFileInfo(QFileInfo(shown).absolutePath()).permissions();
        written = FileBytes(shown).toStdString();
        graphs = viewer.Memory->Count();
        for (const TAddLabel* l : viewer.Labels()) labels.push_back(l->Caption());
        // Changes to the copy stay in the viewer.
        QTest::keyClick(&viewer, Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(&viewer, Qt::Key_Left);
        viewer.ToggleGraph(0);
    });
    Trigger(QStringLiteral("ActionViewCurrentDocument"));

    EXPECT_TRUE(existed);  // while the viewer is up
    EXPECT_EQ(written, drawing);
    // In a folder of its own in the system's temporary folder, which no one else may enter.
    const QFileInfo file(shown);
    EXPECT_EQ(file.fileName(), QStringLiteral("currentxml.tmp"));
    // The file's folder sits directly inside the system's temporary folder.
    EXPECT_EQ(QFileInfo(file.absolutePath()).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // The folder has no group or other permission bits, so only its owner may use it.
    EXPECT_EQ(folder & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                        QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(graphs, 6u);
    EXPECT_EQ(labels, (std::vector<std::string>{"first <b>", "second", "second"}));
    // After the viewer closes, both the file and its folder are gone.
    EXPECT_FALSE(QFileInfo::exists(shown));
    EXPECT_FALSE(QFileInfo::exists(file.absolutePath()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());  // nothing in the program folder
    // The viewer's zoom, pan and graph toggle left the window untouched.
    EXPECT_TRUE(WindowState(*doc) == before);
    EXPECT_EQ(DrawingBytes(*doc), drawing);
    // Writing the temporary file did not make the window titled.
    EXPECT_EQ(doc->IsNew, 1);
    EXPECT_EQ(boxes.count(), 0);
}
