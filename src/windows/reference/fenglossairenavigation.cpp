/*
 * Shows one glossary entry of a version, a commentary or a library book in a window that composes
 * its own first page, named after the window number, before its view exists. The entry is composed
 * by the composer that matches the type, and the record stores the module as the abbreviation from
 * that type's catalog; reading the record turns the abbreviation back into a number. The
 * registration adds the record reader, a Strong search command and the link factory that builds
 * these windows.
 */
#include "windows/reference/fenglossairenavigation.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "desktop/ui/principale.h"
#include "library/catalogue_livres.h"
#include "model/catalogues.h"
#include "pages/pagesentrees.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/core/strong.h"
#include "windows/reference/dialstrong.h"

FenGlossaireNavigation::FenGlossaireNavigation(int numero, int type_, int module_, const QByteArray& entree_)
    : FenHistorique(QString::number(numero) + QStringLiteral(".html"), bureau::RegistreGlossaireNavigation,
                    QString::number(numero) + QStringLiteral(".html")),
      type(type_),
      module(module_),
      entree(entree_)
{
    setWindowTitle(QStringLiteral("fenêtre web"));
    AjouterRetourAvance();
    AjouterBoutonImpression();
    // The window writes its first page itself, before its view loads it.
    Composer();
    AjouterVue();
}

bool FenGlossaireNavigation::ComposerPage(int type, int module, const QByteArray& entree, const QString& page)
{
    if (type == 3)
        return data::AfficherGlossaireLivre(module, entree, page);
    if (type == 2)
        return data::AfficherGlossaireCommentaire(module, entree, page);
    return data::AfficherGlossaire(module, entree, page);
}

bool FenGlossaireNavigation::Composer()
{
    // Page() is always the window's own page name, so the entry lands on the first page; the
    // composer's result is dropped and true is returned even when it fails.
    ComposerPage(type, module, entree, Page());
    return true;
}

QByteArray FenGlossaireNavigation::Enregistrement() const
{
    // A type outside 1 to 3 leaves the abbreviation empty, so the record carries an empty version.
    QString abreviation;
    if (type == 1)
        abreviation = data::AbbreviationVersion(module);
    else if (type == 2)
        abreviation = data::AbbreviationCommentaire(module);
    else if (type == 3)
        abreviation = data::AbbreviationBook(module);
    return bureau::EnregistrementGlossaireNavigation(type, abreviation, QString::fromUtf8(entree));
}

FenGlossaireNavigation* OuvrirGlossaire(int type, int module, const QByteArray& entree)
{
    return ouverture::Ouvrir(bureau::RegistreGlossaireNavigation, ouverture::SansPage, [&](const QString&) {
        // The page name handed in is ignored; the window takes its page name from num_fenetre.
        return new FenGlossaireNavigation(num_fenetre, type, module, entree);
    });
}

void bureau::LireGlossaireNavigation(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const int type = champs.entier(balise::Type);
    // Without a version field the module stays 1. With the field and a type such as 0, no branch
    // matches and module 1 is opened too; a lookup that returns 0 or less stops the reopening
    // below.
    int module = 1;
    if (champs.present(balise::Version)) {
        const QString abreviation = QString::fromUtf8(champs.texte(balise::Version));
        if (type == 3)
            module = data::NumeroBook(abreviation);
        else if (type == 2)
            module = data::NumeroCommentaire(abreviation);
        else if (type == 1)
            module = data::NumeroVersion(abreviation);
    }
    if (module <= 0)
        return;
    // Geometry is applied only when a window was actually opened.
    if (OuvrirGlossaire(type, module, champs.texte(balise::Entree)))
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionGlossaireNavigation()
{
    // The command opens the Strong search dialog centred on the main window and is paired with a
    // check on the Strong commentary; the last lambda installs the factory that lets links create
    // glossary windows.
    return {"FenGlossaireNavigation",
            {{bureau::genre::GlossaireNavigation, &bureau::LireGlossaireNavigation}},
            {{"RechercherStrong", [] { outils::ui::OuvrirCentre(new dialstrong, bureau::FenetrePrincipale()); }, {},
              [] { return bureau::AbsenceCommentaire(strong::CommentaireStrong); }}},
            [] {
                lien::Fabriques().glossaire = [](int numero, int type, int module, const QByteArray& entree) {
                    return new FenGlossaireNavigation(numero, type, module, entree);
                };
            }};
}
