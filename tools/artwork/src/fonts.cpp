/*
 * Registers the bundled font files with Qt and hands out fonts of the two families, ready for
 * drawing. load_all must run first, because script and sans only name the family, and before
 * registration a name can resolve to some other face.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace fonts {
namespace {

const QString kScriptFamily = QStringLiteral("Dancing Script");
const QString kSansFamily = QStringLiteral("Lato");

const QStringList kFontFiles = {
    QStringLiteral("/usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf"),
    QStringLiteral("/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf"),
    QStringLiteral("/usr/share/fonts/truetype/lato/Lato-Regular.ttf"),
    QStringLiteral("/usr/share/fonts/truetype/lato/Lato-Italic.ttf"),
    QStringLiteral("/usr/share/fonts/truetype/lato/Lato-Bold.ttf"),
    QStringLiteral("/usr/share/fonts/truetype/lato/Lato-Black.ttf"),
};

QFont prepared(const QString& family, int pixel_size) {
    QFont font(family);
    font.setPixelSize(pixel_size);
    // NoFontMerging stops Qt from borrowing missing glyphs from other fonts, and
    // NoSubpixelAntialias keeps the edges free of colour fringes.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias |
                                               QFont::NoFontMerging));
    font.setKerning(true);
    return font;
}

bool resolves_to(const QFont& font, const QString& family) {
    return QFontInfo(font).family() == family;
}

} // namespace

QString load_all() {
    // Stops at the first file that fails to load and names that file in the message.
    for (const QString& file : kFontFiles) {
        if (QFontDatabase::addApplicationFont(file) < 0)
            return QStringLiteral("cannot load font file %1").arg(file);
    }
    // Each family is checked by what the font actually resolves to, which catches a file that
    // loads but registers under a different family name.
    if (!resolves_to(script(20), kScriptFamily))
        return QStringLiteral("font family %1 is not available").arg(kScriptFamily);
    if (!resolves_to(sans(12), kSansFamily))
        return QStringLiteral("font family %1 is not available").arg(kSansFamily);
    return {};
}

QFont script(int pixel_size, bool bold) {
    QFont font = prepared(kScriptFamily, pixel_size);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont sans(int pixel_size, int weight, bool italic) {
    QFont font = prepared(kSansFamily, pixel_size);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    return font;
}

} // namespace fonts
