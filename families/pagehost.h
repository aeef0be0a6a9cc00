// What a page needs of the course that holds it, and no more: the pictures
// every page shares, the answers of the run, the course's chance and the
// number of a question. The course implements it; a page and its family see
// only this, so they build without the course and everything it reaches.
#pragma once

#include "exercise/resultsheet.h"

#include <QByteArray>
#include <QObject>
#include <QPixmap>
#include <QRandomGenerator>

namespace Capacitores {

class PageHost : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A picture of the assets ("icons/right"), decoded once for the whole
    // course in the copy that suits the screen; every control showing it
    // shares that copy.
    virtual QPixmap picture(const char *asset) = 0;
    // The same picture for a page laid out at `scale`, without waiting for
    // it: drawn sharp where it is ready, otherwise the one of 100 % enlarged
    // while the sharp one is drawn, after which pictureReady() says so.
    virtual QPixmap pictureSoon(const char *asset, qreal scale) = 0;

    virtual QRandomGenerator &random() = 0;
    // What the student answered in this run: the count of right answers and
    // the result sheet.
    virtual Exercise::AnswerBook &answers() = 0;
    // Question 1 … 20 of a question page, in catalogue order; 0 for any
    // other page.
    virtual int questionOf(int page) const = 0;

Q_SIGNALS:
    // The sharp picture for `scale` that pictureSoon() promised is drawn.
    void pictureReady(const QByteArray &asset, qreal scale);
};

} // namespace Capacitores
