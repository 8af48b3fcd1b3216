// Reading one chapter through the chapter reader (verse links, note ticks,
// marks), then through the display filter as a chapter page does, and the
// whole book that holds it through the book reader; with the King James
// Version, a chapter it lacks and the display filter over the whole Bible
// as well. Uses Psalm 119 of the bundle's King James Version when it is
// installed, else a container of the same shape written here. With
// --once, each read and filtering is done once: the run to give
// valgrind --tool=callgrind, whose count of instructions a busy machine
// does not move. With --imbrication, instead, the display filter over a
// chapter of 30 verses that an author buried under deep markup (100,000
// nested <div> closed at its end, 100,000 left open, 200,000 unclosed <b>,
// 100,000 <div/>, 50,000 <span><div></span>, 50,000 <p><b id=x>a</p>):
// the filter keeps it within its nesting limit (data::ImbricationMax) in
// one pass over the text.

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/filtre.h"
#include "modules/lecteurs.h"
#include "runtime/globals.h"

#include "mesures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

// Containers laid out by hand, shared with the tests.
#include "../tests/modules/conteneur_test.h"

namespace {

const int Psaumes = 19;

// 176 verses with Strong links and a note span in every tenth verse, about
// the size of Psalm 119 in a module with Strong numbers.
QByteArray PsaumeSynthetique()
{
    QByteArray t = "<h2>Psaume 119</h2>\n<p>";
    for (int v = 1; v <= 176; ++v) {
        t += "<v/><span class=\"vn\">" + QByteArray::number(v) + "</span> ";
        for (int m = 0; m < 14; ++m)
            t += "<a class=\"glossaire\" href=\"h.php?c=STR&f=H" + QByteArray::number(1000 + v * 14 + m)
                + "\">word</a> ";
        if (v % 10 == 0)
            t += "<span class=\"note\">A note on this verse.</span> ";
        if (v % 8 == 0)
            t += "</p>\n<h3>Aleph</h3>\n<p>";
    }
    return t + "</p>\n";
}

// The chapters of --imbrication: `repetitions` times `tete`, 30 verses, then
// as many `pied`.
struct Imbrication {
    const char* nom;
    QByteArray tete;
    int repetitions;
    QByteArray pied;
};

int FiltrerImbrications(QTextStream& out, bool uneFois)
{
    const QList<Imbrication> cas = {
        {"100,000 nested <div>, closed", "<div>", 100000, "</div>"},
        {"100,000 nested <div>, open", "<div class=\"x\">", 100000, ""},
        {"200,000 unclosed <b>", "<b>", 200000, ""},
        {"100,000 <div/>", "<div/>", 100000, ""},
        {"50,000 <span><div></span>", "<span><div></span>", 50000, ""},
        {"50,000 <p><b id=x>a</p>", "<p><b id=x>a</p>", 50000, ""},
    };
    QByteArray versets;
    for (int v = 1; v <= 30; ++v)
        versets += "<v/><span class=\"vn\">" + QByteArray::number(v) + "</span> Verset " + QByteArray::number(v)
            + " <i>mot</i> <a href=\"h.php?c=STR&f=H" + QByteArray::number(v) + "\">S</a>\n";
    for (const Imbrication& c : cas) {
        const QByteArray texte = c.tete.repeated(c.repetitions) + versets + c.pied.repeated(c.repetitions);
        QByteArray sortie;
        const Mesure m = Mesurer(
            [&] {
                sortie = data::FiltrerVSlash(texte, "111111111");
                return !sortie.isEmpty();
            },
            uneFois ? 1 : 11, uneFois ? 0 : 1);
        out << "filter chapter under " << c.nom << ", " << texte.size() << " bytes (ms)\t" << Texte(m) << "\n";
        // Not in the run for callgrind, which counts the filter alone.
        if (m.mur < 0 || (!uneFois && data::ProfondeurImbrication(sortie) > data::ImbricationMax))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir temporaire;
    const bool uneFois = application.arguments().contains(QStringLiteral("--once"));
    if (application.arguments().contains(QStringLiteral("--imbrication")))
        return FiltrerImbrications(out, uneFois);

    QString conteneur = QStringLiteral(BUNDLE_RES_DIR "/bibles/KJV.xml");
    QString source = QStringLiteral("KJV Psalm 119");
    if (QFile::exists(conteneur)) {
        InitialiserDossiers(QStringLiteral(BUNDLE_BIN_DIR));
    } else {
        QDir().mkpath(temporaire.path() + "/bin");
        QDir().mkpath(temporaire.path() + "/Resources/bibles");
        InitialiserDossiers(temporaire.path() + "/bin");
        conteneur = data::NomFichierVersion(data::NumeroVersion(QStringLiteral("KJV")));
        QFile f(conteneur);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(Conteneur({{"PSA/119.html", PsaumeSynthetique()}}, "bible"));
        f.close();
        // Notes and marks on a third of the verses.
        QByteArray notes, marques;
        for (int v = 1; v <= 176; v += 3) {
            notes += "<c v=\"" + QByteArray::number(v) + "\"/>Note " + QByteArray::number(v) + "\n";
            marques += "<c v=\"" + QByteArray::number(v) + "\"/>" + QByteArray::number(1 + v % 7) + "\n";
        }
        QDir().mkpath(vm3Dir + "/notes/PSA");
        QDir().mkpath(vm3Dir + "/marques/PSA");
        QFile n(vm3Dir + "/notes/PSA/119.html");
        QFile m(vm3Dir + "/marques/PSA/119.html");
        if (!n.open(QIODevice::WriteOnly) || !m.open(QIODevice::WriteOnly))
            return 1;
        n.write(notes);
        m.write(marques);
        source = QStringLiteral("synthetic Psalm 119 (no KJV sample in the bundle)");
    }

    const QByteArray essai = data::LireChapitreVersets(conteneur, Psaumes, 119);
    if (essai.isNull()) {
        out << "no text: " << conteneur << " PSA/119.html\n";
        return 1;
    }

    const int tours = uneFois ? 1 : 21, lectures = uneFois ? 1 : 200;
    std::vector<double> lecture, page, livre;
    QElapsedTimer chrono;
    for (int t = 0; t < tours; ++t) {
        chrono.start();
        for (int i = 0; i < lectures; ++i)
            data::LireChapitreVersets(conteneur, Psaumes, 119);
        lecture.push_back(chrono.nsecsElapsed() / 1e6 / lectures);
        chrono.start();
        for (int i = 0; i < lectures; ++i)
            data::FiltrerVSlash(data::LireChapitreVersets(conteneur, Psaumes, 119), "111111111");
        page.push_back(chrono.nsecsElapsed() / 1e6 / lectures);
        // A whole book: every chapter from one opening of the container.
        chrono.start();
        data::LireLivre(conteneur, Psaumes);
        livre.push_back(chrono.nsecsElapsed() / 1e6);
    }
    out << "source\t" << source << "\n";
    out << "chapter bytes\t" << essai.size() << "\n";
    out << "read chapter (ms)\t" << QString::number(Mediane(lecture), 'f', 4) << "\n";
    out << "read and filter chapter (ms)\t" << QString::number(Mediane(page), 'f', 4) << "\n";
    out << "read book of Psalms (ms)\t" << QString::number(Mediane(livre), 'f', 3) << "\n";

    if (!source.startsWith(QLatin1String("KJV")))
        return 0;
    // A chapter the version lacks (Tobit 1), in a container opened for it,
    // as a chapter window's step over a book a version does not hold reads
    // it: its table, which names no chapter outside the book model, tells
    // it from a chapter whose name the table lost, without the word index.
    const int tobie = data::NumeroLivre(QStringLiteral("TOB"));
    std::vector<double> absent;
    for (int t = 0; t < tours; ++t) {
        chrono.start();
        const int absents = uneFois ? 1 : 20;
        for (int i = 0; i < absents; ++i) {
            if (!data::LireChapitreVersets(conteneur, tobie, 1).isNull())
                return 1;
        }
        absent.push_back(chrono.nsecsElapsed() / 1e6 / absents);
    }
    out << "read chapter the version lacks (ms)\t" << QString::number(Mediane(absent), 'f', 3) << "\n";
    // Every chapter as the chapter reader gives it, read beforehand; then
    // each filtered as its chapter page filters it.
    std::vector<QByteArray> bible;
    qint64 octets = 0;
    {
        data::Conteneur ouvert(conteneur);
        for (int l = 1; l <= data::NombreLivres; ++l) {
            for (int c = 1; c <= data::NombreChapitres(l); ++c) {
                bible.push_back(data::LireChapitreVersets(ouvert, l, c));
                octets += bible.back().size();
            }
        }
    }
    std::vector<double> filtre;
    for (int t = 0; t < (uneFois ? 1 : 7); ++t) {
        chrono.start();
        qint64 total = 0;
        for (const QByteArray& texte : bible)
            total += data::FiltrerVSlash(texte, "111111111").size();
        filtre.push_back(chrono.nsecsElapsed() / 1e6);
        if (total == 0)
            return 1;
    }
    out << "whole Bible bytes\t" << octets << "\n";
    out << "filter whole Bible (ms)\t" << QString::number(Mediane(filtre), 'f', 1) << "\n";
    return 0;
}
