// Every row of every page table is on its built page as the table writes it:
// its name, its kind, the panel that holds it, its place and size, its text
// and the name a screen reader gives it. A row the builder skipped or put on
// the wrong panel fails here.
#include "bevelpanel.h"
#include "builder.h"
#include "course.h"
#include "labdrawings.h"
#include "look.h"
#include "page.h"
#include "radiogroup.h"
#include "valueslider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Capacitores;

namespace {

// The widget class each kind of row becomes.
bool isOfKind(const QWidget *w, Kind kind)
{
    switch (kind) {
    case Kind::Label:
    case Kind::Picture: return qobject_cast<const QLabel *>(w);
    case Kind::Panel: return qobject_cast<const BevelPanel *>(w);
    case Kind::Button:
    case Kind::LetterButton: return qobject_cast<const QAbstractButton *>(w);
    case Kind::RadioGroup: return qobject_cast<const RadioGroup *>(w);
    case Kind::Edit: return qobject_cast<const QLineEdit *>(w);
    case Kind::Slider: return qobject_cast<const ValueSlider *>(w);
    case Kind::List: return qobject_cast<const QComboBox *>(w);
    case Kind::Option: return qobject_cast<const QRadioButton *>(w);
    case Kind::Drawing: return qobject_cast<const LabDrawing *>(w);
    case Kind::Count: break; // no row is of it
    }
    return false;
}

bool isLaboratory(const FamilyData &family)
{
    return std::holds_alternative<PlateLab>(family) || std::holds_alternative<ChargingLab>(family)
        || std::holds_alternative<AssociationLab>(family);
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8 ? utf8 : "");
}

} // namespace

class PageTablesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Look::apply(*qApp);
        m_course = std::make_unique<Course>();
    }
    void everyRowIsBuilt_data();
    void everyRowIsBuilt();

private:
    std::unique_ptr<Course> m_course;
};

void PageTablesTest::everyRowIsBuilt_data()
{
    QTest::addColumn<int>("index");
    const auto catalogue = Course::catalogue();
    for (qsizetype i = 0; i < qsizetype(catalogue.size()); ++i)
        QTest::addRow("Form%d", catalogue[size_t(i)]->page.number) << int(i);
}

void PageTablesTest::everyRowIsBuilt()
{
    QFETCH(int, index);
    const PageDef &def = *Course::catalogue()[size_t(index)];
    Page *page = m_course->buildPage(def.page.number);
    QCOMPARE(page->objectName(), QStringLiteral("Form%1").arg(def.page.number));

    QStringList problems;
    for (const Control &c : def.page.controls) {
        const QString name = QLatin1String(c.name);
        const QList<QWidget *> found = page->findChildren<QWidget *>(name);
        if (found.size() != 1) {
            problems << QStringLiteral("%1: %2 widgets of this name").arg(name).arg(found.size());
            continue;
        }
        const QWidget *w = found.constFirst();
        if (!isOfKind(w, c.kind))
            problems << QStringLiteral("%1: a %2, not the kind the table gives")
                            .arg(name, QLatin1String(w->metaObject()->className()));
        const QWidget *holder = w->parentWidget();
        const QString holderName = c.parent ? QLatin1String(c.parent) : page->objectName();
        if (!holder || holder->objectName() != holderName || (!c.parent && holder != page))
            problems << QStringLiteral("%1: held by %2, not %3")
                            .arg(name, holder ? holder->objectName() : QStringLiteral("nothing"),
                                 holderName);

        // Labels are as wide as their text (the layout test compares that
        // with the table's width) and one line of their size high.
        QRect expected(c.x, c.y, c.w, c.h);
        if (c.kind == Kind::Label) {
            const Font font = c.font.isSet() ? c.font : def.page.font;
            expected.setSize(QSize(w->width(), Look::lineHeight(font.px)));
        }
        if (c.fill)
            expected = QRect(QPoint(), holder->size());
        if (w->geometry() != expected)
            problems << QStringLiteral("%1: at %2,%3 %4×%5, the table says %6,%7 %8×%9")
                            .arg(name)
                            .arg(w->x())
                            .arg(w->y())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height());

        QString shown;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            shown = label->text();
        else if (const auto *panel = qobject_cast<const BevelPanel *>(w))
            shown = panel->caption();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            shown = button->text();
        else if (const auto *group = qobject_cast<const RadioGroup *>(w))
            shown = group->title();
        else if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            shown = edit->text();
        // The practice page writes the texts its table leaves empty (the
        // question, the solution) as soon as it is built, and so does a
        // laboratory page with its lines of explanation.
        const bool written =
            (std::holds_alternative<PracticeQuestions>(def.family) || isLaboratory(def.family))
            && !*c.text;
        // A laboratory read-out holds its quantity ("Tensão:") and the page
        // writes the value after it, for the eye and the screen reader alike.
        const bool readOut = isLaboratory(def.family) && c.kind == Kind::Label
            && text(c.text).endsWith(QLatin1Char(':'));
        if (readOut) {
            if (!shown.startsWith(text(c.text) + QLatin1Char(' ')) || w->accessibleName() != shown)
                problems << QStringLiteral("%1: reads \"%2\" (\"%3\" to a screen reader)")
                                .arg(name, shown, w->accessibleName());
        } else {
            if (c.kind != Kind::Picture && !written && shown != text(c.text))
                problems << QStringLiteral("%1: shows \"%2\", the table says \"%3\"")
                                .arg(name, shown, text(c.text));
            if (!written && w->accessibleName() != accessibleNameOf(c))
                problems
                    << QStringLiteral("%1: accessible name \"%2\"").arg(name, w->accessibleName());
        }
        // A slider whose steps its family sets (K follows the material) is
        // enabled as far as it has more than one.
        const bool familyEnables = c.kind == Kind::Slider && c.steps.empty();
        if ((w->isEnabled() != c.enabled && !familyEnables) || w->isHidden() == c.visible)
            problems << QStringLiteral("%1: enabled or shown other than the table says").arg(name);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(PageTablesTest)
#include "tst_pagetables.moc"
