/*
 * Tests the platform's file helpers against a fresh QTemporaryDir in each test: file lengths,
 * joining relative names, changing the current folder, and loading whole pictures or part of one.
 * Failures show up as RuntimeError numbers, which error_number_of turns into an int. Pictures are
 * written as small PNGs or cut from a shipped JPEG. A FIFO checks that loading a file that is no
 * regular file neither succeeds nor blocks.
 */
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/runtime_error.h"
#include "support/fifo_in_place.h"
#include "support/picture_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::ErrorNumber;
using platform::RuntimeError;

// Only RuntimeError is caught, so any other exception still fails the test; 0 means the operation
// threw nothing.
int error_number_of(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const RuntimeError& error) {
        return error.number();
    }
    return 0;
}

class Files : public ::testing::Test {
protected:
    // Every name resolves inside this test's own temporary folder.
    QString path(const QString& name) const { return folder.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        // An ASSERT failure inside a void helper returns from the helper only; the test carries on
        // and fails later on the missing file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void write_picture(const QString& name, QColor colour) const {
        // RGB32 has no alpha channel, so a pixel reads back as an opaque colour equal to
        // QColor(...).rgb().
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path(name), "PNG"));
    }

    QTemporaryDir folder;
};

TEST_F(Files, LengthOfAFileOrAnError) {
    write(QStringLiteral("seven"), "1234567");
    EXPECT_EQ(platform::file_length(path(QStringLiteral("seven"))), 7);
    EXPECT_EQ(error_number_of([&] { platform::file_length(path(QStringLiteral("none"))); }),
              static_cast<int>(ErrorNumber::FileNotFound));
    // A folder has no file length and counts as not found.
    EXPECT_EQ(error_number_of([&] { platform::file_length(folder.path()); }),
              static_cast<int>(ErrorNumber::FileNotFound));
}

TEST_F(Files, RelativeNamesJoinTheFolderWithOneSeparator) {
    EXPECT_EQ(platform::join_relative(QStringLiteral("/opt/heartsum"), "IMAGE/GO1.JPG"),
              QStringLiteral("/opt/heartsum/IMAGE/GO1.JPG"));
    // With "/" as the folder, the result has one slash, not two.
    EXPECT_EQ(platform::join_relative(QStringLiteral("/"), "IMAGE/GO1.JPG"),
              QStringLiteral("/IMAGE/GO1.JPG"));
}

TEST_F(Files, CurrentFolderChangesOrRaisesPathNotFound) {
    const QString before = QDir::currentPath();
    platform::set_current_folder(folder.path());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(folder.path()).canonicalPath());
    EXPECT_EQ(error_number_of([&] { platform::set_current_folder(path(QStringLiteral("gone"))); }),
              static_cast<int>(ErrorNumber::PathNotFound));
    // The current folder belongs to the whole process, so it is restored before the temporary
    // folder it points at is removed.
    QDir::setCurrent(before);
}

TEST_F(Files, PicturesAreReadAnewEveryTime) {
    write_picture(QStringLiteral("p.png"), Qt::red);
    EXPECT_EQ(platform::load_picture(path(QStringLiteral("p.png"))).toImage().pixel(0, 0),
              QColor(Qt::red).rgb());
    // Same name, same size, same second: a cache keyed on those would serve the old picture.
    write_picture(QStringLiteral("p.png"), Qt::blue);
    EXPECT_EQ(platform::load_picture(path(QStringLiteral("p.png"))).toImage().pixel(0, 0),
              QColor(Qt::blue).rgb());
}

TEST_F(Files, MissingOrUndecodablePicturesRaiseTheirErrors) {
    write(QStringLiteral("broken.jpg"), "not a picture");
    EXPECT_EQ(error_number_of([&] { platform::load_picture(path(QStringLiteral("gone.jpg"))); }),
              static_cast<int>(ErrorNumber::FileNotFound));
    EXPECT_EQ(error_number_of([&] { platform::load_picture(path(QStringLiteral("broken.jpg"))); }),
              static_cast<int>(ErrorNumber::InvalidPicture));
}

// A picture that a decoder would finish in grey, and a file that is no regular file, are as
// unusable as one that does not decode: neither is shown, and neither may block.
TEST_F(Files, CutOffOrIrregularPicturesAreInvalid) {
    QFile shipped(PictureFolder::shipped_path(QStringLiteral("GO2.JPG")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray whole = shipped.readAll();
    // Keeping half the bytes leaves a JPEG that starts well but ends early.
    write(QStringLiteral("cut.jpg"), whole.left(whole.size() / 2));
    write(QStringLiteral("whole.jpg"), whole);
    const auto invalid = static_cast<int>(ErrorNumber::InvalidPicture);

    EXPECT_EQ(error_number_of([&] { platform::load_picture(path(QStringLiteral("whole.jpg"))); }),
              0);
    EXPECT_EQ(error_number_of([&] { platform::load_picture(path(QStringLiteral("cut.jpg"))); }),
              invalid);
    // Only the part asked for need be whole: the top rows of the cut-off file decode completely.
    EXPECT_EQ(error_number_of([&] {
                  // Only the top-left 8×8 block is asked for, and that block lies in the half that
                  // was kept.
                  platform::load_picture_part(path(QStringLiteral("cut.jpg")), QRect(0, 0, 8, 8));
              }),
              0);
    // A folder given as a picture is InvalidPicture, while file_length calls it FileNotFound.
    EXPECT_EQ(error_number_of([&] { platform::load_picture(folder.path()); }), invalid);

    // fifo.jpg is a named pipe that no one writes to, so a plain read of it could wait forever.
    const FifoInPlace fifo(path(QStringLiteral("fifo.jpg")));
    EXPECT_EQ(error_number_of([&] { platform::load_picture(path(QStringLiteral("fifo.jpg"))); }),
              invalid);
    // False shows that load_picture left no reader blocked on the pipe.
    EXPECT_FALSE(fifo.freed_a_blocked_reader());
}

} // namespace
