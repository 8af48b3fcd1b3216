/*
 * Turns a record list into a file's bytes and back, escaping each value so that its quotes
 * survive. LireContenuListe reads the first "sel=" and hands each quoted value to the next field
 * in turn. ContenuListe writes the header and then one record a line. LireListe and EcrireListe
 * pass these through the user-file reader and writer.
 */
#include "notes/listes.h"

#include "notes/fichiersutilisateur.h"
#include "runtime/balises.h"

namespace note {

namespace {

const char EchappementTilde[] = "\\x7E";

} // namespace

QByteArray RemplacerGuillemet(const QString& valeur)
{
    const QByteArray octets = valeur.toUtf8();
    QByteArray sortie;
    sortie.reserve(octets.size());
    for (const char c : octets) {
        if (c == '"')
            sortie += '~';
        else if (c == '~')
            sortie += EchappementTilde;
        else if (c == '\\')
            sortie += "\\\\";
        else
            sortie += c;
    }
    return sortie;
}

QString RetablirGuillemet(const QByteArray& valeur)
{
    QByteArray sortie;
    sortie.reserve(valeur.size());
    for (int i = 0; i < valeur.size(); ++i) {
        const char c = valeur[i];
        // The doubled backslash is tested before the "\x7E" escape. A typed \x7E is written \\x7E,
        // whose first two bytes read back as one backslash, so x7E stays text.
        if (c == '~') {
            sortie += '"';
        } else if (c == '\\' && i + 1 < valeur.size() && valeur[i + 1] == '\\') {
            sortie += '\\';
            ++i;
        } else if (c == '\\' && valeur.mid(i, 4).compare(EchappementTilde, Qt::CaseInsensitive) == 0) {
            sortie += '~';
            i += 3;
        } else {
            // Any other backslash is text, as older files hold it.
            sortie += c;
        }
    }
    return QString::fromUtf8(sortie);
}

ListeEnregistrements LireContenuListe(const QByteArray& contenu, int nombreChamps)
{
    ListeEnregistrements liste;
    liste.champs.resize(qMax(nombreChamps, 1));
    const int n = contenu.size();
    const char* s = contenu.constData();
    bool selectionLue = false;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        // Quoted values are skipped whole below, so a "sel=" inside a value is never taken; only
        // the first one outside quotes counts.
        if (!selectionLue && s[i] == 's' && i + 4 <= n && contenu.mid(i + 1, 3) == "el=") {
            selectionLue = true;
            int fin = contenu.indexOf(';', i + 4);
            if (fin < 0)
                fin = n;
            liste.courant = outils::EntierC(s + i + 4, qMin(fin - (i + 4), 15));
            i = fin;
        } else if (s[i] == '"') {
            // A quote that is never closed makes the rest of the bytes one last value.
            int fin = contenu.indexOf('"', i + 1);
            if (fin < 0)
                fin = n;
            liste.champs[k].append(RetablirGuillemet(contenu.mid(i + 1, fin - i - 1)));
            // k cycles through the fields. With 2 fields, values A, B and C fill champs[0],
            // champs[1] and champs[0], and nombre counts only complete records (1 here). C is then
            // dropped below.
            k = (k + 1) % liste.champs.size();
            if (k == 0)
                ++liste.nombre;
            i = fin;
        }
    }
    // The values of an incomplete last record are dropped.
    for (QStringList& champ : liste.champs) {
        while (champ.size() > liste.nombre)
            champ.removeLast();
    }
    // With no records courant ends at -1: it is first raised to 0, then 0 >= 0 lowers it to nombre
    // - 1.
    if (liste.courant < 0)
        liste.courant = 0;
    if (liste.courant >= liste.nombre)
        liste.courant = liste.nombre - 1;
    return liste;
}

ListeEnregistrements LireListe(const QString& chemin, int nombreChamps)
{
    EtatFichier etat;
    return LireContenuListe(LireFichierUtilisateur(chemin, etat), nombreChamps);
}

QByteArray ContenuListe(const ListeEnregistrements& liste)
{
    QByteArray contenu = "n=" + QByteArray::number(liste.nombre) + "; sel=" + QByteArray::number(liste.courant) + ';';
    for (int i = 0; i < liste.nombre; ++i) {
        contenu += "\nd[" + QByteArray::number(i) + "] = new data (";
        for (int k = 0; k < liste.champs.size(); ++k) {
            contenu += '"';
            // value(i) gives an empty string where a field holds fewer than nombre values, so
            // every record line has every field.
            contenu += RemplacerGuillemet(liste.champs[k].value(i));
            contenu += k + 1 < liste.champs.size() ? "\", " : "\");";
        }
    }
    return contenu;
}

bool EcrireListe(const QString& chemin, const ListeEnregistrements& liste)
{
    return EcrireFichierUtilisateur(chemin, ContenuListe(liste));
}

} // namespace note
