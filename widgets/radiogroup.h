#pragma once

#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

namespace Capacitores {

// A framed group of option buttons stacked in one column under the frame
// title, none selected at first. Selecting an item, with the mouse or the
// keyboard, reports it once. Once disabled nothing can be selected any more,
// and the chosen item keeps showing its mark.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit RadioGroup(const QString &title, QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    int count() const;
    QRadioButton *item(int index) const;
    // Spreads the items over the group's room under its title; a resize or
    // a new font does it by itself, once the group is on screen.
    void arrange();

Q_SIGNALS:
    // An item became the selected one.
    void selected(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateLockedLook();

    QButtonGroup *m_group;
};

} // namespace Capacitores
