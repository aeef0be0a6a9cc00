// Precisions the number writer cannot honour stop the build. precision.sh
// compiles this file twice: as the course writes numbers, which must compile,
// and with REFUSED set, where every line marked "refused" must fail.
#include "physics/format.h"

#include <QStringList>

using namespace Capacitores::Physics;

// What the laboratory, the questions and their solutions write.
QString written(double x)
{
    return formatNumber(x) + formatNumber(x, 1) + formatNumber(x, 6) + formatNumber(x, 15)
        + formatFixed(x, 0) + formatFixed(x, 2) + formatFixed(x, 15)
        + formatIn(x, QStringLiteral("F"), Prefix::Pico, 12);
}

#ifdef REFUSED
QStringList refused(double x, int figures)
{
    return {
        formatNumber(x, 0),       // refused: no figure at all
        formatNumber(x, 16),      // refused: more figures than a double carries
        formatNumber(x, 20),      // refused: once written as "0,-9223372036854775808"
        formatFixed(x, -1),       // refused: decimals below none
        formatFixed(x, 16),       // refused: more decimals than a double carries
        formatNumber(x, figures), // refused: a precision known only when the program runs
    };
}
#endif
