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
// terminal marked at its left), "+" and "−" signs on the outer plates that
// grow in number with the charge, and field lines across the gaps.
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
        double coulombs = 0;
    };

    using LabDrawing::LabDrawing;
    void setScene(const Scene &scene);
    const Scene &scene() const { return m_scene; }

    // How many signs stand on each plate for a charge: none without charge,
    // one more for every decade, up to twelve.
    static int signsFor(double coulombs);
    // Field lines drawn in each gap: none without voltage, more as the field
    // V/d grows.
    static int fieldLinesFor(double volts, double distanceCm);
    // Plates are numbered from the top; the even ones go to the + terminal.
    static bool isPositive(int plate) { return plate % 2 == 0; }

protected:
    QColor frameColour() const override;
    void paintFigure(QPainter &painter, const QRectF &room) const override;

private:
    Scene m_scene;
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
