#include "notes/lecteursnotes.h"

#include "model/livres.h"
#include "modules/entrees.h"
#include "notes/fichiersutilisateur.h"
#include "notes/notes.h"
#include "runtime/globals.h"

#include <QVector>

#include <array>

namespace {

// One entry of a chapter file: where its marker begins, where its content
// begins and ends, and its verse (0: a marker that names none of 1 to 176).
struct Entree {
    qint64 debut;
    qint64 contenu;
    qint64 fin;
    int verset;
};

QVector<Entree> Decouper(const QByteArray& texte)
{
    const qint64 n = texte.size();
    QVector<Entree> entrees;
    data::ParcourirMarqueurs(texte, [&](const data::MarqueurEntree& m) {
        const qint64 suivant = data::ChercherMarqueur(texte, m.guillemet);
        const qint64 fin = suivant < 0 ? n : suivant;
        const qint64 contenu = qMin(data::DebutContenu(texte, m), fin);
        const int verset = m.numero >= 1 && m.numero <= note::VersetsMax ? m.numero : 0;
        entrees << Entree{m.debut, contenu, fin, verset};
        return true;
    });
    return entrees;
}

// The bytes before the first entry, then the entries `garder(i)` keeps.
template <typename Garder>
QByteArray Retenir(const QByteArray& texte, const QVector<Entree>& entrees, Garder garder)
{
    QByteArray sortie = texte.left(entrees.isEmpty() ? texte.size() : int(entrees.first().debut));
    for (int i = 0; i < entrees.size(); ++i) {
        const Entree& e = entrees.at(i);
        if (garder(i))
            sortie += texte.mid(int(e.debut), int(e.fin - e.debut));
    }
    return sortie;
}

enum class Genre { Notes, Marques };

QByteArray LireFichierChapitre(Genre genre, int livre, int chapitre)
{
    const QString dossier = genre == Genre::Notes ? QStringLiteral("/notes/") : QStringLiteral("/marques/");
    note::EtatFichier etat;
    const QByteArray contenu =
        note::LireFichierUtilisateur(vm3Dir + dossier + data::NomFichierChapitre(livre, chapitre), etat);
    // An empty file (the last note of a chapter deleted) counts as no file.
    if (contenu.isEmpty())
        return QByteArray();
    // An entry that names no verse of a chapter (0 or less, above 176: a
    // hand-made file) is left out, so that no page shows it under a verse,
    // neither the last one nor, renumbered across chapters, one of another
    // chapter.
    const QVector<Entree> entrees = Decouper(contenu);
    QByteArray lu;
    if (genre == Genre::Notes) {
        lu = data::ReunirDoublons(Retenir(contenu, entrees, [&](int i) { return entrees.at(i).verset > 0; }));
    } else {
        // Of a verse's marks, the later one, as the writer keeps it.
        std::array<int, note::VersetsMax> derniere;
        derniere.fill(-1);
        for (int i = 0; i < entrees.size(); ++i) {
            if (entrees.at(i).verset > 0)
                derniere[size_t(entrees.at(i).verset - 1)] = i;
        }
        lu = Retenir(contenu, entrees, [&](int i) {
            const int verset = entrees.at(i).verset;
            return verset > 0 && derniere[size_t(verset - 1)] == i;
        });
    }
    // Nothing left is no file, as an empty one.
    return lu.isEmpty() ? QByteArray() : lu;
}

} // namespace

namespace data {

QByteArray LireChapitreNote(int livre, int chapitre)
{
    return LireFichierChapitre(Genre::Notes, livre, chapitre);
}

QByteArray LireChapitreMarque(int livre, int chapitre)
{
    return LireFichierChapitre(Genre::Marques, livre, chapitre);
}

QByteArray ReunirDoublons(const QByteArray& texte)
{
    const QVector<Entree> entrees = Decouper(texte);
    std::array<int, note::VersetsMax> premiere;
    premiere.fill(-1);
    bool doublon = false;
    for (int i = 0; i < entrees.size(); ++i) {
        const int verset = entrees.at(i).verset;
        if (verset == 0)
            continue;
        if (premiere[size_t(verset - 1)] < 0)
            premiere[size_t(verset - 1)] = i;
        else
            doublon = true;
    }
    if (!doublon)
        return texte;
    QByteArray sortie = texte.left(entrees.isEmpty() ? texte.size() : int(entrees.first().debut));
    for (int i = 0; i < entrees.size(); ++i) {
        const Entree& e = entrees.at(i);
        if (e.verset > 0 && premiere[size_t(e.verset - 1)] != i)
            continue;
        sortie += texte.mid(int(e.debut), int(e.fin - e.debut));
        if (e.verset == 0)
            continue;
        // An entry without content (a marker alone) adds nothing.
        bool plein = e.fin > e.contenu;
        for (int j = i + 1; j < entrees.size(); ++j) {
            const Entree& autre = entrees.at(j);
            if (autre.verset != e.verset || autre.fin == autre.contenu)
                continue;
            if (plein && !sortie.endsWith('\n'))
                sortie += '\n';
            sortie += texte.mid(int(autre.contenu), int(autre.fin - autre.contenu));
            plein = true;
        }
    }
    return sortie;
}

} // namespace data
