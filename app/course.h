// The course: every page, made once when first needed, in catalogue order, and
// the moves between them.
#pragma once

#include "../exercise/resultsheet.h"
#include "page.h"
#include "pagedef.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSet>
#include <QThreadPool>

#include <array>
#include <memory>
#include <span>

namespace Capacitores {

class Page;

class Course : public QObject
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

    QRandomGenerator &random() { return m_random; }
    // What the student answered in this run: the count of right answers and
    // the result sheet.
    Exercise::AnswerBook &answers() { return m_answers; }
    const Exercise::AnswerBook &answers() const { return m_answers; }
    // Question 1 … 20 of a question page, in catalogue order; 0 for any
    // other page.
    static int questionOf(int page);

    // A picture of the assets ("icons/right"), decoded once for the whole
    // course in the copy that suits the screen; every control showing it
    // shares that copy.
    QPixmap picture(const char *asset);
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
    QPixmap pictureSoon(const char *asset, qreal scale);
    // Waits for the pictures being drawn in the background and hands them
    // to their pages (for the gallery, the tests and the benchmarks).
    void settlePictures();

    // The size of the course, which every page takes when it is shown: a
    // zoom in a window, or full screen. The keys F11 and Ctrl+Shift+F (full
    // screen and back), Esc (out of it), Ctrl++ or Ctrl+= and Ctrl+− (the
    // next zoom) and Ctrl+0 (100 %) change it from any page.
    const View &view() const { return m_view; }
    static constexpr qreal zooms[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};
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
    // The sharp picture for `scale` that pictureSoon() promised is drawn.
    void pictureReady(const QByteArray &asset, qreal scale);

private:
    void connectRoutes(int from);
    void setView(const View &view);
    bool takeKey(QObject *watched, QKeyEvent *key);
    // In full screen only the page in front is seen: those beneath are put
    // out of sight, which spares the memory of their screen-sized windows,
    // and come back as they were when full screen ends or the page in front
    // is closed.
    void coverBeneath(Page *front);
    void uncover();
    void pageClosed(Page *page);
    // The page in front, or the main page.
    Page *front() const;

    Exercise::AnswerBook m_answers;
    QRandomGenerator m_random;
    QHash<QByteArray, QPixmap> m_pictures;
    QHash<QByteArray, QPixmap> m_scaledPictures;
    qreal m_scaledPicturesScale = 1.0;
    QSet<QByteArray> m_drawing; // pictures of that scale drawn in the background now
    View m_view;
    std::vector<Page *> m_order;   // pages in the order they last came to the front
    std::vector<Page *> m_covered; // put out of sight under a full-screen page, lowest first
    std::array<std::unique_ptr<Page>, pageCount> m_pages;
    // Draws zoomed pictures away from the pages; waited for before the
    // course goes. Last, so that it goes first.
    QThreadPool m_painters;
};

} // namespace Capacitores
