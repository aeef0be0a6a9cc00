#pragma once

#include <QWidget>

class QPainter;

namespace Capacitores {

// A one-pixel bevel around a rectangle, at a scale: its light edges top and
// left, its dark ones bottom and right, each as thick as the scale makes a
// pixel.
void drawBevel(QPainter &painter, QRect rect, QColor light, QColor dark, qreal scale);

// A coloured box that holds other controls, with an optional one-pixel raised
// bevel and a caption drawn centred in the panel's font.
class BevelPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit BevelPanel(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    // The caption is also what a screen reader announces for the panel.
    void setCaption(const QString &caption);

    void setBevel(bool bevel);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    bool m_bevel = true;
};

} // namespace Capacitores
