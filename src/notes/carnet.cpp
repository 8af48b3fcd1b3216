/*
 * Keeps the records of a list file as columns of field values, sorted by a key made of the leading
 * fields, together with the current record and a changed flag. Lire loads and sorts the file.
 * Enregistrer and Supprimer edit the columns in place and set the flag, and Ecrire saves the list
 * and clears it. Lookups compare the joined key ignoring case, while placement uses the per-field
 * dictionary ranks from Rang.
 */
#include "notes/carnet.h"

#include "notes/fichiersutilisateur.h"
#include "search/ordre.h"

#include <algorithm>

namespace note {

Carnet::Carnet(const QString& chemin_, int nombreChamps, int champsCle_)
    : chemin(chemin_), champsCle(champsCle_)
{
    // Sizing the columns now gives NombreChamps its value before Lire, which reads that many
    // fields.
    liste.champs.resize(nombreChamps);
}

void Carnet::Lire()
{
    liste = LireListe(chemin, liste.champs.size());
    Trier();
    modifie = false;
}

void Carnet::Trier()
{
    QVector<QVector<QByteArray>> rangs;
    rangs.reserve(liste.nombre);
    for (int i = 0; i < liste.nombre; ++i)
        rangs.append(Rang(Valeurs(i)));
    QVector<int> ordre(liste.nombre);
    for (int i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    // This is a stable sort of indices: records with equal ranks keep their file order, and
    // `ordre[i]` is the old index of the record that goes to place i.
    std::stable_sort(ordre.begin(), ordre.end(), [&rangs](int a, int b) { return rangs.at(a) < rangs.at(b); });
    ListeEnregistrements triee = liste;
    for (int k = 0; k < liste.champs.size(); ++k) {
        for (int i = 0; i < ordre.size(); ++i)
            triee.champs[k][i] = liste.champs[k].value(ordre[i]);
    }
    // The current record follows its data: with ranks Martin then Dupont and courant 0, ordre is
    // [1, 0] and courant becomes 1. A value of -1, or the empty entry at Nombre, stays as copied.
    if (liste.courant >= 0 && liste.courant < liste.nombre)
        triee.courant = ordre.indexOf(liste.courant);
    liste = triee;
}

bool Carnet::Ecrire(QString* probleme)
{
    if (!EcrireListe(chemin, liste)) {
        // The reason is worked out from the size of the content that could not be written.
        // `modifie` stays set, so the changes are not counted as saved.
        if (probleme)
            *probleme = ProblemeFichier(chemin, RaisonEcritureImpossible(chemin, Contenu().size()));
        return false;
    }
    modifie = false;
    return true;
}

QByteArray Carnet::Contenu() const
{
    return ContenuListe(liste);
}

QStringList Carnet::Valeurs(int i) const
{
    QStringList valeurs;
    for (const QStringList& champ : liste.champs)
        valeurs.append(champ.value(i));
    return valeurs;
}

QString Carnet::Cle(const QStringList& valeurs) const
{
    return QStringList(valeurs.mid(0, champsCle)).join(QLatin1Char(' '));
}

QVector<QByteArray> Carnet::Rang(const QStringList& valeurs) const
{
    // Field by field: a name before the longer names it begins, whatever
    // the first names, now that blanks weigh nothing against letters.
    QVector<QByteArray> rang;
    for (int k = 0; k < champsCle; ++k)
        rang.append(find::CleDictionnaire(valeurs.value(k)));
    return rang;
}

QString Carnet::Libelle(int i) const
{
    QStringList morceaux;
    for (int k = 0; k < champsCle && k < liste.champs.size(); ++k) {
        const QString valeur = liste.champs[k].value(i);
        if (!valeur.isEmpty())
            morceaux.append(valeur);
    }
    return morceaux.join(QLatin1Char(' '));
}

QString Carnet::Position() const
{
    if (liste.courant < 0 || liste.courant >= liste.nombre)
        return QString();
    return QStringLiteral("%1/%2").arg(liste.courant + 1).arg(liste.nombre);
}

int Carnet::Indice(const QStringList& valeurs) const
{
    const QString cle = Cle(valeurs);
    for (int j = 0; j < liste.nombre; ++j) {
        // The first match in list order wins, with the whole joined key compared ignoring case:
        // "martin paul" finds "Martin Paul".
        if (QString::compare(Cle(Valeurs(j)), cle, Qt::CaseInsensitive) == 0)
            return j;
    }
    return -1;
}

int Carnet::Enregistrer(const QStringList& valeurs)
{
    // The record is marked changed even when the values stored equal the old ones.
    modifie = true;
    // In French order "abc" comes before "ABC": the record to replace is
    // looked for apart from the place of a new one.
    int j = Indice(valeurs);
    const bool remplacer = j >= 0;
    if (!remplacer) {
        const QVector<QByteArray> rang = Rang(valeurs);
        j = 0;
        // A new record goes before the first record whose rank is not lower, so it lands ahead of
        // any record with an equal rank.
        while (j < liste.nombre && Rang(Valeurs(j)) < rang)
            ++j;
    }
    for (int k = 0; k < liste.champs.size(); ++k) {
        if (remplacer)
            liste.champs[k][j] = valeurs.value(k);
        else
            liste.champs[k].insert(j, valeurs.value(k));
    }
    if (!remplacer)
        ++liste.nombre;
    liste.courant = j;
    return j;
}

bool Carnet::Supprimer()
{
    if (liste.courant < 0 || liste.courant >= liste.nombre)
        return false;
    modifie = true;
    for (QStringList& champ : liste.champs)
        champ.removeAt(liste.courant);
    --liste.nombre;
    // The index kept now names the record that followed. Past the end it falls back to the record
    // before, and deleting the only record leaves -1.
    if (liste.courant >= liste.nombre)
        --liste.courant;
    return true;
}

} // namespace note
