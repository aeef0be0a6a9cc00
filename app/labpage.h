#pragma once

#include "theorypage.h"

class QLabel;

namespace Capacitores {

// A laboratory page: its own table, the instruments of its bench (sliders,
// lists, options and drawings) and the bar of the theory pages.
class LabPage : public TheoryPage {
    Q_OBJECT
public:
    LabPage(const PageDef &definition, Course &course)
        : TheoryPage(definition, course)
    {
    }

    const LabBench &bench() const { return std::get<LabBench>(definition().family); }

protected:
    void buildAfter(Builder &builder) override;
};

// Writes "quantity: value" into a read-out label, as its text and as what a
// screen reader announces, and widens the label to its new line.
void setReading(QLabel *label, const QString &quantity, const QString &value);

} // namespace Capacitores
