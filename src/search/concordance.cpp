// The concordance page of a Bible version: every word of its index, each a
// link that searches it.

#include "search/recherche.h"

#include "search/index.h"

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "pages/squelette.h"

#include <QFile>

namespace find {

QByteArray PageConcordance(int version, const QStringList& mots)
{
    const QByteArray nom = data::NomVersionUtf8(version);
    const QByteArray code = data::AbbreviationVersion(version).toUtf8();
    QByteArray page = pages::DebutPage();
    pages::Ajouter(page, "<title>Concordance de « %s »</title>\n</head>\n<body>\n", {nom});
    pages::Ajouter(page, "<h1>Concordance de «&nbsp;%s&nbsp;»</h1>\n", {nom});
    pages::Ajouter(page, "<h3>%d mots</h3>\n<blockquote>\n<ol>\n", {mots.size()});
    // Index words are made of word characters only: nothing to escape.
    for (const QString& mot : mots) {
        const QByteArray m = mot.toUtf8();
        pages::Ajouter(page, "<li><a class='ref' href='c*%s*%s'>%s</a></li>\n", {code, m, m});
    }
    page += "</ol>\n</blockquote>\n</body>\n</html>";
    return page;
}

bool Concordance(int version, const QString& page)
{
    const QString chemin = data::NomFichierVersion(version);
    QFile conteneur(chemin);
    if (chemin.isEmpty() || !conteneur.open(QIODevice::ReadOnly))
        return false;
    qint64 adresse = 0, taille = 0;
    AdresseMots(conteneur, adresse, taille);
    if (taille == 0)
        return false;
    const QStringList mots = LectureMots(conteneur, adresse, taille);
    conteneur.close();
    return data::EcrireFichier(page, PageConcordance(version, mots));
}

} // namespace find
