// Compiling a Bible with its word index, one core, as the compiler dialog
// and `vmdev compile` do: with the log's checks (the headings that are no
// section titles, the chapters that end with headings, the empty chapters,
// the files that no window shows, the links and pictures of its pages). The King James Version (about 26 MB of
// module HTML with Strong links in 1190 files) and the three French Bibles
// (Martin, Darby with Strong links, Crampon with the deuterocanonical
// books). Prints the median of several runs for each, then the time the
// compiler takes to refuse a book in one file of 7 MB whose 1,000 chapter
// marks follow markup without a word, with where to cut each chapter, a
// chapter that ends with 100,000 tags "<v x" never closed, and one that
// ends with 100,000 comments "<!--<v/>" never closed, and chapters whose
// numbers stand ahead of their markers that end with 100,000 and 1,000,000
// verse number spans never closed (refused, then read as a page), and
// chapters whose head holds 20,000 and 80,000 introductions, each holding
// a verse marker. Then the
// link checks of a dictionary's compilation, against the modules the build
// installs: 100 articles each linking a Strong number of the lexicon with
// a place ("h.php?c=STR&f=H1#sens"), 10 articles holding 1,000 glossary
// links of a version with a place, and Nave's own articles, whose links
// are sound. Uses the sources that the build makes under build/modules/,
// or the folder given as first argument alone. With --verifier, also
// checks that the index is byte for byte the one the word items give once
// sorted and grouped (slow). With --once, compiles each folder once and
// prints nothing else: the run to give callgrind, whose count of
// instructions moves far less than a time; with --liens, the link rows
// alone (with --once too: each dictionary compiled once), and with
// --liens=strong, --liens=glossaire or --liens=nave one of them; with
// --introductions=N, the refusal of a head of N introductions alone (with
// --once, refused once: the run to give callgrind at two sizes); with
// --avalees=N, a chapter of N reference links whose version runs on past
// a '&', each named (the same). With
// --type=2 (3, 4), the folder given is a commentary's (a dictionary's, a
// library book's): the Scofield's, the Treasury of David's, the Strong
// lexicon's…

#include "model/livres.h"
#include "modules/compilateur.h"
#include "modules/index.h"
#include "runtime/globals.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"

#include "mesures.h"

#include "../tests/modules/index_reference.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// The chapter files of the list, with their book and chapter numbers.
QList<QPair<QByteArray, QPair<int, int>>> Chapitres(const QStringList& fichiers)
{
    QList<QPair<QByteArray, QPair<int, int>>> chapitres;
    for (const QString& f : fichiers) {
        int livre = 0, chapitre = 0;
        QByteArray html;
        if (outils::EstChapitreIndexe(f, livre, chapitre) && outils::LireFichier(f, html))
            chapitres.append({html, {livre, chapitre}});
    }
    return chapitres;
}

// One compilation as the dialog makes it, its log with it.
// The kind of module the folders given are (1 a Bible, 2 a commentary, 3 a
// dictionary, 4 a library book), as --type=N names it.
int typeModule = 1;

bool Compiler(const QString& dossier, const QString& conteneur)
{
    int resultat = -1;
    outils::JournalCompilation(typeModule, typeModule == 1, dossier, conteneur, &resultat);
    return resultat == outils::CompilationReussie;
}

// Compiles the folder `essais` times; prints the median and the best time.
// False when a compilation fails.
bool Mesurer(QTextStream& out, const QString& nom, const QString& dossier, const QString& conteneur, int essais)
{
    std::vector<double> durees;
    for (int essai = 0; essai < essais; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        if (!Compiler(dossier, conteneur)) {
            out << "compilation of " << nom << " failed\n";
            return false;
        }
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    if (essais == 1)
        return true;
    out << "compile " << nom << " with word index and the log's checks: median "
        << QString::number(Mediane(durees), 'f', 1) << " ms, best "
        << QString::number(*std::min_element(durees.begin(), durees.end()), 'f', 1) << " ms over "
        << durees.size() << " runs (" << QFileInfo(conteneur).size() << " bytes written, limit 1000 ms)\n";
    out.flush();
    return true;
}

// Writes `texte` into the file `chemin`, its folder made first.
bool Ecrire(const QString& chemin, const QByteArray& texte)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(texte) == texte.size() && f.flush();
}

// Writes `texte` as the chapter `fichier` of `dossier`, compiles the folder
// `essais` times as the compile dialog does, and prints the median time of
// its refusal, which must name `attendu` (nothing for one run).
bool MesurerRefus(QTextStream& out, const QString& dossier, const QString& fichier, const QByteArray& texte,
                  const QString& attendu, const QString& quoi, int essais = 5)
{
    if (!Ecrire(dossier + "/" + fichier, texte))
        return false;
    std::vector<double> durees;
    for (int essai = 0; essai < essais; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        int resultat = -1;
        const QString journal = outils::JournalCompilation(1, true, dossier, dossier + ".xml", &resultat);
        if (resultat != outils::EchecContenu || !journal.contains(attendu)) {
            out << "not refused as it should be: " << quoi << "\n";
            return false;
        }
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    if (essais == 1)
        return true;
    out << "refuse " << quoi << " (" << texte.size() << " bytes): median " << QString::number(Mediane(durees), 'f', 1)
        << " ms over " << durees.size() << " runs (limit 1000 ms)\n";
    return true;
}

// The refusal of Romans in one file of 7 MB: a million empty paragraphs,
// then 1,000 chapter marks, each after its verse marker. Where to cut each
// chapter asks whether words stand before its cut, which once took a walk
// from the start of the file for every mark (22 s).
bool MesurerLivreEntier(QTextStream& out, const QString& temporaire)
{
    QByteArray texte;
    texte.reserve(7100000);
    for (int k = 0; k < 1000000; ++k)
        texte += "<p></p>";
    for (int c = 1; c <= 1000; ++c)
        texte += "<p><v/><span class=\"cn\">" + QByteArray::number(c) + "</span> </p>";
    return MesurerRefus(out, temporaire + "/entier", "ROM/001.html", texte, QStringLiteral("EN COUPANT CHACUN"),
                        "a book in one file with 1000 chapter marks after markup without a word");
}

// Romans 9's 33 verses, numbered, which the hostile chapters below end.
QByteArray RomainsNeuf()
{
    QByteArray texte = "<v/><p><span class=\"cn\">9</span> Je dis la vérité.";
    for (int v = 2; v <= 33; ++v)
        texte += " <v/><span class=\"vn\">" + QByteArray::number(v) + "</span> Mots.";
    return texte;
}

// The refusal of a chapter that ends with 100,000 tags "<v x" never closed:
// each reaches to the end of the file, and was once read there again for
// every one (33 s).
bool MesurerBalisesOuvertes(QTextStream& out, const QString& temporaire)
{
    QByteArray texte = RomainsNeuf();
    for (int k = 0; k < 100000; ++k)
        texte += "<v x";
    return MesurerRefus(out, temporaire + "/ouvertes", "ROM/009.html", texte, QStringLiteral("<v x"),
                        "a chapter that ends with 100000 unclosed \"<v x\" tags");
}

// The refusal of a chapter that ends with 100,000 comments never closed,
// each holding a verse marker (`<!--<v/>`): the end of each comment was
// once looked for to the end of the file for every marker (67 s).
bool MesurerCommentairesOuverts(QTextStream& out, const QString& temporaire)
{
    QByteArray texte = RomainsNeuf();
    for (int k = 0; k < 100000; ++k)
        texte += "<!--<v/>";
    return MesurerRefus(out, temporaire + "/commentaires", "ROM/009.html", texte,
                        QStringLiteral("COMPTE 100033 VERSETS"),
                        "a chapter that ends with 100000 unclosed \"<!--<v/>\" comments");
}

// A chapter whose numbers stand ahead of their markers that ends with
// `nombre` verse number spans never closed, each ahead of a marker
// (`<span class="vn">2<v/>`): refused for its verses past 176, its numbers
// read once (each span's end was once looked for to the end of the file
// for every marker: 63 s for 100,000); then the same chapter as its page
// reads it, its markers set ahead of their numbers.
bool MesurerNumerosOuverts(QTextStream& out, const QString& temporaire, int nombre)
{
    QByteArray texte = "<p><span class=\"cn\">9</span><v/> Je dis la vérité.";
    for (int v = 2; v <= 33; ++v)
        texte += " <span class=\"vn\">" + QByteArray::number(v) + "</span><v/> Mots.";
    for (int k = 0; k < nombre; ++k)
        texte += "<span class=\"vn\">2<v/>";
    if (!MesurerRefus(out, temporaire + "/numeros" + QString::number(nombre), "ROM/009.html", texte,
                      QStringLiteral("COMPTE %1 VERSETS").arg(nombre + 33),
                      QStringLiteral("a chapter that ends with %1 unclosed verse number spans, each ahead of a marker")
                          .arg(nombre)))
        return false;
    std::vector<double> durees;
    for (int essai = 0; essai < 5; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        if (data::MarqueursEnTete(texte).size() != texte.size())
            return false;
        durees.push_back(chrono.nsecsElapsed() / 1e6);
    }
    out << "read the same chapter as its page reads it: median " << QString::number(Mediane(durees), 'f', 1)
        << " ms over " << durees.size() << " runs (limit 1000 ms)\n";
    return true;
}

// The refusal of Romans 8 whose head holds `nombre` introductions, each
// holding a verse marker (`<intro><v/>I</intro>`, as a tool gone wrong
// writes them): the introduction that holds each marker was once looked
// for among them all (16 s for 80,000).
bool MesurerIntroductions(QTextStream& out, const QString& temporaire, int nombre, int essais)
{
    QByteArray texte = QByteArray("<intro><v/>I</intro>").repeated(nombre);
    texte += "<v/><p><span class=\"cn\">8</span> Il n'y a donc maintenant aucune condamnation.";
    for (int v = 2; v <= 39; ++v)
        texte += " <v/><span class=\"vn\">" + QByteArray::number(v) + "</span> Mots.";
    return MesurerRefus(out, temporaire + "/introductions" + QString::number(nombre), "ROM/008.html", texte,
                        QStringLiteral("A %1 MARQUEURS <v/> DE TROP DANS SON INTRODUCTION").arg(nombre),
                        QStringLiteral("a chapter whose head holds %1 introductions, each holding a marker").arg(nombre),
                        essais);
}

// A Bible's chapter holding `nombre` reference links, each to a passage of
// its own, whose version's value runs on past a '&' that opens no pair
// ("r.php?v=KJV&amp;ref=GEN1.1-2"), as a tool that writes the key whole
// would: compiled `essais` times, each link named with the link to write.
bool MesurerAvalees(QTextStream& out, const QString& temporaire, int nombre, int essais)
{
    QByteArray texte = "<p><v/><span class=\"vn\">1</span>Au commencement.";
    int n = 0;
    for (int livre = 1; livre <= 74 && n < nombre; ++livre)
        for (int c = 1; c <= data::NombreChapitres(livre); ++c)
            for (int v1 = 1; v1 <= qMin(10, data::NombreVersets(livre, c)); ++v1)
                for (int v2 = v1; v2 <= qMin(10, data::NombreVersets(livre, c)) && n < nombre; ++v2, ++n)
                    texte += " <a href=\"r.php?v=KJV&amp;ref=" + data::AbbreviationLivre(livre).toLatin1()
                        + QByteArray::number(c) + '.' + QByteArray::number(v1) + '-' + QByteArray::number(v2)
                        + "\">x</a>";
    texte += "</p>\n";
    if (n < nombre) {
        out << "at most " << n << " passages for --avalees\n";
        return false;
    }
    const QString dossier = temporaire + "/avalees" + QString::number(nombre);
    if (!Ecrire(dossier + "/GEN/001.html", texte))
        return false;
    std::vector<double> durees;
    for (int essai = 0; essai < essais; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        int resultat = -1;
        const QString journal = outils::JournalCompilation(1, false, dossier, dossier + ".xml", &resultat);
        durees.push_back(chrono.nsecsElapsed() / 1e6);
        const int nommes = journal.count(QStringLiteral("ÉCRIVEZ-LE « r.php?v=KJV&r="));
        if (resultat != outils::CompilationReussie || nommes != nombre) {
            out << "the " << nombre << " links were not each named: " << nommes << "\n";
            return false;
        }
    }
    if (essais > 1)
        out << "compile a chapter of " << nombre << " reference links whose version runs on past a '&', each named: "
            << "median " << QString::number(Mediane(durees), 'f', 1) << " ms over " << durees.size() << " runs\n";
    return true;
}

// Compiles the dictionary folder `dossier` `essais` times, the modules of
// the build installed (the glossaries its links name looked up there);
// prints the median time, with `quoi`. False when it fails or its log
// warns.
bool MesurerDossier(QTextStream& out, const QString& dossier, const QString& quoi, int essais)
{
    const QString avant = resDir;
    resDir = QStringLiteral(BUNDLE_RES_DIR);
    std::vector<double> durees;
    bool sain = true;
    for (int essai = 0; essai < essais && sain; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        int resultat = -1;
        const QString journal = outils::JournalCompilation(3, false, dossier, dossier + ".xml", &resultat);
        durees.push_back(chrono.nsecsElapsed() / 1e6);
        sain = resultat == outils::CompilationReussie && !journal.contains(QStringLiteral("AVERTISSEMENT"));
        if (!sain)
            out << "compilation of " << quoi << " failed or warned:\n" << journal << "\n";
    }
    resDir = avant;
    if (sain && essais > 1)
        out << "compile " << quoi << ": median " << QString::number(Mediane(durees), 'f', 1) << " ms over "
            << durees.size() << " runs\n";
    return sain;
}

// Writes the dictionary `pages` (name, bytes) into `dossier` and compiles
// it as the dialog does, `essais` times, the modules of the build
// installed; prints the median time, with `quoi`. False when it fails or
// its log warns.
bool MesurerDictionnaire(QTextStream& out, const QString& dossier, const QList<QPair<QString, QByteArray>>& pages,
                         const QString& quoi, int essais)
{
    for (const auto& p : pages) {
        if (!Ecrire(dossier + "/" + p.first, p.second))
            return false;
    }
    return MesurerDossier(out, dossier, quoi, essais);
}

// The link checks of a dictionary's compilation: links with a place to
// glossaries of the modules installed, whose names are looked up, and
// Nave's sound links. Needs the lexicon and the King James Version the
// build installs.
bool MesurerLiens(QTextStream& out, const QString& temporaire, const QString& modules, int essais,
                  const QString& seul = QString())
{
    if (!QFile::exists(BUNDLE_RES_DIR "/commentaires/STR.xml") || !QFile::exists(BUNDLE_RES_DIR "/bibles/KJV.xml")) {
        out << "no lexicon or King James Version installed in " << BUNDLE_RES_DIR
            << " (build the modules target first)\n";
        return false;
    }
    QList<QPair<QString, QByteArray>> strong{{"index.html", "<p>Index</p>"}};
    for (int n = 1; n <= 100; ++n)
        strong.append({QStringLiteral("A/ART%1.html").arg(n),
                       "<p>Voir <a href=\"h.php?c=STR&amp;f=H" + QByteArray::number(n) + "#sens\">H"
                           + QByteArray::number(n) + "</a>.</p>"});
    QList<QPair<QString, QByteArray>> glossaire{{"index.html", "<p>Index</p>"}};
    for (int a = 1; a <= 10; ++a) {
        QByteArray page;
        for (int n = 1; n <= 100; ++n)
            page += "<p><a href=\"g.php?v=KJV&amp;g=MOT" + QByteArray::number(a * 100 + n) + "#sens\">mot</a></p>\n";
        glossaire.append({QStringLiteral("G/GLOSE%1.html").arg(a), page});
    }
    const auto mesurer = [&](const char* nom) { return seul.isEmpty() || seul == QLatin1String(nom); };
    if (mesurer("strong")
        && !MesurerDictionnaire(out, temporaire + "/strong", strong,
                                "100 articles each linking a Strong number with a place", essais))
        return false;
    if (mesurer("glossaire")
        && !MesurerDictionnaire(out, temporaire + "/glossaire", glossaire,
                                "10 articles holding 1000 glossary links with a place", essais))
        return false;
    if (!mesurer("nave") || !QFile::exists(modules + "NAV/A/AARON.html"))
        return true;
    return MesurerDossier(out, QDir::cleanPath(modules + "NAV"), "Nave's Topical Bible (sound links)", essais);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QStringList arguments = application.arguments().mid(1);
    const bool verifier = arguments.removeAll(QStringLiteral("--verifier")) > 0;
    const bool uneFois = arguments.removeAll(QStringLiteral("--once")) > 0;
    QString liens, introductions, avalees;
    for (const QString& a : arguments) {
        if (a.startsWith(QLatin1String("--liens")))
            liens = a;
        if (a.startsWith(QLatin1String("--introductions=")))
            introductions = a;
        if (a.startsWith(QLatin1String("--avalees=")))
            avalees = a;
    }
    arguments.removeAll(liens);
    arguments.removeAll(introductions);
    arguments.removeAll(avalees);
    QString type;
    for (const QString& a : arguments) {
        if (a.startsWith(QLatin1String("--type=")))
            type = a;
    }
    if (!type.isEmpty()) {
        typeModule = type.mid(7).toInt();
        arguments.removeAll(type);
    }
    if (typeModule < 1 || typeModule > 4) {
        out << "--type=N: 1 Bible, 2 commentary, 3 dictionary, 4 library book\n";
        return 1;
    }
    const QString modules = QStringLiteral(BUNDLE_RES_DIR "/../../modules/");
    if (!liens.isEmpty()) {
        QTemporaryDir temporaire;
        return MesurerLiens(out, temporaire.path(), modules, uneFois ? 1 : 5, liens.section(QLatin1Char('='), 1))
            ? 0
            : 1;
    }
    if (!introductions.isEmpty()) {
        const int nombre = introductions.section(QLatin1Char('='), 1).toInt();
        QTemporaryDir temporaire;
        return nombre > 0 && MesurerIntroductions(out, temporaire.path(), nombre, uneFois ? 1 : 5) ? 0 : 1;
    }
    if (!avalees.isEmpty()) {
        const int nombre = avalees.section(QLatin1Char('='), 1).toInt();
        QTemporaryDir temporaire;
        return nombre > 0 && MesurerAvalees(out, temporaire.path(), nombre, uneFois ? 1 : 5) ? 0 : 1;
    }
    QStringList dossiers;
    if (!arguments.isEmpty())
        dossiers << QDir::cleanPath(arguments.first());
    else
        for (const char* bible : {"KJV", "MAR", "DBY", "CRA"})
            if (QFile::exists(modules + bible + "/GEN/001.html"))
                dossiers << QDir::cleanPath(modules + bible);
    if (dossiers.isEmpty()
        || (typeModule == 1 ? !QFile::exists(dossiers.first() + "/GEN/001.html") : !QFileInfo(dossiers.first()).isDir())) {
        out << "no module sources in " << (arguments.isEmpty() ? modules : arguments.first())
            << " (build the modules target first)\n";
        return 1;
    }
    QTemporaryDir temporaire;
    for (const QString& dossier : dossiers) {
        const QString nom = QFileInfo(dossier).fileName();
        const QString conteneur = temporaire.path() + "/" + nom + ".xml";
        if (!Mesurer(out, nom, dossier, conteneur, uneFois ? 1 : 7))
            return 1;
        if (!verifier)
            continue;
        QFile f(conteneur);
        f.open(QIODevice::ReadOnly);
        const QByteArray octets = f.readAll();
        const int debut = octets.indexOf("</toc>\n") + 7;
        const int fin = octets.lastIndexOf("<addresses>\n");
        QStringList fichiers;
        outils::ListeFichiersCompilation(dossier, fichiers, conteneur);
        const bool identique = octets.mid(debut, fin - debut) == IndexDeReference(Chapitres(fichiers), debut);
        out << "word index of " << nom << " identical to the sorted word items: " << (identique ? "yes" : "NO")
            << "\n";
        if (!identique)
            return 1;
    }
    if (uneFois)
        return 0;
    return MesurerLivreEntier(out, temporaire.path()) && MesurerBalisesOuvertes(out, temporaire.path())
            && MesurerCommentairesOuverts(out, temporaire.path())
            && MesurerNumerosOuverts(out, temporaire.path(), 100000)
            && MesurerNumerosOuverts(out, temporaire.path(), 1000000)
            && MesurerIntroductions(out, temporaire.path(), 20000, 5)
            && MesurerIntroductions(out, temporaire.path(), 80000, 5)
            && MesurerLiens(out, temporaire.path(), modules, 5)
        ? 0
        : 1;
}
