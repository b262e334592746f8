#pragma once

#include "pictures.h"

#include <array>
#include <string>
#include <string_view>
#include <windows.h>

namespace win {

// The four picture buttons, in the order a move over the bare surface restores them.
enum class PictureButton { Go, Credit, Reset, Method };
inline constexpr std::size_t kPictureButtonCount = 4;

// The main window: two name boxes, the report and four picture buttons over the artwork, with
// a 500 x 500 client area in the layout's pixels at any density.
class MainWindow {
public:
    // Makes the window, hidden, centred on the primary screen by its frame.
    MainWindow();
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND handle() const { return window_; }
    HWND first_name_box() const { return first_name_box_; }
    HWND second_name_box() const { return second_name_box_; }
    HWND report() const { return report_; }
    HWND button(PictureButton which) const;
    const Picture& picture_of(PictureButton which) const;

    // The program's folder, which every picture path starts with; the start-up sets it.
    void set_app_folder(std::wstring folder) { app_folder_ = std::move(folder); }
    const std::wstring& app_folder() const { return app_folder_; }

    // Shows the window with the typing cursor in the first name box.
    void show();

    // Empties both name boxes and the report, so the layout's own texts never show.
    void empty_texts();

    // GO and RESET.
    void on_go_clicked();
    void on_reset_clicked();
    void reset_form();

    // Hover pictures: the button under the pointer lights up; the bare surface restores all four.
    void light_up(PictureButton which);
    void restore_pictures();

    // Every close request, whatever its cause: the owner says what happens.
    void set_close_handler(void (*handler)(MainWindow&)) { close_handler_ = handler; }

    // The message loop's part: Tab and Shift+Tab move between the controls.
    bool handle_dialog_keys(MSG& message);

private:
    struct ButtonSlot {
        HWND window = nullptr;
        Picture picture;
        int layout_resource = 0;
        std::string_view normal_path; // relative to the program's folder
        std::string_view lit_path;
    };

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
    void build_controls();
    void lay_out();
    void load_layout_pictures();
    void paint();
    void draw_item(const DRAWITEMSTRUCT& item);
    void draw_report(const DRAWITEMSTRUCT& item);
    void on_command(WORD code, HWND control);
    void on_dpi_changed(UINT dpi, const RECT& suggested);
    SIZE fitting_frame() const;
    void close_requested();
    void show_picture(PictureButton which, std::string_view relative_path);
    void set_report(const std::wstring& text);
    ButtonSlot& slot(PictureButton which);
    const ButtonSlot& slot(PictureButton which) const;

    HWND window_ = nullptr;
    HWND first_name_box_ = nullptr;
    HWND second_name_box_ = nullptr;
    HWND report_ = nullptr;
    std::array<ButtonSlot, kPictureButtonCount> buttons_{};
    Picture background_;
    HFONT name_font_ = nullptr;
    HFONT report_font_ = nullptr;
    HBRUSH name_box_brush_ = nullptr;
    HWND focus_before_deactivation_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::wstring app_folder_;
    void (*close_handler_)(MainWindow&) = nullptr;
};

} // namespace win
