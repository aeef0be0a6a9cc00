// "IMPRIMIR RESULTADO": the student's name and class, then the result sheet
// saved as a PDF or sent to a printer.
#pragma once

#include "../exercise/resultsheet.h"
#include "look.h"

#include <QDialog>

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace Capacitores {

class ResultSheetDialog : public QDialog
{
    Q_OBJECT
public:
    // Asks where to save, starting from the suggested path; empty when the
    // student gave up.
    using FileChooser = std::function<QString(QWidget *parent, const QString &suggested)>;

    // Where the sheet goes: the dialog that asks where to save it, and the
    // folders the printing module is looked for in, in order.
    struct Outlets {
        FileChooser chooseFile;
        QStringList printModules;
    };
    // The toolkit's file dialog and the course's printing module.
    static Outlets systemOutlets();

    // In the colours of the page it is opened from.
    ResultSheetDialog(const Exercise::AnswerBook &answers, Colour background, Outlets outlets,
                      QWidget *parent = nullptr);

    // The sheet as it would be handed in now.
    Exercise::ResultSheet sheet() const;
    // The name the file dialog proposes, in the folder it opens at.
    QString suggestedPath() const;
    // What the dialog says, when it has something to say.
    QString message() const;

    // The toolkit's own file dialog, the default chooser. It keeps its
    // history out of the user's settings because every program of the course
    // calls Startup::settleProcess() as it starts.
    static QString chooseFile(QWidget *parent, const QString &suggested);

    // "SALVAR PDF" and "IMPRIMIR".
    void savePdf();
    void print();

private:
    bool hasName();
    void say(const QString &message);

    const Exercise::AnswerBook &m_answers;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_group = nullptr;
    QLabel *m_message = nullptr;
    const Outlets m_outlets;
    QString m_folder; // where the last file dialog was left, for this dialog only
};

} // namespace Capacitores
