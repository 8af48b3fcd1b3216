#pragma once
// The toolkit's own texts (the buttons of the questions, the file dialogs,
// the print dialog and its properties, what the web view writes in a page)
// in French, as the rest of the interface, whatever the system's language;
// and so the numbers its controls show ("3,53 mm") and the language the web
// view tells its pages ("fr-FR").

class QCoreApplication;

// Makes French (the system's own form of it, or France's) the default
// locale, then installs on `application` (which owns them) the toolkit's
// French translation, then the program's own French for the texts that the
// toolkit's catalog leaves in English: the print dialog's ("Printer
// Properties", its "Advanced" tab, the double-sided printing, the
// conflicts) and the web view's (a form's "Submit", "Choose File", "No file
// selected", a <details>'s "Details"). False when no
// French translation of the toolkit is installed: its other texts then stay
// in English.
bool InstallerTraductionFrancaise(QCoreApplication& application);
