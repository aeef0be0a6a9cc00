#include "answerframe.h"

#include "bevelpanel.h"
#include "builder.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace Capacitores {

using namespace Colours;

AnswerFrame buildAnswerFrame(Builder &builder, const AnswerFrameLayout &layout)
{
    // clang-format off
    const Control rows[] = {
        {.kind = Kind::Label, .name = "Label1", .x = 120, .y = 16, .w = 389, .h = 20,
         .text = layout.instruction, .font = bold(16, clFuchsia), .parent = "Panel1"},
        {.kind = Kind::Panel, .name = "Panel2", .x = 8, .y = 48, .w = 617, .h = 41,
         .font = bold(16, clYellow), .background = clGreen, .parent = "Panel1", .bevel = false},
        {.kind = Kind::Label, .name = "Label4", .x = 248, .y = 176, .w = 87, .h = 16,
         .text = "RESPOSTA:", .font = bold(13, clLime), .parent = "Panel1"},
        {.kind = Kind::Edit, .name = "Edit1", .x = 232, .y = 200, .w = 121, .h = 21,
         .parent = "Panel1", .description = "Resposta", .tab = layout.fieldTab},
        {.kind = Kind::Button, .name = "BitBtn3", .x = 248, .y = layout.confirmY, .w = 90, .h = 25,
         .text = "CONFIRA", .font = bold(11, clNavy), .parent = "Panel1", .glyph = Glyph::Check,
         .tab = layout.confirmTab},
    };
    // clang-format on
    QWidget *built[std::size(rows)];
    for (std::size_t i = 0; i < std::size(rows); ++i)
        built[i] = builder.add(rows[i]);
    return {static_cast<BevelPanel *>(built[1]), static_cast<QLineEdit *>(built[3]),
            static_cast<QAbstractButton *>(built[4])};
}

} // namespace Capacitores
