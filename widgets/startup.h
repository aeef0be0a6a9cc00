// What the whole process holds for the course, set once where a program of
// the course starts, before any window or dialog: never in a dialog's
// constructor, where it would change under whatever else runs.
#pragma once

class QCoreApplication;

namespace Capacitores::Startup {

// The toolkit's settings kept away from the user's (see keepSettingsAway()),
// and its own dialogs in the course's language (see speakPortuguese()).
void settleProcess(QCoreApplication &app);

// The toolkit's file dialog reads the user's settings when it opens and
// writes its history and folders back into them when it closes. The course
// keeps nothing between runs: the settings of this process point at a folder
// that cannot be made, so there is nothing to read and nowhere to write.
void keepSettingsAway();

// The toolkit's file and print dialogs speak the course's language where its
// translation is installed (Debian: qt6-translations-l10n); otherwise they
// stay in English. Nothing happens the second time.
void speakPortuguese(QCoreApplication &app);

} // namespace Capacitores::Startup
