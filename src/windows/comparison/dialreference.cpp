/*
 * Builds the typed-reference dialog: the version combo, the reference line preset with the stored
 * reference, the display options, the "Afficher" button and a grey help text across the bottom. A
 * click turns the line into a ReferenceSaisie and stores its selection form as the current
 * reference. It then hands the byte reference, the version, the filter and the notes choice to
 * lien::OuvrirReference. Afterwards the dialog closes only if it still exists. Having no book
 * combo, it does not call ConnecterCommun and wires only the button and the options.
 */
#include "windows/comparison/dialreference.h"

#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/comparison/core/saisie.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/traiterlien.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// The help font is Georgia at 14/18 of the text-size base.
constexpr int TaillePoliceBase = 18;

const char TexteAide[] =
    "Vous pouvez utiliser soit directement les noms des livres bibliques (ex: Matthieu 3.12 pour le verset 12 du "
    "chapitre 3 du livre de Matthieu), soit leurs abréviations à trois caractères  (ex : MAT3.12) pour la saisie "
    "d'une référence. Une gamme de versets s'écrit en utilisant le tiret (ex : MAT3.12-15). Le point sert de "
    "séparateur entre le numéro de chapitre et le numéro de verset. Majuscules et minuscules sont "
    "indifférenciées. Voici la liste des abréviations acceptées pour les livres bibliques : GEN (Genèse), EXO "
    "(Exode), LEV (Lévitique), NUM (Nombres), DEU (Deutéronome), JOS (Josué), JDG (Juges), RUT (Ruth), 1SA (1 "
    "Samuel), 2SA (2 Samuel), 1KI (1 Rois), 2KI (2 Rois), 1CH (1 Chroniques), 2CH (2 Chroniques), EZR (Esdras), "
    "NEH (Néhémie), EST (Esther), JOB (Job), PSA (Psaumes), PRO (Proverbes), ECC (Ecclésiaste), SNG (Cantique des "
    "cantiques), ISA (Ésaïe), JER (Jérémie), LAM (Lamentations), EZK (Ézéchiel), DAN (Daniel), HOS (Osée), JOL "
    "(Joël), AMO (Amos), OBA (Abdias), JON (Jonas), MIC (Michée), NAM (Nahum), HAB (Habakuk), ZEP (Sophonie), HAG "
    "(Aggée), ZEC (Zacharie), MAL (Malachie), JDT (Judith), TOB (Tobie), 1MA (1 Maccabées), 2MA (2 Maccabées), "
    "WIS (Sagesse), SIR (Siracide), BAR (Baruch), LJE (Lettre de Jérémie), MAT (Matthieu), MRK (Marc), LUK (Luc), "
    "JHN (Jean), ACT (Actes), ROM (Romains), 1CO (1 Corinthiens), 2CO (2 Corinthiens), GAL (Galates), EPH "
    "(Éphésiens), PHP (Philippiens), COL (Colossiens), 1TH (1 Thessaloniciens), 2TH (2 Thessaloniciens), 1TI (1 "
    "Timothée), 2TI (2 Timothée), TIT (Tite), PHM (Philémon), HEB (Hébreux), JAS (Jacques), 1PE (1 Pierre), 2PE "
    "(2 Pierre), 1JN (1 Jean), 2JN (2 Jean), 3JN (3 Jean), JUD (Jude), REV (Apocalypse).";

} // namespace

DialReference::DialReference(QWidget* parent)
    : DialSelection(QStringLiteral("Afficher une référence biblique"), parent)
{
    CreerIcone(2);
    CreerComboVersion(0);
    CreerEtiquette(1, QStringLiteral("Référence"));
    ligne = new QLineEdit;
    ligne->setFont(PoliceCaracteres());
    ligne->setStyleSheet(QStringLiteral("background-color: white"));
    ligne->setText(selections.selectedReference);
    grille->addWidget(ligne, 1, 2);
    // The reference is what the reader types first: the keyboard is in its
    // field, the last one offered whole, so that typing replaces it.
    ligne->selectAll();
    outils::ui::DonnerClavier(ligne);
    CreerOptions(2);
    CreerBoutonAfficher(3);
    aide = new QPlainTextEdit(QString::fromUtf8(TexteAide));
    // Multiplying before dividing keeps the integer ratio: 18 * 14 / 18 gives 252 / 18 = 14
    // points, where computing 14 / 18 first would give 0.
    aide->setFont(QFont(QStringLiteral("Georgia"), TaillePoliceBase * 14 / 18));
    aide->setStyleSheet(QStringLiteral("color: #C0C0C0"));
    // Row 12, one row high, columns 0 to 2, below the rows the dialog fills above it.
    grille->addWidget(aide, 12, 0, 1, 3);

    // The version combo is read by "Afficher" alone.
    connect(boutonAfficher, &QPushButton::clicked, this, &DialReference::boutonClique);
    ConnecterOptions();
}

void DialReference::boutonClique()
{
    const int version = VersionChoisie();
    // Called before selections.selectedFiltre is read for the opening below.
    EcrireFiltre();
    const comparaison::ReferenceSaisie saisie = comparaison::SaisieDialogue(ligne->text());
    // Stored before the opening, so a refused reference is still offered whole the next time the
    // dialog opens.
    selections.selectedReference = saisie.selection;
    // A refused reference shows its message in a loop of its own, where
    // this dialog (deleted on close) may already have been closed.
    const QPointer<DialReference> garde(this);
    lien::OuvrirReference(version, saisie.reference, selections.selectedFiltre.toLatin1(), ouverture::NotesSelection());
    // Without the guard, close() would run on a deleted dialog when the refusal's loop has already
    // closed it.
    if (garde)
        close();
}
