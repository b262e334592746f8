#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

constexpr int kButtonSetMask = 0x0F;
constexpr int kIconMask = 0xF0;

void add_buttons(QMessageBox& box, int style) {
    if ((style & kButtonSetMask) == MessageStyle::CancelTryAgainContinue) {
        box.addButton(QMessageBox::Cancel);
        box.addButton(QStringLiteral("&Try Again"), QMessageBox::AcceptRole);
        box.setDefaultButton(box.addButton(QStringLiteral("C&ontinue"), QMessageBox::AcceptRole));
    } else {
        box.addButton(QMessageBox::Ok);
    }
}

void present_with_qt(const MessageBoxRequest& request) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon((request.style & kIconMask) == MessageStyle::StopIcon ? QMessageBox::Critical
                                                                      : QMessageBox::NoIcon);
    add_buttons(box, request.style);
    box.exec();
}

} // namespace

Seam<void(const MessageBoxRequest&)>& message_box_presenter() {
    static Seam<void(const MessageBoxRequest&)> presenter(present_with_qt);
    return presenter;
}

void show_message_box(const QString& text, const QString& title, int style) {
    message_box_presenter()(MessageBoxRequest{text, title, style});
}

} // namespace platform
