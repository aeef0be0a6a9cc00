#pragma once

namespace Capacitores::Exercise {

// The number of questions answered right in this run. Each question page
// scores at most once, so it stays within 0 … 20.
class Counter
{
public:
    int value() const { return m_value; }
    // One more right answer; returns the new total.
    int addRightAnswer() { return ++m_value; }

private:
    int m_value = 0;
};

} // namespace Capacitores::Exercise
