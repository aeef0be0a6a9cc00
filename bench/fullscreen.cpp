// The course full screen, on the display as a projector would show it:
// going full screen and the page redrawn at its new size, a page switch and
// a page's first showing in full screen, and the memory the course holds
// once every page was seen full screen (peak_MiB).
#include "coursebench.h"

#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QScreen>
#include <QSet>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

using Capacitores::Course;
using Capacitores::Page;

namespace {

using Capacitores::Bench::settle;
using Capacitores::Bench::showAndSettle;

// Every page, the practice page too.
const std::vector<int> &walk()
{
    static const std::vector<int> order = [] {
        std::vector<int> o = Capacitores::Bench::walk();
        o.push_back(Course::pageCount);
        return o;
    }();
    return order;
}

QSize screenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

// Watches a window for its first frame drawn at a size. The event loop hands
// control back once the paint event has been handled: the frame is drawn and
// on its way to the screen.
class FrameWatch : public QObject
{
public:
    explicit FrameWatch(QWidget *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    void expect(QSize size)
    {
        m_size = size;
        m_drawn = false;
    }
    bool drawn() const { return m_drawn; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The whole window: not a part of it updated on the way.
        if (watched == m_window && event->type() == QEvent::Paint && m_window->size() == m_size
            && static_cast<QPaintEvent *>(event)->region() == QRegion(m_window->rect()))
            m_drawn = true;
        return false;
    }

private:
    QWidget *m_window;
    QSize m_size;
    bool m_drawn = false;
};

// Full screen from a window, until the page's first frame at the screen's
// size is drawn (its zoomed pictures stand in enlarged until they are drawn
// sharp). The window manager grants the screen's size; the page is laid out
// when it has it, and drawn. Measured against BM_EmptyWindowFullScreen, the
// two repeated in turns (bench/run.sh), so that both see the same machine.
void BM_GoFullScreen(benchmark::State &state)
{
    Course course;
    showAndSettle(course, 1);
    Page *page = course.buildPage(1);
    course.buildAll();
    FrameWatch frames(page);
    for (auto _ : state) {
        state.PauseTiming();
        course.setFullScreen(false);
        settle([page] { return !page->isFullScreen() && page->size() == page->designSize(); });
        frames.expect(screenSize());
        state.ResumeTiming();
        course.setFullScreen(true);
        settle([&frames] { return frames.drawn(); });
    }
    state.counters["scale"] = page->scale();
}
BENCHMARK(BM_GoFullScreen)->Unit(benchmark::kMillisecond)->Iterations(40);

// The same for an empty window of the page's size: what the window manager
// takes to grant a full screen and the toolkit to draw the window's first
// frame at its new size, with nothing of the course's in it.
void BM_EmptyWindowFullScreen(benchmark::State &state)
{
    QWidget window;
    window.resize(632, 453);
    window.show();
    settle([&window] { return window.isActiveWindow(); });
    FrameWatch frames(&window);
    for (auto _ : state) {
        state.PauseTiming();
        window.setWindowState(Qt::WindowNoState);
        settle([&window] { return !window.isFullScreen() && window.size() == QSize(632, 453); });
        frames.expect(screenSize());
        state.ResumeTiming();
        window.setWindowState(Qt::WindowFullScreen);
        settle([&frames] { return frames.drawn(); });
    }
}
BENCHMARK(BM_EmptyWindowFullScreen)->Unit(benchmark::kMillisecond)->Iterations(40);

// The four changes of the course's size, each from the state it starts
// from, until the page in front is drawn at its new size: with only the main
// page open, and with the whole course open (every page visited, left open
// beneath the one in front). The whole course must cost little more: the
// pages beneath are laid out when next in front, not at the change.
enum Change { GoFullScreen, LeaveFullScreen, ZoomIn, ZoomReset };

void BM_SizeChange(benchmark::State &state)
{
    const auto change = Change(state.range(0));
    const bool whole = state.range(1);
    Course course;
    showAndSettle(course, 1);
    course.buildAll();
    int last = 1;
    if (whole) {
        for (int n : walk())
            showAndSettle(course, last = n);
    }
    Page *page = course.buildPage(last);
    const auto windowAt = [page](qreal zoom) {
        return [page, zoom] {
            return !page->isFullScreen() && page->size() == page->designSize(zoom);
        };
    };
    const auto full = [page] { return page->size() == screenSize(); };
    for (auto _ : state) {
        state.PauseTiming();
        // The state the change starts from.
        course.setFullScreen(change == LeaveFullScreen);
        course.resetZoom();
        if (change == ZoomReset)
            course.zoomIn();
        if (change == LeaveFullScreen)
            settle(full);
        else
            settle(windowAt(change == ZoomReset ? 1.25 : 1));
        settle([] { return false; }, 50);
        state.ResumeTiming();
        switch (change) {
        case GoFullScreen:
            course.setFullScreen(true);
            settle(full);
            break;
        case LeaveFullScreen:
            course.setFullScreen(false);
            settle(windowAt(1));
            break;
        case ZoomIn:
            course.zoomIn();
            settle(windowAt(1.25));
            break;
        case ZoomReset:
            course.resetZoom();
            settle(windowAt(1));
            break;
        }
        page->repaint();
    }
    state.counters["pages_open"] = whole ? double(walk().size()) : 1;
}
BENCHMARK(BM_SizeChange)
    ->ArgNames({"change", "whole"})
    ->ArgsProduct({{GoFullScreen, LeaveFullScreen, ZoomIn, ZoomReset}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// Every picture of the page in front drawn sharp for the page's new scale:
// from the change (full screen, or a zoom to 125 %) until the last one the
// course draws in the background is handed to the page and the page is
// drawn with it. Each change comes to a scale whose pictures are not drawn
// yet: the pictures of a third scale are drawn between, untimed.
enum PictureChange { ToFullScreen, ToZoom };

void BM_PicturesSharp(benchmark::State &state)
{
    const auto change = PictureChange(state.range(0));
    const int number = int(state.range(1));
    Course course;
    showAndSettle(course, 1);
    course.buildAll();
    showAndSettle(course, number);
    Page *page = course.buildPage(number);
    // The page alone on the screen: the main page, brought back beneath it
    // each time full screen ends, could take the focus and be the page the
    // next change acts on.
    course.buildPage(1)->hide();
    QSet<QByteArray> assets;
    for (const Capacitores::Control &row : page->definition().page.controls.rows())
        if (row.picture)
            assets.insert(row.picture);
    QSet<QByteArray> sharp;
    qint64 drawn = 0;
    QObject::connect(&course, &Course::pictureReady, page,
                     [&sharp, page](const QByteArray &asset, qreal scale) {
                         if (qFuzzyCompare(scale, page->scale()))
                             sharp.insert(asset);
                     });
    const auto windowAt = [page](qreal zoom) {
        return [page, zoom] {
            return !page->isFullScreen() && page->size() == page->designSize(zoom);
        };
    };
    for (auto _ : state) {
        state.PauseTiming();
        // Back to 100 % in a window, and the pictures of the page drawn for
        // a third scale: those of the change's scale are let go of.
        course.setFullScreen(false);
        course.resetZoom();
        settle(windowAt(1));
        for (const QByteArray &asset : assets)
            course.pictureSoon(asset.constData(), 1.75);
        course.settlePictures();
        settle([] { return false; }, 50);
        sharp.clear();
        state.ResumeTiming();
        if (change == ToFullScreen)
            course.setFullScreen(true);
        else
            course.zoomIn();
        settle([&] { return sharp.contains(assets); }, 5000);
        page->repaint();
        if (!sharp.contains(assets)) {
            state.SkipWithError("the pictures were not drawn sharp within 5 s");
            break;
        }
        drawn += sharp.size();
    }
    state.counters["pictures"] = double(assets.size());
    state.counters["drawn"] = double(drawn) / double(std::max<qint64>(1, state.iterations()));
    state.counters["scale"] = page->scale();
}
// The pages with the most and the largest pictures: photographs composed
// into figures (Form14, Form15, Form16) and three figures on one page (Form5).
BENCHMARK(BM_PicturesSharp)
    ->ArgNames({"change", "page"})
    ->ArgsProduct({{ToFullScreen, ToZoom}, {5, 14, 15, 16}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Between pages seen before, full screen.
void BM_FullScreenSwitch(benchmark::State &state)
{
    Course course;
    showAndSettle(course, 1);
    course.setFullScreen(true);
    for (int n : walk())
        showAndSettle(course, n);
    course.settlePictures();
    Capacitores::Bench::cycle(state, course, walk());
}
BENCHMARK(BM_FullScreenSwitch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The yardstick of a switch in full screen: a page seen before has let go of
// its window, so each switch maps a new window of the screen's size, whose
// buffer is new, and lets the one before go. Here an empty window does the
// same, until its first frame is drawn and it is active.
void BM_FullScreenEmptyWindow(benchmark::State &state)
{
    std::unique_ptr<QWidget> before;
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->setGeometry(QRect(QPoint(), screenSize()));
        window->setWindowState(Qt::WindowFullScreen);
        FrameWatch frames(window.get());
        frames.expect(screenSize());
        window->show();
        window->activateWindow();
        settle([&frames, &window] { return frames.drawn() && window->isActiveWindow(); });
        before = std::move(window);
    }
}
BENCHMARK(BM_FullScreenEmptyWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A page never shown before, full screen: laid out at the screen's scale as
// it comes, its pictures enlarged until they are drawn sharp.
void BM_FullScreenFirstShow(benchmark::State &state)
{
    Capacitores::Bench::firstShowings(state, walk(), [](Course &course) {
        showAndSettle(course, 1);
        course.setFullScreen(true);
        course.buildAll();
        return size_t(1);
    });
}
BENCHMARK(BM_FullScreenFirstShow)->Unit(benchmark::kMillisecond)->Iterations(129);

// Every page seen full screen, every zoomed picture drawn sharp: the
// process's high-water mark.
void BM_FullScreenMemory(benchmark::State &state)
{
    for (auto _ : state) {
        Course course;
        showAndSettle(course, 1);
        course.setFullScreen(true);
        for (int n : walk()) {
            showAndSettle(course, n);
            course.settlePictures();
        }
    }
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                state.counters["peak_MiB"] =
                    line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
}
BENCHMARK(BM_FullScreenMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char *argv[])
{
    return Capacitores::Bench::run(argc, argv);
}
