#include "search/ui/dialrecherchelivre.h"

#include "app/globals.h"
#include "app/messages.h"
#include "app/ui/police.h"
#include "library/catalogue_livres.h"
#include "modules/conteneur.h"
#include "search/lancement.h"
#include "search/recherche_livre.h"
#include "tools/ui/cadre.h"
#include "windows/reading/ouverture.h"
#include "windows/reference/fenwebimprimer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

dialrecherchelivre::dialrecherchelivre(int livre_)
    : QWidget(nullptr),
      livre(livre_)
{
    outils::ui::PreparerCadre(this, QStringLiteral("Rechercher dans le livre"));
    auto* titre = outils::ui::Etiquette(data::NomBook(livre));
    auto* auteur = outils::ui::Etiquette(data::NomAuteur(livre), QStringLiteral("color: dodgerblue"));
    mot_recherche = outils::ui::Champ(QStringLiteral("background-color: white"), selections.selectedMotLivre);
    auto* groupe = new QGroupBox;
    auto* colonne = new QVBoxLayout(groupe);
    const char* const libelles[5] = {"L'un des mots", "Tous les mots", "Singulier et pluriel français",
                                     "Conjugaison française du verbe", "Phrase exacte"};
    for (int i = 0; i < 5; ++i) {
        options[i] = new QRadioButton(QString::fromUtf8(libelles[i]));
        options[i]->setCursor(Qt::PointingHandCursor);
        options[i]->setFont(PoliceCaracteres());
        // None is checked for a saved option outside 1 to 5.
        options[i]->setChecked(selections.selectedOptionLivre == i + 1);
        colonne->addWidget(options[i]);
    }
    auto* bouton = outils::ui::Bouton(QStringLiteral("Rechercher"));
    outils::ui::Disposer(this, {titre, auteur, mot_recherche, groupe, bouton});

    // Connected after the preset, which thus calls none of them.
    connect(options[0], &QRadioButton::toggled, this, &dialrecherchelivre::selectionUnMot);
    connect(options[1], &QRadioButton::toggled, this, &dialrecherchelivre::selectionTousMots);
    connect(options[2], &QRadioButton::toggled, this, &dialrecherchelivre::selectionSingulierPluriel);
    connect(options[3], &QRadioButton::toggled, this, &dialrecherchelivre::selectionConjugaison);
    connect(options[4], &QRadioButton::toggled, this, &dialrecherchelivre::selectionPhrase);
    connect(mot_recherche, &QLineEdit::returnPressed, this, &dialrecherchelivre::Rechercher);
    connect(bouton, &QPushButton::clicked, this, &dialrecherchelivre::Rechercher);
}

void dialrecherchelivre::selectionUnMot(bool coche)
{
    if (coche)
        selections.selectedOptionLivre = 1;
}

void dialrecherchelivre::selectionTousMots(bool coche)
{
    if (coche)
        selections.selectedOptionLivre = 2;
}

void dialrecherchelivre::selectionSingulierPluriel(bool coche)
{
    if (coche)
        selections.selectedOptionLivre = 3;
}

void dialrecherchelivre::selectionConjugaison(bool coche)
{
    if (coche)
        selections.selectedOptionLivre = 4;
}

void dialrecherchelivre::selectionPhrase(bool coche)
{
    if (coche)
        selections.selectedOptionLivre = 5;
}

void dialrecherchelivre::Rechercher()
{
    const QString texte = mot_recherche->text();
    const find::RechercheLivre r = find::RechercherLivre(livre, texte, selections.selectedOptionLivre);
    if (r.issue == find::IssueRechercheLivre::TexteVide) {
        outils::Message(r.message);
        return;
    }
    selections.selectedMotLivre = find::MotSaisi(texte);
    if (r.issue == find::IssueRechercheLivre::ToutInterdit) {
        outils::Message(r.message);
        return;
    }
    // A result page that cannot be written: nothing more, the dialog stays.
    const QString page = ouverture::PageSuivante();
    if (!data::EcrireFichier(page, r.page))
        return;
    if (r.issue == find::IssueRechercheLivre::Trouve)
        ouverture::Installer(bureau::NombreRegistres, -1, new FenWebImprimer(page, num_fenetre));
    else
        outils::Message(r.message.toHtmlEscaped());
    close();
}
