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
    QString normal_name;
    QString lit_name;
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
QString at_scale(const QString& file_name, int scale) {
    if (scale == 1)
        return file_name;
    const qsizetype dot = file_name.lastIndexOf(u'.');
    return file_name.left(dot) + QStringLiteral("@%1x").arg(scale) + file_name.mid(dot);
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

void write_window_pictures(Writer& writer, int scale) {
    const QImage screen = art::render_screen(art::Lit::Nothing, scale);
    writer.jpeg(screen, "IMAGE/" + at_scale("SCREEN.JPG", scale));
    for (const ButtonPictures& button : kButtons) {
        const QRect cut = scaled(button.rect, scale);
        writer.jpeg(screen.copy(cut), "IMAGE/" + at_scale(button.normal_name, scale));
        writer.jpeg(art::render_screen(button.lit, scale).copy(cut),
                    "IMAGE/" + at_scale(button.lit_name, scale));
    }
}

// The web page's pictures, named by role: it sets every word as text over them.
void write_web_pictures(Writer& writer, int scale) {
    const QRect go = scaled(layout::kGoButtonRect, scale);
    writer.jpeg(art::render_web_backdrop(scale), "web/pictures/" + at_scale("backdrop.jpg", scale));
    writer.jpeg(art::render_web_go(false, scale).copy(go),
                "web/pictures/" + at_scale("go.jpg", scale));
    writer.jpeg(art::render_web_go(true, scale).copy(go),
                "web/pictures/" + at_scale("go-lit.jpg", scale));
}

void write_icons(Writer& writer, const QString& svg_file) {
    for (int size : kIconSizes)
        writer.png(art::render_icon(svg_file, size),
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
    const QString font_error = fonts::load_all();
    if (!font_error.isEmpty()) {
        std::fprintf(stderr, "heartsum-artwork: %s\n", qPrintable(font_error));
        return 1;
    }
    Writer writer(arguments.at(1));
    for (int scale : kScales) {
        write_window_pictures(writer, scale);
        write_web_pictures(writer, scale);
        writer.jpeg(art::render_splash(scale), "assets/" + at_scale("splash.jpg", scale));
    }
    write_icons(writer, arguments.at(2));
    return writer.failed() ? 1 : 0;
}
