#pragma once

#include "theorypage.h"

class QLabel;

namespace Capacitores {

// A laboratory page: its own table, the instruments of its bench (sliders,
// lists, options and drawings) and the bar of the theory pages.
class LabPage : public TheoryPage
{
    Q_OBJECT
public:
    LabPage(const PageDef &definition, const LabBench &bench, Course &course)
        : TheoryPage(definition, bench.bar, course)
        , m_bench(bench)
    {
    }

    const LabBench &bench() const { return m_bench; }

protected:
    void buildAfter(Builder &builder) override;

private:
    const LabBench &m_bench;
};

// Writes "quantity: value" into a read-out label, as its text and as what a
// screen reader announces, and widens the label to its new line.
void setReading(QLabel *label, const QString &quantity, const QString &value);

} // namespace Capacitores
