/*
 * Drives run_startup and its parts against a prepared picture folder, with the clock and the
 * event-loop wait replaced through seams so that the three-second splash pause runs at once. The
 * Startup fixture owns the folder, a main window, a splash window and a record of every wait; its
 * two replacements capture this and read the fixture's clock and splash. Tests cover the ordinary
 * start, a pause across midnight, a program folder that cannot be used, and each shipped picture
 * missing or changed by one byte. Each failure must name its cause in one stop message, end with
 * failure and skip the later steps.
 */
#include "app/startup.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/picture_folder.h"
#include "support/recording_seams.h"
#include "ui/main_window.h"
#include "ui/picture_button.h"
#include "ui/splash_window.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <map>

namespace {

// What the splash pause saw each time it handed over to the event loop.
struct Wait {
    double seconds;
    bool splash_visible;
    bool window_visible;
};

// The load sequence with a stand-in clock: waiting advances it at once, so no test sleeps.
class Startup : public ::testing::Test {
public:
    // A good start makes the picture folder current, so the folder from before the test is put
    // back.
    ~Startup() override { QDir::setCurrent(folder_before); }

    QString text_of(const char* control) const {
        if (const auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(control))) {
            return box->text();
        }
        // Names that are not line edits, such as report, are read as labels.
        return window.findChild<QLabel*>(QString::fromLatin1(control))->text();
    }
    PictureButton& go() const {
        return *window.findChild<PictureButton*>(QStringLiteral("Calculate"));
    }

    const QString folder_before = QDir::currentPath();
    RecordingSeams seams;
    PictureFolder pictures;
    QString program_folder = pictures.path();
    double clock_reading = 86399.5; // half a second before the day's end
    std::vector<Wait> waits;
    // Declared after program_folder, so the window is built with the folder already set.
    MainWindow window{program_folder};
    SplashWindow splash;

private:
    // Declared after every member their lambdas read, so those members exist before the seams are
    // replaced.
    platform::Seam<double()>::Replacement clock_ =
        platform::monotonic_clock().replace([this] { return clock_reading; });
    platform::Seam<void(double)>::Replacement waiter_ =
        platform::event_waiter().replace([this](double seconds) {
            waits.push_back({seconds, splash.isVisible(), window.isVisible()});
            // A request longer than 0.7 s advances the clock only 0.7 s, so a 3 s pause takes four
            // waits of 0.7 s and one of 0.2 s.
            clock_reading += std::min(seconds, 0.7);
        });
};

double total_waited(const std::vector<Wait>& waits) {
    double total = 0;
    for (const Wait& wait : waits) {
        total += std::min(wait.seconds, 0.7);
    }
    return total;
}

TEST_F(Startup, RunsTheSplashThenShowsAnEmptiedMainWindow) {
    // GO is disabled first to show that startup leaves its enabled state as it found it.
    go().setEnabled(false);
    ASSERT_EQ(text_of("ime"), QStringLiteral("Enter first name"));

    run_startup(window, splash);

    ASSERT_FALSE(waits.empty());
    // Every wait must fall while the splash is up and the main window still hidden.
    for (const Wait& wait : waits) {
        EXPECT_TRUE(wait.splash_visible);
        EXPECT_FALSE(wait.window_visible);
    }
    EXPECT_NEAR(total_waited(waits), 3.0, 1e-9);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(text_of("ime"), QString());
    EXPECT_EQ(text_of("prezime"), QString());
    EXPECT_EQ(text_of("report"), QString());
    EXPECT_FALSE(go().isEnabled()) << "the load leaves GO as it was";
    EXPECT_EQ(window.app_folder(), pictures.path());
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(pictures.path()).canonicalPath());
    EXPECT_TRUE(seams.message_boxes.empty());
    EXPECT_TRUE(seams.ends.empty());
}

// The pause counts elapsed time, so a reading that passes midnight changes nothing.
TEST_F(Startup, SplashPauseLastsThreeSecondsAcrossMidnight) {
    splash_pause();
    // The reading passes 86400, yet the pause ends exactly 3 s after it began.
    EXPECT_NEAR(clock_reading, 86399.5 + 3.0, 1e-9);
    EXPECT_EQ(waits.size(), 5u) << "0.7 s at a time: four full waits and a last short one";
}

// A folder whose name is not valid text reaches the program only as a name that no file
// operation can use; any folder that cannot be made current fails the same way.
TEST_F(Startup, AFolderThatCannotBeUsedIsNamedAndEndsTheProgram) {
    // The replacement character gives a folder path that cannot be made current.
    program_folder = pictures.path() + QStringLiteral("/\u00e9t\ufffd");
    // A separate window is needed because the fixture's window was built with the usable folder.
    MainWindow window_in_that_folder{program_folder};
    run_startup(window_in_that_folder, splash);
    EXPECT_TRUE(waits.empty()) << "no splash pause";
    EXPECT_FALSE(splash.isVisible());
    ASSERT_EQ(seams.message_boxes.size(), 1u);
    const platform::MessageBoxRequest& message = seams.message_boxes[0];
    EXPECT_EQ(message.title, QStringLiteral("Heartsum - Attention!"));
    EXPECT_EQ(message.style, kStopOk);
    EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(program_folder)))
        << message.text.toStdString();
    EXPECT_EQ(seams.ends, std::vector{platform::ExitStatus::Failure});
    EXPECT_TRUE(seams.opened_addresses.empty());
    const auto text_in = [&](const char* box) {
        return window_in_that_folder.findChild<QLineEdit*>(QString::fromLatin1(box))->text();
    };
    EXPECT_EQ(text_in("ime"), QString()) << "the layout's texts never reach the user";
    EXPECT_EQ(text_in("prezime"), QString());
}

// A change of one byte either way must be caught, not just a file that is gone.
enum class Damage { Missing, OneByteLonger, OneByteShorter };

struct DamageCase {
    const char* file_name;
    Damage damage;
};

// Gives each case a readable name in gtest's failure output.
void PrintTo(const DamageCase& damage_case, std::ostream* out) {
    static const std::map<Damage, const char*> kDamageWords{
        {Damage::Missing, "missing"},
        {Damage::OneByteLonger, "one byte longer"},
        {Damage::OneByteShorter, "one byte shorter"},
    };
    *out << damage_case.file_name << ' ' << kDamageWords.at(damage_case.damage);
}

class DamagedPicture : public Startup, public ::testing::WithParamInterface<DamageCase> {
public:
    // Missing deletes the picture; the other two grow or shrink it by one byte.
    void apply(const QString& file_name, Damage damage) const {
        switch (damage) {
        case Damage::Missing:
            pictures.remove(file_name);
            break;
        case Damage::OneByteLonger:
            pictures.resize_by(file_name, 1);
            break;
        case Damage::OneByteShorter:
            pictures.resize_by(file_name, -1);
            break;
        }
    }
};

TEST_P(DamagedPicture, IsNamedToTheUserAndEndsTheProgram) {
    const QString damaged = QString::fromLatin1(GetParam().file_name);
    apply(damaged, GetParam().damage);
    // With SCREEN.JPG also gone, a check that went on past the damaged file would raise a second
    // message.
    if (damaged != u"SCREEN.JPG") {
        pictures.remove(QStringLiteral("SCREEN.JPG")); // last in order: must never be reached
    }

    run_startup(window, splash);

    ASSERT_EQ(seams.message_boxes.size(), 1u);
    const platform::MessageBoxRequest& message = seams.message_boxes[0];
    EXPECT_EQ(message.title, QStringLiteral("Heartsum - Attention!"));
    EXPECT_EQ(message.style, kStopOk);
    EXPECT_TRUE(message.text.contains(QStringLiteral("IMAGE/") + damaged))
        << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(QStringLiteral("reinstall Heartsum")));
    EXPECT_EQ(seams.ends, std::vector{platform::ExitStatus::Failure});
    EXPECT_TRUE(seams.opened_addresses.empty()) << "no web page after a failed check";
    EXPECT_TRUE(window.isVisible());
    // The prompt text still in the box shows that emptying the boxes, a later step, did not run.
    EXPECT_EQ(text_of("ime"), QStringLiteral("Enter first name")) << "later steps skipped";
}

// Nine pictures times three damages make 27 cases.
std::vector<DamageCase> every_file_every_damage() {
    std::vector<DamageCase> cases;
    for (const char* name : {"VORN-1.JPG", "VORN-2.JPG", "BASEDON1.JPG", "BASEDON2.JPG", "GO1.JPG",
                             "GO2.JPG", "RESET1.JPG", "RESET2.JPG", "SCREEN.JPG"}) {
        for (const Damage damage :
             {Damage::Missing, Damage::OneByteLonger, Damage::OneByteShorter}) {
            cases.push_back({name, damage});
        }
    }
    return cases;
}

// Test names may hold only letters, digits and underscores, so VORN-1.JPG missing becomes
// VORN1JPG_missing.
std::string case_name(const ::testing::TestParamInfo<DamageCase>& case_info) {
    static const std::map<Damage, std::string> kDamageNames{
        {Damage::Missing, "_missing"},
        {Damage::OneByteLonger, "_longer"},
        {Damage::OneByteShorter, "_shorter"},
    };
    std::string name = case_info.param.file_name;
    std::erase_if(name, [](char c) { return c == '.' || c == '-'; });
    return name + kDamageNames.at(case_info.param.damage);
}

INSTANTIATE_TEST_SUITE_P(NineFiles, DamagedPicture, ::testing::ValuesIn(every_file_every_damage()),
                         case_name);

// verify_assets alone, on the untouched folder, must pass without a message or an exit.
TEST_F(Startup, ShippedPicturesPassTheCheck) {
    EXPECT_TRUE(verify_assets(pictures.path()));
    EXPECT_TRUE(seams.message_boxes.empty());
    EXPECT_TRUE(seams.ends.empty());
}

} // namespace
