#include "radiogroup.h"

#include "look.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace Capacitores {

namespace {

// An item that, once locked, keeps its mark on the greyed indicator and its
// text plain in the dimmed colour, without the embossed look disabled text
// gets, which smears on a dark ground.
class RadioItem : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (isEnabled()) {
            QRadioButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        QStyleOptionButton indicator = option;
        indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
        const QRect text = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, option.text);
    }
};

} // namespace

RadioGroup::RadioGroup(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
    , m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            Q_EMIT selected(id);
    });
}

void RadioGroup::setItems(const QStringList &items)
{
    const auto old = m_group->buttons();
    for (QAbstractButton *button : old) {
        m_group->removeButton(button);
        delete button;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new RadioItem(items[i], this);
        button->setObjectName(QStringLiteral("Item%1").arg(i));
        m_group->addButton(button, i);
        button->show();
    }
    // Tabbing into the group lands on its first item.
    setFocusProxy(item(0));
    arrange();
    updateLockedLook();
}

int RadioGroup::count() const
{
    return int(m_group->buttons().size());
}

QRadioButton *RadioGroup::item(int index) const
{
    return qobject_cast<QRadioButton *>(m_group->button(index));
}

void RadioGroup::arrange()
{
    // The items share the room under the title evenly, one row each, a little
    // in from the frame, each vertically centred in its row.
    const int n = count();
    if (n == 0)
        return;
    // The margins are those of 100 % at the page's scale.
    const qreal scale = Look::scaleOf(this);
    const auto px = [scale](int pixels) { return qRound(pixels * scale); };
    const int titleHeight = fontMetrics().height();
    const int room = height() - titleHeight - px(5);
    const int rowHeight = room / n;
    const int top = titleHeight + px(1) + (room % n) / 2;
    const int width = this->width() - px(10);
    for (int i = 0; i < n; ++i)
        item(i)->setGeometry(px(8), top + i * rowHeight, width, rowHeight);
}

void RadioGroup::paintEvent(QPaintEvent *)
{
    // The title is the question: it stays in its colour when the group locks.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.state |= QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.textColor = palette().color(QPalette::Active, QPalette::WindowText);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        updateLockedLook();
        if (event->type() == QEvent::FontChange)
            arrange();
    }
}

void RadioGroup::updateLockedLook()
{
    // A locked group must still say which answer was given: the item texts
    // dim towards the background and the mark stays drawn on its indicator.
    QPalette p = palette();
    const QColor text = p.color(QPalette::Active, QPalette::WindowText);
    const QColor ground = p.color(QPalette::Active, QPalette::Window);
    const QColor dimmed =
        QColor::fromRgbF((text.redF() + ground.redF()) / 2, (text.greenF() + ground.greenF()) / 2,
                         (text.blueF() + ground.blueF()) / 2);
    if (p.color(QPalette::Disabled, QPalette::WindowText) == dimmed)
        return;
    p.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    setPalette(p);
}

} // namespace Capacitores
