#include "pages/ui/presse_papiers.h"

#include "app/messages.h"
#include "pages/copie.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

void Copier(const QByteArray& texte, const char* message)
{
    if (texte.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(texte), QClipboard::Clipboard);
    outils::Message(QString::fromUtf8(message));
}

} // namespace

namespace data {

void CopierDictionnaire(int dictionnaire, const QByteArray& sousDossier, const QByteArray& entree)
{
    Copier(TexteDictionnaire(dictionnaire, sousDossier, entree), "ENTRÉE DICTIONNAIRE COPIÉE DANS LE PRESSE-PAPIERS !");
}

void CopierCommentaire(int commentaire, const QByteArray& reference)
{
    Copier(TexteCommentaire(commentaire, reference), "ENTRÉE COMMENTAIRE COPIÉE DANS LE PRESSE-PAPIERS !");
}

} // namespace data
