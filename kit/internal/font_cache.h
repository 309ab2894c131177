#pragma once
// The application's prepared fonts and laid-out texts, and their warm-up.

#include "ui_drawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// One line of text laid out in a font: its width and its glyphs, drawn with
// the baseline at the point given to QPainter::drawGlyphRun.
struct LaidOutText {
    int width = 0;
    QList<QGlyphRun> runs;
};

// The Qt font of one font description, with its metrics and the texts laid
// out in it so far.
class PreparedFont {
public:
    explicit PreparedFont(const UI_FontDesc& desc);

    const UI_FontDesc& Description() const { return desc; }
    const QFontMetrics& Metrics() const { return metrics; }
    // Laid out on first use, then kept: views draw the same texts again and
    // again (digits, labels).
    const LaidOutText& Layout(const std::string& text);

private:
    UI_FontDesc desc;
    QFont font;
    QFontMetrics metrics;
    std::unordered_map<std::string, LaidOutText> texts;
};

// Prepared fonts by description. Making a QFont, its metrics and a layout
// are the dearest parts of drawing a string, and views set the same few
// descriptions before every text, so each is made once.
class FontCache {
public:
    // The prepared font of the description; good until the next call.
    PreparedFont& For(const UI_FontDesc& desc);
    void Clear() { fonts.clear(); }

private:
    std::vector<std::unique_ptr<PreparedFont>> fonts; // most recently used first
};

// The application's fonts, shared by the surfaces of every view; emptied
// when Qt's font database changes.
FontCache& ApplicationFonts();

// Qt makes a font engine for each typeface and pixel size the first time it
// is used, and asks fontconfig for its settings then: a millisecond or so,
// paid by the first text drawn at that size (the first click, say). Called
// after every paint of a window; the first call starts it: while the event
// loop is idle, one size per turn, the kit's typefaces are made ready at
// the sizes views draw with. A change of the font database starts it again.
void WarmUpFontsWhenIdle();
