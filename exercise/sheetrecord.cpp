/*
 * Stores a SheetRecord as an XMP packet and reads it back out of a finished PDF, telling by a
 * check code whether the two still agree. recordXmp() writes the fields and the code from
 * checkCode(). The way back starts at readSheetFile(), which loads the bytes; readSheet() then
 * turns away what cannot be a whole sheet, recordPacket() finds the packet and RecordReader parses
 * it and computes the code again. Both directions share the namespace, the date format and the
 * word functions, so a change to one of these also affects sheets already written.
 */
#include "sheetrecord.h"

#include <QCryptographicHash>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Capacitores::Exercise {

namespace {

// The record's own vocabulary. The address is in a reserved domain: it names
// the vocabulary and is never fetched.
constexpr auto ns = QLatin1StringView("http://capacitores.invalid/ns/folha/");
constexpr auto rdfNs = QLatin1StringView("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
// Used for the stored date, for reading it and inside the check code. It carries seconds but no
// time zone, so a date is read back as local time.
constexpr auto dateFormat = QLatin1StringView("yyyy-MM-ddTHH:mm:ss");

// These words are stored in the PDF and enter the check code, so rewording one makes earlier
// sheets unreadable. They are separate from the printed names of kindName(), which may change
// freely.
QString kindWord(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::TrueFalse: return QStringLiteral("vf");
    case QuestionKind::Choice: return QStringLiteral("escolha");
    case QuestionKind::Typed: return QStringLiteral("calculo");
    }
    return {};
}

QString verdictWord(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right: return QStringLiteral("certa");
    case Verdict::Wrong: return QStringLiteral("errada");
    case Verdict::Unanswered: break;
    }
    return QStringLiteral("nao-respondida");
}

// Reads a word by comparing it with what kindWord() writes, so the two directions cannot drift
// apart. A new kind has to be added to this list as well. On an unknown word `kind` keeps its
// value and false is returned.
bool kindOf(const QString &word, QuestionKind &kind)
{
    for (QuestionKind k : {QuestionKind::TrueFalse, QuestionKind::Choice, QuestionKind::Typed}) {
        if (word == kindWord(k)) {
            kind = k;
            return true;
        }
    }
    return false;
}

// Works as kindOf() does. An unanswered question has a word of its own, so a missing or misspelt
// verdict is never taken for one.
bool verdictOf(const QString &word, Verdict &verdict)
{
    for (Verdict v : {Verdict::Right, Verdict::Wrong, Verdict::Unanswered}) {
        if (word == verdictWord(v)) {
            verdict = v;
            return true;
        }
    }
    return false;
}

// Each text goes in with its length, so that no two records share the bytes
// the code is made from.
void addText(QCryptographicHash &hash, const QString &text)
{
    // The length is that of the UTF-8 bytes, not of the characters. "ab" and "c" go in as "2:ab"
    // and "1:c", while "a" and "bc" give "1:a" and "2:bc"; an empty text still adds "0:".
    const QByteArray bytes = text.toUtf8();
    hash.addData(QByteArray::number(bytes.size()) + ':' + bytes + '\n');
}

void addNumber(QCryptographicHash &hash, qint64 number)
{
    // The line end keeps neighbours apart: 1 followed by 23 differs from 12 followed by 3.
    hash.addData(QByteArray::number(number) + '\n');
}

// The packet the record sits in, if the PDF holds one: XMP is stored
// uncompressed between its two processing instructions.
QByteArrayView recordPacket(QByteArrayView pdf)
{
    // The result is a view into `pdf`, valid only as long as those bytes are; an empty one means
    // that no packet was found.
    static const QByteArray begin = QByteArrayLiteral("<?xpacket begin=");
    static const QByteArray end = QByteArrayLiteral("<?xpacket end=");
    qsizetype from = 0;
    // A PDF may hold several packets, for instance one belonging to an embedded picture, so the
    // search goes on until one names the record's vocabulary.
    while ((from = pdf.indexOf(begin, from)) >= 0) {
        const qsizetype stop = pdf.indexOf(end, from);
        // With no end marker from here on, no later packet can be complete either, so the search
        // stops.
        if (stop < 0)
            return {};
        const qsizetype close = pdf.indexOf(QByteArrayView("?>"), stop);
        if (close < 0)
            return {};
        // The +2 takes in the closing "?>", so the packet ends with its whole last instruction.
        const QByteArrayView packet = pdf.sliced(from, close + 2 - from);
        if (packet.indexOf(QByteArrayView(ns.data(), ns.size())) >= 0)
            return packet;
        from = close;
    }
    return {};
}

// The sheets written before the record say who made them in the PDF's
// information dictionary, in UTF-16.
bool isOldSheet(QByteArrayView pdf)
{
    // Built once: a zero byte before each letter is big-endian UTF-16 for plain ASCII, so "Fo"
    // becomes 00 46 00 6F. An accented letter in this text would need a real conversion.
    static const QByteArray title = [] {
        QByteArray utf16;
        for (const char c : QByteArrayView("Folha de resultado")) {
            utf16 += '\0';
            utf16 += c;
        }
        return utf16;
    }();
    return pdf.indexOf(title) >= 0;
}

// Serves one packet and one call of read(), since the XML stream only moves forward. The read
// functions note the first trouble of each sort and carry on; finish() weighs the notes once the
// whole record has been passed, so what is reported does not depend on which trouble came first.
class RecordReader
{
public:
    // Takes a copy of the packet, so the reader does not depend on the PDF's bytes staying in
    // memory.
    explicit RecordReader(QByteArrayView packet)
        : m_xml(packet.toByteArray())
    {
    }

    // Walks token by token through the XMP wrapping and whatever other metadata stands before the
    // record; only the first "folha" is read. An XML error also ends the loop, so a packet broken
    // before that element counts as not a sheet, and one broken inside it as damaged.
    SheetReading read()
    {
        while (!m_xml.atEnd()) {
            if (m_xml.readNext() == QXmlStreamReader::StartElement && isOurs(u"folha")) {
                readRecord();
                return finish();
            }
        }
        return fail(SheetProblem::NotASheet, {});
    }

private:
    // Compares the namespace address and not the prefix, so metadata rewritten with another prefix
    // than "cap" is still recognised.
    bool isOurs(QStringView name) const
    {
        return m_xml.namespaceUri() == ns && m_xml.name() == name;
    }

    // Builds every result, the good one included, with SheetProblem::None. The record and code go
    // along as far as they were read, so a caller must look at `problem` before using them.
    SheetReading fail(SheetProblem problem, const QString &detail)
    {
        SheetReading reading;
        reading.problem = problem;
        reading.detail = detail;
        reading.record = m_record;
        reading.code = m_code;
        return reading;
    }

    // Called with the reader on a start tag. The name is taken before skipping, because skipping
    // moves the reader to the matching end tag. Without the skip, the children of a strange
    // element would be read as fields of the record.
    void unknown()
    {
        if (m_unknown.isEmpty())
            m_unknown = m_xml.name().toString();
        m_xml.skipCurrentElement();
    }

    void damaged(const QString &what)
    {
        if (m_damage.isEmpty())
            m_damage = what;
    }

    // Leaves the reader on the end tag. A child element inside the text raises a stream error,
    // which finish() reports as damage. A text over the limit is still returned, but the field is
    // noted and the record refused. The length is in UTF-16 units, as in the cut made when the
    // record was built.
    QString text(QStringView field, qsizetype limit)
    {
        const QString value = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (value.size() > limit && m_tooLong.isEmpty())
            m_tooLong = field.toString();
        return value;
    }

    // `highest` is itself allowed: with 20 questions, 20 right passes and 21 is damage. Empty
    // text, other characters and a number too large for an int fail in toInt(), and the field then
    // gets 0.
    int number(QStringView field, int highest)
    {
        bool ok = false;
        const int value =
            m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).toInt(&ok);
        if (!ok || value < 0 || value > highest) {
            damaged(field.toString());
            return 0;
        }
        return value;
    }

    // The items of an rdf:Seq, each read by `item`.
    template<typename Item>
    void sequence(Item item)
    {
        // The reader stands on the field that holds the list. readNextStartElement() returns false
        // at the end of the enclosing element, which ends the inner loop at the end of the Seq and
        // the outer one at the end of the field.
        while (m_xml.readNextStartElement()) {
            if (m_xml.namespaceUri() != rdfNs || m_xml.name() != u"Seq") {
                unknown();
                continue;
            }
            while (m_xml.readNextStartElement()) {
                if (m_xml.namespaceUri() != rdfNs || m_xml.name() != u"li") {
                    unknown();
                    continue;
                }
                // `item` starts on the "li" tag and must read to its end tag; otherwise the next
                // call would take a leftover field for a list entry.
                item();
            }
        }
    }

    // The order of the fields is free. A missing "resposta" is not damage in itself, as an
    // unanswered question has none; if a text was lost there, the check code no longer fits.
    void readAnswer()
    {
        SheetRecord::Answer answer;
        bool kind = false;
        bool verdict = false;
        while (m_xml.readNextStartElement()) {
            if (isOurs(u"tipo"))
                kind = kindOf(text(u"tipo", 16), answer.kind);
            else if (isOurs(u"resposta"))
                answer.given = text(u"resposta", givenLength);
            else if (isOurs(u"resultado"))
                verdict = verdictOf(text(u"resultado", 16), answer.verdict);
            else
                unknown();
        }
        // False for a missing field as well as for an unknown word. The detail counts from 1, so
        // the seventh entry is named "questão 7".
        if (!kind || !verdict)
            damaged(QStringLiteral("questão %1").arg(m_answers + 1));
        // Entries beyond the array are counted but not stored, so a list of any length is read
        // within bounds and readRecord() sees the wrong total.
        if (m_answers < questionCount)
            m_record.answers[size_t(m_answers)] = answer;
        ++m_answers;
    }

    // A number left out stays 0 and is not noted here; the code is then computed with that 0.
    void readRound()
    {
        PracticeRound round;
        while (m_xml.readNextStartElement()) {
            if (isOurs(u"serie"))
                round.series = number(u"série", 9999);
            else if (isOurs(u"respondidas"))
                round.answered = number(u"respondidas", 1'000'000);
            else if (isOurs(u"certasDePrimeira"))
                round.rightFirst = number(u"certas de primeira", 1'000'000);
            else
                unknown();
        }
        // The writer keeps to the same limit, so a longer list is damage; the rounds beyond it are
        // read but not kept.
        if (m_record.practice.size() < size_t(practiceRecordRounds))
            m_record.practice.push_back(round);
        else
            damaged(QStringLiteral("prática"));
    }

    // Fields are recognised by name, in any order, and a repeated one replaces the value before
    // it. Only the format, the date, the total and the number of answers are demanded here. A
    // missing course, name or class stays empty and is left to the check code.
    void readRecord()
    {
        bool format = false;
        bool date = false;
        bool right = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.namespaceUri() != ns) {
                unknown();
            } else if (isOurs(u"formato")) {
                m_record.format = number(u"formato", 1'000'000);
                format = true;
            } else if (isOurs(u"curso")) {
                m_record.courseVersion = text(u"curso", versionLength);
            } else if (isOurs(u"nome")) {
                m_record.name = text(u"nome", nameLength);
            } else if (isOurs(u"turma")) {
                m_record.group = text(u"turma", groupLength);
            } else if (isOurs(u"data")) {
                // A text that does not fit the format gives an invalid date, so `date` stays false
                // for a wrong date as for a missing one.
                m_record.when = QDateTime::fromString(text(u"data", 32), dateFormat);
                date = m_record.when.isValid();
            } else if (isOurs(u"questoes")) {
                sequence([this] { readAnswer(); });
            } else if (isOurs(u"acertos")) {
                m_record.right = number(u"acertos", questionCount);
                right = true;
            } else if (isOurs(u"pratica")) {
                sequence([this] { readRound(); });
            } else if (isOurs(u"codigo")) {
                // A written code has 9 characters, such as "7F3A-91C2". If the field is missing,
                // m_code stays empty and can never match.
                m_code = text(u"codigo", 16);
            } else {
                unknown();
            }
        }
        if (!format)
            damaged(QStringLiteral("formato"));
        if (!date)
            damaged(QStringLiteral("data"));
        if (!right)
            damaged(QStringLiteral("acertos"));
        // Catches a missing list, with 0 answers, as well as one too short or too long.
        if (m_answers != questionCount)
            damaged(QStringLiteral("questões"));
    }

    SheetReading finish()
    {
        // A newer record may well hold fields this version does not know:
        // its version is the reason to give.
        if (m_record.format > recordFormat)
            return fail(SheetProblem::NewerFormat, QString::number(m_record.format));
        // Tested ahead of the notes below: after an XML error the remaining fields were never
        // reached, so their absence is only a consequence.
        if (m_xml.hasError())
            return fail(SheetProblem::Damaged, {});
        if (!m_tooLong.isEmpty())
            return fail(SheetProblem::FieldTooLong, m_tooLong);
        if (!m_unknown.isEmpty())
            return fail(SheetProblem::UnknownField, m_unknown);
        // A stored format of 0 passes number() without a note and is refused here, with an empty
        // detail.
        if (!m_damage.isEmpty() || m_record.format < 1)
            return fail(SheetProblem::Damaged, m_damage);
        int right = 0;
        for (const SheetRecord::Answer &answer : m_record.answers)
            right += answer.verdict == Verdict::Right;
        // The code is computed from the texts as read, so any change on the way shows. The recount
        // is a test of its own: it refuses a record whose total disagrees with its verdicts even
        // when the code fits.
        if (m_code != checkCode(m_record) || right != m_record.right)
            return fail(SheetProblem::Altered, {});
        return fail(SheetProblem::None, {});
    }

    QXmlStreamReader m_xml;
    SheetRecord m_record;
    QString m_code;
    // Counts every entry read, so it can go past questionCount.
    int m_answers = 0;
    // This and the next two hold the first trouble of their sort, for the message; empty means
    // there was none.
    QString m_unknown;
    QString m_tooLong;
    QString m_damage;
};

} // namespace

// The order of the fields and the first line are part of the format: moving, adding or dropping
// one changes the code of every sheet. A change here therefore calls for a new record format.
QString checkCode(const SheetRecord &record)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral("CAPACITORES folha\n"));
    addNumber(hash, record.format);
    addText(hash, record.courseVersion);
    addText(hash, record.name);
    addText(hash, record.group);
    addText(hash, record.when.toString(dateFormat));
    for (const SheetRecord::Answer &answer : record.answers) {
        addText(hash, kindWord(answer.kind));
        addText(hash, answer.given);
        addText(hash, verdictWord(answer.verdict));
    }
    addNumber(hash, record.right);
    // The number of rounds varies, so it goes in ahead of them; the answers need no count, as
    // their array has a fixed size.
    addNumber(hash, qint64(record.practice.size()));
    for (const PracticeRound &round : record.practice) {
        addNumber(hash, round.series);
        addNumber(hash, round.answered);
        addNumber(hash, round.rightFirst);
    }
    // Four of the digest's 32 bytes give eight hex digits, short enough to print and compare by
    // eye: "7F3A91C2" becomes "7F3A-91C2".
    const QByteArray hex = hash.result().left(4).toHex().toUpper();
    return QString::fromLatin1(hex.left(4) + '-' + hex.mid(4));
}

QByteArray recordXmp(const SheetRecord &record)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    // recordPacket() searches for this instruction as text, so "begin=" has to stay first in its
    // data. No XML declaration is written, as the packet is embedded in another file.
    w.writeProcessingInstruction(
        QStringLiteral("xpacket"),
        QStringLiteral("begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    // Declarations made before a start tag belong to the next element, so all five prefixes are
    // set on xmpmeta and hold for everything inside it.
    w.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    w.writeNamespace(rdfNs, QStringLiteral("rdf"));
    w.writeNamespace(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("dc"));
    w.writeNamespace(QStringLiteral("http://ns.adobe.com/xap/1.0/"), QStringLiteral("xmp"));
    w.writeNamespace(ns, QStringLiteral("cap"));
    w.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    w.writeStartElement(rdfNs, QStringLiteral("RDF"));
    w.writeStartElement(rdfNs, QStringLiteral("Description"));
    w.writeAttribute(rdfNs, QStringLiteral("about"), QString());

    // What any PDF tool shows: the title and the program that made it.
    w.writeStartElement(QStringLiteral("http://purl.org/dc/elements/1.1/"),
                        QStringLiteral("title"));
    // XMP keeps a title as a list of language versions; "x-default" marks the one to show when no
    // language is asked for.
    w.writeStartElement(rdfNs, QStringLiteral("Alt"));
    w.writeStartElement(rdfNs, QStringLiteral("li"));
    w.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
    w.writeCharacters(QStringLiteral("CAPACITORES — Folha de resultado — ") + record.name);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeTextElement(QStringLiteral("http://ns.adobe.com/xap/1.0/"),
                       QStringLiteral("CreatorTool"),
                       QStringLiteral("CAPACITORES ") + record.courseVersion);

    const auto field = [&w](const char *name, const QString &value) {
        w.writeTextElement(ns, QLatin1StringView(name), value);
    };
    // With parseType "Resource" the fields can stand directly inside the element, without a
    // Description of their own. The element is left open: each call here or of sequenceItem()
    // needs its own writeEndElement().
    const auto resource = [&w](const char *name) {
        w.writeStartElement(ns, QLatin1StringView(name));
        w.writeAttribute(rdfNs, QStringLiteral("parseType"), QStringLiteral("Resource"));
    };
    const auto sequenceItem = [&w] {
        w.writeStartElement(rdfNs, QStringLiteral("li"));
        w.writeAttribute(rdfNs, QStringLiteral("parseType"), QStringLiteral("Resource"));
    };
    resource("folha");
    field("formato", QString::number(record.format));
    field("curso", record.courseVersion);
    field("nome", record.name);
    field("turma", record.group);
    field("data", record.when.toString(dateFormat));
    w.writeStartElement(ns, QStringLiteral("questoes"));
    w.writeStartElement(rdfNs, QStringLiteral("Seq"));
    for (const SheetRecord::Answer &answer : record.answers) {
        sequenceItem();
        field("tipo", kindWord(answer.kind));
        // An unanswered question writes an empty element, which reads back as an empty text, so
        // the code is the same on both sides.
        field("resposta", answer.given);
        field("resultado", verdictWord(answer.verdict));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    field("acertos", QString::number(record.right));
    w.writeStartElement(ns, QStringLiteral("pratica"));
    w.writeStartElement(rdfNs, QStringLiteral("Seq"));
    for (const PracticeRound &round : record.practice) {
        sequenceItem();
        field("serie", QString::number(round.series));
        field("respondidas", QString::number(round.answered));
        field("certasDePrimeira", QString::number(round.rightFirst));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    // Computed from the same record as the fields above, so a program can check the packet without
    // the printed page.
    field("codigo", checkCode(record));
    w.writeEndElement(); // folha
    w.writeEndElement(); // Description
    w.writeEndElement(); // RDF
    w.writeEndElement(); // xmpmeta
    // In XMP, "r" marks the packet as read-only. This instruction is also the end that
    // recordPacket() looks for.
    w.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"r\""));
    return xml;
}

SheetReading readSheet(QByteArrayView pdf)
{
    SheetReading reading;
    // The quick tests on size, header and end marker come before the searches through the whole
    // file.
    if (pdf.size() > largestSheet) {
        reading.problem = SheetProblem::TooLarge;
        return reading;
    }
    if (!pdf.startsWith("%PDF-")) {
        reading.problem = SheetProblem::NotPdf;
        return reading;
    }
    // A PDF ends with its end-of-file marker; one cut short has lost it.
    if (pdf.last(std::min<qsizetype>(pdf.size(), 1024)).indexOf("%%EOF") < 0) {
        // Only the last 1024 bytes are searched, or the whole file if it is shorter, so a few
        // bytes after the marker do no harm.
        reading.problem = SheetProblem::Truncated;
        return reading;
    }
    const QByteArrayView packet = recordPacket(pdf);
    if (packet.isEmpty()) {
        // The old title is looked for only when there is no packet, so a sheet with a record is
        // never reported as an old one.
        reading.problem = isOldSheet(pdf) ? SheetProblem::OldSheet : SheetProblem::NotASheet;
        return reading;
    }
    return RecordReader(packet).read();
}

SheetReading readSheetFile(const QString &path)
{
    SheetReading reading;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reading.problem = SheetProblem::Unreadable;
        reading.detail = file.errorString();
        return reading;
    }
    // Refuses a large file before any of it is loaded into memory.
    if (file.size() > largestSheet) {
        reading.problem = SheetProblem::TooLarge;
        return reading;
    }
    // One byte more than allowed is asked for: if the file grew since the test above, or its size
    // was not known, readSheet() receives largestSheet + 1 bytes and still answers that it is too
    // large.
    const QByteArray bytes = file.read(largestSheet + 1);
    // read() gives back an empty array for a failure as well as for an empty file, so the error is
    // asked for separately. An empty file goes on and is reported as not a PDF.
    if (file.error() != QFileDevice::NoError) {
        reading.problem = SheetProblem::Unreadable;
        reading.detail = file.errorString();
        return reading;
    }
    return readSheet(bytes);
}

// Gives a short reason for the reader of a list of files. The system's own error text for an
// unreadable file is not included; it stays in `detail` for callers that want it.
QString problemText(const SheetReading &reading)
{
    switch (reading.problem) {
    case SheetProblem::None: return {};
    case SheetProblem::Unreadable: return QStringLiteral("arquivo ilegível");
    case SheetProblem::TooLarge:
        return QStringLiteral("não é uma folha de resultado (arquivo grande demais)");
    case SheetProblem::NotPdf: return QStringLiteral("não é uma folha de resultado (não é PDF)");
    case SheetProblem::Truncated: return QStringLiteral("arquivo incompleto (PDF cortado)");
    case SheetProblem::OldSheet: return QStringLiteral("folha sem dados (versão anterior)");
    case SheetProblem::NotASheet: return QStringLiteral("não é uma folha de resultado");
    case SheetProblem::Damaged:
        // The detail is empty when the XML itself was broken or the format was 0; the brackets are
        // then left out.
        return reading.detail.isEmpty()
            ? QStringLiteral("dados da folha danificados")
            : QStringLiteral("dados da folha danificados (%1)").arg(reading.detail);
    case SheetProblem::FieldTooLong:
        return QStringLiteral("dados da folha com campo longo demais (%1)").arg(reading.detail);
    case SheetProblem::UnknownField:
        return QStringLiteral("dados da folha com campo desconhecido (%1)").arg(reading.detail);
    case SheetProblem::NewerFormat: return QStringLiteral("folha de uma versão mais nova do curso");
    case SheetProblem::Altered:
        return QStringLiteral("folha alterada: o código de conferência não confere");
    }
    return {};
}

} // namespace Capacitores::Exercise
