/*
 * Decodes pictures through Windows Imaging Component, from files or from resources built into the
 * program, into 32-bit GDI bitmaps scaled by a factor derived from the dots per inch. Every load
 * goes through one process-wide imaging factory, decodes only the first frame, converts it to
 * 32-bit BGR, scales it when the factor changes its size, and copies the pixels into a DIB section
 * that a Picture then owns. Each failure becomes a RuntimeError, with a failed file open mapped to
 * the matching missing-file, missing-path or access error. The dpi loaders prefer a double-density
 * source above 96 dots per inch and bring it to the screen's density.
 */
#include "pictures.h"

#include "runtime_error.h"

#include <cmath>
#include <wincodec.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

namespace win {
namespace {

constexpr UINT kBaseDpi = USER_DEFAULT_SCREEN_DPI;

// One factory for the whole run, made on first use on the user-interface thread.
IWICImagingFactory& imaging_factory() {
    // If creation throws, the static stays uninitialised and the next call tries again;
    // CoCreateInstance needs COM initialised on the calling thread.
    static const ComPtr<IWICImagingFactory> factory = [] {
        ComPtr<IWICImagingFactory> made;
        if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_PPV_ARGS(&made)))) {
            throw RuntimeError(ErrorNumber::InternalError);
        }
        return made;
    }();
    return *factory.Get();
}

void check(HRESULT result, ErrorNumber error = ErrorNumber::InvalidPicture) {
    if (FAILED(result)) {
        throw RuntimeError(error);
    }
}

// Only the open step is mapped this way; any other code, and every failure after the file is open,
// counts as an invalid picture.
ErrorNumber file_error(HRESULT result) {
    switch (result) {
    case HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND):
        return ErrorNumber::FileNotFound;
    case HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND):
    case HRESULT_FROM_WIN32(ERROR_INVALID_NAME):
        return ErrorNumber::PathNotFound;
    case HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED):
    case HRESULT_FROM_WIN32(ERROR_SHARING_VIOLATION):
        return ErrorNumber::PathFileAccessError;
    default:
        return ErrorNumber::InvalidPicture;
    }
}

ComPtr<IWICBitmapSource> scaled_source(IWICBitmapSource& source, double scale) {
    ComPtr<IWICBitmapSource> result(&source);
    UINT width = 0;
    UINT height = 0;
    check(source.GetSize(&width, &height));
    // For example, 100 x 60 at scale 1.25 becomes 125 x 75; a size that stays the same or rounds
    // to zero leaves the source unscaled.
    const auto new_width = static_cast<UINT>(std::lround(width * scale));
    const auto new_height = static_cast<UINT>(std::lround(height * scale));
    if ((new_width != width || new_height != height) && new_width > 0 && new_height > 0) {
        ComPtr<IWICBitmapScaler> scaler;
        check(imaging_factory().CreateBitmapScaler(&scaler));
        check(scaler->Initialize(&source, new_width, new_height, WICBitmapInterpolationModeFant));
        result = scaler;
    }
    return result;
}

// Converts the first frame to 32-bit pixels and copies them into a bitmap GDI can draw.
Picture to_picture(IWICBitmapDecoder& decoder, double scale) {
    ComPtr<IWICBitmapFrameDecode> frame;
    check(decoder.GetFrame(0, &frame));
    ComPtr<IWICFormatConverter> converter;
    check(imaging_factory().CreateFormatConverter(&converter));
    check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                nullptr, 0.0, WICBitmapPaletteTypeCustom));
    const ComPtr<IWICBitmapSource> source = scaled_source(*converter.Get(), scale);
    UINT width = 0;
    UINT height = 0;
    check(source->GetSize(&width, &height));

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height); // top row first, as WIC gives them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap == nullptr) {
        throw RuntimeError(ErrorNumber::OutOfMemory);
    }
    // The picture owns the bitmap from here on, so a failing copy below still releases it.
    Picture picture(bitmap, {static_cast<LONG>(width), static_cast<LONG>(height)});
    // Rows of 32-bit pixels need no padding, so four bytes a pixel is the exact row length, and
    // stride times height is the whole buffer the section holds.
    const UINT stride = width * 4;
    check(source->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(pixels)));
    return picture;
}

// For example, 144 dpi with a double-density picture gives 144 / 192 = 0.75, and with a plain
// picture 144 / 96 = 1.5.
double density_scale(UINT dpi, double picture_density) {
    return static_cast<double>(dpi) / (kBaseDpi * picture_density);
}

} // namespace

Picture::Picture(HBITMAP bitmap, SIZE size) : bitmap_(bitmap), size_(size) {}

void Picture::draw(HDC target, int x, int y) const {
    if (!bitmap_) {
        return;
    }
    HDC source = CreateCompatibleDC(target);
    const HGDIOBJ previous = SelectObject(source, bitmap_.get());
    BitBlt(target, x, y, size_.cx, size_.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

Picture load_picture(const std::wstring& path, double scale) {
    ComPtr<IWICBitmapDecoder> decoder;
    const HRESULT opened = imaging_factory().CreateDecoderFromFilename(
        path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, &decoder);
    check(opened, file_error(opened));
    return to_picture(*decoder.Get(), scale);
}

Picture load_built_in_picture(int resource, double scale) {
    const HMODULE module = GetModuleHandleW(nullptr);
    // Type 10 is RT_RCDATA: the picture's encoded bytes are stored raw, and a missing or
    // unloadable resource ends as an invalid picture.
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(resource), MAKEINTRESOURCEW(10));
    const HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        throw RuntimeError(ErrorNumber::InvalidPicture);
    }
    ComPtr<IWICStream> stream;
    check(imaging_factory().CreateStream(&stream));
    // The stream reads the module's resource memory in place rather than copying it.
    check(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)),
                                       SizeofResource(module, found)));
    ComPtr<IWICBitmapDecoder> decoder;
    check(imaging_factory().CreateDecoderFromStream(stream.Get(), nullptr,
                                                    WICDecodeMetadataCacheOnDemand, &decoder));
    return to_picture(*decoder.Get(), scale);
}

std::wstring double_density_path(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"\\/");
    const std::size_t name_start = separator == std::wstring::npos ? 0 : separator + 1;
    std::size_t dot = path.find_last_of(L'.');
    if (dot == std::wstring::npos || dot < name_start) {
        dot = path.size();
    }
    return path.substr(0, dot) + L"@2x" + path.substr(dot);
}

Picture load_picture_for_dpi(const std::wstring& path, UINT dpi) {
    // Any RuntimeError from the 2x file, not only a missing file, falls back to the named file; an
    // error from the named file goes to the caller.
    if (dpi > kBaseDpi) {
        try {
            return load_picture(double_density_path(path), density_scale(dpi, 2.0));
        } catch (const RuntimeError&) { // NOLINT(bugprone-empty-catch): the 1x file serves
        }
    }
    return load_picture(path, density_scale(dpi, 1.0));
}

Picture load_built_in_picture_for_dpi(int resource, UINT dpi) {
    // The built-in 2x picture has no fallback here: its failure goes to the caller. At 96 dots per
    // inch the scale is exactly 1.
    if (dpi > kBaseDpi) {
        return load_built_in_picture(resource + 1, density_scale(dpi, 2.0));
    }
    return load_built_in_picture(resource, 1.0);
}

} // namespace win
