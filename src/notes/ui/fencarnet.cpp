#include "notes/ui/fencarnet.h"

#include "notes/recuperation.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "runtime/signaux.h"
#include "tools/ui/cadre.h"
#include "tools/ui/police.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QString Texte(const QWidget* champ)
{
    if (const auto* ligne = qobject_cast<const QLineEdit*>(champ))
        return ligne->text();
    if (const auto* boite = qobject_cast<const QPlainTextEdit*>(champ))
        return boite->toPlainText();
    return QString();
}

void DonnerTexte(QWidget* champ, const QString& texte)
{
    if (auto* ligne = qobject_cast<QLineEdit*>(champ))
        ligne->setText(texte);
    else if (auto* boite = qobject_cast<QPlainTextEdit*>(champ))
        boite->setPlainText(texte);
}

} // namespace

FenCarnet::FenCarnet(QWidget* parent, const QString& nom, int nombreChamps, int champsCle, const Textes& textes_)
    : QWidget(parent), textes(textes_), carnet(vm3Dir + QLatin1Char('/') + nom, nombreChamps, champsCle)
{
    carnet.Lire();
    // No minimum size of our own: the layout's keeps the form from being
    // squeezed when the window is fitted to a small screen.
    // A record editor, not a dialog: Escape does not close it.
    outils::ui::PreparerFenetre(this, textes.titre);

    combo = new QComboBox(this);
    combo->setEditable(true);
    combo->setCursor(Qt::PointingHandCursor);
    position = new QLabel(this);
    position->setStyleSheet(QStringLiteral("color: black"));
    position->setAlignment(Qt::AlignHCenter);
}

void FenCarnet::Installer(const QList<QWidget*>& champsFormulaire)
{
    champs = champsFormulaire;
    for (QWidget* champ : champs)
        champ->setStyleSheet(QStringLiteral("background-color: white"));
    const QFont police = PoliceCaracteres();
    for (QWidget* enfant : findChildren<QWidget*>())
        enfant->setFont(police);
    // A cycle through the form, back to its first field.
    for (int k = 0; k + 1 < champs.size(); ++k)
        setTabOrder(champs[k], champs[k + 1]);
    RemplirCombo();
    combo->setCurrentIndex(carnet.Courant() < 0 ? 0 : carnet.Courant());
    AfficherCourant();
    if (!champs.isEmpty())
        outils::ui::DonnerClavier(champs.first());
    // Connected last, so that building the window runs no handler.
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FenCarnet::Selection);
}

QPushButton* FenCarnet::NouveauBouton(const QString& texte, const char* image)
{
    auto* bouton = new QPushButton(QIcon(resDir + QString::fromLatin1(image)), texte, this);
    bouton->setCursor(Qt::PointingHandCursor);
    return bouton;
}

QPushButton* FenCarnet::Bouton(const QString& texte) const
{
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b->text() == texte)
            return b;
    }
    return nullptr;
}

QStringList FenCarnet::Valeurs() const
{
    QStringList valeurs;
    for (const QWidget* champ : champs)
        valeurs.append(Texte(champ));
    return valeurs;
}

// The form and the position label from the current record; empty for none
// or the empty entry.
void FenCarnet::AfficherCourant()
{
    const int courant = carnet.Courant();
    const bool enregistrement = courant >= 0 && courant < carnet.Nombre();
    const QStringList valeurs = enregistrement ? carnet.Valeurs(courant) : QStringList();
    for (int k = 0; k < champs.size(); ++k)
        DonnerTexte(champs[k], valeurs.value(k));
    // Read back rather than taken from the record: a box of several lines
    // gives its text back in its own form (a no-break space as a blank).
    affiches = Valeurs();
    position->setText(carnet.Position());
}

bool FenCarnet::FormulaireSaisi() const
{
    return Valeurs() != affiches;
}

void FenCarnet::RemplirCombo()
{
    combo->clear();
    for (int i = 0; i < carnet.Nombre(); ++i)
        combo->addItem(carnet.Libelle(i));
    combo->addItem(QString());
}

void FenCarnet::PlacerCombo(int index)
{
    const bool avant = reconstruction;
    reconstruction = true;
    combo->setCurrentIndex(index < 0 ? 0 : index);
    reconstruction = avant;
}

void FenCarnet::Reafficher(int index)
{
    // Refilling reports index changes while the list and the records
    // disagree: the handler stays out of it.
    const bool avant = reconstruction;
    reconstruction = true;
    RemplirCombo();
    reconstruction = avant;
    PlacerCombo(index);
    Montrer(index);
}

void FenCarnet::Montrer(int index)
{
    carnet.Selectionner(index);
    AfficherCourant();
    if (!champs.isEmpty())
        champs.first()->setFocus();
}

bool FenCarnet::QuitterFormulaire(int& index)
{
    if (!FormulaireSaisi() || !outils::GarderTravail(textes.questionFormulaire))
        return true;
    const int avant = carnet.Nombre();
    const int j = EnregistrerFormulaire();
    if (j < 0)
        return false;
    // A new record shifts those after it by one.
    if (carnet.Nombre() > avant && j <= index)
        ++index;
    return true;
}

void FenCarnet::Selection(int index)
{
    // Text typed into the combo adds entries after the empty one: they name
    // no record.
    if (index < 0 || reconstruction || index > carnet.Nombre())
        return;
    // The entry the form already stands for: what is typed stays.
    if (index == carnet.Courant() && FormulaireSaisi())
        return;
    // The question is about the record the form was typed over: the list
    // stays on it until the answer, as the form and the position do.
    if (FormulaireSaisi())
        PlacerCombo(carnet.Courant());
    if (!QuitterFormulaire(index)) {
        // The typed form stays; so does the list, on the entry it stands for.
        PlacerCombo(carnet.Courant());
        return;
    }
    PlacerCombo(index);
    Montrer(index);
}

void FenCarnet::Nouveau()
{
    // With the empty entry current already the list reports no change, and
    // the form keeps what was typed.
    if (combo->currentIndex() == carnet.Nombre())
        carnet.Selectionner(carnet.Nombre());
    else
        combo->setCurrentIndex(carnet.Nombre());
}

int FenCarnet::EnregistrerFormulaire()
{
    if (champs.isEmpty() || Texte(champs.first()).isEmpty()) {
        outils::Message(textes.cleVide);
        return -1;
    }
    const int j = carnet.Enregistrer(Valeurs());
    Reafficher(j);
    return j;
}

bool FenCarnet::EnregistrerCarnet()
{
    EnregistrerFormulaire();
    QString probleme;
    if (!carnet.Ecrire(&probleme)) {
        outils::Message(QStringLiteral("PROBLÈME D'OUVERTURE DU FICHIER EN ÉCRITURE !<br>")
                        + probleme.toHtmlEscaped());
        return false;
    }
    return true;
}

void FenCarnet::Supprimer()
{
    int courant = carnet.Courant();
    if (courant < 0 || courant >= carnet.Nombre())
        return;
    // Typed under the key of the record shown, the form is that record,
    // which the user deletes; under another key it is a record of its own.
    if (carnet.Indice(Valeurs()) != courant && !QuitterFormulaire(courant)) {
        PlacerCombo(carnet.Courant());
        return;
    }
    carnet.Selectionner(courant);
    carnet.Supprimer();
    Reafficher(carnet.Courant());
}

void FenCarnet::closeEvent(QCloseEvent* evenement)
{
    // A desktop being saved asks every window to close: this one stays and
    // writes nothing.
    if (file_desktop) {
        evenement->ignore();
        return;
    }
    // A record typed and not stored is the user's work as much as a stored
    // one: it asks the same question, and Yes stores it before the file is
    // written. A run ended by a signal has nobody to answer: everything is
    // kept, in a file of its own when the book's file cannot take it (or
    // the form, for want of a key, cannot go into the book), since the run
    // ends all the same.
    if ((carnet.Modifie() || FormulaireSaisi()) && outils::GarderTravail(textes.question)) {
        const bool ecrit = EnregistrerCarnet();
        const bool formulaireRefuse = FormulaireSaisi();
        if (!ecrit || formulaireRefuse) {
            if (!outils::SignalArret()) {
                evenement->ignore();
                return;
            }
            if (!ecrit)
                outils::Message(note::GarderListeNonSauvegardee(carnet.Chemin(), carnet.Contenu()));
            if (formulaireRefuse) {
                outils::Message(note::GarderFormulaireSansCle(carnet.Chemin(), ContenuFormulaire(),
                                                              textes.formulaireSansCle, ecrit));
            }
        }
    }
    evenement->accept();
}

QByteArray FenCarnet::ContenuFormulaire() const
{
    note::ListeEnregistrements formulaire;
    for (const QString& valeur : Valeurs())
        formulaire.champs.append({valeur});
    formulaire.nombre = 1;
    formulaire.courant = 0;
    return note::ContenuListe(formulaire);
}
