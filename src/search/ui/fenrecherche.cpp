#include "search/ui/fenrecherche.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/manquants.h"
#include "desktop/restauration.h"
#include "desktop/ui/principale.h"
#include "model/catalogues.h"
#include "runtime/globals.h"
#include "search/lancement.h"
#include "search/recherche.h"
#include "search/resultats.h"
#include "search/ui/dialrecherche.h"
#include "search/ui/fengroupes.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/traiterlien.h"
#include "windows/reference/fenwebimprimer.h"

#include <QLabel>
#include <QSlider>

FenRecherche::FenRecherche(int version, const QStringList& mots_, const QStringList& refs_, int option_)
    : FenLecture(QString::number(num_fenetre) + QStringLiteral(".html"), bureau::RegistreRecherche,
                 Enregistre::ALOuverture, num_fenetre),
      mots(mots_),
      refs(refs_),
      option(option_)
{
    setWindowTitle(data::NomVersion(version) + QLatin1Char(' ') + mots.value(0));
    AjouterChoixVersion(version);
    AjouterOptions(find::FiltreResultats, 1, 0);
    AjouterCaseNotes();
    // The openers open the window only on a hit: the range is never empty.
    AjouterCurseur(1, qMax(1, refs.size()), 1);
    compteur = new QLabel(TexteCompteur(1, refs.size()));
    compteur->setAlignment(Qt::AlignCenter);
    compteur->setToolTip(QStringLiteral("Verset affiché / nombre de versets trouvés"));
    AjouterControle(compteur);
    compteur->setCursor(Qt::ArrowCursor);
    DimensionnerCompteur();
    connect(Curseur(), &QSlider::valueChanged, compteur,
            [this](int position) { compteur->setText(TexteCompteur(position, this->refs.size())); });
    AjouterBoutonImpression();
    // Unlike the openers of other windows, this one writes no page: the
    // window composes its first hit itself.
    Composer();
    AjouterVue();
}

QString FenRecherche::TexteCompteur(int position, int total)
{
    return QStringLiteral("%1 / %2").arg(position).arg(total);
}

void FenRecherche::UpdatePolice()
{
    FenLecture::UpdatePolice();
    DimensionnerCompteur();
}

void FenRecherche::DimensionnerCompteur()
{
    compteur->setFont(PoliceCaracteres());
    // As wide as the widest count it will show, whatever the digits: the
    // tool bar neither squeezes it nor moves its neighbours as it counts.
    const int total = refs.size();
    QString large = TexteCompteur(total, total);
    int chiffre = 0;
    for (char c = '0'; c <= '9'; ++c)
        chiffre = qMax(chiffre, compteur->fontMetrics().horizontalAdvance(QLatin1Char(c)));
    int largeur = compteur->fontMetrics().horizontalAdvance(large);
    for (QChar c : large) {
        if (c.isDigit())
            largeur += chiffre - compteur->fontMetrics().horizontalAdvance(c);
    }
    const QMargins marges = compteur->contentsMargins();
    compteur->setMinimumWidth(largeur + marges.left() + marges.right() + 2 * compteur->margin()
                              + compteur->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
}

bool FenRecherche::Composer()
{
    if (find::ComposerResultat(Version(), refs.value(PositionCurseur() - 1), option, Filtre(), mots, Page()))
        return true;
    // No page of this hit could be written: the view is emptied rather than
    // left on the page of another hit, under the window's first title.
    Vider(data::NomVersion(Version()) + QLatin1Char(' ') + mots.value(0));
    return false;
}

FenLecture* OuvrirResultatsRecherche(const find::Demande& demande, int version, const QStringList& mots,
                                     const QStringList& refs)
{
    if (demande.affichage == 1) {
        return ouverture::Ouvrir(
            bureau::RegistreRecherche,
            [&](const QString&) {
                find::EcrireRecordResultats(demande, version, num_fenetre);
                return true;
            },
            [&](const QString&) { return new FenRecherche(version, mots, refs, demande.option); });
    }
    return ouverture::Ouvrir(
        bureau::RegistreGroupe,
        [&](const QString&) {
            // A page that could not be written leaves the window empty.
            find::PreparerGroupes(demande, version, mots, refs, num_fenetre);
            return true;
        },
        [&](const QString&) {
            return new FenGroupes(num_fenetre, demande.mot, version, demande.option, mots, refs);
        });
}

FenWebImprimer* OuvrirHistogramme(const find::Demande& demande, int version, const QStringList& refs)
{
    return ouverture::Ouvrir(
        bureau::NombreRegistres,
        [&](const QString&) {
            find::PreparerHistogramme(demande, version, refs, num_fenetre);
            return true;
        },
        [&](const QString& page) { return new FenWebImprimer(page, num_fenetre); });
}

namespace {

// Runs the recorded search again; on a hit `ouvrir` opens its window,
// which takes the record's place. A version that could not be read whole
// (a damaged container) found nothing to go by: the window is kept,
// waiting for its module, rather than lost with its record. A chapter
// that the search could not read is said on the line of the window that
// shows the hits of the rest, as no box stops the restore.
template <typename Ouvrir>
void Relancer(const QByteArray& enregistrement, Ouvrir ouvrir)
{
    const find::Demande demande = find::DemandeEnregistree(enregistrement);
    QStringList mots, refs;
    bool illisible = false;
    data::ChapitreIllisible endommage;
    if (!find::Rechercher(demande.version, demande.texte, demande.option, demande.gamme, mots, refs, &illisible,
                          nullptr, &endommage)) {
        if (illisible)
            bureau::RemplacerFenetre(enregistrement, bureau::ModulesEndommagesTexte(enregistrement));
        return;
    }
    FenLecture* fenetre = ouvrir(demande, mots, refs);
    if (!fenetre)
        return;
    bureau::AppliquerGeometrie(bureau::ChampsEnregistrement(enregistrement).geometrie());
    if (endommage.version != 0)
        fenetre->AvisLecture(bureau::AvisChapitreIllisible(endommage));
}

} // namespace

void bureau::LireRecherche(const QByteArray& enregistrement)
{
    Relancer(enregistrement, [](const find::Demande& demande, const QStringList& mots, const QStringList& refs) {
        return OuvrirResultatsRecherche(demande, demande.version, mots, refs);
    });
}

void bureau::LireHistogramme(const QByteArray& enregistrement)
{
    Relancer(enregistrement, [](const find::Demande& demande, const QStringList&, const QStringList& refs) {
        return static_cast<FenLecture*>(OuvrirHistogramme(demande, demande.version, refs));
    });
}

bureau::InscriptionFenetre InscriptionRecherche()
{
    return {"FenRecherche",
            {{bureau::genre::Recherche, &bureau::LireRecherche},
             {bureau::genre::Histogramme, &bureau::LireHistogramme}},
            {{"RechercherBible",
              [] { outils::ui::OuvrirCentre(new DialRecherche(nullptr), bureau::FenetrePrincipale()); },
              {},
              &bureau::AbsenceVersions}},
            [] {
                lien::Fabriques().recherche = [](int version, const QStringList& mots, const QStringList& refs,
                                                 int option) { return new FenRecherche(version, mots, refs, option); };
            }};
}
