// The result sheet's file on disk: written whole or not at all, never through
// a symbolic link, never over another sheet that took a free name meanwhile,
// and with what went wrong said twice: in the system's words for the log, in
// plain Portuguese for the student.
#pragma once

#include <QByteArray>
#include <QString>

namespace Capacitores::SheetFile {

// What may be at the chosen path when the sheet is put there.
enum class Existing {
    // Nothing: the name was free when the student chose it. A file, a folder
    // or a link that has appeared there since (another copy of the course
    // saving the same name) is left alone, and the save refused.
    Keep,
    // Whatever is there is replaced, as the student agreed: a symbolic link
    // itself, never the file it points to.
    Replace,
};

// How the plain messages name what is saved: "a folha", "o relatório".
struct Document {
    QString noun = QStringLiteral("folha");
    bool feminine = true;
    const char *logName = "result sheet"; // for the log, in English
};

struct Saved {
    bool ok = false;
    QString problem; // in plain Portuguese, for the student
    QString reason;  // the system's own words, for the log
};

// Writes `bytes` to `path` through a hidden file beside it, which takes the
// name only once it is complete and on disk. A failure, or the program ended
// by SIGTERM, SIGINT or SIGHUP while writing, leaves nothing behind; a
// failure is also written to the log with the system's reason.
Saved save(const QByteArray &bytes, const QString &path, Existing existing,
           const Document &document = {});

} // namespace Capacitores::SheetFile
