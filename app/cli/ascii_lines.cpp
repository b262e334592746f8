#include "app/cli/ascii_lines.h"

#include "app/cli/name_codes.h"
#include "core/letter_values.h"
#include "core/name_number.h"
#include "core/name_pair.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace cli {
namespace {

enum Flag : std::uint32_t {
    kGiven = 1,      // not a blank
    kForbidden = 2,  // its code is not accepted
    kTab = 4,        // a second tab makes the line malformed
    kGeneralWay = 8, // beyond ASCII, or its upper case is not one character
};
constexpr unsigned kFlagShift = 16;
constexpr std::uint32_t kValueMask = 0xFFFF;
// The most that one character adds to a name's sum, by core's own rules.
constexpr int kHighestValue = [] {
    int highest = 0;
    for (int code = 0; code <= std::numeric_limits<std::int16_t>::max(); ++code) {
        if (core::is_accepted_code(static_cast<std::int16_t>(code))) {
            highest = std::max<int>(highest, core::letter_value(static_cast<std::int16_t>(code)));
        }
    }
    return highest;
}();
constexpr int kHighestSum = kHighestValue * static_cast<int>(core::kNameMaxLength);
// No name within a box's length can carry its sum into the flags.
static_assert(kHighestSum <= static_cast<int>(kValueMask));

} // namespace

AsciiLines::AsciiLines() {
    const AsciiNameCodes codes;
    for (std::size_t byte = 0; byte < bytes_.size(); ++byte) {
        const std::int16_t code = codes.code(static_cast<unsigned char>(byte));
        if (code < 0) {
            bytes_[byte] = std::uint32_t{kGeneralWay} << kFlagShift;
            continue;
        }
        const bool accepted = core::is_accepted_code(code);
        const std::int16_t value = accepted ? core::letter_value(code) : 0;
        const std::uint32_t flags = (code != core::kBlankCode ? kGiven : 0u) |
                                    (accepted ? 0u : kForbidden) | (byte == '\t' ? kTab : 0u);
        bytes_[byte] = static_cast<std::uint32_t>(value) | flags << kFlagShift;
    }
    number_by_sum_.resize(kHighestSum + 1);
    for (int sum = 0; sum <= kHighestSum; ++sum) {
        number_by_sum_[static_cast<std::size_t>(sum)] =
            core::reduce_to_digit(static_cast<std::int16_t>(sum));
    }
}

AsciiLines::Scan AsciiLines::scan(const char* begin, const char* end) const {
    std::uint32_t added = 0;
    std::uint32_t ored = 0;
    for (const char* at = begin; at != end; ++at) {
        const std::uint32_t entry = bytes_[static_cast<unsigned char>(*at)];
        added += entry;
        ored |= entry;
    }
    return {.sum = added & kValueMask,
            .flags = ored >> kFlagShift,
            .length = static_cast<std::size_t>(end - begin)};
}

std::optional<PairResult> AsciiLines::judge(std::string_view line) const {
    const char* const end = line.data() + line.size();
    const auto* tab = static_cast<const char*>(std::memchr(line.data(), '\t', line.size()));
    if (tab == nullptr) {
        return PairResult{.status = PairStatus::Malformed};
    }
    const Scan first = scan(line.data(), tab);
    const Scan second = scan(tab + 1, end);
    if (((first.flags | second.flags) & kGeneralWay) != 0) {
        return std::nullopt;
    }
    // The order of evaluate_line (line_judge.h): malformed, too long, then core::evaluate_pair's
    // missing name before a forbidden character. A name in ASCII has a UTF-16 unit a byte, and one
    // within a box's length cannot reach past the sums the table holds.
    if ((second.flags & kTab) != 0) {
        return PairResult{.status = PairStatus::Malformed};
    }
    if (first.length > core::kNameMaxLength || second.length > core::kNameMaxLength) {
        return PairResult{.status = PairStatus::TooLong};
    }
    if ((first.flags & kGiven) == 0 || (second.flags & kGiven) == 0) {
        return PairResult{.status = PairStatus::Missing};
    }
    if (((first.flags | second.flags) & kForbidden) != 0) {
        return PairResult{.status = PairStatus::Rejected};
    }
    const std::int16_t first_number = number_by_sum_[first.sum];
    const std::int16_t second_number = number_by_sum_[second.sum];
    return PairResult{.status = PairStatus::Ok, .first = first_number, .second = second_number};
}

} // namespace cli
