#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>

// A throw-away program folder holding a copy of the shipped IMAGE folder, for tests that
// remove, damage or change pictures.
class PictureFolder {
public:
    PictureFolder();

    QString path() const { return folder_.path(); }
    QString picture_path(const QString& file_name) const;

    void remove(const QString& file_name) const;
    void resize_by(const QString& file_name, int bytes) const;
    void copy_over(const QString& from_file_name, const QString& to_file_name) const;

    // The picture as decoded from the file as shipped.
    static QImage shipped(const QString& file_name);
    static QString shipped_path(const QString& file_name);

private:
    QTemporaryDir folder_;
};
