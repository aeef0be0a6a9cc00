#pragma once

#include <QSlider>

#include <span>
#include <vector>

namespace Capacitores {

// A horizontal slider over a list of values: its range is the list, one
// position for each value, and what it stands at is read from the list.
class ValueSlider : public QSlider
{
    Q_OBJECT
public:
    explicit ValueSlider(QWidget *parent = nullptr);

    // The values the slider steps through, standing at `at`. The slider
    // keeps its own copy: a page may build the list afresh each time.
    void setSteps(std::span<const double> steps, int at = 0);
    std::span<const double> steps() const { return m_steps; }

    // The value of the position the slider stands at. A position outside
    // its list stops the program, naming the page and the slider.
    double current() const;

private:
    std::vector<double> m_steps;
};

} // namespace Capacitores
