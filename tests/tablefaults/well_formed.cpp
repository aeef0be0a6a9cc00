// The rows above, mended, compile: each fault is the one named, not another.
// expect: well formed
#include "builder.h"
#include "pages/pagedef.h"
#include "physics/plates.h"

using namespace Capacitores;

// clang-format off
constexpr Control rows[] = {
    {.kind = Kind::Panel, .name = "Panel1", .w = 100, .h = 100},
    {.kind = Kind::Label, .name = "Label1", .text = "dentro", .parent = "Panel1"},
    {.kind = Kind::Label, .name = "Label4", .x = 16, .y = 130, .h = 16,
     .text = "Área das placas:"},
    {.kind = Kind::Slider, .name = "Slider2", .x = 16, .y = 148, .w = 280, .h = 20,
     .description = "Área das placas", .tab = 3, .steps = Physics::plateAreasCm2, .start = 2,
     .reading = "Label4"},
    {.kind = Kind::Slider, .name = "Slider5", .x = 16, .y = 274, .w = 280, .h = 20,
     .description = "Tensão", .tab = 6, .steps = Physics::plateVolts, .start = 600},
    {.kind = Kind::List, .name = "ComboBox1", .x = 16, .y = 58, .w = 180, .h = 22,
     .description = "Material", .tab = 1, .items = Physics::dielectricNames,
     .startItem = "Mica"},
    {.kind = Kind::Drawing, .name = "Drawing1", .x = 312, .y = 40, .w = 312, .h = 256,
     .description = "Desenho", .drawing = Drawing::Plates},
};
// clang-format on
constexpr ControlTable table = rows;

// A new kind described whole: how it is built, its font, its scaling.
constexpr Kind toggle = Kind(kindCount);

template<>
struct Capacitores::KindOf<toggle> {
    static QWidget *make(const Making &) { return nullptr; }
    static constexpr bool ownFont = true;
    static constexpr Scaling scaling = Scaling::Placed;
};

constexpr KindInfo described = describe<toggle>();

int main()
{
    return table.size() == 7 && described.scaling == Scaling::Placed ? 0 : 1;
}
