#include "main_window.h"

#include "accessible_names.h"
#include "control_ids.h"
#include "core/name_pair.h"
#include "error_boundary.h"
#include "layout.h"
#include "picture_paths.h"
#include "resource_ids.h"
#include "user_texts.h"

#include <commctrl.h>

namespace win {
namespace {

constexpr wchar_t kWindowClass[] = L"HeartsumMainWindow";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = 0;
constexpr UINT_PTR kPictureButtonSubclass = 1;
constexpr UINT_PTR kReportSubclass = 2;

HFONT make_font(int pixels, bool bold, UINT dpi) {
    return CreateFontW(-layout::scaled(pixels, dpi), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                       FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
}

void place(HWND control, const layout::Rect& rect, UINT dpi) {
    const RECT where = layout::scaled(rect, dpi);
    SetWindowPos(control, nullptr, where.left, where.top, where.right - where.left,
                 where.bottom - where.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND make_child(const wchar_t* window_class, std::wstring_view text, DWORD style, HWND parent,
                int id) {
    return CreateWindowExW(0, window_class, std::wstring(text).c_str(),
                           WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

// The frame that holds a client area of the layout's size at `dpi`.
SIZE frame_size(UINT dpi) {
    const int client = layout::scaled(layout::kMainClientSize, dpi);
    RECT frame{0, 0, client, client};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExtendedStyle, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// The frame's top-left corner that centres it on the primary screen's work area.
POINT centred_on_primary_screen(SIZE frame) {
    const HMONITOR monitor = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    const RECT& area = info.rcWork;
    return {area.left + (area.right - area.left - frame.cx) / 2,
            area.top + (area.bottom - area.top - frame.cy) / 2};
}

void register_class(WNDPROC procedure) {
    static const bool registered = [procedure] {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof(window_class);
        window_class.lpfnWndProc = procedure;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.hIcon = LoadIconW(window_class.hInstance, MAKEINTRESOURCEW(HEARTSUM_ICON));
        window_class.hIconSm = static_cast<HICON>(
            LoadImageW(window_class.hInstance, MAKEINTRESOURCEW(HEARTSUM_ICON), IMAGE_ICON,
                       GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        window_class.lpszClassName = kWindowClass;
        return RegisterClassExW(&window_class) != 0;
    }();
    if (!registered) {
        throw RuntimeError(ErrorNumber::InternalError);
    }
}

MainWindow* owner_of(HWND control) {
    return reinterpret_cast<MainWindow*>(GetWindowLongPtrW(GetParent(control), GWLP_USERDATA));
}

// A picture button reports every pointer move as its own, held mouse button or not, and takes
// no key: not Space, which would click it.
LRESULT CALLBACK picture_button_procedure(HWND button, UINT message, WPARAM wparam, LPARAM lparam,
                                          UINT_PTR, DWORD_PTR which) {
    switch (message) {
    case WM_MOUSEMOVE:
        if (MainWindow* window = owner_of(button)) {
            handle_event([&] { window->light_up(static_cast<PictureButton>(which)); });
        }
        break;
    case WM_LBUTTONDBLCLK: // a second quick click is a click, not a notice of a double click
        message = WM_LBUTTONDOWN;
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        return 0;
    case WM_GETDLGCODE:
        return DLGC_BUTTON;
    default:
        break;
    }
    return DefSubclassProc(button, message, wparam, lparam);
}

// A press on the report, and the drag that follows it, belong to the report, which does nothing
// with them: they must not fall through to the window's surface and restore the pictures.
LRESULT CALLBACK report_procedure(HWND report, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                  DWORD_PTR) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetCapture(report);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if ((wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
            ReleaseCapture();
        }
        return 0;
    default:
        return DefSubclassProc(report, message, wparam, lparam);
    }
}

constexpr std::array<layout::Rect, kPictureButtonCount> kButtonRects{
    layout::kGoButtonRect, layout::kCreditButtonRect, layout::kResetButtonRect,
    layout::kMethodButtonRect};
constexpr std::array<std::wstring_view, kPictureButtonCount> kButtonNames{
    user_texts::kGoButtonAccessibleName, user_texts::kCreditButtonAccessibleName,
    user_texts::kResetButtonAccessibleName, user_texts::kMethodButtonAccessibleName};
// The tab order after the name boxes: GO, the method caption, the credit, RESET.
constexpr std::array<PictureButton, kPictureButtonCount> kButtonTabOrder{
    PictureButton::Go, PictureButton::Method, PictureButton::Credit, PictureButton::Reset};

} // namespace

MainWindow::MainWindow() {
    register_class(&MainWindow::procedure);
    const UINT dpi = GetDpiForSystem();
    const SIZE frame = frame_size(dpi);
    const POINT corner = centred_on_primary_screen(frame);
    window_ = CreateWindowExW(kExtendedStyle, kWindowClass,
                              std::wstring(user_texts::kMainWindowTitle).c_str(), kStyle, corner.x,
                              corner.y, frame.cx, frame.cy, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) {
        throw RuntimeError(ErrorNumber::OutOfMemory);
    }
    // Until here the window's messages went to the system's default handling.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    dpi_ = GetDpiForWindow(window_);
    for (std::size_t i = 0; i < kPictureButtonCount; ++i) {
        const auto which = static_cast<PictureButton>(i);
        buttons_[i].layout_resource = layout_picture_resource(which);
        buttons_[i].normal_path = normal_picture(which);
        buttons_[i].lit_path = lit_picture(which);
    }
    name_box_brush_ = CreateSolidBrush(layout::kNameBoxBackground);
    build_controls();
    // The frame is measured as made, the system's own at this density, then centred.
    const SIZE actual = fitting_frame();
    const POINT centred = centred_on_primary_screen(actual);
    SetWindowPos(window_, nullptr, centred.x, centred.y, actual.cx, actual.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    lay_out();
}

MainWindow::~MainWindow() {
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    DeleteObject(name_font_);
    DeleteObject(report_font_);
    DeleteObject(name_box_brush_);
}

// Made in the tab order; no two controls overlap, so the order they stack in does not show.
void MainWindow::build_controls() {
    constexpr DWORD kNameBoxStyle = WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
    first_name_box_ = make_child(WC_EDITW, user_texts::kFirstNameBoxText, kNameBoxStyle, window_,
                                 control_ids::kFirstNameBox);
    second_name_box_ = make_child(WC_EDITW, user_texts::kSecondNameBoxText, kNameBoxStyle, window_,
                                  control_ids::kSecondNameBox);
    for (HWND box : {first_name_box_, second_name_box_}) {
        SendMessageW(box, EM_LIMITTEXT, core::kNameMaxLength, 0);
    }
    report_ = make_child(WC_STATICW, L"", SS_OWNERDRAW | SS_NOTIFY | SS_NOPREFIX, window_,
                         control_ids::kReport);
    SetWindowSubclass(report_, report_procedure, kReportSubclass, 0);
    for (const PictureButton which : kButtonTabOrder) {
        const auto index = static_cast<std::size_t>(which);
        HWND button = make_child(WC_BUTTONW, kButtonNames[index], WS_TABSTOP | BS_OWNERDRAW,
                                 window_, control_ids::kFirstButton + static_cast<int>(index));
        SetWindowSubclass(button, picture_button_procedure, kPictureButtonSubclass, index);
        buttons_[index].window = button;
    }
    name_accessibly(first_name_box_, user_texts::kFirstNameBoxAccessibleName);
    name_accessibly(second_name_box_, user_texts::kSecondNameBoxAccessibleName);
}

// Places every control and makes the fonts and pictures for the window's density.
void MainWindow::lay_out() {
    place(first_name_box_, layout::kFirstNameBoxRect, dpi_);
    place(second_name_box_, layout::kSecondNameBoxRect, dpi_);
    place(report_, layout::kReportLabelRect, dpi_);
    for (std::size_t i = 0; i < kPictureButtonCount; ++i) {
        place(buttons_[i].window, kButtonRects[i], dpi_);
    }
    DeleteObject(name_font_);
    DeleteObject(report_font_);
    name_font_ = make_font(layout::kNameFontPixels, true, dpi_);
    report_font_ = make_font(layout::kReportFontPixels, false, dpi_);
    for (HWND box : {first_name_box_, second_name_box_}) {
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(name_font_), FALSE);
        // The text stands off the box's left edge as far as on Linux.
        SendMessageW(box, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                     MAKELPARAM(layout::scaled(layout::kNameTextMargin, dpi_), 0));
    }
    load_layout_pictures();
    InvalidateRect(window_, nullptr, TRUE);
}

// The layout's own pictures are built into the program, so showing the window reads no file;
// one that cannot be read leaves its place empty, as a picture box without a picture.
void MainWindow::load_layout_pictures() {
    run_trapped([&] { background_ = load_built_in_picture_for_dpi(HEARTSUM_BACKGROUND, dpi_); });
    for (ButtonSlot& button : buttons_) {
        run_trapped(
            [&] { button.picture = load_built_in_picture_for_dpi(button.layout_resource, dpi_); });
        InvalidateRect(button.window, nullptr, FALSE);
    }
}

HWND MainWindow::button(PictureButton which) const {
    return slot(which).window;
}

const Picture& MainWindow::picture_of(PictureButton which) const {
    return slot(which).picture;
}

MainWindow::ButtonSlot& MainWindow::slot(PictureButton which) {
    return buttons_[static_cast<std::size_t>(which)];
}

const MainWindow::ButtonSlot& MainWindow::slot(PictureButton which) const {
    return buttons_[static_cast<std::size_t>(which)];
}

void MainWindow::show() {
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    SetFocus(first_name_box_);
}

void MainWindow::empty_texts() {
    SetWindowTextW(first_name_box_, L"");
    SetWindowTextW(second_name_box_, L"");
    set_report(L"");
}

bool MainWindow::handle_dialog_keys(MSG& message) {
    return IsDialogMessageW(window_, &message) != FALSE;
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wparam, lparam);
    }
    // The boundary: whatever a handler below did not deal with stops here, never in the system.
    LRESULT result = 0;
    handle_event([&] { result = self->handle(message, wparam, lparam); });
    return result;
}

LRESULT MainWindow::handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the painting covers every pixel
    case WM_CTLCOLOREDIT: {
        const auto context = reinterpret_cast<HDC>(wparam);
        SetTextColor(context, layout::kTextColour);
        SetBkColor(context, layout::kNameBoxBackground);
        return reinterpret_cast<LRESULT>(name_box_brush_);
    }
    case WM_DRAWITEM:
        draw_item(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
    case WM_COMMAND:
        on_command(HIWORD(wparam), reinterpret_cast<HWND>(lparam));
        return 0;
    case WM_MOUSEMOVE:
        handle_event([this] { restore_pictures(); });
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetCapture(window_); // the moves that follow are the surface's until the release
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if ((wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
            ReleaseCapture();
        }
        return 0;
    case WM_ACTIVATE:
        // The control that had the keyboard gets it back when the window is active again.
        if (LOWORD(wparam) == WA_INACTIVE) {
            focus_before_deactivation_ = GetFocus();
        } else if (focus_before_deactivation_ != nullptr &&
                   IsChild(window_, focus_before_deactivation_)) {
            SetFocus(focus_before_deactivation_);
            return 0;
        }
        break;
    case WM_GETMINMAXINFO: {
        // The frame holds the layout whole at every density, even where the screen is smaller.
        const SIZE frame = fitting_frame();
        auto& limits = *reinterpret_cast<MINMAXINFO*>(lparam);
        limits.ptMinTrackSize = {frame.cx, frame.cy};
        limits.ptMaxTrackSize = {frame.cx, frame.cy};
        return 0;
    }
    case WM_DPICHANGED:
        on_dpi_changed(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
        return 0;
    case WM_CLOSE:
        handle_event([this] { close_requested(); });
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE; // a log-off closes the window below, like any other close request
    case WM_ENDSESSION:
        if (wparam != FALSE) {
            handle_event([this] { close_requested(); });
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wparam, lparam);
}

void MainWindow::close_requested() {
    if (close_handler_ != nullptr) {
        close_handler_(*this);
    }
}

void MainWindow::on_command(WORD code, HWND control) {
    if (code != BN_CLICKED) {
        return;
    }
    if (control == button(PictureButton::Go)) {
        handle_event([this] { on_go_clicked(); });
    } else if (control == button(PictureButton::Reset)) {
        handle_event([this] { on_reset_clicked(); });
    } // a click on the credit or the method caption does nothing
}

void MainWindow::on_dpi_changed(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    const SIZE frame = fitting_frame();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, frame.cx, frame.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    lay_out();
}

// The frame around a client area of the layout's size, with the title bar and borders as the
// system draws them now (some systems keep them at the density they started with).
SIZE MainWindow::fitting_frame() const {
    RECT frame{};
    RECT client{};
    if (GetWindowRect(window_, &frame) == FALSE || GetClientRect(window_, &client) == FALSE) {
        return frame_size(dpi_);
    }
    const int side = layout::scaled(layout::kMainClientSize, dpi_);
    return {side + (frame.right - frame.left) - client.right,
            side + (frame.bottom - frame.top) - client.bottom};
}

// The background, drawn from the client area's top-left corner; black wherever it does not
// reach. The controls paint themselves.
void MainWindow::paint() {
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(window_, &paint);
    FillRect(context, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    background_.draw(context, 0, 0);
    EndPaint(window_, &paint);
}

void MainWindow::draw_item(const DRAWITEMSTRUCT& item) {
    if (item.hwndItem == report_) {
        draw_report(item);
        return;
    }
    // A picture button: its picture unscaled from the top-left corner, the window colour where
    // the picture does not reach; the same when disabled, and never a focus mark.
    for (const ButtonSlot& button : buttons_) {
        if (button.window == item.hwndItem) {
            FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
            button.picture.draw(item.hDC, 0, 0);
        }
    }
}

// The report is transparent: the background picture shows between its letters. Its text breaks
// at words and at each line break, and what runs below it is cut off.
void MainWindow::draw_report(const DRAWITEMSTRUCT& item) {
    RECT place{};
    GetWindowRect(report_, &place);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
    FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    background_.draw(item.hDC, -place.left, -place.top);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(report_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(report_, text.data(), static_cast<int>(text.size()))));
    const HGDIOBJ previous = SelectObject(item.hDC, report_font_);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, layout::kTextColour);
    RECT area = item.rcItem;
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &area,
              DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    SelectObject(item.hDC, previous);
}

void MainWindow::set_report(const std::wstring& text) {
    SetWindowTextW(report_, text.c_str());
    InvalidateRect(report_, nullptr, FALSE);
}

} // namespace win
