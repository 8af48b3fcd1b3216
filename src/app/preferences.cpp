/*
 * Carries the selections, display settings and main window geometry through vm3Dir/prefs.xml.
 * LirePreferences reads the file as name/value tags and hands each pair to Appliquer, which finds
 * the name in one of several tables and stores the value as read, clamped, checked against a
 * catalog, or cut to a byte width; names in no table are dropped. SauvegarderPreferences writes
 * the text ContenuPreferences builds from the same globals, versions, commentaries and the
 * dictionary being written as catalog abbreviations that Appliquer turns back into numbers.
 * RamenerSelectionsInstallees works apart from the file, replacing presets that name modules not
 * installed.
 */
#include "app/preferences.h"

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "notes/fichiersutilisateur.h"
#include "runtime/balises.h"
#include "runtime/globals.h"
#include "tools/fichiers.h"
#include "windows/reference/core/entrees.h"

namespace {

// Built on each call from vm3Dir, so it depends on InitialiserDossiers having run first.
QString CheminPreferences()
{
    return vm3Dir + QStringLiteral("/prefs.xml");
}

// The string fields keep their historical widths: a longer value read from
// a damaged file is cut to the field instead of overflowing it.
QString Texte(const QByteArray& valeur, int octetsMax)
{
    return QString::fromUtf8(outils::CouperUtf8(valeur, octetsMax));
}

// The entry of `table` whose key is `cle`; null when there is none.
template <typename Entree, size_t N>
const Entree* Chercher(const Entree (&table)[N], const QByteArray& cle)
{
    // Whole-key comparison: "chapitre" does not match the "chapitre2" entry, so the order of a
    // table does not matter.
    for (const Entree& e : table) {
        if (cle == e.cle)
            return &e;
    }
    return nullptr;
}

// A catalog number is kept only when it names an entry of the catalog.
void PoserNumero(int& globale, int numero, int nombre)
{
    // A number outside 1..nombre leaves the global as it was: with nombre 40, both 0 and 41 are
    // dropped.
    if (numero >= 1 && numero <= nombre)
        globale = numero;
}

void Appliquer(const QByteArray& cle, const QByteArray& valeur)
{
    // Both readings are made for every key; each table below uses the one it needs.
    const int n = outils::EntierC(valeur);
    const QString abreviation = QString::fromUtf8(valeur);

    struct Entier { const char* cle; int* globale; };
    // Taken as read with no bound, so x, largeur and hauteur may hold any int; RamenerDansEcran
    // works in 64 bits for that reason.
    static const Entier libres[] = {
        {"livre", &selections.selectedLivre}, {"chapitre", &selections.selectedChapitre},
        {"chapitre2", &selections.selectedChapitre2}, {"verset", &selections.selectedVerset},
        {"verset2", &selections.selectedVerset2}, {"option", &selections.selectedOption},
        {"gamme", &selections.selectedGamme}, {"affichage", &selections.selectedAffichage},
        {"histogramme", &Histogramme}, {"option_livre", &selections.selectedOptionLivre},
        {"livre_note", &selections.selectedLivreNote}, {"chapitre_note", &selections.selectedChapitreNote},
        {"verset_note", &selections.selectedVersetNote}, {"livre_note_html", &selections.selectedLivreNoteHTML},
        {"chapitre_note_html", &selections.selectedChapitreNoteHTML},
        {"verset_note_html", &selections.selectedVersetNoteHTML},
        {"x", &x_fenetre}, {"largeur", &largeur_fenetre}, {"hauteur", &hauteur_fenetre},
    };
    if (const Entier* e = Chercher(libres, cle)) {
        *e->globale = n;
        return;
    }

    struct Borne { const char* cle; int* globale; int max; };
    static const Borne bornes[] = {
        {"mode_affichage", &mode_affichage, 4}, {"theme", &selections.selectedTheme, 17},
        {"police", &selections.selectedPolice, 20}, {"taille", &selections.selectedTaille, 12},
    };
    if (const Borne* b = Chercher(bornes, cle)) {
        *b->globale = qBound(1, n, b->max);
        return;
    }

    static const Entier versions[] = {
        {"version", &selections.selectedVersion}, {"version2", &selections.selectedVersion2},
        {"version3", &selections.selectedVersion3}, {"version4", &selections.selectedVersion4},
        {"version_recherche", &selections.selectedVersionRecherche},
    };
    if (const Entier* v = Chercher(versions, cle)) {
        // The file holds the abbreviation; its catalog number is kept only when it lies within the
        // catalog.
        PoserNumero(*v->globale, data::NumeroVersion(abreviation), data::NombreVersionsCatalogue);
        return;
    }

    static const Entier commentaires[] = {
        {"commentaire", &selections.selectedCommentaire}, {"commentaire2", &selections.selectedCommentaire2},
        {"commentaire_commentaire", &selections.selectedCommentaireCommentaire},
    };
    if (const Entier* c = Chercher(commentaires, cle)) {
        PoserNumero(*c->globale, data::NumeroCommentaire(abreviation), data::NombreCommentairesCatalogue);
        return;
    }

    struct Chaine { const char* cle; QString* globale; int octetsMax; };
    static const Chaine chaines[] = {
        {"reference", &selections.selectedReference, 255}, {"filtre", &selections.selectedFiltre, 11},
        {"mot", &selections.selectedMot, 255}, {"mot_livre", &selections.selectedMotLivre, 255},
        {"repertoire_dictionnaire", &selections.selectedRepertoireDictionnaire, 31},
        {"entree_dictionnaire", &selections.selectedEntreeDictionnaire, 255},
        {"reference_commentaire", &selections.selectedReferenceCommentaire, 31},
    };
    if (const Chaine* c = Chercher(chaines, cle)) {
        *c->globale = Texte(valeur, c->octetsMax);
        return;
    }

    if (cle == "dictionnaire") {
        PoserNumero(selections.selectedDictionnaire, data::NumeroDictionnaire(abreviation), data::NombreDictionnairesCatalogue);
    } else if (cle == "y") {
        // A negative y becomes 0, which CompleterGeometrie then treats as unset and centres; x has
        // no such floor.
        y_fenetre = n < 0 ? 0 : n;
    } else if (cle == "interlineaire") {
        // Any non-zero number reads as true.
        flag_interlineaire = n != 0;
    }
}

// The 58 lines of the file; the last one has no line feed.
QByteArray ContenuPreferences()
{
    using outils::LigneBalise;
    // Every key Appliquer reads is written here once, with numbers for plain fields and
    // abbreviations for catalog entries, so a save followed by a read gives back the same
    // selections.
    QByteArray t;
    t += "// mode d'affichage\n";
    t += LigneBalise("mode_affichage", mode_affichage);
    t += "// feuille de styles\n";
    t += LigneBalise("theme", selections.selectedTheme);
    t += LigneBalise("police", selections.selectedPolice);
    t += LigneBalise("taille", selections.selectedTaille);
    t += "// version de la bible\n";
    t += LigneBalise("version", data::AbbreviationVersion(selections.selectedVersion));
    t += LigneBalise("version2", data::AbbreviationVersion(selections.selectedVersion2));
    t += LigneBalise("version3", data::AbbreviationVersion(selections.selectedVersion3));
    t += LigneBalise("version4", data::AbbreviationVersion(selections.selectedVersion4));
    t += "// commentaire biblique\n";
    t += LigneBalise("commentaire", data::AbbreviationCommentaire(selections.selectedCommentaire));
    t += LigneBalise("commentaire2", data::AbbreviationCommentaire(selections.selectedCommentaire2));
    t += "// livre\n";
    t += LigneBalise("livre", selections.selectedLivre);
    t += "// chapitre\n";
    t += LigneBalise("chapitre", selections.selectedChapitre);
    t += LigneBalise("chapitre2", selections.selectedChapitre2);
    t += "// verset\n";
    t += LigneBalise("verset", selections.selectedVerset);
    t += LigneBalise("verset2", selections.selectedVerset2);
    // The literal is split after each hex escape so that the next letter, itself a hex digit, is
    // not taken into the escape.
    t += "// r\xc3\xa9" "f\xc3\xa9" "rence biblique\n";
    t += LigneBalise("reference", selections.selectedReference);
    t += "// filtre\n";
    t += LigneBalise("filtre", selections.selectedFiltre);
    t += "// flag d'affichage en mode interlin\xc3\xa9" "aire\n";
    t += LigneBalise("interlineaire", flag_interlineaire ? 1 : 0);
    t += "// recherche dans la bible\n";
    t += LigneBalise("mot", selections.selectedMot);
    t += LigneBalise("version_recherche", data::AbbreviationVersion(selections.selectedVersionRecherche));
    t += LigneBalise("option", selections.selectedOption);
    t += LigneBalise("gamme", selections.selectedGamme);
    t += LigneBalise("affichage", selections.selectedAffichage);
    t += LigneBalise("histogramme", Histogramme);
    t += "// recherche dans un livre\n";
    t += LigneBalise("mot_livre", selections.selectedMotLivre);
    t += LigneBalise("option_livre", selections.selectedOptionLivre);
    t += "// entr\xc3\xa9" "es dictionnaire\n";
    t += LigneBalise("dictionnaire", data::AbbreviationDictionnaire(selections.selectedDictionnaire));
    t += LigneBalise("repertoire_dictionnaire", selections.selectedRepertoireDictionnaire);
    t += LigneBalise("entree_dictionnaire", selections.selectedEntreeDictionnaire);
    t += "// entr\xc3\xa9" "es commentaire\n";
    t += LigneBalise("commentaire_commentaire", data::AbbreviationCommentaire(selections.selectedCommentaireCommentaire));
    t += LigneBalise("reference_commentaire", selections.selectedReferenceCommentaire);
    t += "// notes personnelles\n";
    t += LigneBalise("livre_note", selections.selectedLivreNote);
    t += LigneBalise("chapitre_note", selections.selectedChapitreNote);
    t += LigneBalise("verset_note", selections.selectedVersetNote);
    t += "// notes personnelles HTML\n";
    t += LigneBalise("livre_note_html", selections.selectedLivreNoteHTML);
    t += LigneBalise("chapitre_note_html", selections.selectedChapitreNoteHTML);
    t += LigneBalise("verset_note_html", selections.selectedVersetNoteHTML);
    t += "// dimensions de la fen\xc3\xaa" "tre principale\n";
    t += LigneBalise("x", x_fenetre);
    t += LigneBalise("y", y_fenetre);
    t += LigneBalise("largeur", largeur_fenetre);
    t += LigneBalise("hauteur", hauteur_fenetre);
    t.chop(1);  // the last line has no line feed
    return t;
}

} // namespace

void LirePreferences()
{
    // Only a regular file is read: a FIFO in its place would hang the
    // start, a device would never end.
    QByteArray contenu;
    // A failed read returns before anything is applied, so every global keeps its value.
    if (!outils::LireFichier(CheminPreferences(), contenu, outils::Lien::Refuse))
        return;
    // The callback answers 255 whatever the tag name; the tags are then applied in file order.
    const auto balises = outils::LireBalises(contenu, [](const QByteArray&) { return 255; });
    for (const outils::Balise& b : balises)
        Appliquer(b.nom, b.valeur);
}

bool SauvegarderPreferences(QString* probleme)
{
    // The whole text is built before the write begins.
    const QByteArray contenu = ContenuPreferences();
    if (outils::EcrireFichierRegulier(CheminPreferences(), contenu))
        return true;
    // The reason is worked out only after the write has failed, from the path and the size it
    // tried to write.
    if (probleme)
        *probleme = note::ProblemeFichier(CheminPreferences(), note::RaisonEcritureImpossible(CheminPreferences(), contenu.size()));
    return false;
}

QString MessagePreferencesNonEnregistrees(const QString& probleme)
{
    // The problem text holds a file path, which may contain '<' or '&'; it is escaped because the
    // message around it is rich text.
    return QStringLiteral("LES PRÉFÉRENCES N'ONT PAS PU ÊTRE ENREGISTRÉES !<br>") + probleme.toHtmlEscaped()
        + QStringLiteral("<br>Le programme reprendra au prochain démarrage les réglages enregistrés avant.");
}

void RamenerSelectionsInstallees()
{
    // The lookup's answer replaces the preset unless it is 0, in which case the preset stays.
    const auto ramener = [](int& selection, int (*installe)(int)) {
        if (const int n = installe(selection))
            selection = n;
    };
    // selectedVersion is not in this list.
    for (int* v : {&selections.selectedVersion2, &selections.selectedVersion3, &selections.selectedVersion4})
        ramener(*v, &data::VersionInstallee);
    // 0 stands for "all versions", not a module number, so it is never looked up.
    if (selections.selectedVersionRecherche != 0)
        ramener(selections.selectedVersionRecherche, &data::VersionInstallee);
    for (int* c : {&selections.selectedCommentaire, &selections.selectedCommentaire2,
                   &selections.selectedCommentaireCommentaire})
        ramener(*c, &data::CommentaireInstalle);
    // The old number is kept to tell whether the lookup changed the dictionary.
    const int dictionnaire = selections.selectedDictionnaire;
    ramener(selections.selectedDictionnaire, &data::DictionnaireInstalle);
    if (selections.selectedDictionnaire == dictionnaire)
        return;
    // The entry named was one of the other dictionary's.
    const QVector<entrees::EntreeDictionnaire> liste = entrees::EntreesDictionnaire(selections.selectedDictionnaire);
    selections.selectedRepertoireDictionnaire = liste.isEmpty() ? QString() : QString::fromUtf8(liste.first().repertoire);
    selections.selectedEntreeDictionnaire = liste.isEmpty() ? QString() : QString::fromUtf8(liste.first().entree);
}
