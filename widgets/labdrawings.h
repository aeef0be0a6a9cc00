// The drawings of the laboratory pages, painted from the values the page
// hands them, sharp at any device-pixel ratio. Each one tells a screen reader
// what it shows now through its accessible description.
#pragma once

#include "physics/rc.h"

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPolygonF>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

namespace Capacitores {

// A figure of the course: white ground inside a thin coloured frame, and the
// figure inside it. Everything the figure paints keeps within the frame, and
// no two of its texts overlap: the layout checks read what the last paint
// wrote.
class LabDrawing : public QWidget
{
    Q_OBJECT
public:
    explicit LabDrawing(QWidget *parent = nullptr);

    // The scale of the page the drawing is laid out on (Look::scaleOf): it
    // paints its figure of 100 % that many times larger, sharp at any size.
    qreal scale() const;
    // The room inside the frame, where the figure is painted, in the
    // figure's own units (those of 100 %).
    QRectF room() const;
    // The box each text of the last paint took.
    const QList<QRectF> &textBoxes() const { return m_textBoxes; }
    // The figure alone, without ground and frame, on a transparent image of
    // the widget's size: whatever is not transparent outside room() was
    // painted outside the frame.
    QImage figure(qreal devicePixelRatio = 1) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    virtual QColor frameColour() const = 0;
    virtual void paintFigure(QPainter &painter, const QRectF &room) const = 0;

    // Writes a text in a box, as QPainter::drawText does, and keeps the box
    // the text itself took.
    void write(QPainter &painter, const QRectF &box, int flags, const QString &text) const;
    void describe(const QString &description);
    // Texts painted earlier and drawn again from an image: their boxes count
    // as this paint's.
    void keepTextBoxes(const QList<QRectF> &boxes) const { m_textBoxes.append(boxes); }

private:
    mutable QList<QRectF> m_textBoxes;
};

// A plate capacitor seen obliquely, its plates stacked with the dielectric
// between them and wired alternately to the two terminals (each plate's
// terminal marked at its left). The charge sits on the facing surfaces: in
// every gap a row of signs on the face of the + plate and as many of the
// opposite sign on the face of the − plate, one sign for a set amount of
// charge that the legend states; field lines cross every gap, closer
// together where the field is stronger. Where the plates cannot all be
// shown, the stack is cut after the first gaps, which are all alike. The
// gaps are drawn to a scale that the legend states, enlarged by a factor
// where the distance is small. In breakdown a spark crosses the top gap.
//
// The student may drag the top plate up or down to change the distance, and
// a plate's right edge to change the area; the drawing says what was asked
// for and the page decides what it becomes.
class PlatesDrawing : public LabDrawing
{
    Q_OBJECT
public:
    struct Scene {
        QString material;  // "Vidro"
        QColor dielectric; // its colour
        double areaCm2 = 2;
        int plates = 2;
        double distanceCm = 0.1;
        double volts = 0;
        double coulombs = 0;    // on each terminal
        bool breakdown = false; // a spark crosses the dielectric
    };

    explicit PlatesDrawing(QWidget *parent = nullptr);
    void setScene(const Scene &scene);
    const Scene &scene() const { return m_scene; }

    // The charge on each facing surface: the terminal's charge shared by
    // its N − 1 faces that look onto a gap.
    static double faceCharge(double coulombs, int plates);
    // What one sign stands for: the power of ten at or below the charge of
    // a face, so that a face shows one to ten signs and twice the charge
    // shows twice the signs within a decade. 0 without charge.
    static double chargePerSign(double faceCoulombs);
    // Signs on each facing surface: 0 without charge, else 1 … 10.
    static int signsFor(double faceCoulombs);
    // Field lines drawn across each gap: none without voltage, else 2 … 9,
    // more (so closer together) as the field V/d grows.
    static int fieldLinesFor(double volts, double distanceCm);
    // How many times the gaps are enlarged on the drawing: 1, 2, 5, 10, 20
    // or 50, the largest that keeps the distance drawn within 1 cm of the
    // drawing's scale, so that a gap is never drawn thinner than 0,42 cm.
    static int distanceMagnification(double distanceCm);
    // Plates are numbered from the top; the even ones go to the + terminal.
    static bool isPositive(int plate) { return plate % 2 == 0; }

    // Where the figure stands in the drawing for the present scene, in the
    // figure's units: for the checks and for dragging.
    struct Layout {
        qreal left = 0, width = 0;    // front edge of every plate
        qreal depthX = 0, depthY = 0; // the plates' depth, seen obliquely
        qreal thick = 0;              // of a plate
        qreal bottom = 0;             // top of the lowest plate drawn
        qreal gap = 0;                // between two plates, drawn
        qreal pixelsPerCm = 0;        // of distance drawn, enlarged
        int gapsShown = 0;            // from the top
        bool cut = false;             // plates left out below
        QRectF legend;                // the lines of text at the foot
        qreal plateTop(int i) const { return bottom - (gapsShown - i) * (gap + thick); }
    };
    Layout layout() const;
    Layout layout(const QRectF &room) const;

Q_SIGNALS:
    // The student drags the top plate or a plate's edge: the distance or
    // the area the pointer asks for.
    void distanceDragged(double distanceCm);
    void areaDragged(double areaCm2);

protected:
    QColor frameColour() const override;
    void paintFigure(QPainter &painter, const QRectF &room) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Grip { None, Distance, Area };
    Grip gripAt(QPointF at) const;
    QString describeScene() const;
    void paintLegend(QPainter &p, const Layout &l) const;
    void paintGap(QPainter &p, const Layout &l, int upper) const;
    void paintFaceCharges(QPainter &p, const Layout &l, int upper) const;
    void paintFieldLines(QPainter &p, const Layout &l, int upper) const;
    void paintPlate(QPainter &p, const Layout &l, int i) const;
    void paintCut(QPainter &p, const Layout &l) const;
    void paintDistanceMark(QPainter &p, const Layout &l) const;
    void paintSpark(QPainter &p, const Layout &l) const;

    Scene m_scene;
    // A drag in progress: what it holds and where it last stood.
    Grip m_grip = Grip::None;
    QPointF m_from, m_last;
    qreal m_fromGap = 0, m_fromWidth = 0, m_fromPixelsPerCm = 0;
    int m_fromMagnification = 1;
};

// Battery E, resistor R, capacitor C and the two-way switch.
class CircuitDrawing : public LabDrawing
{
    Q_OBJECT
public:
    struct Scene {
        bool charging = false;
        QString e, r, c; // values as the read-outs write them
    };

    using LabDrawing::LabDrawing;
    void setScene(const Scene &scene);

protected:
    QColor frameColour() const override;
    void paintFigure(QPainter &painter, const QRectF &room) const override;

private:
    Scene m_scene;
};

// Voltage and current of the capacitor against time, as an oscilloscope
// keeps them: every stretch since the trace was last cleared, one continuous
// curve across the turns of the switch. The time axis counts time constants
// (ticks at every τ, a window of ten that moves on by five when the trace
// reaches its end); the voltage has a fixed axis from 0, ticked, with a
// dashed line at the battery's E; the current its own axis on the right, ±,
// its zero marked. Where the present stretch has run one τ, a mark says how
// far the voltage has come: 63 % of the change, from where it started to
// where it is going. The page moves the trace on; the plot only draws.
class RcPlot : public LabDrawing
{
    Q_OBJECT
public:
    struct Scene {
        std::vector<Physics::RcTrace::Stretch> trace;
        bool charging = false;
        double battery = 10;     // E, the dashed line
        double voltsReach = 10;  // the voltage axis reaches at least this
        double ampsReach = 1e-3; // and the current axis ± this
    };

    // The time shown at once, and how far the window moves on when the trace
    // reaches its end.
    static constexpr double windowTau = 10;
    static constexpr double pageTau = 5;

    // An axis from 0: its top (at or above `reach`) and the step of its
    // ticks, 1, 2 or 5 times a power of ten, at most `intervals` of them.
    struct Axis {
        double top = 1;
        double step = 1;
    };
    static Axis axisFor(double reach, int intervals);
    // Where the window starts for a trace that ends at `endTau`.
    static double windowStart(double endTau);

    using LabDrawing::LabDrawing;
    void setScene(Scene scene);
    const Scene &scene() const { return m_scene; }
    // The dots at the ends of the curves in the last paint, which no text
    // may cover.
    const QList<QRectF> &endDots() const { return m_endDots; }

    // The voltage the 1 τ mark of a stretch stands at, or none where the
    // voltage changes too little, against an axis reaching `voltsTop`, for a
    // mark to mean anything.
    static std::optional<double> markVolts(const Physics::RcTrace::Stretch &stretch,
                                           double voltsTop);
    // Charging towards an E below the capacitor's voltage: it discharges.
    static bool dischargesToE(const Physics::RcTrace::Stretch &stretch);

protected:
    QColor frameColour() const override;
    void paintFigure(QPainter &painter, const QRectF &room) const override;

private:
    struct Frame; // the plot's axes, mapped on the room
    Frame frameIn(const QRectF &room) const;
    void paintAxes(QPainter &p, const Frame &f) const;
    void paintTimeAxis(QPainter &p, const Frame &f) const;
    void paintVoltsAxis(QPainter &p, const Frame &f) const;
    void paintAmpsAxis(QPainter &p, const Frame &f) const;
    void paintTrace(QPainter &p, const Frame &f) const;
    static void strokeInPieces(QPainter &p, QPen pen, const QPolygonF &line);
    void paintOneTauMark(QPainter &p, const Frame &f) const;

    Scene m_scene;
    mutable QList<QRectF> m_endDots;
    // The axes change far less often than the curves move: they are painted
    // into an image once and drawn from it until what they show changes.
    struct AxesKey {
        QSize pixels;
        qreal ratio = 0, scale = 0;
        double fromTau = 0, voltsTop = 0, voltsStep = 0, ampsTop = 0, ampsStep = 0, ampsUnit = 0;
        double battery = 0;
        bool caption = false;
        bool operator==(const AxesKey &) const = default;
    };
    mutable AxesKey m_axesKey;
    mutable QImage m_axes;
    mutable QList<QRectF> m_axesTexts;
    // The 1 τ mark's label, likewise.
    mutable QString m_markText;
    mutable qreal m_markRatio = 0, m_markScale = 0;
    mutable QSizeF m_markSize;
    mutable QImage m_markImage;
};

// Two to four capacitors in series or in parallel across a source.
class AssociationDrawing : public LabDrawing
{
    Q_OBJECT
public:
    struct Scene {
        int count = 4;
        bool series = true;
        std::array<QString, 4> values; // "2 µF"
        QString source;                // "40 V"
    };

    using LabDrawing::LabDrawing;
    void setScene(const Scene &scene);

protected:
    QColor frameColour() const override;
    void paintFigure(QPainter &painter, const QRectF &room) const override;

private:
    Scene m_scene;
};

} // namespace Capacitores
