/*
 * Runs the Tip of the Day dialog and the wrap-around counter it steps with. Execute records the
 * user's and the shipped tips file paths and shows the dialog only when the file has tips enabled.
 * Every later read and write reopens the file through Tips() with those two paths, so both must be
 * set before FormShow or a handler runs. FormShow reads the tip count and the last tip shown,
 * steps to the next tip and shows it; Next Tip steps again; OK stores the check box and the tip on
 * display.
 */
#include "shell/fmShowTips.h"

#include "platform/ZMGuard.h"
#include "platform/ZMGuardedClick.h"
#include "platform/ZMIniFile.h"
#include "platform/ZMNamedControls.h"
#include "shell/ZMOptionFiles.h"
#include "shell/ZMProductPictures.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>

// Worked cases: TipNum 3, TipCount 3 gives 4, above the count, so 1. TipNum 2147483647 sums to
// 2147483648 in 64 bits, which exceeds any int count, so 1. With TipCount 0, any next above 0
// exceeds the count and any other is below 1, so the result is 1 either way.
int NextTipNumber(int TipNum, int TipCount) {
    // In 64 bits: a stored 2147483647 must not overflow.
    std::int64_t next = std::int64_t{TipNum} + 1;
    if (next > TipCount) next = 1;
    // Catches a stored TipNum of -1 or below, whose successor is 0 or less and passes the upper
    // check.
    if (next < 1) next = 1;
    return static_cast<int>(next);
}

TFormShowTips::TFormShowTips(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tip of the Day"));
    auto* top = new QVBoxLayout(this);

    // autoFillBackground is needed for the panel to paint its palette's Window colour; Base is set
    // as well so the read-only memo, which paints with Base, stays white too.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    panel->setPalette(white);
    auto* panelLayout = new QHBoxLayout(panel);
    auto* image = NamedLabel(panel, "Image1", "");
    image->setPixmap(TipsPicture());
    image->setAlignment(Qt::AlignTop);
    panelLayout->addWidget(image, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    auto* heading = NamedLabel(panel, "Label1", "Do you know?");
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    heading->setFont(big);
    text->addWidget(heading);
    Memo1 = new QPlainTextEdit(panel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A fixed memo size keeps the dialog's fixed size the same for every tip; longer text wraps to
    // the memo's width.
    Memo1->setFixedSize(340, 110);
    text->addWidget(Memo1);
    panelLayout->addLayout(text);
    top->addWidget(panel);

    auto* bottom = new QHBoxLayout;
    CheckBox1 = NamedCheck(this, "CheckBox1", "Show Tips on Startup");
    Button1 = NamedButton(this, "Button1", "Next Tip");
    Button2 = NamedButton(this, "Button2", "OK");
    // OK is the default button, so Enter accepts the dialog and stores the settings.
    Button2->setDefault(true);
    bottom->addWidget(CheckBox1);
    bottom->addStretch(1);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    top->addLayout(bottom);
    top->setSizeConstraint(QLayout::SetFixedSize);

    onClick(Button1, this, &TFormShowTips::Button1Click);
    onClick(Button2, this, &TFormShowTips::Button2Click);
}

bool TFormShowTips::Execute(const QString& FileName) {
    const IniFile tips = SettingsIni(FileName);
    // Only the two paths are kept; Tips() builds a fresh IniFile from them on each use.
    TipsPath = tips.path();
    DefaultTipsPath = tips.defaults();
    // Esc and the close box reject the dialog, which writes nothing.
    if (TipsEnabled(Tips())) {
        // Reached only when Enabled reads as set; otherwise the dialog is never shown and nothing
        // is written.
        FormShow();
        exec();
    }
    return true;
}

IniFile TFormShowTips::Tips() const { return IniFile(TipsPath, DefaultTipsPath); }

void TFormShowTips::FormShow() {
    const IniFile tips = Tips();
    // The box starts checked whatever the file says.
    CheckBox1->setChecked(true);
    TipCount = tips.readInt(TipsSection(), QStringLiteral("TipCount"), 0);
    // The stored TipNum is the tip shown last, so NextTipIndex moves past it before the first
    // display: stored 4 with TipCount 5 shows Tip5, stored 5 shows Tip1. A missing TipNum reads as
    // 1, so a file without it first shows Tip2 when there are at least two tips.
    TipNum = tips.readInt(TipsSection(), QStringLiteral("TipNum"), 1);
    NextTipIndex();
    ShowTip();
    Button2->setFocus();
}

void TFormShowTips::Button1Click() {
    NextTipIndex();
    ShowTip();
}

void TFormShowTips::Button2Click() {
    // One error box at most: the second write goes to the same file as the first.
    guarded(this, [this] {
        const IniFile tips = Tips();
        SetTipsEnabled(tips, CheckBox1->isChecked());
        // Storing the tip on display means the next start shows the one after it.
        SetLastTip(tips, TipNum);
    });
    accept();
}

void TFormShowTips::NextTipIndex() { TipNum = NextTipNumber(TipNum, TipCount); }

void TFormShowTips::ShowTip() {
    // A missing key, such as Tip1 in a file that holds no tips, reads as an empty string and
    // leaves the memo blank.
    const QString tip = Tips().readString(TipsSection(), QStringLiteral("Tip") + QString::number(TipNum), QString());
    Memo1->clear();
    Memo1->setPlainText(tip);
}
