#pragma once

#include "core/upper_case.h"

#include <QLocale>
#include <QString>

namespace platform {

// The case language of the user's locale: Qt's system locale (or the default a test sets), so
// LANGUAGE comes before LC_ALL, as in Qt's own reading of the environment.
core::CaseLanguage user_case_language();

// Upper case in the user's case language, by core's table (core::upper_case): one character for
// one, a character whose upper case is longer (ß, the ligature ﬁ) staying as it is, so a name
// keeps its characters. A character is a code point here; a lone surrogate stays as it is.
QString upper_case(const QString& text);

} // namespace platform
