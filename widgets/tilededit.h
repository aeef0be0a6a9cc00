#pragma once

#include <QLineEdit>

namespace Capacitores {

// A one-line field whose sunken border sits inside a raised tile frame.
class TiledEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TiledEdit(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Capacitores
