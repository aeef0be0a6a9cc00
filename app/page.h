// A page of the course: one top-level window built from its table.
#pragma once

#include "pagedef.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;

namespace Capacitores {

class Builder;
class Course;

class Page : public QWidget
{
    Q_OBJECT
public:
    Page(const PageDef &definition, Course &course);
    ~Page() override;

    // Builds the page's controls, once.
    void build();
    bool isBuilt() const { return m_built; }

    int number() const { return m_definition.page.number; }
    const PageDef &definition() const { return m_definition; }
    Course &course() const { return m_course; }

    // The control with this objectName, anywhere on the page.
    template<class T = QWidget>
    T *control(const char *name) const
    {
        return findChild<T *>(QString::fromLatin1(name));
    }

    // A control the page's family cannot work without: where the table
    // lacks it, or has it of another kind, the program stops, naming the page
    // and the control.
    template<class T = QWidget>
    T *need(const char *name) const
    {
        if (T *widget = control<T>(name))
            return widget;
        missingControl(name);
    }

    // Decodes the page's pictures, once, in the copy that suits the screen.
    // Showing the page does this by itself.
    void preparePictures();

    void addPicture(QLabel *label, const char *asset);
    void addFillPanel(QWidget *panel);

Q_SIGNALS:
    // The student closed the window (close box or "Sair").
    void closed();

protected:
    // Family controls created before and after the page's own table.
    virtual void buildBefore(Builder &builder);
    virtual void buildAfter(Builder &builder);

    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[noreturn]] void missingControl(const char *name) const;
    void centre();
    void showBuiltControls();

    const PageDef &m_definition;
    Course &m_course;
    struct PendingPicture {
        QLabel *label;
        const char *asset;
    };
    std::vector<PendingPicture> m_pictures;
    std::vector<QWidget *> m_fillPanels;
    bool m_placed = false;
    bool m_built = false;
};

// The family class that fits the page's data; Page::build() makes its
// controls.
std::unique_ptr<Page> createPage(const PageDef &definition, Course &course);

} // namespace Capacitores
