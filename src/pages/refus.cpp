#include "pages/refus.h"

#include "modules/conteneur.h"
#include "pages/squelette.h"

namespace data {

bool EcrirePageRefus(const QString& page, const QByteArray& titre, const QByteArray& entete, const QString& raison)
{
    // The reason is a message's rich text: its line breaks stay, the rest
    // is shown as it is.
    QByteArray texte = pages::TexteHtml(raison.toUtf8());
    texte.replace("&lt;br&gt;", "<br>");
    QByteArray contenu = pages::DebutPage();
    pages::Ajouter(contenu, "<title>%s</title>\n</head>\n<body>\n", {pages::TexteHtml(titre)});
    pages::Ajouter(contenu, "<h1>%s</h1>\n<p>%s</p>", {pages::TexteHtml(entete), texte});
    contenu += pages::FinPage;
    return EcrireFichier(page, contenu);
}

} // namespace data
