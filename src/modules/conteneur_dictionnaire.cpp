// The article names of a dictionary's container.

#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"

#include "model/catalogues.h"

#include <QFile>

namespace data {

// Opens a dictionary's container and reads its table of contents (null when it cannot be opened,
// which gives no names); NomsArticles keeps the article names of a table, and
// NomSousFichierDictionnaire walks the same table to stop at the n-th article.
QByteArray TableDictionnaire(int dictionnaire)
{
    const QString chemin = NomFichierDictionnaire(dictionnaire);
    QFile fichier;
    if (!OuvrirConteneur(fichier, chemin))
        return QByteArray();
    return lecture::LireTable(fichier);
}

QStringList NomsArticles(const QByteArray& table)
{
    QStringList noms;
    lecture::ParcourirTable(table, [&](const QByteArray& nom, bool, qint64) {
        if (lecture::EstArticle(nom))
            noms.append(QString::fromUtf8(nom));
        return true;
    });
    return noms;
}

QStringList NomsFichiersDictionnaire(int dictionnaire)
{
    return NomsArticles(TableDictionnaire(dictionnaire));
}

QByteArray NomSousFichierDictionnaire(int dictionnaire, int n)
{
    QByteArray resultat("");
    int compte = 0;
    lecture::ParcourirTable(TableDictionnaire(dictionnaire), [&](const QByteArray& nom, bool, qint64) {
        // Every name visited overwrites the result, so fewer than n articles leave the table's
        // last name.
        resultat = nom;
        // Short-circuit: compte rises only on articles, so with n = 2 the walk stops at the second
        // one; n ≤ 0 never matches.
        return !(lecture::EstArticle(nom) && ++compte == n);
    });
    return resultat;
}

} // namespace data
