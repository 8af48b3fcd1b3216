#include "library/catalogue_livres.h"

#include "app/globals.h"

#include <QFileInfo>

namespace data {

namespace {

// A run of consecutive books. In a run of several books the code and the
// title carry a running number in place of "%1": `premierNombre` for the
// first book of the run, one more for each book after it.
struct Serie {
    int premier;
    int dernier;
    const char* code;
    const char* titre;
    const char* auteur;
    int premierNombre;
};

const Serie series[] = {
    {52, 52, "CARTES", "Cartes et photos et recherche de médias", "Autres", 0},
    {53, 53, "NGA", "National Gallery of Art", "Autres", 0},
    {54, 54, "FOI_1689", "Confession de foi de 1689", "Autres", 0},
    {55, 55, "400_PRO", "400 promesses de la Bible", "Autres", 0},
    {56, 56, "VIE_TRA", "Des vies transformées", "Autres", 0},
    {57, 57, "RECH", "Recherche de livres…", "Autres", 0},
    {91, 97, "LBS_%1", "La Bonne Semence %1", "Calendrier", 2020},
    {98, 104, "LSP_%1", "Le Seigneur est proche %1", "Calendrier", 2020},
    {105, 105, "PAS_2001", "Plaire au Seigneur 2001", "Calendrier", 0},
    {106, 108, "PAS_%1", "Plaire au Seigneur %1", "Calendrier", 2024},
    {212, 212, "GOT_QUESTIONS_1", "La Bonne Nouvelle", "Got Questions", 0},
    {213, 236, "GOT_QUESTIONS_%1", "Questions sur la Bible %1", "Got Questions", 2},
    {237, 237, "GOT_QUESTIONS_26", "Questions d’actualité sur la Bible", "Got Questions", 0},
    {238, 246, "GOT_QUESTIONS_%1", "Questions sur la Bible %1", "Got Questions", 27},
    {247, 247, "GOT_QUESTIONS_36", "Questions sur l’histoire de l’Église", "Got Questions", 0},
};

const Serie* SerieDe(int n)
{
    for (const Serie& s : series)
        if (n >= s.premier && n <= s.dernier)
            return &s;
    return nullptr;
}

QByteArray Numeroter(const char* modele, const Serie& s, int n)
{
    QByteArray texte(modele);
    return texte.replace("%1", QByteArray::number(s.premierNombre + n - s.premier));
}

} // namespace

QString NomBook(int n)
{
    return QString::fromUtf8(NomBookUtf8(n));
}

QByteArray NomBookUtf8(int n)
{
    const Serie* s = SerieDe(n);
    return s ? Numeroter(s->titre, *s, n) : QByteArray("");
}

QByteArray NomAuteurUtf8(int n)
{
    const Serie* s = SerieDe(n);
    return QByteArray(s ? s->auteur : "");
}

QString AbbreviationBook(int n)
{
    const Serie* s = SerieDe(n);
    return s ? QString::fromLatin1(Numeroter(s->code, *s, n)) : QString();
}

int NumeroBook(const QString& code)
{
    if (code.isEmpty())
        return 0;
    for (const Serie& s : series)
        for (int n = s.premier; n <= s.dernier; ++n)
            if (AbbreviationBook(n) == code)
                return n;
    return 0;
}

QString NomFichierBook(int n)
{
    const QString code = AbbreviationBook(n);
    if (code.isEmpty())
        return QString();
    return resDir + "/livres/" + code + ".xml";
}

bool BookDisponible(int n)
{
    const QString chemin = NomFichierBook(n);
    return !chemin.isEmpty() && QFileInfo::exists(chemin);
}

} // namespace data
