/*
 * Builds a run-time error with its description, looked up from core once and widened from Latin-1
 * to QString.
 */
#include "platform/runtime_error.h"

namespace platform {
namespace {

QString describe(ErrorNumber number) {
    const std::string_view text = core::error_description(number);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

RuntimeError::RuntimeError(ErrorNumber number) : number_(number), description_(describe(number)) {}

} // namespace platform
