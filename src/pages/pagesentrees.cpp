#include "pages/pagesentrees.h"

#include "library/catalogue_livres.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/entrees.h"
#include "modules/filtre.h"
#include "modules/lecteurs.h"
#include "pages/lieuxabsents.h"
#include "pages/squelette.h"
#include "runtime/messages.h"

namespace {

const QByteArray tout("111111111");

// Entry names and references come from links in module files: they are
// shown escaped.
bool EcrirePageEntree(const QString& nom, const QByteArray& titre, const QByteArray& corps)
{
    QByteArray page = pages::DebutPage();
    page += titre;
    page += "</head>\n<body>\n";
    page += corps;
    page += pages::FinPage;
    return data::EcrireFichier(nom, page);
}

// What an entry page says of an entry that its module does not hold, where
// its body would be blank: "Le dictionnaire « Nave's Topical Bible
// (1896) » ne contient pas l'entrée « AFFLICTION ».", set as the pages set
// their signs. Nothing when the module cannot be opened (its window says
// so) or its table names the entry, which is then damaged, not absent.
QByteArray AvisEntreeAbsente(const QString& chemin, const QByteArray& nom, const QByteArray& module,
                             const QByteArray& entree)
{
    if (entree.isEmpty())
        return QByteArray();
    data::Conteneur conteneur(chemin);
    if (!conteneur.Valide() || conteneur.Nomme(nom))
        return QByteArray();
    const QByteArray phrase = pages::TexteHtml(pages::Format("%s ne contient pas l'entrée « %s ».", {module, entree}));
    return "<p>" + outils::Typographier(QString::fromUtf8(phrase)).toUtf8() + "</p>\n";
}

// `module`: the module as the sentence of an absent entry names it ("La
// version « King James Version (1769) »").
bool AfficherGlossaireModule(const QString& conteneur, const QByteArray& nomModule, const QByteArray& module,
                             const QByteArray& entree, const QString& page)
{
    const QByteArray nom = "glossaire/" + entree + ".html";
    const QByteArray texte = data::LireFichier(conteneur, nom);
    return EcrirePageEntree(page,
                            pages::Format("<title>%s (%s)</title>\n", {pages::TexteHtml(entree), nomModule}),
                            texte.isNull() ? AvisEntreeAbsente(conteneur, nom, module, entree)
                                           : data::FiltrerVSlash(texte, tout));
}

QByteArray Module(const char* genre, const QByteArray& nom)
{
    return pages::Format("%s « %s »", {genre, nom});
}

} // namespace

namespace data {

bool AfficherGlossaire(int version, const QByteArray& entree, const QString& page)
{
    return AfficherGlossaireModule(NomFichierVersion(version), NomVersionUtf8(version),
                                   Module("La version", NomVersionUtf8(version)), entree, page);
}

bool AfficherGlossaireCommentaire(int commentaire, const QByteArray& entree, const QString& page)
{
    return AfficherGlossaireModule(NomFichierCommentaire(commentaire), NomCommentaireUtf8(commentaire),
                                   Module("Le commentaire", NomCommentaireUtf8(commentaire)), entree, page);
}

bool AfficherGlossaireLivre(int livre, const QByteArray& entree, const QString& page)
{
    return AfficherGlossaireModule(NomFichierBook(livre), NomBookUtf8(livre), Module("Le livre", NomBookUtf8(livre)),
                                   entree, page);
}

bool AfficherDictionnaire(int dictionnaire, const QByteArray& sousDossier, const QByteArray& entree,
                          const QString& page)
{
    const QByteArray nom = sousDossier + "/" + entree + ".html";
    const QByteArray texte = LireFichier(NomFichierDictionnaire(dictionnaire), nom);
    return EcrirePageEntree(page,
                            pages::Format("<title>%s (%s) (dictionnaire)</title>\n",
                                          {pages::TexteHtml(entree), NomDictionnaireUtf8(dictionnaire)}),
                            texte.isNull()
                                ? AvisEntreeAbsente(NomFichierDictionnaire(dictionnaire), nom,
                                                    Module("Le dictionnaire", NomDictionnaireUtf8(dictionnaire)), entree)
                                : Filtrer(texte, tout));
}

bool AfficherCommentaire(int commentaire, const QByteArray& reference, const QString& page)
{
    const pages::ReferenceEntree r = pages::DecouperReferenceEntree(reference);
    SuiviIllisibles suivi;
    Conteneur conteneur(NomFichierCommentaire(commentaire));
    QByteArray texte = pages::LireEntreeCommentaire(conteneur, r);
    // An entry whose chapter cannot be read out of the damaged commentary
    // shows why, as a chapter of a Bible does.
    if (texte.isNull())
        texte = suivi.LigneCommentaire();
    // A verse the commentary has nothing for says so, and where it has
    // something, where the page would be blank.
    QByteArray corps;
    if (!texte.isEmpty())
        corps = Filtrer(texte, tout);
    else if (texte.isNull() && r.complete)
        corps = pages::AvisCommentaireAbsent(conteneur, commentaire, r.livre,
                                             outils::EntierC(r.chapitre.constData(), r.chapitre.size()),
                                             outils::EntierC(r.verset.constData(), r.verset.size()));
    return EcrirePageEntree(
        page,
        pages::Format("<title>%s %s.%s (%s) (commentaire)</title>\n",
                      {NomLivre(r.livre).toUtf8(), pages::TexteHtml(r.chapitre), pages::TexteHtml(r.verset),
                       NomCommentaireUtf8(commentaire)}),
        corps);
}

} // namespace data

namespace pages {

ReferenceEntree DecouperReferenceEntree(const QByteArray& reference)
{
    ReferenceEntree r;
    r.livre = data::NumeroLivre(reference.left(3));
    const int point = reference.lastIndexOf('.');
    r.complete = point >= 3;
    r.chapitre = r.complete ? reference.mid(3, point - 3) : reference.mid(3);
    if (r.complete)
        r.verset = reference.mid(point + 1);
    return r;
}

QByteArray LireEntreeCommentaire(int commentaire, const ReferenceEntree& r)
{
    if (!r.complete)
        return QByteArray();
    data::Conteneur conteneur(data::NomFichierCommentaire(commentaire));
    return LireEntreeCommentaire(conteneur, r);
}

QByteArray LireEntreeCommentaire(data::Conteneur& conteneur, const ReferenceEntree& r)
{
    if (!r.complete)
        return QByteArray();
    return data::LireCommentaire(conteneur, r.livre, outils::EntierC(r.chapitre.constData(), r.chapitre.size()),
                                 outils::EntierC(r.verset.constData(), r.verset.size()));
}

} // namespace pages
