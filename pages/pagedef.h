// The declarative description of a page: its window, its controls and the
// data of the family it belongs to. Every page module fills one PageDef; the
// builder and the family classes turn it into widgets.
#pragma once

#include "colours.h"
#include "exercise/grades.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

namespace Capacitores {

enum class Kind : quint8 {
    Label,        // one line of text, sized to it
    Picture,      // a bitmap from the assets, at its own size
    Panel,        // coloured box with optional bevel and centred caption
    Button,       // push button with optional two-state glyph
    LetterButton, // small raised button that takes no focus
    RadioGroup,   // framed group of stacked option buttons
    Edit,         // one-line text field
    Slider,       // horizontal slider over the steps of its list; arrows move it
    List,         // drop-down list of entries
    Option,       // one option button of a group: the options sharing a parent
    Drawing,      // a figure the program paints from what the page computes
    // Not a kind: how many there are. Each kind above is described once, in
    // builder.cpp (how it is built, whether it keeps its own font, how it
    // takes the page's scale); one added here does not compile until it is.
    Count
};
inline constexpr std::size_t kindCount = std::size_t(Kind::Count);

enum class Glyph : quint8 { None, Home, Next, Back, Check, Exit, Start };

// The figures of the laboratory pages.
enum class Drawing : quint8 { None, Plates, Circuit, Plot, Association };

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
    // Sliders: the value each step stands for, a list of physics/ (empty
    // where the page's family sets the steps); lists: their entries.
    std::span<const double> steps{};
    std::span<const char *const> items{}; // radio groups: their items
    double start = 0;                     // sliders: the value shown first, one of the steps
    const char *startItem = nullptr;      // lists: the entry shown first
    bool chosen = false;                  // options: the one chosen at first
    Drawing drawing = Drawing::None;
    // Sliders, lists and options: the label, earlier in the table, that
    // reads their value out ("Tensão: 40 V"); a screen reader names it.
    const char *reading = nullptr;
};

// A slider's start names one of its steps; a value written in the table
// ("6e-6") may differ in its last bits from the step computed in its list
// (6 × 10⁻⁶).
constexpr bool isSameStep(double step, double start)
{
    const double difference = step > start ? step - start : start - step;
    const double size = step > 0 ? step : -step;
    return difference <= 1e-12 * size || step == start;
}

// Where a table breaks a rule, the compiler names the rule in its error: it
// calls one of these, which are declared but never defined and are not
// constexpr, so a broken table cannot compile.
void pageTableError_controlWithoutName();
void pageTableError_twoControlsWithOneName();
void pageTableError_parentIsNotAPanelDefinedEarlier();
void pageTableError_pictureWithoutAsset();
void pageTableError_drawingWithoutFigure();
void pageTableError_startIsNotAStepOfTheSlider();
void pageTableError_startItemIsNotAnEntryOfTheList();
void pageTableError_readingIsNotALabelDefinedEarlier();

// A page's controls, its family's rows among them, checked when the page
// module is compiled: every control has a name no other control of the table
// has, every parent is a panel and every read-out a label that come earlier
// in the same table (so they are built first), every picture names its asset
// and every drawing its figure, and a slider or list starts on one of its own
// steps or entries.
// Only a constexpr array converts to it, or the constexpr rows of a family
// joined to one.
template<std::size_t Capacity>
class JoinedRows;

class ControlTable
{
public:
    constexpr ControlTable() = default;
    template<std::size_t N>
    consteval ControlTable(const Control (&table)[N])
        : m_rows(table)
    {
        check(m_rows);
    }
    // The page's rows joined with its family's (familyrows.h), checked together.
    template<std::size_t N>
    consteval ControlTable(const JoinedRows<N> &joined)
        : m_rows(joined.rows())
    {
        check(m_rows);
    }

    constexpr std::span<const Control> rows() const { return m_rows; }
    constexpr auto begin() const { return m_rows.begin(); }
    constexpr auto end() const { return m_rows.end(); }
    constexpr std::size_t size() const { return m_rows.size(); }

private:
    static consteval void check(std::span<const Control> table)
    {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const Control &c = table[i];
            if (!c.name || !*c.name)
                pageTableError_controlWithoutName();
            if (c.kind == Kind::Picture && (!c.picture || !*c.picture))
                pageTableError_pictureWithoutAsset();
            if (c.kind == Kind::Drawing && c.drawing == Drawing::None)
                pageTableError_drawingWithoutFigure();
            if (c.kind == Kind::Slider && (c.steps.empty() ? c.start != 0 : !isStep(c)))
                pageTableError_startIsNotAStepOfTheSlider();
            if (c.kind == Kind::List && c.startItem && !isEntry(c))
                pageTableError_startItemIsNotAnEntryOfTheList();
            bool parentFound = c.parent == nullptr;
            bool readingFound = c.reading == nullptr;
            for (std::size_t j = 0; j < i; ++j) {
                const std::string_view other(table[j].name);
                if (other == std::string_view(c.name))
                    pageTableError_twoControlsWithOneName();
                if (c.parent && table[j].kind == Kind::Panel && other == std::string_view(c.parent))
                    parentFound = true;
                if (c.reading && table[j].kind == Kind::Label
                    && other == std::string_view(c.reading))
                    readingFound = true;
            }
            if (!parentFound)
                pageTableError_parentIsNotAPanelDefinedEarlier();
            if (!readingFound)
                pageTableError_readingIsNotALabelDefinedEarlier();
        }
    }

    static constexpr bool isStep(const Control &c)
    {
        for (double step : c.steps)
            if (isSameStep(step, c.start))
                return true;
        return false;
    }
    static constexpr bool isEntry(const Control &c)
    {
        for (const char *item : c.items)
            if (std::string_view(item) == std::string_view(c.startItem))
                return true;
        return false;
    }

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
// (the page does not compile if they do).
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
    ChoiceOption options[Exercise::choiceCount]{};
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
// The bar of the theory pages, its counter reading "L1/3" …, and the controls
// of the page's table that each experiment reads and writes. A slider's
// read-out is the label its row names as `reading`.

// A plate capacitor built from the dielectric table: C, Q and W follow.
struct PlateLab {
    TheoryBar bar;
    const char *material = "ComboBox1";
    const char *k = "Slider1"; // its steps follow the material
    const char *area = "Slider2";
    const char *plates = "Slider3";
    const char *distance = "Slider4";
    const char *volts = "Slider5";
    const char *drawing = "Drawing1";
    const char *capacitance = "Label9";
    const char *charge = "Label10";
    const char *energy = "Label11";
    // The battery switch: while it is off the charge stays on the plates.
    const char *connected = "RadioButton1";
    const char *disconnected = "RadioButton2";
    const char *held = "Label12";    // which quantity stays constant
    const char *voltage = "Label14"; // V = Q / C, shown while it is a result
    const char *field = "Label15";
    const char *density = "Label16";
    const char *work = "Label17"; // done on the isolated capacitor by moving its plates
    const char *breakdown = "Label18";
    const char *rated = "Label19";
};

// A capacitor charged and discharged through a resistor, drawn as time runs.
struct ChargingLab {
    TheoryBar bar;
    const char *e = "Slider1";
    const char *r = "Slider2";
    const char *c = "Slider3";
    const char *charge = "RadioButton1";
    const char *discharge = "RadioButton2";
    const char *pause = "BitBtn4";
    const char *restart = "BitBtn5";
    const char *clear = "BitBtn6"; // wipes the trace
    const char *circuit = "Drawing1";
    const char *plot = "Drawing2";
    const char *timeConstant = "Label6";
    const char *time = "Label7";
    const char *volts = "Label8";
    const char *amps = "Label9";
    const char *ampsSign = "Label12"; // shown while the current is negative
    const char *supplied = "Label13"; // energy: given by the battery,
    const char *stored = "Label14";   // held by the capacitor,
    const char *heat = "Label15";     // turned into heat in R
};

// Two to four capacitors in series or in parallel across a source.
struct AssociationLab {
    TheoryBar bar;
    const char *count = "Slider1";
    std::array<const char *, 4> capacitors{"Slider2", "Slider3", "Slider4", "Slider5"};
    const char *series = "RadioButton1";
    const char *parallel = "RadioButton2";
    const char *source = "Slider6";
    const char *drawing = "Drawing1";
    const char *total = "Label9";
    const char *totalCharge = "Label10";
    std::array<const char *, 4> charges{"Label11", "Label13", "Label15", "Label17"};
    std::array<const char *, 4> volts{"Label12", "Label14", "Label16", "Label18"};
    const char *sum = "Label19";
    const char *rule = "Label20";
};

// --- Practice -----------------------------------------------------------------

// Calculation questions without end, in the typed questions' frame: the page's
// own table holds the question lines, the solution panel, the série and the
// tally, and the answer frame's rows follow them; the family names what it
// writes.
struct PracticeQuestions {
    std::array<const char *, 3> question{"Label2", "Label3", "Label5"};
    const char *solution = "Panel3";
    std::array<const char *, 3> solutionLines{"Label8", "Label9", "Label10"};
    const char *reveal = "BitBtn4";
    const char *series = "Edit3";
    const char *startSeries = "BitBtn5";
    const char *tally = "Edit2";
    const char *next = "BitBtn1";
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
                                ChoiceQuestion, TypedQuestion, ResultCount, PlateLab, ChargingLab,
                                AssociationLab, PracticeQuestions>;

struct PageDef {
    PageSpec page;
    FamilyData family{};
};

} // namespace Capacitores

// The rows each family adds to its pages' tables.
#include "familyrows.h"
