// The rows a page's family adds to the page's own table: the question frame,
// the answer frame, the theory bar, the rows of a choice or true/false
// question. They are made when the page module is compiled, from the
// family's data, and joined to the page's own rows in the order they are
// built (the family's frame, the page's own rows, the family's rows after
// them), so that the table's checks cover them all at once: a family row
// that takes a name the page uses does not compile. The families find these
// controls by name when the page is built.
#pragma once

#include "pagedef.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

namespace Capacitores {

// Declared, never defined and not constexpr: where a family's data breaks a
// rule, the compiler names it in its error.
void familyRowsError_tooManyRows();
void familyRowsError_frameLabelTakenByASecondLine();

// A page's table with its family's rows, in build order. Made only when the
// page module is compiled; a constexpr one converts to ControlTable, which
// checks it whole.
template<std::size_t Capacity>
class JoinedRows
{
public:
    consteval void add(const Control &row)
    {
        if (m_count == Capacity)
            familyRowsError_tooManyRows();
        m_rows[m_count++] = row;
    }
    template<std::size_t N>
    consteval void addAll(const Control (&rows)[N])
    {
        for (const Control &row : rows)
            add(row);
    }
    constexpr std::span<const Control> rows() const { return {m_rows.data(), m_count}; }

private:
    std::array<Control, Capacity> m_rows{};
    std::size_t m_count = 0;
};

// --- The question frame ------------------------------------------------------

// The names of the frame's controls the families work with; the labels and
// the score field are the page's to name (QuestionFrame).
namespace FrameNames {
inline constexpr const char *area = "Panel1"; // fills the page; holds every question row
inline constexpr const char *home = "BitBtn2";
inline constexpr const char *next = "BitBtn1";
// The verdict's message, in every question family and on the practice page.
inline constexpr const char *message = "Panel2";
} // namespace FrameNames

inline constexpr std::size_t questionFrameRows = 6;

// The panel in the family's colour that fills the page, and along its foot
// "INÍCIO", "ACERTOS:", the running score, "/20" and "SEGUE".
template<std::size_t Capacity>
consteval void addQuestionFrame(JoinedRows<Capacity> &joined, const QuestionFrame &f)
{
    using namespace Colours;
    // clang-format off
    const Control rows[questionFrameRows] = {
        {.kind = Kind::Panel, .name = FrameNames::area, .w = 632, .h = 453,
         .background = f.colour, .description = "Área da questão", .fill = true},
        {.kind = Kind::Button, .name = FrameNames::home, .x = 16, .y = 416, .w = 90, .h = 25,
         .text = "INÍCIO", .font = bold(11, clNavy), .parent = FrameNames::area,
         .glyph = Glyph::Home, .tab = 2},
        {.kind = Kind::Label, .name = f.acertosLabel, .x = 224, .y = 416, .w = 90,
         .h = 20, .text = "ACERTOS:", .font = bold(16, clYellow), .parent = FrameNames::area},
        {.kind = Kind::Edit, .name = f.scoreField, .x = 320, .y = 416, .w = 33, .h = 21,
         .font = bold(11, clRed), .parent = FrameNames::area,
         .description = "Acertos até aqui", .tiled = true, .enabled = false},
        {.kind = Kind::Label, .name = f.outOfLabel, .x = 360, .y = 416, .w = 26, .h = 20,
         .text = "/20", .font = bold(16, clYellow), .parent = FrameNames::area},
        {.kind = Kind::Button, .name = FrameNames::next, .x = 528, .y = 416, .w = 90, .h = 25,
         .text = "SEGUE", .font = bold(11, clNavy), .parent = FrameNames::area,
         .glyph = Glyph::Next, .tab = 1},
    };
    // clang-format on
    joined.addAll(rows);
}

// --- The answer frame ----------------------------------------------------------
// A question answered by typing: the instruction at the top, the message
// panel, "RESPOSTA:", the answer field and "CONFIRA", on the frame's panel.
// The typed questions and the practice page place it a little differently.

namespace AnswerFrameNames {
inline constexpr const char *answer = "Edit1";
inline constexpr const char *confirm = "BitBtn3";
} // namespace AnswerFrameNames

struct AnswerFrameLayout {
    const char *instruction; // the line at the top
    int confirmY;            // "CONFIRA", below the field
    int fieldTab;            // places in the keyboard order
    int confirmTab;
};

inline constexpr AnswerFrameLayout typedAnswerFrame{
    .instruction = "Digite sua resposta e clique no botão CONFIRA ",
    .confirmY = 256,
    .fieldTab = 3,
    .confirmTab = 4};
inline constexpr AnswerFrameLayout practiceAnswerFrame{
    .instruction = "Digite sua resposta e clique no botão CONFIRA",
    .confirmY = 240,
    .fieldTab = 1,
    .confirmTab = 2};

inline constexpr std::size_t answerFrameRows = 5;

template<std::size_t Capacity>
consteval void addAnswerFrame(JoinedRows<Capacity> &joined, const AnswerFrameLayout &layout)
{
    using namespace Colours;
    // clang-format off
    const Control rows[answerFrameRows] = {
        {.kind = Kind::Label, .name = "Label1", .x = 120, .y = 16, .w = 389, .h = 20,
         .text = layout.instruction, .font = bold(16, clFuchsia), .parent = FrameNames::area},
        {.kind = Kind::Panel, .name = FrameNames::message, .x = 8, .y = 48, .w = 617, .h = 41,
         .font = bold(16, clYellow), .background = clGreen, .parent = FrameNames::area,
         .bevel = false},
        {.kind = Kind::Label, .name = "Label4", .x = 248, .y = 176, .w = 87, .h = 16,
         .text = "RESPOSTA:", .font = bold(13, clLime), .parent = FrameNames::area},
        {.kind = Kind::Edit, .name = AnswerFrameNames::answer, .x = 232, .y = 200, .w = 121,
         .h = 21, .parent = FrameNames::area, .description = "Resposta", .tab = layout.fieldTab},
        {.kind = Kind::Button, .name = AnswerFrameNames::confirm, .x = 248, .y = layout.confirmY,
         .w = 90, .h = 25, .text = "CONFIRA", .font = bold(11, clNavy),
         .parent = FrameNames::area, .glyph = Glyph::Check, .tab = layout.confirmTab},
    };
    // clang-format on
    joined.addAll(rows);
}

// --- Typed questions -----------------------------------------------------------

// The question's lines, top to bottom; the third takes the number after the
// "RESPOSTA:" label.
inline constexpr const char *typedLineNames[] = {"Label2", "Label3", "Label5"};
static_assert(std::size(typedLineNames) == std::extent_v<decltype(TypedQuestion::lines)>);

consteval auto typedQuestionRows(const TypedQuestion &q)
{
    using namespace Colours;
    JoinedRows<questionFrameRows + answerFrameRows + std::size(typedLineNames)> joined;
    addQuestionFrame(joined, q.frame);
    addAnswerFrame(joined, typedAnswerFrame);
    // clang-format off
    for (std::size_t i = 0; i < std::size(typedLineNames); ++i)
        if (q.lines[i]) // the third line only where the question needs it
            joined.add({.kind = Kind::Label, .name = typedLineNames[i], .x = 24,
                        .y = 120 + 16 * int(i), .h = 16, .text = q.lines[i],
                        .font = bold(13, clAqua), .parent = FrameNames::area});
    // clang-format on
    return joined;
}

// --- The practice page ---------------------------------------------------------

// The page's own rows (question lines, solution, série, tally), then the
// answer frame on their Panel1.
template<std::size_t N>
consteval auto practiceRows(const Control (&own)[N])
{
    JoinedRows<N + answerFrameRows> joined;
    joined.addAll(own);
    addAnswerFrame(joined, practiceAnswerFrame);
    return joined;
}

// --- True or false -------------------------------------------------------------

namespace TrueFalseNames {
inline constexpr const char *rightIcon = "Image1";
inline constexpr const char *wrongIcon = "Image2";
inline constexpr const char *group = "RadioGroup1";
} // namespace TrueFalseNames

// In this order: item 0 is "Verdadeiro", item 1 "Falso".
inline constexpr const char *trueFalseItems[] = {"Verdadeiro", "Falso"};

consteval auto trueFalseRows(const TrueFalseQuestion &q)
{
    using namespace Colours;
    JoinedRows<questionFrameRows + 4> joined;
    addQuestionFrame(joined, q.frame);
    // clang-format off
    const Control rows[] = {
        {.kind = Kind::Panel, .name = FrameNames::message, .x = 120, .y = 16, .w = 400, .h = 41,
         .font = bold(19, clRed), .parent = FrameNames::area},
        {.kind = Kind::Picture, .name = TrueFalseNames::rightIcon, .x = 296, .y = 88, .w = 28,
         .h = 29, .parent = FrameNames::area, .picture = "icons/right",
         .description = "Resposta certa", .visible = false},
        {.kind = Kind::Picture, .name = TrueFalseNames::wrongIcon, .x = 296, .y = 88, .w = 28,
         .h = 29, .parent = FrameNames::area, .picture = "icons/wrong",
         .description = "Resposta errada", .visible = false},
        {.kind = Kind::RadioGroup, .name = TrueFalseNames::group, .x = 24, .y = 160, .w = 585,
         .h = 105, .text = q.statement, .font = bold(11, clAqua), .background = q.frame.colour,
         .parent = FrameNames::area, .tab = 3, .items = trueFalseItems},
    };
    // clang-format on
    joined.addAll(rows);
    return joined;
}

// --- Multiple choice -----------------------------------------------------------
// Five rows, A … E: a mark box, a letter button, the option's text on one or
// two lines and a feedback icon at the end of the text.

namespace ChoiceNames {
inline constexpr const char *question = "Label1";
inline constexpr const char *marks[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
inline constexpr const char *letters[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3",
                                          "SpeedButton4", "SpeedButton5"};
// First lines are Label2 … Label6; second lines of two-line options take the
// next numbers, from Label7 on, in row order, and the frame's labels follow
// them.
inline constexpr const char *firstLines[] = {"Label2", "Label3", "Label4", "Label5", "Label6"};
inline constexpr const char *secondLines[] = {"Label7", "Label8", "Label9", "Label10", "Label11"};
// The right row's icon is Image1; the wrong rows take Image2 … Image5 from A to E.
inline constexpr const char *icons[] = {"Image1", "Image2", "Image3", "Image4", "Image5"};
static_assert(std::size(marks) == Exercise::choiceCount
              && std::size(letters) == Exercise::choiceCount
              && std::size(firstLines) == Exercise::choiceCount
              && std::size(secondLines) == Exercise::choiceCount
              && std::size(icons) == Exercise::choiceCount);
} // namespace ChoiceNames

// The icon of row `row` (0 = A).
constexpr const char *choiceIcon(const ChoiceQuestion &q, int row)
{
    if (row == q.right)
        return ChoiceNames::icons[0];
    return ChoiceNames::icons[row < q.right ? row + 1 : row];
}

consteval auto choiceRows(const ChoiceQuestion &q)
{
    using namespace Colours;
    constexpr int rowTop = 176;
    constexpr int rowStep = 40;
    constexpr std::size_t rowsPerOption = 5; // mark, letter, two lines, icon
    JoinedRows<questionFrameRows + 2 + rowsPerOption * Exercise::choiceCount> joined;
    addQuestionFrame(joined, q.frame);
    // clang-format off
    joined.add({.kind = Kind::Label, .name = ChoiceNames::question, .x = q.questionX, .y = 40,
                .h = 20, .text = q.question, .font = bold(16, clYellow),
                .parent = FrameNames::area});
    joined.add({.kind = Kind::Panel, .name = FrameNames::message, .x = 120, .y = 96, .w = 400,
                .h = 41, .font = bold(19, clGreen), .parent = FrameNames::area});
    // clang-format on
    constexpr const char *letterTexts[] = {"A", "B", "C", "D", "E"};
    constexpr const char *markDescriptions[] = {"Marca da alternativa A", "Marca da alternativa B",
                                                "Marca da alternativa C", "Marca da alternativa D",
                                                "Marca da alternativa E"};
    constexpr const char *letterDescriptions[] = {"Alternativa A", "Alternativa B", "Alternativa C",
                                                  "Alternativa D", "Alternativa E"};
    std::size_t secondLines = 0;
    for (int k = 0; k < int(Exercise::choiceCount); ++k) {
        const std::size_t i = std::size_t(k);
        const ChoiceOption &option = q.options[i];
        const int top = rowTop + k * rowStep;
        // A one-line option sits level with its button's lower half; a
        // two-line option starts a line higher.
        const bool twoLines = option.line2 != nullptr;
        const bool right = k == q.right;
        // clang-format off
        joined.add({.kind = Kind::Edit, .name = ChoiceNames::marks[i], .x = 24, .y = top,
                    .w = 50, .h = 21, .parent = FrameNames::area,
                    .description = markDescriptions[i], .enabled = false});
        joined.add({.kind = Kind::LetterButton, .name = ChoiceNames::letters[i], .x = 88,
                    .y = top, .w = 23, .h = 22, .text = letterTexts[i],
                    .font = bold(11, clWindowText), .parent = FrameNames::area,
                    .description = letterDescriptions[i]});
        joined.add({.kind = Kind::Label, .name = ChoiceNames::firstLines[i], .x = 120,
                    .y = top + (twoLines ? -8 : 8), .h = 16, .text = option.line1,
                    .font = bold(13, clLime), .parent = FrameNames::area});
        if (twoLines)
            joined.add({.kind = Kind::Label, .name = ChoiceNames::secondLines[secondLines++],
                        .x = 120, .y = top + 8, .h = 16, .text = option.line2,
                        .font = bold(13, clLime), .parent = FrameNames::area});
        joined.add({.kind = Kind::Picture, .name = choiceIcon(q, k), .x = option.iconX,
                    .y = top - 8, .w = 28, .h = 29, .parent = FrameNames::area,
                    .picture = right ? "icons/right" : "icons/wrong",
                    .description = right ? "Resposta certa" : "Resposta errada",
                    .visible = false});
        // clang-format on
    }
    // Said apart from the table's own check (two controls of one name): the
    // frame's labels come after the second lines in the page's numbering.
    for (std::size_t i = 0; i < secondLines; ++i) {
        const std::string_view taken(ChoiceNames::secondLines[i]);
        if (taken == q.frame.acertosLabel || taken == q.frame.outOfLabel)
            familyRowsError_frameLabelTakenByASecondLine();
    }
    return joined;
}

// --- The theory bar ------------------------------------------------------------

// The page's own rows, then the page counter and the bottom navigation bar
// ("SEGUE", "RETORNA", "INÍCIO"; a page without one of the buttons names
// none for it). The theory pages and the laboratory pages.
template<std::size_t N>
consteval auto withTheoryBar(const Control (&own)[N], const TheoryBar &bar)
{
    using namespace Colours;
    // The bar comes after any button of the page's own in the keyboard order.
    constexpr int firstStop = 100;
    JoinedRows<N + 4> joined;
    joined.addAll(own);
    // clang-format off
    joined.add({.kind = Kind::Label, .name = bar.counter, .x = bar.counterX, .y = 416, .w = 46,
                .h = 20, .text = bar.counterText, .font = bold(16, clAqua),
                .background = clBlack});
    const Control buttons[] = {
        {.kind = Kind::Button, .name = bar.next.name, .x = bar.next.x, .y = 416, .w = 90, .h = 25,
         .text = "SEGUE", .font = bar.nextFont, .glyph = Glyph::Next, .tab = firstStop + 1},
        {.kind = Kind::Button, .name = bar.back.name, .x = bar.back.x, .y = 416, .w = 90, .h = 25,
         .text = "RETORNA", .glyph = Glyph::Back, .tab = firstStop + 2},
        {.kind = Kind::Button, .name = bar.home.name, .x = bar.home.x, .y = 416, .w = 90, .h = 25,
         .text = "INÍCIO", .font = bold(11, clMaroon), .glyph = Glyph::Home,
         .tab = firstStop + 3},
    };
    // clang-format on
    for (const Control &button : buttons)
        if (button.name)
            joined.add(button);
    return joined;
}

// --- The component pages' way back ---------------------------------------

// The page's own rows, then the small back button in the corner that leads to
// the topic menu.
template<std::size_t N>
consteval auto withTopicBack(const Control (&own)[N], const TopicBack &back)
{
    JoinedRows<N + 1> joined;
    joined.addAll(own);
    // clang-format off
    joined.add({.kind = Kind::Button, .name = back.name, .x = 576, .y = 424, .w = 50, .h = 25,
                .description = "Voltar ao menu de tópicos", .glyph = Glyph::Home, .tab = 1});
    // clang-format on
    return joined;
}

} // namespace Capacitores
