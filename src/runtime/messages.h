#pragma once
// The one seam through which the core shows a message or asks a question.
// The GUI installs handlers that open the program's boxes (an information
// box titled "Message", a Yes/No box titled "Question"); without them the
// core writes the text to standard error and answers "no", so the core
// never needs a widget and tests can read what the user would have seen.

#include <QString>
#include <functional>

namespace outils {

using GestionnaireMessage = std::function<void(const QString& texte)>;
using GestionnaireQuestion = std::function<bool(const QString& texte)>;

// Shows `texte` (rich text: "<br>" breaks the line) in an information box.
void Message(const QString& texte);
// Asks a Yes/No question; true for Yes.
bool Question(const QString& texte);

// Install a handler; an empty function restores the default one.
void InstallerGestionnaireMessage(GestionnaireMessage gestionnaire);
void InstallerGestionnaireQuestion(GestionnaireQuestion gestionnaire);

// The text of the last message shown during the run (empty if none).
QString DernierMessage();
void EffacerDernierMessage();

} // namespace outils
