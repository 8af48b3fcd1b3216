// The menus and the tool bar of the main window, built from tables.

#include "app/ui/fenprincipale.h"

#include "desktop/absences.h"
#include "library/catalogue_livres.h"
#include "library/menus_livres.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "pages/feuillestyles.h"
#include "runtime/globals.h"
#include "runtime/polices.h"
#include "tools/ui/cadre.h"
#include "tools/ui/icones.h"
#include "tools/ui/police.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

// A menu entry: texte null stands for a separator.
struct LigneMenu {
    // UTF-8 text of the entry. When it is null, the other two fields are ignored, since
    // AjouterLignes only adds a separator.
    const char* texte;
    // Name of the command family in commandes that the entry joins. A menu entry and a tool bar
    // button with the same name land in the same list, so they share one handler.
    const char* commande;
    // Shortcut written as QKeySequence text. A null pointer becomes an empty string through Utf8,
    // so Entree sets no shortcut.
    const char* raccourci;
};

namespace {

// The tables are UTF-8 literals with accented letters, so they are read as UTF-8 rather than
// Latin-1. Otherwise "é" would show as two characters.
QString Utf8(const char* texte)
{
    return QString::fromUtf8(texte);
}

// Icon names in the tables are plain ASCII file names, so Latin-1 reading is enough before they
// are handed to IconeImage.
QIcon Image(const char* nom)
{
    return IconeImage(QLatin1String(nom));
}

// Labels of the Thème submenu. Entry i here becomes theme number i + 1, because ConstruireStyle
// numbers its actions from 1.
const char* const themes[17] = {
    "Verbarium 3", "Verbarium 3 uni", "Beige (notes brunes)", "Beige (notes violettes)",
    "Beige uni", "Orange", "Orange uni", "Bleu", "Bleu uni", "Bois", "Chocolat",
    "Sable gris", "Sable gris bleu", "Assyriens", "Assyriens bleu", "Métal", "Métal bleu",
};

// Entries of the Bible menu before the yearly submenus, in menu order. Rows with a null text
// become separators.
const LigneMenu bibleDebut[] = {
    {"Accès rapide", "AffichageRapide", "Ctrl+Shift+Z"},
    {nullptr, nullptr, nullptr},
    {"Afficher une référence biblique", "AfficherReference", "Ctrl+Shift+R"},
    {"Afficher un passage biblique", "AfficherPassage", "Ctrl+Shift+P"},
    {"Afficher la Bible par verset", "AfficherVerset", "Ctrl+Shift+V"},
    {"Afficher la Bible par chapitre", "AfficherChapitre", "Ctrl+Shift+C"},
    {"Afficher la Bible par livre", "AfficherLivre", "Ctrl+Shift+L"},
    {"Afficher la Bible par titres", "AfficherTitres", "Ctrl+Shift+T"},
    {nullptr, nullptr, nullptr},
    {"Comparer deux versions de la Bible", "Comparer2Versions", "Ctrl+Shift+5"},
    {"Comparer jusqu'à trois versions de la Bible", "Comparer3Versions", "Ctrl+Shift+6"},
    {"Comparer jusqu'à quatre versions de la Bible", "Comparer4Versions", "Ctrl+Shift+7"},
    {nullptr, nullptr, nullptr},
    {"Le texte biblique et un commentaire", "UnCommentaire", "Ctrl+Shift+1"},
    {"Le texte biblique et deux commentaires", "DeuxCommentaires", "Ctrl+Shift+2"},
    {nullptr, nullptr, nullptr},
    {"Rechercher dans la Bible", "RechercherBible", "Ctrl+R"},
    {"Rechercher une définition Strong", "RechercherStrong", "Ctrl+S"},
    {"Concordance de la Bible", "ConcordanceBible", "Ctrl+K"},
    {"Sommaire des titres", "SommaireTitres", "Ctrl+Shift+F"},
    {nullptr, nullptr, nullptr},
    {"La Bible en un an", "Bible1An", "Ctrl+Shift+U"},
    {"Une promesse biblique", "Promesse", "Ctrl+Shift+B"},
    {"Trésors de la foi de Tessaline", "Tessaline", "Ctrl+Shift+S"},
};

// One Bible submenu per title, with one entry per year. The command of each entry is the prefix
// followed by the year, e.g. "LaBonneSemence" + 2024 gives "LaBonneSemence2024".
struct SousMenuAnnees {
    const char* titre;
    const char* prefixe;
    QVector<int> annees;
};

// Entries of the Bible menu that follow the yearly submenus.
const LigneMenu bibleFin[] = {
    {"Manne du matin", "ManneDuMatin", "Ctrl+Shift+X"},
    {"Tout pour qu'Il règne", "TPQIR", "Ctrl+Shift+J"},
    {nullptr, nullptr, nullptr},
    {"Notes personnelles", "NotesPersonnelles", "Ctrl+Shift+N"},
    {"Notes personnelles HTML", "NotesPersonnellesHTML", "Ctrl+Shift+H"},
    {nullptr, nullptr, nullptr},
    {"Cartes", "Cartes", "Ctrl+Shift+Y"},
    {nullptr, nullptr, nullptr},
    {"Liste des références saisies", "ListeReferences", "Ctrl+Shift+D"},
};

// Language image of each version; the others are French.
struct Langue {
    // Image file shown beside every version listed in versions.
    const char* image;
    QVector<int> versions;
};

// Linear search through the languages in table order, returning the first image whose list holds
// the version. For example, version 40 gives "grec.png", and a version in no list, such as 1,
// gives "francais.png".
const char* ImageVersion(int version)
{
    // Built once, on the first call, and kept for later calls.
    static const Langue langues[] = {
        {"hebreu.png", {2, 13, 14, 15, 41, 80, 81, 82}},
        {"grec.png", {40, 42, 67, 68, 73}},
        {"latin.png", {49, 78, 79}},
        {"anglais.png", {24, 31}},
        {"americain.png", {18, 38, 39}},
        {"allemand.png", {25, 30, 36, 59}},
        {"espagnol.png", {51, 58}},
        {"italien.png", {50}},
        {"corse.png", {27}},
        {"armenien.png", {83}},
    };
    for (const Langue& l : langues) {
        if (l.versions.contains(version))
            return l.image;
    }
    return "francais.png";
}

// The Bible books of the two Testament menus, book 1 to 74 in order: a
// group title (a submenu) or null for books placed in the menu itself.
struct GroupeLivres {
    // "AT" selects the first Testament menu. ConstruireTestaments compares this text, and any
    // other value sends the group to the NT menu.
    const char* menu;
    const char* sousMenu;
    // Count of consecutive books in the group. The counts add up to 74: 5+12+5+17+8 = 47 for AT,
    // and 4+1+13+1+7+1 = 27 for NT.
    int nombre;
};

// Book numbers are handed out in this order. Inserting, removing or resizing a group shifts the
// number of every later book and changes the index used in actionLivresBibliques.
const GroupeLivres groupesLivres[] = {
    {"AT", "Pentateuque", 5}, {"AT", "Livres historiques", 12},
    {"AT", "Livres poétiques", 5}, {"AT", "Livres prophétiques", 17},
    {"AT", "Livres deutérocanoniques", 8},
    {"NT", "Évangiles", 4}, {"NT", nullptr, 1}, {"NT", "Épîtres de Paul", 13},
    {"NT", nullptr, 1}, {"NT", "Épîtres générales", 7}, {"NT", nullptr, 1},
};


// Entries of the Script menu, none with a shortcut.
const LigneMenu script[] = {
    {"A propos du navigateur", "AProposNavigateur", nullptr},
    {"Carnet d'adresses", "CarnetAdresses", nullptr},
    {"Carnet de notes", "CarnetNotes", nullptr},
    {"Convertisseur couleur RVB – hexa", "ConvertisseurRVBHexa", nullptr},
    {"Convertisseur décimal – sexagésimal", "ConvertisseurDecimalSexa", nullptr},
    {"Convertisseur hexa – décimal", "ConvertisseurHexaDecimal", nullptr},
    {"Horloge digitale", "HorlogeDigitale", nullptr},
    {"Horloge linéaire", "HorlogeLineaire", nullptr},
    {"HTML – couleur la plus proche", "HTMLCouleurPlusProche", nullptr},
    {"HTML – couleurs", "HTMLCouleurs", nullptr},
    {"HTML – encodage d’une image en base 64", "HTMLBase64", nullptr},
    {"HTML – version de JavaScript", "HTMLJavaScript", nullptr},
    {"Villes et villages d'Alsace", "Alsace", nullptr},
    {"Conjugaison des verbes français", "Lorvant", nullptr},
    {"Statistiques sur la Bible", "Statistiques", nullptr},
};

// The outside sites of the Web menu; the XHTML converter of the Outil menu
// names the first outside one.
const char* const siteXhtml = "bible-xhtml.example.org";

// Outil menu table. It ends on a separator because ConstruireOutil appends the XHTML converter
// after it.
const LigneMenu outil[] = {
    {"Compiler", "Compiler", "Ctrl+M"},
    {"Décompiler", "Decompiler", nullptr},
    {nullptr, nullptr, nullptr},
    {"Numérotation des versets d'une version", "CalculerVersification", nullptr},
    {nullptr, nullptr, nullptr},
    {"Conversion bible VM2 vers VM3", "ConversionXMLVersHTML", nullptr},
    {"Conversion commentaire VM2 vers VM3", "ConversionCommentaire", nullptr},
    {nullptr, nullptr, nullptr},
    {"Rechercher dans fichiers XML/HTML", "RechercherXMLHTML", nullptr},
    {"Remplacer dans fichiers XML/HTML", "RemplacerXMLHTML", nullptr},
    {nullptr, nullptr, nullptr},
    {"Générer les liens sur les références", "GenererLiens", nullptr},
    {"Générer les liens sur les codes Strong", "GenererLiensStrong", nullptr},
    {nullptr, nullptr, nullptr},
    {"Exporter la bible au format HTML", "ExporterHTML", nullptr},
    {nullptr, nullptr, nullptr},
};

// The third entry's text repeats siteXhtml but is written separately, so changing one leaves the
// other as it is.
const LigneMenu web[] = {
    {"Site web de Verbarium 3", "SiteWeb", "Ctrl+Shift+W"},
    {nullptr, nullptr, nullptr},
    {"bible-xhtml.example.org", "SiteExterne1", nullptr},
    {"Bibliothèque chrétienne en ligne", "SiteExterne2", nullptr},
    {"etudes-bibliques.example.org", "SiteExterne3", nullptr},
    {"Omberlin", "Omberlin", nullptr},
    {"Galvorin", "Galvorin", nullptr},
    {nullptr, nullptr, nullptr},
    {"Ouvrir une page HTML", "OuvrirPageHTML", "Ctrl+O"},
};

// Entries of the A propos menu.
const LigneMenu aPropos[] = {
    {"A propos du logiciel", "APropos", "Ctrl+Shift+A"},
    {"Documentation", "Documentation", "Ctrl+Shift+I"},
    {"Liste des modules", "ListeModules", "Ctrl+Shift+M"},
    {"Historique des versions", "HistoriqueDesVersions", "Ctrl+Shift+O"},
};

// The reference field of the tool bar: an example while it is empty, and
// what it accepts.
const char* const exempleReference = "ex. : Jean 3.16 ; Is 53,5";
// Tool tip of the reference field, listing the forms that field's help text accepts.
const char* const aideReference =
    "Référence biblique, puis Entrée : un livre (nom ou abréviation), un chapitre, des versets.\n"
    "Par exemple « Jean 3.16 », « Jean 3,16-18 », « 1 Co 13.4-7 », « Ps 23 ».\n"
    "Plusieurs passages séparés par « ; », du même livre ou d'un autre : « Jean 3.16 ; 5.1-3 ; Rm 5.8 ».";

// One tool bar button: its tool tip text, its icon file and the command family it joins.
struct Bouton {
    const char* texte;
    const char* image;
    const char* commande;
    // True when a separator follows this button on the bar.
    bool separateurApres;
};

// The rows become buttons in this order. Many commands also appear in menus (AffichageRapide,
// Cartes…), so the button joins the same family and is enabled with those entries.
const Bouton boutons[21] = {
    {"Accès rapide à la Bible", "app.png", "AffichageRapide", false},
    {"Comparer jusqu'à quatre versions de la Bible", "comparer.png", "Comparer4Versions", false},
    {"Rechercher dans la Bible", "rechercher.png", "RechercherBible", false},
    {"La Bible en un an", "time.png", "Bible1An", false},
    {"Une promesse biblique", "promesse.png", "Promesse", false},
    {"Question - réponse", "question.png", "GotQuestions", false},
    {"Trésors de la foi de Tessaline", "tresor.png", "Tessaline", false},
    {"La Bonne Semence 2026", "calendrier.png", "LaBonneSemence2026", false},
    {"Le Seigneur est proche 2026", "seigneur.png", "LeSeigneurProche2026", false},
    {"Plaire au Seigneur 2026", "plaire.png", "PlaireAuSeigneur2026", false},
    {"Notes personnelles", "note.png", "NotesPersonnelles", false},
    {"Cartes et photos et recherche de médias", "carte.png", "Cartes", false},
    {"Liste des références saisies", "liste.png", "ListeReferences", true},
    {"Afficher une entrée commentaire", "commentaire.png", "AfficherCommentaire", true},
    {"Afficher une entrée dictionnaire", "dictionnaire.png", "AfficherDictionnaire", true},
    {"Les Évangiles en parallèle", "evangiles.png", "EvangilesParalleles", false},
    {"La Bible Chronologique", "bible_chronologique.png", "BibleChronologique", false},
    {"Atlas de la Bible", "globe.png", "AtlasBible", true},
    {"Fermer toutes les fenêtres", "stop.png", "FermerFenetres", false},
    {"Fermer toutes les fenêtres sauf la fenêtre active", "stop2.png", "FermerFenetresSaufActive", true},
    {"Bibliothèque personnelle", "library.png", "Bibliotheque", true},
};

} // namespace

// Every entry of the window is made here. The action is parented to the window, starts disabled,
// joins the list of its command, and is returned so callers can store it in their arrays or give
// it an icon.
QAction* FenPrincipale::Entree(QMenu* menu, const QString& texte, const QString& commande,
                               const QString& raccourci, int numero)
{
    // Owned by the window through its parent, so it lives as long as the window unless deleted
    // explicitly.
    auto* action = new QAction(texte, this);
    if (!raccourci.isEmpty())
        action->setShortcut(QKeySequence(raccourci));
    // Numbers start at 1, so 0 means "no number" and leaves data unset. Numbered entries sharing
    // one command, such as SelectionVersion, are told apart by this data.
    if (numero)
        action->setData(numero);
    // Enabled when the command gets its handler (ConnecterCommandes).
    action->setEnabled(false);
    // A null menu makes an action that only the tool bar shows.
    if (menu)
        menu->addAction(action);
    // operator[] creates the family on first use. A second entry with the same command is appended
    // to the same list.
    commandes[commande].append(action);
    return action;
}

// Walks the half-open range [debut, fin), as given by std::begin and std::end, adding a separator
// or an entry for each row.
void FenPrincipale::AjouterLignes(QMenu* menu, const LigneMenu* debut, const LigneMenu* fin)
{
    for (const LigneMenu* l = debut; l != fin; ++l) {
        if (!l->texte)
            menu->addSeparator();
        else
            Entree(menu, Utf8(l->texte), Utf8(l->commande), Utf8(l->raccourci));
    }
}

// Builds the Style menu with three submenus of checkable entries: themes, fonts and sizes. Each
// entry is numbered from 1 and stored in the matching action array under its number.
void FenPrincipale::ConstruireStyle()
{
    QMenu* style = menuBar()->addMenu(QStringLiteral("Style"));
    // Each submenu is built whole, then the entry of its selection checked.
    auto sousMenu = [this, style](const QString& titre, const QStringList& libelles,
                                  const QString& commande, QAction** actions, int selection) {
        QMenu* menu = style->addMenu(titre);
        // Starting at 1 keeps actions[n] equal to the selection number. The array therefore needs
        // room for one more slot than there are labels.
        for (int n = 1; n <= libelles.size(); ++n) {
            actions[n] = Entree(menu, libelles.at(n - 1), commande, {}, n);
            actions[n]->setCheckable(true);
        }
        // A stored selection outside the list leaves no entry checked instead of indexing past the
        // array.
        if (selection >= 1 && selection <= libelles.size())
            actions[selection]->setChecked(true);
    };
    QStringList libellesThemes, libellesPolices, libellesTailles;
    for (const char* t : themes)
        libellesThemes << Utf8(t);
    // The Police submenu has fonts 1 to 20, each named by NomPolice.
    for (int n = 1; n <= 20; ++n)
        libellesPolices << NomPolice(n);
    // The body size of each size number, as the style sheet writes it.
    for (int n = 1; n <= 12; ++n)
        libellesTailles << QString::number(data::TaillesFeuilleStyles(n).corps) + QStringLiteral(" px");
    sousMenu(QStringLiteral("Thème"), libellesThemes, QStringLiteral("SelectionTheme"), actionThemes,
             selections.selectedTheme);
    sousMenu(QStringLiteral("Police"), libellesPolices, QStringLiteral("SelectionPolice"), actionPolices,
             selections.selectedPolice);
    sousMenu(QStringLiteral("Taille"), libellesTailles, QStringLiteral("SelectionTaille"), actionTailles,
             selections.selectedTaille);
}

// Builds the Fenêtres menu: the four checkable layout modes, the close commands and the desktop
// commands.
void FenPrincipale::ConstruireFenetres()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Fenêtres"));
    const char* const modes[4][2] = {
        {"Organisation automatique", "AffichageNormal"},
        {"Organisation en pavage", "AffichagePavage"},
        {"Organisation en cascade", "AffichageCascade"},
        {"Organisation horizontale", "AffichageHorizontal"},
    };
    // Modes are numbered 1 to 4, matching mode_affichage; modes[m - 1] holds the text and command
    // of mode m.
    for (int m = 1; m <= 4; ++m) {
        actionModes[m] = Entree(menu, Utf8(modes[m - 1][0]), Utf8(modes[m - 1][1]));
        actionModes[m]->setCheckable(true);
    }
    // Outside 1 to 4, no mode is checked.
    if (mode_affichage >= 1 && mode_affichage <= 4)
        actionModes[mode_affichage]->setChecked(true);
    menu->addSeparator();
    Entree(menu, QStringLiteral("Fermer toutes les fenêtres"), QStringLiteral("FermerFenetres"));
    Entree(menu, QStringLiteral("Fermer toutes les fenêtres sauf la fenêtre active"),
           QStringLiteral("FermerFenetresSaufActive"));
    menu->addSeparator();
    Entree(menu, QStringLiteral("Sauvegarder le bureau"), QStringLiteral("SauvegarderBureau"),
           QStringLiteral("Ctrl+B"));
    Entree(menu, QStringLiteral("Restaurer un bureau"), QStringLiteral("RestaurerBureau"));
    Entree(menu, QStringLiteral("Supprimer un bureau"), QStringLiteral("SupprimerBureau"));
    // Left empty here and kept in menuBureaux, so that UpdateBureaux can fill it with the saved
    // desktops later.
    menuBureaux = menu->addMenu(QStringLiteral("Bureaux enregistrés"));
    // Text tied to the submenu for when it has no entry.
    raisonsSousMenus.insert(menuBureaux, [] { return QStringLiteral("Aucun bureau enregistré"); });
}

// Builds the Bible menu: the leading table, then one submenu per yearly title, then the closing
// table.
void FenPrincipale::ConstruireBible()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Bible"));
    AjouterLignes(menu, std::begin(bibleDebut), std::end(bibleDebut));
    // Local because QVector cannot be built as a constant table.
    const SousMenuAnnees sousMenus[] = {
        {"La Bonne Semence", "LaBonneSemence", {2020, 2021, 2022, 2023, 2024, 2025, 2026}},
        {"Le Seigneur est proche", "LeSeigneurProche", {2020, 2021, 2022, 2023, 2024, 2025, 2026}},
        {"Plaire au Seigneur", "PlaireAuSeigneur", {2001, 2024, 2025, 2026}},
    };
    for (const SousMenuAnnees& s : sousMenus) {
        QMenu* sousMenu = menu->addMenu(Utf8(s.titre));
        // Built once per submenu and captured by value, so the lambda still holds it after this
        // loop ends.
        const QString raison = QStringLiteral("Livres non installés : « ") + Utf8(s.titre) + QStringLiteral(" »");
        raisonsSousMenus.insert(sousMenu, [raison] { return raison; });
        for (int annee : s.annees)
            Entree(sousMenu, QString::number(annee), Utf8(s.prefixe) + QString::number(annee));
    }
    AjouterLignes(menu, std::begin(bibleFin), std::end(bibleFin));
}

// Lists the installed versions only, numbered 1, 2, 3… without gaps, while each action keeps its
// catalogue number as data. For example, with only versions 3 and 7 installed, the labels read "1.
// …" and "2. …" and the data holds 3 and 7.
void FenPrincipale::ConstruireVersion()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Version"));
    // The family exists even when no version is installed.
    commandes[QStringLiteral("SelectionVersion")];
    int k = 1;
    for (int v = 1; v <= data::NombreVersionsCatalogue; ++v) {
        if (!data::VersionDisponible(v))
            continue;
        QAction* action = Entree(menu, QString::number(k++) + QStringLiteral(". ") + data::NomVersion(v),
                                 QStringLiteral("SelectionVersion"), {}, v);
        action->setIcon(Image(ImageVersion(v)));
        action->setCheckable(true);
        actionVersions[v] = action;
    }
    // A current version whose container is missing gives way to the first
    // installed one, or to 1 when none is installed.
    selections.selectedVersion = qMax(1, data::VersionInstallee(selections.selectedVersion));
    // The chosen version may be 1 even when version 1 is not installed, and then its action is
    // null, so it is tested first.
    if (actionVersions[selections.selectedVersion])
        actionVersions[selections.selectedVersion]->setChecked(true);
}

// Fills the AT and NT menus with books 1 to 74 from groupesLivres. A group with a title becomes a
// submenu, and a group without one places its books in the menu itself.
void FenPrincipale::ConstruireTestaments()
{
    QMenu* at = menuBar()->addMenu(QStringLiteral("AT"));
    QMenu* nt = menuBar()->addMenu(QStringLiteral("NT"));
    // Running book number. It carries across groups and menus, so the first NT book follows the
    // last AT one.
    int livre = 1;
    for (const GroupeLivres& g : groupesLivres) {
        QMenu* menu = qstrcmp(g.menu, "AT") == 0 ? at : nt;
        if (g.sousMenu) {
            menu = menu->addMenu(Utf8(g.sousMenu));
            // Computed each time it is asked for, so it names whichever version is current then. A
            // non-empty text from AbsenceVersions takes precedence.
            raisonsSousMenus.insert(menu, [] {
                const QString aucune = bureau::AbsenceVersions();
                return !aucune.isEmpty() ? aucune
                                         : QStringLiteral("Livres absents de la version « ")
                        + data::NomVersion(selections.selectedVersion) + QStringLiteral(" »");
            });
        }
        // Every book gets an entry even if absent from the version, stored under its book number
        // and carried as data for OuvrirLivre.
        for (int i = 0; i < g.nombre; ++i, ++livre)
            actionLivresBibliques[livre] = Entree(menu, data::NomLivre(livre), QStringLiteral("OuvrirLivre"), {}, livre);
    }
}

// Like the Version menu: installed commentaries numbered without gaps, with the catalogue number
// as data.
void FenPrincipale::ConstruireCommentaires()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Commentaire"));
    // Creates the family even when no commentary is installed.
    commandes[QStringLiteral("SelectionCommentaire")];
    int k = 1;
    for (int c = 1; c <= data::NombreCommentairesCatalogue; ++c) {
        if (data::CommentaireDisponible(c))
            actionCommentaires[c] = Entree(menu, QString::number(k++) + QStringLiteral(". ") + data::NomCommentaire(c),
                                           QStringLiteral("SelectionCommentaire"), {}, c);
    }
    // k has moved past 1 only if at least one commentary was listed. Without one, the menu gets no
    // "Afficher une entrée" entry.
    if (k > 1) {
        menu->addSeparator();
        Entree(menu, QStringLiteral("Afficher une entrée"), QStringLiteral("AfficherCommentaire"));
    }
}

// Same pattern as the Commentaire menu, applied to the dictionaries.
void FenPrincipale::ConstruireDictionnaires()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Dictionnaire"));
    commandes[QStringLiteral("SelectionDictionnaire")];
    int k = 1;
    for (int d = 1; d <= data::NombreDictionnairesCatalogue; ++d) {
        if (data::DictionnaireDisponible(d))
            actionDictionnaires[d] = Entree(menu, QString::number(k++) + QStringLiteral(". ") + data::NomDictionnaire(d),
                                            QStringLiteral("SelectionDictionnaire"), {}, d);
    }
    // Only when at least one dictionary is installed.
    if (k > 1) {
        menu->addSeparator();
        Entree(menu, QStringLiteral("Afficher une entrée"), QStringLiteral("AfficherDictionnaire"));
    }
}

void FenPrincipale::ConstruireLivre()
{
    // One action per installed book, made while the author groups are
    // walked and shared by every submenu that lists the book. The letters
    // and categories stand whatever is installed; the menu is built once.
    commandes[QStringLiteral("SelectionLivre")];
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Livre"));
    QMenu* auteur = menu->addMenu(QStringLiteral("Auteur"));
    QMenu* lettre = nullptr;
    // 0 differs from any group letter, so the first group always opens a letter submenu. Groups
    // sharing a letter must follow each other, or the letter gets a second submenu.
    char courante = 0;
    // First book number of the next group. NouveauxLivres advances it by each group's count, so
    // book numbers follow the order of groupesAuteurs.
    int suivant = 1;
    for (const bibliotheque::GroupeAuteurs& g : bibliotheque::groupesAuteurs) {
        if (g.lettre != courante) {
            lettre = auteur->addMenu(QString(QLatin1Char(g.lettre)));
            courante = g.lettre;
        }
        NouveauxLivres(lettre, QString::fromUtf8(g.libelle), g.nombre, suivant);
    }
    QMenu* titre = menu->addMenu(QStringLiteral("Titre"));
    // Position in tab_livres, which lists book numbers in title order. It runs on across letters,
    // each letter taking its next l.nombre entries.
    size_t k = 0;
    for (const bibliotheque::LettreTitres& l : bibliotheque::lettresTitres) {
        QMenu* sousMenu = titre->addMenu(QString(QLatin1Char(l.lettre)));
        // A book that is not installed has a null action and is skipped. An installed one is the
        // same action already placed under its author; one action can sit in several menus.
        for (int i = 0; i < l.nombre; ++i, ++k)
            if (QAction* action = actionLivres[bibliotheque::tab_livres.at(k)])
                sousMenu->addAction(action);
    }
    QMenu* categorie = menu->addMenu(QStringLiteral("Catégorie"));
    for (const bibliotheque::CategorieLivres& c : bibliotheque::categoriesLivres) {
        QMenu* sousMenu = categorie->addMenu(QString::fromUtf8(c.libelle));
        for (int n : c.livres)
            if (QAction* action = actionLivres[n])
                sousMenu->addAction(action);
    }
    // The library's search book ends the menu.
    if (actionLivres[57])
        menu->addAction(actionLivres[57]);
    // A letter or a category without an installed book is disabled.
    const auto aucun = [] { return QStringLiteral("Aucun livre installé"); };
    // The search is recursive, so nested author groups get the same text as letters, titles and
    // categories.
    const QList<QMenu*> sousMenus = menu->findChildren<QMenu*>();
    for (QMenu* sousMenu : sousMenus)
        raisonsSousMenus.insert(sousMenu, aucun);
}

// Handles one author group of nombre books starting at suivant. For example, with suivant 10 and
// nombre 3, books 10 to 12 are tried and suivant becomes 13, even if none is installed.
void FenPrincipale::NouveauxLivres(QMenu* menu, const QString& libelle, int nombre, int& suivant)
{
    // A group without books leaves suivant unchanged.
    if (nombre <= 0)
        return;
    QMenu* sousMenu = nullptr;
    for (int n = suivant; n < suivant + nombre; ++n) {
        // Numbers outside the catalogue are skipped, as are books not installed.
        if (n < 1 || n > data::NombreBooksCatalogue || !data::BookDisponible(n))
            continue;
        // The submenu is made only when its first installed book is found, so a group with none
        // gets no submenu.
        if (!sousMenu)
            sousMenu = menu->addMenu(libelle);
        actionLivres[n] = Entree(sousMenu, data::NomBook(n), QStringLiteral("SelectionLivre"), {}, n);
    }
    suivant += nombre;
}

// The Script menu from its table alone.
void FenPrincipale::ConstruireScript()
{
    AjouterLignes(menuBar()->addMenu(QStringLiteral("Script")), std::begin(script), std::end(script));
}

void FenPrincipale::ConstruireOutil()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Outil"));
    AjouterLignes(menu, std::begin(outil), std::end(outil));
    // Placed after the table's closing separator, with its text built from siteXhtml.
    Entree(menu, QStringLiteral("Conversion XHTML ") + Utf8(siteXhtml), QStringLiteral("ConversionXHTML"));
}

// The Web menu from its table alone.
void FenPrincipale::ConstruireWeb()
{
    AjouterLignes(menuBar()->addMenu(QStringLiteral("Web")), std::begin(web), std::end(web));
}

// The A propos menu from its table alone.
void FenPrincipale::ConstruireAPropos()
{
    AjouterLignes(menuBar()->addMenu(QStringLiteral("A propos")), std::begin(aPropos), std::end(aPropos));
}

// Builds the button bar from boutons, then a second bar holding the window list and the reference
// field, and places that second bar with DisposerBarres.
void FenPrincipale::ConstruireBarreOutils()
{
    QToolBar* barre = addToolBar(QStringLiteral("barre d'outils"));
    barre->setCursor(Qt::PointingHandCursor);
    barre->setIconSize(QSize(32, 32));
    for (const Bouton& b : boutons) {
        // With no menu given, the action appears only on the bar, yet shares a command family with
        // any menu entry of the same name.
        QAction* action = Entree(nullptr, Utf8(b.texte), Utf8(b.commande));
        action->setIcon(Image(b.image));
        barre->addAction(action);
        if (b.separateurApres)
            barre->addSeparator();
    }
    barreBoutons = barre;
    // The window list and the reference field, the quickest way to a verse,
    // have a bar of their own: beside the buttons when the window can hold
    // both, else on a second row, never behind the bar's overflow button.
    barreSaisie = addToolBar(QStringLiteral("liste des fenêtres et référence"));
    barreSaisie->setCursor(Qt::PointingHandCursor);
    const QFont police = PoliceCaracteres();
    listeFenetres = new QComboBox(this);
    listeFenetres->setFont(police);
    // A blank item of 50 spaces gives the list its width before any window is listed.
    listeFenetres->addItem(QString(50, QLatin1Char(' ')));
    barreSaisie->addWidget(listeFenetres);
    barreSaisie->addSeparator();
    ligneReference = new QLineEdit(this);
    ligneReference->setFont(police);
    ligneReference->setStyleSheet(QStringLiteral("background-color: white"));
    // Starts from the stored reference.
    ligneReference->setText(selections.selectedReference);
    // An empty field says what it is for.
    ligneReference->setPlaceholderText(Utf8(exempleReference));
    ligneReference->setToolTip(Utf8(aideReference));
    // The field takes the room its row leaves.
    ligneReference->setSizePolicy(QSizePolicy::Expanding, ligneReference->sizePolicy().verticalPolicy());
    // Must follow setFont, since the minimum width is measured with the field's font.
    DimensionnerReference();
    barreSaisie->addWidget(ligneReference);
    // A reference is what the reader types first in the main window; a
    // window of the area, once open, takes the keyboard. The reference of
    // the last run is offered whole: a reference typed replaces it.
    outils::ui::DonnerClavier(ligneReference);
    ligneReference->selectAll();
    // Once a reference has opened, its window has the keyboard: a click
    // on the field brings it back with the reference offered whole, as an
    // address bar does; so does Escape from the menu bar, when the field
    // had the keyboard before Alt.
    outils::ui::OffrirEnEntier(ligneReference, true);
    // Return in the field runs the command "NouvelleReference", disabled
    // like any other until it is connected.
    auto* nouvelle = new QAction(this);
    nouvelle->setEnabled(false);
    // Parented to the window but placed in no menu or bar, so it only serves the field.
    commandes[QStringLiteral("NouvelleReference")] << nouvelle;
    connect(ligneReference, &QLineEdit::returnPressed, nouvelle, &QAction::trigger);
    // After the answer, a window opened or the reference refused and its
    // box closed, the reference is offered whole: the next one typed
    // replaces it instead of adding to it ("Jean 3.99Jean 3.16").
    connect(ligneReference, &QLineEdit::returnPressed, ligneReference, &QLineEdit::selectAll);
    barreSaisie->addSeparator();
    // Last, because the decision needs both bars with their contents.
    DisposerBarres();
}

// Sets the field's minimum width so a long sample reference fits whole.
void FenPrincipale::DimensionnerReference()
{
    // Room for a long reference as typed: the field's own edges, measured
    // as its width hint measures its 17 'x', around the text.
    const QFontMetrics mesure(ligneReference->font());
    // QLineEdit's width hint is its edges plus 17 'x', so subtracting the 17 'x' leaves the edges
    // alone. This holds only while the hint is built that way.
    const int bords = ligneReference->sizeHint().width() - 17 * mesure.horizontalAdvance(QLatin1Char('x'));
    // Edges plus the width of the sample text give the smallest field that shows it in full.
    ligneReference->setMinimumWidth(bords + mesure.horizontalAdvance(QStringLiteral("1 Corinthiens 13.4-7 ")));
}

// Puts the reference bar beside the buttons when both fit the window width, and on a new row
// otherwise.
void FenPrincipale::DisposerBarres()
{
    // A bar the user moved elsewhere is left where it is.
    if (!barreSaisie || toolBarArea(barreBoutons) != Qt::TopToolBarArea
        || toolBarArea(barreSaisie) != Qt::TopToolBarArea)
        return;
    // The style's spacing between bar items, counted once between the two bars.
    const int espace = style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, this);
    // For example, buttons of 900, a spacing of 6 and a reference bar of 400 need 1306. A
    // 1400-wide window holds them on one line; a 1200-wide one does not.
    const bool uneLigne =
        barreBoutons->sizeHint().width() + espace + barreSaisie->sizeHint().width() <= width();
    // A break before the reference bar means it already sits on a second row. When the wanted
    // layout is already in place, nothing is changed, so no second break is inserted.
    if (uneLigne == !toolBarBreak(barreSaisie))
        return;
    if (uneLigne)
        removeToolBarBreak(barreSaisie);
    else
        insertToolBarBreak(barreSaisie);
}
