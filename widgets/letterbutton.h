#pragma once

#include <QToolButton>

namespace Capacitores {

// The small one-letter button of the multiple-choice rows: a raised
// three-dimensional frame, pressed with the mouse or the option's letter key,
// never holding the keyboard focus.
class LetterButton : public QToolButton
{
    Q_OBJECT
public:
    explicit LetterButton(QWidget *parent = nullptr);
};

} // namespace Capacitores
