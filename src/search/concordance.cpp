// The concordance page of a Bible version: every word of its index in
// French dictionary order, each a link that searches it.

#include "search/recherche.h"

#include "search/index.h"
#include "search/ordre.h"

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "pages/squelette.h"

#include <QFile>

namespace find {

QByteArray TitreConcordance(int version)
{
    return "Concordance de « " + data::NomVersionUtf8(version) + " »";
}

QString MessageSansIndexConcordance(int version)
{
    return QStringLiteral("La version « %1 » n'a pas d'index des mots : elle n'a pas de concordance.")
        .arg(data::NomVersion(version));
}

QByteArray PageConcordance(int version, const QStringList& mots)
{
    const QByteArray nom = data::NomVersionUtf8(version);
    const QByteArray code = data::AbbreviationVersion(version).toUtf8();
    QByteArray page = pages::DebutPage();
    pages::Ajouter(page, "<title>%s</title>\n</head>\n<body>\n", {pages::TexteHtml(TitreConcordance(version))});
    pages::Ajouter(page, "<h1>Concordance de «&nbsp;%s&nbsp;»</h1>\n", {nom});
    pages::Ajouter(page, "<h3>%d mots</h3>\n<blockquote>\n<p>\n", {mots.size()});
    // One numbered line a word, not a list item: the web view takes seconds
    // to number tens of thousands of list items, and lays out lines at once.
    // The words of a sound index are word characters, which escaping leaves
    // as they are; a made-up module's quotes stay inside the link.
    int n = 0;
    for (const QString& mot : mots) {
        const QByteArray m = mot.toUtf8();
        pages::Ajouter(page, "%d. <a class='ref' href='c*%s*%s'>%s</a><br>\n",
                       {++n, code, pages::AttributHtml(m), pages::TexteHtml(m)});
    }
    page += "</p>\n</blockquote>\n</body>\n</html>";
    return page;
}

bool Concordance(int version, const QString& page, EchecConcordance* echec)
{
    EchecConcordance ignore;
    EchecConcordance& raison = echec ? *echec : ignore;
    raison = EchecConcordance::Aucun;
    const QString chemin = data::NomFichierVersion(version);
    QFile conteneur;
    if (!data::OuvrirConteneur(conteneur, chemin)) {
        raison = EchecConcordance::Module;
        return false;
    }
    // A word list cut or written over would lose words without a sign:
    // its lines are checked, then listed from that one read.
    const SectionsIndex sections = LireSections(conteneur);
    QByteArray lignes;
    if (!MotsConformes(conteneur, sections, &lignes)) {
        // A Bible compiled without its index is sound; one whose index is
        // named but not where it should be, or that is no container at
        // all (zeroed, cut), is damaged.
        raison = sections.presentes || !data::Conteneur(conteneur).Valide() ? EchecConcordance::Endommage
                                                                            : EchecConcordance::SansIndex;
        return false;
    }
    conteneur.close();
    // The index keeps its own order, the one its lookups rely on.
    const QStringList index = LectureMots(lignes);
    QStringList mots;
    mots.reserve(index.size());
    for (const int i : OrdreDictionnaire(index))
        mots.append(index.at(i));
    if (!data::EcrireFichier(page, PageConcordance(version, mots))) {
        raison = EchecConcordance::Ecriture;
        return false;
    }
    return true;
}

} // namespace find
