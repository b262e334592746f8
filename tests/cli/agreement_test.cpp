// The window's GO and heartsum-cli give the same numbers and texts for the same names.
#include "app/cli/single_pair.h"
#include "support/main_window_fixture.h"
#include "support/name_pair.h"

namespace {

// What the window shows, in the form the program prints it: the report with line feeds and a
// final one, or the warning it showed.
struct Shown {
    std::string report;
    std::string warning;
};

class Agreement : public MainWindowFixture, public ::testing::WithParamInterface<NamePair> {
protected:
    Shown go_in_the_window(const QString& first, const QString& second) {
        first_name_box.clear();
        second_name_box.clear();
        type_characters(first_name_box, first);
        type_characters(second_name_box, second);
        click(go_button);
        Shown shown;
        if (!report_label.text().isEmpty()) {
            shown.report = report_label.text()
                               .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                               .toStdString() +
                           "\n";
        }
        for (const platform::MessageBoxRequest& box : seams.message_boxes) {
            shown.warning += box.text.toStdString() + "\n";
        }
        return shown;
    }
};

TEST_P(Agreement, TheProgramPrintsWhatTheWindowShows) {
    const QString first = QString::fromUtf16(GetParam().first);
    const QString second = QString::fromUtf16(GetParam().second);
    const Shown shown = go_in_the_window(first, second);

    cli::PairEvaluator evaluator;
    const cli::SingleOutcome program =
        cli::run_single(first.toStdString(), second.toStdString(), evaluator);

    EXPECT_EQ(program.out, shown.report);
    EXPECT_EQ(program.err, shown.warning);
    EXPECT_EQ(program.exit_status == 0, !shown.report.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, Agreement,
    ::testing::Values(NamePair{u"ana", u"marko"}, NamePair{u"John Smith", u"zoe"},
                      NamePair{u"a?", u"peter"}, NamePair{u"yyyyyyyyyyyyyyyyyyyyyyyyy", u"mary"},
                      NamePair{u"\uFB01ona", u"ana"},  // the fi ligature stays, as a question mark
                      NamePair{u"\u0436anna", u"ana"}, // Cyrillic: not in the code page
                      NamePair{u"\u01C6", u"ana"},     // dz with caron: one capital letter
                      NamePair{u"\u00E9mile", u"ana"}, // E acute: in the code page, rejected
                      NamePair{u"stra\u00DFe", u"ana"}, NamePair{u"\u00FF", u"ana"},
                      NamePair{u"R2D2", u"ana"}, NamePair{u"ana", u"r2d2"},
                      NamePair{u"   ", u"ana"}, NamePair{u"", u"ana"}, NamePair{u"ana", u" "},
                      // U+FEFF, the zero-width no-break space, also first in a name
                      NamePair{u"\uFEFF", u"ana"}, NamePair{u"\uFEFF\uFEFF", u"ana"},
                      NamePair{u" \uFEFF", u"ana"}, NamePair{u"ana", u"\uFEFFa"},
                      NamePair{u"\uFEFFyyyyyyyyyyyyyyyyyyyyyyyy", u"mary"}));

} // namespace
