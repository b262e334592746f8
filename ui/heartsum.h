#pragma once

#include "ui/calc_state.h"

#include <QPixmap>
#include <QWidget>

class PictureButton;
class QLabel;
class QLineEdit;

// The main window: two name boxes, the report and four picture buttons over the artwork.
// Its handlers are named after the control and the event they serve.
class Heartsum : public QWidget {
    Q_OBJECT

public:
    explicit Heartsum(CalcState& state, QWidget* parent = nullptr);

    // Empties both name boxes and the report, so the layout's own texts never show.
    void empty_texts();

    // GO and RESET.
    void Calculate_Click();
    void reset_Click();
    void reset_form();
    void izracunaj_ime_prezime();

    // Hover images.
    void Calculate_MouseMove();
    void reset_MouseMove();
    void pvorn_MouseMove();
    void based_MouseMove();
    void Form_MouseMove();

signals:
    // Every close request, whatever its cause; the window always lets itself be closed.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build_controls();
    void set_tab_order();
    void connect_handlers();
    void show_report();
    bool value_name(const QLineEdit& box, std::int16_t& sum, std::int16_t& pos);
    void show_picture(PictureButton& button, const QString& image_name);

    CalcState& state_;
    QPixmap background_;
    qreal background_ratio_ = 0.0; // the screen density background_ was chosen for
    QLineEdit* ime = nullptr;
    QLineEdit* prezime = nullptr;
    QLabel* report = nullptr;
    PictureButton* Calculate = nullptr;
    PictureButton* reset = nullptr;
    PictureButton* pvorn = nullptr;
    PictureButton* based = nullptr;
};
