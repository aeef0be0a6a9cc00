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

// The two family faults beside it, mended: the page's own button is BitBtn4,
// and the frame's labels follow the one second line.
// clang-format off
constexpr Control theory[] = {
    {.kind = Kind::Label, .name = "Label1", .text = "Teoria"},
    {.kind = Kind::Button, .name = "BitBtn4", .x = 16, .y = 380, .w = 90, .h = 25,
     .text = "Tabela", .tab = 1},
};
constexpr TheoryBar bar{.counterText = "01/11"};
constexpr auto theoryRows = withTheoryBar(theory, bar);
constexpr ControlTable theoryTable = theoryRows;

constexpr ChoiceQuestion question{
    .frame = {Colours::clNavy, "Label8", "Edit6", "Label9"},
    .question = "1 - Pergunta",
    .options = {
        {"Primeira linha", "segunda linha", 300},
        {"B", nullptr, 200},
        {"C", nullptr, 200},
        {"D", nullptr, 200},
        {"E", nullptr, 200},
    },
};
// clang-format on
constexpr auto choice = choiceRows(question);
constexpr ControlTable choiceTable = choice;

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
    // The bar's counter and three buttons; the frame, the question, the
    // message and five rows, one of them with a second line.
    return table.size() == 7 && theoryTable.size() == 6 && choiceTable.size() == 6 + 2 + 21
            && described.scaling == Scaling::Placed
        ? 0
        : 1;
}
