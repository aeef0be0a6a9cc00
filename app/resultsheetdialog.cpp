#include "resultsheetdialog.h"

#include "builder.h"
#include "glyphbutton.h"
#include "look.h"
#include "printmodule.h"
#include "resultsheetwriter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

namespace Capacitores {

using namespace Colours;

namespace {

// The result page's colours.
constexpr Colour background = rgb(255, 213, 170);

QLabel *label(const QString &text, Font font, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    Builder::applyFont(l, font, font);
    return l;
}

GlyphButton *button(const QString &text, QWidget *parent)
{
    auto *b = new GlyphButton(Glyph::None, text, parent);
    Builder::applyFont(b, bold(11, clMaroon), bold(11, clMaroon));
    b->setAccessibleName(text);
    // Enter on a button presses that button; anywhere else, "SALVAR PDF".
    b->setAutoDefault(true);
    return b;
}

QLineEdit *field(const QString &name, int length, QWidget *parent)
{
    auto *f = new QLineEdit(parent);
    f->setMaxLength(length);
    f->setAccessibleName(name);
    Builder::applyFont(f, regular(13, clWindowText), regular(13, clWindowText));
    return f;
}

// The toolkit's file dialog reads the user's settings when it opens and
// writes its history and folders back into them when it closes. The course
// keeps nothing between runs: the settings of this process point at a folder
// that cannot be made, so there is nothing to read and nowhere to write.
void keepSettingsAway()
{
    static const bool done = [] {
        const QString nowhere = QStringLiteral("/dev/null/capacitores");
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, nowhere);
            QSettings::setPath(format, QSettings::SystemScope, nowhere);
        }
        return true;
    }();
    Q_UNUSED(done);
}

// The toolkit's file and print dialogs speak the course's language where
// its translation is installed (Debian: qt6-translations-l10n), from the
// first time one of them is needed; otherwise they stay in English.
void speakPortuguese()
{
    static const bool done = [] {
        auto *translator = new QTranslator(qApp);
        if (translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil),
                             QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
        return true;
    }();
    Q_UNUSED(done);
}

void drawSheet(QPainter &painter, const QRectF &area, const void *sheet)
{
    SheetWriter::draw(painter, area, *static_cast<const Exercise::ResultSheet *>(sheet));
}

} // namespace

ResultSheetDialog::ResultSheetDialog(const Exercise::AnswerBook &answers, QWidget *parent)
    : QDialog(parent)
    , m_answers(answers)
{
    keepSettingsAway();
    speakPortuguese();
    setObjectName(QStringLiteral("ResultSheet"));
    setWindowTitle(QStringLiteral("Folha de resultado"));
    setAccessibleName(windowTitle());
    setModal(true);
    QPalette palette = this->palette();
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

Exercise::ResultSheet ResultSheetDialog::sheet() const
{
    return Exercise::makeSheet(m_answers,
                               {m_name->text(), m_group->text(), QDateTime::currentDateTime(),
                                QStringLiteral(CAPACITORES_VERSION)});
}

QString ResultSheetDialog::suggestedPath() const
{
    QString folder = m_folder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
    }
    return QDir(folder).filePath(Exercise::sheetFileName(m_name->text(), QDate::currentDate()));
}

QString ResultSheetDialog::message() const
{
    return m_message->text();
}

void ResultSheetDialog::say(const QString &message)
{
    m_message->setText(message);
    m_message->setAccessibleName(message);
}

bool ResultSheetDialog::hasName()
{
    if (!m_name->text().trimmed().isEmpty())
        return true;
    say(QStringLiteral("Digite o seu nome: ele vai na folha e no nome do arquivo."));
    m_name->setFocus();
    return false;
}

QString ResultSheetDialog::chooseFile(QWidget *parent, const QString &suggested)
{
    keepSettingsAway();
    // The toolkit's own dialog, the same on every desktop: a desktop's
    // dialog may keep a list of recent files of its own.
    QFileDialog dialog(parent, QStringLiteral("Salvar a folha de resultado"),
                       QFileInfo(suggested).absolutePath(), QStringLiteral("PDF (*.pdf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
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
    const QString path = m_chooser(this, suggestedPath());
    if (path.isEmpty())
        return;
    m_folder = QFileInfo(path).absolutePath();
    const SheetWriter::Saved saved = SheetWriter::save(SheetWriter::pdf(sheet()), path);
    if (!saved.ok) {
        say(saved.problem);
        return;
    }
    accept();
}

QStringList ResultSheetDialog::printModules()
{
    // Beside the program in the build tree; from an installed program, in
    // the folder the build installs it into.
    const QString here = QCoreApplication::applicationDirPath();
    return {QDir(here).filePath(QLatin1String(PrintModule::moduleName)),
            QDir(here).filePath(QString::fromUtf8(CAPACITORES_PRINT_MODULE_DIR "/")
                                + QLatin1String(PrintModule::moduleName))};
}

void ResultSheetDialog::print()
{
    if (!hasName())
        return;
    PrintModule::PrintFunction printFunction = nullptr;
    for (const QString &path : std::as_const(m_printModules)) {
        // The module stays loaded for the rest of the run, as the toolkit's
        // print support it brings in must.
        QLibrary module(path);
        module.setLoadHints(QLibrary::PreventUnloadHint);
        printFunction = reinterpret_cast<PrintModule::PrintFunction>(
            module.resolve(PrintModule::printFunction));
        if (printFunction)
            break;
    }
    if (!printFunction) {
        say(QStringLiteral("A impressão não está disponível neste computador. Salve a folha em "
                           "PDF e imprima o arquivo."));
        return;
    }
    const Exercise::ResultSheet sheet = this->sheet();
    const int outcome = printFunction(
        this, Exercise::sheetFileName(sheet.name, QDate::currentDate()), &drawSheet, &sheet);
    if (outcome == PrintModule::Failed) {
        say(QStringLiteral("Não foi possível imprimir a folha. Confira a impressora, ou salve a "
                           "folha em PDF."));
        return;
    }
    if (outcome == PrintModule::Printed)
        accept();
}

} // namespace Capacitores
