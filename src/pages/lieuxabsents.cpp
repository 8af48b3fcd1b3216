#include "pages/lieuxabsents.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "model/references.h"
#include "modules/conteneur.h"
#include "pages/pagesreferences.h"
#include "pages/squelette.h"

namespace pages {

namespace {

Lieu Nommer(Lieu::Genre genre, int livre, const QByteArray& suite)
{
    Lieu lieu;
    lieu.genre = genre;
    lieu.livre = livre;
    lieu.nom = NomLivre(livre);
    if (!suite.isEmpty())
        lieu.nom += ' ' + suite;
    return lieu;
}

// Whether the version's module can be opened and read as a module: only
// then does a place it lacks say anything of the version.
bool ModuleOuvert(int version)
{
    return data::Conteneur(data::NomFichierVersion(version)).Valide();
}

bool LivreHorsCatalogue(int version, int livre)
{
    return !TexteLivreAbsent(version, livre).isEmpty();
}

} // namespace

Lieu LieuLivre(int livre)
{
    return Nommer(Lieu::Livre, livre, QByteArray());
}

Lieu LieuChapitre(int livre, int chapitre)
{
    if (LivreUnChapitre(livre))
        return LieuLivre(livre);
    return Nommer(Lieu::Chapitre, livre, QByteArray::number(chapitre));
}

Lieu LieuVerset(int livre, int chapitre, int verset)
{
    if (LivreUnChapitre(livre))
        return Nommer(Lieu::Verset, livre, QByteArray::number(verset));
    return Nommer(Lieu::Verset, livre, Format("%d.%d", {chapitre, verset}));
}

Lieu LieuPassage(int livre, int chapitre1, int verset1, int chapitre2, int verset2)
{
    if (chapitre1 == chapitre2 && verset1 == verset2)
        return LieuVerset(livre, chapitre1, verset1);
    if (chapitre1 != chapitre2)
        return Nommer(Lieu::Passage, livre, Format("%d.%d–%d.%d", {chapitre1, verset1, chapitre2, verset2}));
    if (LivreUnChapitre(livre))
        return Nommer(Lieu::Passage, livre, Format("%d-%d", {verset1, verset2}));
    return Nommer(Lieu::Passage, livre, Format("%d.%d-%d", {chapitre1, verset1, verset2}));
}

Lieu LieuReference(int livre, const QByteArray& partie)
{
    QByteArray suite = RegleTiret(partie);
    if (LivreUnChapitre(livre) && suite.startsWith("1."))
        suite = suite.mid(2);
    switch (data::AnalyserPartieReference(partie).forme) {
    case data::FormeReference::Livre:
        return LieuLivre(livre);
    case data::FormeReference::Chapitre:
        return LivreUnChapitre(livre) ? LieuLivre(livre) : Nommer(Lieu::Chapitre, livre, suite);
    case data::FormeReference::Verset:
        return Nommer(Lieu::Verset, livre, suite);
    default:
        return Nommer(Lieu::Passage, livre, suite);
    }
}

QByteArray TexteLivreAbsent(int version, int livre)
{
    if (livre < 1 || livre > data::NombreLivres || data::LivresDisponibles(version).value(livre, 1) != 0)
        return QByteArray();
    QByteArray texte =
        Format("La version « %s » ne contient pas le livre « %s ».", {NomVersion(version), NomLivre(livre)});
    // In catalog order, as the version combos list them; the catalog says
    // first which versions hold the book, so that only their files are
    // looked for.
    QList<QByteArray> noms;
    for (int v = 1; v <= data::NombreVersionsCatalogue; ++v) {
        if (data::LivresDisponibles(v).value(livre, 0) != 0 && data::VersionDisponible(v))
            noms << NomVersion(v);
    }
    if (noms.isEmpty())
        texte += " Aucune version installée ne le contient.";
    else
        texte += " Versions installées qui le contiennent : " + noms.join(", ") + ".";
    return texte;
}

QByteArray AvisLivreAbsent(int version, int livre)
{
    const QByteArray texte = TexteLivreAbsent(version, livre);
    return texte.isEmpty() ? QByteArray() : "<p>" + TexteHtml(texte) + "</p>\n";
}

namespace {
const char* const Genres[] = {"livre", "chapitre", "verset", "passage"};
} // namespace

QByteArray TexteAbsence(int version, const Lieu& lieu)
{
    const QByteArray livre = TexteLivreAbsent(version, lieu.livre);
    if (!livre.isEmpty())
        return TexteHtml(livre);
    if (!ModuleOuvert(version))
        return QByteArray();
    return TexteHtml(Format("La version « %s » ne contient pas le %s « %s ».",
                            {NomVersion(version), Genres[lieu.genre], lieu.nom}));
}

QByteArray AvisAbsence(int version, const Lieu& lieu)
{
    const QByteArray texte = TexteAbsence(version, lieu);
    return texte.isEmpty() ? QByteArray() : "<p>" + texte + "</p>\n";
}

QString MessageAbsence(int version, const Lieu& lieu)
{
    const bool horsCatalogue = LivreHorsCatalogue(version, lieu.livre);
    if (!horsCatalogue && !ModuleOuvert(version))
        return data::MessageBibleIllisible(version);
    const QString genre = QString::fromLatin1(Genres[horsCatalogue ? Lieu::Livre : lieu.genre]).toUpper();
    const QString nom = horsCatalogue ? data::NomLivre(lieu.livre) : QString::fromUtf8(lieu.nom);
    return QStringLiteral("LA BIBLE « %1 » NE CONTIENT PAS LE %2 « %3 » !").arg(data::NomVersion(version), genre, nom);
}

} // namespace pages
