/*
 * A verse's popup, with the verse shown at its top. It copies the verse or its chapter, opens the
 * reading from the verse or its whole chapter, edits or shows the personal note, sets or clears a
 * highlight, and opens a commentary the caller marks as available. The actions that need a factory
 * from lien::Fabriques get a disabled button when it is absent. Every action closes the popup.
 */
#include "windows/reading/dialcommentaires.h"

#include "desktop/registres.h"
#include "desktop/ui/principale.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/lecteurs.h"
#include "pages/copie.h"
#include "pages/ui/presse_papiers.h"
#include "runtime/globals.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"
#include "windows/reading/fenlecture.h"
#include "windows/reading/ouverture.h"
#include "windows/reading/traiterlien.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// `disponibles` is read at indexes 1 to NombreCommentairesCatalogue, so it must have at least
// NombreCommentairesCatalogue + 1 elements. The commentary column is built only when one of them
// is true.
DialCommentaires::DialCommentaires(int version_, int livre_, int chapitre_, int verset_, const bool* disponibles)
    : QWidget(nullptr),
      version(version_),
      livre(livre_),
      chapitre(chapitre_),
      verset(verset_)
{
    bool commentaires = false;
    for (int c = 1; c <= data::NombreCommentairesCatalogue; ++c)
        commentaires = commentaires || disponibles[c];

    outils::ui::PreparerCadre(this, QStringLiteral("Commentaires disponibles"));
    const QFont police = PoliceCaracteres();
    const lien::FabriquesFenetres& fabriques = lien::Fabriques();

    auto* grille = new QGridLayout;
    // A section label in the grid, with the shared font and its own style sheet.
    auto etiquette = [&](const QString& texte, const char* style, int ligne, int colonne) {
        auto* l = new QLabel(texte, this);
        l->setFont(police);
        l->setStyleSheet(QString::fromLatin1(style));
        grille->addWidget(l, ligne, colonne);
    };
    // A button in the grid that is returned to the caller. A null `action` leaves it unconnected,
    // as for the commentary buttons, which connect a lambda that carries their number.
    auto bouton = [&](const QString& texte, int ligne, int colonne, bool actif, void (DialCommentaires::*action)(),
                      const char* style = nullptr) {
        auto* b = new QPushButton(texte, this);
        b->setFont(police);
        b->setCursor(Qt::PointingHandCursor);
        if (style)
            b->setStyleSheet(QString::fromLatin1(style));
        b->setEnabled(actif);
        grille->addWidget(b, ligne, colonne);
        if (action)
            connect(b, &QPushButton::clicked, this, action);
        return b;
    };

    // The heading sits in row 0 of column 0: the version's name, the book's name and
    // chapter.verse.
    etiquette(QStringLiteral("%1 %2 %3.%4")
                  .arg(data::NomVersion(version), data::NomLivre(livre))
                  .arg(chapitre)
                  .arg(verset),
              "color: orangered", 0, 0);
    etiquette(QStringLiteral("Copie"), "color: dodgerblue", 1, 0);
    bouton(QStringLiteral("Copier le verset dans le presse-papiers"), 2, 0, true, &DialCommentaires::CopierVerset);
    bouton(QStringLiteral("Copier le chapitre dans le presse-papiers"), 3, 0, true,
           &DialCommentaires::CopierChapitre);
    etiquette(QStringLiteral("Versets"), "color: dodgerblue", 4, 0);
    // Both reading buttons need the reference factory; without it they show but cannot be clicked.
    const bool reference = bool(fabriques.reference);
    bouton(QStringLiteral("Afficher à partir du verset"), 5, 0, reference, &DialCommentaires::AfficherVersetsSuivants);
    bouton(QStringLiteral("Afficher le chapitre du verset"), 6, 0, reference, &DialCommentaires::AfficherChapitre);
    etiquette(QStringLiteral("Notes"), "color: dodgerblue", 7, 0);
    bouton(QStringLiteral("Éditer la note personnelle"), 8, 0, bool(fabriques.note), &DialCommentaires::NotePersonnelle);
    bouton(QStringLiteral("Afficher la note personnelle en HTML"), 9, 0, bool(fabriques.noteHTML),
           &DialCommentaires::NotePersonnelleHTML);
    etiquette(QStringLiteral("Surlignage"), "color: dodgerblue", 10, 0);
    const bool marques = bool(fabriques.ecrireMarque);
    struct Couleur {
        const char* texte;
        void (DialCommentaires::*action)();
    };
    // In the order of the mark digits 1 to 7.
    const Couleur couleurs[] = {
        {"Surligner le verset en jaune", &DialCommentaires::MarquerJaune},
        {"Surligner le verset en rouge", &DialCommentaires::MarquerRouge},
        {"Surligner le verset en vert", &DialCommentaires::MarquerVert},
        {"Surligner le verset en bleu", &DialCommentaires::MarquerBleu},
        {"Surligner le verset en orange", &DialCommentaires::MarquerOrange},
        {"Surligner le verset en violet", &DialCommentaires::MarquerViolet},
        {"Surligner le verset en gris", &DialCommentaires::MarquerGris},
    };
    // Button i sets mark digit i + 1 and takes that digit's colour from data::CouleurMarque as its
    // background, in rows 11 to 17. The removal button below takes row 18.
    for (int i = 0; i < 7; ++i) {
        const QByteArray style = QByteArray("background-color: ") + data::CouleurMarque(i + 1);
        bouton(QString::fromUtf8(couleurs[i].texte), 11 + i, 0, marques, couleurs[i].action, style.constData());
    }
    // Only a verse that carries a mark can lose it.
    if (!data::LireMarque(livre, chapitre, verset).isNull())
        bouton(QStringLiteral("Supprimer le surlignage du verset"), 18, 0, marques, &DialCommentaires::Demarquer);

    // Commentaries fill column 1 from row 2, one row each in catalogue order, with the unavailable
    // ones skipped. boutonsCommentaires keeps each button under its commentary number for
    // BoutonCommentaire.
    if (commentaires) {
        etiquette(QStringLiteral("Commentaires disponibles"), "color: dodgerblue", 1, 1);
        int ligne = 2;
        for (int c = 1; c <= data::NombreCommentairesCatalogue; ++c) {
            if (!disponibles[c])
                continue;
            QPushButton* b = bouton(data::NomCommentaire(c), ligne++, 1, bool(fabriques.commentaire), nullptr);
            connect(b, &QPushButton::clicked, this, [this, c] { SelectionCommentaire(c); });
            boutonsCommentaires[c] = b;
        }
    }
    setLayout(grille);
    // Enter runs the action whose button has the focus.
    outils::ui::ValiderParEntree(this);
}

// Returns nullptr for a number outside 1 to 29.
QPushButton* DialCommentaires::BoutonCommentaire(int commentaire) const
{
    return commentaire >= 1 && commentaire <= 29 ? boutonsCommentaires[commentaire] : nullptr;
}

// Looks up a button by its exact label among all the popup's children and returns the first match,
// or nullptr when none has that label.
QPushButton* DialCommentaires::Bouton(const QString& texte) const
{
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b->text() == texte)
            return b;
    }
    return nullptr;
}

// The book's abbreviation followed by the chapter, then optionally ".verse" and a trailing '-'.
// With the abbreviation "JHN", chapter 3 and verse 16, (true, true) gives "JHN3.16-", (true,
// false) gives "JHN3.16" and (false, false) gives "JHN3".
QByteArray DialCommentaires::Reference(bool avecVerset, bool suite) const
{
    QByteArray reference = data::AbbreviationLivre(livre).toLatin1() + QByteArray::number(chapitre);
    if (avecVerset)
        reference += '.' + QByteArray::number(verset) + (suite ? "-" : "");
    return reference;
}

// `suivi` lives until the end of the copy. The verse copy passes an empty message, while the
// chapter copy passes its own.
void DialCommentaires::CopierVerset()
{
    data::SuiviIllisibles suivi;
    data::CopierBible(data::CopieVerset(version, livre, chapitre, verset), QString());
    close();
}

void DialCommentaires::CopierChapitre()
{
    data::SuiviIllisibles suivi;
    data::CopierBible(data::CopieChapitre(version, livre, chapitre),
                      QStringLiteral("CHAPITRE COPIÉ DANS LE PRESSE-PAPIERS !"));
    close();
}

// The reference ends with '-' after the verse, for example "JHN3.16-".
void DialCommentaires::AfficherVersetsSuivants()
{
    // The dialogs' current options, not those of the window of the link.
    lien::OuvrirReference(version, Reference(true, true), selections.selectedFiltre.toLatin1(), ouverture::NotesSelection());
    close();
}

// The reference names the chapter alone, for example "JHN3", with the same current options as the
// verse button.
void DialCommentaires::AfficherChapitre()
{
    lien::OuvrirReference(version, Reference(false, false), selections.selectedFiltre.toLatin1(), ouverture::NotesSelection());
    close();
}

// The window list is refreshed only when the note factory exists; the popup closes in either case.
void DialCommentaires::NotePersonnelle()
{
    const auto& fabrique = lien::Fabriques().note;
    if (fabrique) {
        // The note editor has no registry.
        ouverture::Installer(bureau::NombreRegistres, -1, fabrique(livre, chapitre, verset, num_fenetre));
        bureau::MettreAJourListeFenetres(true);
    }
    close();
}

// The lambda ignores the path that Ouvrir passes. The window list is refreshed only when the
// factory exists and Ouvrir returns true.
void DialCommentaires::NotePersonnelleHTML()
{
    const auto& fabrique = lien::Fabriques().noteHTML;
    if (fabrique && ouverture::Ouvrir(bureau::RegistreNoteHTML, ouverture::SansPage,
                                    [&](const QString&) { return fabrique(num_fenetre, livre, chapitre, verset); }))
        bureau::MettreAJourListeFenetres(true);
    close();
}

// `marque` is one mark digit, or empty to clear. The popup closes before the note windows are
// refreshed, and they are refreshed only when a mark was written.
void DialCommentaires::Marquer(const QString& marque)
{
    const auto ecrire = lien::Fabriques().ecrireMarque;
    if (ecrire)
        ecrire(livre, chapitre, verset, marque);
    close();
    if (ecrire)
        bureau::UpdateWindowsNotes();
}

// Digits 1 to 7 follow the order of the colour buttons, and Demarquer passes an empty string to
// remove the mark.
void DialCommentaires::MarquerJaune() { Marquer(QStringLiteral("1")); }
void DialCommentaires::MarquerRouge() { Marquer(QStringLiteral("2")); }
void DialCommentaires::MarquerVert() { Marquer(QStringLiteral("3")); }
void DialCommentaires::MarquerBleu() { Marquer(QStringLiteral("4")); }
void DialCommentaires::MarquerOrange() { Marquer(QStringLiteral("5")); }
void DialCommentaires::MarquerViolet() { Marquer(QStringLiteral("6")); }
void DialCommentaires::MarquerGris() { Marquer(QStringLiteral("7")); }
void DialCommentaires::Demarquer() { Marquer(QString()); }

// Opens the commentary's entry for the verse, with a reference such as "JHN3.16" that has no
// trailing dash.
void DialCommentaires::SelectionCommentaire(int commentaire)
{
    lien::OuvrirEntreeCommentaire(commentaire, Reference(true, false));
    close();
}
