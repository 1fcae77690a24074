#pragma once
// Pictures held to reference PNG files under tests/data. On a mismatch the actual picture and
// a difference picture are written to the test program's output folder (in the build, never
// the source tree) and the message names the first differing pixel and the count.

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

// The picture as the smallest PNG can hold it without loss: 8-bit indexed when it has at most
// 256 colours, else RGB32.
QImage CompactPicture(const QImage& picture);

// Compares picture with the reference file `reference` (a path relative to dataDir). On a
// mismatch or a missing reference it writes NAME-actual.png (compact, ready to be copied over
// the reference once looked at) and NAME-diff.png into outputDir, NAME being the reference's
// file name without ".png". A match removes such files left by an earlier run.
::testing::AssertionResult MatchesReferencePicture(const QImage& picture, const QString& reference,
                                                   const QString& dataDir, const QString& outputDir);

#if defined(ZM_SOURCE_DIR) && defined(ZM_TEST_OUTPUT_DIR)
// With the test program's folders: references in tests/data of the source tree.
inline ::testing::AssertionResult MatchesReferencePicture(const QImage& picture, const QString& reference) {
    return MatchesReferencePicture(picture, reference, QStringLiteral(ZM_SOURCE_DIR "/tests/data"),
                                   QStringLiteral(ZM_TEST_OUTPUT_DIR "/pictures"));
}
#endif
