#include "library/catalogue_livres.h"

#include <QFileInfo>

namespace data {

namespace {

struct Ligne {
    const char* titre;
    const char* auteur;
};

// The rows known so far: the miscellaneous run, the three daily-reading
// calendars and the question-and-answer books.
Ligne LigneBook(int n, QByteArray& titre)
{
    static const Ligne divers[] = {
        {"Cartes et photos", "Divers"},         {"National Gallery of Art", "Divers"},
        {"Confession de foi de 1689", "Divers"}, {"400 promesses de la Bible", "Divers"},
        {"Des vies transformées", "Divers"},     {"Recherche de livres…", "Recherche"},
    };
    if (n >= 52 && n <= 57)
        return divers[n - 52];
    if (n >= 91 && n <= 97) {
        titre = "La Bonne Semence " + QByteArray::number(2020 + n - 91);
        return {titre.constData(), "La Bonne Semence"};
    }
    if (n >= 98 && n <= 104) {
        titre = "Le Seigneur est proche " + QByteArray::number(2020 + n - 98);
        return {titre.constData(), "Le Seigneur est proche"};
    }
    if (n >= 105 && n <= 108) {
        titre = "Pain quotidien " + QByteArray::number(n == 105 ? 2001 : 2024 + n - 106);
        return {titre.constData(), "Pain quotidien"};
    }
    if (n == 212)
        return {"La Bonne Nouvelle", "Got Questions"};
    if (n >= 213 && n <= 247) {
        titre = "Questions sur la Bible " + QByteArray::number(n - 212);
        return {titre.constData(), "Got Questions"};
    }
    return {"", ""};
}

} // namespace

QString NomBook(int n)
{
    return QString::fromUtf8(NomBookUtf8(n));
}

QByteArray NomBookUtf8(int n)
{
    QByteArray titre;
    return QByteArray(LigneBook(n, titre).titre);
}

QByteArray NomAuteurUtf8(int n)
{
    QByteArray titre;
    return QByteArray(LigneBook(n, titre).auteur);
}

bool BookDisponible(int n)
{
    const QString chemin = NomFichierBook(n);
    return !chemin.isEmpty() && QFileInfo::exists(chemin);
}

} // namespace data
