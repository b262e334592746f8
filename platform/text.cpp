#include "platform/text.h"

#include <QLocale>
#include <string>
#include <string_view>

namespace platform {

core::CaseLanguage user_case_language() {
    return core::case_language(QLocale().name().toStdString());
}

QString upper_case(const QString& text) {
    const QStringView units(text);
    const std::u16string upper =
        core::upper_case(std::u16string_view(units.utf16(), static_cast<std::size_t>(units.size())),
                         user_case_language());
    // The units as they are: QString::fromUtf16 would drop a leading U+FEFF as a byte order mark.
    return QString(reinterpret_cast<const QChar*>(upper.data()),
                   static_cast<qsizetype>(upper.size()));
}

} // namespace platform
