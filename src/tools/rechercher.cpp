/*
 * Finds or replaces a byte string in module source files and builds the text reports of the two
 * dialogs. ChaineSaisie turns the typed text into UTF-8 bytes and cuts it to 1023.
 * RechercherChaine and RemplacerChaine then read each file whole; RemplacerChaine does its
 * replacing through RemplacerOctets. ListeTrouves picks either the folder's XML and HTML tree or
 * the single file. It runs the action on each file and numbers those it returns true for. The
 * replace report adds the files that held the string but kept their content.
 */
#include "tools/rechercher.h"

#include "modules/conteneur.h"
#include "tools/fichiers.h"

#include <QStringList>

namespace outils {

QByteArray ChaineSaisie(const QString& texte)
{
    // The cut counts bytes, not characters: a text with accents reaches 1023 bytes before 1023
    // typed characters.
    return texte.toUtf8().left(1023);
}

bool RechercherChaine(const QString& fichier, const QByteArray& s)
{
    // indexOf of an empty array finds position 0, so an empty search would match every file; this
    // test keeps that from happening.
    if (s.isEmpty())
        return false;
    QByteArray contenu;
    // A file that cannot be read is reported as not containing the string.
    if (!LireFichier(fichier, contenu))
        return false;
    return contenu.indexOf(s) >= 0;
}

QByteArray RemplacerOctets(const QByteArray& contenu, const QByteArray& s, const QByteArray& r,
                           int& nombre)
{
    nombre = 0;
    if (s.isEmpty())
        return contenu;
    // Each search restarts after the end of the previous match, so matches never overlap: "aa" is
    // counted once in "aaa".
    for (int p = contenu.indexOf(s); p >= 0; p = contenu.indexOf(s, p + s.size()))
        ++nombre;
    // The result's size is known before it is built: one too big for memory
    // is refused here rather than ending the program half-way.
    const qint64 taille = contenu.size() + qint64(nombre) * (r.size() - s.size());
    LimiterSortie(taille);
    QByteArray resultat;
    resultat.reserve(int(taille));
    int debut = 0;
    // This walk steps exactly as the counting loop did, so it replaces the same matches that
    // nombre counted.
    for (int p = contenu.indexOf(s); p >= 0; p = contenu.indexOf(s, debut)) {
        resultat.append(contenu.constData() + debut, p - debut);
        resultat.append(r);
        debut = p + s.size();
    }
    // This adds the bytes after the last match, or the whole content when nothing matched.
    resultat.append(contenu.constData() + debut, contenu.size() - debut);
    return resultat;
}

bool RemplacerChaine(const QString& fichier, const QByteArray& s, const QByteArray& r, QString* probleme)
{
    return SansAbandon(probleme, [&] {
        QByteArray contenu;
        // An empty or unreadable file returns false without setting probleme, so the report does
        // not list it as unwritten.
        if (!LireFichier(fichier, contenu) || contenu.isEmpty())
            return false;
        int nombre = 0;
        const QByteArray nouveau = RemplacerOctets(contenu, s, r, nombre);
        // With no match the file is not written at all.
        if (nombre == 0)
            return false;
        if (!EcrireFichierSur(fichier, nouveau)) {
            if (probleme)
                *probleme = QStringLiteral("impossible d'écrire le fichier");
            return false;
        }
        return true;
    });
}

namespace {

// Runs `action` on the files the report covers and lists those for which it
// answers true, numbered from 1, by their path relative to the folder.
template <typename Action>
QString ListeTrouves(const QString& dossier, const QString& fichier, bool arborescence,
                     Action action, int& trouves)
{
    QStringList fichiers;
    // The folder's tree is walked only here. Otherwise dossier only serves as the base of the
    // relative paths in the report.
    if (arborescence)
        ListeFichiersXMLHTML(dossier, fichiers);
    else
        fichiers.append(fichier);
    QString lignes;
    trouves = 0;
    for (const QString& f : fichiers) {
        if (action(f)) {
            ++trouves;
            // The number counts only the files that matched. Example: the first match in the
            // subfolder "sub" is listed as "\n1. sub/a.html".
            lignes += QStringLiteral("\n%1. ").arg(trouves) + CheminRelatif(f, dossier);
        }
    }
    return lignes;
}

} // namespace

QString RapportRecherche(const QString& texte, const QString& dossier, const QString& fichier,
                         bool arborescence)
{
    const QByteArray s = ChaineSaisie(texte);
    QString rapport = QStringLiteral("Chaîne recherchée : ") + texte
        + QStringLiteral("\n\nNom du dossier : ") + dossier
        + QStringLiteral("\n\nLa chaîne a été trouvée dans les fichiers suivants :\n");
    int trouves = 0;
    rapport += ListeTrouves(dossier, fichier, arborescence,
                            [&](const QString& f) { return RechercherChaine(f, s); }, trouves);
    if (trouves == 0)
        rapport += QStringLiteral("\nAUCUN FICHIER !");
    return rapport;
}

QString RapportRemplacement(const QString& texte, const QString& remplacement,
                            const QString& dossier, const QString& fichier, bool arborescence,
                            bool* complet)
{
    const QByteArray s = ChaineSaisie(texte);
    const QByteArray r = ChaineSaisie(remplacement);
    QString rapport = QStringLiteral("Chaîne recherchée : ") + texte
        + QStringLiteral("\n\nA remplacer par la chaîne : ") + remplacement
        + QStringLiteral("\n\nNom du dossier : ") + dossier
        + QStringLiteral("\n\nLa chaîne a été trouvée et remplacée dans les fichiers suivants :\n");
    int trouves = 0;
    QStringList problemes;
    rapport += ListeTrouves(dossier, fichier, arborescence,
                            [&](const QString& f) {
                                QString probleme;
                                const bool remplace = RemplacerChaine(f, s, r, &probleme);
                                if (!probleme.isEmpty())
                                    problemes.append(CheminRelatif(f, dossier) + QStringLiteral(" : ") + probleme);
                                return remplace;
                            },
                            trouves);
    // A file that held the string but could not be rewritten keeps its old
    // content; the report says so, as a run that wrote nothing is no success.
    if (!problemes.isEmpty())
        rapport += QStringLiteral("\n\nFichiers non modifiés :\n") + problemes.join(QLatin1Char('\n'));
    // This is true only when no file needed a reason, including the case where nothing matched at
    // all.
    if (complet)
        *complet = problemes.isEmpty();
    return rapport;
}

} // namespace outils
