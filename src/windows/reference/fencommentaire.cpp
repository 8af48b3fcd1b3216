/*
 * Shows one commentary's entry for one verse. The position (book, chapter, verse) is kept in step
 * with four combos, and changes made in code block their signals so the page is composed only
 * once. Combo slots, Back/Forward and the commentary shortcuts update commentaire or position.
 * Montrer then rebuilds reference and redraws the page. The window also writes its record, saves
 * the last entry to the selections, and registers a record reader, a menu action and a factory.
 */
#include "windows/reference/fencommentaire.h"

#include "desktop/absences.h"
#include "desktop/enregistrements.h"
#include "desktop/genres.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "pages/pagesentrees.h"
#include "pages/ui/presse_papiers.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "windows/reading/dialselection.h"
#include "windows/reading/traiterlien.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// Item i carries i as its data; n at 0 or below leaves the combo empty.
void RemplirNombres(QComboBox* combo, int n)
{
    combo->clear();
    for (int i = 1; i <= n; ++i)
        combo->addItem(QString::number(i), i);
}

} // namespace

// The numero argument is ignored, and the position is parsed from the reference.
FenCommentaire::FenCommentaire(const QString& page, int /*numero*/, int commentaire_, const QByteArray& reference_)
    : FenLecture(page, bureau::RegistreCommentaire),
      commentaire(commentaire_),
      reference(reference_),
      position(entrees::LireReference(reference_))
{
    // The window number is the page's: its openers name the page after it.
    setWindowTitle(QStringLiteral("fenêtre commentaire"));

    comboCommentaires = new QComboBox;
    // Later, carte at combo index + 1 is read as the commentary number of that row.
    comboCommentaires->addItems(data::ListeCommentairesDisponibles(carte));
    // IndiceCarte counts from 1, so 3 selects row 2, and a result of 0 or less falls back to row
    // 0.
    comboCommentaires->setCurrentIndex(qMax(0, entrees::IndiceCarte(carte, commentaire) - 1));
    AjouterControle(comboCommentaires);

    comboLivres = new QComboBox;
    comboLivres->addItems(data::ListeLivresBibliques());
    // The separators shift the later rows, which is why books and rows are converted through
    // DialSelection::PositionDuLivre and LivreALaPosition.
    comboLivres->insertSeparator(39);
    comboLivres->insertSeparator(48);
    comboLivres->setCurrentIndex(DialSelection::PositionDuLivre(position.livre));
    AjouterControle(comboLivres);

    comboChapitres = new QComboBox;
    RemplirNombres(comboChapitres, data::NombreChapitres(position.livre));
    comboChapitres->setCurrentIndex(position.chapitre - 1);
    AjouterControle(comboChapitres);

    comboVersets = new QComboBox;
    RemplirNombres(comboVersets, data::NombreVersets(position.livre, position.chapitre));
    comboVersets->setCurrentIndex(position.verset - 1);
    AjouterControle(comboVersets);

    AjouterRetourAvance();
    AjouterBoutonCopie();
    AjouterBoutonImpression();
    AjouterRaccourcisPrecedentSuivant([this] { CommentairePrecedent(); }, [this] { CommentaireSuivant(); });
    AjouterVue();
    outils::ui::DonnerClavier(comboCommentaires);

    // The signals are connected only after the initial indexes are set, so building the window
    // composes no page through these slots.
    connect(comboCommentaires, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FenCommentaire::SelectionCommentaire);
    connect(comboLivres, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FenCommentaire::SelectionLivre);
    connect(comboChapitres, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FenCommentaire::SelectionChapitre);
    connect(comboVersets, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FenCommentaire::SelectionVerset);
}

bool FenCommentaire::Composer()
{
    // Composes into the window's own page; this always reports success.
    data::AfficherCommentaire(commentaire, reference, Page());
    return true;
}

void FenCommentaire::Montrer()
{
    // Composer, Copier and Enregistrement read reference, so it is rebuilt from position first.
    reference = entrees::Reference(position);
    AfficherPage();
}

void FenCommentaire::RemplirChapitres()
{
    // Refilling would otherwise fire SelectionChapitre, which resets the verse and composes the
    // page.
    const QSignalBlocker bloque(comboChapitres);
    const int n = data::NombreChapitres(position.livre);
    RemplirNombres(comboChapitres, n);
    // Lets the whole list show without scrolling, with at least one row even when the combo is
    // empty.
    comboChapitres->setMaxVisibleItems(qMax(1, n));
    comboChapitres->setCurrentIndex(position.chapitre - 1);
}

void FenCommentaire::RemplirVersets()
{
    const QSignalBlocker bloque(comboVersets);
    const int n = data::NombreVersets(position.livre, position.chapitre);
    RemplirNombres(comboVersets, n);
    comboVersets->setMaxVisibleItems(qMax(1, n));
    comboVersets->setCurrentIndex(position.verset - 1);
}

void FenCommentaire::SelectionCommentaire(int index)
{
    if (index < 0)
        return;
    // An index past carte gives 0.
    commentaire = carte.value(index + 1);
    AfficherPage();
}

void FenCommentaire::SelectionLivre(int index)
{
    // A row that maps to no book (below 1), such as a separator, is ignored.
    const int livre = DialSelection::LivreALaPosition(index);
    if (livre < 1)
        return;
    // The order matters: the verse combo depends on the chapter just reset, and the page is shown
    // last.
    position = {livre, 1, 1};
    RemplirChapitres();
    RemplirVersets();
    Montrer();
}

void FenCommentaire::SelectionChapitre(int index)
{
    if (index < 0)
        return;
    // A new chapter always starts at verse 1.
    position.chapitre = index + 1;
    position.verset = 1;
    RemplirVersets();
    Montrer();
}

void FenCommentaire::SelectionVerset(int index)
{
    if (index < 0)
        return;
    position.verset = index + 1;
    Montrer();
}

void FenCommentaire::Back()
{
    position = entrees::Precedent(position);
    UpdateMenus();
}

void FenCommentaire::Forward()
{
    position = entrees::Suivant(position);
    UpdateMenus();
}

void FenCommentaire::UpdateMenus()
{
    {
        // The blocker is scoped so only the book combo changes silently; the refills then block
        // their own combos.
        const QSignalBlocker bloque(comboLivres);
        comboLivres->setCurrentIndex(DialSelection::PositionDuLivre(position.livre));
    }
    RemplirChapitres();
    RemplirVersets();
    Montrer();
}

void FenCommentaire::ChoisirCommentaire(int k)
{
    if (comboCommentaires->count() == 0)
        return;
    // Changing the index fires SelectionCommentaire, which also redraws the page. When the index
    // is already k - 1, no signal fires, so only commentaire is set.
    if (comboCommentaires->currentIndex() != k - 1)
        comboCommentaires->setCurrentIndex(k - 1);
    commentaire = carte.value(k);
}

void FenCommentaire::CommentairePrecedent()
{
    const int k = entrees::ModulePrecedent(carte, commentaire);
    // Wraps to the last row when there is no earlier commentary.
    ChoisirCommentaire(k > 0 ? k : comboCommentaires->count());
}

void FenCommentaire::CommentaireSuivant()
{
    const int k = entrees::ModuleSuivant(carte, commentaire);
    // Wraps to the first row when there is no later commentary.
    ChoisirCommentaire(k > 0 ? k : 1);
}

void FenCommentaire::Copier()
{
    data::CopierCommentaire(commentaire, reference);
}

QByteArray FenCommentaire::Enregistrement() const
{
    return bureau::EnregistrementEntreeCommentaire(commentaire, QString::fromUtf8(reference));
}

void FenCommentaire::AvantFermeture()
{
    // The base class runs first, then the selections are saved.
    FenLecture::AvantFermeture();
    // The next "Afficher une entrée" opens on the entry last shown.
    selections.selectedCommentaireCommentaire = commentaire;
    selections.selectedReferenceCommentaire = QString::fromUtf8(reference);
}

void bureau::LireEntreeCommentaire(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    // The saved geometry is applied only when the window actually opened.
    if (lien::OuvrirEntreeCommentaire(champs.commentaire(balise::Commentaire), champs.texte(balise::Reference)))
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionCommentaire()
{
    // The registration lists the class name, the record reader, a menu action that reopens the
    // last selection (gated by AbsenceCommentaires), and a setup that installs the factory.
    return {"FenCommentaire",
            {{bureau::genre::EntreeCommentaire, &bureau::LireEntreeCommentaire}},
            {{"AfficherCommentaire",
              [] {
                  lien::OuvrirEntreeCommentaire(selections.selectedCommentaireCommentaire,
                                                selections.selectedReferenceCommentaire.toUtf8());
              },
              {},
              &bureau::AbsenceCommentaires}},
            [] {
                // lien::Fabriques().commentaire builds every commentary window from this point on.
                lien::Fabriques().commentaire = [](const QString& page, int numero, int commentaire,
                                                   const QByteArray& reference) {
                    return new FenCommentaire(page, numero, commentaire, reference);
                };
            }};
}
