// libFuzzer target for the reader of the result sheet's record, which reads
// whatever file a teacher is handed.
//
// The first byte picks how the rest is read:
//   0  the bytes of a file as they are;
//   1  the bytes between a PDF's first line and its end-of-file marker, so
//      that the XML of the record itself is what varies.
// Besides not crashing, the reader must agree with the writer: a record it
// takes as good keeps to its limits, matches its check code, and written
// again reads back the same.
#include "exercise/sheetrecord.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Capacitores::Exercise;

namespace {

[[noreturn]] void finding(const char *what)
{
    std::fprintf(stderr, "sheetrecord_fuzzer: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView payload(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QByteArray file = data[0] % 2 == 0
        ? payload.toByteArray()
        : QByteArrayLiteral("%PDF-1.4\n") + payload.toByteArray() + QByteArrayLiteral("\n%%EOF\n");
    const SheetReading reading = readSheet(file);
    if ((reading.problem == SheetProblem::None) != problemText(reading).isEmpty())
        finding("a reading and its reason disagree");
    if (reading.problem != SheetProblem::None)
        return 0;

    const SheetRecord &record = reading.record;
    if (record.name.size() > nameLength || record.group.size() > groupLength
        || record.courseVersion.size() > versionLength)
        finding("a good record with a text beyond its limit");
    int right = 0;
    for (const SheetRecord::Answer &answer : record.answers) {
        right += answer.verdict == Verdict::Right;
        if (answer.given.size() > givenLength)
            finding("a good record with an answer beyond its limit");
    }
    if (right != record.right)
        finding("a good record whose total is not its right answers");
    if (reading.code != checkCode(record))
        finding("a good record whose code does not match");
    if (record.format > recordFormat)
        finding("a record of a newer format taken as good");

    // What the reader took, written again, reads back the same.
    const QByteArray again =
        QByteArrayLiteral("%PDF-1.4\n") + recordXmp(record) + QByteArrayLiteral("\n%%EOF\n");
    const SheetReading reread = readSheet(again);
    if (reread.problem != SheetProblem::None)
        finding("a good record written again does not read back");
    if (!(reread.record == record))
        finding("a good record written again reads back otherwise");
    return 0;
}
