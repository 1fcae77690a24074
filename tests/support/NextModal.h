#pragma once
// For the tests that must see a real modal window: while a NextModal lives, `fn` is called with
// the first modal widget that appears after it was made (polled from a timer, so make it before
// the blocking exec()); `fn` must close that widget. A widget that `fn` leaves open (a failed
// ASSERT returns early) fails the test and is rejected, so exec() returns instead of hanging.
// Polling ends at that widget, after `timeoutMs`, or when the watch goes out of scope, so no
// watch outlives its test. A watch that saw no modal widget fails the test when it goes out of
// scope, unless it was made with MayNotOpen; then Fired() tells.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

class [[nodiscard]] NextModal {
public:
    enum Expect { MustOpen, MayNotOpen };

    // `file` and `line` name the watch in its failures: where it was made, unless a helper passes
    // on its caller's.
    explicit NextModal(std::function<void(QWidget*)> fn, int timeoutMs = 5000, Expect expect = MustOpen,
                       const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : fn_(std::move(fn)),
          before_(QApplication::activeModalWidget()),
          timeoutMs_(timeoutMs),
          expect_(expect),
          file_(file),
          line_(line) {
        clock_.start();
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Poll(); });
        timer_.start();
    }
    ~NextModal() {
        if (!fired_ && expect_ == MustOpen)
            ADD_FAILURE_AT(file_, line_)
                << "no modal window appeared for this watch within " << timeoutMs_ << " ms";
    }
    NextModal(const NextModal&) = delete;
    NextModal& operator=(const NextModal&) = delete;

    // Whether a modal widget appeared and was handed to `fn`.
    bool Fired() const { return fired_; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before_.data()) {
            timer_.stop();
            fired_ = true;
            const QPointer<QWidget> shown(modal);
            fn_(modal);
            if (shown && shown->isVisible()) {
                ADD_FAILURE_AT(file_, line_)
                    << "the answer left " << shown->metaObject()->className() << " open; rejected it";
                if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
                    dialog->reject();
                else
                    shown->close();
            }
        } else if (clock_.elapsed() > timeoutMs_) {
            timer_.stop();
        }
    }

    std::function<void(QWidget*)> fn_;
    QPointer<QWidget> before_;
    int timeoutMs_;
    Expect expect_;
    const char* file_;
    int line_;
    bool fired_ = false;
    QElapsedTimer clock_;
    QTimer timer_;
};
