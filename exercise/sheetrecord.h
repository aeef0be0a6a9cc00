// The result sheet's record as bytes: the XMP packet the sheet's PDF carries
// in its metadata, its check code, and the reader that takes a file handed
// in and says what it holds or why it cannot be counted. Nothing here knows
// of widgets or of drawing.
//
// The check code catches damage and casual editing of the record; it is not
// a signature: the course is free software running on the student's own
// machine, so anyone may compute the code of a record they made up.
#pragma once

#include "resultsheet.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Capacitores::Exercise {

// The record's format: a reader refuses one newer than it knows.
inline constexpr int recordFormat = 1;
// Limits of the record's texts. The writer keeps within them, the reader
// refuses a record beyond them.
inline constexpr qsizetype givenLength = 200;
inline constexpr qsizetype versionLength = 32;
inline constexpr int practiceRecordRounds = 1000;
// A sheet is some tens of kilobytes; a file far larger is not one, and is
// not read.
inline constexpr qint64 largestSheet = 4 * 1024 * 1024;

// "7F3A-91C2": the first 32 bits of a SHA-256 over the record's fields.
QString checkCode(const SheetRecord &record);

// The XMP packet, uncompressed UTF-8, holding the record and its code.
QByteArray recordXmp(const SheetRecord &record);

// What a file handed in turned out to be.
enum class SheetProblem : unsigned char {
    None,         // a sheet, its record whole and its code right
    Unreadable,   // the file could not be opened
    TooLarge,     // far larger than any sheet
    NotPdf,       // not a PDF at all
    Truncated,    // a PDF cut short
    OldSheet,     // a sheet of a version before the record
    NotASheet,    // a PDF, but no result sheet
    Damaged,      // a record that cannot be read
    FieldTooLong, // a record with a text beyond its limit
    UnknownField, // a record with a field this version does not know
    NewerFormat,  // a record of a newer version of the course
    Altered,      // the record does not match its check code
};

struct SheetReading {
    SheetProblem problem = SheetProblem::None;
    QString detail;     // which field, which format, for the reason shown
    SheetRecord record; // as read; whole only when problem is None
    QString code;       // the code the record carries
};

// Reads a PDF's bytes. Never throws, never reads past them.
SheetReading readSheet(QByteArrayView pdf);
// Reads a file, without reading more than a sheet's worth of it.
SheetReading readSheetFile(const QString &path);

// The reason, in Portuguese, for the teacher: "folha sem dados (versão
// anterior)"; empty for a good sheet.
QString problemText(const SheetReading &reading);

} // namespace Capacitores::Exercise
