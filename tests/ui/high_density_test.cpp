// The main window on a screen at twice the density: CTest runs this suite with
// QT_SCALE_FACTOR=2, so the window keeps its 500 x 500 layout in device-independent pixels over
// 1000 x 1000 device pixels.
#include "support/main_window_fixture.h"

namespace {

const QPoint kBareSurface{300, 450};

class HighDensity : public MainWindowFixture {
public:
    void SetUp() override {
        ASSERT_EQ(window.devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2, as CTest does";
    }

    void move_to(QPoint point) { QTest::mouseMove(window.windowHandle(), point); }
    void move_over(const QWidget& target, QPoint offset = {}) {
        move_to(target.mapTo(&window, target.rect().center()) + offset);
    }

    static QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
    static QImage shipped(const char* file_name) {
        return rgb(PictureFolder::shipped(QString::fromLatin1(file_name)));
    }
    QImage file(const char* file_name) const {
        return rgb(QImage(pictures.picture_path(QString::fromLatin1(file_name))));
    }
    static QImage shown(const PictureButton& button) { return rgb(button.picture().toImage()); }

    void expect_no_message_and_no_end() const {
        EXPECT_TRUE(seams.message_boxes.empty());
        EXPECT_TRUE(seams.ends.empty());
    }
};

QRect at_2x(const QRect& rect) {
    return QRect(rect.topLeft() * 2, rect.size() * 2);
}

// What reaches the screen is the 2x artwork pixel for pixel: nothing is enlarged.
TEST_F(HighDensity, TheWindowKeepsItsLayoutAndDrawsTheTwoXArtworkUnscaled) {
    EXPECT_EQ(window.size(), QSize(500, 500));
    EXPECT_EQ(go_button.geometry(), QRect(428, 159, 56, 55));

    const QImage screen = rgb(window.grab().toImage());
    ASSERT_EQ(screen.size(), QSize(1000, 1000));
    const QRect title_area(0, 0, 1000, 280); // no control lies over it
    EXPECT_EQ(screen.copy(title_area), shipped("SCREEN@2x.JPG").copy(title_area));
    for (const auto& [button, file_name] :
         {std::pair{&go_button, "GO1@2x.JPG"}, std::pair{&reset_button, "RESET1@2x.JPG"},
          std::pair{&credit_button, "VORN-1@2x.JPG"},
          std::pair{&method_button, "BASEDON1@2x.JPG"}}) {
        SCOPED_TRACE(file_name);
        EXPECT_EQ(screen.copy(at_2x(button->geometry())), shipped(file_name));
    }
}

TEST_F(HighDensity, AHoverSwapReadsTheTwoXFileAnewAndFallsBackToOneX) {
    move_over(go_button);
    EXPECT_EQ(shown(go_button), shipped("GO2@2x.JPG"));
    EXPECT_EQ(go_button.picture().devicePixelRatio(), 2.0);

    // Another picture under the same 2x name shows at the next move.
    pictures.copy_over(QStringLiteral("VORN-2@2x.JPG"), QStringLiteral("GO2@2x.JPG"));
    move_over(go_button, {1, 1});
    EXPECT_EQ(shown(go_button), shipped("VORN-2@2x.JPG"));

    // Without its 2x file the button shows the 1x picture, at the same size in the window.
    pictures.remove(QStringLiteral("GO2@2x.JPG"));
    move_over(go_button);
    EXPECT_EQ(shown(go_button), file("GO2.JPG"));
    EXPECT_EQ(go_button.picture().deviceIndependentSize(), QSizeF(56, 55));
    expect_no_message_and_no_end();
}

TEST_F(HighDensity, TheRestoreBringsBackTheTwoXNormalPictures) {
    for (const PictureButton* button :
         {&go_button, &credit_button, &reset_button, &method_button}) {
        move_over(*button);
    }
    pictures.remove(QStringLiteral("RESET1@2x.JPG"));
    move_to(kBareSurface);
    EXPECT_EQ(shown(go_button), shipped("GO1@2x.JPG"));
    EXPECT_EQ(shown(credit_button), shipped("VORN-1@2x.JPG"));
    EXPECT_EQ(shown(reset_button),
              shipped("RESET1.JPG")); // its 2x file is gone: no stop, the 1x one
    EXPECT_EQ(shown(method_button), shipped("BASEDON1@2x.JPG"));
    expect_no_message_and_no_end();
}

} // namespace
