// The drawings of the laboratory pages, painted from the values the page
// hands them, sharp at any device-pixel ratio. Each one tells a screen reader
// what it shows now through its accessible description.
#pragma once

#include <QColor>
#include <QWidget>

#include <array>

namespace Capacitores {

// A figure of the course: white ground inside a thin coloured frame.
class LabDrawing : public QWidget
{
    Q_OBJECT
public:
    explicit LabDrawing(QWidget *parent = nullptr);

protected:
    // Paints the ground and the frame; returns the room inside the frame.
    QRectF paintGround(QPainter &painter, QColor frame) const;
    void describe(const QString &description);
};

// A plate capacitor seen obliquely, its plates stacked with the dielectric
// between them, "+" and "−" signs that grow in number with the charge and
// field lines across the gaps.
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

protected:
    void paintEvent(QPaintEvent *event) override;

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
    void paintEvent(QPaintEvent *event) override;

private:
    Scene m_scene;
};

// Voltage and current of the capacitor against time, from the moment the
// switch was turned, in time constants: τ … 5τ on the time axis, 63 % and
// 37 % on the voltage axis. The page moves it on; the plot only draws.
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

protected:
    void paintEvent(QPaintEvent *event) override;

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
    void paintEvent(QPaintEvent *event) override;

private:
    Scene m_scene;
};

} // namespace Capacitores
