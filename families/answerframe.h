// The frame of a question answered by typing, shared by the ten typed
// questions and the practice page: the instruction at the top, the message
// panel, "RESPOSTA:", the answer field and "CONFIRA", on the page's Panel1.
// Its rows are in the page's table (familyrows.h); the families find them
// here by name.
#pragma once

class QAbstractButton;
class QLineEdit;

namespace Capacitores {

class BevelPanel;
class Page;

struct AnswerFrame {
    BevelPanel *message;      // "Panel2": the verdict or the hint
    QLineEdit *answer;        // "Edit1"
    QAbstractButton *confirm; // "BitBtn3"
};

// The frame's controls on a built page; a page without one stops the program.
AnswerFrame findAnswerFrame(const Page &page);

} // namespace Capacitores
