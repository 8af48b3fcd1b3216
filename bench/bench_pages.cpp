// Composing the pages of Psalm 119 of the King James Version (176 verses,
// Strong links): beside one commentary with personal notes and marks on
// (goal under 5 ms), and in four versions (goal under 10 ms); and Psalm 23
// beside the two sample commentaries (goal under 10 ms); whole books beside
// a commentary that leaves chapters without entries (Genesis beside SCO) or
// has none for the book (Genesis beside TDA, Tobit beside SCO), and a
// passage and a reference it has nothing for; a chapter beside the Strong
// lexicon and its entry page for a verse, where the lexicon says what it
// holds. Prints the median of many runs of each, in milliseconds.
//
// The sample modules come from the bundle; the notes and marks live in a
// temporary user folder so that the bundle's own stays untouched.

#include "model/catalogues.h"
#include "model/livres.h"
#include "pages/commentaires.h"
#include "pages/pagesentrees.h"
#include "pages/pagesreferences.h"
#include "pages/versions.h"
#include "runtime/globals.h"

#include "mesures.h"

#include "../tests/dossiers_test.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const int Psaumes = 19;
const int Chapitre = 119;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QString bundle = QStringLiteral(BUNDLE_RES_DIR);

    // A resources folder of our own whose module folders are the bundle's.
    QTemporaryDir racine;
    PreparerDossiers(racine.path());
    for (const char* dossier : {"bibles", "commentaires"})
        QFile::link(bundle + "/" + dossier, racine.path() + "/Resources/" + dossier);

    const int kjv = data::NumeroVersion("KJV"), web = data::NumeroVersion("WEB"), rva = data::NumeroVersion("RVA");
    const int sco = data::NumeroCommentaire("SCO"), tda = data::NumeroCommentaire("TDA");
    // The fourth version is a French one when the bundle has one.
    int quatrieme = kjv;
    for (const char* abreviation : {"MAR", "CRA"}) {
        if (data::VersionDisponible(data::NumeroVersion(abreviation))) {
            quatrieme = data::NumeroVersion(abreviation);
            break;
        }
    }
    if (!data::VersionDisponible(kjv) || !data::CommentaireDisponible(sco)) {
        out << "the sample modules KJV and SCO are not in " << bundle << "\n";
        return 1;
    }

    // A note on every fourth verse, a mark on every third.
    QByteArray notes, marques;
    for (int v = 1; v <= data::NombreVersets(Psaumes, Chapitre); ++v) {
        if (v % 4 == 1)
            notes += "<c v=\"" + QByteArray::number(v) + "\"/><p>Note du verset " + QByteArray::number(v) + "</p>\n";
        if (v % 3 == 1)
            marques += "<c v=\"" + QByteArray::number(v) + "\"/>" + QByteArray::number(v % 7 + 1) + "\n";
    }
    const QString fichier = data::NomFichierChapitre(Psaumes, Chapitre);
    if (!Ecrire(vm3Dir + "/notes/" + fichier, notes) || !Ecrire(vm3Dir + "/marques/" + fichier, marques)) {
        out << "cannot write the notes and marks\n";
        return 1;
    }

    const int essais = 200;
    const Mesure commentaire = Mesurer(
        [&] {
            return data::Afficher1Commentaire("chapitre", kjv, sco, Psaumes, Chapitre, "111111111", false, "bench.html");
        },
        essais);
    const Mesure notesPerso = Mesurer(
        [&] { return data::Afficher1Commentaire("chapitre", kjv, 0, Psaumes, Chapitre, "111111111", false, "bench.html"); },
        essais);
    const Mesure quatre = Mesurer(
        [&] {
            return data::Afficher4Versions(kjv, web, rva, quatrieme, Psaumes, Chapitre, "111111111", false,
                                           "bench.html");
        },
        essais);
    const QByteArray page = [&] {
        QFile f(resDir + "/bench.html");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    out << "Psalm 119 (KJV) beside the SCO commentary, notes and marks on: " << Texte(commentaire)
        << " (goal < 5 ms)\n";
    out << "Psalm 119 (KJV) beside the personal notes: " << Texte(notesPerso) << "\n";
    out << "Psalm 119 in four versions (KJV, WEB, RVA, " << data::AbbreviationVersion(quatrieme)
        << "): " << Texte(quatre) << " (goal < 10 ms), " << page.size() << " bytes\n";

    if (tda > 0 && data::CommentaireDisponible(tda)) {
        const Mesure deux = Mesurer(
            [&] { return data::Afficher2Commentaires(kjv, sco, tda, Psaumes, 23, "111111111", false, "bench.html"); },
            essais);
        out << "Psalm 23 (KJV) beside the SCO and TDA commentaries: " << Texte(deux) << " (goal < 10 ms)\n";
        const Mesure livreTda = Mesurer(
            [&] { return data::AfficherLivreCommentaire(kjv, tda, 1, "111111111", false, "bench.html"); }, 20);
        out << "Genesis (KJV) beside TDA, which comments on the Psalms only: " << Texte(livreTda) << "\n";
    } else {
        out << "Psalm 23 beside SCO and TDA: the sample commentary TDA is not in " << bundle << "\n";
    }
    const int genese = 1, tobie = data::NumeroLivre("TOB");
    const Mesure livre = Mesurer(
        [&] { return data::AfficherLivreCommentaire(kjv, sco, genese, "111111111", false, "bench.html"); }, 20);
    out << "Genesis (KJV) beside SCO, five chapters without notes: " << Texte(livre) << "\n";
    const Mesure livreNotes = Mesurer(
        [&] { return data::AfficherLivreCommentaire(kjv, 0, genese, "111111111", false, "bench.html"); }, 20);
    out << "Genesis (KJV) beside the personal notes: " << Texte(livreNotes) << "\n";
    const Mesure passage = Mesurer(
        [&] { return data::AfficherPassageCommentaire(kjv, sco, genese, 13, 1, 13, 18, "111111111", false, "bench.html"); },
        essais);
    out << "Genesis 13.1-18 (KJV) beside SCO, which has nothing for it: " << Texte(passage) << "\n";
    const Mesure reference = Mesurer(
        [&] {
            return data::AfficherReferenceCommentaire(kjv, sco, "GEN13;38-40", "111111111", false, 1, "bench.html");
        },
        essais);
    out << "Genesis 13;38-40 (KJV) beside SCO, which has nothing for them: " << Texte(reference) << "\n";
    const int strong = data::CommentaireStrong;
    if (data::CommentaireDisponible(strong)) {
        const Mesure chapitreStrong = Mesurer(
            [&] { return data::Afficher1Commentaire("chapitre", kjv, strong, genese, 1, "111111111", false, "bench.html"); },
            20);
        out << "Genesis 1 (KJV) beside the Strong lexicon: " << Texte(chapitreStrong) << "\n";
        const Mesure entreeStrong = Mesurer([&] { return data::AfficherCommentaire(strong, "GEN1.1", "bench.html"); }, 20);
        out << "the Strong lexicon's entry page for Genesis 1.1: " << Texte(entreeStrong) << "\n";
    }
    const int cra = data::NumeroVersion("CRA");
    if (data::VersionDisponible(cra)) {
        const Mesure deutero = Mesurer(
            [&] { return data::AfficherLivreCommentaire(cra, sco, tobie, "111111111", false, "bench.html"); }, 20);
        out << "Tobit (CRA) beside SCO, which has no note on it: " << Texte(deutero) << "\n";
    }
    return commentaire.mur < 0 || quatre.mur < 0 ? 1 : 0;
}
