// Prepared fonts, kept most recently used first, and their warm-up while idle.
#include "font_cache.h"

#include "qt_convert.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

namespace {

// Bounds that a long run's resizes (new sizes each time) cannot outgrow;
// room for every size that the warm-up prepares.
constexpr std::size_t MOST_FONTS = 256;
constexpr std::size_t MOST_TEXTS = 64;

// Texts in a view are sized to its rectangles; beyond this they are rare
// enough to pay for themselves.
constexpr int LARGEST_WARM_SIZE = 64;

// Made ready at every size: each digit alone (counters, labels) and within
// words, which Qt shapes with another engine.
constexpr const char* WARM_TEXTS[] = {"0", "1", "2", "3", "4",           "5",
                                      "6", "7", "8", "9", "A 0123456789"};

// The application's fonts and their warm-up; a child of the application
// object, gone with it.
class ApplicationFontStore : public QObject {
public:
    ApplicationFontStore() : QObject(qGuiApp), typefaces(SubstitutedTypefaces())
    {
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, [this] { WarmUpStep(); });
        // Qt has let go of its engines: so does the cache, and the warm-up
        // begins again.
        connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] {
            fonts.Clear();
            next = 0;
            if (started) {
                timer.start();
            }
        });
    }

    FontCache fonts;

    void StartWarmUp()
    {
        if (!started) {
            started = true;
            timer.start();
        }
    }

private:
    // One typeface at one size, smallest sizes first: laid out, which loads
    // the engines, and drawn, which rasterises the glyphs.
    void WarmUpStep()
    {
        if (next >= typefaces.size() * LARGEST_WARM_SIZE) {
            timer.stop();
            return;
        }
        const int size = static_cast<int>(next / typefaces.size()) + 1;
        const char* typeface = typefaces[next % typefaces.size()];
        ++next;
        PreparedFont& font = fonts.For(UI_FontDesc(typeface, size, 0));
        QImage scratch(4 * LARGEST_WARM_SIZE, 2 * LARGEST_WARM_SIZE,
                       QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        for (const char* text : WARM_TEXTS) {
            for (const QGlyphRun& run : font.Layout(text).runs) {
                painter.drawGlyphRun(QPointF(0, LARGEST_WARM_SIZE), run);
            }
        }
    }

    std::vector<const char*> typefaces;
    QTimer timer;
    std::size_t next = 0;
    bool started = false;
};

ApplicationFontStore& Store()
{
    static QPointer<ApplicationFontStore> store;
    if (store.isNull()) {
        store = new ApplicationFontStore;
    }
    return *store;
}

} // namespace

PreparedFont::PreparedFont(const UI_FontDesc& desc) : desc(desc), font(ToQFont(desc)), metrics(font)
{
}

const LaidOutText& PreparedFont::Layout(const std::string& text)
{
    if (const auto found = texts.find(text); found != texts.end()) {
        return found->second;
    }
    if (texts.size() >= MOST_TEXTS) {
        texts.clear();
    }
    QTextLayout layout(QString::fromStdString(text), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // Glyph positions relative to the baseline, as QPainter::drawText has
    // them; the width rounded as QFontMetrics::horizontalAdvance rounds it.
    line.setPosition(QPointF(0, -line.ascent()));
    LaidOutText laidOut{qRound(line.horizontalAdvance()), layout.glyphRuns()};
    return texts.emplace(text, std::move(laidOut)).first->second;
}

PreparedFont& FontCache::For(const UI_FontDesc& desc)
{
    // Views set the font before every text, mostly to what it already was.
    if (!fonts.empty() && fonts.front()->Description() == desc) {
        return *fonts.front();
    }
    auto found = std::find_if(fonts.begin(), fonts.end(),
                              [&](const auto& f) { return f->Description() == desc; });
    if (found == fonts.end()) {
        if (fonts.size() >= MOST_FONTS) {
            fonts.pop_back();
        }
        fonts.push_back(std::make_unique<PreparedFont>(desc));
        found = fonts.end() - 1;
    }
    std::rotate(fonts.begin(), found, found + 1);
    return *fonts.front();
}

FontCache& ApplicationFonts()
{
    return Store().fonts;
}

void WarmUpFontsWhenIdle()
{
    Store().StartWarmUp();
}
