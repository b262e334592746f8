// Paints every picture of Heartsum's main window, its splash and its icons.
// Usage: heartsum-artwork <output-folder> <icon.svg>
// Window and splash pictures are written as lossless .ppm files named after their final JPEG
// (IMAGE/SCREEN.JPG.ppm), so the caller can encode them with full-resolution chroma.
// Every window and splash picture comes at 1x and, from the same scene painted at twice the
// pixels, at 2x under the same name with "@2x" before the extension (IMAGE/GO2@2x.JPG).

#include "fonts.h"
#include "icons.h"
#include "layout.h"
#include "output.h"
#include "scene.h"
#include "splash.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

namespace {

struct ButtonPictures {
    art::Lit lit;
    QRect rect;
    QString normalName;
    QString litName;
};

const QList<ButtonPictures> kButtons = {
    {art::Lit::Go, layout::kGoButtonRect, "GO1.JPG", "GO2.JPG"},
    {art::Lit::Reset, layout::kResetButtonRect, "RESET1.JPG", "RESET2.JPG"},
    {art::Lit::Credit, layout::kCreditButtonRect, "VORN-1.JPG", "VORN-2.JPG"},
    {art::Lit::Caption, layout::kMethodButtonRect, "BASEDON1.JPG", "BASEDON2.JPG"},
};

// 64 and 96 are the 2x pictures of the window's 32 and 48 pixel icons.
const QList<int> kIconSizes = {32, 48, 64, 96, 128, 256};

const QList<int> kScales = {1, 2};

// "GO2.JPG" at 2x is "GO2@2x.JPG"; at 1x the name stays as it is.
QString atScale(const QString& fileName, int scale) {
    if (scale == 1)
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return fileName.left(dot) + QStringLiteral("@%1x").arg(scale) + fileName.mid(dot);
}

QRect scaled(const QRect& rect, int scale) {
    return QRect(rect.topLeft() * scale, rect.size() * scale);
}

class Writer {
public:
    explicit Writer(QString folder) : folder_(std::move(folder)) {}

    void jpeg(const QImage& image, const QString& name) { write(image, name + ".ppm"); }
    void png(const QImage& image, const QString& name) { write(image, name); }
    bool failed() const { return failed_; }

private:
    void write(const QImage& image, const QString& name) {
        const QString error = output::save(image, folder_ + '/' + name);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "heartsum-artwork: %s\n", qPrintable(error));
            failed_ = true;
        }
    }

    QString folder_;
    bool failed_ = false;
};

void writeWindowPictures(Writer& writer, int scale) {
    const QImage screen = art::renderScreen(art::Lit::Nothing, scale);
    writer.jpeg(screen, "IMAGE/" + atScale("SCREEN.JPG", scale));
    for (const ButtonPictures& button : kButtons) {
        const QRect cut = scaled(button.rect, scale);
        writer.jpeg(screen.copy(cut), "IMAGE/" + atScale(button.normalName, scale));
        writer.jpeg(art::renderScreen(button.lit, scale).copy(cut),
                    "IMAGE/" + atScale(button.litName, scale));
    }
}

// The web page's pictures, named by role: it sets every word as text over them.
void writeWebPictures(Writer& writer, int scale) {
    const QRect go = scaled(layout::kGoButtonRect, scale);
    writer.jpeg(art::renderWebBackdrop(scale), "web/pictures/" + atScale("backdrop.jpg", scale));
    writer.jpeg(art::renderWebGo(false, scale).copy(go),
                "web/pictures/" + atScale("go.jpg", scale));
    writer.jpeg(art::renderWebGo(true, scale).copy(go),
                "web/pictures/" + atScale("go-lit.jpg", scale));
}

void writeIcons(Writer& writer, const QString& svgFile) {
    for (int size : kIconSizes)
        writer.png(art::renderIcon(svgFile, size),
                   QStringLiteral("assets/icons/heartsum-%1.png").arg(size));
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: heartsum-artwork <output-folder> <icon.svg>\n");
        return 2;
    }
    const QString fontError = fonts::loadAll();
    if (!fontError.isEmpty()) {
        std::fprintf(stderr, "heartsum-artwork: %s\n", qPrintable(fontError));
        return 1;
    }
    Writer writer(arguments.at(1));
    for (int scale : kScales) {
        writeWindowPictures(writer, scale);
        writeWebPictures(writer, scale);
        writer.jpeg(art::renderSplash(scale), "assets/" + atScale("splash.jpg", scale));
    }
    writeIcons(writer, arguments.at(2));
    return writer.failed() ? 1 : 0;
}
