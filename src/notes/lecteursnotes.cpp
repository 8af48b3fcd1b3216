#include "notes/lecteursnotes.h"

#include "model/livres.h"
#include "modules/entrees.h"
#include "notes/fichiersutilisateur.h"
#include "notes/notes.h"
#include "runtime/globals.h"

#include <QVector>

#include <array>

namespace {

QByteArray LireFichierChapitre(const QString& dossier, int livre, int chapitre)
{
    note::EtatFichier etat;
    const QByteArray contenu =
        note::LireFichierUtilisateur(vm3Dir + dossier + data::NomFichierChapitre(livre, chapitre), etat);
    // An empty file (the last note of a chapter deleted) counts as no file.
    if (contenu.isEmpty())
        return QByteArray();
    return data::ReunirDoublons(contenu);
}

// One entry of a chapter file: where its marker begins, where its content
// begins and ends, and its verse (0: a marker that names none).
struct Entree {
    qint64 debut;
    qint64 contenu;
    qint64 fin;
    int verset;
};

} // namespace

namespace data {

QByteArray LireChapitreNote(int livre, int chapitre)
{
    return LireFichierChapitre(QStringLiteral("/notes/"), livre, chapitre);
}

QByteArray LireChapitreMarque(int livre, int chapitre)
{
    return LireFichierChapitre(QStringLiteral("/marques/"), livre, chapitre);
}

QByteArray ReunirDoublons(const QByteArray& texte)
{
    const qint64 n = texte.size();
    QVector<Entree> entrees;
    std::array<int, note::VersetsMax> premiere;
    premiere.fill(-1);
    bool doublon = false;
    ParcourirMarqueurs(texte, [&](const MarqueurEntree& m) {
        const qint64 suivant = ChercherMarqueur(texte, m.guillemet);
        const qint64 fin = suivant < 0 ? n : suivant;
        const qint64 contenu = qMin(m.guillemet + 3, fin);
        // As the writers count them: a verse from 1, the numbers above
        // VersetsMax as VersetsMax.
        const int verset = m.numero >= 1 ? qMin(m.numero, note::VersetsMax) : 0;
        if (verset > 0) {
            if (premiere[size_t(verset - 1)] < 0)
                premiere[size_t(verset - 1)] = entrees.size();
            else
                doublon = true;
        }
        entrees << Entree{m.debut, contenu, fin, verset};
        return true;
    });
    if (!doublon)
        return texte;
    QByteArray sortie = texte.left(entrees.isEmpty() ? int(n) : int(entrees.first().debut));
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
