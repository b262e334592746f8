#include "ui/heartsum.h"

#include "platform/error_boundary.h"
#include "platform/maximise_guard.h"
#include "platform/picture_density.h"
#include "platform/text_box.h"
#include "ui/layout.h"
#include "ui/picture_button.h"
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
    label->setObjectName(QStringLiteral("report"));
    label->setGeometry(layout::kReportRect);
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
QPixmap layout_picture(const QString& file_name, qreal device_pixel_ratio) {
    QPixmap picture;
    platform::run_trapped([&] {
        picture = platform::load_picture_for_ratio(QStringLiteral(":/layout/") + file_name,
                                                   device_pixel_ratio);
    });
    return picture;
}

} // namespace

Heartsum::Heartsum(CalcState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      state_(state) {
    setObjectName(QStringLiteral("heartsum"));
    setWindowTitle(layout::kMainTitle);
    setWindowIcon(window_icon());
    setFixedSize(layout::kMainClientSize);
    setCursor(Qt::ArrowCursor);
    setMouseTracking(true);
    build_controls();
    set_tab_order();
    ime->setFocus(); // the typing cursor waits in the first name box when the window opens
    connect_handlers();
    platform::keep_fixed_size_when_maximised(*this);
    centre_on_screen(*this);
}

void Heartsum::build_controls() {
    const qreal ratio = devicePixelRatioF();
    reset = new PictureButton(QStringLiteral("reset"), layout::kResetRect,
                              layout_picture(QStringLiteral("RESET1.JPG"), ratio), this);
    pvorn = new PictureButton(QStringLiteral("pvorn"), layout::kPvornRect,
                              layout_picture(QStringLiteral("VORN-1.JPG"), ratio), this);
    based = new PictureButton(QStringLiteral("based"), layout::kBasedRect,
                              layout_picture(QStringLiteral("BASEDON1.JPG"), ratio), this);
    Calculate = new PictureButton(QStringLiteral("Calculate"), layout::kCalculateRect,
                                  layout_picture(QStringLiteral("GO1.JPG"), ratio), this);
    prezime = make_name_box(QStringLiteral("prezime"), layout::kPrezimeRect,
                            QStringLiteral("Enter second name"),
                            QStringLiteral("Partner's first and last name"), this);
    ime = make_name_box(QStringLiteral("ime"), layout::kImeRect, QStringLiteral("Enter first name"),
                        QStringLiteral("Your first and last name"), this);
    report = make_report_label(this);
    report->installEventFilter(this);

    reset->setAccessibleName(QStringLiteral("Reset"));
    pvorn->setAccessibleName(QStringLiteral("Made by Quillmoor"));
    based->setAccessibleName(QStringLiteral("About the method"));
    Calculate->setAccessibleName(QStringLiteral("Go: calculate the heartsums"));
}

void Heartsum::set_tab_order() {
    setTabOrder(ime, prezime);
    setTabOrder(prezime, Calculate);
    setTabOrder(Calculate, based);
    setTabOrder(based, pvorn);
    setTabOrder(pvorn, reset);
}

void Heartsum::connect_handlers() {
    // Every handler runs inside the boundary that deals with untrapped run-time errors.
    const auto on = [this](PictureButton* button, auto signal, void (Heartsum::*handler)()) {
        connect(button, signal, this, [this, handler] {
            platform::handle_event([this, handler] { (this->*handler)(); });
        });
    };
    on(Calculate, &PictureButton::clicked, &Heartsum::Calculate_Click);
    on(reset, &PictureButton::clicked, &Heartsum::reset_Click);
    on(Calculate, &PictureButton::pointerMoved, &Heartsum::Calculate_MouseMove);
    on(reset, &PictureButton::pointerMoved, &Heartsum::reset_MouseMove);
    on(pvorn, &PictureButton::pointerMoved, &Heartsum::pvorn_MouseMove);
    on(based, &PictureButton::pointerMoved, &Heartsum::based_MouseMove);
    // A click on pvorn or based does nothing.
}

// The background is decoded for the part being painted, at the screen's density, and never
// kept: at 2x it would be the largest block of memory the program holds. The window repaints
// when it is shown and, rarely, under the report; the name boxes and buttons cover their own.
void Heartsum::paintEvent(QPaintEvent* event) {
    const QRect area = event->rect().intersected(rect());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform); // a 2x picture on a 1.5x screen
    painter.fillRect(area, Qt::black);
    platform::run_trapped([&] {
        painter.drawImage(area.topLeft(),
                          platform::load_picture_area_for_ratio(layout::kBackgroundResource,
                                                                devicePixelRatioF(), area));
    });
}

void Heartsum::mouseMoveEvent(QMouseEvent*) {
    platform::handle_event([this] { Form_MouseMove(); });
}

// A press on the report, and the drag that follows it, belong to the report, which does nothing
// with them: they must not fall through to the window's surface and restore the pictures.
bool Heartsum::eventFilter(QObject* watched, QEvent* event) {
    if (watched == report && is_mouse_button_event(event->type())) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Heartsum::closeEvent(QCloseEvent* event) {
    emit closeRequested();
    event->accept();
}

void Heartsum::empty_texts() {
    ime->clear();
    prezime->clear();
    report->clear();
}
