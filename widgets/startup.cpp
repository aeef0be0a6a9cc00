/*
 * Sets process-wide Qt state in two independent steps, the paths QSettings resolves to and an
 * installed translator, which settleProcess runs in turn.
 */
#include "startup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace Capacitores::Startup {

void settleProcess(QCoreApplication &app)
{
    keepSettingsAway();
    speakPortuguese(app);
}

void keepSettingsAway()
{
    // /dev/null is a device, not a directory, so creating anything beneath it fails whatever the
    // user's rights.
    const QString nowhere = QStringLiteral("/dev/null/capacitores");
    // setPath leaves existing QSettings objects as they are, so this must run before the first one
    // is created.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, nowhere);
        QSettings::setPath(format, QSettings::SystemScope, nowhere);
    }
}

void speakPortuguese(QCoreApplication &app)
{
    // The named child of the application marks a loaded translation; a failed load deletes it, so
    // a later call tries again.
    if (app.findChild<QTranslator *>(QStringLiteral("capacitores-qtbase")))
        return;
    auto *translator = new QTranslator(&app);
    translator->setObjectName(QStringLiteral("capacitores-qtbase"));
    // Loading maps the file; its texts are looked up only when a dialog asks.
    if (translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace Capacitores::Startup
