// The grading table of the result page: which number of right answers earns
// which words. The result page shows it and the result sheet prints it, with
// the student's line marked.
#pragma once

#include <iterator>

namespace Capacitores::Exercise {

inline constexpr int questionCount = 20;
// The options of a multiple-choice question, A … E.
inline constexpr int choiceCount = 5;

struct GradeBand {
    int from; // right answers, both ends included
    int to;
    // As the result page sets it: one line, or the band's two lines.
    const char *lines[2];
};

// clang-format off
inline constexpr GradeBand gradeBands[] = {
    {18, 20, {"18 A 20 QUESTÕES CERTAS: MUITO BOM", nullptr}},
    {10, 17, {"10 A 17 QUESTÕES CERTAS: BOM", nullptr}},
    {0, 9, {"MENOS DE 10 QUESTÕES CERTAS", "INSUFICIENTE - ESTUDE MAIS"}},
};
// clang-format on

// The band of a number of right answers (0 … questionCount), or -1.
constexpr int gradeBandOf(int right)
{
    for (int i = 0; i < int(std::size(gradeBands)); ++i) {
        if (right >= gradeBands[i].from && right <= gradeBands[i].to)
            return i;
    }
    return -1;
}

// Every number of right answers falls in exactly one band.
constexpr bool bandsCoverEveryTotal()
{
    for (int right = 0; right <= questionCount; ++right) {
        int bands = 0;
        for (const GradeBand &band : gradeBands)
            bands += right >= band.from && right <= band.to;
        if (bands != 1)
            return false;
    }
    return true;
}
static_assert(bandsCoverEveryTotal(), "the grading table must give every total one line");

} // namespace Capacitores::Exercise
