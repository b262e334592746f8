/*
 * Maps each picture button to its role in core's picture tables, and from those tables derives the
 * relative picture paths, the built-in resource number and the list of shipped pictures;
 * join_relative places a relative path under the program's folder.
 */
#include "picture_paths.h"

#include "core/pictures.h"
#include "resource_ids.h"

namespace win {

std::wstring join_relative(const std::wstring& folder, std::string_view relative) {
    std::wstring path = folder;
    path.push_back(L'\\');
    // Each byte widens unchanged and forward slashes become backslashes: "IMAGE/GO1.JPG" becomes
    // the folder followed by "\IMAGE\GO1.JPG".
    for (const char c : relative) {
        path.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c)));
    }
    return path;
}

namespace {

core::pictures::ButtonRole role_of(PictureButton which) {
    switch (which) {
    case PictureButton::Go:
        return core::pictures::ButtonRole::Go;
    case PictureButton::Credit:
        return core::pictures::ButtonRole::Credit;
    case PictureButton::Reset:
        return core::pictures::ButtonRole::Reset;
    case PictureButton::Method:
        break;
    }
    return core::pictures::ButtonRole::Method;
}

} // namespace

std::string_view normal_picture(PictureButton which) {
    return core::pictures::button(role_of(which)).normal;
}

std::string_view lit_picture(PictureButton which) {
    return core::pictures::button(role_of(which)).lit;
}

int layout_picture_resource(PictureButton which) {
    const core::pictures::ButtonRole role = role_of(which);
    // Ten numbers per row of kButtons before the button's role: the third row gives 110 + 20 =
    // 130.
    int resource = HEARTSUM_FIRST_BUTTON_PICTURE;
    for (const core::pictures::ButtonPictures& row : core::pictures::kButtons) {
        if (row.role == role) {
            break;
        }
        resource += 10;
    }
    return resource;
}

std::vector<ExpectedPicture> expected_pictures() {
    std::vector<ExpectedPicture> pictures;
    for (const core::pictures::ShippedPicture& entry : core::pictures::kShipped) {
        pictures.push_back({entry.path, entry.length});
    }
    return pictures;
}

} // namespace win
