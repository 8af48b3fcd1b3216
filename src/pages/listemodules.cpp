/*
 * Builds the HTML page of installed modules and writes it to `nomPage`. The three kinds of
 * reference module come from one table of `Section` rows, each row pointing at its own catalog
 * functions, and `EcrireSection` turns each row into a heading and numbered rows. Library books
 * come after them, grouped under author headings.
 */
#include "pages/listemodules.h"

#include "library/catalogue_livres.h"
#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "pages/squelette.h"

using pages::Ajouter;

namespace {

// One module kind as the catalog serves it: a heading, a catalog size walked from 1, a link prefix
// put before the number, and per-number functions.
struct Section {
    const char* titre;
    int taille;
    const char* lien;
    bool (*disponible)(int);
    QString (*abreviation)(int);
    QByteArray (*nom)(int);
};

void EcrireSection(QByteArray& page, const Section& s)
{
    Ajouter(page, "<tr><td colspan=\"3\"><h2>%s</h2></td></tr>\n", {s.titre});
    // `r` counts only the rows written, so numbers have no gaps: if only modules 1 and 3 are
    // available, they appear as "1." and "2.".
    int r = 0;
    for (int n = 1; n <= s.taille; ++n)
        if (s.disponible(n))
            Ajouter(page, "<tr><td>%d.</td><td>%s</td><td><a href=\"%s%d\">%s</a></td></tr>\n",
                    {++r, pages::Champ(s.abreviation(n).toUtf8(), 32), s.lien, n, pages::Champ(s.nom(n), 128)});
}

} // namespace

namespace data {

bool AfficherListeModules(const QString& nomPage)
{
    QByteArray page = pages::DebutPage();
    page += "<title>Liste des modules</title>\n</head>\n<body>\n";
    page += "<h1>Liste des modules</h1>\n<table align=\"center\" style=\"text-align: left\">\n";
    const Section sections[3] = {
        {"Versions de la Bible", NombreVersionsCatalogue, "v*", VersionDisponible, AbbreviationVersion, NomVersionUtf8},
        {"Commentaires", NombreCommentairesCatalogue, "m*", CommentaireDisponible, AbbreviationCommentaire,
         NomCommentaireUtf8},
        {"Dictionnaires", NombreDictionnairesCatalogue, "p*", DictionnaireDisponible, AbbreviationDictionnaire,
         NomDictionnaireUtf8},
    };
    for (const Section& s : sections)
        EcrireSection(page, s);

    // Books come in runs by author, each run headed by its author; a run
    // interrupted by another author's books gets a second heading.
    page += "<tr><td colspan=\"3\"><h2>Livres</h2></td></tr>\n";
    // Holds the author of the last book written, so a new heading appears only when the author
    // changes.
    QByteArray auteur;
    int r = 0;
    for (int n = 1; n <= NombreBooksCatalogue; ++n) {
        if (!BookDisponible(n))
            continue;
        const QByteArray sien = pages::Champ(NomAuteurUtf8(n), 128);
        if (sien != auteur) {
            // The leading `<br>` is left out only when n is 1.
            Ajouter(page, n == 1 ? "<tr><td colspan=\"3\"><b>%s</b></td></tr>\n"
                                 : "<tr><td colspan=\"3\"><br><b>%s</b></td></tr>\n",
                    {sien});
            auteur = sien;
        }
        Ajouter(page, "<tr><td>%d.</td><td>%s</td><td><a href=\"b*%d\">%s</a></td></tr>\n",
                {++r, pages::Champ(AbbreviationBook(n).toUtf8(), 32), n, pages::Champ(NomBookUtf8(n), 128)});
    }
    page += "</table></body>\n</html>";
    return data::EcrireFichier(nomPage, page);
}

} // namespace data
