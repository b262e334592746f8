#pragma once

#include "core/upper_case.h"

namespace cli {

// The case language of the user's locale, as the window reads it on this system; each system's
// build of heartsum-cli brings its own definition.
core::CaseLanguage user_case_language();

} // namespace cli
