/*
 * Writes the pages of a single unit of text: a chapter, a book, a verse, a verse found by a
 * search, and a page of a library book. Each Afficher* function reads from the version's
 * container. A null read puts AvisAbsence's notice under the usual title and heading; any other
 * read is filtered and written. The EcrireFichier* writers build the title and heading and hand
 * them to EcrireFichierTexte, which frames them between DebutPage and FinPage. Books of one
 * chapter drop the chapter number, except on search pages.
 */
#include "pages/pagessimples.h"

#include "library/catalogue_livres.h"
#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "modules/lecteurs.h"
#include "pages/lieuxabsents.h"
#include "pages/squelette.h"
#include "search/surlignage.h"

using pages::Ajouter;
using pages::Format;

namespace {

// Title and heading, then the text: the frame shared by the four writers.
bool EcrireFichierTexte(const QString& nom, const QByteArray& titre, const QByteArray& entete,
                        const QByteArray& texte)
{
    QByteArray page = pages::DebutPage();
    // Reserves room for every part plus 64 bytes for the fixed markup, so the appends that follow
    // need fewer reallocations.
    page.reserve(page.size() + titre.size() + entete.size() + texte.size() + 64);
    page += titre;
    page += "</head>\n<body>\n";
    page += entete;
    page += texte;
    page += pages::FinPage;
    return data::EcrireFichier(nom, page);
}

} // namespace

namespace data {

// For a book of one chapter, the title and heading name the book alone, with no chapter number.
bool EcrireFichierChapitre(const QString& page, const QByteArray& texte, int version, int livre, int chapitre)
{
    const QByteArray b = pages::NomLivre(livre);
    const QByteArray v = pages::NomVersion(version);
    if (pages::LivreUnChapitre(livre))
        return EcrireFichierTexte(page, Format("<title>%s (%s) (chapitre)</title>\n", {b, v}),
                                  Format("<h1>%s</h1>\n", {b}), texte);
    return EcrireFichierTexte(page, Format("<title>%s %d (%s) (chapitre)</title>\n", {b, chapitre, v}),
                              Format("<h1>%s %d</h1>\n", {b, chapitre}), texte);
}

// A book page has a title but an empty heading.
bool EcrireFichierLivre(const QString& page, const QByteArray& texte, int version, int livre)
{
    return EcrireFichierTexte(
        page, Format("<title>%s (%s) (livre)</title>\n", {pages::NomLivre(livre), pages::NomVersion(version)}),
        QByteArray(), texte);
}

// For a book of one chapter, the verse is named by its verse number alone: "Book 5" rather than
// "Book 1.5".
bool EcrireFichierVerset(const QString& page, const QByteArray& texte, int version, int livre, int chapitre,
                         int verset)
{
    const QByteArray b = pages::NomLivre(livre);
    const QByteArray v = pages::NomVersion(version);
    if (pages::LivreUnChapitre(livre))
        return EcrireFichierTexte(page, Format("<title>%s %d (%s) (verset)</title>\n", {b, verset, v}),
                                  Format("<h1>%s %d</h1>\n", {b, verset}), texte);
    return EcrireFichierTexte(page, Format("<title>%s %d.%d (%s) (verset)</title>\n", {b, chapitre, verset, v}),
                              Format("<h1>%s %d.%d</h1>\n", {b, chapitre, verset}), texte);
}

bool EcrireFichierVersetRecherche(const QString& page, const QByteArray& texte, int version, int livre,
                                  int chapitre, int verset)
{
    // A search hit keeps its chapter number, also in a book of one chapter.
    const QByteArray b = pages::NomLivre(livre);
    return EcrireFichierTexte(
        page, Format("<title>%s %d.%d (%s) (recherche)</title>\n", {b, chapitre, verset, pages::NomVersion(version)}),
        Format("<h1>%s %d.%d</h1>\n", {b, chapitre, verset}), texte);
}

bool AfficherChapitre(int version, int livre, int chapitre, const QByteArray& filtre, const QString& page)
{
    const QByteArray texte = LireChapitreVersets(NomFichierVersion(version), livre, chapitre);
    // A null array means the version lacks the chapter, so the page carries AvisAbsence's notice
    // under the usual title and heading.
    if (texte.isNull())
        return EcrireFichierChapitre(page, pages::AvisAbsence(version, pages::LieuChapitre(livre, chapitre)), version,
                                     livre, chapitre);
    // A chapter present without text (a placeholder of 0 bytes, or all of
    // it switched off) is a page with its title and heading, as any other.
    return EcrireFichierChapitre(page, FiltrerVSlash(texte, filtre), version, livre, chapitre);
}

bool AfficherLivre(int version, int livre, const QByteArray& filtre, const QString& page)
{
    const QByteArray texte = LireLivre(NomFichierVersion(version), livre);
    if (texte.isNull())
        return EcrireFichierLivre(page, pages::AvisAbsence(version, pages::LieuLivre(livre)), version, livre);
    return EcrireFichierLivre(page, FiltrerVSlash(texte, filtre), version, livre);
}

bool AfficherVerset(int version, int livre, int chapitre, int verset, const QByteArray& filtre,
                    const QString& page)
{
    const QByteArray texte = LireVerset(NomFichierVersion(version), livre, chapitre, verset);
    if (texte.isNull())
        return EcrireFichierVerset(page, pages::AvisAbsence(version, pages::LieuVerset(livre, chapitre, verset)),
                                   version, livre, chapitre, verset);
    return EcrireFichierVerset(page, FiltrerVSlash(texte, filtre), version, livre, chapitre, verset);
}

// The search form of a verse page: the filtered text has the words of `mots` put in bold by
// Surligner, and `option` picks how they are matched.
bool AfficherVerset(int version, int livre, int chapitre, int verset, int option, const QByteArray& filtre,
                    const QStringList& mots, const QString& page)
{
    const QByteArray texte = LireVerset(NomFichierVersion(version), livre, chapitre, verset);
    if (texte.isNull())
        return EcrireFichierVersetRecherche(
            page, pages::AvisAbsence(version, pages::LieuVerset(livre, chapitre, verset)), version, livre, chapitre,
            verset);
    return EcrireFichierVersetRecherche(page, pages::Surligner(FiltrerVSlash(texte, filtre), mots, option), version,
                                        livre, chapitre, verset);
}

// The title is the book's name cut by Champ to 256. Empty text leaves a page with its title only.
// The text is filtered with a fixed switch string, not a caller's filter.
bool AfficherChapitreLivre(int livre, int numeroPage, const QString& page)
{
    QByteArray contenu = pages::DebutPage();
    Ajouter(contenu, "<title>%s</title>\n</head>\n<body>\n", {pages::Champ(NomBookUtf8(livre), 256)});
    const QByteArray texte = LireChapitreLivre(livre, numeroPage);
    if (!texte.isEmpty())
        contenu += Filtrer(texte, "111111111");
    contenu += pages::FinPage;
    return data::EcrireFichier(page, contenu);
}

} // namespace data

namespace pages {

QByteArray Surligner(const QByteArray& texte, const QStringList& mots, int option)
{
    // The buffer size passed to the bolding functions is twice the text plus 1024: a 500-byte
    // verse gives 2024. Option 5 bolds the words as an exact phrase; any other option uses
    // MettreEnGras.
    const long taille = 2L * texte.size() + 1024;
    if (option == 5)
        return find::MettreEnGrasPhraseExacte(texte, mots, taille);
    return find::MettreEnGras(texte, mots, taille);
}

} // namespace pages
