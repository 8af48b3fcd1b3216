/*
 * Composes the page that sets two to four versions of one chapter side by side.
 * LireChapitreVersion reads each version's chapter into one buffer with verse start offsets, and
 * tranche cuts verse i out of it. EcrireFichierVersions lays the verses out either as a table with
 * one column per version or, in interlinear mode, as one coloured paragraph per version and verse.
 * It then hands the page to EcrireFichier. A version lacking the chapter shows its absence text in
 * its first row.
 */
#include "pages/versions.h"

#include "model/catalogues.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "modules/lecteurs.h"
#include "modules/versetsvides.h"
#include "pages/lieuxabsents.h"
#include "pages/squelette.h"

using pages::Ajouter;

namespace {

// Indexed by the version count n, which the callers keep at 2 to 4, giving equal column widths;
// entries 0 and 1 are never read.
const char* const largeurs[5] = {"", "", "50%", "33.33%", "25%"};
// One colour per version slot k in interlinear mode, which caps the page at four versions.
const char* const couleurs[4] = {"maroon", "chocolate", "green", "darkblue"};

// Verse i of a version, filtered, a block of its own in its cell or line;
// null when the version has no verse i, or lists it without text: its cell
// stays empty, as past its chapter's last verse.
QByteArray VersetFiltre(const data::ChapitreVersion& v, int i, const QByteArray& filtre)
{
    const QByteArray tranche = v.tranche(i);
    if (tranche.isNull() || data::VersetSansTexte(tranche))
        return QByteArray();
    // A filter that leaves nothing still counts as a verse: the empty, non-null value keeps the
    // version's paragraph in interlinear mode and a styled cell in the table, where a null verse
    // gets neither.
    QByteArray filtree = data::FiltrerVSlash(tranche, filtre);
    if (filtree.isNull())
        filtree = QByteArray("");
    // A verse that opens a new paragraph carries the end of the previous
    // one first; the cell starts with the new paragraph's text instead.
    if (filtree.size() >= 7 && filtree.mid(4, 3) == "<p>")
        return data::Equilibrer(filtree.mid(7));
    return data::Equilibrer(filtree);
}

bool EcrireFichierVersions(const QString& nom, const QVector<const data::ChapitreVersion*>& versions, int livre,
                           int chapitre, const QByteArray& filtre, bool interlineaire)
{
    const int n = versions.size();
    const QByteArray b = pages::NomLivre(livre);
    const QByteArray v1 = pages::NomVersion(versions.at(0)->version);
    const bool unChapitre = pages::LivreUnChapitre(livre);
    // Example: "3 versions", shown in the title after the first version's name.
    const QByteArray genre = QByteArray::number(n) + " versions";

    QByteArray page = pages::DebutPage();
    // The page is about the size of the texts: one allocation up front.
    qint64 taille = 4096;
    for (const auto* v : versions)
        taille += v->texte.size() + 64 * v->nombreVersets();
    // The cap keeps the estimate inside int range for reserve.
    page.reserve(int(qMin<qint64>(taille, INT_MAX / 2)));
    // One-chapter books leave the chapter number out of both the title and the heading.
    if (unChapitre)
        Ajouter(page, "<title>%s (%s) (%s)</title>\n", {b, v1, genre});
    else
        Ajouter(page, "<title>%s %d (%s) (%s)</title>\n", {b, chapitre, v1, genre});
    page += "</head>\n<body>\n";
    if (unChapitre)
        Ajouter(page, "<h1>%s</h1>\n", {b});
    else
        Ajouter(page, "<h1>%s %d</h1>\n", {b, chapitre});

    // Only the table gets a header row of version names; interlinear mode names the version on
    // each paragraph instead.
    if (!interlineaire) {
        page += "<table width='100%' align='center' cellspacing='10' cellpading='2'>\n";
        for (int k = 0; k < n; ++k) {
            if (k == 0)
                page += "<tr>";
            Ajouter(page, "<td valign='top' width='%s'><h1>%s</h1></td>",
                    {largeurs[n], pages::NomVersion(versions.at(k)->version)});
        }
        page += "</tr>\n";
    }

    // A version that does not hold the chapter says so in its first row,
    // where its text would begin.
    QVector<QByteArray> absences(n);
    // Rows follow the longest version. An absent version counts one row, for its message. Example:
    // 31 verses beside an absent version gives 31 rows; if all versions are absent, there is 1
    // row.
    int lignes = 0;
    for (int k = 0; k < n; ++k) {
        const data::ChapitreVersion* v = versions.at(k);
        // A null text is taken as the chapter missing from that version.
        if (v->texte.isNull())
            absences[k] = pages::TexteAbsence(v->version, pages::LieuChapitre(livre, chapitre));
        // An absence message that comes back empty leaves the version counted by its verses.
        lignes = qMax(lignes, absences.at(k).isEmpty() ? v->nombreVersets() : 1);
    }

    for (int i = 0; i < lignes; ++i) {
        for (int k = 0; k < n; ++k) {
            // Past row 0, an absent version reaches VersetFiltre, whose tranche returns null for a
            // null text, so its later cells stay empty.
            const QByteArray verset = i == 0 && !absences.at(k).isEmpty() ? absences.at(k)
                                                                            : VersetFiltre(*versions.at(k), i, filtre);
            const bool premiere = k == 0;
            const bool derniere = k == n - 1;
            // In interlinear mode a null verse writes nothing at all, so a version only appears on
            // the rows where it has text.
            if (interlineaire) {
                if (!verset.isNull())
                    Ajouter(page, "<p><b style='color: %s'>%s</b> %s</p>\n",
                            {couleurs[k], pages::NomVersion(versions.at(k)->version), verset});
                continue;
            }
            // Every row gets n cells, keeping the columns aligned past a shorter version's last
            // verse.
            if (verset.isNull()) {
                page += premiere ? "<tr><td></td>" : "<td></td>";
            } else {
                page += premiere ? "<tr><td valign='top'>" : "<td valign='top'>";
                page += verset;
                page += "</td>";
            }
            if (derniere)
                page += "</tr>\n";
        }
    }
    if (!interlineaire)
        page += "\n</table>";
    page += pages::FinPage;
    // The composer's answer is the writer's: false means the file does not hold this page.
    return data::EcrireFichier(nom, page);
}

} // namespace

namespace data {

// Verse i spans debuts[i] to debuts[i + 1]: offsets {0, 40, 95} make verse 1 bytes 40 to 94.
// Offsets out of order or past the text give null. The slice points into texte without copying, so
// it must not outlive this ChapitreVersion.
QByteArray ChapitreVersion::tranche(int i) const
{
    if (i < 0 || i >= nombreVersets() || texte.isNull())
        return QByteArray();
    const qint64 debut = debuts.at(i);
    const qint64 fin = debuts.at(i + 1);
    if (debut < 0 || fin < debut || fin > texte.size())
        return QByteArray();
    return QByteArray::fromRawData(texte.constData() + debut, int(fin - debut));
}

ChapitreVersion LireChapitreVersion(int version, int livre, int chapitre)
{
    ChapitreVersion v;
    v.version = version;
    const int nombre = LireVersets(NomFichierVersion(version), livre, chapitre, v.texte, v.debuts);
    // A chapter read back as the unreadable-line text gets one span covering that whole line.
    // Otherwise a count of zero or less, or offsets not one more than the count, clears the
    // offsets.
    if (nombre == 0 && EstLigneIllisible(v.texte))
        v.debuts = {0, v.texte.size()};
    else if (nombre <= 0 || v.debuts.size() != nombre + 1)
        v.debuts.clear();
    return v;
}

// The pointers refer to the caller's objects and are used only during this call.
bool EcrireFichier2Versions(const QString& page, const ChapitreVersion& v1, const ChapitreVersion& v2, int livre,
                            int chapitre, const QByteArray& filtre, bool interlineaire)
{
    return EcrireFichierVersions(page, {&v1, &v2}, livre, chapitre, filtre, interlineaire);
}

bool EcrireFichier3Versions(const QString& page, const ChapitreVersion& v1, const ChapitreVersion& v2,
                            const ChapitreVersion& v3, int livre, int chapitre, const QByteArray& filtre,
                            bool interlineaire)
{
    return EcrireFichierVersions(page, {&v1, &v2, &v3}, livre, chapitre, filtre, interlineaire);
}

bool EcrireFichier4Versions(const QString& page, const ChapitreVersion& v1, const ChapitreVersion& v2,
                            const ChapitreVersion& v3, const ChapitreVersion& v4, int livre, int chapitre,
                            const QByteArray& filtre, bool interlineaire)
{
    return EcrireFichierVersions(page, {&v1, &v2, &v3, &v4}, livre, chapitre, filtre, interlineaire);
}

// Versions are placed left to right in argument order, and the first one names the title.
bool Afficher2Versions(int version1, int version2, int livre, int chapitre, const QByteArray& filtre,
                       bool interlineaire, const QString& page)
{
    return EcrireFichier2Versions(page, LireChapitreVersion(version1, livre, chapitre),
                                  LireChapitreVersion(version2, livre, chapitre), livre, chapitre, filtre,
                                  interlineaire);
}

bool Afficher3Versions(int version1, int version2, int version3, int livre, int chapitre, const QByteArray& filtre,
                       bool interlineaire, const QString& page)
{
    return EcrireFichier3Versions(page, LireChapitreVersion(version1, livre, chapitre),
                                  LireChapitreVersion(version2, livre, chapitre),
                                  LireChapitreVersion(version3, livre, chapitre), livre, chapitre, filtre,
                                  interlineaire);
}

bool Afficher4Versions(int version1, int version2, int version3, int version4, int livre, int chapitre,
                       const QByteArray& filtre, bool interlineaire, const QString& page)
{
    return EcrireFichier4Versions(page, LireChapitreVersion(version1, livre, chapitre),
                                  LireChapitreVersion(version2, livre, chapitre),
                                  LireChapitreVersion(version3, livre, chapitre),
                                  LireChapitreVersion(version4, livre, chapitre), livre, chapitre, filtre,
                                  interlineaire);
}

} // namespace data
