// The declarative description of a page: its window, its controls and the
// data of the family it belongs to. Every page module fills one PageDef; the
// builder and the family classes turn it into widgets.
#pragma once

#include "look.h"

#include <span>
#include <string_view>
#include <variant>

namespace Capacitores {

class Page;

enum class Kind : quint8 {
    Label,        // one line of text, sized to it
    Picture,      // a bitmap from the assets, at its own size
    Panel,        // coloured box with optional bevel and centred caption
    Button,       // push button with optional two-state glyph
    LetterButton, // small raised button that takes no focus
    RadioGroup,   // framed group of stacked option buttons
    Edit,         // one-line text field
};

enum class Glyph : quint8 { None, Home, Next, Back, Check, Exit, Start };

struct Control {
    Kind kind;
    const char *name; // objectName, as the page numbers it ("Label3")
    int x = 0;
    int y = 0;
    int w = 0;                         // pictures: their bitmap's; labels: the width the line was
                                       // laid out for, checked but not applied (a label is as wide
                                       // as its text)
    int h = 0;                         // labels: one line of their size high, whatever is written
    const char *text = "";             // caption, label text or group title (UTF-8)
    Font font{};                       // unset: the page's font
    Colour background{};               // labels: optional; panels: unset is clBtnFace
    const char *parent = nullptr;      // name of the panel that holds it
    const char *picture = nullptr;     // asset name, e.g. "figures/form3_image1"
    const char *description = nullptr; // accessible name where the text says too little
    Glyph glyph = Glyph::None;
    int tab = 0;        // place in the keyboard order; 0 takes no focus
    bool bevel = true;  // panels: one-pixel raised bevel
    bool fill = false;  // panels: follow the client area
    bool tiled = false; // edits: raised tile frame
    bool enabled = true;
    bool visible = true;
};

// Where a table breaks a rule, the compiler names the rule in its error: it
// calls one of these, which are declared but never defined and are not
// constexpr, so a broken table cannot compile.
void pageTableError_controlWithoutName();
void pageTableError_twoControlsWithOneName();
void pageTableError_parentIsNotAPanelDefinedEarlier();
void pageTableError_pictureWithoutAsset();

// A page's own controls, checked when the page module is compiled: every
// control has a name no other control of the table has, and every parent is
// a panel that comes earlier in the same table (so it is built first). Only a
// constexpr array converts to it.
class ControlTable
{
public:
    constexpr ControlTable() = default;
    template<std::size_t N>
    consteval ControlTable(const Control (&table)[N])
        : m_rows(table)
    {
        for (std::size_t i = 0; i < N; ++i) {
            const Control &c = table[i];
            if (!c.name || !*c.name)
                pageTableError_controlWithoutName();
            if (c.kind == Kind::Picture && (!c.picture || !*c.picture))
                pageTableError_pictureWithoutAsset();
            bool parentFound = c.parent == nullptr;
            for (std::size_t j = 0; j < i; ++j) {
                if (std::string_view(table[j].name) == std::string_view(c.name))
                    pageTableError_twoControlsWithOneName();
                if (c.parent && table[j].kind == Kind::Panel
                    && std::string_view(table[j].name) == std::string_view(c.parent))
                    parentFound = true;
            }
            if (!parentFound)
                pageTableError_parentIsNotAPanelDefinedEarlier();
        }
    }

    constexpr std::span<const Control> rows() const { return m_rows; }
    constexpr auto begin() const { return m_rows.begin(); }
    constexpr auto end() const { return m_rows.end(); }
    constexpr std::size_t size() const { return m_rows.size(); }

private:
    std::span<const Control> m_rows;
};

struct PageSpec {
    int number; // N of FormN
    const char *caption;
    Colour background;
    Font font = regular(11, Colours::clWindowText);
    ControlTable controls{};
    int clientHeight = 453; // client area under a 640 × 480 frame
};

// --- Family data --------------------------------------------------------

struct BarButton {
    const char *name = nullptr; // absent when null
    int x = 0;
};

// Bottom bar and page counter of the numbered theory pages.
struct TheoryBar {
    const char *counterText; // "01/11"
    const char *counter = "Label23";
    int counterX = 480;
    BarButton next{"BitBtn1", 536};
    BarButton back{"BitBtn2", 376};
    BarButton home{"BitBtn3", 8};
    Font nextFont{}; // unset: the page's font
};

// The component pages: one captionless back button in the corner.
struct TopicBack {
    const char *name = "BitBtn1";
};

// Bottom frame shared by every question page; the control names differ by family.
struct QuestionFrame {
    Colour colour;            // of the panel that fills the page
    const char *acertosLabel; // "ACERTOS:"
    const char *scoreField;
    const char *outOfLabel; // "/20"
};

// A statement judged "Verdadeiro" or "Falso" at the first selection.
struct TrueFalseQuestion {
    QuestionFrame frame;
    const char *statement = ""; // frame title of the radio group
    int right = 0;              // 0 "Verdadeiro", 1 "Falso"
};

// One row of a multiple-choice page: its text on one or two lines and where
// the feedback icon stands at the end of it. Second lines are named Label7,
// Label8, … in row order; the page's frame labels must not take those names
// (the page refuses to build if they do).
struct ChoiceOption {
    const char *line1 = "";
    const char *line2 = nullptr; // two-line options only
    int iconX = 0;
};

// A question with five options, A … E, judged at the first letter pressed.
struct ChoiceQuestion {
    QuestionFrame frame;
    const char *question = "";
    int questionX = 0; // the question line is centred by hand
    ChoiceOption options[5]{};
    int right = 0; // 0 = A … 4 = E
};

// A calculation answered by typing the result with its unit.
struct TypedQuestion {
    QuestionFrame frame;
    const char *lines[3]{}; // the third line only where the question needs it
    // The ways of writing the right result, in the order they are compared.
    std::span<const char *const> accepted{};
    const char *wrongMessage = "";
};

// --- Laboratory pages ----------------------------------------------------

// What the student sets on a laboratory page, and the drawings that follow.
enum class Instrument : quint8 {
    Slider,  // horizontal slider over `positions` steps; arrows move it
    List,    // drop-down list; the page fills in its items
    Choice,  // one option button of a group: the options sharing a parent
    Drawing, // a picture the program paints
};

enum class Drawing : quint8 { None, Plates, Circuit, Plot, Association };

struct LabControl {
    Instrument kind;
    const char *name;      // objectName ("Slider1", "ComboBox1", "RadioButton1")
    const char *text = ""; // accessible name: the quantity; options: their caption
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    const char *reading = nullptr; // label of the table that shows "quantity: value unit"
    const char *parent = nullptr;  // panel of the table that holds it
    int positions = 0;             // sliders: number of steps
    int initial = 0;               // sliders: starting step; options: 1 where chosen
    Drawing drawing = Drawing::None;
    int tab = 0; // place in the keyboard order; 0 takes no focus
};

// A laboratory page: the bar of the theory pages, its counter reading
// "L1/3" …, and the instruments of its table.
struct LabBench {
    TheoryBar bar;
    std::span<const LabControl> instruments{};
};

// The final result: a button that writes the number of right answers so far
// into a field, and one that opens the result sheet. All are rows of the
// page's own table.
struct ResultCount {
    const char *field = "Edit1";
    const char *button = "BitBtn2";
    const char *sheetButton = "BitBtn3";
};

// Every family has its page class; the course picks it by this type, and a
// family added here without a class does not compile.
using FamilyData = std::variant<std::monostate, TheoryBar, TopicBack, TrueFalseQuestion,
                                ChoiceQuestion, TypedQuestion, ResultCount, LabBench>;

struct PageDef {
    PageSpec page;
    FamilyData family{};
    // Handlers of the page's own, wired once its controls exist.
    void (*connect)(Page &page) = nullptr;
};

} // namespace Capacitores
