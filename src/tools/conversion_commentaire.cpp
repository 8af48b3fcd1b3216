#include "tools/conversion_commentaire.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/ecritures.h"
#include "modules/entrees.h"
#include "tools/fichiers.h"
#include "tools/octets.h"

#include <QFile>
#include <QStringList>
#include <QVector>

namespace outils {

namespace {

// The largest verse count of a chapter: one slot per verse.
using data::VersetsMax;

const QByteArray debutMarqueur = QByteArrayLiteral("<c v=\"");

QByteArray Marqueur(int verset)
{
    return debutMarqueur + QByteArray::number(verset) + "\"/>";
}

// The entries of an existing chapter file: one slot per verse 1..176, and
// the entries whose number reads as 0 or below, which have no slot but are
// kept as they stand rather than lost.
struct Chapitre {
    QVector<QByteArray> emplacements = QVector<QByteArray>(VersetsMax + 1);
    QByteArray horsEmplacements;
};

Chapitre LireChapitre(const QByteArray& octets)
{
    Chapitre chapitre;
    QVector<data::MarqueurEntree> marqueurs;
    data::ParcourirMarqueurs(octets, [&](const data::MarqueurEntree& m) {
        marqueurs.append(m);
        return true;
    });
    const int m = octets.size();
    for (int k = 0; k < marqueurs.size(); ++k) {
        const data::MarqueurEntree& marqueur = marqueurs.at(k);
        const int numero = qMin(marqueur.numero, VersetsMax);
        // The entry's text runs from after its marker's "\"/>" to the next marker.
        const int debutContenu = int(data::DebutContenu(octets, marqueur));
        const int suivant = k + 1 < marqueurs.size() ? int(marqueurs.at(k + 1).debut) : m;
        const int finContenu = qMax(suivant, debutContenu);
        const QByteArray contenu = octets.mid(debutContenu, finContenu - debutContenu);
        if (numero >= 1)
            chapitre.emplacements[numero] = contenu;
        else if (!contenu.isEmpty())
            chapitre.horsEmplacements += octets.mid(int(marqueur.debut), finContenu - int(marqueur.debut));
    }
    return chapitre;
}

// The first tag of a text that looks like an entry marker and is none to
// any reader (`<c v='3'/>`, `<C V="3"/>`), said with the marker to write in
// its place; empty when there is none. The markers that the readers take
// in another spelling (`<c v="3"></c>`) are read, and written back as
// markers.
QString FausseEcriture(const QByteArray& texte)
{
    for (const data::AutreEcriture& e : data::AutresEcrituresEntree(texte)) {
        if (texte.mid(int(e.debut), debutMarqueur.size()) == debutMarqueur)
            continue;
        return QStringLiteral("« %1 », qui n'est pas un marqueur de verset : écrivez « %2 »")
            .arg(QString::fromUtf8(data::EcritureAffichee(texte, e)), QString::fromUtf8(Marqueur(e.numero)));
    }
    return QString();
}

} // namespace

QByteArray TexteCommentaire(const QByteArray& page, bool* corps)
{
    if (corps)
        *corps = false;
    const QByteArray lienReference = "<a class=\"ref\" href=\"r.php?v="
        + data::AbbreviationVersion(data::VersionParDefaut).toUtf8() + "&r=";
    QByteArray sortie;
    sortie.reserve(page.size() + 64);
    bool copie = false;
    const int n = page.size();
    int i = 0;
    while (i < n) {
        LimiterSortie(sortie.size());
        const char c = page.at(i);
        if (c == '\n') {
            const bool garde = Commence(page, i + 1, "<p") || Commence(page, i + 1, "<h")
                || Commence(page, i + 1, "<br") || Commence(page, i + 1, "<ol")
                || Commence(page, i + 1, "<ul") || Commence(page, i + 1, "<li")
                || Commence(page, i + 1, "<ta") || Commence(page, i + 1, "<tr");
            if (copie)
                sortie += garde ? '\n' : ' ';
            ++i;
        } else if (c == '\r') {
            ++i;
        } else if (Commence(page, i, "<body")) {
            const int chevron = page.indexOf('>', i);
            i = chevron < 0 ? n : chevron + 1;
            for (int k = 0; k < 5; ++k) {
                if (i < n && page.at(i) == '\r')
                    ++i;
                if (i < n && page.at(i) == '\n')
                    ++i;
            }
            copie = true;
            if (corps)
                *corps = true;
        } else if (Commence(page, i, "</body>")) {
            break;
        } else if (Commence(page, i, "<a href=\"*")) {
            if (copie)
                sortie += lienReference;
            i += 10;
        } else {
            if (copie)
                sortie += c;
            ++i;
        }
    }
    for (int k = 0; k < 5 && sortie.endsWith('\n'); ++k)
        sortie.chop(1);
    return sortie;
}

void NumerosCommentaire(const QString& nomFichier, int& chapitre, int& verset)
{
    const QByteArray nom = nomFichier.toUtf8();
    int souligne = -1;
    int point = -1;
    for (int i = 1; i < nom.size(); ++i) {
        if (nom.at(i) == '_')
            souligne = i;
        else if (nom.at(i) == '.')
            point = i;
    }
    chapitre = souligne > 1 ? outils::EntierC(nom.constData() + 1, souligne - 1) : 0;
    verset = souligne >= 0 && point >= souligne + 2
        ? outils::EntierC(nom.constData() + souligne + 1, point - souligne - 1) : 0;
}

namespace {

bool StockerCommentaire(const QString& page, int chapitre, int verset, bool latin1,
                        QString* probleme)
{
    auto echec = [probleme](const QString& raison) {
        if (probleme)
            *probleme = raison;
        return false;
    };
    if (verset < 1 || verset > VersetsMax)
        return echec(QStringLiteral("verset %1 hors des versets 1 à 176").arg(verset));
    QByteArray octets;
    if (!LireFichier(page, octets))
        return echec(QStringLiteral("fichier illisible"));
    if (latin1) {
        const int nul = octets.indexOf('\0');
        if (nul >= 0)
            octets.truncate(nul);
        octets = QString::fromLatin1(octets).toUtf8();
    }
    bool corps = false;
    const QByteArray texte = TexteCommentaire(octets, &corps);
    // A page without a body tag is not a page of the previous format: its
    // text would come out empty and the page be deleted, lost.
    if (!corps)
        return echec(QStringLiteral("pas de balise <body>"));
    // A marker inside the text would cut the entry in two the next time the
    // chapter file is read, and its second half would take another verse's
    // place.
    if (texte.contains(debutMarqueur))
        return echec(QStringLiteral("le texte contient un marqueur de verset « <c v=\" »"));
    // A tag that looks like a marker would be taken for none, and the next
    // compilation would refuse the chapter for it.
    const QString pareil = FausseEcriture(texte);
    if (!pareil.isEmpty())
        return echec(QStringLiteral("le texte contient %1").arg(pareil));

    const QString cheminChapitre = NomDossier(page) + QLatin1Char('/') + NomFichierNumero(chapitre);
    Chapitre ancien;
    if (QFile::exists(cheminChapitre)) {
        QByteArray existant;
        if (!LireFichier(cheminChapitre, existant))
            return echec(QStringLiteral("fichier %1 illisible").arg(NomFichierNumero(chapitre)));
        // Its entries are read as every reader reads them; a tag that
        // looks like a marker and is none would be written back inside the
        // entry before it.
        const QString pareil = FausseEcriture(existant);
        if (!pareil.isEmpty())
            return echec(QStringLiteral("le fichier %1 contient %2").arg(NomFichierNumero(chapitre), pareil));
        ancien = LireChapitre(existant);
    }

    QByteArray nouveau = ancien.horsEmplacements;
    for (int v = 1; v <= VersetsMax; ++v) {
        if (v == verset) {
            if (!texte.isEmpty())
                nouveau += Marqueur(v) + texte + '\n';
        } else if (!ancien.emplacements.at(v).isEmpty()) {
            nouveau += Marqueur(v) + ancien.emplacements.at(v);
        }
    }
    if (!EcrireFichierSur(cheminChapitre, nouveau))
        return echec(QStringLiteral("impossible d'écrire le fichier %1").arg(NomFichierNumero(chapitre)));
    QFile::remove(page);
    return true;
}

} // namespace

bool EcrireCommentaire(const QString& page, int chapitre, int verset, bool latin1,
                       QString* probleme)
{
    return SansAbandon(probleme, [&] { return StockerCommentaire(page, chapitre, verset, latin1, probleme); });
}

QString ConvertirCommentairesVM2(const QString& fichierChoisi, const QString& dossier,
                                 bool arborescence, bool latin1)
{
    QString journal = QStringLiteral("Nom du fichier HTML sélectionné : ") + fichierChoisi
        + QStringLiteral("\n\nNom du dossier : ") + dossier;
    QStringList pages;
    if (arborescence)
        ListeFichiersHTML(dossier, pages);
    else
        ListeFichiersHTMLDossier(dossier, pages);
    journal += QStringLiteral("\n\nNombre de fichiers : %1").arg(pages.size());

    QStringList problemes;
    for (const QString& page : pages) {
        const QString nom = page.mid(NomDossier(page).size() + 1);
        int chapitre = 0;
        int verset = 0;
        NumerosCommentaire(nom, chapitre, verset);
        if (chapitre < 1 || verset < 1)
            continue;
        QString probleme;
        if (!EcrireCommentaire(page, chapitre, verset, latin1, &probleme))
            problemes.append(CheminRelatif(page, dossier) + QStringLiteral(" : ") + probleme);
    }
    if (!problemes.isEmpty())
        journal += QStringLiteral("\n\nFichiers non convertis :\n") + problemes.join(QLatin1Char('\n'));
    return journal;
}

} // namespace outils
