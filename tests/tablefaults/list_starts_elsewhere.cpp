// A list that starts on an entry it does not have does not compile.
// expect: pageTableError_startItemIsNotAnEntryOfTheList
#include "pages/pagedef.h"
#include "physics/plates.h"

using namespace Capacitores;

// clang-format off
constexpr Control rows[] = {
    {.kind = Kind::List, .name = "ComboBox1", .x = 16, .y = 58, .w = 180, .h = 22,
     .description = "Material", .tab = 1, .items = Physics::dielectricNames,
     .startItem = "Madeira"},
};
// clang-format on
constexpr ControlTable table = rows;
