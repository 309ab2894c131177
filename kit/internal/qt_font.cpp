// Qt fonts for the kit's font descriptions and the families behind its typefaces.
#include "qt_convert.h"

#include <QString>

namespace {

struct Substitute {
    const char* typeface;
    const char* family;
    QFont::StyleHint hint;
};

constexpr Substitute SUBSTITUTES[] = {
    {"Helv", "DejaVu Sans", QFont::SansSerif},
    {"Tms Rmn", "DejaVu Serif", QFont::Serif},
    {"System Proportional", "DejaVu Sans", QFont::SansSerif},
};

} // namespace

QFont ToQFont(const UI_FontDesc& desc)
{
    QFont font(QString::fromUtf8(desc.TypeFace().AsPtr()));
    for (const Substitute& s : SUBSTITUTES) {
        if (desc.TypeFace() == s.typeface) {
            font.setStyleHint(s.hint);
        }
    }
    // One point is one logical pixel, whatever the screen's dots per inch:
    // the views size their fonts to fit rectangles given in pixels.
    if (desc.PointSize() > 0) {
        font.setPixelSize(desc.PointSize());
    }
    return font;
}

void InstallFontSubstitutes()
{
    for (const Substitute& s : SUBSTITUTES) {
        QFont::insertSubstitution(QString::fromUtf8(s.typeface), QString::fromUtf8(s.family));
    }
}

std::vector<const char*> SubstitutedTypefaces()
{
    std::vector<const char*> typefaces;
    for (const Substitute& s : SUBSTITUTES) {
        typefaces.push_back(s.typeface);
    }
    return typefaces;
}
