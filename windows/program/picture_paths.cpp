#include "picture_paths.h"

#include "core/pictures.h"

namespace win {

std::wstring join_relative(const std::wstring& folder, std::string_view relative) {
    std::wstring path = folder;
    path.push_back(L'\\');
    for (const char c : relative) {
        path.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c)));
    }
    return path;
}

std::string_view normal_picture(PictureButton which) {
    switch (which) {
    case PictureButton::Go:
        return "IMAGE/GO1.JPG";
    case PictureButton::Credit:
        return "IMAGE/VORN-1.JPG";
    case PictureButton::Reset:
        return "IMAGE/RESET1.JPG";
    case PictureButton::Method:
        return "IMAGE/BASEDON1.JPG";
    }
    return {};
}

std::string_view lit_picture(PictureButton which) {
    switch (which) {
    case PictureButton::Go:
        return "IMAGE/GO2.JPG";
    case PictureButton::Credit:
        return "IMAGE/VORN-2.JPG";
    case PictureButton::Reset:
        return "IMAGE/RESET2.JPG";
    case PictureButton::Method:
        return "IMAGE/BASEDON2.JPG";
    }
    return {};
}

std::vector<ExpectedPicture> expected_pictures() {
    std::vector<ExpectedPicture> pictures;
    for (const auto& entry : core::pictures::kStartupCheck) {
        pictures.push_back({entry.path, entry.length});
    }
    return pictures;
}

} // namespace win
