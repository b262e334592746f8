#include "runtime_error.h"

namespace win {
namespace {

// The descriptions are ASCII: each character widens as it is.
std::wstring describe(ErrorNumber number) {
    const std::string_view text = core::error_description(number);
    return {text.begin(), text.end()};
}

} // namespace

RuntimeError::RuntimeError(ErrorNumber number) : number_(number), description_(describe(number)) {}

} // namespace win
