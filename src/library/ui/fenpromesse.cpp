/*
 * Shows one promise in one version. The window holds the promise number and its reference, both
 * fixed when it is built, and Composer, Copier and the record all work from that number with the
 * current version and options. Openers go through ouverture::Ouvrir with a page writer and a
 * window builder, and a record's numbers are brought into range before the window reopens.
 */
#include "library/ui/fenpromesse.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "library/promesses.h"
#include "library/ui/lectures.h"
#include "model/catalogues.h"
#include "runtime/globals.h"
#include "windows/reading/ouverture.h"

// Only the first 255 bytes of the reference are kept.
FenPromesse::FenPromesse(int version, const QByteArray& reference_, const QByteArray& filtre, qint64 numero_,
                         int notes, const QString& page)
    : FenLecture(page, bureau::RegistrePromesse),
      reference(reference_.left(255)),
      numero(numero_)
{
    setWindowTitle(QStringLiteral("fenêtre promesse"));
    AjouterChoixVersion(version);
    AjouterOptions(filtre, 1, notes);
    AjouterCaseNotes();
    AjouterBoutonCopie();
    AjouterBoutonImpression();
    AjouterVue();
}

bool FenPromesse::Composer()
{
    return data::AfficherPromesse(Version(), reference, Filtre(), numero, Page());
}

void FenPromesse::Copier()
{
    data::CopierPromesse(Version(), numero);
}

QByteArray FenPromesse::Enregistrement() const
{
    return bureau::EnregistrementPromesse(Version(), long(numero), Notes());
}

FenPromesse* OuvrirFenPromesse(int version, qint64 numero, int notes)
{
    const QByteArray filtre = data::FiltreLectures(notes);
    QByteArray reference;
    // Both lambdas capture reference by reference, so the window is built with whatever value it
    // holds after the page writer has run.
    return ouverture::Ouvrir(
        bureau::RegistrePromesse,
        [&](const QString& page) { return data::AfficherPromesse(version, reference, filtre, numero, page); },
        [&](const QString& page) { return new FenPromesse(version, reference, filtre, numero, notes, page); });
}

void bureau::LirePromesse(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    // The version is recorded by its number: one outside the catalog is the
    // default version's.
    int version = champs.entier(balise::Version);
    if (version < 1 || version > data::NombreVersionsCatalogue)
        version = data::VersionParDefaut;
    int numero = champs.entier(balise::R);
    // A number outside 0 to the promise count becomes 0, the value the menu entry passes: a record
    // holding 900 reopens with 0.
    if (numero < 0 || numero > data::NombrePromesses)
        numero = 0;
    if (OuvrirFenPromesse(version, numero, champs.entier(balise::Notes)))
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionPromesse()
{
    return {"FenPromesse",
            {{bureau::genre::Promesse, &bureau::LirePromesse}},
            {{"Promesse", [] { OuvrirFenPromesse(selections.selectedVersion, 0, 1); }, {}, &bureau::AbsenceVersions}},
            {}};
}
