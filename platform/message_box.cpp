/*
 * Builds a modal Qt message box from a request; show_message_box goes through a replaceable
 * presenter, so a test can record requests instead.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

void add_buttons(QMessageBox& box, MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::CancelTryAgainContinue:
        box.addButton(QMessageBox::Cancel);
        box.addButton(QStringLiteral("&Try Again"), QMessageBox::AcceptRole);
        // Both Try Again and Continue take the accept role; Continue is the default button, and
        // which one was pressed is not read.
        box.setDefaultButton(box.addButton(QStringLiteral("C&ontinue"), QMessageBox::AcceptRole));
        return;
    case MessageButtons::Ok:
        box.addButton(QMessageBox::Ok);
        return;
    }
}

QMessageBox::Icon qt_icon(MessageIcon icon) {
    return icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon;
}

void present_with_qt(const MessageBoxRequest& request) {
    // The active window may be null, leaving the box without a parent.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(qt_icon(request.style.icon));
    add_buttons(box, request.style.buttons);
    // exec runs a local event loop until the box closes.
    box.exec();
}

} // namespace

Seam<void(const MessageBoxRequest&)>& message_box_presenter() {
    static Seam<void(const MessageBoxRequest&)> presenter(present_with_qt);
    return presenter;
}

void show_message_box(const QString& text, const QString& title, MessageStyle style) {
    message_box_presenter()(MessageBoxRequest{text, title, style});
}

} // namespace platform
