/*
 * Builds a temporary program folder with an IMAGE subfolder holding copies of every shipped JPG,
 * and lets tests remove, resize or replace those copies by file name. Each step goes through
 * require, which throws std::runtime_error naming the step when it fails.
 */
#include "support/picture_folder.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

const QString kShippedFolder = QStringLiteral(HEARTSUM_SHIPPED_IMAGE_DIR);

void require(bool done, const char* what) {
    if (!done) {
        throw std::runtime_error(what);
    }
}

} // namespace

PictureFolder::PictureFolder() {
    require(folder_.isValid(), "temporary folder");
    require(QDir(folder_.path()).mkdir(QStringLiteral("IMAGE")), "IMAGE folder");
    const QDir shipped(kShippedFolder);
    for (const QString& name : shipped.entryList({QStringLiteral("*.JPG")}, QDir::Files)) {
        require(QFile::copy(shipped.filePath(name), picture_path(name)), "copy of a picture");
    }
}

QString PictureFolder::picture_path(const QString& file_name) const {
    return folder_.path() + QStringLiteral("/IMAGE/") + file_name;
}

void PictureFolder::remove(const QString& file_name) const {
    require(QFile::remove(picture_path(file_name)), "removal of a picture");
}

// A negative bytes value shortens the file and a positive one lengthens it; QFile::resize works on
// the path without the file being opened.
void PictureFolder::resize_by(const QString& file_name, int bytes) const {
    QFile file(picture_path(file_name));
    require(file.resize(file.size() + bytes), "resize of a picture");
}

// QFile::copy does not overwrite an existing file, so the target is removed first; remove also
// requires that target to exist.
void PictureFolder::copy_over(const QString& from_file_name, const QString& to_file_name) const {
    remove(to_file_name);
    require(QFile::copy(picture_path(from_file_name), picture_path(to_file_name)),
            "copy over a picture");
}

QImage PictureFolder::shipped(const QString& file_name) {
    return QImage(shipped_path(file_name));
}

QString PictureFolder::shipped_path(const QString& file_name) {
    return kShippedFolder + u'/' + file_name;
}
