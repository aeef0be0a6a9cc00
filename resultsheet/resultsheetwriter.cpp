#include "resultsheetwriter.h"

#include "../exercise/sheetrecord.h"
#include "look.h"
#include "papertext.h"

#include <QBuffer>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace Capacitores::SheetWriter {

namespace {

using Exercise::ResultSheet;

// Layout, in points from the top left corner of the printable area.
constexpr qreal width = pageWidth - 2 * margin;
constexpr qreal height = pageHeight - 2 * margin;
constexpr qreal rowHeight = 20;
constexpr qreal gradeHeight = 18;
constexpr qreal practiceHeight = 16;
constexpr qreal padding = 4;
// Columns of the answer table: number, kind, answer given, verdict.
constexpr qreal columns[] = {28, 96, width - 28 - 96 - 92, 92};
// A text too long for its box shrinks down to 6,5 points, then takes a
// second line where the box has room for one.
constexpr PaperText::Shrink shrink{6.5, PaperText::Overflow::Wrap};

void drawCells(QPainter &painter, PaperText &setter, qreal top, qreal height,
               const QString (&texts)[4], bool bold)
{
    qreal x = 0;
    for (int c = 0; c < 4; ++c) {
        const QRectF cell(x, top, columns[c], height);
        painter.drawRect(cell);
        setter.fit(cell.adjusted(padding, 1, -padding, -1), texts[c], 10, bold,
                   c == 0 ? Qt::AlignRight : Qt::AlignLeft);
        x += columns[c];
    }
}

// Title, who and when.
qreal drawHeading(PaperText &setter, const ResultSheet &sheet)
{
    qreal y = 0;
    setter.fit(QRectF(0, y, width, 24), sheet.title, 16, true);
    y += 30;
    setter.fit(QRectF(0, y, 44, 16), QStringLiteral("Nome:"), 11, true);
    setter.fit(QRectF(44, y, width - 44, 16), sheet.name, 11, false);
    y += 20;
    setter.fit(QRectF(0, y, 44, 16), QStringLiteral("Turma:"), 11, true);
    setter.fit(QRectF(44, y, 150, 16), sheet.group, 11, false);
    setter.fit(QRectF(200, y, 40, 16), QStringLiteral("Data:"), 11, true);
    setter.fit(QRectF(240, y, 130, 16), sheet.date, 11, false);
    setter.fit(QRectF(370, y, width - 370, 16), sheet.version, 9, false, Qt::AlignRight);
    return y + 28;
}

// The twenty questions, one row each, under a shaded header.
qreal drawAnswers(QPainter &painter, PaperText &setter, qreal y, const ResultSheet &sheet)
{
    painter.save();
    painter.setBrush(QColor(225, 225, 225));
    drawCells(painter, setter, y, rowHeight,
              {QStringLiteral("Nº"), QStringLiteral("Tipo"), QStringLiteral("Resposta dada"),
               QStringLiteral("Resultado")},
              true);
    painter.restore();
    y += rowHeight;
    for (const ResultSheet::Row &row : sheet.rows) {
        drawCells(painter, setter, y, rowHeight, {row.number, row.kind, row.given, row.verdict},
                  false);
        y += rowHeight;
    }
    return y;
}

// The total and the grading table, the student's line marked.
qreal drawGrades(QPainter &painter, PaperText &setter, qreal y, const ResultSheet &sheet)
{
    y += 14;
    setter.fit(QRectF(0, y, width, 20), sheet.total, 14, true);
    y += 30;
    setter.fit(QRectF(0, y, width, 16), QStringLiteral("Tabela de avaliação"), 11, true);
    y += 18;
    for (const ResultSheet::GradeLine &grade : sheet.grades) {
        const QRectF box(0, y, width, gradeHeight);
        if (grade.marked) {
            painter.save();
            painter.setBrush(QColor(215, 215, 215));
            painter.drawRect(box);
            painter.restore();
            setter.fit(box.adjusted(padding, 0, -padding, 0),
                       QStringLiteral("» ") + grade.text + QStringLiteral("  (sua faixa)"), 10,
                       true);
        } else {
            setter.fit(box.adjusted(padding + 9, 0, -padding, 0), grade.text, 10, false);
        }
        y += gradeHeight;
    }
    return y;
}

// The séries worked on the practice page, or why there are none.
void drawPractice(QPainter &painter, PaperText &setter, qreal y, const ResultSheet &sheet)
{
    y += 16;
    setter.fit(QRectF(0, y, width, 16), QStringLiteral("Prática"), 11, true);
    y += 18;
    if (!sheet.practice.empty()) {
        const qreal practiceColumns[] = {90, 110, 140};
        const auto practiceRow = [&](const QString(&texts)[3], bool bold) {
            qreal x = 0;
            for (int c = 0; c < 3; ++c) {
                const QRectF cell(x, y, practiceColumns[c], practiceHeight);
                painter.drawRect(cell);
                setter.fit(cell.adjusted(padding, 0, -padding, 0), texts[c], 9.5, bold);
                x += practiceColumns[c];
            }
            y += practiceHeight;
        };
        painter.save();
        painter.setBrush(QColor(225, 225, 225));
        practiceRow({QStringLiteral("Série"), QStringLiteral("Respondidas"),
                     QStringLiteral("Certas de primeira")},
                    true);
        painter.restore();
        for (const ResultSheet::PracticeLine &line : sheet.practice)
            practiceRow({line.series, line.answered, line.rightFirst}, false);
        y += 2;
    }
    if (!sheet.practiceNote.isEmpty())
        setter.fit(QRectF(0, y, width, 16), sheet.practiceNote, 9.5, false);
}

} // namespace

void draw(QPainter &painter, const QRectF &area, const ResultSheet &sheet)
{
    painter.save();
    // The sheet is laid out in points; the painter is scaled to points and,
    // where the area is smaller than A4 less its margins, a little further.
    const qreal dpi = painter.device()->logicalDpiY();
    const qreal perPoint = dpi / 72.0;
    const qreal fit =
        std::min({1.0, area.width() / (width * perPoint), area.height() / (height * perPoint)});
    painter.translate(area.topLeft());
    painter.scale(perPoint * fit, perPoint * fit);
    painter.setPen(QPen(Qt::black, 0.6));
    painter.setBrush(Qt::NoBrush);
    PaperText setter(painter, shrink);

    qreal y = drawHeading(setter, sheet);
    y = drawAnswers(painter, setter, y, sheet);
    y = drawGrades(painter, setter, y, sheet);
    drawPractice(painter, setter, y, sheet);
    // At the foot of the page, where the practice lines never reach.
    setter.fit(QRectF(0, height - 16, width, 16), sheet.code, 9.5, false, Qt::AlignRight);
    painter.restore();
}

QByteArray pdf(const ResultSheet &sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(sheet.title + QStringLiteral(" — ") + sheet.name);
        writer.setCreator(QStringLiteral("CAPACITORES ") + sheet.version);
        writer.setResolution(600);
        // The record for programs, uncompressed as XMP is stored.
        writer.setDocumentXmpMetadata(Exercise::recordXmp(sheet.record));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(margin, margin, margin, margin),
                                         QPageLayout::Point));
        QPainter painter(&writer);
        draw(painter, QRectF(0, 0, writer.width(), writer.height()), sheet);
    }
    return bytes;
}

} // namespace Capacitores::SheetWriter
