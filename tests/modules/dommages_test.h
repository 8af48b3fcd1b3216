#pragma once
// Test helper: a Bible version whole as the book model counts it, each
// chapter carrying its chapter mark, and the damage that leaves a
// container's frame whole: a name of its table changed in place, two
// entries of the same length that trade places, zeros written inside one
// entry.

#include "model/catalogues.h"
#include "model/livres.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

namespace {

// The length of every chapter of SourcesVersion, so that any two of them
// can trade places.
constexpr int LongueurChapitre = 160;

// Chapter `chapitre` of `livre` as the compiled modules write one: its
// chapter mark on its first verse, a second verse, then blanks up to
// LongueurChapitre bytes.
inline QByteArray ChapitreMarque(int livre, int chapitre)
{
    const QByteArray c = QByteArray::number(chapitre);
    const QByteArray ou = data::AbbreviationLivre(livre).toUtf8() + ' ' + c;
    QByteArray t = "<p><v/><span class=\"cn\">" + c + "</span> " + ou + ".1 <v/><span class=\"vn\">2</span> " + ou
        + ".2</p>";
    return t + QByteArray(LongueurChapitre - t.size(), ' ');
}

// Every chapter of every book that `version` holds, 1 to the book model's
// count, named as in a container.
inline QMap<QString, QByteArray> SourcesVersion(int version)
{
    QMap<QString, QByteArray> chapitres;
    const QVector<int> livres = data::LivresDisponibles(version);
    for (int livre = 1; livre <= data::NombreLivres; ++livre) {
        if (livre >= livres.size() || livres.at(livre) == 0)
            continue;
        for (int c = 1; c <= data::NombreChapitres(livre); ++c)
            chapitres.insert(data::NomFichierChapitre(livre, c), ChapitreMarque(livre, c));
    }
    return chapitres;
}

// Where the data of the entry `nom` begin in `conteneur`; -1 when its
// table does not name it.
inline int DonneesEntree(const QByteArray& conteneur, const QByteArray& nom)
{
    const QByteArray ligne = "<name>" + nom + "</name><addr>";
    const int a = conteneur.indexOf(ligne);
    if (a < 0)
        return -1;
    const int valeur = a + ligne.size();
    const int adresse = conteneur.mid(valeur, conteneur.indexOf('<', valeur) - valeur).toInt();
    return conteneur.indexOf("<data>", adresse) + 6;
}

// The name `nom` of the table written `nouveau` in its place (of the same
// length: one byte changed, "ROM/008.html" become "ROM/009.html").
inline QByteArray Renommer(QByteArray conteneur, const QByteArray& nom, const QByteArray& nouveau)
{
    const int a = conteneur.indexOf("<name>" + nom + "</name>");
    if (a >= 0 && nom.size() == nouveau.size())
        conteneur.replace(a + 6, nom.size(), nouveau);
    return conteneur;
}

// The data of the entries `a` and `b`, both `longueur` bytes long, each
// written where the other stood.
inline QByteArray Echanger(QByteArray conteneur, const QByteArray& a, const QByteArray& b, int longueur)
{
    const int da = DonneesEntree(conteneur, a), db = DonneesEntree(conteneur, b);
    if (da < 0 || db < 0)
        return conteneur;
    const QByteArray octetsA = conteneur.mid(da, longueur);
    conteneur.replace(da, longueur, conteneur.mid(db, longueur));
    conteneur.replace(db, longueur, octetsA);
    return conteneur;
}

// `n` zeros written over the data of the entry `nom` from its byte `debut`.
inline QByteArray Zeros(QByteArray conteneur, const QByteArray& nom, int debut, int n)
{
    const int d = DonneesEntree(conteneur, nom);
    if (d >= 0)
        conteneur.replace(d + debut, n, QByteArray(n, '\0'));
    return conteneur;
}

} // namespace
