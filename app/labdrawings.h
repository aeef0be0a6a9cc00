// The drawings of the laboratory pages, painted from the values the page
// hands them, sharp at any device-pixel ratio. Each one tells a screen reader
// what it shows now through its accessible description.
#pragma once

#include <QColor>
#include <QWidget>

#include <array>
#include <optional>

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

// Voltage and current of the capacitor against time, from the moment the
// switch was turned, in time constants: τ … 5τ on the time axis; the voltage
// from 0 at the bottom, the current from its first value, + at the top and −
// at the bottom, 0 in the middle, so that the two curves never hide each
// other. Where the voltage changes, a mark shows where it stands after one τ:
// 63 % of the way from where it started to where it is going. The page moves
// it on; the plot only draws.
class RcPlot : public LabDrawing
{
    Q_OBJECT
public:
    struct Scene {
        bool charging = false;
        double v0 = 0;             // volts when the switch was turned
        double target = 0;         // E while charging, 0 while discharging
        double scale = 1;          // volts at the top of the voltage axis
        double elapsedTau = 0;     // time since, in time constants (0 … 5)
        QString voltsTop, ampsTop; // axis ends as the read-outs write them
    };

    static constexpr double spanTau = 5;

    using LabDrawing::LabDrawing;
    void setScene(const Scene &scene);
    const Scene &scene() const { return m_scene; }

    // The voltage the 1 τ mark stands at, or none where the voltage does not
    // change enough for a mark to mean anything.
    static std::optional<double> markVolts(const Scene &scene);

protected:
    QColor frameColour() const override;
    void paintFigure(QPainter &painter, const QRectF &room) const override;

private:
    Scene m_scene;
};

// Two to four capacitors in series or in parallel across a source.
class AssociationDrawing : public LabDrawing
{
    Q_OBJECT
public:
    struct Scene {
        int count = 4;
        bool series = true;
        std::array<QString, 4> values; // "2 uF"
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
