// A new kind of control whose description says how it is built and whether
// it keeps its own font, but not how it takes the page's scale, does not
// compile: laid out at 200 % it would stay at its size of 100 %.
// expect: kindError_saysNotHowItTakesTheScale
#include "builder.h"

#include <QAbstractButton>
#include <QCheckBox>

using namespace Capacitores;

// A kind past the last one the course has, as a new one would stand.
constexpr Kind toggle = Kind(kindCount);

template<>
struct Capacitores::KindOf<toggle> {
    static QWidget *make(const Making &made) { return new QCheckBox(made.parent); }
    static constexpr bool ownFont = true;
};

constexpr KindInfo described = describe<toggle>();
