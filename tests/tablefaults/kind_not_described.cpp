// A new kind of control without a description at all does not compile.
// expect: kindError_notDescribed
#include "builder.h"

using namespace Capacitores;

constexpr Kind toggle = Kind(kindCount);

constexpr KindInfo described = describe<toggle>();
