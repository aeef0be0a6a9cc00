// libFuzzer target for the one place where the program reads what a student
// typed: judging a typed answer against a page's accepted forms.
//
// The first byte picks how the rest is read:
//   0  raw UTF-16 units (lone surrogates and all), judged on every page;
//   1  UTF-8 bytes as the answer field would hold them, judged on every page;
//   2  a typed text and, after the first 0xFF byte, any UTF-8 bytes taken as
//      an accepted form (invalid sequences included).
// Each verdict is checked against a plain reference: the first accepted form
// equal to the text, unit by unit.
#include "exercise/judging.h"
#include "pages/pages.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Capacitores;

namespace {

const std::vector<const TypedQuestion *> &typedQuestions()
{
    static const std::vector<const TypedQuestion *> questions = [] {
        std::vector<const TypedQuestion *> q;
        for (const PageDef *page :
             {&Pages::form29, &Pages::form30, &Pages::form31, &Pages::form32, &Pages::form33,
              &Pages::form34, &Pages::form35, &Pages::form36, &Pages::form37, &Pages::form38})
            q.push_back(&std::get<TypedQuestion>(page->family));
        return q;
    }();
    return questions;
}

[[noreturn]] void finding(const char *what)
{
    std::fprintf(stderr, "judge_fuzzer: %s\n", what);
    std::abort();
}

qsizetype reference(QStringView typed, std::span<const char *const> accepted)
{
    for (size_t i = 0; i < accepted.size(); ++i)
        if (typed.compare(QString::fromUtf8(accepted[i]), Qt::CaseSensitive) == 0)
            return qsizetype(i);
    return -1;
}

void judgeEverywhere(QStringView typed)
{
    for (const TypedQuestion *question : typedQuestions()) {
        const qsizetype found = Exercise::firstMatch(typed, question->accepted);
        if (found != reference(typed, question->accepted))
            finding("firstMatch disagrees with the reference");
        const Exercise::Verdict verdict = Exercise::judgeTyped(typed, question->accepted);
        if ((verdict == Exercise::Verdict::Right) != (found >= 0))
            finding("judgeTyped disagrees with firstMatch");
        if (verdict == Exercise::Verdict::Unanswered)
            finding("a typed answer was left unjudged");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Every accepted form is right on its own page, and only as typed.
    for (const TypedQuestion *question : typedQuestions()) {
        for (const char *form : question->accepted) {
            const QString text = QString::fromUtf8(form);
            if (Exercise::judgeTyped(text, question->accepted) != Exercise::Verdict::Right)
                finding("an accepted form is judged wrong");
            if (Exercise::judgeTyped(QLatin1Char(' ') + text, question->accepted)
                != Exercise::Verdict::Wrong)
                finding("an accepted form with a leading blank is judged right");
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t mode = data[0] % 3;
    const uint8_t *payload = data + 1;
    const size_t length = size - 1;

    if (mode == 0) {
        std::vector<char16_t> units(length / 2);
        if (!units.empty())
            std::memcpy(units.data(), payload, units.size() * sizeof(char16_t));
        judgeEverywhere(QStringView(units.data(), qsizetype(units.size())));
    } else if (mode == 1) {
        judgeEverywhere(
            QString::fromUtf8(reinterpret_cast<const char *>(payload), qsizetype(length)));
    } else {
        const auto *split = static_cast<const uint8_t *>(std::memchr(payload, 0xFF, length));
        const size_t typedLength = split ? size_t(split - payload) : length;
        const QString typed =
            QString::fromUtf8(reinterpret_cast<const char *>(payload), qsizetype(typedLength));
        const std::string_view accepted = split
            ? std::string_view(reinterpret_cast<const char *>(split + 1), length - typedLength - 1)
            : std::string_view();
        const bool same = Exercise::sameAnswer(typed, accepted);
        const QString acceptedText = QString::fromUtf8(accepted.data(), qsizetype(accepted.size()));
        if (same != (typed == acceptedText))
            finding("sameAnswer disagrees with comparing the decoded texts");
    }
    return 0;
}
