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

// A page or a window record that could not be written into the resources
// folder (a full disk, a read-only folder, a file-size limit): counted, and
// the user is told once in the run with MessageEcritureImpossible(). The
// message waits for the event loop when there is one, so that it never
// stops an opening or the start-up restore half-way. Called by the page
// writer and the record writer themselves.
void SignalerEcritureImpossible();
QString MessageEcritureImpossible();
// A write into the resources folder that failed and that its caller tells
// in its own words (the sized copy of a shipped page): counted as above,
// without the message of the folder.
void CompterEchecEcriture();
// Shows `texte` as Message does, from the event loop when there is one,
// so that a message never stops an opening or the start-up restore
// half-way; at once otherwise.
void MessageDiffere(const QString& texte);
// How many writes into the resources folder have failed in the run; the
// restore compares it before and after each record to know whose window
// could not be made.
int EchecsEcriture();
// Forgets the failures and the message already given (a new run, a test).
void OublierEchecsEcriture();

} // namespace outils
