#pragma once
// The one seam through which the core shows a message or asks a question.
// The GUI installs handlers that open the program's boxes (an information
// box titled "Message", a Yes/No box titled "Question"); without them the
// core writes the text to standard error and answers "no", so the core
// never needs a widget and tests can read what the user would have seen.

#include <QString>
#include <QStringList>
#include <functional>

namespace outils {

using GestionnaireMessage = std::function<void(const QString& texte)>;
using GestionnaireQuestion = std::function<bool(const QString& texte)>;

// Shows `texte` (rich text: "<br>" breaks the line) in an information box.
void Message(const QString& texte);
// Asks a Yes/No question; true for Yes.
bool Question(const QString& texte);

// `texte` as French typography sets it, for showing: each ordinary blank
// between a word and the sign after it (; : ! ? ») and after « becomes the
// narrow no-break space (U+202F) that the program's Bible pages set there,
// so that no sign is left alone at the start of a line. Only blanks that
// stand there are changed (a URL's or a path's ':' and a time's "12:30"
// keep theirs); a blank at the start of a line, or at its end, stays. With
// `riche`, the text is rich text: what stands inside a tag ("<br>",
// attributes) is left as it is, a line break tag starts a line, and each
// narrow space stands in <span style="white-space:pre">…</span>, without
// which the rich-text reader of the boxes (Qt's) would make it an ordinary
// blank, at which the line may break before the sign.
// The messages themselves keep their ordinary blanks (DernierMessage,
// standard error, the logs' texts): this is for where a person reads them.
QString Typographier(const QString& texte, bool riche = false);

// Install a handler; an empty function restores the default one.
void InstallerGestionnaireMessage(GestionnaireMessage gestionnaire);
void InstallerGestionnaireQuestion(GestionnaireQuestion gestionnaire);

// The text of the last message shown during the run (empty if none).
QString DernierMessage();
void EffacerDernierMessage();

// While one lives, what Message would show is kept here instead, and a
// Question is answered "no" (its text kept as well): a restore of windows
// never stops on a box, its caller says what it has to say once it is
// over. The newest one alive keeps what is said; each keeps its own.
class MessagesRetenus
{
public:
    MessagesRetenus();
    ~MessagesRetenus();
    MessagesRetenus(const MessagesRetenus&) = delete;
    MessagesRetenus& operator=(const MessagesRetenus&) = delete;

    // What was said meanwhile, in order.
    const QStringList& Textes() const { return textes_; }

private:
    friend void Message(const QString& texte);
    friend bool Question(const QString& texte);
    QStringList textes_;
    MessagesRetenus* precedent_;
};

// A page or a window record that could not be written into the resources
// folder (a full disk, a read-only folder, a file-size limit): counted, and
// the user is told once in the run with MessageEcritureImpossible(). The
// message waits for the event loop when there is one, so that it never
// stops an opening or the start-up restore half-way. Called by the page
// writer and the record writer themselves.
void SignalerEcritureImpossible();
QString MessageEcritureImpossible();
// A file of the program's own in the resources folder (its style sheet)
// whose name something that is no file holds (a folder, a pipe, a device,
// a link): the folder may well be writable, so not MessageEcritureImpossible
// but `texte`, which says what stands there; said once in the run, as that
// message is, and from the event loop when there is one.
void SignalerPlacePrise(const QString& texte);
// A write into the resources folder that failed and that its caller tells
// in its own words (the sized copy of a shipped page): counted as above,
// without the message of the folder.
void CompterEchecEcriture();
// Shows `texte` as Message does, from the event loop when there is one,
// so that a message never stops an opening or the start-up restore
// half-way; at once otherwise.
void MessageDiffere(const QString& texte);
// Why the last write into the resources folder failed, in French, as the
// end of a sentence ("le disque est plein"): taken from the system's
// answer to the failed call when SignalerEcritureImpossible or
// CompterEchecEcriture was called. Empty when no write has failed.
QString RaisonEcritureImpossible();
// The French reason for the system's error number `erreur` (errno) of a
// write that failed.
QString RaisonErreurEcriture(int erreur);
// How many writes into the resources folder have failed in the run; the
// restore compares it before and after each record to know whose window
// could not be made.
int EchecsEcriture();
// How many of them went through SignalerEcritureImpossible: a page or a
// record that could not be written, which its window has to say, not a
// failure its caller tells in its own words.
int EchecsSignales();
// Forgets the failures and the message already given (a new run, a test).
void OublierEchecsEcriture();

} // namespace outils
