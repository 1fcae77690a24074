/*
 * Builds the Options dialog (a banner, two check boxes each in a captioned group, and an OK/Cancel
 * row) and connects the buttons to their handlers. FormShow loads both boxes from the stored
 * options, OK writes them back inside one guarded block and accepts, and Cancel only rejects.
 */
#include "shell/fmSetOption.h"

#include "platform/ZMGuard.h"
#include "platform/ZMGuardedClick.h"
#include "platform/ZMNamedControls.h"
#include "shell/ZMOptionFiles.h"
#include "shell/ZMProductPictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Puts one check box into a new group box named `name`, so tests can find the group by its
// objectName; adding the box to the group's layout reparents it into the group.
QGroupBox* Group(QWidget* parent, const char* name, const char* caption, QCheckBox* box) {
    auto* group = new QGroupBox(QString::fromLatin1(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(box);
    return group;
}

}  // namespace

TFormSetOption::TFormSetOption(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Options"));
    constexpr int kWidth = 320;
    auto* top = new QVBoxLayout(this);

    auto* banner = NamedLabel(this, "Image1", "");
    banner->setPixmap(OptionsBanner(kWidth));
    top->addWidget(banner);

    CheckBox1 = NamedCheck(this, "CheckBox1", "Delete Graph");
    CheckBox2 = NamedCheck(this, "CheckBox2", "Show Tips on Startup");
    top->addWidget(Group(this, "GroupBox1", "Confirmation", CheckBox1));
    top->addWidget(Group(this, "GroupBox2", "Others", CheckBox2));

    Button1 = NamedButton(this, "Button1", "OK");
    Button2 = NamedButton(this, "Button2", "Cancel");
    AddButtonRow(top, {Button1, Button2});
    // SetFixedSize makes the dialog take its layout's size hint and not be resizable by the user.
    top->setSizeConstraint(QLayout::SetFixedSize);

    onClick(Button1, this, &TFormSetOption::Button1Click);
    onClick(Button2, this, &TFormSetOption::Button2Click);
}

// FormShow must run before exec so the boxes show the stored values when the dialog appears;
// exec's result is dropped.
bool TFormSetOption::Execute() {
    FormShow();
    exec();
    return true;
}

void TFormSetOption::FormShow() {
    CheckBox1->setChecked(ConfirmDeleteOption());
    CheckBox2->setChecked(TipsEnabled(TipsIni()));
}

void TFormSetOption::Button1Click() {
    // A failed write shows its error once and ends the writing; what was written before stays,
    // and the dialog closes all the same.
    guarded(this, [this] {
        // The user option is written before the tips option, so if the first write throws, the
        // tips file is not touched at all.
        SetConfirmDeleteOption(CheckBox1->isChecked());
        SetTipsEnabled(TipsIni(), CheckBox2->isChecked());
    });
    accept();
}

void TFormSetOption::Button2Click() { reject(); }
