#include "app/cli/ascii_lines.h"

#include "core/letter_values.h"
#include "core/name_number.h"
#include "core/name_pair.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>

namespace cli {
namespace {

enum Flag : std::uint8_t {
    kGiven = 1,      // not a blank
    kForbidden = 2,  // its code is not accepted
    kTab = 4,        // a second tab makes the line malformed
    kGeneralWay = 8, // beyond ASCII, or its upper case is not one character
};

} // namespace

AsciiLines::AsciiLines() {
    const platform::AsciiNameCodes codes;
    int highest_value = 0;
    for (std::size_t byte = 0; byte < bytes_.size(); ++byte) {
        const std::int16_t code = codes.code(static_cast<unsigned char>(byte));
        if (code < 0) {
            bytes_[byte] = {.value = 0, .flags = kGeneralWay};
            continue;
        }
        const bool accepted = core::is_accepted_code(code);
        const std::int16_t value = accepted ? core::letter_value(code) : 0;
        highest_value = std::max<int>(highest_value, value);
        bytes_[byte] = {
            .value = static_cast<std::uint8_t>(value),
            .flags =
                static_cast<std::uint8_t>((code != core::kBlankCode ? kGiven : 0) |
                                          (accepted ? 0 : kForbidden) | (byte == '\t' ? kTab : 0)),
        };
    }
    const int highest_sum = highest_value * static_cast<int>(core::kNameMaxLength);
    number_by_sum_.resize(static_cast<std::size_t>(highest_sum) + 1);
    for (int sum = 0; sum <= highest_sum; ++sum) {
        number_by_sum_[static_cast<std::size_t>(sum)] =
            core::reduce_to_digit(static_cast<std::int16_t>(sum)).work_value;
    }
}

AsciiLines::Scan AsciiLines::scan(const char* begin, const char* end) const {
    Scan scan{.length = static_cast<std::size_t>(end - begin)};
    for (const char* at = begin; at != end; ++at) {
        const Byte byte = bytes_[static_cast<unsigned char>(*at)];
        scan.sum += byte.value;
        scan.flags |= byte.flags;
    }
    return scan;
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
    // The order of evaluate_line: malformed, too long, then core::evaluate_pair's missing name
    // before a forbidden character. A name in ASCII has a UTF-16 unit a byte, and
    // one within a box's length cannot reach past the sums the table holds.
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
    return PairResult{.status = PairStatus::Ok,
                      .first = number_by_sum_[first.sum],
                      .second = number_by_sum_[second.sum]};
}

} // namespace cli
