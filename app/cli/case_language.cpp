// The Linux build: the window's own reading of the locale, through Qt Core.
#include "app/cli/case_language.h"

#include "platform/text.h"

namespace cli {

core::CaseLanguage user_case_language() {
    return platform::user_case_language();
}

} // namespace cli
