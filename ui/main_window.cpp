#include "ui/main_window.h"

#include "platform/error_boundary.h"
#include "platform/maximise_guard.h"
#include "platform/picture_density.h"
#include "platform/text_box.h"
#include "ui/layout.h"
#include "ui/object_names.h"
#include "ui/picture_button.h"
#include "ui/user_texts.h"
#include "ui/window_placement.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

namespace {

QFont interface_font(int pixel_size, bool bold) {
    // Arial where it exists; Liberation Sans has the same metrics everywhere else.
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    return font;
}

QLineEdit* make_name_box(const QString& name, const QRect& place, const QString& layout_text,
                         const QString& accessible_name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFrame(false);
    // The box fills itself with its colour, so typing and the blinking cursor repaint the box
    // alone, never the window's picture beneath it.
    box->setAttribute(Qt::WA_OpaquePaintEvent);
    box->setTextMargins(0, 0, 0, 0);
    platform::limit_typing(*box, layout::kNameMaxLength);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setFont(interface_font(layout::kNameFontPixels, true));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, layout::kNameBoxBackground);
    palette.setColor(QPalette::Text, layout::kTextColour);
    box->setPalette(palette);
    box->setAccessibleName(accessible_name);
    box->setText(layout_text); // after the font, so the text is laid out once
    return box;
}

QLabel* make_report_label(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(object_names::kReportLabel);
    label->setGeometry(layout::kReportLabelRect);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(interface_font(layout::kReportFontPixels, false));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, layout::kTextColour);
    label->setPalette(palette);
    return label;
}

// Naming the format keeps Qt from loading every picture plugin to guess it. The icon picks the
// picture that fits the size and density asked of it.
QIcon window_icon() {
    QIcon icon;
    for (const QString& resource : layout::kIconResources) {
        icon.addPixmap(QPixmap(resource, "PNG"));
    }
    return icon;
}

bool is_mouse_button_event(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
}

// The layout's pictures are built into the program, at 1x and 2x; one that cannot be read stays
// empty, as a picture box without a picture.
QPixmap layout_picture(std::string_view image_path, qreal device_pixel_ratio) {
    QPixmap picture;
    platform::run_trapped([&] {
        picture = platform::load_picture_for_ratio(layout::layout_resource(image_path),
                                                   device_pixel_ratio);
    });
    return picture;
}

PictureButton* make_picture_button(const QString& name, const QRect& place,
                                   core::pictures::ButtonRole role, const QString& accessible_name,
                                   QWidget* parent) {
    auto* button = new PictureButton(
        name, place,
        layout_picture(core::pictures::button(role).normal, parent->devicePixelRatioF()), parent);
    button->setAccessibleName(accessible_name);
    return button;
}

} // namespace

MainWindow::MainWindow(const QString& app_folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      app_folder_(app_folder) {
    setObjectName(object_names::kMainWindow);
    setWindowTitle(user_texts::kMainWindowTitle);
    setWindowIcon(window_icon());
    setFixedSize(layout::kMainWindowSize);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    build_controls();
    set_tab_order();
    first_name_box_->setFocus(); // the typing cursor waits here when the window opens
    connect_handlers();
    platform::keep_fixed_size_when_maximised(*this);
    centre_on_screen(*this);
}

// Created in the order the layout stores them, which is also the order they stack in.
void MainWindow::build_controls() {
    using namespace user_texts;
    using core::pictures::ButtonRole;
    reset_button_ = make_picture_button(object_names::kResetButton, layout::kResetButtonRect,
                                        ButtonRole::Reset, kResetButtonAccessibleName, this);
    credit_button_ = make_picture_button(object_names::kCreditButton, layout::kCreditButtonRect,
                                         ButtonRole::Credit, kCreditButtonAccessibleName, this);
    method_button_ = make_picture_button(object_names::kMethodButton, layout::kMethodButtonRect,
                                         ButtonRole::Method, kMethodButtonAccessibleName, this);
    go_button_ = make_picture_button(object_names::kGoButton, layout::kGoButtonRect, ButtonRole::Go,
                                     kGoButtonAccessibleName, this);
    second_name_box_ = make_name_box(object_names::kSecondNameBox, layout::kSecondNameBoxRect,
                                     kSecondNameBoxText, kSecondNameBoxAccessibleName, this);
    first_name_box_ = make_name_box(object_names::kFirstNameBox, layout::kFirstNameBoxRect,
                                    kFirstNameBoxText, kFirstNameBoxAccessibleName, this);
    report_label_ = make_report_label(this);
    report_label_->installEventFilter(this);

    button_pictures_ = {{{go_button_, &core::pictures::button(ButtonRole::Go)},
                         {credit_button_, &core::pictures::button(ButtonRole::Credit)},
                         {reset_button_, &core::pictures::button(ButtonRole::Reset)},
                         {method_button_, &core::pictures::button(ButtonRole::Method)}}};
}

void MainWindow::set_tab_order() {
    setTabOrder(first_name_box_, second_name_box_);
    setTabOrder(second_name_box_, go_button_);
    setTabOrder(go_button_, method_button_);
    setTabOrder(method_button_, credit_button_);
    setTabOrder(credit_button_, reset_button_);
}

// Every handler runs inside the boundary that deals with untrapped run-time errors. A click on
// the credit or the method caption does nothing.
void MainWindow::connect_handlers() {
    const auto on = [this](const PictureButton* button, auto signal, auto handler) {
        connect(button, signal, this, [handler] { platform::handle_event(handler); });
    };
    on(go_button_, &PictureButton::clicked, [this] { on_go_clicked(); });
    on(reset_button_, &PictureButton::clicked, [this] { on_reset_clicked(); });
    for (const ButtonPictures& pictures : button_pictures_) {
        on(pictures.button, &PictureButton::pointerMoved,
           [this, button = pictures.button] { light_up(*button); });
    }
}

// The background is decoded for the part being painted, at the screen's density, and never
// kept: at 2x it would be the largest block of memory the program holds. The window repaints
// when it is shown and, rarely, under the report; the name boxes and buttons cover their own.
void MainWindow::paintEvent(QPaintEvent* event) {
    const QRect area = event->rect().intersected(rect());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // a 2x picture on a 1.5x screen
    painter.fillRect(area, Qt::black);
    platform::handle_event([&] {
        platform::run_trapped([&] {
            painter.drawImage(area.topLeft(),
                              platform::load_picture_area_for_ratio(layout::kBackgroundResource,
                                                                    devicePixelRatioF(), area));
        });
    });
}

void MainWindow::mouseMoveEvent(QMouseEvent*) {
    platform::handle_event([this] { restore_pictures(); });
}

// A press on the report, and the drag that follows it, belong to the report, which does nothing
// with them: they must not fall through to the window's surface and restore the pictures.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == report_label_ && is_mouse_button_event(event->type())) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    emit closeRequested();
    event->accept();
}

void MainWindow::empty_texts() {
    first_name_box_->clear();
    second_name_box_->clear();
    report_label_->clear();
}
