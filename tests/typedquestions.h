// The typed-answer questions of the course, as the tests walk them.
#pragma once

#include "course.h"

#include <QList>
#include <QString>

#include <variant>

namespace Capacitores::Testing {

// Picks the catalogue pages whose family is a TypedQuestion and pairs each with its page number,
// for walking or lookup. Entries borrow the question from the catalogue's page definition, and
// their text is converted from UTF-8 on each call.
struct TypedPage {
    int number;
    const TypedQuestion *question;

    QString text() const
    {
        QStringList lines;
        for (const char *line : question->lines)
            if (line)
                lines << QString::fromUtf8(line);
        return lines.join(QLatin1Char(' '));
    }
    QStringList accepted() const
    {
        QStringList forms;
        for (const char *form : question->accepted)
            forms << QString::fromUtf8(form);
        return forms;
    }
};

inline QList<TypedPage> typedPages()
{
    QList<TypedPage> pages;
    for (const PageDef *page : Course::catalogue())
        if (const auto *typed = std::get_if<TypedQuestion>(&page->family))
            pages.append({page->page.number, typed});
    return pages;
}

inline TypedPage typedPage(int number)
{
    for (const TypedPage &page : typedPages())
        if (page.number == number)
            return page;
    // No match leaves the question null; check it before calling text() or accepted(), which
    // dereference it.
    return {number, nullptr};
}

} // namespace Capacitores::Testing
