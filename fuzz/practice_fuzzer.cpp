// libFuzzer target for the practice page's judge, which reads whatever a
// student types as a number with a unit, and for the questions it judges.
//
// The first byte picks how the rest is read:
//   0  raw UTF-16 units (lone surrogates and all) as the typed answer;
//   1  UTF-8 bytes as the answer field would hold them;
//   2  two bytes of série and one of question number, then the answer.
// Besides not crashing, the judge must agree with itself: blanks around an
// answer, the case of a unit letter, the quantity's symbol before it, a
// full stop after it and a zero-width space inside it change nothing; a hint
// never counts as a try; a question's own result is always right, and on a
// conversion only in the unit asked; no slip a question is kept with passes.
#include "exercise/practice.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Capacitores::Exercise;

namespace {

[[noreturn]] void finding(const char *what)
{
    std::fprintf(stderr, "practice_fuzzer: %s\n", what);
    std::abort();
}

void judgeEverywhere(QStringView typed, Quantity asked, double expected)
{
    const Reading reading = readAnswer(typed);
    // QString::trimmed takes away at least the blanks the judge does.
    if (typed.toString().trimmed().size() > longestAnswer
        && reading.outcome != Outcome::NotAnAnswer)
        finding("a text longer than any answer was read");
    if (reading.decimalSlip && std::isnan(*reading.decimalSlip))
        finding("a decimal slip was read as NaN");
    if (reading.outcome == Outcome::Right && std::isnan(reading.value))
        finding("an answer was read as NaN");
    if (reading.outcome == Outcome::DecimalPoint && !reading.corrected.contains(u','))
        finding("a decimal point hint without the comma");

    const ValueVerdict verdict = judgeValue(typed, asked, expected);
    if ((verdict.outcome == Outcome::Right || verdict.outcome == Outcome::Wrong)
        != verdict.hint.isEmpty())
        finding("a verdict and its hint disagree");
    if (verdict.outcome != Outcome::Right && verdict.outcome != Outcome::Wrong
        && verdict.outcome != Outcome::WrongQuantity && countsAsTry(verdict.outcome))
        finding("a hint counts as a try");

    // Blanks around the answer change nothing.
    const QString padded = QLatin1Char(' ') + typed.toString() + QLatin1Char('\t');
    if (judgeValue(padded, asked, expected).outcome != verdict.outcome)
        finding("blanks around the answer changed the verdict");
    // Nor do "R: " before a right answer and a full stop after it, while
    // the text stays short enough.
    if (verdict.outcome == Outcome::Right && typed.size() + 4 <= longestAnswer
        && !typed.contains(u'=') && !typed.contains(u':')) {
        const QString labelled = QStringLiteral("R: ") + typed.toString();
        if (judgeValue(labelled, asked, expected).outcome != Outcome::Right)
            finding("\"R: \" before a right answer changed the verdict");
        if (!typed.toString().trimmed().endsWith(u'.')
            && judgeValue(typed.toString() + u'.', asked, expected).outcome != Outcome::Right)
            finding("a full stop after a right answer changed the verdict");
    }
    // Nor does an invisible format character pasted inside it.
    const bool ascii =
        std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii && typed.size() >= 2 && typed.size() + 1 <= longestAnswer) {
        const QString invisible =
            typed.first(1).toString() + QChar(0x200B) + typed.sliced(1).toString();
        if (judgeValue(invisible, asked, expected).outcome != verdict.outcome)
            finding("a zero-width space inside the answer changed the verdict");
    }
    // Nor does the case of the unit letter.
    if (verdict.outcome == Outcome::Right && !typed.isEmpty()) {
        QString other = typed.toString().trimmed();
        QChar &last = other.back();
        if (last == u'F' || last == u'C' || last == u'V' || last == u'f' || last == u'c'
            || last == u'v') {
            last = last.isUpper() ? last.toLower() : last.toUpper();
            if (judgeValue(other, asked, expected).outcome != Outcome::Right)
                finding("the case of the unit letter changed the verdict");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t mode = data[0] % 3;
    const uint8_t *payload = data + 1;
    size_t length = size - 1;

    if (mode == 0) {
        std::vector<char16_t> units(length / 2);
        if (!units.empty())
            std::memcpy(units.data(), payload, units.size() * sizeof(char16_t));
        judgeEverywhere(QStringView(units.data(), qsizetype(units.size())), Quantity::Charge,
                        540.5e-6);
    } else if (mode == 1) {
        const QString typed =
            QString::fromUtf8(reinterpret_cast<const char *>(payload), qsizetype(length));
        for (Quantity asked :
             {Quantity::Capacitance, Quantity::Charge, Quantity::Voltage, Quantity::Number})
            judgeEverywhere(typed, asked, 100e-9);
    } else {
        if (length < 3)
            return 0;
        const int series = firstSeries + (payload[0] << 8 | payload[1]) % lastSeries;
        const int index = payload[2];
        const PracticeQuestion q = practiceQuestion(series, index);
        if (judgePractice(q, q.result).outcome != Outcome::Right)
            finding("a question's own result is judged wrong");
        if (!slipsAreWrong(q))
            finding("a slip passes on a question of a série");
        // A conversion's result is right only in the unit asked.
        if (q.kind == PracticeKind::Conversion && q.unit != u"pF") {
            const QString inPicofarads =
                QString::number(q.answer * 1e12, 'f', 0) + QStringLiteral(" pF");
            if (judgePractice(q, inPicofarads).outcome != Outcome::OtherUnit)
                finding("a conversion took its result in another unit");
        }
        // A number that cannot be written comes out as "?"; a question has
        // its own question mark only.
        if (q.text.count(u'?') != 1 || q.solution.contains(u'?') || q.result.contains(u'?'))
            finding("a question shows a number it could not write");
        const QString typed =
            QString::fromUtf8(reinterpret_cast<const char *>(payload + 3), qsizetype(length - 3));
        judgeEverywhere(typed, q.quantity, q.answer);
    }
    return 0;
}
