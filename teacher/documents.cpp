/*
 * Lays out two printable documents, the class report and the answer key of a practice series, and
 * saves finished bytes to disk. reportPdf and keyPdf open a PDF writer over memory and hand it to
 * paintReport and paintKey, which draw on whatever paged device they are given. Both work through
 * Paper, which scales the painter to points, so every measure here is in points inside the
 * margins. Page counts are settled before the first footer is drawn, because each footer names the
 * total.
 */
#include "documents.h"

#include "exercise/practice.h"
#include "papertext.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace Capacitores::Teacher {

using namespace Exercise;

namespace {

constexpr qreal margin = 28; // points, on every side

// Drawing in points on paper, whatever the device's resolution: the painter
// is scaled to points, and font sizes are given in that scale's inverse.
class Paper
{
public:
    // The painter must already be active on the device. Scaling adds to the transformation it has,
    // so a second Paper on the same painter would scale twice.
    Paper(QPainter &painter, QPagedPaintDevice &device)
        : m_painter(painter)
        , m_device(device)
        , m_text(painter, {5.5, PaperText::Overflow::Cut})
    {
        // Device units per point: at 600 dpi, 600 / 72 = 8.33. Dividing the device's size by it
        // gives the printable page in points.
        const qreal perPoint = device.logicalDpiY() / 72.0;
        m_width = device.width() / perPoint;
        m_height = device.height() / perPoint;
        painter.scale(perPoint, perPoint);
        painter.setPen(QPen(Qt::black, 0.5));
    }

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    QPainter &painter() { return m_painter; }
    void newPage() { m_device.newPage(); }

    QFont font(qreal points, bool bold = false) const { return m_text.font(points, bold); }

    // One line in the box, set smaller down to 5,5 points, then cut with "…".
    void line(const QRectF &box, const QString &text, qreal points, bool bold = false,
              Qt::Alignment align = Qt::AlignLeft)
    {
        m_text.fit(box, text, points, bold, align);
    }

    // A paragraph wrapped to `width`: its height, and drawn when asked.
    qreal paragraph(qreal x, qreal y, qreal width, const QString &text, qreal points, bool bold,
                    bool draw)
    {
        // Set before measuring, because boundingRect uses the painter's current font.
        m_painter.setFont(font(points, bold));
        // A height no paragraph here should reach, so the measure is limited by the width alone;
        // keeping the text on the page is the caller's job.
        const QRectF box(x, y, width, 10000);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        // Measured with the same box and flags as the drawing, so the height returned is the one
        // the drawn text takes.
        const QRectF used = m_painter.boundingRect(box, flags, text);
        if (draw)
            m_painter.drawText(box, flags, text);
        return used.height();
    }

    void footer(const QString &what, int page, int pages)
    {
        // Takes the lowest 14 points; the table and the key's columns stop 20 and 22 points above
        // the bottom edge to leave it free.
        line(QRectF(0, m_height - 14, m_width, 14),
             QStringLiteral("%1 — página %2 de %3").arg(what).arg(page).arg(pages), 8, false,
             Qt::AlignHCenter);
    }

private:
    // Borrowed, like the device: both must outlive the Paper.
    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    PaperText m_text;
    qreal m_width = 0;
    qreal m_height = 0;
};

// To be called before a QPainter is begun on the writer, as a layout set later would not reach the
// page already open.
void setUpA4(QPdfWriter &writer, QPageLayout::Orientation orientation, const QString &title)
{
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("CAPACITORES ") + courseVersion());
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                     QMarginsF(margin, margin, margin, margin),
                                     QPageLayout::Point));
}

// Report table columns in points; the last takes what is left.
struct Column {
    int source; // index into ClassList::cells(), -1 for the name-or-file
    qreal width;
};

std::vector<Column> reportColumns(qreal width)
{
    // Sources are indexes into cells(). The practice series (26) and the file name (29) have no
    // column of their own; the file stands in for a missing name.
    std::vector<Column> columns{{-1, 104}, {1, 36}, {2, 58}, {3, 30}, {4, 24}, {5, 84}};
    for (int q = 0; q < questionCount; ++q)
        columns.push_back({6 + q, 11});
    columns.push_back({6 + questionCount + 1, 24}); // respondidas
    columns.push_back({6 + questionCount + 2, 20}); // certas de primeira
    qreal used = 0;
    for (const Column &c : columns)
        used += c.width;
    // The fixed columns take 336 + 20 × 11 + 44 = 600 points; landscape A4 has about 786 between
    // the margins, which leaves some 186 for the reason. On a narrow page it keeps 60 and the
    // table runs wider than the page.
    columns.push_back({6 + questionCount + 4, std::max<qreal>(60, width - used)}); // situação
    return columns;
}

// Also divides the page into rows in paintReport, so the count per page follows any change here.
constexpr qreal rowHeight = 14;

} // namespace

namespace {

QString reportTitle()
{
    return QStringLiteral("CAPACITORES — Relatório da turma");
}

// Page 1: the summary and a bar per question, the least right first.
void drawSummaryPage(Paper &paper, const Summary &summary, const QString &heading)
{
    QPainter &painter = paper.painter();
    const qreal w = paper.width();
    qreal y = 0;
    paper.line(QRectF(0, y, w, 22), reportTitle(), 16, true);
    y += 24;
    paper.line(QRectF(0, y, w, 16), heading, 11);
    y += 24;
    for (const QString &line : summary.lines()) {
        paper.line(QRectF(0, y, w, 15), line, 10.5);
        y += 15;
    }
    y += 12;
    paper.line(QRectF(0, y, w, 16), QStringLiteral("Certas por questão, a menos acertada primeiro"),
               11, true);
    y += 20;
    const qreal half = w / 2;
    for (size_t i = 0; i < summary.questions.size(); ++i) {
        const QuestionShare &q = summary.questions[i];
        // Two columns of ten: entry 13 goes to the right half, in row 3, 54 points below the
        // first.
        const qreal x = i < 10 ? 0 : half;
        const qreal top = y + qreal(i % 10) * 18;
        paper.line(QRectF(x, top, 170, 16), q.text, 9.5);
        // Starts 4 points after the text and ends 20 before the half's edge, since 174 + half −
        // 194 = half − 20.
        const QRectF bar(x + 174, top + 3, half - 194, 10);
        // The bar before left its grey brush set, which would fill this outline whole.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bar);
        // Without a counted sheet only the outline is drawn, and nothing is divided by zero.
        if (summary.sheets > 0) {
            painter.setBrush(QColor(90, 90, 90));
            painter.drawRect(QRectF(bar.topLeft(),
                                    QSizeF(bar.width() * q.right / summary.sheets, bar.height())));
        }
    }
    // Table rows are drawn with whatever brush is current, so grey left here would fill their
    // cells.
    painter.setBrush(Qt::NoBrush);
}

// One row of the table: `first` in the name's column; the header row bold.
void drawTableRow(Paper &paper, const std::vector<Column> &columns, qreal top,
                  const QStringList &cells, const QString &first, bool header)
{
    qreal x = 0;
    for (const Column &c : columns) {
        const QRectF cell(x, top, c.width, rowHeight);
        paper.painter().drawRect(cell);
        // value() gives an empty text for an index beyond the row, where [] would not be allowed.
        QString text = c.source < 0 ? first : cells.value(c.source);
        // The grading table's line by its words: "BOM".
        if (c.source == 5 && !header && text.contains(u':'))
            text = text.section(u':', 1).trimmed();
        const bool mark = c.source >= 6 && c.source < 6 + questionCount;
        // A question column is 11 points wide: this padding leaves 10 for the mark, where 2 on
        // each side would leave 7.
        const qreal pad = mark ? 0.5 : 2;
        paper.line(cell.adjusted(pad, 0, -pad, 0), text, header ? 8 : 8.5, header,
                   mark ? Qt::AlignHCenter : Qt::AlignLeft);
        x += c.width;
    }
}

} // namespace

void paintReport(QPainter &painter, QPagedPaintDevice &device, const ClassList &list, QDate date)
{
    Paper paper(painter, device);
    const qreal w = paper.width();
    const qreal tableTop = 44;
    // Landscape A4 is about 539 points high inside the margins: (539 − 44 − 20) / 14 gives 33
    // rows, less one for the header, 32 sheets. The floor of 1 keeps a tiny page from dividing by
    // zero below.
    const int perPage = std::max(1, int((paper.height() - tableTop - 20) / rowHeight) - 1);
    const int rows = int(list.sheets().size());
    // The summary page plus the table pages, rounded up: 70 sheets make 1 + 3. An empty class
    // still gets one table page, with its header only.
    const int pages = 1 + std::max(1, (rows + perPage - 1) / perPage);
    const QString groups = list.groups();
    const QString heading = QStringLiteral("Turma: %1      Data: %2")
                                .arg(groups.isEmpty() ? QStringLiteral("—") : groups,
                                     date.toString(QStringLiteral("dd/MM/yyyy")));
    // The painter starts on an open page, so newPage is called only from page 2 on.
    drawSummaryPage(paper, list.summary(), heading);
    paper.footer(reportTitle(), 1, pages);

    // Then the table, its header on every page.
    const std::vector<Column> columns = reportColumns(w);
    // A copy to shorten for paper; the spreadsheet keeps the full titles. Question q sits at index
    // 5 + q, so Q1 is at 6.
    QStringList titles = columnTitles();
    // Narrow columns say little: the question's number, "Resp.", "1ª".
    for (int q = 1; q <= questionCount; ++q)
        titles[5 + q] = QString::number(q);
    titles[6 + questionCount + 1] = QStringLiteral("Resp.");
    titles[6 + questionCount + 2] = QStringLiteral("1ª");
    for (int page = 2; page <= pages; ++page) {
        paper.newPage();
        paper.line(QRectF(0, 0, w, 18), reportTitle(), 12, true);
        paper.line(QRectF(0, 20, w, 14), heading, 9.5);
        // Keeps the grey brush to the header; after restore the sheet rows are drawn unfilled
        // again.
        painter.save();
        painter.setBrush(QColor(225, 225, 225));
        drawTableRow(paper, columns, tableTop, titles, titles[0], true);
        painter.restore();
        qreal top = tableTop + rowHeight;
        // Page 2 starts at row 0, page 3 at row 32 when 32 fit.
        const int from = (page - 2) * perPage;
        for (int r = from; r < std::min(rows, from + perPage); ++r) {
            const QStringList cells = list.cells(list.sheets()[size_t(r)]);
            // A sheet that could not be read is named by its file.
            const QString first = cells[0].isEmpty() ? cells[6 + questionCount + 3] : cells[0];
            drawTableRow(paper, columns, top, cells, first, false);
            top += rowHeight;
        }
        paper.footer(reportTitle(), page, pages);
    }
}

// A count of zero or less gives an empty list, and paintKey then makes a single page with just
// title and footer.
std::vector<KeyItem> keyItems(int series, int count)
{
    std::vector<KeyItem> items;
    for (int i = 0; i < count; ++i) {
        // Asked for by an index from 0 but printed from 1. The number is filled in before the
        // text, so a "%2" inside the question is not taken for a place to fill.
        const PracticeQuestion q = practiceQuestion(series, i);
        // Worded as the practice page words them.
        items.push_back({QStringLiteral("%1 - %2").arg(i + 1).arg(q.text),
                         QStringLiteral("Resposta: ") + q.result,
                         QStringLiteral("Solução: ") + q.solution});
    }
    return items;
}

void paintKey(QPainter &painter, QPagedPaintDevice &device, int series, int count)
{
    Paper paper(painter, device);
    const std::vector<KeyItem> items = keyItems(series, count);
    const QString title =
        QStringLiteral("CAPACITORES — Gabarito da série %1 (%2 %3)")
            .arg(series)
            .arg(count)
            .arg(count == 1 ? QStringLiteral("questão") : QStringLiteral("questões"));
    const qreal gap = 18;
    // Portrait A4 gives about (539 − 18) / 2 = 260 points a column.
    const qreal columnWidth = (paper.width() - gap) / 2;
    const qreal top = 30;
    const qreal bottom = paper.height() - 22;

    // Where each question goes: page, column and height, measured first so
    // that every page can say how many there are.
    struct Place {
        int page;
        int column;
        qreal y;
    };
    std::vector<Place> places;
    int page = 1;
    int column = 0;
    qreal y = top;
    // One function both measures and draws, so the places found in the first pass hold for the
    // second. The height does not depend on x or on `at`, which is why measuring can use 0, 0.
    const auto height = [&](const KeyItem &item, qreal x, qreal at, bool draw) {
        qreal h = paper.paragraph(x, at, columnWidth, item.question, 9.5, false, draw);
        // Each later part sits 2 points below the one before: parts of 30, 15 and 45 points make
        // 94 in all.
        h += paper.paragraph(x, at + h + 2, columnWidth, item.result, 9.5, true, draw) + 2;
        h += paper.paragraph(x, at + h + 2, columnWidth, item.solution, 9, false, draw) + 2;
        return h;
    };
    std::vector<qreal> heights;
    for (const KeyItem &item : items) {
        const qreal h = height(item, 0, 0, false);
        // A question is not split: one that would pass the bottom moves whole to the next column,
        // or to the next page from the second. At y = 700, 94 points would reach 794, past about
        // 764 on A4. The test on `top` keeps a question taller than a column from leaving an empty
        // column before it.
        if (y + h > bottom && y > top) {
            if (column == 0) {
                column = 1;
            } else {
                column = 0;
                ++page;
            }
            y = top;
        }
        places.push_back({page, column, y});
        heights.push_back(h);
        y += h + 12;
    }
    // The last page a question was placed on is the total the footers need.
    const int pages = page;
    for (int p = 1; p <= pages; ++p) {
        if (p > 1)
            paper.newPage();
        paper.line(QRectF(0, 0, paper.width(), 20), title, 13, true);
        for (size_t i = 0; i < items.size(); ++i) {
            // Every page goes through all the questions and draws those placed on it; column 0
            // starts at x = 0 and column 1 after the first column and the gap.
            if (places[i].page == p)
                height(items[i], places[i].column * (columnWidth + gap), places[i].y, true);
        }
        paper.footer(title, p, pages);
    }
}

QByteArray reportPdf(const ClassList &list, QDate date)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter first and then the writer, which completes the PDF in
        // the buffer before `bytes` is returned.
        QPdfWriter writer(&buffer);
        setUpA4(writer, QPageLayout::Landscape, QStringLiteral("CAPACITORES — Relatório da turma"));
        QPainter painter(&writer);
        paintReport(painter, writer, list, date);
    }
    return bytes;
}

QByteArray keyPdf(int series, int count)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        setUpA4(writer, QPageLayout::Portrait,
                QStringLiteral("CAPACITORES — Gabarito da série %1").arg(series));
        // Begun only after setUpA4, so the first page already has the portrait layout.
        QPainter painter(&writer);
        paintKey(painter, writer, series, count);
    }
    return bytes;
}

Written writeFile(const QByteArray &bytes, const QString &path, const SheetFile::Document &what)
{
    // The file dialog asked before a name that was taken was chosen, and a
    // command line names the file to write; a name that was free is not to
    // replace what another program put there since.
    const SheetFile::Existing existing =
        QFileInfo::exists(path) ? SheetFile::Existing::Replace : SheetFile::Existing::Keep;
    // exists() follows links, so a link whose target is gone counts as a free name: the save runs
    // with Keep and is refused rather than replacing the link.
    const SheetFile::Saved saved = SheetFile::save(bytes, path, existing, what);
    // The system's reason is not passed on, as save() has already logged it; the caller gets the
    // plain message for the user.
    return {saved.ok, saved.problem};
}

} // namespace Capacitores::Teacher
