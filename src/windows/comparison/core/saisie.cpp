#include "windows/comparison/core/saisie.h"

#include "model/livres.h"
#include "model/references.h"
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

bool ChiffreAscii(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The dashes of French typography and of word processors: en dash (as
// the program writes ranges in its own titles), em dash, hyphen, minus.
bool Tiret(QChar c)
{
    return c == QChar(0x2013) || c == QChar(0x2014) || c == QChar(0x2010) || c == QChar(0x2212);
}

// The space, and the no-break spaces French typography puts before ';'
// and ':'. Other white space stays and makes the reference unreadable.
bool Blanc(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

// Every dash read as '-'; a run of blanks between two digits ("3 16")
// read as '.', the separator of chapter and verse; every other blank
// dropped, so that "1 Co" keeps its digit as the book's.
QString TiretsEtBlancs(const QString& texte)
{
    QString r;
    r.reserve(texte.size());
    for (int i = 0; i < texte.size();) {
        const QChar c = texte.at(i);
        if (!Blanc(c)) {
            r += Tiret(c) ? QLatin1Char('-') : c;
            ++i;
            continue;
        }
        int fin = i;
        while (fin < texte.size() && Blanc(texte.at(fin)))
            ++fin;
        if (!r.isEmpty() && ChiffreAscii(r.back()) && fin < texte.size() && ChiffreAscii(texte.at(fin)))
            r += QLatin1Char('.');
        i = fin;
    }
    return r;
}

// The designation a part is written with: as typed when the book table
// takes it as it stands ("JEAN"), else the code of the book it names
// ("IS", "ISAÏE" and "ÉSAIE" give "ISA"); one that names no book is left
// for the validation to refuse.
QString DesignationLue(const QString& livre)
{
    const int n = data::NumeroLivreSaisi(livre);
    if (n == 0 || data::NumeroLivre(livre) == n)
        return livre;
    return data::AbbreviationLivre(n);
}

} // namespace

QString PreparerReference(const QString& texte)
{
    // ':' is never a book's: read at once, it cannot pass for one.
    const QString t = TiretsEtBlancs(texte.toUpper()).replace(QLatin1Char(':'), QLatin1Char('.'));
    // Empty items are left out: those in the list the model's cut skips,
    // those at its head here.
    int debut = 0;
    while (debut < t.size() && t.at(debut) == QLatin1Char(';'))
        ++debut;
    // Cut as the validation and the pages cut it, so that each item's book
    // is the one they read; only what follows a book is rewritten.
    QStringList parties;
    for (const data::PartieListe& p : data::PartiesListe(t.mid(debut).toUtf8())) {
        QString suite = QString::fromUtf8(p.partie);
        LireFormeUsuelle(suite);
        // An item without a book of its own goes on in the book before:
        // "5,1-3" after "JN3.16".
        parties << (p.livrePropre ? DesignationLue(QString::fromUtf8(p.nomLivre)) : QString()) + suite;
    }
    return parties.join(QLatin1Char(';'));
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
