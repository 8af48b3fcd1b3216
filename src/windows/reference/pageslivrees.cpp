/*
 * Builds the commands of the "Script" and "A propos" menus that show a page, and tells which
 * resDir names are shipped pages or their sized copies. The table pagesLivrees is the one list
 * that PageDeCopie, PageScripts and Commandes all read, so a row added there gets its menu command
 * and its script rights at once. The page openers hand ouverture::Ouvrir two steps: the first
 * writes the page and the record and may refuse; the second makes the window.
 */
#include "windows/reference/pageslivrees.h"

#include "desktop/enregistrements.h"
#include "modules/pagesmodules.h"
#include "pages/listemodules.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/ui/cadre.h"
#include "windows/reading/ouverture.h"
#include "windows/reference/dialapropos.h"
#include "windows/reference/fenwebimprimer.h"

#include <QFileInfo>

namespace pageslivrees {

namespace {

// The shipped pages of the two menus, by the command that shows them.
struct PageLivree {
    const char* commande;
    const char* page;
    // False: the page is shown as shipped, never copied, so PageDeCopie never gives it and
    // PageScripts matches the page name itself.
    bool copie;
};

const PageLivree pagesLivrees[] = {
    {"AProposNavigateur", "scripts/A propos du navigateur.html", true},
    {"ConvertisseurRVBHexa", "scripts/Convertisseur couleur RVB - hexa.html", true},
    {"ConvertisseurDecimalSexa", "scripts/Convertisseur decimal - sexagesimal.html", true},
    {"ConvertisseurHexaDecimal", "scripts/Convertisseur hexa - decimal.html", true},
    {"HorlogeDigitale", "scripts/Horloge digitale.html", true},
    {"HorlogeLineaire", "scripts/Horloge lineaire.html", true},
    {"HTMLCouleurPlusProche", "scripts/HTML - couleur la plus proche.html", true},
    {"HTMLCouleurs", "scripts/HTML - couleurs.html", true},
    {"HTMLJavaScript", "scripts/HTML - version de JavaScript.html", true},
    // A long list whose layout is its own: shown at its own sizes.
    {"Alsace", "scripts/Villes et villages d'Alsace.html", false},
    {"Lorvant", "scripts/Le Lorvant.html", true},
    {"Statistiques", "scripts/Statistiques.html", true},
    {"Documentation", "html/documentation.html", true},
    {"HistoriqueDesVersions", "html/historique_des_versions.html", true},
};

// The window for pages that run no scripts: the rights default to none.
FenWebImprimer* Creer(const QString& page)
{
    return new FenWebImprimer(page, num_fenetre);
}

} // namespace

QString PageDeCopie(const QString& fichier)
{
    for (const PageLivree& p : pagesLivrees) {
        const QString page = QString::fromUtf8(p.page);
        // A row without copie never matches, so a page shown as it is is never taken for a copy
        // and deleted when its window closes.
        if (p.copie && fichier == NomCopie(page))
            return page;
    }
    return QString();
}

QString MessageCopieImpossible(const QString& page, const QString& raison)
{
    return QStringLiteral("La page « %1 » ne peut pas être préparée : %2 !")
        .arg(QFileInfo(page).completeBaseName(), raison);
}

bool PageScripts(const QString& fichier)
{
    for (const PageLivree& p : pagesLivrees) {
        const QString page = QString::fromUtf8(p.page);
        // Matches the name a window actually shows: for a copied row only the copy, so the plain
        // page opened from elsewhere runs no scripts.
        if (fichier == (p.copie ? NomCopie(page) : page))
            return true;
    }
    return false;
}

QString NomCopie(const QString& page)
{
    QString copie = page;
    // chop(5) removes ".html": "scripts/Statistiques.html" gives "scripts/Statistiques
    // (taille).html"; a name without that ending keeps all of it before the suffix.
    if (copie.endsWith(QLatin1String(".html")))
        copie.chop(5);
    return copie + QStringLiteral(" (taille).html");
}

FenWebImprimer* OuvrirPageLivree(const QString& page, bool copie)
{
    const QString montree = copie ? NomCopie(page) : page;
    return ouverture::Ouvrir(
        bureau::NombreRegistres,
        [&](const QString&) {
            // No window, and no record to bring one back, for a copy that
            // could not be written; the user is told which page, and why,
            // at every try.
            QString raison;
            // The copy is written again from the page at every opening, so it follows the text
            // size chosen now.
            if (copie && !data::ChangerTailleFichier(page, montree, &raison)) {
                outils::MessageDiffere(MessageCopieImpossible(page, raison));
                return false;
            }
            // The record names the file shown, so when it is read back PageDeCopie finds the
            // shipped page behind a copy and makes the copy again.
            bureau::EcrireHTML(montree, num_fenetre);
            return true;
        },
        [&](const QString&) {
            return new FenWebImprimer(montree, num_fenetre, vue::Acces::Livree(resDir + QLatin1Char('/') + montree));
        });
}

FenWebImprimer* OuvrirListeModules()
{
    return ouverture::Ouvrir(
        bureau::NombreRegistres,
        [](const QString& page) {
            // When the list cannot be written, no record is written and no window opens.
            if (!data::AfficherListeModules(page))
                return false;
            bureau::EcrireListeModules(num_fenetre);
            return true;
        },
        &Creer);
}

QVector<bureau::CommandeFenetre> Commandes(QWidget* principale)
{
    QVector<bureau::CommandeFenetre> commandes;
    for (const PageLivree& p : pagesLivrees) {
        const QString page = QString::fromUtf8(p.page);
        const bool copie = p.copie;
        // page and copie are captured by value: the command runs long after this loop.
        commandes.append({p.commande, [page, copie] { OuvrirPageLivree(page, copie); }, {}});
    }
    commandes.append({"HTMLBase64",
                      [] {
                          const QString image = outils::ui::ChoisirFichier(
                              QStringLiteral("Ouvrir un fichier image"),
                              QStringLiteral("Images (*.png *.gif *.jpg *.jpeg)"));
                          // An empty name means the dialog was cancelled: nothing opens.
                          if (!image.isEmpty())
                              OuvrirBase64(image);
                      },
                      {}});
    commandes.append({"ListeModules", [] { OuvrirListeModules(); }, {}});
    // The box has no parent; it opens centred over principale.
    commandes.append({"APropos", [principale] { outils::ui::OuvrirCentre(new DialAPropos(nullptr), principale); }, {}});
    return commandes;
}

} // namespace pageslivrees
