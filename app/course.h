// The course: every page, made once when first needed, in catalogue order, and
// the moves between them.
#pragma once

#include "../exercise/counter.h"
#include "pagedef.h"

#include <QHash>
#include <QObject>
#include <QPixmap>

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

    Course();
    ~Course() override;

    // Form1 … FormN: builds the page's controls and connects its routes the
    // first time; afterwards only returns it.
    Page *buildPage(int number);
    // Shows a page: visible, in front and active, with the page that was
    // clicked left open beneath it.
    void show(int number);
    // Shows the main page, then builds the others.
    void start();
    // Builds every page not built yet.
    void buildAll();

    Exercise::Counter &acertos() { return m_acertos; }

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

    // The page definitions in catalogue order.
    static std::span<const PageDef *const> catalogue();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // The main page was closed: the program ends.
    void finished();

private:
    void connectRoutes(int from);

    Exercise::Counter m_acertos;
    QHash<QByteArray, QPixmap> m_pictures;
    QHash<QByteArray, QPixmap> m_scaledPictures;
    qreal m_scaledPicturesScale = 1.0;
    std::array<std::unique_ptr<Page>, pageCount> m_pages;
};

} // namespace Capacitores
