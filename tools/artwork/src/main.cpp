// Paints every picture of Heartsum's main window, its splash and its icons.
// Usage: heartsum-artwork <output-folder> <icon.svg>
// Window and splash pictures are written as lossless .ppm files named after their final JPEG
// (IMAGE/SCREEN.JPG.ppm), so the caller can encode them with full-resolution chroma.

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
    {art::Lit::Go, layout::kCalculateRect, "GO1.JPG", "GO2.JPG"},
    {art::Lit::Reset, layout::kResetRect, "RESET1.JPG", "RESET2.JPG"},
    {art::Lit::Credit, layout::kPvornRect, "VORN-1.JPG", "VORN-2.JPG"},
    {art::Lit::Caption, layout::kBasedRect, "BASEDON1.JPG", "BASEDON2.JPG"},
};

const QList<int> kIconSizes = {32, 48, 64, 128, 256};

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

void writeWindowPictures(Writer& writer) {
    const QImage screen = art::renderScreen(art::Lit::Nothing);
    writer.jpeg(screen, "IMAGE/SCREEN.JPG");
    for (const ButtonPictures& button : kButtons) {
        writer.jpeg(screen.copy(button.rect), "IMAGE/" + button.normalName);
        writer.jpeg(art::renderScreen(button.lit).copy(button.rect), "IMAGE/" + button.litName);
    }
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
    writeWindowPictures(writer);
    writer.jpeg(art::renderSplash(), "assets/splash.jpg");
    writeIcons(writer, arguments.at(2));
    return writer.failed() ? 1 : 0;
}
