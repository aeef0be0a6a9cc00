// The course: every page, made once when first needed, in catalogue order, and
// the moves between them.
#pragma once

#include "page.h"
#include "pagedef.h"
#include "pagehost.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <array>
#include <memory>
#include <span>
#include <utility>

class QAction;

namespace Capacitores {

class Page;

class Course : public PageHost
{
    Q_OBJECT
public:
    // The forty pages of the course, the three of the laboratory, then the
    // practice page.
    static constexpr int pageCount = 44;

    // The course's chance (the practice page's first série) comes from a
    // generator seeded by the system, or by `seed` where a run must replay.
    Course();
    explicit Course(quint32 seed);
    ~Course() override;

    // Form1 … FormN: builds the page's controls and connects its routes the
    // first time; afterwards only returns it.
    Page *buildPage(int number);
    // Shows a page: visible, in front and active, with the page that was
    // clicked left open beneath it.
    void show(int number);
    // Shows the main page, then builds the others; full screen if asked.
    void start(bool fullScreen = false);
    // Builds every page not built yet.
    void buildAll();

    QRandomGenerator &random() override { return m_random; }
    Exercise::AnswerBook &answers() override { return m_answers; }
    const Exercise::AnswerBook &answers() const { return m_answers; }
    int questionOf(int page) const override;

    QPixmap picture(const char *asset) override;
    // The same picture for a page laid out at `scale` (1.25 for 125 %): its
    // logical size is its size at 100 % times the scale, rounded to whole
    // pixels (Art::scaled), drawn for the screen's device-pixel ratio, which
    // it carries. At 1 it is picture(asset); at any other scale it is drawn
    // from the picture's vector source (Art::drawn), once per scale. The
    // pictures of one scale besides 100 % are kept at a time: asking for
    // another scale lets go of them (controls still showing them keep their
    // copy).
    QPixmap picture(const char *asset, qreal scale);
    // The same, without waiting for it: the picture for `scale` where it is
    // drawn already; otherwise the one of 100 % enlarged to its size, while
    // the sharp one is drawn in the background, after which pictureReady()
    // says so.
    QPixmap pictureSoon(const char *asset, qreal scale) override;
    // Waits for the pictures being drawn in the background and hands them
    // to their pages (for the gallery, the tests and the benchmarks).
    void settlePictures();
    // Pictures are being drawn in the background.
    bool picturesPending() const { return !m_picturesBeingDrawn.isEmpty(); }

    // The size of the course, which every page takes when it is shown: a
    // zoom in a window, or full screen, on the screen of the page in front.
    // The keys F11 and Ctrl+Shift+F (full screen and back), Esc (out of it),
    // Ctrl++ or Ctrl+= and Ctrl+− (the next zoom) and Ctrl+0 (100 %) change
    // it from any page, acting on the page the course last brought to the
    // front. Where the screen changes, the course follows it.
    const View &view() const { return m_view; }
    static constexpr const auto &zooms = View::zooms;
    // The zooms as a person reads them: "125, 150, 175, 200, 250, 300 %".
    static QString zoomSteps();
    // The actions behind those keys, on every page.
    const QList<QAction *> &keys() const { return m_keys; }
    // What those keys do. A key pressed while a change is still settling (a
    // page shown and not yet on the screen, a full screen not yet granted)
    // is held, and acts on the page in front once that change has settled,
    // in the order pressed; with nothing settling it acts at once.
    enum class SizeKey { FullScreen, Leave, ZoomIn, ZoomOut, ResetZoom };
    void press(SizeKey key);
    // A change the course started that has not settled yet, or keys held
    // until it has.
    bool settling() const { return m_settling || !m_held.empty(); }
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void setFullScreen(bool fullScreen);

    // The page definitions in catalogue order.
    static std::span<const PageDef *const> catalogue();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // The main page was closed: the program ends.
    void finished();

private:
    void connectRoutes(int from);
    void setView(const View &view);
    void makeKeys();
    void adopt(Page *page);
    // The view where the page in front is: its screen, and the middle that
    // pages in a window stand around.
    View here();
    // The largest zoom whose window fits the free area of the screen.
    qreal largestZoom(const Page *page, const QScreen *screen) const;
    // A screen changed its geometry, came or went.
    void screenChanged();
    void watchScreen(QScreen *screen);
    void follow(Page *page);
    // The windows beneath the page in front take the course's size.
    void sizeBeneath();
    bool movedByStudent(const Page *page) const;
    static QPoint topMiddle(const QRect &window);
    // Checks that a full-screen page fills its screen once the window
    // manager had its say, and mends it where it did not: a first look, then
    // a few more, after which what could be done is done.
    void holdFullScreen(Page *page, int tries = 0);
    static constexpr int firstHoldLookMs = 150;
    static constexpr int holdLookMs = 200;
    static constexpr int holdLooks = 5;
    // As long as a window's change is waited for before keys held act.
    static constexpr int settlingLimitMs = firstHoldLookMs + holdLooks * holdLookMs;
    // In full screen only the page in front is seen: those beneath are put
    // out of sight, which spares the memory of their screen-sized windows,
    // and come back as they were when full screen ends or the page in front
    // is closed.
    void coverBeneath(Page *front);
    void uncover();
    void pageClosed(Page *page);
    void act(SizeKey key);
    // The change just started on this page settles with its real events:
    // its window exposed and, in full screen, filling its screen (or the
    // full-screen check giving its verdict).
    void awaitSettling(Page *page);
    bool isSettled(const Page *page) const;
    void checkSettled();
    void release(Page *page);
    void runHeldLater();
    void runHeld();
    // Where the held keys leave the course: full screen or not.
    bool fullScreenAhead() const;
    // The page the course last brought to the front that is still in sight,
    // or the main page.
    Page *front() const;

    Exercise::AnswerBook m_answers;
    QRandomGenerator m_random;
    QHash<QByteArray, QPixmap> m_pictures;
    // A picture at a scale other than 100 %: its asset and the scale, which
    // are the picture's name, not a scale the course keeps.
    using ScaledPicture = std::pair<QByteArray, qreal>;
    // Lets go of the pictures of every scale but this one, drawn or still
    // being drawn; says whether there were any still being drawn.
    bool keepOnlyPicturesOf(qreal scale);
    QHash<ScaledPicture, QPixmap> m_scaledPictures;
    QSet<ScaledPicture> m_picturesBeingDrawn; // in the background, now
    QHash<ScaledPicture, QPixmap> m_standIns; // of those being drawn
    View m_view;
    QList<QAction *> m_keys;
    QAction *m_leave = nullptr; // Esc, only in full screen
    // Where the pages in a window stand: the middle of their top edge, one
    // for all, and the geometry the course last gave each page (a page found
    // elsewhere was moved by the student, and the others follow it).
    QPoint m_topMiddle;
    QHash<const Page *, QRect> m_placed;
    // No window manager grants full screen here: the course sizes the
    // window itself.
    bool m_sizeItself = false;
    QTimer m_beneath;       // sizes the windows beneath, a moment after a change
    bool m_managed = false; // a window manager framed a page: it is there

    Page *m_settling = nullptr;  // the page whose change is settling
    std::vector<SizeKey> m_held; // keys pressed meanwhile, first first
    bool m_checkPosted = false;  // a look at the settling page is on its way
    QObject *m_settleWatch = nullptr;
    std::vector<Page *> m_order;   // pages in the order they last came to the front
    std::vector<Page *> m_covered; // put out of sight under a full-screen page, lowest first
    std::array<std::unique_ptr<Page>, pageCount> m_pages;
    // Draws zoomed pictures away from the pages; waited for before the
    // course goes. Last, so that it goes first.
    QThreadPool m_painters;
};

} // namespace Capacitores
