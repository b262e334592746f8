#include "platform/files.h"

#include "platform/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QString folder_of_executable() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString resolved = program.canonicalPath();
    return resolved.isEmpty() ? program.absolutePath() : resolved;
}

} // namespace

Seam<QString()>& program_folder_source() {
    static Seam<QString()> source(folder_of_executable);
    return source;
}

QString program_folder() {
    return program_folder_source()();
}

void set_current_folder(const QString& folder) {
    if (!QDir::setCurrent(folder)) {
        throw RuntimeError(ErrorNumber::PathNotFound);
    }
}

std::int64_t file_length(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists() || file.isDir()) {
        throw RuntimeError(ErrorNumber::FileNotFound);
    }
    if (!file.isReadable()) {
        throw RuntimeError(ErrorNumber::PathFileAccessError);
    }
    return file.size();
}

QString join_relative(const QString& folder, const QString& relative_name) {
    QString relative = relative_name;
    relative.replace(u'\\', u'/');
    return folder + relative;
}

bool file_names_ignore_case() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

} // namespace platform
