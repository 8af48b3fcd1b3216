#pragma once
// Record list files: the address book "Adresses.js" (13 fields a record) and
// the notebook "Notes.js" (2 fields) in the user data folder. The file looks
// like a script building an array, one record a line, but nothing runs it:
//
//     n=2; sel=1;
//     d[0] = new data ("Culte", "Dimanche");
//     d[1] = new data ("Prière", "Lundi
//     Mardi");
//
// The reader looks only at the header's "sel=" (the current record) and at
// the quoted values, taken in field order. Values are UTF-8; line feeds stay
// raw inside them. Inside a value a double quote is written '~', and so
// that a '~' the user typed comes back as a '~' it is written "\x7E" and a
// backslash "\\", the escapes a script reader would also understand. A
// file with a bare '~' reads it as a double quote, as it always meant.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace note {

struct ListeEnregistrements {
    // champs[k] holds the k-th value of every record, in record order.
    QVector<QStringList> champs;
    int nombre = 0;
    // The record shown: -1 for none, `nombre` for the window's empty entry.
    int courant = -1;
};

// The list in a file's bytes (`nombreChamps` fields a record); the values
// of an incomplete last record are dropped, and `courant` is brought within
// the records (-1 without records).
ListeEnregistrements LireContenuListe(const QByteArray& contenu, int nombreChamps);
// The same from the file; a missing or unreadable file gives no records.
ListeEnregistrements LireListe(const QString& chemin, int nombreChamps);

// The file's bytes for a list.
QByteArray ContenuListe(const ListeEnregistrements& liste);
// Replaces the file with the list, made whole in memory first and written
// through a temporary file; false when the file keeps its old content.
bool EcrireListe(const QString& chemin, const ListeEnregistrements& liste);

// One value as the file holds it, and back.
QByteArray RemplacerGuillemet(const QString& valeur);
QString RetablirGuillemet(const QByteArray& valeur);

} // namespace note
