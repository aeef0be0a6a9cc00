#include "judging.h"

#include <QString>

namespace Capacitores::Exercise {

bool sameAnswer(QStringView typed, std::string_view acceptedUtf8)
{
    // Every UTF-16 unit takes at least one UTF-8 byte, so a text with more
    // units than the form has bytes cannot be it: a pasted megabyte is turned
    // away here without being read.
    if (typed.size() > qsizetype(acceptedUtf8.size()))
        return false;
    const QString accepted = QString::fromUtf8(acceptedUtf8.data(), qsizetype(acceptedUtf8.size()));
    return typed.size() == accepted.size() && typed == QStringView(accepted);
}

qsizetype firstMatch(QStringView typed, std::span<const char *const> accepted)
{
    for (size_t i = 0; i < accepted.size(); ++i) {
        if (accepted[i] && sameAnswer(typed, accepted[i]))
            return qsizetype(i);
    }
    return -1;
}

Verdict judgeTyped(QStringView typed, std::span<const char *const> accepted)
{
    return firstMatch(typed, accepted) >= 0 ? Verdict::Right : Verdict::Wrong;
}

} // namespace Capacitores::Exercise
