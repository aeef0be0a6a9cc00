/*
 * Asks the student for a name and an optional class, then turns the answers into a sheet that is
 * saved as a PDF or printed. savePdf() and print() both start with hasName(), build the sheet from
 * the fields as they then stand, and close the dialog with accept() only on success. A failure is
 * shown in the message label and leaves the dialog open for another try. How a path is chosen and
 * where the printing module is sought come in through Outlets. The answer book is held by
 * reference and must outlive the dialog.
 */
#include "resultsheetdialog.h"

#include "glyphbutton.h"
#include "look.h"
#include "printmodule.h"
#include "resultsheetwriter.h"
#include "sheetfile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QStandardPaths>
#include <QValidator>

#include <pwd.h>
#include <unistd.h>

namespace Capacitores {

using namespace Colours;

namespace {

QLabel *label(const QString &text, Font font, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    // Left to itself, QLabel guesses the format and would render a text that looks like markup.
    l->setTextFormat(Qt::PlainText);
    Look::applyFont(l, font, font);
    return l;
}

GlyphButton *button(const QString &text, QWidget *parent)
{
    auto *b = new GlyphButton(Glyph::None, text, parent);
    Look::applyFont(b, bold(11, clMaroon), bold(11, clMaroon));
    b->setAccessibleName(text);
    // Enter on a button presses that button; anywhere else, "SALVAR PDF".
    b->setAutoDefault(true);
    return b;
}

// A field holds up to so many characters as a reader sees them: an accented
// letter, an emoji or a flag made of several code points is one, and is
// never cut in half. What goes beyond is left out, as a field's own limit
// would leave it out.
class CharacterLimit : public QValidator
{
public:
    CharacterLimit(int length, QObject *parent)
        : QValidator(parent)
        , m_length(length)
    {
    }
    // Edits the input in place and accepts the result, so a long paste is shortened where a
    // refusal would drop it whole.
    State validate(QString &input, int &position) const override
    {
        const QString cut = Exercise::firstCharacters(input, m_length);
        if (cut.size() != input.size()) {
            input = cut;
            // Keeps the cursor inside the shortened text: at 5 in a text cut to 3 units it moves
            // to 3, while at 2 it stays.
            position = std::min(position, int(cut.size()));
        }
        return Acceptable;
    }

private:
    int m_length;
};

QLineEdit *field(const QString &name, int length, QWidget *parent)
{
    auto *f = new QLineEdit(parent);
    // A line edit does not take ownership of its validator; having the field as parent is what
    // deletes it.
    f->setValidator(new CharacterLimit(length, f));
    f->setAccessibleName(name);
    Look::applyFont(f, regular(13, clWindowText), regular(13, clWindowText));
    return f;
}

// A folder the student can write into, for the file dialog to open at: the
// Documents folder, or else the home folder, or else the account's home
// where HOME is unset or wrong, or else the temporary folder.
QString writableFolder()
{
    QStringList candidates{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
    // Without HOME, Qt gives the root folder as the home, which is no candidate.
    if (!qEnvironmentVariableIsEmpty("HOME"))
        candidates << QDir::homePath();
    // The record lies in storage that a later call may overwrite, so the folder is copied out at
    // once.
    if (const passwd *account = ::getpwuid(::getuid()); account && account->pw_dir)
        candidates << QFile::decodeName(account->pw_dir);
    for (const QString &folder : std::as_const(candidates)) {
        const QFileInfo info(folder);
        // The location can be empty when Qt cannot determine it. The root folder is refused even
        // where the account may write there.
        if (!folder.isEmpty() && info.isDir() && info.isWritable() && !info.isRoot())
            return info.absoluteFilePath();
    }
    return QDir::tempPath();
}

} // namespace

ResultSheetDialog::Outlets ResultSheetDialog::systemOutlets()
{
    return {&ResultSheetDialog::chooseFile, PrintModule::paths()};
}

ResultSheetDialog::ResultSheetDialog(const Exercise::AnswerBook &answers, Colour background,
                                     Outlets outlets, QWidget *parent)
    : QDialog(parent)
    , m_answers(answers)
    , m_outlets(std::move(outlets))
{
    setObjectName(QStringLiteral("ResultSheet"));
    setWindowTitle(QStringLiteral("Folha de resultado"));
    setAccessibleName(windowTitle());
    setModal(true);
    QPalette palette = this->palette();
    // The rest of the palette stays as inherited; only the window colour is replaced, and the fill
    // below makes it show.
    palette.setColor(QPalette::Window, toQColor(background));
    setPalette(palette);
    setAutoFillBackground(true);

    // clang-format off
    const Font caption = bold(13, clNavy);
    label(QStringLiteral("Nome:"), caption, this)->setGeometry(16, 19, 60, 16);
    m_name = field(QStringLiteral("Nome"), Exercise::nameLength, this);
    m_name->setGeometry(80, 16, 344, 23);
    label(QStringLiteral("Turma:"), caption, this)->setGeometry(16, 51, 60, 16);
    m_group = field(QStringLiteral("Turma"), Exercise::groupLength, this);
    m_group->setGeometry(80, 48, 160, 23);
    label(QStringLiteral("(opcional)"), regular(11, clNavy), this)->setGeometry(248, 53, 80, 13);

    m_message = label(QString(), bold(11, clRed), this);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setGeometry(16, 80, 408, 42);

    GlyphButton *save = button(QStringLiteral("SALVAR PDF"), this);
    save->setGeometry(16, 130, 120, 25);
    GlyphButton *print = button(QStringLiteral("IMPRIMIR"), this);
    print->setGeometry(160, 130, 120, 25);
    GlyphButton *cancel = button(QStringLiteral("CANCELAR"), this);
    cancel->setGeometry(304, 130, 120, 25);
    // clang-format on
    save->setDefault(true);
    // The children sit at fixed coordinates with no layout to move them, so the size is fixed too.
    // Across, three buttons of 120 with gaps of 24 and 16 at each side make 440.
    setFixedSize(440, 171);

    setTabOrder(m_name, m_group);
    setTabOrder(m_group, save);
    setTabOrder(save, print);
    setTabOrder(print, cancel);
    m_name->setFocus();

    connect(save, &QAbstractButton::clicked, this, &ResultSheetDialog::savePdf);
    connect(print, &QAbstractButton::clicked, this, &ResultSheetDialog::print);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
}

// Reads the fields and the clock anew on each call, so the sheet carries the moment it was asked
// for, not when the dialog opened.
Exercise::ResultSheet ResultSheetDialog::sheet() const
{
    return Exercise::makeSheet(m_answers,
                               {m_name->text(), m_group->text(), QDateTime::currentDateTime(),
                                QStringLiteral(CAPACITORES_VERSION)});
}

QString ResultSheetDialog::suggestedPath() const
{
    QString folder = m_folder;
    // The folder is empty until a file has been chosen once, and may have been removed or
    // unmounted since then.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = writableFolder();
    return QDir(folder).filePath(Exercise::sheetFileName(m_name->text(), QDate::currentDate()));
}

QString ResultSheetDialog::message() const
{
    return m_message->text();
}

void ResultSheetDialog::say(const QString &message)
{
    m_message->setText(message);
    // Kept in step with the text, so that assistive tools read out the same message.
    m_message->setAccessibleName(message);
}

bool ResultSheetDialog::hasName()
{
    // A name of blanks counts as none. The trimming serves this test alone; sheet() passes the
    // text on as typed.
    if (!m_name->text().trimmed().isEmpty())
        return true;
    say(QStringLiteral("Digite o seu nome: ele vai na folha e no nome do arquivo."));
    m_name->setFocus();
    return false;
}

QString ResultSheetDialog::chooseFile(QWidget *parent, const QString &suggested)
{
    // The toolkit's own dialog, the same on every desktop: a desktop's
    // dialog may keep a list of recent files of its own.
    QFileDialog dialog(parent, QStringLiteral("Salvar a folha de resultado"),
                       QFileInfo(suggested).absolutePath(), QStringLiteral("PDF (*.pdf)"));
    // Set first, because Qt wants this option in place before the dialog's other properties are
    // changed.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an ending gets one: "folha" is returned as "folha.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ResultSheetDialog::savePdf()
{
    if (!hasName())
        return;
    const QString path = m_outlets.chooseFile(this, suggestedPath());
    if (path.isEmpty())
        return;
    // Remembered before saving, so that after a failed save the next file dialog opens in the
    // folder just chosen.
    m_folder = QFileInfo(path).absolutePath();
    // The file dialog asked before choosing a name that was taken; a name
    // that was free is not to replace what another program put there since.
    const SheetFile::Existing existing =
        QFileInfo::exists(path) ? SheetFile::Existing::Replace : SheetFile::Existing::Keep;
    // The sheet is made only now, after the file dialog has closed. save() writes a hidden file
    // beside the target and then renames it, so a failed write leaves an existing file as it was.
    const SheetFile::Saved saved = SheetFile::save(SheetWriter::pdf(sheet()), path, existing);
    if (!saved.ok) {
        say(saved.problem);
        return;
    }
    accept();
}

void ResultSheetDialog::print()
{
    if (!hasName())
        return;
    // Loading waits until a name is given and runs again at each press; a module already in memory
    // is reused by Qt.
    SheetPrinter *printer = PrintModule::load(m_outlets.printModules);
    if (!printer) {
        say(QStringLiteral("A impressão não está disponível neste computador. Salve a folha em "
                           "PDF e imprima o arquivo."));
        return;
    }
    const Exercise::ResultSheet sheet = this->sheet();
    SheetPrinter::Job job;
    job.document = Exercise::sheetFileName(sheet.name, QDate::currentDate());
    job.dialogTitle = QStringLiteral("Imprimir a folha de resultado");
    // The sheet is captured by reference, which holds because the module paints before its print()
    // returns. The area is the printable part in device units, and draw() shrinks the layout to
    // it: 500 points of width for a layout of 523.28 gives a scale of about 0.96, while a wider
    // area is not filled by enlarging.
    job.paint = [&sheet](QPainter &painter, QPagedPaintDevice &device) {
        SheetWriter::draw(painter, QRectF(0, 0, device.width(), device.height()), sheet);
    };
    const SheetPrinter::Outcome outcome = printer->print(this, job);
    if (outcome == SheetPrinter::Outcome::Failed) {
        qWarning("The result sheet could not be printed: the printer reported an error");
        say(QStringLiteral("Não foi possível imprimir a folha. Confira a impressora, ou salve a "
                           "folha em PDF."));
        return;
    }
    // A cancelled print dialog matches neither test, so this dialog stays open with its fields and
    // message unchanged.
    if (outcome == SheetPrinter::Outcome::Printed)
        accept();
}

} // namespace Capacitores
