/*
 * Checks which picture each of the four picture buttons shows as the pointer moves, presses and
 * releases over the main window, and what happens when a picture file in the test's folder is
 * changed, removed, cut short or replaced before a move. Each test drives real mouse events
 * through the window handle, then asks lit_buttons, which compares every button's pixels with the
 * shipped hover and normal files. The PointerRouting table pairs a sequence of moves and presses
 * with the set of buttons that should end up lit. File changes come before the move that should
 * pick them up, because a swap reads its file at that moment. Most tests also require that no
 * message box was raised and no end was recorded in seams.
 */
#include "support/fifo_in_place.h"
#include "support/main_window_fixture.h"

#include <QSet>
#include <functional>

namespace {

// A point on the background that no control covers; moving here restores the normal pictures.
const QPoint kBareSurface{300, 450};

class HoverImages : public MainWindowFixture {
public:
    // Widget centres are mapped into window coordinates because every event is sent to the window
    // handle, not to the widget.
    QPoint centre_of(const QWidget& target) const {
        return target.mapTo(&window, target.rect().center());
    }
    void move_to(QPoint point) { QTest::mouseMove(window.windowHandle(), point); }
    void move_over(const QWidget& target) { move_to(centre_of(target)); }
    void press_at(QPoint point) {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }
    void release_at(QPoint point) {
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }

    // Leaves every button lit, so later steps can show which ones a move restores and which it
    // leaves alone.
    void light_all_four() {
        for (const PictureButton* button : buttons()) {
            move_over(*button);
        }
    }

    // The restore in TheRestoreStopsSilentlyAtAMissingPicture runs GO, credit, RESET, caption, and
    // this list matches that order.
    std::vector<const PictureButton*> buttons() const {
        return {&go_button, &credit_button, &reset_button, &method_button};
    }

    // Derived from the hover name by turning every 2 into 1, e.g. "VORN-2.JPG" becomes
    // "VORN-1.JPG".
    static QString normal_file(const PictureButton& button) {
        return hover_file(button).replace(u'2', u'1');
    }
    // Any name other than the first three falls through to the caption's file, "BASEDON2.JPG".
    static QString hover_file(const PictureButton& button) {
        const QString name = button.objectName();
        if (name == u"Calculate") {
            return QStringLiteral("GO2.JPG");
        }
        if (name == u"pvorn") {
            return QStringLiteral("VORN-2.JPG");
        }
        if (name == u"reset") {
            return QStringLiteral("RESET2.JPG");
        }
        return QStringLiteral("BASEDON2.JPG");
    }

    // Both sides go to RGB32 first, so a difference in pixel format alone cannot make equal
    // pictures compare unequal.
    static bool shows(const PictureButton& button, const QImage& image) {
        return button.picture().toImage().convertToFormat(QImage::Format_RGB32) ==
               image.convertToFormat(QImage::Format_RGB32);
    }

    // The buttons that show their hover image; every other one must show its normal image.
    QSet<QString> lit_buttons() const {
        QSet<QString> lit;
        for (const PictureButton* button : buttons()) {
            if (shows(*button, PictureFolder::shipped(hover_file(*button)))) {
                lit.insert(button->objectName());
            } else {
                EXPECT_TRUE(shows(*button, PictureFolder::shipped(normal_file(*button))))
                    << button->objectName().toStdString() << " shows neither of its pictures";
            }
        }
        return lit;
    }

    void expect_no_message_and_no_end() const {
        EXPECT_TRUE(seams.message_boxes.empty());
        EXPECT_TRUE(seams.ends.empty());
    }
};

TEST_F(HoverImages, BeforeAnyMoveEveryButtonShowsItsNormalPicture) {
    EXPECT_TRUE(lit_buttons().isEmpty());
}

// One row of the routing table: act drives the pointer, and lit_afterwards holds the object names
// expected to show their hover picture.
struct RoutingCase {
    const char* name;
    std::function<void(HoverImages&)> act;
    QSet<QString> lit_afterwards;
};

// Makes gtest print only the case name, not the bytes of the std::function.
void PrintTo(const RoutingCase& routing, std::ostream* out) {
    *out << routing.name;
}

class PointerRouting : public HoverImages, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(PointerRouting, DecidesWhichPicturesShow) {
    GetParam().act(*this);
    EXPECT_EQ(lit_buttons(), GetParam().lit_afterwards);
    expect_no_message_and_no_end();
}

const QSet<QString> kAllFour{QStringLiteral("Calculate"), QStringLiteral("pvorn"),
                             QStringLiteral("reset"), QStringLiteral("based")};

// The case name doubles as the test name through the last lambda, so each name must be unique and
// valid as an identifier.
INSTANTIATE_TEST_SUITE_P(
    Moves, PointerRouting,
    ::testing::Values(RoutingCase{"over_a_button_lights_it",
                                  [](HoverImages& w) { w.move_over(w.go_button); },
                                  {QStringLiteral("Calculate")}},
                      RoutingCase{"from_button_to_button_both_stay_lit",
                                  [](HoverImages& w) {
                                      w.move_over(w.go_button);
                                      w.move_over(w.credit_button);
                                  },
                                  {QStringLiteral("Calculate"), QStringLiteral("pvorn")}},
                      RoutingCase{"bare_surface_restores_all_four",
                                  [](HoverImages& w) {
                                      w.light_all_four();
                                      w.move_to(kBareSurface);
                                  },
                                  {}},
                      RoutingCase{"over_a_name_box_nothing_changes",
                                  [](HoverImages& w) {
                                      w.light_all_four();
                                      w.move_over(w.first_name_box);
                                  },
                                  kAllFour},
                      RoutingCase{"over_the_report_nothing_changes",
                                  [](HoverImages& w) {
                                      w.light_all_four();
                                      w.move_over(w.report_label);
                                  },
                                  kAllFour},
                      RoutingCase{"over_a_disabled_go_counts_as_bare_surface",
                                  [](HoverImages& w) {
                                      // Disabling GO before the move makes the pointer over it
                                      // behave as bare surface, so all four are restored.
                                      w.light_all_four();
                                      w.go_button.setEnabled(false);
                                      w.move_over(w.go_button);
                                  },
                                  {}},
                      RoutingCase{"a_held_button_keeps_every_move",
                                  [](HoverImages& w) {
                                      // A press grabs the mouse for the pressed widget, so the
                                      // moves to bare surface and to the credit are delivered to
                                      // RESET: it stays lit and the credit never lights.
                                      w.press_at(w.centre_of(w.reset_button));
                                      w.move_to(kBareSurface);
                                      w.move_over(w.credit_button);
                                      w.release_at(w.centre_of(w.credit_button));
                                  },
                                  {QStringLiteral("reset")}},
                      RoutingCase{"a_press_on_the_report_keeps_its_drag",
                                  [](HoverImages& w) {
                                      w.light_all_four();
                                      // The report keeps the drag that starts on it, so the move
                                      // to bare surface restores nothing.
                                      w.press_at(w.centre_of(w.report_label));
                                      w.move_to(kBareSurface);
                                      w.release_at(kBareSurface);
                                  },
                                  kAllFour},
                      RoutingCase{"a_press_on_bare_surface_keeps_restoring",
                                  [](HoverImages& w) {
                                      w.move_over(w.credit_button);
                                      // Here the press lands on bare surface, which then receives
                                      // the move over GO and restores rather than lighting it.
                                      w.press_at(kBareSurface);
                                      w.move_over(w.go_button);
                                      w.release_at(w.centre_of(w.go_button));
                                  },
                                  {}}),
    [](const ::testing::TestParamInfo<RoutingCase>& case_info) {
        return std::string(case_info.param.name);
    });

TEST_F(HoverImages, AChangedFileShowsAtTheNextMove) {
    move_over(go_button);
    // The red picture has GO's size so it fits the button like the shipped one.
    QImage red(56, 55, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(pictures.picture_path(QStringLiteral("GO2.JPG")), "JPG"));

    move_to(kBareSurface);
    move_over(go_button);
    // JPEG is lossy, so the expected picture is the saved file read back, not red itself.
    EXPECT_TRUE(shows(go_button, QImage(pictures.picture_path(QStringLiteral("GO2.JPG")))));
    EXPECT_FALSE(shows(go_button, PictureFolder::shipped(QStringLiteral("GO2.JPG"))));
}

TEST_F(HoverImages, TheRestoreStopsSilentlyAtAMissingPicture) {
    light_all_four();
    // The restore walks GO, credit, RESET, caption and stops at RESET1.JPG without a message.
    pictures.remove(QStringLiteral("RESET1.JPG"));
    move_to(kBareSurface);
    // GO and the credit come before RESET in the restore; the caption strip after it.
    EXPECT_EQ(lit_buttons(), (QSet<QString>{QStringLiteral("reset"), QStringLiteral("based")}));
    expect_no_message_and_no_end();
}

TEST_F(HoverImages, AMissingHoverPictureKeepsThePictureShownAndTriesAgain) {
    pictures.remove(QStringLiteral("GO2.JPG"));
    move_over(go_button);
    EXPECT_TRUE(lit_buttons().isEmpty());
    expect_no_message_and_no_end();

    QFile::copy(PictureFolder::shipped_path(QStringLiteral("GO2.JPG")),
                pictures.picture_path(QStringLiteral("GO2.JPG")));
    // One pixel off the centre, still inside GO, gives a fresh move over the same button, which
    // reads the restored file.
    move_to(centre_of(go_button) + QPoint(1, 1));
    EXPECT_EQ(lit_buttons(), QSet<QString>{QStringLiteral("Calculate")});
}

TEST_F(HoverImages, AnUndecodableHoverPictureIsTreatedLikeAMissingOne) {
    // Cuts the hover file so it no longer decodes; the credit keeps its normal picture.
    pictures.resize_by(QStringLiteral("VORN-2.JPG"), -6000);
    move_over(credit_button);
    EXPECT_TRUE(lit_buttons().isEmpty());
    expect_no_message_and_no_end();
}

// A decoder finishes a cut-off JPEG in grey: the button keeps its whole picture instead.
TEST_F(HoverImages, ACutOffHoverPictureIsTreatedLikeAMissingOne) {
    QFile file(pictures.picture_path(QStringLiteral("GO2.JPG")));
    // Halving the file keeps a valid start, which a decoder would finish in grey; the button must
    // keep its normal picture instead.
    ASSERT_TRUE(file.resize(file.size() / 2));
    move_over(go_button);
    EXPECT_TRUE(lit_buttons().isEmpty());
    expect_no_message_and_no_end();
}

// Nobody writes to the FIFO: reading it would stop the window until somebody did.
TEST_F(HoverImages, AHoverPictureThatIsAFifoIsSkippedWithoutWaiting) {
    // The FIFO takes the place of GO's hover file for as long as fifo lives.
    const FifoInPlace fifo(pictures.picture_path(QStringLiteral("GO2.JPG")));
    move_over(go_button);
    EXPECT_FALSE(fifo.freed_a_blocked_reader());
    EXPECT_TRUE(lit_buttons().isEmpty());
    expect_no_message_and_no_end();
}

// A file of the right length can claim thousands of pixels a side in a few bytes; decoding it
// must fail like any unreadable picture rather than fill memory.
TEST_F(HoverImages, APictureThatClaimsAHugeSizeIsTreatedLikeAnUnreadableOne) {
    QFile file(pictures.picture_path(QStringLiteral("GO2.JPG")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The frame header of a baseline JPEG begins with the two marker bytes FF C0; the search must
    // find it after the start of the file.
    const qsizetype frame_header = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame_header, 0) << "a baseline JPEG";
    // Height and width follow the marker, its length and the sample precision.
    for (const qsizetype at : {frame_header + 5, frame_header + 7}) {
        // 5600 is written as high byte 21 and low byte 224, claiming 5600 x 5600 pixels in the
        // same number of bytes.
        bytes[at] = static_cast<char>(5600 >> 8);
        bytes[at + 1] = static_cast<char>(5600 & 0xFF);
    }
    file.seek(0);
    file.write(bytes);
    file.close();

    move_over(go_button);
    EXPECT_TRUE(lit_buttons().isEmpty());
    // The button keeps its 56 x 55 size, so no part of the huge claim was taken up.
    EXPECT_EQ(go_button.picture().size(), QSize(56, 55));
    expect_no_message_and_no_end();
}

TEST_F(HoverImages, ClicksOnTheCreditAndTheCaptionDoNothing) {
    type_names(QStringLiteral("ANA"), QStringLiteral("MARKO"));
    move_over(credit_button);
    // Both buttons stay lit and nothing else changes: the names remain, the report stays empty and
    // GO stays enabled.
    click(credit_button);
    move_over(method_button);
    click(method_button);
    EXPECT_EQ(lit_buttons(), (QSet<QString>{QStringLiteral("pvorn"), QStringLiteral("based")}));
    EXPECT_EQ(first_name_box.text(), QStringLiteral("ANA"));
    EXPECT_TRUE(report_label.text().isEmpty());
    EXPECT_TRUE(go_button.isEnabled());
    expect_no_message_and_no_end();
}

} // namespace
