/*
 * Windows that compare one chapter in two, three or four versions side by side. FenVersions does
 * all the work, and Fen2Versions, Fen3Versions and Fen4Versions only fix the count and the
 * registry. OuvrirFenVersions checks the count, writes the first page with the static
 * ComposerPage, and builds the matching subclass. Composer later rebuilds the page from the
 * version combos. Records hold the version list and are read back through one shared reader per
 * count. A single Inscription helper registers each count's class, record kind and dialog command.
 */
#include "windows/comparison/fenversions.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/ui/principale.h"
#include "model/livres.h"
#include "pages/ui/presse_papiers.h"
#include "pages/versions.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "windows/comparison/combos.h"
#include "windows/comparison/core/copieversions.h"
#include "windows/comparison/core/etats.h"
#include "windows/comparison/dialversions.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/parties.h"

namespace {

// Maps a count to its registry: 2 and 3 have their own, and every other value gives the
// four-version registry. The count must therefore be checked first, as OuvrirFenVersions does.
bureau::Registre RegistreDe(int nombre)
{
    return nombre == 2 ? bureau::Registre2Versions
                       : nombre == 3 ? bureau::Registre3Versions : bureau::Registre4Versions;
}

void LireVersions(const QByteArray& enregistrement, int nombre)
{
    // `nombre` tells the state reader how many version fields the record holds. The geometry is
    // applied only when a window opened.
    const bureau::ChampsEnregistrement champs(enregistrement);
    const comparaison::EtatVersions e = comparaison::LireEtatVersions(champs, nombre);
    if (OuvrirFenVersions(e.versions, e.livre, e.chapitre, e.filtre, e.notes, e.inter))
        bureau::AppliquerGeometrie(champs.geometrie());
}

// Builds a registration with one record kind and one command. `dialogue` is a plain function
// pointer, so only captureless lambdas fit. The command lambda captures it and creates a new
// dialog each time the command runs.
bureau::InscriptionFenetre Inscription(const char* classe, const char* genre, bureau::LecteurEnregistrement lecteur,
                                       const char* commande, QWidget* (*dialogue)())
{
    return {classe,
            {{genre, lecteur}},
            {{commande, [dialogue] { outils::ui::OuvrirCentre(dialogue(), bureau::FenetrePrincipale()); }, {},
              &bureau::AbsenceVersions}},
            {}};
}

} // namespace

FenVersions::FenVersions(const QVector<int>& versions, int livre_, int chapitre_, const QByteArray& filtre, int notes,
                         bool interlineaire_, const QString& page, bureau::Registre registre)
    : FenParChapitre(page, registre, livre_, chapitre_),
      interlineaire(interlineaire_)
{
    // No version in the first title: the page's own title names them.
    setWindowTitle(data::NomLivre(livre) + QLatin1Char(' ') + QString::number(chapitre));
    // One combo per version, in the order given; Versions() reads them back in that same order.
    for (int version : versions)
        comparaison::ResserrerCombo(AjouterChoixVersion(version)->Combo());
    AjouterOptions(filtre, 1, notes);
    AjouterCaseNotes();
    // The slider runs over every chapter of the Bible by global number and starts at this chapter.
    AjouterCurseur(1, data::NombreChapitresBible, data::NumeroChapitre(livre, chapitre), false);
    AjouterAudio();
    AjouterBoutonCopie();
    AjouterBoutonImpression();
    AjouterVue();
}

QVector<int> FenVersions::Versions() const
{
    QVector<int> versions;
    // Reads every version choice of the window, so the list reflects the combos' current picks
    // rather than the constructor's arguments.
    for (const ChoixVersion* choix : Choix())
        versions << choix->Version();
    return versions;
}

bool FenVersions::ComposerPage(const QVector<int>& v, int livre, int chapitre, const QByteArray& filtre,
                               bool interlineaire, const QString& page)
{
    // The count picks the page writer; sizes outside 2 to 4 write nothing and return false.
    switch (v.size()) {
    case 2:
        return data::Afficher2Versions(v[0], v[1], livre, chapitre, filtre, interlineaire, page);
    case 3:
        return data::Afficher3Versions(v[0], v[1], v[2], livre, chapitre, filtre, interlineaire, page);
    case 4:
        return data::Afficher4Versions(v[0], v[1], v[2], v[3], livre, chapitre, filtre, interlineaire, page);
    default:
        return false;
    }
}

bool FenVersions::Composer()
{
    // The page is reloaded even when it could not be written, as after
    // every change: the view shows what the file holds.
    ComposerPage(Versions(), livre, chapitre, Filtre(), interlineaire, Page());
    return true;
}

void FenVersions::Copier()
{
    // Reported only when some version's chapter was copied.
    data::CopierBible(comparaison::CopieVersions(Versions(), livre, chapitre),
                      QStringLiteral("CHAPITRES COPIÉS DANS LE PRESSE-PAPIERS !"));
}

QByteArray FenVersions::Enregistrement() const
{
    // The record takes the version list as read from the combos, in combo order.
    return bureau::EnregistrementVersions(Versions(), livre, chapitre, QString::fromLatin1(Filtre()), Notes(),
                                          interlineaire);
}

Fen2Versions::Fen2Versions(int version1, int version2, int livre, int chapitre, const QByteArray& filtre, int notes,
                           bool interlineaire, const QString& page)
    : FenVersions({version1, version2}, livre, chapitre, filtre, notes, interlineaire, page, bureau::Registre2Versions)
{
}

Fen3Versions::Fen3Versions(int version1, int version2, int version3, int livre, int chapitre,
                           const QByteArray& filtre, int notes, bool interlineaire, const QString& page)
    : FenVersions({version1, version2, version3}, livre, chapitre, filtre, notes, interlineaire, page,
                  bureau::Registre3Versions)
{
}

Fen4Versions::Fen4Versions(int version1, int version2, int version3, int version4, int livre, int chapitre,
                           const QByteArray& filtre, int notes, bool interlineaire, const QString& page)
    : FenVersions({version1, version2, version3, version4}, livre, chapitre, filtre, notes, interlineaire, page,
                  bureau::Registre4Versions)
{
}

FenVersions* OuvrirFenVersions(const QVector<int>& v, int livre, int chapitre, const QByteArray& filtre, int notes,
                               bool interlineaire)
{
    // Counts outside 2 to 4 return null before a slot is taken. This also keeps RegistreDe and the
    // subclass choice below in step.
    if (v.size() < 2 || v.size() > 4)
        return nullptr;
    return ouverture::Ouvrir(
        RegistreDe(v.size()),
        [&](const QString& page) {
            // The window opens on whatever the composer could write.
            FenVersions::ComposerPage(v, livre, chapitre, filtre, interlineaire, page);
            return true;
        },
        [&](const QString& page) -> FenVersions* {
            // The subclass is chosen by count, matching RegistreDe's registry. After the check
            // above, a count that is neither 2 nor 3 can only be 4.
            if (v.size() == 2)
                return new Fen2Versions(v[0], v[1], livre, chapitre, filtre, notes, interlineaire, page);
            if (v.size() == 3)
                return new Fen3Versions(v[0], v[1], v[2], livre, chapitre, filtre, notes, interlineaire, page);
            return new Fen4Versions(v[0], v[1], v[2], v[3], livre, chapitre, filtre, notes, interlineaire, page);
        });
}

void bureau::Lire2Versions(const QByteArray& enregistrement)
{
    LireVersions(enregistrement, 2);
}

void bureau::Lire3Versions(const QByteArray& enregistrement)
{
    LireVersions(enregistrement, 3);
}

void bureau::Lire4Versions(const QByteArray& enregistrement)
{
    LireVersions(enregistrement, 4);
}

bureau::InscriptionFenetre InscriptionDeuxVersions()
{
    return Inscription("Fen2Versions", bureau::genre::DeuxVersions, &bureau::Lire2Versions, "Comparer2Versions",
                       [] { return static_cast<QWidget*>(new Dial2Versions(nullptr)); });
}

bureau::InscriptionFenetre InscriptionTroisVersions()
{
    return Inscription("Fen3Versions", bureau::genre::TroisVersions, &bureau::Lire3Versions, "Comparer3Versions",
                       [] { return static_cast<QWidget*>(new Dial3Versions(nullptr)); });
}

bureau::InscriptionFenetre InscriptionQuatreVersions()
{
    return Inscription("Fen4Versions", bureau::genre::QuatreVersions, &bureau::Lire4Versions, "Comparer4Versions",
                       [] { return static_cast<QWidget*>(new Dial4Versions(nullptr)); });
}
