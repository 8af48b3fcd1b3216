#include "notes/ui/fennote.h"

#include "desktop/enregistrements.h"
#include "desktop/registres.h"
#include "desktop/ui/fenetres.h"
#include "desktop/ui/principale.h"
#include "model/livres.h"
#include "notes/extraits.h"
#include "notes/notes.h"
#include "notes/recuperation.h"
#include "notes/ui/fennotehtml.h"
#include "notes/ui/listesposition.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "runtime/signaux.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/comparison/combos.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/traiterlien.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>

FenNote::FenNote(int livre_, int chapitre_, int verset_, int numero)
    : FenVersetNote(QString::number(numero) + QStringLiteral(".html"), bureau::NombreRegistres, livre_, chapitre_,
                    verset_)
{
    setWindowTitle(QStringLiteral("%1 %2.%3 (note)").arg(data::NomLivre(livre)).arg(chapitre).arg(verset));

    AjouterRetourAvance();
    listeTags = new QComboBox;
    AjouterControle(listeTags);
    for (int p = 0; p < note::NombreExtraits; ++p) {
        if (note::GenreExtraitBalise(p) == note::GenreExtrait::Separateur)
            listeTags->insertSeparator(p);
        else
            listeTags->addItem(note::LibelleExtrait(p));
    }
    listeTags->setCurrentIndex(0);
    // At rest the list shows "Balise": sized for its longest snippet it would
    // push the preview, save and print buttons out of a default-sized
    // editor.
    comparaison::ResserrerCombo(listeTags);
    QToolButton* apercu = AjouterBouton(QStringLiteral("html.png"));
    QToolButton* sauvegarde = AjouterBouton(QStringLiteral("sauvegarder.png"));
    QToolButton* impression = AjouterBouton(QStringLiteral("print.png"), QStringLiteral("Ctrl+P"));

    editeur = new QPlainTextEdit(this);
    editeur->setFont(PoliceCaracteres());
    editeur->setStyleSheet(QStringLiteral("color: #000000"));
    setCentralWidget(editeur);
    // A note is typed as soon as the editor opens (from the menu, the verse
    // popup or its record), not into the first list of the tool bar, where
    // the letters typed would choose a book.
    outils::ui::DonnerClavier(editeur);
    auto* ctrlS = new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), this);

    connect(listeTags, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FenNote::SelectionTag);
    connect(apercu, &QToolButton::clicked, this, &FenNote::VisualiserHTML);
    connect(sauvegarde, &QToolButton::clicked, this, &FenNote::Sauvegarder);
    connect(ctrlS, &QShortcut::activated, this, &FenNote::Sauvegarder);
    connect(impression, &QToolButton::clicked, this, &FenNote::Imprimer);
    connect(editeur, &QPlainTextEdit::textChanged, this, &FenNote::TexteModifie);

    ChargerNote();
}

FenNote::~FenNote() = default;

QComboBox* FenNote::ListeLivres() const
{
    return listes->Livres();
}

QComboBox* FenNote::ListeChapitres() const
{
    return listes->Chapitres();
}

QComboBox* FenNote::ListeVersets() const
{
    return listes->Versets();
}

QByteArray FenNote::Enregistrement() const
{
    return bureau::EnregistrementNote(bureau::genre::Note, livre, chapitre, verset);
}

void FenNote::ChargerNote()
{
    QByteArray texte = note::LireNote(livre, chapitre, verset);
    lueSurDisque = texte;
    // The writer puts a line feed after every note: taking one line end
    // away gives back the text as typed, so an unchanged note saved again
    // keeps its bytes.
    if (texte.endsWith('\n') || texte.endsWith('\r'))
        texte.chop(1);
    {
        const QSignalBlocker silence(editeur);
        editeur->setPlainText(QString::fromUtf8(texte));
    }
    modifie = false;
}

void FenNote::TexteModifie()
{
    modifie = true;
}

void FenNote::MajTitreFenetre()
{
    ChangementTitre(QStringLiteral("%1 %2.%3 (note)").arg(data::NomLivre(livre)).arg(chapitre).arg(verset));
}

void FenNote::Aller(int livre_, int chapitre_, int verset_)
{
    if (!QuestionSauvegarder()) {
        listes->Montrer(livre, chapitre, verset);
        return;
    }
    livre = livre_;
    chapitre = chapitre_;
    verset = verset_;
    UpdateMenus();
}

void FenNote::SelectionTag(int index)
{
    if (index == 0)
        return;
    const QString texte = note::TexteExtrait(index);
    if (!texte.isEmpty()) {
        // Replaces the selection; the cursor ends after the snippet.
        editeur->insertPlainText(texte);
    }
    listeTags->setCurrentIndex(0);
}

void FenNote::UpdateMenus()
{
    listes->Montrer(livre, chapitre, verset);
    MajTitreFenetre();
    ChargerNote();
    // The editor loads no page: its record follows its verse here.
    TenirEnregistrement();
}

void FenNote::VisualiserHTML()
{
    // The text as it stands, saved or not; the editor's flags do not change.
    OuvrirFenNoteHTMLNavigation(livre, chapitre, verset, editeur->toPlainText());
}

bool FenNote::Sauvegarder()
{
    const QString texte = editeur->toPlainText();
    nonRemplacee = !RemplacementPermis(texte);
    // The editor stays as it was, its text unsaved: the next save asks
    // again.
    if (nonRemplacee)
        return false;
    QString probleme;
    if (!note::EcrireNote(livre, chapitre, verset, texte, &probleme)) {
        // The note stays marked unsaved: leaving it will ask again.
        outils::Message(note::MessageEchecNote(probleme));
        return false;
    }
    lueSurDisque = note::NoteStockee(texte);
    outils::Message(texte.isEmpty() ? QStringLiteral("NOTE EFFACÉE !") : QStringLiteral("NOTE SAUVEGARDÉE !"));
    bureau::UpdateWindowsNotes();
    modifie = false;
    return true;
}

bool FenNote::RemplacementPermis(const QString& texte)
{
    // The verse's own entry is compared, not the chapter's file: the notes
    // of the other verses may change meanwhile without harm.
    const QByteArray surDisque = note::LireNote(livre, chapitre, verset);
    if (surDisque == lueSurDisque)
        return true;
    const QByteArray octets = note::NoteStockee(texte);
    // Nothing that stands on disk would be lost.
    if (surDisque == octets)
        return true;
    if (outils::SignalArret())
        return false;
    const QString lieu = QStringLiteral("%1 %2.%3").arg(data::NomLivre(livre)).arg(chapitre).arg(verset);
    QString question;
    if (surDisque.isEmpty()) {
        question = QStringLiteral("La note de %1 a été effacée ailleurs depuis que cet éditeur l'a lue.<br>"
                                  "Voulez-vous la sauvegarder quand même ?")
                       .arg(lieu);
    } else {
        question = QStringLiteral("La note de %1 a été modifiée ailleurs depuis que cet éditeur l'a lue.<br>")
                       .arg(lieu)
            + (octets.isEmpty() ? QStringLiteral("Voulez-vous quand même l'effacer ?")
                                : QStringLiteral("Voulez-vous la remplacer par le texte de cet éditeur ?"));
    }
    // A box closed by a signal ending the run answered nothing.
    return outils::Question(question) && !outils::SignalArret();
}

bool FenNote::QuestionSauvegarder()
{
    bool lachee = false;
    return DemanderSauvegarde(lachee);
}

bool FenNote::DemanderSauvegarde(bool& lachee)
{
    lachee = false;
    if (!modifie)
        return true;
    // A run ended by a signal has nobody to answer: the note is kept.
    if (!outils::GarderTravail(QStringLiteral("Voulez-vous sauvegarder la note ?"))) {
        lachee = true;
        return true;
    }
    return Sauvegarder();
}

void FenNote::Imprimer()
{
    QPrinter imprimante;
    QPrintDialog dialogue(&imprimante, editeur);
    dialogue.setWindowTitle(QStringLiteral("Impression"));
    if (dialogue.exec() == QDialog::Accepted)
        editeur->print(&imprimante);
}

bool FenNote::AccepterFermeture()
{
    if (closeWindows && lacheeALaFin)
        return true;
    return QuestionSauvegarder() || GarderAPart(closeWindows);
}

bool FenNote::PreparerFin()
{
    return DemanderSauvegarde(lacheeALaFin) || GarderAPart(true);
}

bool FenNote::GarderAPart(bool fin)
{
    // The note stays with its editor, unless the run ends whatever the
    // editor does, or ends with a note on disk that the user chose to keep
    // over the editor's: neither is then lost.
    const bool signal = outils::SignalArret() != 0;
    if (!signal && !(fin && nonRemplacee))
        return false;
    bool gardee = false;
    outils::Message(note::GarderNoteNonSauvegardee(livre, chapitre, verset, editeur->toPlainText(), &gardee));
    // With no file to keep it, and the end the user's own, the program
    // stays open with the text in its editor.
    if (!gardee && !signal)
        return false;
    modifie = false;
    return true;
}

bool FenNote::event(QEvent* evenement)
{
    // The main window's shortcuts reach every window of its area: the same
    // keys bound here would be ambiguous, and neither would run. The keys
    // the focus widget does not take are offered here first; the editor's
    // own shortcut takes them and runs.
    if (evenement->type() == QEvent::ShortcutOverride) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        const Qt::KeyboardModifiers modificateurs = touche->modifiers()
            & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QKeySequence sequence(touche->key() | int(modificateurs));
        for (QShortcut* raccourci : findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!raccourci->isEnabled() || raccourci->key() != sequence)
                continue;
            evenement->accept();
            QShortcutEvent activation(raccourci->key(), raccourci->id(), false);
            QCoreApplication::sendEvent(raccourci, &activation);
            return true;
        }
    }
    return FenVersetNote::event(evenement);
}

void FenNote::AvantFermeture()
{
    FenLecture::AvantFermeture();
    selections.selectedLivreNote = livre;
    selections.selectedChapitreNote = chapitre;
    selections.selectedVersetNote = verset;
}

FenNote* OuvrirFenNote(int livre, int chapitre, int verset)
{
    auto* fenetre = ouverture::Ouvrir(bureau::NombreRegistres, ouverture::SansPage,
                                      [&](const QString&) { return new FenNote(livre, chapitre, verset, num_fenetre); });
    if (fenetre)
        bureau::MettreAJourListeFenetres(true);
    return fenetre;
}

void bureau::LireNote(const QByteArray& enregistrement)
{
    const ChampsEnregistrement champs(enregistrement);
    const int livre = champs.livre();
    const int chapitre = champs.chapitre(livre);
    if (ouverture::Ouvrir(bureau::NombreRegistres, ouverture::SansPage, [&](const QString&) {
            return new FenNote(livre, chapitre, champs.verset(livre, chapitre), num_fenetre);
        })) {
        AppliquerGeometrie(champs.geometrie());
        // The reading windows reach the main window's list when their page
        // shows; the editor has no page, and reopened alone it would stay
        // out of the list until another window came.
        bureau::MettreAJourListeFenetres(true);
    }
}

bureau::InscriptionFenetre InscriptionNote()
{
    return {"FenNote",
            {{bureau::genre::Note, &bureau::LireNote}},
            {{"NotesPersonnelles",
              [] {
                  OuvrirFenNote(selections.selectedLivreNote, selections.selectedChapitreNote,
                                selections.selectedVersetNote);
              },
              {}}},
            [] {
                lien::Fabriques().note = [](int livre, int chapitre, int verset, int numero) {
                    return new FenNote(livre, chapitre, verset, numero);
                };
                // The verse popup's colours: a mark that cannot be stored is
                // said, the marks file keeping what it held.
                lien::Fabriques().ecrireMarque = [](int livre, int chapitre, int verset, const QString& marque) {
                    QString probleme;
                    if (note::EcrireMarque(livre, chapitre, verset, marque, &probleme))
                        return true;
                    outils::Message(note::MessageEchecMarque(probleme));
                    return false;
                };
            }};
}
