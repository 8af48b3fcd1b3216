#include "search/ui/dialrecherchelivre.h"

#include "library/catalogue_livres.h"
#include "modules/conteneur.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "search/lancement.h"
#include "search/recherche_livre.h"
#include "search/ui/radiosrecherche.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/reading/ouverture.h"
#include "windows/reference/fenwebimprimer.h"

#include <QGridLayout>
#include <QLineEdit>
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
    QVBoxLayout* colonne = nullptr;
    auto* groupe = find::ui::Groupe(find::ui::LibellesOptions, options, selections.selectedOptionLivre, colonne);
    auto* bouton = outils::ui::Bouton(QStringLiteral("Rechercher"));
    outils::ui::Disposer(this, {titre, auteur, mot_recherche, groupe, bouton});
    // The keyboard is in the word field, the last word offered whole:
    // typing replaces it, where the cursor at its end would add to it
    // ("humilitéaimer").
    mot_recherche->selectAll();
    outils::ui::DonnerClavier(mot_recherche);

    // Connected after the preset, which thus calls none of them.
    find::ui::Connecter(this, options, selections.selectedOptionLivre);
    connect(bouton, &QPushButton::clicked, this, &dialrecherchelivre::Rechercher);
    outils::ui::ValiderParEntree(this, bouton);
}

void dialrecherchelivre::Rechercher()
{
    const QString texte = mot_recherche->text();
    const find::RechercheLivre r = find::RechercherLivre(livre, texte, selections.selectedOptionLivre);
    // A message about the text leaves the dialog open, the text offered
    // whole for the next one.
    if (r.issue == find::IssueRechercheLivre::TexteVide) {
        outils::Message(r.message);
        outils::ui::ProposerTexte(mot_recherche);
        return;
    }
    selections.selectedMotLivre = find::MotSaisi(texte);
    if (r.issue == find::IssueRechercheLivre::ToutInterdit) {
        outils::Message(r.message);
        outils::ui::ProposerTexte(mot_recherche);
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
