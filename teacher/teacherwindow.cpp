/*
 * Builds the two tabs and keeps them in step with their sources: the class tab shows m_list, the
 * key tab shows what the two spin boxes ask for. Sheets enter through openPaths, whether from a
 * dialog, a drop or the command line; a worker thread reads them and posts batches back, and
 * received adds these to the list. Only finishLoading redraws the table and summary, once per
 * load. The list and the widgets are touched only on the window's thread, so they need no lock;
 * the worker shares nothing with it but the stop flag.
 */
#include "teacherwindow.h"

#include "documents.h"
#include "exercise/practice.h"
#include "look.h"
#include "printmodule.h"

#include <QApplication>
#include <QCollator>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace Capacitores::Teacher {

namespace {

// A function, not a global: the program, which is also the course, runs no
// code of the teacher's side at start.
QString windowTitleText()
{
    return QStringLiteral("Capacitores — Professor");
}

// Zoom steps of the window's text, as the course's: 100 … 300 %.
constexpr qreal zoomSteps[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// The numbers in the table sort as numbers.
class TableItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    // Compares as numbers only when both cells parse completely, and otherwise as text. "9,5"
    // comes before "10" because 9.5 is less than 10, where plain text order would put "10" first.
    bool operator<(const QTableWidgetItem &other) const override
    {
        bool a = false;
        bool b = false;
        const double x = text().replace(u',', u'.').toDouble(&a);
        const double y = other.text().replace(u',', u'.').toDouble(&b);
        if (a && b)
            return x < y;
        // Names in Portuguese order whatever the machine's locale: "Édu"
        // among the E's.
        static const QCollator collator = [] {
            // Built once, at the first comparison of text, because a sort calls this operator many
            // times.
            QCollator c{QLocale(QLocale::Portuguese, QLocale::Brazil)};
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        return collator.compare(text(), other.text()) < 0;
    }
};

// The accessible name drops a closing ellipsis, so "Abrir folhas…" is announced as "Abrir folhas".
// The button has no parent until a layout inside a widget takes it over.
QPushButton *button(const QString &text, const char *name)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(text.endsWith(u'…') ? text.chopped(1) : text);
    return b;
}

} // namespace

TeacherWindow::TeacherWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TeacherWindow"));
    setWindowTitle(windowTitleText());
    setAccessibleName(windowTitleText());
    setAcceptDrops(true);
    // Taken before any zoom: zoom multiplies this size and would drift if it started from the
    // current font.
    m_fontPoints = font().pointSizeF();

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    auto *title = new QLabel(QStringLiteral("CAPACITORES — Professor"));
    title->setObjectName(QStringLiteral("Title"));
    title->setAccessibleName(title->text());
    QFont titleFont = Look::qfont(bold(26, Colours::clNavy));
    title->setFont(titleFont);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, toQColor(Colours::clNavy));
    title->setPalette(palette);
    layout->addWidget(title);

    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("Tabs"));
    tabs->setAccessibleName(QStringLiteral("Turma e gabarito"));
    tabs->addTab(makeClassTab(), QStringLiteral("Turma"));
    tabs->addTab(makeKeyTab(), QStringLiteral("Gabarito"));
    layout->addWidget(tabs);
    setCentralWidget(central);
    resize(1100, 720);

    // Full screen and zoom for the projector, with the course's keys.
    const auto shortcut = [this](const QKeySequence &keys, auto slot) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    // Flips the full-screen bit alone, so a maximized window is still maximized after leaving full
    // screen.
    const auto toggleFullScreen = [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); };
    shortcut(QKeySequence(Qt::Key_F11), toggleFullScreen);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), toggleFullScreen);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { zoom(1); });
    // On many keyboards plus is Shift with the equals key, so Ctrl and that key also zoom in
    // without Shift.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { zoom(1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { zoom(-1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { zoom(0); });
    // Both fill widgets that the tabs create, so they have to come after makeClassTab and
    // makeKeyTab.
    showClass();
    showKey();
}

TeacherWindow::~TeacherWindow()
{
    // The worker's code holds a pointer to this window, so the thread must have ended before the
    // members go. The flag is raised first, which limits the wait to the step in progress, such as
    // the sheet being read. Batches still queued are dropped with the window. A worker that
    // already finished is not deleted twice, because finishLoading set the pointer to null.
    if (m_worker) {
        *m_stop = true;
        m_worker->wait();
        delete m_worker;
    }
}

QWidget *TeacherWindow::makeClassTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("ClassTab"));
    auto *layout = new QVBoxLayout(tab);
    auto *buttons = new QHBoxLayout;
    m_open = button(QStringLiteral("Abrir folhas…"), "OpenSheets");
    m_openFolder = button(QStringLiteral("Abrir pasta…"), "OpenFolder");
    auto *csv = button(QStringLiteral("Salvar planilha (CSV)"), "SaveCsv");
    auto *report = button(QStringLiteral("Salvar relatório (PDF)"), "SaveReport");
    auto *print = button(QStringLiteral("Imprimir relatório"), "PrintReport");
    auto *clear = button(QStringLiteral("Limpar"), "Clear");
    for (QPushButton *b : {m_open, m_openFolder, csv, report, print, clear})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_open, &QPushButton::clicked, this, &TeacherWindow::chooseSheets);
    connect(m_openFolder, &QPushButton::clicked, this, &TeacherWindow::chooseFolder);
    connect(csv, &QPushButton::clicked, this, &TeacherWindow::saveCsv);
    connect(report, &QPushButton::clicked, this, &TeacherWindow::saveReport);
    // The local button named print hides the member function, hence the explicit this.
    connect(print, &QPushButton::clicked, this, [this] { this->print(false); });
    connect(clear, &QPushButton::clicked, this, [this] {
        // Clearing in the middle of a load would leave a partial class, since the remaining
        // batches would still be added to the emptied list.
        if (loading())
            return;
        m_list.clear();
        showClass();
    });

    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("Progress"));
    m_progress->setAccessibleName(QStringLiteral("Folhas lidas"));
    m_progress->setFormat(QStringLiteral("%v de %m folhas lidas"));
    m_progress->hide();
    layout->addWidget(m_progress);

    auto *splitter = new QSplitter(Qt::Vertical);
    auto *top = new QWidget;
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_summary->setAccessibleName(QStringLiteral("Resumo da turma"));
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    topLayout->addWidget(m_summary, 1);
    m_bars = new QWidget;
    m_bars->setObjectName(QStringLiteral("QuestionBars"));
    m_bars->setAccessibleName(QStringLiteral("Certas por questão, a menos acertada primeiro"));
    m_barLayout = new QGridLayout(m_bars);
    m_barLayout->setVerticalSpacing(2);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("QuestionBarsArea"));
    scroll->setWidget(m_bars);
    scroll->setWidgetResizable(true);
    topLayout->addWidget(scroll, 2);
    splitter->addWidget(top);

    m_table = new QTableWidget(0, int(columnTitles().size()));
    m_table->setObjectName(QStringLiteral("ClassTable"));
    m_table->setAccessibleName(QStringLiteral("Folhas da turma"));
    m_table->setHorizontalHeaderLabels(columnTitles());
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    // Why a sheet is not counted, and which file it is, right beside the
    // name, where an unreadable file has none; the spreadsheet keeps the
    // columns in their order.
    QHeaderView *header = m_table->horizontalHeader();
    // Only the visual order changes; cells are still filled by their logical column. With ten
    // columns, numbered 0 to 9, the header would read 0, 9, 8, 1, 2 and so on. The position is
    // looked up again for the second move because the first one shifts the columns after it.
    header->moveSection(header->visualIndex(int(columnTitles().size()) - 1), 1);
    header->moveSection(header->visualIndex(int(columnTitles().size()) - 2), 2);
    // This only marks the column. The sort happens when showClass turns sorting on, and the header
    // then keeps whichever column the teacher clicks later.
    header->setSortIndicator(0, Qt::AscendingOrder);
    // Columns sized to the first rows only: measuring every cell of a
    // year's sheets would hold the window for half a second.
    header->setResizeContentsPrecision(100);
    splitter->addWidget(m_table);
    splitter->setSizes({250, 400});
    layout->addWidget(splitter, 1);
    return tab;
}

QWidget *TeacherWindow::makeKeyTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("KeyTab"));
    auto *layout = new QVBoxLayout(tab);
    auto *form = new QFormLayout;
    m_series = new QSpinBox;
    m_series->setObjectName(QStringLiteral("KeySeries"));
    m_series->setAccessibleName(QStringLiteral("Série"));
    m_series->setRange(Exercise::firstSeries, Exercise::lastSeries);
    m_count = new QSpinBox;
    m_count->setObjectName(QStringLiteral("KeyQuestions"));
    m_count->setAccessibleName(QStringLiteral("Questões"));
    m_count->setRange(1, mostKeyQuestions);
    m_count->setValue(defaultKeyQuestions);
    form->addRow(QStringLiteral("Série (1 a 9999):"), m_series);
    form->addRow(QStringLiteral("Questões (até 100):"), m_count);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    auto *save = button(QStringLiteral("Salvar gabarito (PDF)"), "SaveKey");
    auto *print = button(QStringLiteral("Imprimir gabarito"), "PrintKey");
    buttons->addWidget(save);
    buttons->addWidget(print);
    buttons->addStretch();
    layout->addLayout(buttons);
    m_key = new QPlainTextEdit;
    m_key->setObjectName(QStringLiteral("KeyText"));
    m_key->setAccessibleName(QStringLiteral("Gabarito"));
    m_key->setReadOnly(true);
    layout->addWidget(m_key, 1);
    // Connected only after the ranges and the default are set and m_key exists. Setting a range
    // can itself change the value, and showKey would then write to a text box not yet made.
    connect(m_series, &QSpinBox::valueChanged, this, &TeacherWindow::showKey);
    connect(m_count, &QSpinBox::valueChanged, this, &TeacherWindow::showKey);
    connect(save, &QPushButton::clicked, this, &TeacherWindow::saveKey);
    connect(print, &QPushButton::clicked, this, [this] { this->print(true); });
    return tab;
}

void TeacherWindow::chooseSheets()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Abrir folhas de resultado"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("Folhas de resultado (*.pdf *.PDF);;Todos os arquivos (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    // Cancelling the dialog gives an empty list and leaves the class as it is.
    if (!files.isEmpty())
        openPaths(files);
}

void TeacherWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Abrir uma pasta de folhas"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!folder.isEmpty())
        openPaths({folder});
}

void TeacherWindow::openPaths(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    // One load runs at a time. Paths that arrive meanwhile are kept, and finishLoading starts them
    // together as the next load, so none are lost and two workers never run side by side.
    if (m_worker) {
        m_pending += paths;
        return;
    }
    // Each load gets its own flag, and the worker holds a shared copy of it rather than reading
    // the member from another thread.
    m_stop = std::make_shared<std::atomic_bool>(false);
    // A range of 0 to 0 makes the bar show activity without a measure, until the first batch
    // brings the total.
    m_progress->setRange(0, 0);
    m_progress->show();
    // Files are read on a worker thread and handed over in batches, so the
    // window answers while a year's sheets load.
    m_worker = QThread::create([this, paths, stop = m_stop] {
        // The paths are expanded into files on the worker too, as walking through folders can be
        // slow. It also gives the total before the first sheet is read.
        const QStringList files = sheetFiles(paths);
        const int total = int(files.size());
        std::vector<ClassSheet> batch;
        QElapsedTimer since;
        since.start();
        int done = 0;
        // Moves the batch into a call queued for the window's thread, together with copies of the
        // counts at this moment. The inner lambda is mutable so that it can move the sheets on
        // again. A vector that was moved from has no promised content, so clear() makes it empty
        // for the next batch.
        const auto hand = [&] {
            QMetaObject::invokeMethod(
                this,
                [this, sheets = std::move(batch), done, total]() mutable {
                    received(std::move(sheets), done, total);
                },
                Qt::QueuedConnection);
            batch.clear();
            since.restart();
        };
        for (const QString &file : files) {
            // Looked at once per file, so a stop takes effect between sheets and abandons the
            // batch not yet handed over.
            if (*stop)
                return;
            batch.push_back(readClassSheet(file));
            ++done;
            // The time counts from the previous batch. If each sheet took 15 ms, the third would
            // bring it to 45 ms and the batch would hold three sheets; a slow sheet goes alone.
            if (since.elapsed() > 40)
                hand();
        }
        // Hands over what is left, even when that is nothing. It is queued before the thread's
        // finished signal, so received has added the last sheets by the time finishLoading draws
        // the table.
        hand();
    });
    // Connected before start(), so that even a very short load cannot end unnoticed.
    connect(m_worker, &QThread::finished, this, &TeacherWindow::finishLoading);
    m_worker->start();
}

void TeacherWindow::received(std::vector<ClassSheet> sheets, int done, int total)
{
    // Only the list and the bar follow each batch. Rebuilding the table here would repeat the
    // whole work of showClass many times in a large load.
    m_list.add(std::move(sheets));
    // With no files found the total is 0, and a range of 0 to 0 would set the bar back to showing
    // mere activity.
    m_progress->setRange(0, std::max(total, 1));
    m_progress->setValue(done);
}

void TeacherWindow::finishLoading()
{
    // The pointer becomes null before anything below runs: loading() must be false for whoever
    // receives loaded(), and openPaths would otherwise queue the pending paths again instead of
    // starting them. The thread object goes later, from the event loop, because this slot is
    // handling its signal.
    m_worker->deleteLater();
    m_worker = nullptr;
    m_progress->hide();
    showClass();
    emit loaded();
    // exchange empties m_pending before the call. If a receiver of loaded() has already started
    // another load, openPaths puts these paths back in the queue, each still there once.
    if (!m_pending.isEmpty())
        openPaths(std::exchange(m_pending, {}));
}

void TeacherWindow::showClass()
{
    // Everything shown is built anew from the list, so this serves equally after a load, after
    // clearing and for the empty window at the start.
    const Summary summary = m_list.summary();
    QStringList lines = summary.lines();
    if (m_list.sheets().empty())
        lines.prepend(QStringLiteral("Nenhuma folha aberta: \"Abrir folhas…\" ou arraste os "
                                     "arquivos para esta janela."));
    m_summary->setText(lines.join(u'\n'));
    m_summary->setAccessibleDescription(lines.join(QStringLiteral("; ")));

    // takeAt removes an item from the layout but leaves its widget in the parent, so both are
    // deleted. Otherwise the old bars would stay visible under the new ones.
    while (QLayoutItem *item = m_barLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Two columns of ten, the least right first, read down.
    int place = 0;
    for (const QuestionShare &q : summary.questions) {
        auto *label = new QLabel(q.text);
        auto *bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("Question%1Bar").arg(q.question));
        bar->setAccessibleName(q.text);
        // The full length stands for all the sheets in the summary. With none, the maximum is 1,
        // because 0 to 0 would animate the bar.
        bar->setRange(0, std::max(summary.sheets, 1));
        bar->setValue(q.right);
        bar->setTextVisible(false);
        bar->setMaximumHeight(label->sizeHint().height());
        // Each block of ten takes two grid columns, a label and a bar. Place 13 gives 13 / 10 * 2
        // = 2 in whole numbers and row 3, so its label is in column 2 and its bar in column 3.
        const int column = place / 10 * 2;
        m_barLayout->addWidget(label, place % 10, column);
        m_barLayout->addWidget(bar, place % 10, column + 1);
        m_barLayout->setColumnStretch(column + 1, 1);
        ++place;
    }

    // With sorting on, a row moves as soon as its cell in the sorted column is set, and the rest
    // of its cells would land in another sheet's row.
    m_table->setSortingEnabled(false);
    m_table->setRowCount(int(m_list.sheets().size()));
    int r = 0;
    for (const ClassSheet &sheet : m_list.sheets()) {
        const QStringList cells = m_list.cells(sheet);
        for (int c = 0; c < cells.size(); ++c) {
            // The table takes ownership of the item and deletes the one it replaces.
            auto *item = new TableItem(cells[c]);
            if (!sheet.counted()) {
                item->setBackground(QColor(255, 226, 214));
                item->setToolTip(sheet.problem);
            }
            m_table->setItem(r, c, item);
        }
        ++r;
    }
    // Turning sorting on also sorts at once, by the column and direction marked in the header, so
    // the teacher's choice survives a reload.
    m_table->setSortingEnabled(true);
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
}

QString TeacherWindow::askSavePath(const QString &title, const QString &name, const QString &filter)
{
    // The name is only a suggestion in the documents folder. Cancelling returns an empty string,
    // which each caller takes as a wish not to save.
    return QFileDialog::getSaveFileName(
        this, title,
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name),
        filter, nullptr, QFileDialog::DontUseNativeDialog);
}

void TeacherWindow::say(const QString &problem)
{
    QMessageBox box(QMessageBox::Warning, windowTitleText(), problem, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("Problem"));
    box.exec();
}

void TeacherWindow::saveCsv()
{
    const QString path = askSavePath(QStringLiteral("Salvar planilha"), QStringLiteral("turma.csv"),
                                     QStringLiteral("Planilha CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // The text is made after the dialog closes, so it includes batches that arrived while the
    // dialog was open. It comes from the list, not from the table as currently sorted.
    const Written written = writeFile(m_list.csv(), path, spreadsheetDocument());
    if (!written.ok)
        say(QStringLiteral("A planilha não foi salva. ") + written.problem);
}

void TeacherWindow::saveReport()
{
    const QString path =
        askSavePath(QStringLiteral("Salvar relatório"), QStringLiteral("relatório da turma.pdf"),
                    QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    const Written written =
        writeFile(reportPdf(m_list, QDate::currentDate()), path, reportDocument());
    if (!written.ok)
        say(QStringLiteral("O relatório não foi salvo. ") + written.problem);
}

void TeacherWindow::saveKey()
{
    const QString path =
        askSavePath(QStringLiteral("Salvar gabarito"),
                    QStringLiteral("gabarito da série %1.pdf").arg(m_series->value()),
                    QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    const Written written =
        writeFile(keyPdf(m_series->value(), m_count->value()), path, keyDocument());
    if (!written.ok)
        say(QStringLiteral("O gabarito não foi salvo. ") + written.problem);
}

void TeacherWindow::print(bool key)
{
    SheetPrinter *printer = PrintModule::load(PrintModule::paths());
    // Without a print module the rest of the program still works, so the message points to the PDF
    // instead.
    if (!printer) {
        say(QStringLiteral("A impressão não está disponível neste computador. Salve o PDF e "
                           "imprima-o por outro programa."));
        return;
    }
    SheetPrinter::Job job;
    // The same margins as the PDFs the window saves.
    job.marginPoints = 28;
    if (key) {
        // Copied into the closure by value, so the pages match the title of the job whatever
        // happens to the spin boxes.
        const int series = m_series->value();
        const int count = m_count->value();
        job.document = QStringLiteral("Gabarito da série %1").arg(series);
        job.paint = [series, count](QPainter &painter, QPagedPaintDevice &device) {
            paintKey(painter, device, series, count);
        };
    } else {
        job.document = QStringLiteral("Relatório da turma");
        job.landscape = true;
        // Reads the list through the window at the time of painting, so the window has to outlive
        // the job.
        job.paint = [this](QPainter &painter, QPagedPaintDevice &device) {
            paintReport(painter, device, m_list, QDate::currentDate());
        };
    }
    job.dialogTitle = QStringLiteral("Imprimir: ") + job.document;
    // Only a failure is reported. Cancelling was the teacher's own choice and passes in silence.
    if (printer->print(this, job) == SheetPrinter::Outcome::Failed) {
        qWarning().noquote() << QStringLiteral("\"%1\" could not be printed: the printer reported "
                                               "an error")
                                    .arg(job.document);
        say(QStringLiteral("A impressão falhou. Confira a impressora e tente de novo."));
    }
}

void TeacherWindow::showKey()
{
    QStringList text;
    // The empty string at the end of each item becomes a blank line between questions once
    // everything is joined.
    for (const KeyItem &item : keyItems(m_series->value(), m_count->value()))
        text << item.question << item.result << item.solution << QString();
    m_key->setPlainText(text.join(u'\n'));
}

void TeacherWindow::zoom(int step)
{
    int index = 0;
    // Finds the current step by its value, as only the factor is stored. The comparison is fuzzy
    // because the factors are floating-point numbers.
    for (int i = 0; i < int(std::size(zoomSteps)); ++i) {
        if (qFuzzyCompare(zoomSteps[i], m_zoom))
            index = i;
    }
    // A step of 0 returns to 100 %. From 1.5, at index 2, one step up gives index 3 and 1.75; at
    // 3.0 the clamp holds the last index, so further steps change nothing.
    index = step == 0 ? 0 : std::clamp(index + step, 0, int(std::size(zoomSteps)) - 1);
    m_zoom = zoomSteps[index];
    QFont f = font();
    f.setPointSizeF(m_fontPoints * m_zoom);
    setFont(f);
    // Column widths do not follow the font by themselves, and larger text would be cut off.
    m_table->resizeColumnsToContents();
}

void TeacherWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TeacherWindow::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        // A drag is accepted for URLs of every kind, so links that are not local files are sorted
        // out here. If none remain, openPaths receives an empty list and does nothing.
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    openPaths(paths);
    event->acceptProposedAction();
}

void TeacherWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape is taken only in full screen, and only that bit is cleared. Every other key goes to
    // the base class, which keeps its normal handling.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace Capacitores::Teacher
