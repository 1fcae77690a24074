// Closing document windows and the frame: a drawing that differs from its file asks whether to
// save it first.
#include "shell/fmMain.h"

#include "platform/ZMGuard.h"
#include "platform/ZMMessage.h"
#include "shell/fmMainSub.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

bool TFormMain::CanCloseDocument(TFormMainSub& window) {
    // One serialisation: the drawing compared is the drawing saved.
    const std::string drawing = window.DrawingBytes();
    if (drawing == window.SavedDrawing) return true;
    const QString question = QStringLiteral("Save changes to %1?").arg(window.windowTitle());
    switch (message(this, MsgKind::Confirmation, question, MsgButtons::YesNoCancel)) {
    case MsgResult::No:
        return true;
    case MsgResult::Yes: {
        // A save cancelled or failed keeps the window; a failure shows its error.
        bool saved = false;
        guarded(this, [&] { saved = SaveDocument(window, drawing); });
        return saved;
    }
    default:
        return false;
    }
}

void TFormMain::closeEvent(QCloseEvent* event) {
    for (QMdiSubWindow* sub : MdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}
