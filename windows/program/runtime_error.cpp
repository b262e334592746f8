#include "runtime_error.h"

namespace win {
namespace {

std::wstring describe(ErrorNumber number) {
    switch (number) {
    case ErrorNumber::InvalidProcedureCall:
        return L"Invalid procedure call or argument";
    case ErrorNumber::Overflow:
        return L"Overflow";
    case ErrorNumber::OutOfMemory:
        return L"Out of memory";
    case ErrorNumber::InternalError:
        return L"Internal error";
    case ErrorNumber::FileNotFound:
        return L"File not found";
    case ErrorNumber::PathFileAccessError:
        return L"Path/File access error";
    case ErrorNumber::PathNotFound:
        return L"Path not found";
    case ErrorNumber::InvalidPicture:
        return L"Invalid picture";
    }
    return L"Application-defined or object-defined error";
}

} // namespace

RuntimeError::RuntimeError(ErrorNumber number) : number_(number), description_(describe(number)) {}

} // namespace win
