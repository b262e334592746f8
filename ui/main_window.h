#pragma once

#include "core/go_action.h"
#include "core/pictures.h"

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class PictureButton;
class QLabel;
class QLineEdit;

// The main window: two name boxes, the report and four picture buttons over the artwork.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // `app_folder`: the program's folder, which holds the IMAGE folder of its pictures.
    explicit MainWindow(const QString& app_folder, QWidget* parent = nullptr);

    const QString& app_folder() const { return app_folder_; }

    // Empties both name boxes and the report, so the layout's own texts never show.
    void empty_texts();

signals:
    // Every close request, whatever its cause; the window always lets itself be closed.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // GO and RESET.
    void on_go_clicked();
    void on_reset_clicked();
    void reset_form();

    // Hover pictures: the button under the pointer lights up; the bare surface restores all four.
    void light_up(const PictureButton& button);
    void restore_pictures();

    // A picture button with its two pictures, named relative to the program's folder.
    struct ButtonPictures {
        PictureButton* button;
        const core::pictures::ButtonPictures* pictures;
    };

    void build_controls();
    void set_tab_order();
    void connect_handlers();
    void write_back(const QString& first_name, const QString& second_name);
    void warn(core::Warning warning);
    void show_picture(PictureButton& button, std::string_view image_path);

    QString app_folder_;
    QLineEdit* first_name_box_ = nullptr;
    QLineEdit* second_name_box_ = nullptr;
    QLabel* report_label_ = nullptr;
    PictureButton* go_button_ = nullptr;
    PictureButton* reset_button_ = nullptr;
    PictureButton* credit_button_ = nullptr;
    PictureButton* method_button_ = nullptr;
    // In the order the bare surface restores them.
    std::array<ButtonPictures, 4> button_pictures_{};
};
