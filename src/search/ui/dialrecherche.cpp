/*
 * Builds the Bible search dialog from the shared search selections and, on "Rechercher", writes
 * the version, the words and the histogram choice back into them before the search starts. The
 * three radio boxes come from find::ui::Groupe, which receives the label list, the radio array and
 * the stored number, and sets `colonne` to the column layout of the box it made.
 * find::ui::Connecter then ties each array to its selection field. boutonClique builds one
 * Demande, hands find::Lancer two openers over it, and closes the dialog unless the outcome is
 * AucunResultat.
 */
#include "search/ui/dialrecherche.h"

#include "runtime/globals.h"
#include "search/lancement.h"
#include "search/ui/fenrecherche.h"
#include "search/ui/radiosrecherche.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/reading/ouverture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The parts of a testament begin with three blanks.
const char* const gammesLivres[14] = {
    "Bible",
    "Ancien Testament",
    "   Pentateuque",
    "   Livres historiques",
    "   Livres poétiques",
    "   Livres prophétiques",
    "   Livres deutérocanoniques",
    "Nouveau Testament",
    "   Évangiles",
    "   Actes",
    "   Épîtres de Paul",
    "   Hébreux",
    "   Épîtres générales",
    "   Apocalypse",
};

// The two presentation labels, for the affichages box of two radios.
const char* const affichagesResultats[2] = {
    "Versets séparés",
    "Versets regroupés",
};

} // namespace

DialRecherche::DialRecherche(QWidget* parent)
    : QWidget(parent)
{
    outils::ui::PreparerCadre(this, QStringLiteral("Rechercher dans la Bible"));
    const QFont police = PoliceCaracteres();

    auto* grille = new QGridLayout;
    image = new QLabel;
    image->setPixmap(QPixmap(resDir + QStringLiteral("/images/app.png")));
    // The image spans rows 0 to 2 of column 0.
    grille->addWidget(image, 0, 0, 3, 1);

    const char* const textes[5] = {"Version", "Mot(s)", "Option", "Gamme de livres", "Affichage"};
    // Row and column of each label: "Version" and "Mot(s)" sit above the combo (row 1) and the
    // word field (row 3); the last three labels share row 4, above the three boxes of row 5.
    const int places[5][2] = {{0, 1}, {2, 1}, {4, 1}, {4, 2}, {4, 3}};
    for (int i = 0; i < 5; ++i) {
        etiquettes[i] = new QLabel(QString::fromUtf8(textes[i]));
        etiquettes[i]->setFont(police);
        etiquettes[i]->setStyleSheet(QStringLiteral("color: #FF4500"));
        grille->addWidget(etiquettes[i], places[i][0], places[i][1]);
    }

    // Row 0 searches every installed version; row k the k-th of them.
    comboVersion = new QComboBox;
    comboVersion->setFont(police);
    comboVersion->setCursor(Qt::PointingHandCursor);
    ouverture::RemplirVersions(comboVersion, selections.selectedVersionRecherche);
    comboVersion->insertItem(0, QStringLiteral("[Toutes les versions]"), 0);
    // The lookup comes after the insertion, so a stored 0 finds the all-versions row; a number
    // matching no row gives -1.
    int ligne = comboVersion->findData(selections.selectedVersionRecherche);
    // A version no longer installed presets the first installed one (none
    // installed: the only row).
    if (ligne < 0)
        ligne = comboVersion->count() > 1 ? 1 : 0;
    comboVersion->setCurrentIndex(ligne);
    grille->addWidget(comboVersion, 1, 1, 1, 3);

    champMots = new QLineEdit;
    champMots->setFont(police);
    champMots->setStyleSheet(QStringLiteral("background-color: white"));
    champMots->setText(selections.selectedMot);
    grille->addWidget(champMots, 3, 1, 1, 3);

    // The buttons of each box stay at its top however tall the range box
    // makes the row.
    QVBoxLayout* colonne = nullptr;
    using find::ui::Groupe;
    grille->addWidget(Groupe(find::ui::LibellesOptions, options, selections.selectedOption, colonne), 5, 1);
    // `colonne` is overwritten by every Groupe call. This stretch therefore goes to the options
    // box, while the checkbox and the final stretch go to the presentation box made last.
    colonne->addStretch();
    grille->addWidget(Groupe(gammesLivres, gammes, selections.selectedGamme, colonne), 5, 2);
    grille->addWidget(Groupe(affichagesResultats, affichages, selections.selectedAffichage, colonne), 5, 3);
    caseHistogramme = new QCheckBox(QStringLiteral("Histogramme"));
    caseHistogramme->setFont(police);
    caseHistogramme->setCursor(Qt::PointingHandCursor);
    // Histogramme is a global holding 1 for checked; boutonClique writes it back as 1 or 0.
    caseHistogramme->setChecked(Histogramme == 1);
    colonne->addWidget(caseHistogramme);
    colonne->addStretch();

    bouton = new QPushButton(QStringLiteral("Rechercher"));
    bouton->setFont(police);
    bouton->setCursor(Qt::PointingHandCursor);
    grille->addWidget(bouton, 6, 0, 1, 4);

    setLayout(grille);
    // The last search offered whole: typing replaces it.
    champMots->selectAll();
    outils::ui::DonnerClavier(champMots);

    // Connected last, so that the presets reach no slot. Enter, in the
    // word field or elsewhere, searches.
    outils::ui::ValiderParEntree(this, bouton);
    connect(bouton, &QPushButton::clicked, this, &DialRecherche::boutonClique);
    find::ui::Connecter(this, options, selections.selectedOption);
    find::ui::Connecter(this, gammes, selections.selectedGamme);
    find::ui::Connecter(this, affichages, selections.selectedAffichage);
}

void DialRecherche::boutonClique()
{
    // 0, the data of the all-versions row, asks for every version.
    selections.selectedVersionRecherche = comboVersion->currentData().toInt();
    const QString texte = champMots->displayText();
    // The selections keep the form MotSaisi returns, while the raw text goes into the Demande.
    selections.selectedMot = find::MotSaisi(texte);
    Histogramme = caseHistogramme->isChecked() ? 1 : 0;

    const find::Demande demande =
        find::DemandeSaisie(selections.selectedVersionRecherche, texte, selections.selectedOption,
                            selections.selectedGamme, selections.selectedAffichage, Histogramme == 1);
    find::Ouvreurs ouvreurs;
    // Both openers refer to the local demande, which lives only until boutonClique returns. The
    // results opener reports whether a window was actually opened.
    ouvreurs.resultats = [&demande](int version, const QStringList& mots, const QStringList& refs) {
        return OuvrirResultatsRecherche(demande, version, mots, refs) != nullptr;
    };
    ouvreurs.histogramme = [&demande](int version, const QStringList& refs) {
        OuvrirHistogramme(demande, version, refs);
    };
    // Nothing found: the user changes the search in the dialog, the words
    // offered whole as when it opened.
    if (find::Lancer(demande, ouvreurs) != find::Issue::AucunResultat)
        close();
    else
        outils::ui::ProposerTexte(champMots);
}
