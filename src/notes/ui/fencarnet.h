#pragma once
// What the address book and the notebook share: a top-level window over a
// record list file, outside the multiple-document area and every registry.
// An editable combo box lists the records in key order with an empty entry
// last, a label tells the current record's position ("3/12"), a form shows
// it; the window stores the form as a record, deletes the current record,
// rewrites the whole file on demand, and asks at closing whether to save
// when a record was stored or deleted since the last save, or when the form
// holds text typed and not stored (Yes stores it first). Whatever else
// would put another record or an empty form in place of text typed and not
// stored asks first whether to store it, but the deletion of the record
// the form was typed into, which takes the typing with it. A closing that
// the user wants saved and whose save fails, or whose form cannot be stored
// for want of a key, keeps the window open, so that nothing typed is lost
// with it; at a signal, which ends the run whatever the window does, what
// could not be saved is kept in a file of its own (notes/recuperation.h).

#include "notes/carnet.h"

#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

class FenCarnet : public QWidget
{
    Q_OBJECT
public:
    QComboBox* ComboEnregistrements() const { return combo; }
    QLabel* EtiquettePosition() const { return position; }
    const note::Carnet& Enregistrements() const { return carnet; }
    // The form's fields in file order (QLineEdit or QPlainTextEdit).
    const QList<QWidget*>& Champs() const { return champs; }
    // The button bearing `texte`; null when there is none.
    QPushButton* Bouton(const QString& texte) const;
    // Whether the form holds something else than what the window last
    // showed in it (typed, pasted, erased).
    bool FormulaireSaisi() const;

protected:
    struct Textes {
        QString titre;
        QString cleVide;       // message: storing without a key
        QString question;      // the question at closing
        QString questionFormulaire;  // before a typed form is replaced
        QString formulaireSansCle;   // a record typed without its key, in upper case
    };
    // Reads the file (`nom` in the user data folder) before any widget is
    // made.
    FenCarnet(QWidget* parent, const QString& nom, int nombreChamps, int champsCle, const Textes& textes);

    // The combo and the position label; then the derived window makes its
    // form and calls Installer with its fields, in file order.
    QComboBox* combo = nullptr;
    QLabel* position = nullptr;
    void Installer(const QList<QWidget*>& champsFormulaire);
    QPushButton* NouveauBouton(const QString& texte, const char* image);

    void Selection(int index);
    void Nouveau();
    // Stores the form and shows the stored record; its index, or -1 (with
    // its message) for an empty key field.
    int EnregistrerFormulaire();
    // Stores the form, then writes the file; false when the file could not
    // be written (the window has said so).
    bool EnregistrerCarnet();
    void Supprimer();

    void closeEvent(QCloseEvent* evenement) override;

private:
    QStringList Valeurs() const;
    // The form alone as a record list file of one record.
    QByteArray ContenuFormulaire() const;
    void AfficherCourant();
    void RemplirCombo();
    // Entry `index` current in the list, without the handler.
    void PlacerCombo(int index);
    // Record `index` current and shown in the form.
    void Montrer(int index);
    // After a store or a deletion: the list refilled, record `index`
    // current in it and in the form.
    void Reafficher(int index);
    // Before the form is replaced: when it holds text typed and not stored,
    // asks whether to store it, and stores it on Yes; `index`, an entry of
    // the list as it stood, then follows its record. False when the form
    // could not be stored (no key): it stays, and the action that asked
    // stops.
    bool QuitterFormulaire(int& index);

    Textes textes;
    note::Carnet carnet;
    QList<QWidget*> champs;
    // The form as the window last filled it, read back from its fields.
    QStringList affiches;
    bool reconstruction = false;
};
