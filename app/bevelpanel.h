#pragma once

#include <QWidget>

namespace Capacitores {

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
