#pragma once
// The toolkit's own texts (the buttons of the questions, the file dialogs)
// in French, as the rest of the interface, whatever the system's language.

class QCoreApplication;

// Installs the toolkit's French translation on `application` (which owns
// it). False when no French translation of the toolkit is installed: its
// texts then stay in English.
bool InstallerTraductionFrancaise(QCoreApplication& application);
