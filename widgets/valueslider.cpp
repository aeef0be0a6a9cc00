/*
 * Slider positions serve as indexes into a copied list, which setSteps must fill before current
 * can be read.
 */
#include "valueslider.h"

#include <algorithm>

namespace Capacitores {

ValueSlider::ValueSlider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
}

void ValueSlider::setSteps(std::span<const double> steps, int at)
{
    m_steps.assign(steps.begin(), steps.end());
    // Listeners hear nothing of the range or value changes below.
    const QSignalBlocker quiet(this);
    const int last = std::max(0, int(steps.size()) - 1);
    setRange(0, last);
    setPageStep(std::max(1, last / 10));
    // Clamped to the range set above: with 5 steps, 9 becomes 4.
    setValue(at);
}

double ValueSlider::current() const
{
    const int at = value();
    // An empty list still leaves position 0, which ends here.
    if (at < 0 || size_t(at) >= m_steps.size())
        qFatal("%s, control %s: the slider stands at step %d of a list of %zu",
               qPrintable(window()->objectName()), qPrintable(objectName()), at, m_steps.size());
    return m_steps[size_t(at)];
}

} // namespace Capacitores
