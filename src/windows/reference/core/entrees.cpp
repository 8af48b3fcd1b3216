#include "windows/reference/core/entrees.h"

#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "pages/pagesentrees.h"
#include "runtime/balises.h"
#include "search/ordre.h"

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

QVector<EntreeDictionnaire> EntreesDictionnaire(int dictionnaire)
{
    QVector<EntreeDictionnaire> table;
    QStringList noms;
    for (const QString& nom : data::NomsFichiersDictionnaire(dictionnaire)) {
        EntreeDictionnaire e;
        if (DecouperNom(nom.toUtf8(), e)) {
            table.append(e);
            noms.append(QString::fromUtf8(e.entree));
        }
    }
    // The table lists its files in byte order, where "ABEL-BETH-MAACHAH.html"
    // comes before "ABEL.html" ('-' before '.'). The entry line completes
    // what is typed to the first name of the list that begins with it, so a
    // name must come before the longer names it begins: dictionary order
    // gives that, and puts "Éden" among the E.
    QVector<EntreeDictionnaire> liste;
    liste.reserve(table.size());
    for (const int i : find::OrdreDictionnaire(noms))
        liste.append(table.at(i));
    return liste;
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
