#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

namespace platform {

// The folder that holds the running program, with links resolved. When its name is not valid
// text here, the name is given with replacement characters, and the folder cannot be made current.
QString program_folder();

// Makes `folder` the process's current folder; raises PathNotFound if it cannot.
void set_current_folder(const QString& folder);

// The length in bytes of a file; raises FileNotFound when there is no such file and
// PathFileAccessError when it cannot be read.
std::int64_t file_length(const QString& path);

// `folder` joined with a name relative to it, written with forward slashes ("IMAGE/GO1.JPG").
QString join_relative(const QString& folder, std::string_view relative_name);

} // namespace platform
