/*
 * Runs the import dialog. Execute clears the result and shows the dialog modally. OK checks the
 * file named in the read-only edit; on success it keeps the table read and accepts.
 * ImportTableFile then hands that table to the caller.
 */
#include "editors/fmImportTable.h"

#include <QFileInfo>
#include <QLineEdit>

#include "platform/ZMFileRead.h"
#include "platform/ZMMessage.h"

TFormImportTable::TFormImportTable(QWidget* parent)
    : TFormTableFileBase(QStringLiteral("Import Table"), "File Name:", parent) {
    setObjectName(QStringLiteral("FormImportTable"));
    Edit1->setReadOnly(true);
}

bool TFormImportTable::Execute() {
    // Both are cleared first, so a cancelled run returns false and no table from an earlier run is
    // handed on.
    Confirmed = false;
    ImportedTable.reset();
    exec();
    return Confirmed;
}

void TFormImportTable::Button1Click() {
    const QString name = Edit1->text();
    if (!QFileInfo(name).isFile()) {
        message(this, MsgKind::Warning, QStringLiteral("The file does not exist."));
        return;
    }
    std::unique_ptr<TTableObj> table = ReadTableFile(Format(), readWholeFile(name));
    if (!table) {
        message(this, MsgKind::Warning, QStringLiteral("Improper XML file format."));
        return;
    }
    // A text file none of whose lines splits into two numbers is not a table of this format
    // (another separator, say); an XML table may be empty.
    if (Format() != TTableFileFormat::Xml && table->Points.empty()) {
        message(this, MsgKind::Warning, QStringLiteral("No point could be read from the file."));
        return;
    }
    ImportedTable = std::move(table);
    Confirmed = true;
    accept();
}

void TFormImportTable::Button3Click() {
    const QString path = ChooseFile(false, {});
    if (!path.isEmpty()) Edit1->setText(path);
}

std::unique_ptr<TTableObj> ImportTableFile(QWidget* parent) {
    TFormImportTable dialog(parent);
    if (!dialog.Execute()) return nullptr;
    // The dialog is destroyed on return, so the table is moved out to the caller.
    return std::move(dialog.ImportedTable);
}
