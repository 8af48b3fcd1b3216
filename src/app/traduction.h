#pragma once
// The toolkit's own texts (the buttons of the questions, the file dialogs,
// the print dialog and its properties) in French, as the rest of the
// interface, whatever the system's language.

class QCoreApplication;

// Installs on `application` (which owns them) the toolkit's French
// translation, then the program's own French for the print dialog's texts
// that the toolkit's catalog leaves in English ("Printer Properties", its
// "Advanced" tab, the double-sided printing, the conflicts). False when no
// French translation of the toolkit is installed: its other texts then stay
// in English.
bool InstallerTraductionFrancaise(QCoreApplication& application);
