#include "familyregistry.h"

#include "associationlab.h"
#include "charginglab.h"
#include "choicepage.h"
#include "platelab.h"
#include "practicepage.h"
#include "resultpage.h"
#include "theorypage.h"
#include "truefalsepage.h"
#include "typedanswerpage.h"

#include <variant>

namespace Capacitores {

namespace {

template<class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Clang before 17 deduces no aggregate's template arguments by itself.
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

std::unique_ptr<Page> createPage(const PageDef &definition, PageHost &course)
{
    using Made = std::unique_ptr<Page>;
    // One case per family and no other: a family without its case does not
    // compile.
    return std::visit(
        Overloaded{
            [&](std::monostate) -> Made { return std::make_unique<Page>(definition, course); },
            [&](const TheoryBar &bar) -> Made {
                return std::make_unique<TheoryPage>(definition, bar, course);
            },
            // The way back is a row of the page's table, and the course's
            // routes take it: a plain page.
            [&](const TopicBack &) -> Made { return std::make_unique<Page>(definition, course); },
            [&](const TrueFalseQuestion &question) -> Made {
                return std::make_unique<TrueFalsePage>(definition, question, course);
            },
            [&](const ChoiceQuestion &question) -> Made {
                return std::make_unique<ChoicePage>(definition, question, course);
            },
            [&](const TypedQuestion &question) -> Made {
                return std::make_unique<TypedAnswerPage>(definition, question, course);
            },
            [&](const ResultCount &result) -> Made {
                return std::make_unique<ResultPage>(definition, result, course);
            },
            [&](const PlateLab &lab) -> Made {
                return std::make_unique<PlateLabPage>(definition, lab, course);
            },
            [&](const ChargingLab &lab) -> Made {
                return std::make_unique<ChargingLabPage>(definition, lab, course);
            },
            [&](const AssociationLab &lab) -> Made {
                return std::make_unique<AssociationLabPage>(definition, lab, course);
            },
            [&](const PracticeQuestions &practice) -> Made {
                return std::make_unique<PracticePage>(definition, practice, course);
            },
        },
        definition.family);
}

} // namespace Capacitores
