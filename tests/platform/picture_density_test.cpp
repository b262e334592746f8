#include "platform/picture_density.h"
#include "platform/runtime_error.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::ErrorNumber;
using platform::RuntimeError;

TEST(DoubleDensityPath, PutsTheMarkBeforeTheExtensionOfTheFileName) {
    // Each case pairs a path with the expected result: the mark goes before the last dot of the
    // file name, and a name with no dot gets it at the end.
    const struct {
        const char* path;
        const char* paired;
    } cases[] = {
        {"/opt/heartsum/IMAGE/GO2.JPG", "/opt/heartsum/IMAGE/GO2@2x.JPG"},
        {":/layout/splash.jpg", ":/layout/splash@2x.jpg"},
        {"/opt/v1.2/IMAGE/GO2", "/opt/v1.2/IMAGE/GO2@2x"}, // a dot in a folder is no extension
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::double_density_path(QString::fromLatin1(c.path)),
                  QString::fromLatin1(c.paired));
    }
}

// A 1x picture (8x6, red) and its 2x picture (16x12, blue), either of which a case may remove
// or damage.
class PictureForRatio : public ::testing::Test {
protected:
    enum class File { Good, Missing, Damaged };

    // Rewrites both files on every call, so one fixture instance can serve several table cases in
    // turn; the 2x picture is twice the 1x in each direction.
    void prepare(File one_x, File two_x) const {
        write(QStringLiteral("p.png"), one_x, QSize(8, 6), Qt::red);
        write(QStringLiteral("p@2x.png"), two_x, QSize(16, 12), Qt::blue);
    }

    QPixmap load(qreal ratio) const {
        return platform::load_picture_for_ratio(folder.filePath(QStringLiteral("p.png")), ratio);
    }

    // Gives 0 when load returns without throwing; exceptions of any other type pass through
    // uncaught.
    int error_number_of_load(qreal ratio) const {
        try {
            load(ratio);
        } catch (const RuntimeError& error) {
            return error.number();
        }
        return 0;
    }

    QTemporaryDir folder;

private:
    void write(const QString& name, File state, QSize size, Qt::GlobalColor colour) const {
        // Removing first makes Missing mean absent even when an earlier case in the same run left
        // a file behind.
        QFile::remove(folder.filePath(name));
        if (state == File::Good) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(colour);
            ASSERT_TRUE(image.save(folder.filePath(name), "PNG"));
        } else if (state == File::Damaged) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // A PNG signature followed by junk: the file exists, so the loader gets as far as
            // decoding and fails there rather than on opening.
            file.write("\x89PNG but nothing more");
        }
    }
};

// Any ratio above 1 takes the 2x file, as the 1.25 case shows; the 1x file is read only at ratio 1
// or when the 2x one cannot be used.
TEST_F(PictureForRatio, ChoosesTheTwoXPictureAboveRatioOneAndFallsBackToOneX) {
    const struct {
        const char* what;
        qreal ratio;
        File one_x;
        File two_x;
        QRgb colour;
        qreal picture_ratio;
    } cases[] = {
        {"ratio 1 reads the 1x file", 1.0, File::Good, File::Good, QColor(Qt::red).rgb(), 1.0},
        {"ratio 1.25 reads the 2x file", 1.25, File::Good, File::Good, QColor(Qt::blue).rgb(), 2.0},
        {"ratio 2 reads the 2x file", 2.0, File::Good, File::Good, QColor(Qt::blue).rgb(), 2.0},
        {"ratio 2 does not need the 1x file", 2.0, File::Missing, File::Good,
         QColor(Qt::blue).rgb(), 2.0},
        {"a missing 2x file falls back", 2.0, File::Good, File::Missing, QColor(Qt::red).rgb(),
         1.0},
        {"a damaged 2x file falls back", 2.0, File::Good, File::Damaged, QColor(Qt::red).rgb(),
         1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(c.one_x, c.two_x);
        const QPixmap picture = load(c.ratio);
        // Red at pixel 0,0 means the 1x file was decoded, blue the 2x one.
        EXPECT_EQ(picture.toImage().pixel(0, 0), c.colour);
        EXPECT_EQ(picture.devicePixelRatio(), c.picture_ratio);
        // Either picture covers the same 8x6 pixels of the window.
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(8, 6));
    }
}

// With both files bad, the error is the 1x file's own: FileNotFound when both are missing,
// InvalidPicture when both are damaged. At ratio 1 a good 2x file is not used, so its absence does
// not matter.
TEST_F(PictureForRatio, WhenTheFallbackFailsTooItsOwnErrorIsRaised) {
    prepare(File::Missing, File::Missing);
    EXPECT_EQ(error_number_of_load(2.0), static_cast<int>(ErrorNumber::FileNotFound));
    prepare(File::Damaged, File::Damaged);
    EXPECT_EQ(error_number_of_load(2.0), static_cast<int>(ErrorNumber::InvalidPicture));
    prepare(File::Missing, File::Good);
    EXPECT_EQ(error_number_of_load(1.0), static_cast<int>(ErrorNumber::FileNotFound));
}

} // namespace
