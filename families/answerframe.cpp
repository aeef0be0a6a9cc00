/*
 * Collects the three controls of an answer frame by type and name, in the order of the struct's
 * members.
 */
#include "answerframe.h"

#include "bevelpanel.h"
#include "page.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace Capacitores {

AnswerFrame findAnswerFrame(const Page &page)
{
    return {page.need<BevelPanel>(FrameNames::message),
            page.need<QLineEdit>(AnswerFrameNames::answer),
            page.need<QAbstractButton>(AnswerFrameNames::confirm)};
}

} // namespace Capacitores
