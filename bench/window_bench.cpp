// What drawing the windowed edition costs on the offscreen platform: full
// repaints, clicks, a resize, and the first click after a new window.
#include "board_window.h"
#include "board_window_peer.h"
#include "menu_commands.h"
#include "offscreen_session.h"
#include "ui_application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontDatabase>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int SIDE = 26;
constexpr int SATELLITES = 127;

// Adds up the pixels of every paint of a widget: what it shows on screen.
class ShownPixels : public QObject {
public:
    explicit ShownPixels(QWidget* widget) : widget(widget) { widget->installEventFilter(this); }
    ~ShownPixels() override { widget->removeEventFilter(this); }
    long long total = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                total += static_cast<long long>(r.width()) * r.height();
            }
        }
        return false;
    }

private:
    QWidget* widget;
};

// The player looks at the window: the event loop runs with nothing to do.
// It spins rather than sleeps, so that a virtual CPU left idle does not slow
// down and make the next measurement about the machine.
void Idle(int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < milliseconds) {
        QCoreApplication::processEvents();
    }
}

// The program's main window with its menu bar, shown as the root, playing a
// fresh 26 x 26 game.
class ShownWindow {
public:
    ShownWindow() : window(new BoardWindow), peer(*window), menu(window)
    {
        UI_Application::Instance()->Root(window);
        UI_Application::Instance()->ShowRoot();
        if (!QTest::qWaitForWindowExposed(window->Frame())) {
            std::abort();
        }
        peer.Settings().x = SIDE;
        peer.Settings().y = SIDE;
        peer.Settings().count = SATELLITES;
        window->Restart();
        Idle(400);
    }
    ~ShownWindow()
    {
        delete window;
        QCoreApplication::processEvents();
    }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    QWidget* Client() { return window->Widget(); }
    // A vertex without a satellite, so that checking it never ends the game.
    QPoint EmptyVertex()
    {
        for (int x = 0; x < SIDE; ++x) {
            for (int y = 0; y < SIDE; ++y) {
                if (!peer.Game().HasSatellite(x, y)) {
                    return Point(x, y);
                }
            }
        }
        std::abort();
    }
    QPoint Point(int x, int y)
    {
        const UI_Point c = peer.Circle(x, y).Center();
        return peer.InFrame(c);
    }
    void CheckAll()
    {
        for (int x = 0; x < SIDE; ++x) {
            for (int y = 0; y < SIDE; ++y) {
                peer.Game().Check(x, y);
            }
        }
    }
    // A press and release as the player makes them, and the paint it asks for.
    void Click(Qt::MouseButton button, const QPoint& at)
    {
        QTest::mouseClick(peer.Handle(), button, {}, at);
        QCoreApplication::processEvents();
    }

    BoardWindow* window;
    BoardWindowPeer peer;
    MenuCommands menu;
};

void Repaint(benchmark::State& state, bool allChecked)
{
    ShownWindow shown;
    if (allChecked) {
        shown.CheckAll();
    }
    for (auto _ : state) {
        shown.Client()->repaint();
    }
}

void BM_RepaintFresh(benchmark::State& state)
{
    Repaint(state, false);
}

void BM_RepaintAllChecked(benchmark::State& state)
{
    Repaint(state, true);
}

void Clicks(benchmark::State& state, Qt::MouseButton button)
{
    ShownWindow shown;
    const QPoint at = shown.EmptyVertex();
    shown.Click(button, at); // the fonts of the first click are loaded
    ShownPixels shownPixels(shown.Client());
    for (auto _ : state) {
        shown.Click(button, at);
    }
    state.counters["pixels_shown"] = benchmark::Counter(static_cast<double>(shownPixels.total),
                                                        benchmark::Counter::kAvgIterations);
    state.counters["client_pixels"] = shown.Client()->width() * shown.Client()->height();
}

void BM_LeftClick(benchmark::State& state)
{
    Clicks(state, Qt::LeftButton);
}

void BM_RightClick(benchmark::State& state)
{
    Clicks(state, Qt::RightButton);
}

void BM_ResizeAndRepaint(benchmark::State& state)
{
    ShownWindow shown;
    QMainWindow* frame = shown.window->Frame();
    const QSize sizes[] = {QSize(600, 480), QSize(640, 520)};
    int next = 0;
    for (auto _ : state) {
        frame->resize(sizes[next]);
        next = 1 - next;
        QCoreApplication::processEvents();
    }
}

// Qt keeps loaded fonts for the whole process; a font database change
// forgets them, so each new window starts as a new session would.
void ForgetLoadedFonts()
{
    const int id =
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    QFontDatabase::removeApplicationFont(id);
}

// The first press on a new window, as a new session would make it.
void FirstPress(benchmark::State& state, Qt::MouseButton button)
{
    for (auto _ : state) {
        state.PauseTiming();
        ForgetLoadedFonts();
        auto shown = std::make_unique<ShownWindow>();
        const QPoint at = shown->EmptyVertex();
        state.ResumeTiming();
        shown->Click(button, at);
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}

void BM_FirstClickAfterANewWindow(benchmark::State& state)
{
    FirstPress(state, Qt::LeftButton);
}

// A mark draws no text: what Qt's own first press on a new window costs.
void BM_FirstMarkAfterANewWindow(benchmark::State& state)
{
    FirstPress(state, Qt::RightButton);
}

} // namespace

BENCHMARK(BM_RepaintFresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintAllChecked)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeftClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RightClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResizeAndRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstClickAfterANewWindow)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_FirstMarkAfterANewWindow)->Unit(benchmark::kMicrosecond)->Iterations(20);

int main(int argc, char** argv)
{
    const OffscreenSession session("korvane-bench");
    benchmark::Initialize(&argc, argv);
    {
        UI_Application app(argc, argv);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
