#pragma once

#include "main_window.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// The full path of a picture named relative to the program's folder ("IMAGE/GO1.JPG").
std::wstring join_relative(const std::wstring& folder, std::string_view relative);

// The normal and the lit picture of a picture button, relative to the program's folder.
std::string_view normal_picture(PictureButton which);
std::string_view lit_picture(PictureButton which);

// The resource number of a button's normal picture, built into the program.
int layout_picture_resource(PictureButton which);

// The shipped pictures and their lengths in bytes, in the order the start-up check reads them.
struct ExpectedPicture {
    std::string_view relative_path;
    std::int64_t length;
};
std::vector<ExpectedPicture> expected_pictures();

} // namespace win
