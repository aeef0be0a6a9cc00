// The frame of a question answered by typing, shared by the ten typed
// questions and the practice page: the instruction at the top, the message
// panel, "RESPOSTA:", the answer field and "CONFIRA", on the page's Panel1.
#pragma once

class QAbstractButton;
class QLineEdit;

namespace Capacitores {

class BevelPanel;
class Builder;

struct AnswerFrameLayout {
    const char *instruction; // the line at the top
    int confirmY;            // "CONFIRA", below the field
    int fieldTab;            // places in the keyboard order
    int confirmTab;
};

struct AnswerFrame {
    BevelPanel *message;      // "Panel2": the verdict or the hint
    QLineEdit *answer;        // "Edit1"
    QAbstractButton *confirm; // "BitBtn3"
};

AnswerFrame buildAnswerFrame(Builder &builder, const AnswerFrameLayout &layout);

} // namespace Capacitores
