// A page of the course: one top-level window built from its table.
#pragma once

#include "pagedef.h"

#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QScreen;

namespace Capacitores {

class Builder;
class Course;

// How the course shows its pages: in a window at one of its zooms, or
// filling a screen, the page scaled as a whole to the largest size that fits.
struct View {
    qreal zoom = 1; // in a window: 1 (100 %), 1.25 … 3
    bool fullScreen = false;
    QScreen *screen = nullptr; // where; the primary screen when null
};

class Page : public QWidget
{
    Q_OBJECT
public:
    Page(const PageDef &definition, Course &course);
    ~Page() override;

    // Builds the page's controls, once.
    void build();
    bool isBuilt() const { return m_built; }

    int number() const { return m_definition.page.number; }
    const PageDef &definition() const { return m_definition; }
    Course &course() const { return m_course; }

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

    // The builder hands over each control it made, as its row gives it:
    // every layout of the page places it from there.
    void place(QWidget *widget, const Control &row, Font font);
    void addPicture(QLabel *label, const char *asset);

    // Lays the page out as the view says and puts its window in that state:
    // at the zoom, or full screen. A page already so is left as it is.
    void present(const View &view);
    // Out of sight, the window and what it was drawn into let go; showing
    // the page makes them again.
    void putAway();
    // The scale the page is laid out at (1 at 100 %), and where its design
    // stands in the window: at the top-left corner, or centred in a full
    // screen with margins of the page's colour.
    qreal scale() const { return m_scale; }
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
    // Family controls created before and after the page's own table.
    virtual void buildBefore(Builder &builder);
    virtual void buildAfter(Builder &builder);
    // After a new layout: what the family laid out itself (lines broken to a
    // width) is laid out again.
    virtual void laidOut();

    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[noreturn]] void missingControl(const char *name) const;
    void centre(const QScreen *screen);
    void showBuiltControls();
    void showPicture(QLabel *label, const char *asset);
    struct ControlPlacement;
    static int fitLine(QLabel *label, const ControlPlacement &placed, qreal scale);

    const PageDef &m_definition;
    Course &m_course;
    // A control as its row placed it at 100 %.
    struct ControlPlacement {
        QWidget *widget;
        QRect geometry;
        Font font; // unset: it writes in its holder's font
        Kind kind;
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
    qreal m_scale = 1;
    QPoint m_origin;
    bool m_fullScreen = false;
    bool m_positioned = false;
    bool m_built = false;
};

// The family class that fits the page's data; Page::build() makes its
// controls.
std::unique_ptr<Page> createPage(const PageDef &definition, Course &course);

} // namespace Capacitores
