/*
 * Shows a verse's personal note rendered as HTML, in two kinds of windows. FenNoteHTML reads the
 * saved note and follows the verse lists, rereading the note at each move. FenNoteHTMLNavigation
 * keeps the text it was opened with, which is the editor's preview, saved or not. Both build their
 * page with note::AfficherNoteHTML under the file name "n.html" from their window number, copy
 * with CopierNoteHTML, and write a record of their verse so they can be reopened.
 */
#include "notes/ui/fennotehtml.h"

#include "desktop/enregistrements.h"
#include "desktop/ui/principale.h"
#include "notes/notes.h"
#include "notes/pagenote.h"
#include "notes/ui/listesposition.h"
#include "pages/ui/presse_papiers.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/traiterlien.h"

#include <QUrl>
#include <QComboBox>

namespace {

// The verse's saved note as text; empty without one.
QString NoteEnregistree(int livre, int chapitre, int verset)
{
    // No line end is trimmed here, unlike in the editor: the bytes go to the page exactly as
    // stored.
    return QString::fromUtf8(note::LireNote(livre, chapitre, verset));
}

QString PageDuNumero(int numero)
{
    // Window number 7 gives "7.html", the same page-name form the note editor passes to its base.
    return QString::number(numero) + QStringLiteral(".html");
}

} // namespace

namespace note {

void CopierNoteHTML(int livre, int chapitre, int verset, const QString& texte)
{
    // The clipboard gets the page text built from the verse and the given text, not the page file,
    // and the user is told the copy was made.
    data::CopierPressePapiers(TexteNoteHTML(livre, chapitre, verset, texte),
                              QStringLiteral("NOTE COPIÉE DANS LE PRESSE-PAPIERS !"));
}

} // namespace note

// ---- FenNoteHTML ----------------------------------------------------------

FenNoteHTML::FenNoteHTML(int numero, int livre_, int chapitre_, int verset_)
    : FenVersetNote(PageDuNumero(numero), bureau::RegistreNoteHTML, livre_, chapitre_, verset_)
{
    // The note is read before Composer builds the page from it, and the view is added only once
    // the page is composed; the keyboard then goes to the book list.
    setWindowTitle(QStringLiteral("fenêtre note HTML"));
    AjouterRetourAvance();
    AjouterBoutonCopie();
    AjouterBoutonImpression();
    LireNote();
    Composer();
    AjouterVue();
    outils::ui::DonnerClavier(listes->Livres());
}

void FenNoteHTML::LireNote()
{
    // Only what the disk holds: an editor's unsaved text for the same verse is not seen.
    texte = NoteEnregistree(livre, chapitre, verset);
}

bool FenNoteHTML::Composer()
{
    // The page file is loaded even when it could not be written.
    note::AfficherNoteHTML(Numero(), livre, chapitre, verset, texte);
    return true;
}

// Nothing here is editable, so the move happens at once, with no question. The lists, the note and
// the page follow the new verse.
void FenNoteHTML::Aller(int livre_, int chapitre_, int verset_)
{
    livre = livre_;
    chapitre = chapitre_;
    verset = verset_;
    listes->Montrer(livre, chapitre, verset);
    LireNote();
    AfficherPage();
}

void FenNoteHTML::Copier()
{
    // Copies the note as last read, which can differ from the disk if another window saved since.
    note::CopierNoteHTML(livre, chapitre, verset, texte);
}

QByteArray FenNoteHTML::Enregistrement() const
{
    return bureau::EnregistrementNote(bureau::genre::NoteHTML, livre, chapitre, verset);
}

// The place saved here is where the next "NotesPersonnellesHTML" action opens.
void FenNoteHTML::AvantFermeture()
{
    FenLecture::AvantFermeture();
    selections.selectedLivreNoteHTML = livre;
    selections.selectedChapitreNoteHTML = chapitre;
    selections.selectedVersetNoteHTML = verset;
}

FenNoteHTML* OuvrirFenNoteHTML(int livre, int chapitre, int verset)
{
    // When Ouvrir makes no window, it returns null and the main window's list is left as it is.
    auto* fenetre = ouverture::Ouvrir(bureau::RegistreNoteHTML, ouverture::SansPage, [&](const QString&) {
        return new FenNoteHTML(num_fenetre, livre, chapitre, verset);
    });
    if (fenetre)
        bureau::MettreAJourListeFenetres(true);
    return fenetre;
}

// The chapter is read against the book and the verse against both. Geometry is applied only when a
// window was made.
void bureau::LireNoteHTML(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const int livre = champs.livre();
    const int chapitre = champs.chapitre(livre);
    const int verset = champs.verset(livre, chapitre);
    if (ouverture::Ouvrir(bureau::RegistreNoteHTML, ouverture::SansPage,
                          [&](const QString&) { return new FenNoteHTML(num_fenetre, livre, chapitre, verset); }))
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionNoteHTML()
{
    return {"FenNoteHTML",
            {{bureau::genre::NoteHTML, &bureau::LireNoteHTML}},
            {{"NotesPersonnellesHTML",
              [] {
                  OuvrirFenNoteHTML(selections.selectedLivreNoteHTML, selections.selectedChapitreNoteHTML,
                                    selections.selectedVersetNoteHTML);
              },
              {}}},
            [] {
                // The link factory is given the window number first, unlike the editor's factory,
                // which takes it last.
                lien::Fabriques().noteHTML = [](int numero, int livre, int chapitre, int verset) {
                    return new FenNoteHTML(numero, livre, chapitre, verset);
                };
            }};
}

// ---- FenNoteHTMLNavigation ------------------------------------------------

FenNoteHTMLNavigation::FenNoteHTMLNavigation(int numero, int livre_, int chapitre_, int verset_,
                                             const QString& texte_)
    : FenHistorique(PageDuNumero(numero), bureau::RegistreNoteHTMLNavigation, PageDuNumero(numero)),
      livre(livre_),
      chapitre(chapitre_),
      verset(verset_),
      texte(texte_)
{
    // No LireNote here: the window renders the text it was given and never rereads the disk.
    setWindowTitle(QStringLiteral("fenêtre web"));
    AjouterRetourAvance();
    AjouterBoutonCopie();
    AjouterBoutonImpression();
    Composer();
    AjouterVue();
}

bool FenNoteHTMLNavigation::Composer()
{
    note::AfficherNoteHTML(Numero(), livre, chapitre, verset, texte);
    return true;
}

void FenNoteHTMLNavigation::Copier()
{
    note::CopierNoteHTML(livre, chapitre, verset, texte);
}

QByteArray FenNoteHTMLNavigation::Enregistrement() const
{
    return bureau::EnregistrementNote(bureau::genre::NoteHTMLNavigation, livre, chapitre, verset);
}

// Unlike the FenNoteHTML opener, this one does not refresh the main window's window list.
FenNoteHTMLNavigation* OuvrirFenNoteHTMLNavigation(int livre, int chapitre, int verset, const QString& texte)
{
    return ouverture::Ouvrir(bureau::RegistreNoteHTMLNavigation, ouverture::SansPage, [&](const QString&) {
        return new FenNoteHTMLNavigation(num_fenetre, livre, chapitre, verset, texte);
    });
}

void bureau::LireNoteHTMLNavigation(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const int livre = champs.livre();
    const int chapitre = champs.chapitre(livre);
    const int verset = champs.verset(livre, chapitre);
    // A record holds no text, so a reopened preview shows the saved note. With no saved note,
    // nothing opens and the record is dropped.
    const QString texte = NoteEnregistree(livre, chapitre, verset);
    if (texte.isEmpty())
        return;
    if (OuvrirFenNoteHTMLNavigation(livre, chapitre, verset, texte))
        AppliquerGeometrie(champs.geometrie());
}

bureau::InscriptionFenetre InscriptionNoteHTMLNavigation()
{
    // One record kind and no menu action: a preview is opened only from the editor or from its
    // record.
    return {"FenNoteHTMLNavigation", {{bureau::genre::NoteHTMLNavigation, &bureau::LireNoteHTMLNavigation}}, {}, {}};
}
