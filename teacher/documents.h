// The teacher's two documents on A4: the class report (summary, a bar per
// question, the table) and the key of a practice série. Each is drawn page
// by page onto any paged device: a PDF or a printer.
#pragma once

#include "classlist.h"
#include "sheetfile.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace Capacitores::Teacher {

inline constexpr int defaultKeyQuestions = 30;
inline constexpr int mostKeyQuestions = 100;

// The key as text: each question with its number, text, result and worked
// solution, as the practice page shows them.
struct KeyItem {
    QString question; // "3 - Qual é a carga …"
    QString result;   // "Resposta: 540,5 uC"
    QString solution; // "Solução: Q = C · V …"
};
std::vector<KeyItem> keyItems(int series, int count);

// Page by page onto a device whose layout (A4, orientation, margins) the
// caller set; newPage() between pages.
void paintReport(QPainter &painter, QPagedPaintDevice &device, const ClassList &list, QDate date);
void paintKey(QPainter &painter, QPagedPaintDevice &device, int series, int count);

// The same as PDFs.
QByteArray reportPdf(const ClassList &list, QDate date);
QByteArray keyPdf(int series, int count);

struct Written {
    bool ok = false;
    QString problem; // in plain Portuguese
};
// Whole or not at all, never through a symbolic link, as the course saves
// its result sheet (sheetfile.h); the reason in plain words naming `what`.
Written writeFile(const QByteArray &bytes, const QString &path, const SheetFile::Document &what);

// What the teacher saves, as the messages name it.
inline SheetFile::Document spreadsheetDocument()
{
    return {QStringLiteral("planilha"), true, "spreadsheet"};
}
inline SheetFile::Document reportDocument()
{
    return {QStringLiteral("relatório"), false, "class report"};
}
inline SheetFile::Document keyDocument()
{
    return {QStringLiteral("gabarito"), false, "key"};
}

} // namespace Capacitores::Teacher
