#pragma once

#include <memory>
#include <string>
#include <windows.h>

namespace win {

// A decoded picture, ready to draw: a device-independent bitmap of 32 bits a pixel. Owns its
// bitmap; moving hands it on, and the last owner releases it.
class Picture {
public:
    Picture() = default;
    Picture(HBITMAP bitmap, SIZE size);

    HBITMAP bitmap() const { return bitmap_.get(); }
    SIZE size() const { return size_; }
    explicit operator bool() const { return bitmap_ != nullptr; }

    // Draws the picture unscaled with its top-left corner at (x, y), cut to `clip` if given.
    void draw(HDC target, int x, int y) const;

private:
    struct Release {
        void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
    };
    std::unique_ptr<std::remove_pointer_t<HBITMAP>, Release> bitmap_;
    SIZE size_{};
};

// Reads and decodes a JPEG file anew, enlarged or reduced by `scale` (1 keeps its pixels).
// Raises the run-time error of a missing file, a missing folder, or an unreadable picture.
Picture load_picture(const std::wstring& path, double scale = 1.0);

// The same for a picture built into the program, named by its resource number.
Picture load_built_in_picture(int resource, double scale = 1.0);

// The file beside `path` with "@2x" before its extension: the same picture at double density.
std::wstring double_density_path(const std::wstring& path);

// The picture for a window at `dpi`: above 96 dots per inch the double-density file, brought to
// the screen's density, and the named file when that one fails, silently, since a missing 2x
// file is only a loss of sharpness. At 96 the named file as it is.
Picture load_picture_for_dpi(const std::wstring& path, UINT dpi);

// A built-in picture for `dpi`; its double-density companion has the resource number + 1.
Picture load_built_in_picture_for_dpi(int resource, UINT dpi);

} // namespace win
