/*
 * Reads an in-place link into a decision and composes its page. DeciderEnPlace sets outside
 * addresses apart, then tries the marker table in order: Reste cuts the path text after the first
 * marker found, and Lire turns that text into the module code, module number, entry and any
 * message. ComposerEnPlace hands a valid decision to the composer of its kind. AfficherEnPlace
 * runs that composer as a new history page and records the dictionary entry position.
 */
#include "windows/reference/core/enplace.h"

#include "library/catalogue_livres.h"
#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "pages/pagesentrees.h"
#include "runtime/balises.h"
#include "runtime/globals.h"
#include "windows/reading/core/liens.h"

namespace navigation {

namespace {

// One link marker with its kind; separateurDepuisUn sets where Lire starts looking for the '*'
// that ends the module code.
struct Marque {
    GenreEnPlace genre;
    const char* marqueur;
    // A '*' in first place belongs to the module code ("/d*", "/k*"), or
    // ends an empty one (glossaries).
    bool separateurDepuisUn;
};

// The order of this table is the order the markers are tried. DeciderDictionnaire takes element 0
// as the dictionary marker.
const Marque marques[] = {
    {GenreEnPlace::Dictionnaire, "/d*", true},
    {GenreEnPlace::Commentaire, "/k*", true},
    {GenreEnPlace::GlossaireVersion, "/g*", false},
    {GenreEnPlace::GlossaireCommentaire, "/h*", false},
    {GenreEnPlace::GlossaireLivre, "/i*", false},
};

// Bytes of the text after the marker that are read. A dictionary link
// keeps what the filter keeps of its href, so that it reaches every entry
// its dictionary lists, whose names run to 504 bytes.
constexpr int LargeurReste = 255;

// The remainder after the first occurrence of `marque`, when that stands
// after the path's first character.
bool Reste(const QString& chemin, const Marque& marque, QByteArray& reste)
{
    const int position = chemin.indexOf(QLatin1String(marque.marqueur));
    // Rejects both a missing marker (-1) and one at the path's first character (0).
    if (position < 1)
        return false;
    const int largeur = marque.genre == GenreEnPlace::Dictionnaire ? data::LongueurLienMax : LargeurReste;
    // Markers are three characters long. For "/x/d*ABC*A/ABBA.html" the position is 2 and the
    // remainder is "ABC*A/ABBA.html", cut to `largeur` bytes.
    reste = outils::CouperUtf8(chemin.mid(position + 3).toUtf8(), largeur);
    return true;
}

DecisionEnPlace Lire(const Marque& marque, const QByteArray& reste)
{
    DecisionEnPlace d;
    d.genre = marque.genre;
    // Searching from 1 keeps a leading '*' in the code. From 0, a glossary remainder "*Agneau"
    // gives an empty code and the entry "Agneau". Without any '*' the code is empty.
    int separateur = reste.indexOf('*', marque.separateurDepuisUn ? 1 : 0);
    if (separateur < 0)
        separateur = 0;
    d.code = reste.left(separateur);
    const QString code = QString::fromUtf8(d.code);
    const QByteArray suite = reste.mid(separateur + 1);
    // As the dispatcher says it.
    const char lettre = marque.marqueur[1];
    char cle = 0;
    // A link written wrong stops here: valide stays false, module stays 0 and only the message is
    // set.
    if (const lien::Defaut defaut = lien::DefautEcriture(lettre, reste, cle); defaut != lien::Defaut::Aucun) {
        d.message = lien::MessageDefaut(lettre, defaut, QByteArray(), cle);
        return d;
    }
    switch (d.genre) {
    case GenreEnPlace::Dictionnaire: {
        // An unknown dictionary is said by the window (DictionnaireIntrouvable).
        d.module = data::NumeroDictionnaire(code);
        // For "A/ABBA.html" the folder is "A" and the entry "ABBA". Without '/', barre is -1, the
        // folder stays empty and the entry is the whole text.
        const int barre = suite.indexOf('/');
        d.repertoire = barre < 0 ? QByteArray() : suite.left(barre);
        d.entree = suite.mid(barre + 1);
        if (d.entree.endsWith(".html"))
            d.entree.chop(5);
        d.valide = true;
        break;
    }
    case GenreEnPlace::Commentaire:
        d.module = data::NumeroCommentaire(code);
        d.texte = suite;
        d.valide = true;
        break;
    case GenreEnPlace::GlossaireVersion:
    case GenreEnPlace::GlossaireCommentaire:
    case GenreEnPlace::GlossaireLivre: {
        // Type 1, 2 or 3 picks the catalogue (versions, commentaries, books) that numbers the
        // code.
        const int type = d.genre == GenreEnPlace::GlossaireVersion ? 1
            : d.genre == GenreEnPlace::GlossaireCommentaire        ? 2
                                                                   : 3;
        d.module = type == 1 ? data::NumeroVersion(code)
            : type == 2      ? data::NumeroCommentaire(code)
                             : data::NumeroBook(code);
        d.texte = suite;
        d.message = lien::MessageDefaut(lettre, lien::DefautModule(lettre, d.code, d.texte), d.code);
        // A glossary decision is valid only when the code names a module and DefautModule finds
        // nothing lacking.
        d.valide = d.module > 0 && d.message.isEmpty();
        break;
    }
    case GenreEnPlace::Aucun:
    case GenreEnPlace::Web:
        break;
    }
    return d;
}

} // namespace

bool AdresseExterne(const QString& adresse)
{
    return adresse.startsWith(QLatin1String("http://")) || adresse.startsWith(QLatin1String("https://"));
}

QString CompleterAdresse(const QString& texte)
{
    return AdresseExterne(texte) ? texte : QStringLiteral("http://") + texte;
}

DecisionEnPlace DeciderEnPlace(const QUrl& url)
{
    // The whole URL text is compared, case-sensitively, before any marker is looked for.
    if (AdresseExterne(url.toString())) {
        DecisionEnPlace d;
        d.genre = GenreEnPlace::Web;
        d.valide = true;
        return d;
    }
    // The decoded path, so markers and names written with percent escapes still match.
    const QString chemin = url.path(QUrl::FullyDecoded);
    QByteArray reste;
    for (const Marque& m : marques) {
        if (Reste(chemin, m, reste))
            return Lire(m, reste);
    }
    // No marker found: the default decision, kind Aucun and not valid.
    return {};
}

DecisionEnPlace DeciderDictionnaire(const QUrl& url)
{
    QByteArray reste;
    if (!Reste(url.path(QUrl::FullyDecoded), marques[0], reste))
        return {};
    return Lire(marques[0], reste);
}

QString DictionnaireIntrouvable(int dictionnaire, const QByteArray& code, const QByteArray& entree)
{
    // What the link lacks, whatever is installed.
    const QString manque = lien::MessageDefaut('d', lien::DefautModule('d', code, entree), code);
    if (!manque.isEmpty())
        return manque;
    // The number is checked against the catalogue's range before its container file is opened.
    if (dictionnaire < 1 || dictionnaire > data::NombreDictionnairesCatalogue)
        return lien::MessageDefaut('d', lien::Defaut::ModuleInconnu, code);
    if (!data::Conteneur(data::NomFichierDictionnaire(dictionnaire)).Valide())
        return data::MessageDictionnaireNonLu(dictionnaire);
    return QString();
}

bool ComposerEnPlace(const DecisionEnPlace& d, const QString& page)
{
    if (!d.valide)
        return false;
    switch (d.genre) {
    case GenreEnPlace::Dictionnaire:
        // The dictionary is checked again when the page is composed, so one that cannot be read
        // gives false and no page.
        if (!DictionnaireIntrouvable(d.module, d.code, d.entree).isEmpty())
            return false;
        data::AfficherDictionnaire(d.module, d.repertoire, d.entree, page);
        return true;
    case GenreEnPlace::Commentaire:
        data::AfficherCommentaire(d.module, d.texte, page);
        return true;
    case GenreEnPlace::GlossaireVersion:
        data::AfficherGlossaire(d.module, d.texte, page);
        return true;
    case GenreEnPlace::GlossaireCommentaire:
        data::AfficherGlossaireCommentaire(d.module, d.texte, page);
        return true;
    case GenreEnPlace::GlossaireLivre:
        data::AfficherGlossaireLivre(d.module, d.texte, page);
        return true;
    case GenreEnPlace::Aucun:
    case GenreEnPlace::Web:
        break;
    }
    return false;
}

QString AfficherEnPlace(const DecisionEnPlace& decision, Historique& historique)
{
    PageHistorique position;
    // Only a dictionary decision fills the history position; other kinds keep a default
    // PageHistorique.
    if (decision.genre == GenreEnPlace::Dictionnaire) {
        position.dictionnaire = decision.module;
        position.repertoire = decision.repertoire;
        position.entree = decision.entree;
    }
    // NouvellePage receives the composer as a callback; the page name it returns is this
    // function's result.
    return NouvellePage(historique, position,
                        [&decision](const QString& page) { return ComposerEnPlace(decision, page); });
}

} // namespace navigation
