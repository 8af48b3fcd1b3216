#include "windows/comparison/core/saisie.h"

#include "runtime/balises.h"

#include <QStringList>

namespace comparaison {

namespace {

// One part between ';' in the usual forms of English and French Bibles.
// English writes chapter and verse "3:16"; French writes "3,16" and its
// list of verses "3,16.18", the two signs the other way round from ours.
// A part whose first sign is '.' is in our own form: its commas stay a
// list ("3.16,18").
void LireFormeUsuelle(QString& partie)
{
    partie.replace(QLatin1Char(':'), QLatin1Char('.'));
    for (const QChar c : qAsConst(partie)) {
        if (c == QLatin1Char('.'))
            return;
        if (c == QLatin1Char(','))
            break;
    }
    for (QChar& c : partie) {
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        else if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
    }
}

} // namespace

QString PreparerReference(const QString& texte)
{
    QString r = texte.toUpper();
    r.remove(QLatin1Char(' '));
    // The book part, as the validation cuts it: up to the first digit or
    // ';' from the second character on. Only what follows is rewritten.
    int debut = 1;
    while (debut < r.size() && (r.at(debut) < QLatin1Char('0') || r.at(debut) > QLatin1Char('9'))
           && r.at(debut) != QLatin1Char(';'))
        ++debut;
    if (debut >= r.size())
        return r;
    QStringList parties = r.mid(debut).split(QLatin1Char(';'));
    for (QString& partie : parties)
        LireFormeUsuelle(partie);
    return r.left(debut) + parties.join(QLatin1Char(';'));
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
