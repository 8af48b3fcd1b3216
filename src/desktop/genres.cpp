/*
 * Describes every record kind: its name, when its record is written (at opening, at closing or
 * never), and its ordered fields, each with a type, a default text and an optional length cap.
 * Enregistrement walks a kind's fields in order to emit one tag line per value. Champ finds a
 * field by kind and tag name; it supplies the readers' defaults and the length limits of the scan.
 * GenreVersions maps a count of 2 to 4 to the multi-version kinds. Every lookup is a linear search
 * of one static table, first by exact kind, then by tag name.
 */
#include "desktop/genres.h"

#include "runtime/balises.h"

namespace bureau {

namespace {

using namespace balise;
using T = TypeChamp;
using E = Ecriture;

// Nine switches, all on; this is the same value ChampsEnregistrement::filtre falls back on.
constexpr char Filtre9[] = "111111111";

// Tags shared by several kinds.
const ChampGenre FiltreDefaut{Filtre, T::Texte, Filtre9};
// Fields shared by several kinds are defined once, so every kind using them has the same type and
// default.
const ChampGenre NotesDefaut{Notes, T::Interrupteur, "1"};
const ChampGenre AffichageDefaut{Affichage, T::Entier, "1"};
const ChampGenre InterDefaut{Inter, T::Interrupteur, "0"};
const ChampGenre VersionDefaut{Version, T::Version, "60"};

// Gives the tags version1 to versionN, then the livre, chapitre, filtre, notes and inter fields;
// the table below calls it with 2, 3 and 4.
QVector<ChampGenre> Versions(int n)
{
    static const char* const balises[] = {Version1, Version2, Version3, Version4};
    QVector<ChampGenre> champs;
    for (int i = 0; i < n; ++i)
        champs << ChampGenre{balises[i], T::Version, "60"};
    return champs << ChampGenre{Livre, T::Entier, "1"} << ChampGenre{Chapitre, T::Entier, "1"} << FiltreDefaut
                  << NotesDefaut << InterDefaut;
}

QVector<ChampGenre> Note()
{
    return {{Livre, T::Entier, "1"}, {Chapitre, T::Entier, "1"}, {Verset, T::Entier, "1"}};
}

} // namespace

const QVector<DescriptionGenre>& DescriptionsGenres()
{
    // A function-local static is built once on first call, and the pointers that Description and
    // Champ return into it stay valid for the rest of the run. Each kind's field order is the
    // order of its tag lines and of the builders' values. Fields given no fourth value keep
    // ChampGenre's default length.
    static const QVector<DescriptionGenre> genres = {
        {genre::Reference, E::ALaFermeture,
         {{Reference, T::Texte, "", 1023}, VersionDefaut, FiltreDefaut, AffichageDefaut, NotesDefaut}},
        {genre::Version, E::ALOuverture, {VersionDefaut}},
        {genre::Commentaire, E::ALOuverture, {{Commentaire, T::Commentaire, "2"}}},
        {genre::EntreeCommentaire, E::ALaFermeture, {{Commentaire, T::Commentaire, "2"}, {Reference, T::Texte, ""}}},
        {genre::Dictionnaire, E::ALOuverture, {{Dictionnaire, T::Dictionnaire, "1"}}},
        // The entry as long as a container's names run, that the window
        // comes back on the entry a link reached.
        {genre::EntreeDictionnaire, E::ALaFermeture,
         {{Dictionnaire, T::Dictionnaire, "1"}, {Repertoire, T::Texte, ""}, {Entree, T::Texte, "", 1023}}},
        {genre::Html, E::ALOuverture, {{Fichier, T::Texte, ""}}},
        {genre::Navigation, E::ALOuverture, {{Fichier, T::Texte, "", 1023}}},
        {genre::Web, E::ALOuverture, {{Url, T::Texte, ""}}},
        {genre::Recherche, E::ALOuverture,
         {AffichageDefaut, {Mot, T::Texte, ""}, {Minuscule, T::Texte, ""}, {Version, T::Version, "1"},
          {Option, T::Entier, "1"}, {Gamme, T::Entier, "1"}}},
        {genre::Histogramme, E::ALOuverture,
         {{Mot, T::Texte, ""}, {Minuscule, T::Texte, ""}, {Version, T::Entier, "1"}, {Option, T::Entier, "1"},
          {Gamme, T::Entier, "1"}}},
        {genre::BibleUnAn, E::ALaFermeture, {VersionDefaut, NotesDefaut}},
        {genre::Promesse, E::ALaFermeture, {{Version, T::Entier, "60"}, {R, T::Entier, "0"}, NotesDefaut}},
        {genre::Chapitre, E::ALaFermeture,
         {VersionDefaut, {Livre, T::Entier, "1"}, {Chapitre, T::Entier, "1"}, FiltreDefaut, AffichageDefaut,
          NotesDefaut}},
        {genre::Livre, E::ALaFermeture,
         {VersionDefaut, {Livre, T::Entier, "1"}, FiltreDefaut, AffichageDefaut, NotesDefaut}},
        {genre::Verset, E::ALaFermeture,
         {VersionDefaut, {Livre, T::Entier, "1"}, {Chapitre, T::Entier, "1"}, {Verset, T::Entier, "1"},
          FiltreDefaut, AffichageDefaut, NotesDefaut}},
        {genre::Passage, E::ALaFermeture,
         {VersionDefaut, {Livre, T::Entier, "1"}, {Chapitre1, T::Entier, "1"}, {Verset1, T::Entier, "1"},
          {Chapitre2, T::Entier, "1"}, {Verset2, T::Entier, "1"}, FiltreDefaut, NotesDefaut, AffichageDefaut}},
        {genre::DeuxVersions, E::ALaFermeture, Versions(2)},
        {genre::TroisVersions, E::ALaFermeture, Versions(3)},
        {genre::QuatreVersions, E::ALaFermeture, Versions(4)},
        {genre::UnCommentaire, E::ALaFermeture,
         {VersionDefaut, {Commentaire, T::Commentaire, "2"}, {Livre, T::Entier, "1"}, {Chapitre, T::Entier, "1"},
          FiltreDefaut, NotesDefaut, InterDefaut}},
        {genre::DeuxCommentaires, E::ALaFermeture,
         {VersionDefaut, {Commentaire1, T::Commentaire, "2"}, {Commentaire2, T::Commentaire, "2"},
          {Livre, T::Entier, "1"}, {Chapitre, T::Entier, "1"}, FiltreDefaut, NotesDefaut, InterDefaut}},
        {genre::Concordance, E::ALaFermeture, {VersionDefaut}},
        {genre::Note, E::ALaFermeture, Note()},
        {genre::NoteHTML, E::ALaFermeture, Note()},
        {genre::NoteHTMLNavigation, E::ALaFermeture, Note()},
        {genre::GlossaireNavigation, E::ALaFermeture,
         {{Type, T::Entier, "1"}, {Version, T::Module, "1"}, {Entree, T::Texte, ""}}},
        {genre::Base64, E::ALOuverture, {{Image, T::Texte, "", 1023}}},
        {genre::Adresses, E::Jamais, {}},
        {genre::Sommaire, E::ALOuverture, {{Version, T::Entier, "60"}}},
        {genre::Titres, E::ALaFermeture,
         {VersionDefaut, AffichageDefaut, {Notes, T::Interrupteur, "0"}, {Valeur, T::Entier, "1"}}},
        {genre::Book, E::ALaFermeture, {{Livre, T::Book, "1"}, {Chapitre, T::Entier, "0"}}},
        {genre::Modules, E::ALOuverture, {}},
    };
    return genres;
}

const char* GenreVersions(int n)
{
    // A count outside 2..4 trips the assertion in debug builds and is clamped otherwise; for
    // example, 5 gives genre::QuatreVersions.
    static const char* const genres[] = {genre::DeuxVersions, genre::TroisVersions, genre::QuatreVersions};
    Q_ASSERT(n >= 2 && n <= 4);
    return genres[qBound(2, n, 4) - 2];
}

const DescriptionGenre* Description(const QByteArray& genre)
{
    // Kind names are compared byte for byte, and the first match is returned.
    for (const DescriptionGenre& d : DescriptionsGenres()) {
        if (genre == d.genre)
            return &d;
    }
    return nullptr;
}

const ChampGenre* Champ(const QByteArray& genre, const QByteArray& nom)
{
    const DescriptionGenre* d = Description(genre);
    if (!d)
        return nullptr;
    // An unknown kind gives null before any field is searched.
    for (const ChampGenre& c : d->champs) {
        if (nom == c.balise)
            return &c;
    }
    return nullptr;
}

QByteArray Enregistrement(const char* genre, const QVector<QByteArray>& valeurs)
{
    const DescriptionGenre* d = Description(QByteArray(genre));
    // Values are matched to fields by position. In a release build, extra values are dropped, and
    // a short list leaves the later tags unwritten.
    Q_ASSERT(d && d->champs.size() == valeurs.size());
    QByteArray e = QByteArray("<fenetre>") + genre + "</fenetre>\n";
    // An unknown kind still gets its kind line, with no tag lines after it.
    if (!d)
        return e;
    for (int i = 0; i < d->champs.size() && i < valeurs.size(); ++i)
        e += outils::LigneBalise(d->champs.at(i).balise, valeurs.at(i));
    return e;
}

} // namespace bureau
