#pragma once
// The records of the address book and the notebook as their windows keep
// them: a record list in the French dictionary order of its key (the
// concordance's: "Étude" among the e, before "Tilde"), the current record,
// and whether anything was stored or deleted since the file was last
// written. The key is made of the first `champsCle` fields: name and first
// name for the address book, the identifier for the notebook; it is put in
// order field by field, the name first ("Martin Paul" before "Martinez
// Anne"), and two keys that differ only in case, joined by a blank, name
// the same record. A file
// written in another order (by an earlier version, or by hand) is listed
// in this one; it keeps its records and their values.

#include "notes/listes.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace note {

class Carnet
{
public:
    Carnet(const QString& chemin, int nombreChamps, int champsCle);

    // Reads the file (missing or unreadable: no records) and puts its
    // records in order, the current one staying current; nothing changed.
    void Lire();
    // Writes the whole list; on success nothing counts as changed any more.
    // On failure `probleme` (when given) receives which file and why.
    bool Ecrire(QString* probleme = nullptr);
    // What the file holds once written.
    QByteArray Contenu() const;
    const QString& Chemin() const { return chemin; }

    int Nombre() const { return liste.nombre; }
    // -1 for none, Nombre() for the empty entry.
    int Courant() const { return liste.courant; }
    void Selectionner(int index) { liste.courant = index; }
    bool Modifie() const { return modifie; }
    int NombreChamps() const { return liste.champs.size(); }

    // The values of record i, in field order.
    QStringList Valeurs(int i) const;
    // The text of record i's entry in the window's list: the key fields
    // that are not empty, joined by a blank.
    QString Libelle(int i) const;
    // "3/12" for the current record; empty for none or the empty entry.
    QString Position() const;

    // The record whose key equals that of `valeurs` ignoring case; -1 for
    // none.
    int Indice(const QStringList& valeurs) const;
    // Stores the form's values: over the record whose key equals theirs
    // ignoring case, or as a new record at its place in key order. The
    // record becomes current; returns its index.
    int Enregistrer(const QStringList& valeurs);
    // Deletes the current record; the one after it, or else the one before,
    // becomes current. False (nothing done) with no record current.
    bool Supprimer();

    const ListeEnregistrements& Liste() const { return liste; }

private:
    QString Cle(const QStringList& valeurs) const;
    // The key of `valeurs` in order: the dictionary key of each key field.
    QVector<QByteArray> Rang(const QStringList& valeurs) const;
    void Trier();

    QString chemin;
    int champsCle;
    ListeEnregistrements liste;
    bool modifie = false;
};

} // namespace note
