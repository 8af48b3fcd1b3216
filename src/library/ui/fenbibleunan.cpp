/*
 * Shows the one-year reading plan for one version and keeps a day offset, decalage, that Back and
 * Forward change by one before the page is composed again. Composer and Copier both pass that
 * offset on, so the shown page and the copy follow the same day, while the record keeps only the
 * version and the notes. The window opens through ouverture::Ouvrir, which is given a writer for
 * the first page at offset 0 and a builder for the window.
 */
#include "library/ui/fenbibleunan.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "library/plan.h"
#include "library/ui/lectures.h"
#include "runtime/globals.h"
#include "windows/reading/ouverture.h"

FenBibleUnAn::FenBibleUnAn(int version, int notes, const QString& page)
    : FenLecture(page, bureau::RegistreBibleUnAn)
{
    setWindowTitle(QStringLiteral("La Bible en un an"));
    AjouterChoixVersion(version);
    AjouterOptions("111111111", 1, notes);
    AjouterCaseNotes();
    AjouterBoutonCopie();
    AjouterRetourAvance();
    AjouterBoutonImpression();
    AjouterVue();
}

bool FenBibleUnAn::Composer()
{
    return data::AfficherBibleUnAn(Version(), Filtre(), Page(), decalage);
}

void FenBibleUnAn::Back()
{
    // The offset has no bound: stepping back from 0 gives -1, the day before today, and Forward
    // from there gives 0 again.
    --decalage;
    AfficherPage();
}

void FenBibleUnAn::Forward()
{
    ++decalage;
    AfficherPage();
}

void FenBibleUnAn::Copier()
{
    data::CopierBibleUnAn(Version(), decalage);
}

QByteArray FenBibleUnAn::Enregistrement() const
{
    return bureau::EnregistrementBibleUnAn(Version(), Notes());
}

FenBibleUnAn* OuvrirFenBibleUnAn(int version, int notes)
{
    return ouverture::Ouvrir(
        bureau::RegistreBibleUnAn,
        [&](const QString& page) { return data::AfficherBibleUnAn(version, data::FiltreLectures(notes), page, 0); },
        [&](const QString& page) { return new FenBibleUnAn(version, notes, page); });
}

void bureau::LireBibleUnAn(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    if (OuvrirFenBibleUnAn(champs.version(balise::Version), champs.entier(balise::Notes)))
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionBibleUnAn()
{
    // The menu entry passes notes 1, so FiltreLectures turns on all nine options.
    return {"FenBibleUnAn",
            {{bureau::genre::BibleUnAn, &bureau::LireBibleUnAn}},
            {{"Bible1An", [] { OuvrirFenBibleUnAn(selections.selectedVersion, 1); }, {}, &bureau::AbsenceVersions}},
            {}};
}
