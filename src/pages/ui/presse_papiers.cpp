/*
 * Puts entry text on the system clipboard unless the current copy has been refused.
 * CopierPressePapiers asks CopieRefusee first, and CopieRefusee shows the message SuiviIllisibles
 * currently holds instead of copying. CopierCommentaire creates its own SuiviIllisibles before
 * reading, so both its refusal text and the later clipboard check can see a damaged chapter met
 * during the read.
 */
#include "pages/ui/presse_papiers.h"

#include "modules/lecteurs.h"
#include "pages/copie.h"
#include "runtime/messages.h"

#include <QClipboard>
#include <QGuiApplication>

namespace data {

bool CopieRefusee()
{
    const QString refus = SuiviIllisibles::MessageCourant();
    // An empty message means nothing unreadable was noted, and the copy goes on.
    if (refus.isEmpty())
        return false;
    outils::Message(refus);
    return true;
}

bool CopierPressePapiers(const QByteArray& texte, const QString& message)
{
    // The refusal is checked before emptiness, so a refused copy is reported even when its text is
    // empty.
    if (CopieRefusee() || texte.isEmpty())
        return false;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(texte), QClipboard::Clipboard);
    if (!message.isEmpty())
        outils::Message(message);
    return true;
}

bool CopierBible(const CopieBible& copie, const QString& message)
{
    if (CopieRefusee())
        return false;
    if (copie.texte.isEmpty()) {
        // An empty copy that carries no refusal text is dropped silently.
        if (!copie.refus.isEmpty())
            outils::Message(copie.refus);
        return false;
    }
    return CopierPressePapiers(copie.texte, message);
}

void CopierDictionnaire(int dictionnaire, const QByteArray& sousDossier, const QByteArray& entree)
{
    CopierPressePapiers(TexteDictionnaire(dictionnaire, sousDossier, entree),
                        QStringLiteral("ENTRÉE DICTIONNAIRE COPIÉE DANS LE PRESSE-PAPIERS !"));
}

void CopierCommentaire(int commentaire, const QByteArray& reference)
{
    // An entry that gives nothing says why, as vmdev does, rather than
    // leaving the clipboard as it was without a word.
    SuiviIllisibles suivi;
    // Read while suivi lives, so that RefusCopieCommentaire can report what was met.
    const QByteArray texte = TexteCommentaire(commentaire, reference);
    if (texte.isEmpty()) {
        outils::Message(RefusCopieCommentaire(commentaire, reference, suivi));
        return;
    }
    CopierPressePapiers(texte, QStringLiteral("ENTRÉE COMMENTAIRE COPIÉE DANS LE PRESSE-PAPIERS !"));
}

} // namespace data
