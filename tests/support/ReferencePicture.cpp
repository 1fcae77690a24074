/*
 * Compares a picture pixel by pixel with a reference PNG on colour alone, since alpha is masked
 * off before every comparison. A match deletes the output files of an earlier failure and
 * succeeds. A failure message says what went wrong: no reference, a different size, or how many
 * pixels differ and which came first. The actual picture is then written through CompactPicture. A
 * difference picture is added only when both pictures have the same size.
 */
#include "support/ReferencePicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>

#include <string>

namespace {

// Keeping the low 24 bits drops alpha, so 0xFF102030 and 0x00102030 both give 0x102030 and count
// as equal.
QRgb Rgb(QRgb p) { return p & 0xFFFFFFu; }

// Six hex digits, zero-padded, so 0xFF00FF00 prints as "#00ff00".
std::string Hex(QRgb p) { return QStringLiteral("#%1").arg(Rgb(p), 6, 16, QLatin1Char('0')).toStdString(); }

bool WritePng(const QImage& img, const QString& path) {
    QImageWriter w(path, "png");
    w.setQuality(0);  // the PNG writer's strongest compression
    return w.write(img);
}

// The reference faded to show where the differences lie: red where only the actual picture
// has ink (the reference is white there), blue where only the reference has, magenta where
// both have ink of other colours.
QImage DifferencePicture(const QImage& actual, const QImage& expected) {
    QImage diff(expected.size(), QImage::Format_RGB32);
    for (int y = 0; y < diff.height(); ++y)
        for (int x = 0; x < diff.width(); ++x) {
            const QRgb e = Rgb(expected.pixel(x, y)), a = Rgb(actual.pixel(x, y));
            if (a == e) {
                // Moves each channel three quarters of the way to white: c = 0 gives 255 - 63 =
                // 192, and 255 stays 255.
                const auto fade = [](int c) { return 255 - (255 - c) / 4; };
                diff.setPixel(x, y, qRgb(fade(qRed(e)), fade(qGreen(e)), fade(qBlue(e))));
            } else {
                diff.setPixel(x, y, e == 0xFFFFFFu ? qRgb(255, 0, 0) : a == 0xFFFFFFu ? qRgb(0, 0, 255) : qRgb(255, 0, 255));
            }
        }
    return diff;
}

}  // namespace

QImage CompactPicture(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> index;
    QList<QRgb> table;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (!index.contains(row[x])) {
                // A 257th distinct colour gives up at once and returns the RGB32 copy; exactly 256
                // colours are still indexed.
                if (table.size() == 256) return rgb;
                // A colour's index is its position in table, so it is at most 255 and fits the
                // uchar written below.
                index.insert(row[x], static_cast<int>(table.size()));
                table.push_back(row[x]);
            }
    }
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* to = out.scanLine(y);
        // The first pass put every pixel's colour into index, so value() never falls back to its
        // default 0.
        for (int x = 0; x < rgb.width(); ++x) to[x] = static_cast<uchar>(index.value(row[x]));
    }
    return out;
}

::testing::AssertionResult MatchesReferencePicture(const QImage& picture, const QString& reference,
                                                   const QString& dataDir, const QString& outputDir) {
    const QString path = dataDir + QLatin1Char('/') + reference;
    // completeBaseName drops only the last suffix, so "plots/sine.png" gives "sine", and both
    // outputs lie flat in outputDir.
    const QString name = QFileInfo(reference).completeBaseName();
    const QString actualPath = outputDir + QLatin1Char('/') + name + QStringLiteral("-actual.png");
    const QString diffPath = outputDir + QLatin1Char('/') + name + QStringLiteral("-diff.png");
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    QImage expected;
    const bool found = expected.load(path, "png");
    expected = expected.convertToFormat(QImage::Format_RGB32);

    std::string what;
    bool differ = false;
    if (!found) {
        what = "no reference picture " + path.toStdString();
    } else if (expected.size() != actual.size()) {
        what = "size " + std::to_string(actual.width()) + " x " + std::to_string(actual.height()) + ", reference " +
               std::to_string(expected.width()) + " x " + std::to_string(expected.height());
    } else {
        // All differing pixels are counted, but the message keeps only the first in row order.
        long long count = 0;
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x) {
                const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
                if (Rgb(a) == Rgb(e)) continue;
                // The post-increment makes this true only for the first differing pixel.
                if (count++ == 0)
                    what = "first differing pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): expected " +
                           Hex(e) + ", actual " + Hex(a);
            }
        if (count == 0) {
            QFile::remove(actualPath);
            QFile::remove(diffPath);
            return ::testing::AssertionSuccess();
        }
        // This gives, for example, "3 pixels differ from DIR/a.png; first differing pixel (4, 7):
        // expected #ffffff, actual #000000".
        what = std::to_string(count) + " pixels differ from " + path.toStdString() + "; " + what;
        differ = true;
    }
    // The folder and its parents are made only on failure, so a passing run writes nothing.
    QDir().mkpath(outputDir);
    ::testing::AssertionResult result = ::testing::AssertionFailure() << what;
    // The actual picture is written in every failure case, a missing reference included, so it can
    // become the first reference.
    if (WritePng(CompactPicture(actual), actualPath))
        result << "\n  actual picture: " << actualPath.toStdString();
    else
        result << "\n  (the actual picture could not be written to " << actualPath.toStdString() << ")";
    // The difference is drawn only when the sizes agree, because DifferencePicture reads both
    // pictures at every coordinate of the reference.
    if (differ && WritePng(DifferencePicture(actual, expected), diffPath))
        result << "\n  difference (red: only in the actual picture, blue: only in the reference, magenta: other colour): "
               << diffPath.toStdString();
    return result;
}
