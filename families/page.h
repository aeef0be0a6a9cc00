// A page of the course: one top-level window built from its table.
#pragma once

#include "builder.h"
#include "pagedef.h"
#include "pagehost.h"

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QScreen;

namespace Capacitores {

// How the course shows its pages: in a window at one of its zooms, or
// filling a screen, the page scaled as a whole to the largest size that fits.
struct View {
    // The zooms a window can take, 100 % first; a page's window is the size
    // of its design at one of them.
    static constexpr qreal zooms[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};
    qreal zoom = 1; // in a window: one of the zooms
    bool fullScreen = false;
    QScreen *screen = nullptr; // where; the primary screen when null
    // In a window: where the middle of the window's top edge stands on the
    // screen, so that pages of every height share one top-left corner; the
    // window keeps its place, around its middle, where unset.
    std::optional<QPoint> topMiddle;
    // Full screen where no window manager grants it: the window takes the
    // screen's geometry itself.
    bool sizeItself = false;
};

class Page : public QWidget
{
    Q_OBJECT
public:
    Page(const PageDef &definition, PageHost &course);
    ~Page() override;

    // Builds the page's controls, once.
    void build();
    bool isBuilt() const { return m_built; }

    int number() const { return m_definition.page.number; }
    const PageDef &definition() const { return m_definition; }
    // What the page needs of the course that holds it.
    PageHost &course() const { return m_course; }

    // The control with this objectName, anywhere on the page.
    template<class T = QWidget>
    T *control(const char *name) const
    {
        return findChild<T *>(QString::fromLatin1(name));
    }

    // A control the page's family cannot work without: where the table
    // lacks it, or has it of another kind, the program stops, naming the page
    // and the control.
    template<class T = QWidget>
    T *need(const char *name) const
    {
        if (T *widget = control<T>(name))
            return widget;
        missingControl(name);
    }

    // Decodes the page's pictures, once, in the copy that suits the screen
    // and the page's scale. Showing the page does this by itself.
    void preparePictures();

    // The builder hands over each control it made, as its row gives it, with
    // the font it keeps (unset: its holder's) and how its kind takes the
    // scale: every layout of the page places it from there.
    void place(QWidget *widget, const Control &row, Font font, Scaling scaling);
    void addPicture(QLabel *label, const char *asset);

    // Lays the page out as the view says and puts its window in that state:
    // at the zoom, or full screen. A page already so is left as it is.
    // A full-screen state is set before the window is mapped, on the screen
    // it is to fill. With `layOutNow` false only the window takes the view:
    // the page is laid out the next time it is presented (for pages beneath
    // the one in front, out of sight until then).
    void present(const View &view, bool layOutNow = true);
    // Out of sight, the window and what it was drawn into let go; showing
    // the page makes them again.
    void putAway();
    // The scale the page is laid out at (1 at 100 %), and where its design
    // stands in the window: at the top-left corner, or centred in a full
    // screen with margins of the page's colour. The scale is the page's
    // window's (Look::scaleOf), which its controls and dialogs read too.
    qreal scale() const;
    QRect area() const;
    // Every control at its row's geometry times `scale` from `origin`, its
    // font at its size times `scale`, its picture drawn for that scale.
    // Panels that fill the page cover the window, or only the design's area
    // where the window fills a screen.
    void layOut(qreal scale, QPoint origin = {}, bool fillsScreen = false);
    // The scale and origin that fit the design to a screen of that size.
    std::pair<qreal, QPoint> fitTo(QSize screen) const;
    // The size of the page's design at a scale.
    QSize designSize(qreal scale = 1) const;

Q_SIGNALS:
    // The student closed the window (close box or "Sair").
    void closed();

protected:
    // Once every control is built: the family finds the controls it works
    // with, and a page without one stops the program (need(), tableFault()),
    // before the page is ever shown.
    virtual void built();
    // After a new layout: what the family laid out itself (lines broken to a
    // width) is laid out again.
    virtual void laidOut();

    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[noreturn]] void missingControl(const char *name) const;
    void centre(const QScreen *screen);
    void showBuiltControls();
    void showPicture(QLabel *label, const char *asset);
    struct ControlPlacement;
    static int fitLine(QLabel *label, const ControlPlacement &placed, qreal scale);

    const PageDef &m_definition;
    PageHost &m_course;
    // A control as its row placed it at 100 %.
    struct ControlPlacement {
        QWidget *widget;
        QRect geometry;
        Font font; // unset: it writes in its holder's font
        Scaling scaling;
        const char *picture = nullptr; // pictures: the asset
        const char *text = nullptr;    // labels: the line the row gives
        bool fill = false;
    };
    std::vector<ControlPlacement> m_placed;
    struct PendingPicture {
        QLabel *label;
        const char *asset;
    };
    std::vector<PendingPicture> m_pictures;
    // Lines in letters too large for the glyph cache, which would otherwise
    // be filled as outlines at every repaint: drawn once on the page's
    // background, then copied.
    struct DrawnText {
        QString text;
        QFont font;
        QSize size;
        qint64 palette = 0;
        bool enabled = true;
        QPixmap pixels;
        bool sameAs(const DrawnText &o) const
        {
            return text == o.text && font == o.font && size == o.size && palette == o.palette
                && enabled == o.enabled;
        }
    };
    bool drawnAhead(const QLabel *label) const;
    static DrawnText drawnKey(const QLabel *label);
    void drawLargeTextAhead();
    bool paintLargeText(QLabel *label);
    QHash<const QObject *, DrawnText> m_drawnText;
    bool m_drawingText = false;
    QPoint m_origin;
    bool m_fullScreen = false;
    bool m_positioned = false;
    bool m_layoutDue = false; // presented without its layout, which follows when next presented
    bool m_built = false;
};

} // namespace Capacitores
