#include "platform/files.h"

#include "platform/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// The program's folder as the system names it, with any bytes that are not valid text shown
// as replacement characters: good for telling the user which folder it is, not for opening it.
QString folder_as_the_system_names_it() {
#if defined(Q_OS_LINUX)
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return QString::fromUtf8(program.parent_path().native());
    }
#endif
    return QString();
}

QString folder_of_executable() {
    const QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty()) {
        // Qt gives no path when the folder's name is not valid text in this system's encoding.
        return folder_as_the_system_names_it();
    }
    const QFileInfo program(path);
    const QString resolved = program.canonicalPath();
    return resolved.isEmpty() ? program.absolutePath() : resolved;
}

} // namespace

QString program_folder() {
    return folder_of_executable();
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

QString join_relative(const QString& folder, std::string_view relative_name) {
    return QDir(folder).filePath(
        QString::fromUtf8(relative_name.data(), static_cast<qsizetype>(relative_name.size())));
}

} // namespace platform
