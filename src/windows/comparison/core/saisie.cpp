#include "windows/comparison/core/saisie.h"

#include "app/balises.h"

namespace comparaison {

QString PreparerReference(const QString& texte)
{
    QString r = texte.toUpper();
    r.remove(QLatin1Char(' '));
    return r;
}

QByteArray CouperSaisie(const QByteArray& texte, int octets)
{
    return outils::CouperUtf8(texte, octets);
}

QByteArray CouperSaisie(const QString& texte, int octets)
{
    return CouperSaisie(texte.toUtf8(), octets);
}

ReferenceSaisie SaisieDialogue(const QString& texte)
{
    ReferenceSaisie s;
    s.entiere = PreparerReference(texte);
    s.reference = CouperSaisie(s.entiere);
    s.selection = QString::fromUtf8(CouperSaisie(texte));
    return s;
}

ReferenceSaisie SaisieBarreOutils(const QString& texte)
{
    ReferenceSaisie s;
    s.entiere = PreparerReference(texte);
    s.reference = CouperSaisie(s.entiere);
    s.selection = QString::fromUtf8(s.reference);
    return s;
}

} // namespace comparaison
