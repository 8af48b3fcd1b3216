#include "notes/notes.h"

#include "model/livres.h"
#include "modules/entrees.h"
#include "notes/fichiersutilisateur.h"
#include "notes/lecteursnotes.h"
#include "runtime/globals.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace note {

namespace {

bool ChapitreValide(int livre, int chapitre)
{
    return chapitre >= 1 && chapitre <= data::NombreChapitres(livre);
}

QString Chemin(const QString& dossier, int livre, int chapitre)
{
    return vm3Dir + dossier + data::NomFichierChapitre(livre, chapitre);
}

QByteArray Marqueur(int verset)
{
    return "<c v=\"" + QByteArray::number(verset) + "\"/>";
}

// The content of the entry that marker `m` opens: from the end of the
// marker (data::DebutContenu) up to the next marker or the end.
QByteArray ContenuEntree(const QByteArray& texte, const data::MarqueurEntree& m)
{
    const qint64 n = texte.size();
    const qint64 debut = data::DebutContenu(texte, m);
    const qint64 suivant = data::ChercherMarqueur(texte, m.guillemet);
    const qint64 fin = suivant < 0 ? n : suivant;
    return texte.mid(int(debut), int(fin - debut));
}

// The contents of a chapter file by verse: place k - 1 holds verse k's
// content, null when the verse has no entry.
using TableEntrees = std::array<QByteArray, VersetsMax>;

// A chapter file as the writers rewrite it: the verses' contents, and the
// entries that name no verse of a chapter (numbered 0 or less, or above
// 176: made by hand or by another program), each kept as it stands, marker
// and content byte for byte, in file order. Those numbered 0 or less go
// before the verses, the others after them, and a marker whose number runs
// to the end of the file stays last, where nothing can follow it.
struct Chapitre {
    TableEntrees table;
    QByteArray avant;
    QByteArray apres;
};

// A later entry of a verse takes the place of an earlier one.
Chapitre Entrees(const QByteArray& texte)
{
    Chapitre chapitre;
    const qint64 n = texte.size();
    data::ParcourirMarqueurs(texte, [&](const data::MarqueurEntree& m) {
        if (m.numero >= 1 && m.numero <= VersetsMax) {
            chapitre.table[size_t(m.numero - 1)] = ContenuEntree(texte, m);
            return true;
        }
        const qint64 suivant = data::ChercherMarqueur(texte, m.guillemet);
        const qint64 fin = suivant < 0 ? n : suivant;
        QByteArray& place = m.numero <= 0 && m.guillemet < n ? chapitre.avant : chapitre.apres;
        place += texte.mid(int(m.debut), int(fin - m.debut));
        return true;
    });
    return chapitre;
}

// Whether the rewrite, which keeps the entries only, would lose nothing
// but blanks, line ends and the UTF-8 byte order mark an editor may put
// first: text before the first entry, or a file of no entry at all (a copy
// saved as UTF-16, a binary file), is the user's and the file is then not
// rewritten.
bool EntreesSeules(const QByteArray& texte)
{
    const qint64 premier = data::ChercherMarqueur(texte, 0);
    const qint64 fin = premier < 0 ? texte.size() : premier;
    const qint64 debut = texte.startsWith("\xef\xbb\xbf") ? 3 : 0;
    for (qint64 i = debut; i < fin; ++i) {
        const char c = texte.at(int(i));
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

// The rewrite shared by both files: the verse's new content (empty: no
// entry) in place of its old one, the other entries carried over byte for
// byte, in verse order, between those that name no verse.
QByteArray Reecrire(const Chapitre& chapitre, int verset, const QByteArray& nouveau)
{
    QByteArray sortie = chapitre.avant;
    for (int k = 1; k <= VersetsMax; ++k) {
        const QByteArray& contenu = k == verset ? nouveau : chapitre.table[size_t(k - 1)];
        if (contenu.isEmpty())
            continue;
        sortie += Marqueur(k);
        sortie += contenu;
    }
    return sortie + chapitre.apres;
}

// The verse's content as the writers store it: the text up to its first
// NUL, the marker escape applied, a line feed after it; empty for an empty
// text.
QByteArray Contenu(const QString& texte)
{
    QByteArray octets = texte.toUtf8();
    const int nul = octets.indexOf('\0');
    if (nul >= 0)
        octets.truncate(nul);
    if (octets.isEmpty())
        return QByteArray();
    return EchapperMarqueurs(octets) + '\n';
}

enum class Fichier { Notes, Marques };

bool Ecrire(Fichier genre, int livre, int chapitre, int verset, const QString& texte, QString* probleme)
{
    const auto refus = [probleme](const QString& texte) {
        if (probleme)
            *probleme = texte;
        return false;
    };
    if (!ChapitreValide(livre, chapitre))
        return refus(QStringLiteral("ce chapitre n'est pas dans la Bible"));
    const bool notes = genre == Fichier::Notes;
    const QString dossier = notes ? QStringLiteral("/notes/") : QStringLiteral("/marques/");
    const QString chemin = Chemin(dossier, livre, chapitre);
    EtatFichier etat;
    const QByteArray ancien = LireFichierUtilisateur(chemin, etat);
    if (etat == EtatFichier::Illisible) {
        const QFileInfo info(chemin);
        return refus(ProblemeFichier(chemin, info.isFile() && !info.isSymLink()
                                                 ? QStringLiteral("il ne peut pas être lu ; il n'est pas réécrit, "
                                                                  "pour ne rien perdre de ce qu'il garde")
                                                 : QStringLiteral("ce n'est pas un fichier ordinaire ; il est "
                                                                  "laissé tel quel")));
    }
    if (!EntreesSeules(ancien)) {
        return refus(ProblemeFichier(
            chemin, (notes ? QStringLiteral("il ne contient pas que des notes")
                           : QStringLiteral("il ne contient pas que des surlignages"))
                + QStringLiteral(" (du texte avant la première, un autre codage) ; il est gardé tel quel")));
    }
    // A verse's two notes are both kept; of two marks, the later is the one
    // the pages show.
    const Chapitre contenus = Entrees(notes ? data::ReunirDoublons(ancien) : ancien);

    const QString dossierLivre = vm3Dir + dossier + data::AbbreviationLivre(livre);
    if (!QDir(dossierLivre).exists())
        QDir().mkpath(dossierLivre);

    const QByteArray nouveau = Contenu(texte);
    if (!notes && nouveau.isEmpty() && contenus.avant.isEmpty() && contenus.apres.isEmpty()) {
        bool autre = false;
        for (int k = 1; k <= VersetsMax && !autre; ++k)
            autre = k != verset && !contenus.table[size_t(k - 1)].isEmpty();
        if (!autre) {
            if (SupprimerFichierUtilisateur(chemin))
                return true;
            return refus(ProblemeFichier(chemin, RaisonEcritureImpossible(chemin, 0)));
        }
    }
    const QByteArray octets = Reecrire(contenus, verset, nouveau);
    if (EcrireFichierUtilisateur(chemin, octets))
        return true;
    return refus(ProblemeFichier(chemin, RaisonEcritureImpossible(chemin, octets.size())));
}

// Where "<c" + one or more blanks + "v=\"" begins at or after `depuis`;
// `blancs` receives the number of blanks. -1 when there is none.
qint64 ChercherOuverture(const QByteArray& texte, qint64 depuis, int& blancs)
{
    const char* s = texte.constData();
    const qint64 n = texte.size();
    for (qint64 p = data::ChercherMotif(texte, depuis, "<c "); p >= 0; p = data::ChercherMotif(texte, p + 1, "<c ")) {
        qint64 q = p + 2;
        while (q < n && s[q] == ' ')
            ++q;
        if (data::Motif(s, n, q, "v=\"", 3)) {
            blancs = int(qMin<qint64>(q - p - 2, INT_MAX));
            return p;
        }
    }
    return -1;
}

// Every "<c" + k blanks + "v=\"" with k blanks at least `minimum` gets
// k + `delta` blanks.
QByteArray ChangerBlancs(const QByteArray& texte, int minimum, int delta)
{
    QByteArray sortie;
    qint64 depuis = 0;
    int blancs = 0;
    for (qint64 p = ChercherOuverture(texte, 0, blancs); p >= 0; p = ChercherOuverture(texte, depuis, blancs)) {
        const qint64 apres = p + 2 + blancs;
        if (blancs >= minimum) {
            sortie += texte.mid(int(depuis), int(p + 2 - depuis));
            sortie += QByteArray(blancs + delta, ' ');
        } else {
            sortie += texte.mid(int(depuis), int(apres - depuis));
        }
        depuis = apres;
    }
    if (depuis == 0)
        return texte;
    sortie += texte.mid(int(depuis));
    return sortie;
}

} // namespace

namespace {

QString AvecProbleme(const QString& message, const QString& probleme)
{
    return probleme.isEmpty() ? message : message + QStringLiteral("<br>") + probleme.toHtmlEscaped();
}

} // namespace

QString MessageEchecNote(const QString& probleme)
{
    return AvecProbleme(QStringLiteral("PROBLÈME DE SAUVEGARDE DE LA NOTE !"), probleme);
}

QString MessageEchecMarque(const QString& probleme)
{
    return AvecProbleme(QStringLiteral("PROBLÈME DE SAUVEGARDE DU SURLIGNAGE !"), probleme);
}

QByteArray EchapperMarqueurs(const QByteArray& texte)
{
    return ChangerBlancs(texte, 1, 1);
}

QByteArray RetablirMarqueurs(const QByteArray& contenu)
{
    return ChangerBlancs(contenu, 2, -1);
}

QByteArray LireChapitre(int livre, int chapitre)
{
    return data::LireChapitreNote(livre, chapitre);
}

QByteArray LireChapitreMarques(int livre, int chapitre)
{
    return data::LireChapitreMarque(livre, chapitre);
}

QByteArray LireNote(int livre, int chapitre, int verset)
{
    const QByteArray texte = LireChapitre(livre, chapitre);
    QByteArray contenu;
    data::ParcourirMarqueurs(texte, [&](const data::MarqueurEntree& m) {
        if (m.numero != verset)
            return true;
        contenu = ContenuEntree(texte, m);
        return false;
    });
    if (contenu.isEmpty())
        return QByteArray();
    return RetablirMarqueurs(contenu);
}

bool EcrireNote(int livre, int chapitre, int verset, const QString& texte, QString* probleme)
{
    return Ecrire(Fichier::Notes, livre, chapitre, verset, texte, probleme);
}

QByteArray NoteStockee(const QString& texte)
{
    const QByteArray contenu = Contenu(texte);
    return contenu.isEmpty() ? QByteArray() : RetablirMarqueurs(contenu);
}

bool EcrireMarque(int livre, int chapitre, int verset, const QString& marque, QString* probleme)
{
    return Ecrire(Fichier::Marques, livre, chapitre, verset, marque, probleme);
}

} // namespace note
