#include "labdrawings.h"

#include "look.h"
#include "physics/format.h"
#include "physics/rc.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Capacitores {

namespace {

using Physics::formatLab;
using Physics::formatNumber;

const QColor ink(0, 0, 0);
const QColor positive(200, 0, 0);
const QColor negative(0, 0, 200);
const QString minusSign(QChar(0x2212));
// The least room left between the values of two capacitors side by side.
constexpr qreal valueGap = 10;

QFont drawingFont(int px, bool isBold = false)
{
    return Look::qfont(isBold ? bold(px, Colours::clBlack) : regular(px, Colours::clBlack));
}

// The largest of the sizes, from `px` down to `smallest`, at which every text
// is at most `width` wide in bold.
int fittingSize(const QStringList &texts, qreal width, int px, int smallest)
{
    for (; px > smallest; --px) {
        const QFontMetricsF metrics(drawingFont(px, true));
        if (std::all_of(texts.cbegin(), texts.cend(), [&](const QString &text) {
                return metrics.horizontalAdvance(text) <= width;
            }))
            break;
    }
    return px;
}

// A capacitor symbol: two plates across the wire at `at`, the wire running
// horizontally (plates upright) or vertically (plates flat).
void capacitorSymbol(QPainter &p, QPointF at, bool horizontalWire, qreal plate = 22, qreal gap = 6)
{
    p.save();
    p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::FlatCap));
    if (horizontalWire) {
        p.drawLine(QPointF(at.x() - gap / 2, at.y() - plate / 2),
                   QPointF(at.x() - gap / 2, at.y() + plate / 2));
        p.drawLine(QPointF(at.x() + gap / 2, at.y() - plate / 2),
                   QPointF(at.x() + gap / 2, at.y() + plate / 2));
    } else {
        p.drawLine(QPointF(at.x() - plate / 2, at.y() - gap / 2),
                   QPointF(at.x() + plate / 2, at.y() - gap / 2));
        p.drawLine(QPointF(at.x() - plate / 2, at.y() + gap / 2),
                   QPointF(at.x() + plate / 2, at.y() + gap / 2));
    }
    p.restore();
}

// A small "+" or "−" drawn with strokes, centred at `at`: a terminal mark
// where there is no room for a letter.
void polarityMark(QPainter &p, QPointF at, bool plus, qreal size = 3)
{
    p.save();
    p.setPen(QPen(plus ? positive : negative, 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(at.x() - size, at.y()), QPointF(at.x() + size, at.y()));
    if (plus)
        p.drawLine(QPointF(at.x(), at.y() - size), QPointF(at.x(), at.y() + size));
    p.restore();
}

// A battery of two cells with its long (+) plate on top, centred at `at` on
// a vertical wire, its terminals marked to its right.
void batterySymbol(QPainter &p, QPointF at)
{
    p.save();
    p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::FlatCap));
    for (int cell = 0; cell < 2; ++cell) {
        const qreal y = at.y() - 9 + cell * 10;
        p.drawLine(QPointF(at.x() - 12, y), QPointF(at.x() + 12, y));
        p.drawLine(QPointF(at.x() - 6, y + 5), QPointF(at.x() + 6, y + 5));
    }
    p.restore();
    polarityMark(p, QPointF(at.x() + 19, at.y() - 15), true);
    polarityMark(p, QPointF(at.x() + 19, at.y() + 15), false);
}

void resistorSymbol(QPainter &p, QPointF from, qreal length)
{
    // A zigzag of six teeth on a horizontal wire.
    QPainterPath path(from);
    const int teeth = 6;
    const qreal step = length / (teeth * 2);
    for (int i = 0; i < teeth * 2; ++i)
        path.lineTo(from.x() + step * (i + 1) - step / 2, from.y() + (i % 2 ? 6 : -6));
    path.lineTo(from.x() + length, from.y());
    p.drawPath(path);
}

void dot(QPainter &p, QPointF at)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(at, 2.5, 2.5);
    p.restore();
}

} // namespace

LabDrawing::LabDrawing(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

qreal LabDrawing::scale() const
{
    return Look::scaleOf(this);
}

QRectF LabDrawing::room() const
{
    // Inside the two-pixel frame drawn two pixels in from the edge.
    return QRectF(QPointF(), QSizeF(size()) / scale()).adjusted(4, 4, -4, -4);
}

void LabDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.scale(scale(), scale());
    painter.setPen(QPen(frameColour(), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(room().adjusted(-2, -2, 2, 2));
    painter.setRenderHint(QPainter::Antialiasing);
    m_textBoxes.clear();
    paintFigure(painter, room());
}

QImage LabDrawing::figure(qreal devicePixelRatio) const
{
    QImage image(size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale(), scale());
    painter.setRenderHint(QPainter::Antialiasing);
    m_textBoxes.clear();
    paintFigure(painter, room());
    return image;
}

void LabDrawing::write(QPainter &painter, const QRectF &box, int flags, const QString &text) const
{
    QRectF taken;
    painter.drawText(box, flags, text, &taken);
    m_textBoxes.append(taken);
}

void LabDrawing::describe(const QString &description)
{
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

// --- Plates ------------------------------------------------------------------

namespace {

const QColor fieldColour(90, 0, 120);

// "1 sinal +", "3 sinais −"
QString signs(int count, bool plus)
{
    return QStringLiteral("%1 %2 %3")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("sinal") : QStringLiteral("sinais"),
             plus ? QStringLiteral("+") : minusSign);
}

} // namespace

PlatesDrawing::PlatesDrawing(QWidget *parent)
    : LabDrawing(parent)
{
    // The pointer changes over what can be dragged.
    setMouseTracking(true);
}

double PlatesDrawing::faceCharge(double coulombs, int plates)
{
    return plates > 1 && coulombs > 0 ? coulombs / (plates - 1) : 0;
}

double PlatesDrawing::chargePerSign(double faceCoulombs)
{
    if (!(faceCoulombs > 0) || !std::isfinite(faceCoulombs))
        return 0;
    // Within a hair of the next decade, the next decade: 9,9996 nC is
    // written "10 nC" and shows one sign of 10 nC, not ten of 1 nC.
    return std::pow(10.0, std::floor(std::log10(faceCoulombs * (1 + 1e-9)) + 0.0004));
}

int PlatesDrawing::signsFor(double faceCoulombs)
{
    const double each = chargePerSign(faceCoulombs);
    if (each == 0)
        return 0;
    return std::clamp(int(std::lround(faceCoulombs / each)), 1, 10);
}

int PlatesDrawing::fieldLinesFor(double volts, double distanceCm)
{
    if (!(volts > 0) || !(distanceCm > 0))
        return 0;
    // From 1 V/cm (two lines) to 60.000 V/cm (nine lines).
    const double field = volts / distanceCm;
    return std::clamp(int(std::round(2 + 7 * std::log10(field) / std::log10(60000.0))), 2, 9);
}

int PlatesDrawing::distanceMagnification(double distanceCm)
{
    for (int times : {50, 20, 10, 5, 2})
        if (distanceCm * times <= 1 + 1e-9)
            return times;
    return 1;
}

PlatesDrawing::Layout PlatesDrawing::layout() const
{
    return layout(room());
}

PlatesDrawing::Layout PlatesDrawing::layout(const QRectF &room) const
{
    const Scene &s = m_scene;
    Layout l;
    const qreal legendLine = 13;
    l.legend = QRectF(room.left(), room.bottom() - 3 * legendLine, room.width(), 3 * legendLine);
    // The plates' width follows the side of a square plate of area A; left
    // of the stack stand the gap's measure and each plate's terminal.
    const qreal marks = 40;
    l.width = 80 + 100 * std::sqrt(std::clamp(s.areaCm2, 0.0, 100.0) / 100);
    l.depthX = l.width * 0.3;
    l.depthY = l.width * 0.14;
    l.thick = 4;
    l.left = room.left() + marks + (room.width() - marks - l.width - l.depthX) / 2;
    // At most three gaps; beyond them the stack is cut after two, all the
    // gaps being alike.
    const int gaps = std::max(1, s.plates - 1);
    l.cut = gaps > 3;
    l.gapsShown = l.cut ? 2 : gaps;
    const qreal cutRoom = l.cut ? 18 : 0;
    const qreal highest = room.top() + 2 + 180 * 0.14; // the top face of the widest plate
    l.bottom = l.legend.top() - 4 - cutRoom - l.thick;
    // One centimetre drawn fills the room the gaps have, up to 100 pixels;
    // the magnification keeps every distance within it, and at least 0,42 of it.
    const qreal unit = std::min<qreal>(100, (l.bottom - highest) / l.gapsShown - l.thick);
    l.pixelsPerCm = unit * distanceMagnification(s.distanceCm);
    l.gap = std::min(unit, std::clamp(s.distanceCm, 0.01, 1.0) * l.pixelsPerCm);
    return l;
}

void PlatesDrawing::setScene(const Scene &scene)
{
    m_scene = scene;
    m_scene.plates = std::max(2, scene.plates);
    describe(describeScene());
    update();
}

QString PlatesDrawing::describeScene() const
{
    const Scene &s = m_scene;
    const int plates = s.plates;
    const double face = faceCharge(s.coulombs, plates);
    const int count = signsFor(face);
    const int lines = fieldLinesFor(s.volts, s.distanceCm);
    QString text = QStringLiteral("Capacitor de %1 placas com dielétrico de %2 entre elas, "
                                  "placas de %3 cm² a %4 cm uma da outra, ligadas "
                                  "alternadamente aos terminais: %5 ao + e %6 ao %7; ")
                       .arg(plates)
                       .arg(s.material.toLower(), formatNumber(s.areaCm2),
                            Physics::formatFixed(s.distanceCm, 2))
                       .arg((plates + 1) / 2)
                       .arg(plates / 2)
                       .arg(minusSign);
    if (count == 0) {
        text += QStringLiteral("sem carga, sem sinais nas placas e sem linhas de campo.");
    } else {
        text += QStringLiteral("em cada espaço entre placas, %1 na face da placa ligada ao + e "
                               "%2 na face da placa ligada ao %3 (cada sinal = %4), e %5 "
                               "linhas de campo de uma face à outra.")
                    .arg(signs(count, true), signs(count, false), minusSign,
                         formatLab(chargePerSign(face), QStringLiteral("C"),
                                   Physics::LabFigures::Setting))
                    .arg(lines);
    }
    if (plates - 1 > 3)
        text += QStringLiteral(" Desenhados os 2 primeiros dos %1 espaços, todos iguais.")
                    .arg(plates - 1);
    if (const int times = distanceMagnification(s.distanceCm); times > 1)
        text += QStringLiteral(" Distâncias desenhadas %1 vezes maiores.").arg(times);
    if (s.breakdown)
        text += QStringLiteral(" Uma faísca atravessa o dielétrico: ruptura.");
    text += QStringLiteral(" Arraste a placa de cima para mudar a distância e a borda direita "
                           "das placas para mudar a área.");
    return text;
}

QColor PlatesDrawing::frameColour() const
{
    return QColor(0, 127, 0);
}

void PlatesDrawing::paintFigure(QPainter &p, const QRectF &room) const
{
    const Layout l = layout(room);
    paintLegend(p, l);
    // From the back (lowest plate) forward: each gap's dielectric with its
    // field and charges, then the plate above it.
    for (int i = l.gapsShown; i >= 0; --i) {
        if (i < l.gapsShown)
            paintGap(p, l, i);
        paintPlate(p, l, i);
    }
    if (l.cut)
        paintCut(p, l);
    if (m_scene.breakdown)
        paintSpark(p, l);
    paintDistanceMark(p, l);
}

void PlatesDrawing::paintLegend(QPainter &p, const Layout &l) const
{
    // What the figure shows, in the course's words, on three lines at its foot.
    const Scene &s = m_scene;
    const double each = chargePerSign(faceCharge(s.coulombs, s.plates));
    const int times = distanceMagnification(s.distanceCm);
    QString distances = QStringLiteral("A = %1 cm²  ·  d = %2 cm")
                            .arg(formatNumber(s.areaCm2), Physics::formatFixed(s.distanceCm, 2));
    if (times > 1)
        distances += QStringLiteral("  ·  distâncias ×%1").arg(times);
    const QStringList lines = {
        QStringLiteral("%1 placas  ·  %2").arg(s.plates).arg(s.material), distances,
        each > 0 ? QStringLiteral("cada sinal = ")
                // A decade, exact: "1 nC".
                + formatLab(each, QStringLiteral("C"), Physics::LabFigures::Setting)
                 : QStringLiteral("sem carga")};
    p.setPen(frameColour());
    p.setFont(drawingFont(fittingSize(lines, l.legend.width(), 11, 8), true));
    const qreal line = l.legend.height() / lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i)
        write(p, QRectF(l.legend.left(), l.legend.top() + i * line, l.legend.width(), line),
              Qt::AlignCenter, lines[i]);
}

void PlatesDrawing::paintGap(QPainter &p, const Layout &l, int upper) const
{
    // The block of dielectric under plate `upper`: its front and right side.
    const qreal y = l.plateTop(upper) + l.thick, below = l.plateTop(upper + 1);
    QColor fill = m_scene.dielectric;
    fill.setAlpha(150);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(QRectF(l.left, y, l.width, below - y));
    QPolygonF side;
    side << QPointF(l.left + l.width, y) << QPointF(l.left + l.width + l.depthX, y - l.depthY)
         << QPointF(l.left + l.width + l.depthX, below - l.depthY)
         << QPointF(l.left + l.width, below);
    p.setBrush(fill.darker(115));
    p.drawPolygon(side);
    paintFieldLines(p, l, upper);
    paintFaceCharges(p, l, upper);
}

void PlatesDrawing::paintFieldLines(QPainter &p, const Layout &l, int upper) const
{
    // From the + face to the − face, evenly across the plate: the more
    // lines, the closer together, the stronger the field. The arrow halfway.
    const int lines = fieldLinesFor(m_scene.volts, m_scene.distanceCm);
    const qreal y0 = l.plateTop(upper) + l.thick + 1, y1 = l.plateTop(upper + 1) - 1;
    const qreal dir = isPositive(upper) ? 1 : -1; // down when the upper plate is +
    const qreal middle = (y0 + y1) / 2, head = std::min<qreal>(3.5, (y1 - y0) / 4);
    p.setPen(QPen(fieldColour, 1.2));
    for (int n = 0; n < lines; ++n) {
        const qreal x = l.left + l.width * (n + 0.5) / lines;
        p.drawLine(QPointF(x, y0), QPointF(x, y1));
        const QPointF tip(x, middle + dir * head / 2);
        p.drawLine(tip, QPointF(x - head * 0.8, tip.y() - dir * head));
        p.drawLine(tip, QPointF(x + head * 0.8, tip.y() - dir * head));
    }
}

void PlatesDrawing::paintFaceCharges(QPainter &p, const Layout &l, int upper) const
{
    // The charge on the two faces that look onto the gap: the upper plate's
    // underside and the lower plate's top, opposite in sign, equal in number.
    const int count = signsFor(faceCharge(m_scene.coulombs, m_scene.plates));
    const qreal under = l.plateTop(upper) + l.thick + 3.5, over = l.plateTop(upper + 1) - 3.5;
    for (int k = 0; k < count; ++k) {
        // Between the field lines' feet rather than on them.
        const qreal x = l.left + l.width * (k + 0.5) / count + 2.5;
        polarityMark(p, QPointF(x, under), isPositive(upper), 2.5);
        polarityMark(p, QPointF(x, over), isPositive(upper + 1), 2.5);
    }
}

void PlatesDrawing::paintPlate(QPainter &p, const Layout &l, int i) const
{
    // The plate: its top face, its front edge and its side; its terminal, as
    // it is wired, at its left.
    const qreal y = l.plateTop(i);
    const QColor metal(170, 170, 180);
    p.setPen(QPen(ink, 1));
    QPolygonF face;
    face << QPointF(l.left, y) << QPointF(l.left + l.width, y)
         << QPointF(l.left + l.width + l.depthX, y - l.depthY)
         << QPointF(l.left + l.depthX, y - l.depthY);
    p.setBrush(metal.lighter(120));
    p.drawPolygon(face);
    p.setBrush(metal);
    p.drawRect(QRectF(l.left, y, l.width, l.thick));
    QPolygonF side;
    side << QPointF(l.left + l.width, y) << QPointF(l.left + l.width + l.depthX, y - l.depthY)
         << QPointF(l.left + l.width + l.depthX, y - l.depthY + l.thick)
         << QPointF(l.left + l.width, y + l.thick);
    p.setBrush(metal.darker(120));
    p.drawPolygon(side);
    polarityMark(p, QPointF(l.left - 7, y + l.thick / 2), isPositive(i), 3);
}

void PlatesDrawing::paintCut(QPainter &p, const Layout &l) const
{
    // The plates left out, all like those drawn.
    const int hidden = m_scene.plates - (l.gapsShown + 1);
    p.setPen(ink);
    p.setFont(drawingFont(11, true));
    write(p, QRectF(l.left, l.bottom + l.thick + 1, l.width, 16), Qt::AlignCenter,
          QStringLiteral("⋮  mais %1 %2")
              .arg(hidden)
              .arg(hidden == 1 ? QStringLiteral("placa") : QStringLiteral("placas")));
}

void PlatesDrawing::paintDistanceMark(QPainter &p, const Layout &l) const
{
    // The gap d beside the first pair of plates.
    p.setPen(QPen(ink, 1));
    const qreal dx = l.left - 18;
    const qreal y0 = l.plateTop(0) + l.thick / 2, y1 = l.plateTop(1) + l.thick / 2;
    p.drawLine(QPointF(dx, y0), QPointF(dx, y1));
    p.drawLine(QPointF(dx - 3, y0), QPointF(dx + 3, y0));
    p.drawLine(QPointF(dx - 3, y1), QPointF(dx + 3, y1));
    p.setFont(drawingFont(11, true));
    write(p, QRectF(dx - 18, (y0 + y1) / 2 - 7, 14, 14), Qt::AlignCenter, QStringLiteral("d"));
}

void PlatesDrawing::paintSpark(QPainter &p, const Layout &l) const
{
    // A jagged discharge across the top gap, from face to face.
    const qreal y0 = l.plateTop(0) + l.thick, y1 = l.plateTop(1);
    const qreal x = l.left + l.width * 0.62;
    QPainterPath bolt(QPointF(x, y0));
    const int zigs = 5;
    for (int k = 1; k < zigs; ++k)
        bolt.lineTo(x + (k % 2 ? 6 : -6), y0 + (y1 - y0) * k / zigs);
    bolt.lineTo(x, y1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 120, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
    p.setPen(QPen(QColor(255, 250, 150), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
}

PlatesDrawing::Grip PlatesDrawing::gripAt(QPointF at) const
{
    const Layout l = layout();
    const qreal top = l.plateTop(0);
    const qreal right = l.left + l.width;
    // The right edge of the stack, its sides seen obliquely: the area.
    if (at.x() >= right - 4 && at.x() <= right + l.depthX + 4 && at.y() >= top - l.depthY - 2
        && at.y() <= l.bottom + l.thick + 2)
        return Grip::Area;
    // The top plate, its face and its edge: the distance.
    if (at.x() >= l.left - 2 && at.x() < right - 4 + l.depthX && at.y() >= top - l.depthY - 3
        && at.y() <= top + l.thick + 3)
        return Grip::Distance;
    return Grip::None;
}

void PlatesDrawing::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position() / scale();
    m_grip = event->button() == Qt::LeftButton ? gripAt(at) : Grip::None;
    if (m_grip == Grip::None) {
        LabDrawing::mousePressEvent(event);
        return;
    }
    const Layout l = layout();
    m_from = m_last = at;
    m_fromGap = l.gap;
    m_fromWidth = l.width;
    m_fromPixelsPerCm = l.pixelsPerCm;
    m_fromMagnification = distanceMagnification(m_scene.distanceCm);
    event->accept();
}

void PlatesDrawing::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position() / scale();
    switch (m_grip) {
    case Grip::None:
        switch (gripAt(at)) {
        case Grip::Distance: setCursor(Qt::SizeVerCursor); break;
        case Grip::Area: setCursor(Qt::SizeHorCursor); break;
        case Grip::None: unsetCursor(); break;
        }
        return;
    case Grip::Distance: {
        // Where the picture has changed its scale under the pointer, the drag
        // goes on from where it was at the new scale.
        if (const int times = distanceMagnification(m_scene.distanceCm);
            times != m_fromMagnification) {
            const Layout l = layout();
            m_from = m_last;
            m_fromGap = l.gap;
            m_fromPixelsPerCm = l.pixelsPerCm;
            m_fromMagnification = times;
        }
        m_last = at;
        // The lowest plate stays; every gap drawn opens by its share.
        const qreal gap = m_fromGap + (m_from.y() - at.y()) / layout().gapsShown;
        Q_EMIT distanceDragged(gap / m_fromPixelsPerCm);
        return;
    }
    case Grip::Area: {
        const qreal side = std::clamp((m_fromWidth + at.x() - m_from.x() - 80) / 100, 0.0, 1.0);
        Q_EMIT areaDragged(100 * side * side);
        return;
    }
    }
}

void PlatesDrawing::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_grip == Grip::None) {
        LabDrawing::mouseReleaseEvent(event);
        return;
    }
    m_grip = Grip::None;
    mouseMoveEvent(event); // the cursor for where the pointer now is
}

// --- Circuit -------------------------------------------------------------------

void CircuitDrawing::setScene(const Scene &scene)
{
    m_scene = scene;
    describe(QStringLiteral("Circuito: bateria E de %1, resistor R de %2 e capacitor C de %3; "
                            "a chave está em %4.")
                 .arg(scene.e, scene.r, scene.c,
                      scene.charging ? QStringLiteral("CARREGAR") : QStringLiteral("DESCARREGAR")));
    update();
}

QColor CircuitDrawing::frameColour() const
{
    return QColor(127, 63, 0);
}

void CircuitDrawing::paintFigure(QPainter &p, const QRectF &room) const
{
    const Scene &s = m_scene;

    const qreal top = room.top() + 30, bottom = room.bottom() - 16;
    const qreal batteryX = room.left() + 58;
    const qreal charge = room.left() + 110; // contact CARREGAR
    const qreal discharge = top + 34;       // contact DESCARREGAR, below it
    const qreal pivot = room.left() + 146;
    const qreal capX = room.right() - 40;
    const qreal middle = (top + bottom) / 2;

    p.setPen(QPen(ink, 1.5));
    // Battery on the left, + up.
    p.drawLine(QPointF(batteryX, top), QPointF(batteryX, middle - 12));
    p.drawLine(QPointF(batteryX, middle + 8), QPointF(batteryX, bottom));
    batterySymbol(p, QPointF(batteryX, middle));
    p.setPen(QPen(ink, 1.5));
    p.drawLine(QPointF(batteryX, top), QPointF(charge, top));
    // The discharge contact, straight down to the bottom wire.
    p.drawLine(QPointF(charge, discharge), QPointF(charge, bottom));
    p.drawLine(QPointF(batteryX, bottom), QPointF(capX, bottom));
    // Switch blade from the pivot to the chosen contact.
    dot(p, QPointF(charge, top));
    dot(p, QPointF(charge, discharge));
    dot(p, QPointF(pivot, top));
    p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(pivot, top),
               s.charging ? QPointF(charge + 3, top - 1) : QPointF(charge + 3, discharge - 2));
    // Resistor and capacitor.
    p.setPen(QPen(ink, 1.5));
    const qreal rFrom = pivot + 18, rLength = 50;
    p.drawLine(QPointF(pivot, top), QPointF(rFrom, top));
    resistorSymbol(p, QPointF(rFrom, top), rLength);
    p.drawLine(QPointF(rFrom + rLength, top), QPointF(capX, top));
    p.drawLine(QPointF(capX, top), QPointF(capX, middle - 3));
    p.drawLine(QPointF(capX, middle + 3), QPointF(capX, bottom));
    capacitorSymbol(p, QPointF(capX, middle), false);

    p.setPen(ink);
    p.setFont(drawingFont(11, true));
    const qreal beside = batteryX - room.left() - 16;
    write(p, QRectF(room.left(), middle - 24, beside, 14), Qt::AlignRight, QStringLiteral("E"));
    write(p, QRectF(room.left(), middle - 8, beside, 14), Qt::AlignRight, s.e);
    write(p, QRectF(rFrom - 10, top - 26, rLength + 20, 14), Qt::AlignCenter,
          QStringLiteral("R  ") + s.r);
    write(p, QRectF(capX - 60, middle - 24, 46, 14), Qt::AlignRight, QStringLiteral("C"));
    write(p, QRectF(capX - 90, middle + 8, 76, 14), Qt::AlignRight, s.c);
    p.setFont(drawingFont(9, true));
    p.setPen(s.charging ? QColor(200, 0, 0) : ink);
    write(p, QRectF(charge - 45, top - 18, 90, 12), Qt::AlignCenter, QStringLiteral("CARREGAR"));
    p.setPen(s.charging ? ink : QColor(200, 0, 0));
    write(p, QRectF(charge + 6, discharge + 4, 110, 12), Qt::AlignLeft,
          QStringLiteral("DESCARREGAR"));
}

// --- Plot ----------------------------------------------------------------------

RcPlot::Axis RcPlot::axisFor(double reach, int intervals)
{
    if (!(reach > 0) || !std::isfinite(reach))
        return {};
    double power = std::pow(10.0, std::floor(std::log10(reach / intervals)));
    for (;; power *= 10)
        for (double step : {power, 2 * power, 5 * power})
            // A hair's tolerance, so that 10 V on steps of 2 is five of them.
            if (std::ceil(reach / step - 1e-9) <= intervals)
                return {std::ceil(reach / step - 1e-9) * step, step};
}

double RcPlot::windowStart(double endTau)
{
    if (endTau <= windowTau)
        return 0;
    return std::ceil((endTau - windowTau) / pageTau) * pageTau;
}

void RcPlot::setScene(Scene scene)
{
    m_scene = std::move(scene);
    update();
}

std::optional<double> RcPlot::markVolts(const Physics::RcTrace::Stretch &stretch, double voltsTop)
{
    // A change of a twentieth of the axis or less has no 1 τ worth marking.
    const double top = voltsTop > 0 ? voltsTop : 1;
    if (!(std::abs(stretch.target - stretch.v0) > top / 20))
        return std::nullopt;
    return stretch.v0 + (stretch.target - stretch.v0) * Physics::rcProgress(1);
}

bool RcPlot::dischargesToE(const Physics::RcTrace::Stretch &stretch)
{
    return stretch.target > 0 && stretch.target < stretch.v0;
}

QColor RcPlot::frameColour() const
{
    return QColor(0, 0, 127);
}

namespace {

const QColor voltsColour(0, 0, 200), ampsColour(200, 0, 0), grid(170, 170, 170);

// The power of ten the current axis counts in, and its name: mA, µA or nA.
std::pair<double, QString> ampsScale(double reach)
{
    if (reach >= 1e-3)
        return {1e-3, QStringLiteral("mA")};
    if (reach >= 1e-6)
        return {1e-6, QStringLiteral("\u00b5A")};
    return {1e-9, QStringLiteral("nA")};
}

} // namespace

struct RcPlot::Frame {
    QRectF room, plot;
    double fromTau = 0;
    Axis volts, amps; // amps in `ampsUnit`
    double ampsUnit = 1e-3;
    QString ampsName;

    qreal x(double tau) const { return plot.left() + plot.width() * (tau - fromTau) / windowTau; }
    qreal voltsY(double v) const
    {
        return plot.bottom() - plot.height() * std::clamp(v / volts.top, 0.0, 1.0);
    }
    qreal ampsY(double a) const
    {
        const double share = a / (amps.top * ampsUnit);
        return plot.center().y() - plot.height() / 2 * std::clamp(share, -1.0, 1.0);
    }
};

RcPlot::Frame RcPlot::frameIn(const QRectF &room) const
{
    const Scene &s = m_scene;
    Frame f;
    f.room = room;
    // Room for the tick values either side, the titles above, the time
    // below.
    f.plot = room.adjusted(34, 22, -34, -32);
    const double end = s.trace.empty() ? 0 : s.trace.back().endTau();
    f.fromTau = windowStart(end);
    f.volts = axisFor(s.voltsReach, 6);
    std::tie(f.ampsUnit, f.ampsName) = ampsScale(s.ampsReach);
    f.amps = axisFor(s.ampsReach / f.ampsUnit, 3);
    return f;
}

void RcPlot::paintFigure(QPainter &p, const QRectF &room) const
{
    const Frame f = frameIn(room);
    p.setFont(drawingFont(10, true));
    paintAxes(p, f);
    paintTrace(p, f);
    paintOneTauMark(p, f);
}

void RcPlot::paintAxes(QPainter &p, const Frame &f) const
{
    // In device pixels: the page's scale times the screen's pixel ratio.
    const qreal ratio = p.deviceTransform().m11() / scale();
    // The room's white ground comes with them: an opaque image is copied,
    // not blended, which at twice the pixels is most of a frame's work.
    const QRectF room = f.room;
    const AxesKey key{.pixels = (room.size() * scale() * ratio).toSize(),
                      .ratio = ratio,
                      .scale = scale(),
                      .fromTau = f.fromTau,
                      .voltsTop = f.volts.top,
                      .voltsStep = f.volts.step,
                      .ampsTop = f.amps.top,
                      .ampsStep = f.amps.step,
                      .ampsUnit = f.ampsUnit,
                      .battery = m_scene.battery,
                      .caption = !m_scene.trace.empty() && dischargesToE(m_scene.trace.back())};
    if (m_axes.isNull() || !(key == m_axesKey)) {
        m_axes = QImage(key.pixels, QImage::Format_RGB32);
        m_axes.setDevicePixelRatio(ratio);
        m_axes.fill(Qt::white);
        QPainter axes(&m_axes);
        axes.scale(scale(), scale());
        axes.translate(-room.topLeft());
        axes.setRenderHint(QPainter::Antialiasing);
        axes.setFont(p.font());
        const qsizetype first = textBoxes().size();
        paintTimeAxis(axes, f);
        paintVoltsAxis(axes, f);
        paintAmpsAxis(axes, f);
        m_axesTexts = textBoxes().mid(first);
        m_axesKey = key;
    } else {
        keepTextBoxes(m_axesTexts);
    }
    p.save();
    p.setWorldTransform(QTransform());
    p.drawImage(room.topLeft() * scale(), m_axes);
    p.restore();
}

void RcPlot::paintTimeAxis(QPainter &p, const Frame &f) const
{
    // A faint line at every τ, its value at every second one.
    const QRectF &plot = f.plot;
    p.setPen(QPen(grid, 1, Qt::DashLine));
    for (int n = int(f.fromTau) + 1; n <= int(f.fromTau + windowTau); ++n)
        p.drawLine(QPointF(f.x(n), plot.top()), QPointF(f.x(n), plot.bottom()));
    p.setPen(QPen(ink, 1.2));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.setPen(ink);
    for (int n = int(f.fromTau); n <= int(f.fromTau + windowTau); n += 2) {
        const QString mark = n == 0 ? QStringLiteral("0") : QStringLiteral("%1τ").arg(n);
        write(p, QRectF(f.x(n) - 15, plot.bottom() + 7, 30, 12), Qt::AlignCenter, mark);
    }
    write(p, QRectF(plot.left(), plot.bottom() + 19, plot.width(), 12), Qt::AlignCenter,
          QStringLiteral("tempo (τ)"));
}

void RcPlot::paintVoltsAxis(QPainter &p, const Frame &f) const
{
    const QRectF &plot = f.plot;
    p.setPen(QPen(ink, 1.2));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    const int ticks = int(std::lround(f.volts.top / f.volts.step));
    for (int k = 0; k <= ticks; ++k) {
        const double v = k * f.volts.step;
        const qreal y = f.voltsY(v);
        p.setPen(QPen(voltsColour, 1.2));
        p.drawLine(QPointF(plot.left() - 3, y), QPointF(plot.left(), y));
        p.setPen(voltsColour);
        write(p, QRectF(f.room.left(), y - 6, plot.left() - f.room.left() - 5, 12),
              Qt::AlignRight | Qt::AlignVCenter, formatNumber(v));
    }
    write(p, QRectF(f.room.left(), plot.top() - 20, plot.width() / 3, 12), Qt::AlignLeft,
          QStringLiteral("v (V)"));
    // The supply: where a charge is going.
    p.setPen(QPen(voltsColour.lighter(140), 1, Qt::DashLine));
    const qreal e = f.voltsY(m_scene.battery);
    p.drawLine(QPointF(plot.left(), e), QPointF(plot.right(), e));
}

void RcPlot::paintAmpsAxis(QPainter &p, const Frame &f) const
{
    const QRectF &plot = f.plot;
    p.setPen(QPen(ampsColour.lighter(170), 1, Qt::DotLine));
    p.drawLine(QPointF(plot.left(), plot.center().y()), QPointF(plot.right(), plot.center().y()));
    p.setPen(QPen(ink, 1.2));
    p.drawLine(plot.bottomRight(), plot.topRight());
    const int ticks = int(std::lround(f.amps.top / f.amps.step));
    for (int k = -ticks; k <= ticks; ++k) {
        const double a = k * f.amps.step;
        const qreal y = f.ampsY(a * f.ampsUnit);
        p.setPen(QPen(ampsColour, 1.2));
        p.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + 3, y));
        p.setPen(ampsColour);
        write(p, QRectF(plot.right() + 6, y - 6, f.room.right() - plot.right() - 6, 12),
              Qt::AlignLeft | Qt::AlignVCenter, formatNumber(a));
    }
    write(p, QRectF(f.room.right() - plot.width() / 3, plot.top() - 20, plot.width() / 3, 12),
          Qt::AlignRight, QStringLiteral("i (%1)").arg(f.ampsName));
    if (!m_scene.trace.empty() && dischargesToE(m_scene.trace.back()))
        write(p, QRectF(plot.left(), plot.top() - 20, plot.width(), 12), Qt::AlignCenter,
              QStringLiteral("o capacitor descarrega até E"));
}

void RcPlot::paintTrace(QPainter &p, const Frame &f) const
{
    // Each stretch from the closed form, in steps of two pixels: the voltage
    // one continuous curve, the current jumping where the switch turned.
    m_endDots.clear();
    QPolygonF volts, amps;
    const double to = f.fromTau + windowTau;
    for (const Physics::RcTrace::Stretch &stretch : m_scene.trace) {
        const double from = std::max(stretch.startTau, f.fromTau);
        const double until = std::min(stretch.endTau(), to);
        if (until < from)
            continue;
        const int steps =
            std::max(1, int(std::ceil((until - from) / windowTau * f.plot.width() / 2)));
        for (int k = 0; k <= steps; ++k) {
            const double t = from + (until - from) * k / steps;
            const Physics::RcPoint now = stretch.at(t - stretch.startTau);
            volts << QPointF(f.x(t), f.voltsY(now.volts));
            amps << QPointF(f.x(t), f.ampsY(now.amps));
        }
    }
    p.setBrush(Qt::NoBrush);
    strokeInPieces(p, QPen(ampsColour, 2, Qt::DashLine), amps);
    strokeInPieces(p, QPen(voltsColour, 2), volts);
    p.setPen(Qt::NoPen);
    if (volts.isEmpty())
        return;
    for (const auto &[at, colour] :
         {std::pair{volts.last(), voltsColour}, {amps.last(), ampsColour}}) {
        p.setBrush(colour);
        p.drawEllipse(at, 3, 3);
        m_endDots.append(QRectF(at - QPointF(3, 3), QSizeF(6, 6)));
    }
}

void RcPlot::strokeInPieces(QPainter &p, QPen pen, const QPolygonF &line)
{
    // A curve lying almost flat across the plot puts hundreds of its edges
    // on the same rows of pixels, and the antialiasing rasteriser keeps each
    // row's edges in a list it walks for every new one: in one stroke the
    // cost grows with the square of the curve's length, four times over at
    // twice the pixels. Stroked a few dozen segments at a time, it stays
    // in proportion; each piece's dashes start where the last one's ended.
    constexpr qsizetype segments = 24;
    qreal walked = 0;
    const qreal dashStart = pen.dashOffset();
    for (qsizetype first = 0; first + 1 < line.size(); first += segments) {
        const qsizetype count = std::min(segments + 1, line.size() - first);
        pen.setDashOffset(dashStart + walked / pen.widthF());
        p.setPen(pen);
        p.drawPolyline(line.constData() + first, int(count));
        for (qsizetype i = first + 1; i < first + count; ++i)
            walked += QLineF(line[i - 1], line[i]).length();
    }
}

void RcPlot::paintOneTauMark(QPainter &p, const Frame &f) const
{
    // Where the voltage stood one τ after the switch turned: 63 % of the
    // way from where it started to where it is going, with both ends named.
    // The "E" of the supply's line goes first where nothing covers it.
    const QRectF &plot = f.plot;
    const auto clear = [&](const QRectF &box) {
        const auto hits = [&](const QRectF &other) {
            return box.adjusted(-1, -1, 1, 1).intersects(other);
        };
        return std::none_of(textBoxes().cbegin(), textBoxes().cend(), hits)
            && std::none_of(m_endDots.cbegin(), m_endDots.cend(), hits);
    };
    // The first of the places that covers no text nor the ends of the
    // curves, kept inside the plot.
    const auto choose = [&](const QList<QPointF> &corners, QSizeF size) {
        QRectF chosen;
        for (const QPointF &corner : corners) {
            QRectF box(corner, size);
            box.moveLeft(std::clamp(box.left(), plot.left() + 2, plot.right() - 2 - size.width()));
            box.moveTop(std::clamp(box.top(), plot.top() + 1, plot.bottom() - 1 - size.height()));
            if (chosen.isNull())
                chosen = box;
            if (clear(box)) {
                chosen = box;
                break;
            }
        }
        return chosen;
    };

    const qreal e = f.voltsY(m_scene.battery);
    p.setPen(voltsColour);
    const QSizeF eSize(12, 12);
    write(p,
          choose({QPointF(plot.right() - 14, e - 13), QPointF(plot.right() - 14, e + 1),
                  QPointF(plot.left() + 2, e - 13), QPointF(plot.left() + 2, e + 1)},
                 eSize),
          Qt::AlignCenter, QStringLiteral("E"));

    if (m_scene.trace.empty())
        return;
    const Physics::RcTrace::Stretch &last = m_scene.trace.back();
    const std::optional<double> mark = markVolts(last, f.volts.top);
    const double at = last.startTau + 1;
    if (!mark || last.lengthTau < 1 || at < f.fromTau)
        return;
    const QPointF point(f.x(at), f.voltsY(*mark));
    p.setPen(QPen(voltsColour.lighter(150), 1, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), point.y()), point);
    p.setPen(Qt::NoPen);
    p.setBrush(voltsColour.darker(130));
    p.drawEllipse(point, 2.5, 2.5);
    p.setBrush(Qt::NoBrush);

    const QString lines =
        QStringLiteral("1 τ: 63 % da variação (%1)\nde %2 a %3")
            .arg(formatLab(*mark, QStringLiteral("V")), formatLab(last.v0, QStringLiteral("V")),
                 formatLab(last.target, QStringLiteral("V")));
    // The label stays the same while the curve runs on: it is set once into
    // an image at the drawing's scale and the screen's pixels, and moved.
    const qreal ratio = p.deviceTransform().m11() / scale();
    if (lines != m_markText || ratio != m_markRatio || scale() != m_markScale) {
        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        probe.setDevicePixelRatio(ratio);
        QPainter measure(&probe);
        measure.scale(scale(), scale());
        measure.setFont(drawingFont(9, true));
        // With a pen: without one the painter measures nothing.
        measure.setPen(voltsColour.darker(130));
        m_markSize = measure.boundingRect(QRectF(0, 0, 400, 60), Qt::AlignLeft, lines).size();
        measure.end();
        m_markImage = QImage((m_markSize * scale() * ratio).toSize() + QSize(1, 1),
                             QImage::Format_ARGB32_Premultiplied);
        m_markImage.setDevicePixelRatio(scale() * ratio);
        // A veil of white, so that the curves passing under it leave the
        // words readable.
        m_markImage.fill(QColor(255, 255, 255, 215));
        QPainter label(&m_markImage);
        label.setRenderHint(QPainter::Antialiasing);
        label.setFont(drawingFont(9, true));
        label.setPen(voltsColour.darker(130));
        label.drawText(QRectF(QPointF(), m_markSize), Qt::AlignLeft, lines);
        m_markText = lines;
        m_markRatio = ratio;
        m_markScale = scale();
    }
    const QSizeF size = m_markSize;
    const qreal w = size.width(), h = size.height();
    // Beside the point, on the side away from where the curve goes on.
    const bool rising = *mark > last.v0;
    const QPointF below(point.x() + 5, point.y() + 4), above(point.x() + 5, point.y() - 4 - h);
    QList<QPointF> corners{rising ? below : above, rising ? above : below,
                           below - QPointF(w + 10, 0), above - QPointF(w + 10, 0)};
    // Where the curves cross all of those, the first free place from the top
    // of the plot down, beside the point or against the right edge.
    for (qreal y = plot.top() + 1; y + h < plot.bottom(); y += 4)
        corners << QPointF(below.x(), y) << QPointF(plot.right() - 2 - w, y);
    const QRectF chosen = choose(corners, size);
    p.drawImage(chosen.topLeft(), m_markImage);
    keepTextBoxes({chosen});
}

// --- Association -----------------------------------------------------------------

void AssociationDrawing::setScene(const Scene &scene)
{
    m_scene = scene;
    m_scene.count = std::clamp(scene.count, 1, int(scene.values.size()));
    QStringList parts;
    for (int i = 0; i < m_scene.count; ++i)
        parts << QStringLiteral("C%1 de %2").arg(i + 1).arg(scene.values[size_t(i)]);
    describe(QStringLiteral("%1 capacitores em %2 ligados a uma fonte de %3: %4.")
                 .arg(m_scene.count)
                 .arg(scene.series ? QStringLiteral("série") : QStringLiteral("paralelo"),
                      scene.source, parts.join(QStringLiteral(", "))));
    update();
}

QColor AssociationDrawing::frameColour() const
{
    return QColor(0, 127, 0);
}

void AssociationDrawing::paintFigure(QPainter &p, const QRectF &room) const
{
    const Scene &s = m_scene;
    const int count = s.count;

    const qreal left = room.left() + 52, right = room.right() - 20;
    const qreal top = room.top() + 34, bottom = room.bottom() - 30;
    p.setPen(QPen(ink, 1.5));
    p.setFont(drawingFont(11, true));

    // The source on the left, + up, in both drawings.
    const qreal middle = (top + bottom) / 2;
    p.drawLine(QPointF(left, top), QPointF(left, middle - 12));
    p.drawLine(QPointF(left, middle + 8), QPointF(left, bottom));
    batterySymbol(p, QPointF(left, middle));
    p.setPen(ink);
    const qreal beside = left - room.left() - 14;
    write(p, QRectF(room.left(), middle - 24, beside, 14), Qt::AlignRight, QStringLiteral("E"));
    const QString &source = s.source;
    p.setFont(drawingFont(fittingSize({source}, beside, 11, 8), true));
    write(p, QRectF(room.left(), middle - 4, beside, 14), Qt::AlignRight, source);
    p.setPen(QPen(ink, 1.5));

    // Each value in the room of its capacitor, in the largest size that
    // leaves a clear gap to its neighbours.
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << s.values[size_t(i)];
    const auto label = [&](const QRectF &box, const QString &text, const QFont &font) {
        p.save();
        p.setPen(ink);
        p.setFont(font);
        write(p, box, Qt::AlignCenter, text);
        p.restore();
    };
    const QFont names = drawingFont(11, true);

    if (s.series) {
        p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
        // Along the top wire, one after the other, closing down the right side.
        p.drawLine(QPointF(right, top), QPointF(right, bottom));
        const qreal span = (right - left) / count;
        const QFont valueFont = drawingFont(fittingSize(values, span - valueGap, 11, 8), true);
        qreal x = left;
        for (int i = 0; i < count; ++i) {
            const qreal centre = left + span * (i + 0.5);
            p.drawLine(QPointF(x, top), QPointF(centre - 3, top));
            capacitorSymbol(p, QPointF(centre, top), true);
            x = centre + 3;
            label(QRectF(centre - span / 2, top - 30, span, 14), QStringLiteral("C%1").arg(i + 1),
                  names);
            label(QRectF(centre - span / 2, top + 14, span, 14), values[i], valueFont);
        }
        p.drawLine(QPointF(x, top), QPointF(right, top));
    } else {
        // Between the two rails, side by side; the last one closes them.
        const qreal first = left + 40;
        const qreal span = (right - first) / count;
        const qreal last = first + span * (count - 0.5);
        const QFont valueFont = drawingFont(fittingSize(values, span - valueGap, 11, 8), true);
        p.drawLine(QPointF(left, top), QPointF(last, top));
        p.drawLine(QPointF(left, bottom), QPointF(last, bottom));
        for (int i = 0; i < count; ++i) {
            const qreal x = first + span * (i + 0.5);
            p.drawLine(QPointF(x, top), QPointF(x, middle - 3));
            p.drawLine(QPointF(x, middle + 3), QPointF(x, bottom));
            capacitorSymbol(p, QPointF(x, middle), false);
            if (i < count - 1) {
                dot(p, QPointF(x, top));
                dot(p, QPointF(x, bottom));
            }
            label(QRectF(x - span / 2, top - 18, span, 14), QStringLiteral("C%1").arg(i + 1),
                  names);
            label(QRectF(x - span / 2, bottom + 4, span, 14), values[i], valueFont);
        }
    }
}

} // namespace Capacitores
