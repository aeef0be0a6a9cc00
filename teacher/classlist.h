// A class's result sheets read back: one entry per file handed in, the reason
// where it is not counted, the summary of the counted ones and the class as a
// spreadsheet. Widgets show what this makes; nothing here draws.
#pragma once

#include "exercise/sheetrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace Capacitores::Teacher {

// The course version this program writes into its sheets.
QString courseVersion();

struct ClassSheet {
    QString file; // the absolute path
    Exercise::SheetReading reading;
    QString problem; // why it is not counted; empty for a counted sheet
    bool counted() const { return problem.isEmpty(); }
};

// Reads one file handed in; flags a sheet of another course version.
ClassSheet readClassSheet(const QString &path);

// The files to read: files as given, folders searched (subfolders too) for
// PDFs, each file once, in a stable order.
QStringList sheetFiles(const QStringList &paths);

struct QuestionShare {
    int question = 0; // 1 … 20
    int right = 0;
    QString text; // "Questão 14: 8 de 30 certas"
};

struct Summary {
    int sheets = 0;  // counted
    int flagged = 0; // listed, not counted
    double mean = 0;
    double median = 0;
    std::vector<int> perBand;             // sheets per line of the grading table
    std::vector<QuestionShare> questions; // lowest share first
    QStringList lines() const;            // the summary as the window and report show it
};

// The table's columns, as the window, the report and the spreadsheet name
// them.
QStringList columnTitles();

class ClassList
{
public:
    // Adds what was read; a file read before is read anew. Names handed in
    // twice are flagged on every sheet that bears them.
    void add(std::vector<ClassSheet> sheets);
    void clear() { m_sheets.clear(); }
    const std::vector<ClassSheet> &sheets() const { return m_sheets; }
    Summary summary() const;
    // One sheet's cells under columnTitles(), as text.
    QStringList cells(const ClassSheet &sheet) const;
    // The class in UTF-8 with a byte-order mark, ";" between fields, the
    // decimal comma, CRLF line ends and RFC 4180 quoting.
    QByteArray csv() const;
    // The groups of the counted sheets, "1º A, 1º B".
    QString groups() const;

private:
    void flagRepeatedNames();
    std::vector<ClassSheet> m_sheets;
};

// Helpers the columns share.
QString markOf(Exercise::Verdict verdict); // "✓", "✗", "–"
QString gradeOf(int right);                // "7,5": right answers on a scale of 0 to 10
QString decimal(double value);             // one decimal place, with a comma

} // namespace Capacitores::Teacher
