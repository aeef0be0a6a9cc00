// Finding and loading the printing module (see printmodule.h).
#include "printmodule.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QPluginLoader>
#include <QStringList>

namespace Capacitores::PrintModule {

QStringList paths()
{
    const QString here = QCoreApplication::applicationDirPath();
    // filePath() joins a relative install folder to the program's own, and takes an absolute one
    // as it stands.
    return {QDir(here).filePath(QLatin1String(moduleName)),
            QDir(here).filePath(QString::fromUtf8(CAPACITORES_PRINT_MODULE_DIR "/")
                                + QLatin1String(moduleName))};
}

// The object returned belongs to its plugin, so the caller must not delete it.
SheetPrinter *load(const QStringList &paths)
{
    for (const QString &path : paths) {
        QPluginLoader module(path);
        // Set before instance(), which is what loads the library.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        QObject *instance = module.instance();
        if (!instance) {
            qWarning().noquote() << QStringLiteral("The printing module could not be loaded: %1")
                                        .arg(module.errorString());
            // A path with no file ends here too, so a miss in the first folder is logged even when
            // the second one succeeds.
            continue;
        }
        // The cast compares the interface's identifier string, version included, so a module with
        // another number gives null here.
        if (auto *printer = qobject_cast<SheetPrinter *>(instance))
            return printer;
        qWarning().noquote() << QStringLiteral("The printing module %1 is not one for this "
                                               "version of the course (it does not offer %2)")
                                    .arg(module.fileName(),
                                         QLatin1String(CAPACITORES_SHEET_PRINTER_IID));
    }
    return nullptr;
}

} // namespace Capacitores::PrintModule
