// The teacher's window: a class's result sheets gathered into one table with
// its summary, saved as a spreadsheet or a report, and the key of a practice
// série. Opened only by "capacitores --professor"; the course never builds it.
#pragma once

#include "classlist.h"

#include <QMainWindow>

#include <atomic>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QPlainTextEdit;
class QTableWidget;
class QThread;
class QGridLayout;

namespace Capacitores::Teacher {

class TeacherWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit TeacherWindow(QWidget *parent = nullptr);
    ~TeacherWindow() override;

    // Reads the files and folders on a worker thread; the table and summary
    // follow when they are read.
    void openPaths(const QStringList &paths);
    bool loading() const { return m_worker != nullptr; }
    const ClassList &classList() const { return m_list; }

signals:
    void loaded();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *makeClassTab();
    QWidget *makeKeyTab();
    void chooseSheets();
    void chooseFolder();
    void received(std::vector<ClassSheet> sheets, int done, int total);
    void finishLoading();
    void showClass();
    void saveCsv();
    void saveReport();
    void print(bool key);
    void saveKey();
    void showKey();
    void zoom(int step);
    QString askSavePath(const QString &title, const QString &name, const QString &filter);
    void say(const QString &problem);

    ClassList m_list;
    QLabel *m_summary = nullptr;
    QWidget *m_bars = nullptr;
    QGridLayout *m_barLayout = nullptr;
    QTableWidget *m_table = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_openFolder = nullptr;
    QSpinBox *m_series = nullptr;
    QSpinBox *m_count = nullptr;
    QPlainTextEdit *m_key = nullptr;
    QThread *m_worker = nullptr;
    std::shared_ptr<std::atomic_bool> m_stop;
    QStringList m_pending;
    qreal m_fontPoints = 0;
    qreal m_zoom = 1;
};

} // namespace Capacitores::Teacher
