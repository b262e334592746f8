/*
 * Turns two name numbers into a verdict and a report. The 9-by-9 kVerdictTable picks, for an
 * ordered pair, which of the 50 kVerdictTexts applies. verdict_number checks both numbers and
 * looks the pair up, verdict_for turns that number into its text, and compose_report puts the text
 * after a line naming both numbers. Each step returns nothing when a number lies outside 1 to 9,
 * and each later step passes that nothing on unchanged.
 */
#include "core/verdicts.h"

namespace core {
namespace {

// The report's fixed parts are 15, 5 and 4 characters long. With the two digits they make the 26
// characters that come before the verdict.
constexpr std::string_view kLeadIn = "Heartsums are: ";
constexpr std::string_view kSeparator = " and ";
// Two CR LF pairs end the numbers' line and leave one empty line before the verdict.
constexpr std::string_view kLineBreaks = "\r\n\r\n";

// This is the 1 to 9 that a Valued PairResult holds; the 0 given for every other outcome fails
// here.
constexpr bool is_name_number(std::int16_t number) {
    return number >= 1 && number <= 9;
}

// This is only right for 0 to 9, so it is called only after verdict_for has checked both numbers:
// 7 gives '7'.
char digit(std::int16_t number) {
    return static_cast<char>('0' + number);
}

} // namespace

// clang-format off
const std::array<std::string_view, kVerdictCount> kVerdictTexts{
    /*  1 */ "Both partners are ambitious and competitive. The relationship between them is therefore not recommended. They can be very good friends.",
    /*  2 */ "Number 1 is dominant and number 2 is obedient. This relationship can succeed if number 1 is male and number 2 female. Otherwise, it is not recommended.",
    /*  3 */ "People number 3 are not an ideal choice for people number 1 because both partners can be very dominant. This is not a perfect combination and it can  be successful if 1 is male and 3 female.",
    /*  4 */ "This is a good combination. Number 1 is authoritative and 4 can be his or her good support.",
    /*  5 */ "Both of them are very independent so any kind of a long-term relationship or marriage is not likely to be successful.",
    /*  6 */ "They do not agree very well. People number 6 are too careless in the opinion of people number 1.",
    /*  7 */ "They are very different people. They can succeed together only in a non-conventional relationship such as a secret love affair. Their marriage is not likely to succeed.",
    /*  8 */ "They can be happy together under the condition that number 1 is a male who wants a sincere relationship. People number 8 are proud and independent and they will usually not tolerate the arrogance of people number 1.",
    /*  9 */ "They can form a successful relationship because people number 9 allow others to express themselves. They can be good marriage partners, especially if 1 is male and 9 female.",
    /* 10 */ "They can be very good friends but their marriage is very likely to turn into a disaster.",
    /* 11 */ "People number 2 are strong, proud and authoritative and maybe too careless in the opinion if people number 3. They can enter into a marriage but it will be far from a happy one.",
    /* 12 */ "Both of them may have a lot of problems in life. People number 4 might be too cold for people number 2 who are very emotional.",
    /* 13 */ "They do not fit well together. Love relationships or marriages are not for them because they are natural enemies. ",
    /* 14 */ "They are not attractive to each other. Their relationship is far from ideal.",
    /* 15 */ "It is almost impossible for them to be together. What is more, they usually hate each other.",
    /* 16 */ "This relationship may work out if number 8 is patient and flexible enough. Otherwise, this is a bad combination.",
    /* 17 */ "This is a good match. They can form a romantic relationship, full of love and understanding.",
    /* 18 */ "They are a very good match. They understand each other very well. Both partners are very devoted to the relationship.",
    /* 19 */ "This relationship will not be successful if 3 is a female and 4 a male.",
    /* 20 */ "Both of them are dynamic and mentally strong, but very different and they usually do not understand each other. Their relationship can work out if 3 is a male.",
    /* 21 */ "They can form a stable relationship, especially if number 3 is a male.",
    /* 22 */ "They will function better if number 3 is a male. Otherwise, they will need some time to adjust to each other.",
    /* 23 */ "This is not a good combination because people number 8 do not feel as comfortable in a marriage as people number 3.",
    /* 24 */ "This is a very good combination. Number 3 and 9 can function together very well.",
    /* 25 */ "This is not a perfect match. It can function only if both sides have a lot of patience.",
    /* 26 */ "People number 5 are too much dynamic and fast for people number 4 so this is not a good combination.",
    /* 27 */ "This is not a good match at all. Compared to people number 6, people number 4 are too practical and serious. Both numbers usually suffer the consequences of bad family relationships.",
    /* 28 */ "They can function better if 7 is a male. They may not have a successful relationship from the start but if they try hard and stay together for several years, it will be a strong and lasting relationship.",
    /* 29 */ "This is a good combination, especially if number 8 is a female because this number brings peace, love and prosperity.",
    /* 30 */ "This is not a good combination. It can function only if number 4 is ready to adapt to number 9. People number 4 are realistic while people number 9 are dreamers.",
    /* 31 */ "Both of them are very independent so any kind of a long-term relationship or marriage is not likely to be successful. ",
    /* 32 */ "These people can be a good match. Their marriage can function well only if they give each other enough space and autonomy. ",
    /* 33 */ "They are a good combination, especially if 6 is a male. Number 5 is ''fast and furious'' but number 6 is slow and calm.",
    /* 34 */ "They are very attracted to each other from the start but this combination is far from ideal when they start a serious relationship.",
    /* 35 */ "They are not a good combination if they want a serious relationship. People number 5 are usually too careless and people number 8 are often not interested enough.",
    /* 36 */ "They are people with very different characters. They will function only if number 9 is ready to adjust to number 5.",
    /* 37 */ "They do not agree very well. People number 6 are too careless in the opinion of people number 1. ",
    /* 38 */ "They are very similar to each other and therefore they understand each other very well. Their relationship functions quite well.",
    /* 39 */ "This relationship is far from perfect but it can be surprisingly durable. Number 7 will prosper more in this marriage, while number 6 can find a much better match.",
    /* 40 */ "They will function if number 8 is a male and number 6 has a lot of patience. People number 8 can be very lazy and people number 6 are very hard working.",
    /* 41 */ "This is almost an ideal combination. They agree with each other in almost everything.",
    /* 42 */ "It is almost impossible for them to be together. What is more, they usually hate each other. ",
    /* 43 */ "This relationship will function only if one of the partners is ready to adjust permanently to the other. Both are usually very intelligent. However, their marriage might not be very happy because it can be full of misunderstandings and conflicts.",
    /* 44 */ "They can function quite well together. This relationship is particularly good for people number 7 who are known to be very stubborn while people number 8 are almost always ready to help their partner.",
    /* 45 */ "They can function only if number 7 is a female. ",
    /* 46 */ "They can function quite well together only if they are completely honest to each other. Otherwise, their marriage will almost certainly end in a divorce.",
    /* 47 */ "They can function only if number 8 is a male.",
    /* 48 */ "This is a very good combination. Number 3 and 9 can function together very well. ",
    /* 49 */ "They can function only if number 7 is a female.",
    /* 50 */ "This relationship is far from an ideal one. It can work out only if both partners have a lot of patience.",
};

// Rows are the first number less one, columns the second less one, and every entry lies in 1 to
// 50. Most cells equal their mirror, so swapping the names gives the same text, but a few do not.
// Row 5, column 1 holds 31 while row 1, column 5 holds 5, and row 7, column 2 holds 42 against 15
// at row 2, column 7.
const std::array<std::array<std::uint8_t, 9>, 9> kVerdictTable{{
    { 1,  2,  3,  4,  5,  6,  7,  8,  9},
    { 2, 10, 11, 12, 13, 14, 15, 16, 17},
    { 3, 11, 18, 19, 20, 21, 22, 23, 24},
    { 4, 12, 19, 25, 26, 27, 28, 29, 30},
    {31, 13, 20, 26, 32, 33, 34, 35, 36},
    {37, 14, 21, 27, 33, 38, 39, 40, 41},
    { 7, 42, 22, 28, 34, 39, 43, 44, 45},
    { 8, 16, 23, 29, 35, 40, 44, 46, 47},
    { 9, 17, 48, 30, 36, 41, 49, 47, 50},
}};
// clang-format on

std::optional<int> verdict_number(std::int16_t first, std::int16_t second) {
    // A number outside 1 to 9 yields nothing before the table is touched, so both indexes below
    // stay within 0 to 8.
    if (!is_name_number(first) || !is_name_number(second)) {
        return std::nullopt;
    }
    // For first 9 and second 8 this is row 8, column 7, which holds 47. First 8 and second 9 reach
    // the same 47 from row 7, column 8.
    const auto row = static_cast<std::size_t>(first - 1);
    const auto column = static_cast<std::size_t>(second - 1);
    // The uint8_t entry is widened to int on return.
    return kVerdictTable[row][column];
}

std::optional<std::string_view> verdict_for(std::int16_t first, std::int16_t second) {
    const std::optional<int> number = verdict_number(first, second);
    if (!number) {
        return std::nullopt;
    }
    // A checked pair always yields 1 to 50, so index number - 1 stays within the 50 texts.
    return kVerdictTexts[static_cast<std::size_t>(*number - 1)];
}

std::optional<std::string> compose_report(std::int16_t first, std::int16_t second) {
    // The check comes before any text is built, so digit never sees a number outside 1 to 9.
    const std::optional<std::string_view> verdict = verdict_for(first, second);
    if (!verdict) {
        return std::nullopt;
    }
    std::string report;
    // Reserving the exact length, 26 characters plus the verdict, lets every append below fit
    // without growing the string again.
    report.reserve(kLeadIn.size() + 1 + kSeparator.size() + 1 + kLineBreaks.size() +
                   verdict->size());
    // For 3 and 7 the report reads "Heartsums are: 3 and 7", then CR LF twice, then text 22 from
    // row 3, column 7.
    report.append(kLeadIn);
    report.push_back(digit(first));
    report.append(kSeparator);
    report.push_back(digit(second));
    report.append(kLineBreaks);
    // The verdict is appended as it stands, with any trailing blank kept.
    report.append(*verdict);
    return report;
}

} // namespace core
