#include "windows/reference/core/entrees.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "pages/pagesentrees.h"
#include "runtime/balises.h"
#include "search/ordre.h"

#include <QHash>

namespace entrees {

Position LireReference(const QByteArray& reference)
{
    const pages::ReferenceEntree r = pages::DecouperReferenceEntree(reference);
    Position v;
    v.livre = r.livre;
    v.chapitre = outils::EntierC(r.chapitre);
    v.verset = outils::EntierC(r.verset);
    if (v.chapitre < 1 || v.chapitre > data::NombreChapitres(v.livre))
        v.chapitre = 1;
    if (v.verset < 1 || v.verset > data::NombreVersets(v.livre, v.chapitre))
        v.verset = 1;
    return v;
}

QByteArray Reference(const Position& v)
{
    return data::AbbreviationLivre(v.livre).toUtf8() + QByteArray::number(v.chapitre) + '.'
        + QByteArray::number(v.verset);
}

Position Precedent(Position v)
{
    data::VersetPrecedent(v.livre, v.chapitre, v.verset);
    return v;
}

Position Suivant(Position v)
{
    data::VersetSuivant(v.livre, v.chapitre, v.verset);
    return v;
}

bool DecouperNom(const QByteArray& nom, EntreeDictionnaire& entree)
{
    // A one-byte folder, '/', at least one byte of name, ".html".
    if (nom.size() < 8 || nom.at(1) != '/')
        return false;
    entree.repertoire = nom.left(1);
    entree.entree = nom.mid(2, nom.size() - 7);
    return true;
}

namespace {

// The lists already put in order, by container, with the table of
// contents each was read from: a table read again that is byte for byte
// the same names the same entries. Neither the file's time nor its size
// would tell a dictionary compiled again within the same tick of the
// clock, at the same size.
struct ListeRangee {
    QByteArray table;
    ListeEntrees liste;
};

QHash<QString, ListeRangee>& Rangees()
{
    static QHash<QString, ListeRangee> rangees;
    return rangees;
}

ListeEntrees Ranger(const QByteArray& table)
{
    QVector<EntreeDictionnaire> dansLaTable;
    QStringList noms;
    for (const QString& nom : data::NomsArticles(table)) {
        EntreeDictionnaire e;
        if (DecouperNom(nom.toUtf8(), e)) {
            dansLaTable.append(e);
            noms.append(QString::fromUtf8(e.entree));
        }
    }
    // The table lists its files in byte order, where "ABEL-BETH-MAACHAH.html"
    // comes before "ABEL.html" ('-' before '.'). The entry line completes
    // what is typed to the first name of the list that begins with it, so a
    // name must come before the longer names it begins: dictionary order
    // gives that, and puts "Éden" among the E and "Jean-Baptiste" before
    // "Jeanne".
    ListeEntrees liste;
    liste.entrees.reserve(dansLaTable.size());
    liste.noms.reserve(noms.size());
    for (const int i : find::OrdreDictionnaire(noms)) {
        liste.entrees.append(dansLaTable.at(i));
        liste.noms.append(noms.at(i));
    }
    return liste;
}

} // namespace

ListeEntrees ListeDictionnaire(int dictionnaire)
{
    const QString chemin = data::NomFichierDictionnaire(dictionnaire);
    const QByteArray table = data::TableDictionnaire(dictionnaire);
    if (table.isNull()) {
        Rangees().remove(chemin);
        return {};
    }
    const auto trouvee = Rangees().constFind(chemin);
    if (trouvee != Rangees().constEnd() && trouvee->table == table)
        return trouvee->liste;
    const ListeEntrees liste = Ranger(table);
    Rangees().insert(chemin, {table, liste});
    return liste;
}

QVector<EntreeDictionnaire> EntreesDictionnaire(int dictionnaire)
{
    return ListeDictionnaire(dictionnaire).entrees;
}

int EntreeNommee(const QStringList& noms, const QString& tape)
{
    if (tape.isEmpty())
        return -1;
    const int exacte = noms.indexOf(tape);
    if (exacte >= 0)
        return exacte;
    for (int i = 0; i < noms.size(); ++i) {
        if (noms.at(i).compare(tape, Qt::CaseInsensitive) == 0)
            return i;
    }
    const QString forme = find::SansAccents(tape);
    for (int i = 0; i < noms.size(); ++i) {
        if (find::SansAccents(noms.at(i)) == forme)
            return i;
    }
    return -1;
}

int IndiceCarte(const QVector<int>& carte, int numero)
{
    for (int k = 1; k < carte.size(); ++k) {
        if (carte.at(k) > 0 && carte.at(k) == numero)
            return k;
    }
    return 0;
}

int ModulePrecedent(const QVector<int>& carte, int numero)
{
    int trouve = 0;
    for (int k = 1; k < carte.size(); ++k) {
        if (carte.at(k) > 0 && carte.at(k) < numero)
            trouve = k;
    }
    return trouve;
}

int ModuleSuivant(const QVector<int>& carte, int numero)
{
    for (int k = 1; k < carte.size(); ++k) {
        if (carte.at(k) > numero)
            return k;
    }
    return 0;
}

} // namespace entrees
