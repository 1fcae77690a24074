// The modal-window watch of the dialog tests: a failing answer fails its test instead of hanging
// it, and a watch that saw no window says so.

#include "support/NextModal.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs `body` and gives the failures it reported, which then fail nothing, each as the name of
// its file, ": " and its message.
template <class Body>
std::vector<std::string> FailuresOf(Body body) {
    ::testing::TestPartResultArray results;
    {
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        body();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) {
        const ::testing::TestPartResult& r = results.GetTestPartResult(i);
        const std::string file = r.file_name() ? r.file_name() : "";
        messages.push_back(file.substr(file.find_last_of('/') + 1) + ": " + r.message());
    }
    return messages;
}

TEST(NextModal, AnAnswerThatReturnsEarlyFailsAndTheDialogIsRejectedInsteadOfHanging) {
    QDialog dialog;
    int result = -1;
    bool fired = false;
    const auto failures = FailuresOf([&] {
        const NextModal answer([](QWidget* modal) {
            ASSERT_EQ(modal, nullptr);  // fails, and returns before the dialog is closed
            qobject_cast<QDialog*>(modal)->accept();
        });
        result = dialog.exec();
        fired = answer.Fired();
    });
    EXPECT_TRUE(fired);
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[1].find("test_NextModal.cpp: Failed\nthe answer left QDialog open; rejected it"), std::string::npos)
        << failures[1];
}

TEST(NextModal, AnAnswerThatClosesTheDialogFailsNothing) {
    QDialog dialog;
    int result = -1;
    bool fired = false;
    const auto failures = FailuresOf([&] {
        const NextModal answer([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
        result = dialog.exec();
        fired = answer.Fired();
    });
    EXPECT_TRUE(fired);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(failures.empty());
}

TEST(NextModal, AWatchThatSawNoWindowFailsUnlessNoneWasRequired) {
    for (const NextModal::Expect expect : {NextModal::MustOpen, NextModal::MayNotOpen}) {
        SCOPED_TRACE(expect == NextModal::MustOpen ? "must open" : "may not open");
        bool fired = true;
        const auto failures = FailuresOf([&] {
            const NextModal watch([](QWidget* modal) { modal->close(); }, 50, expect);
            QTest::qWait(80);
            fired = watch.Fired();
        });
        EXPECT_FALSE(fired);
        if (expect == NextModal::MayNotOpen) {
            EXPECT_TRUE(failures.empty());
        } else {
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_NE(failures[0].find("test_NextModal.cpp: Failed\nno modal window appeared for this watch within 50 ms"),
                      std::string::npos)
                << failures[0];
        }
    }
}

}  // namespace
