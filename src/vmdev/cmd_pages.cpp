// vmdev page KIND ARGS... OUT.html: composes a page as a window would and
// copies it to OUT.html (the page links its style sheet by name, as in the
// resources folder). vmdev copy KIND ARGS...: prints the plain-text copy
// the clipboard would receive.
//
// Options, anywhere: -f FILTER (display options, default 111111111) and
// -i (interlinear layout). Modules go by abbreviation; a commentary may be
// "notes" for the personal notes; a book by number or designation.

#include "vmdev/vmdev.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "model/references.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "pages/commentaires.h"
#include "pages/copie.h"
#include "pages/listemodules.h"
#include "pages/pagesentrees.h"
#include "pages/pagesreferences.h"
#include "pages/pagessimples.h"
#include "pages/sommaire.h"
#include "pages/speciales.h"
#include "pages/versions.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/fichiers.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

using vmdev::Arguments;
using vmdev::Refus;
using vmdev::Usage;

// A dictionary entry that its container does not hold, or cannot give, is
// refused with the reason: its page would have no text, its copy nothing.
void EntreeDictionnairePresente(int dictionnaire, const QByteArray& sousDossier, const QByteArray& entree)
{
    // The entry is read before the container is checked, and the container check comes first, so a
    // container that cannot be opened or is damaged is refused with the dictionary's message, not
    // as a missing entry.
    data::Conteneur conteneur(data::NomFichierDictionnaire(dictionnaire));
    const bool lue = !conteneur.Lire(sousDossier + "/" + entree + ".html").isNull();
    if (!conteneur.Valide() || conteneur.Endommage())
        throw Refus(data::MessageDictionnaireNonLu(dictionnaire).toStdString());
    if (!lue)
        throw Refus(QStringLiteral("ENTRÉE « %1/%2 » INEXISTANTE DANS LE DICTIONNAIRE « %3 » !")
                        .arg(QString::fromUtf8(sousDossier), QString::fromUtf8(entree),
                             data::NomDictionnaire(dictionnaire))
                        .toStdString());
}

// Reads the kind word, checks the word count, reads the remaining words in order and builds the
// composer that ComposerPage then runs on a temporary name; the last word is the output file.
int Page(Arguments& a)
{
    const QString genre = a.texte();
    const QString sortie = a.mots.value(a.mots.size() - 1);
    std::function<bool(const QString&)> f;
    if (genre == "chapter") {
        // Five words: the kind, ABBR, BOOK, CHAPTER and the output file; each count below counts
        // the same way.
        a.attendre(5);
        // Declarators are initialised in order, so the accessors take their words left to right as
        // the usage line lists them.
        const int v = a.version(), l = a.livre(), c = a.nombre();
        // [=] copies the Arguments object, so the filter is the one it holds when the lambda is
        // built.
        f = [=](const QString& p) { return data::AfficherChapitre(v, l, c, a.filtre, p); };
    } else if (genre == "book") {
        a.attendre(4);
        const int v = a.version(), l = a.livre();
        f = [=](const QString& p) { return data::AfficherLivre(v, l, a.filtre, p); };
    } else if (genre == "verse") {
        a.attendre(6);
        const int v = a.version(), l = a.livre(), c = a.nombre(), vv = a.nombre();
        f = [=](const QString& p) { return data::AfficherVerset(v, l, c, vv, a.filtre, p); };
    } else if (genre == "hit") {
        a.attendre(8);
        // Eight words: hit, ABBR, BOOK, CHAPTER, VERSE, OPTION, the comma-separated words and the
        // output file.
        const int v = a.version(), l = a.livre(), c = a.nombre(), vv = a.nombre(), o = a.nombre();
        const QStringList mots = a.texte().split(',');
        f = [=](const QString& p) { return data::AfficherVerset(v, l, c, vv, o, a.filtre, mots, p); };
    } else if (genre == "versions") {
        a.attendre(5);
        const QStringList abreviations = a.texte().split(',');
        // The number of versions is checked before any abbreviation is looked up.
        if (abreviations.size() < 2 || abreviations.size() > 4)
            throw Usage();
        QVector<int> v;
        for (const QString& ab : abreviations) {
            // Each abbreviation goes through a one-word Arguments so that an unknown one is
            // refused with the same message as a single version.
            Arguments un({ab});
            v << un.version();
        }
        const int l = a.livre(), c = a.nombre();
        f = [=](const QString& p) {
            // The composer is chosen by the number of versions: two, three, or otherwise four.
            if (v.size() == 2)
                return data::Afficher2Versions(v[0], v[1], l, c, a.filtre, a.interlineaire, p);
            if (v.size() == 3)
                return data::Afficher3Versions(v[0], v[1], v[2], l, c, a.filtre, a.interlineaire, p);
            return data::Afficher4Versions(v[0], v[1], v[2], v[3], l, c, a.filtre, a.interlineaire, p);
        };
    } else if (genre == "commentary") {
        a.attendre(6);
        // Here "notes" is accepted for the personal notes; with two commentaries neither may be
        // "notes".
        const int v = a.version(), m = a.commentaire(true), l = a.livre(), c = a.nombre();
        f = [=](const QString& p) {
            return data::Afficher1Commentaire("1 commentaire", v, m, l, c, a.filtre, a.interlineaire, p);
        };
    } else if (genre == "commentaries") {
        a.attendre(7);
        const int v = a.version(), m1 = a.commentaire(false), m2 = a.commentaire(false), l = a.livre(),
                  c = a.nombre();
        f = [=](const QString& p) { return data::Afficher2Commentaires(v, m1, m2, l, c, a.filtre, a.interlineaire, p); };
    } else if (genre == "passage") {
        a.attendre(8);
        // The passage runs from chapter c1 verse v1 to chapter c2 verse v2 of one book.
        const int v = a.version(), l = a.livre(), c1 = a.nombre(), v1 = a.nombre(), c2 = a.nombre(),
                  v2 = a.nombre();
        f = [=](const QString& p) { return data::AfficherPassage(v, l, c1, v1, c2, v2, a.filtre, p); };
    } else if (genre == "reference") {
        a.attendre(4);
        const int v = a.version();
        const QByteArray r = vmdev::PreparerReference(a.texte());
        f = [=](const QString& p) { return data::AfficherReference(v, r, a.filtre, 1, p); };
    } else if (genre == "reference-commentary") {
        a.attendre(5);
        const int v = a.version(), m = a.commentaire(true);
        const QByteArray r = vmdev::PreparerReference(a.texte());
        f = [=](const QString& p) { return data::AfficherReferenceCommentaire(v, m, r, a.filtre, false, 1, p); };
    } else if (genre == "dictionary") {
        a.attendre(5);
        const int d = a.dictionnaire();
        const QByteArray sous = a.octets(), entree = a.octets();
        // The entry is checked before any page is composed, so a missing entry is a refusal rather
        // than an empty page.
        EntreeDictionnairePresente(d, sous, entree);
        f = [=](const QString& p) { return data::AfficherDictionnaire(d, sous, entree, p); };
    } else if (genre == "commentary-entry") {
        a.attendre(4);
        const int m = a.commentaire(false);
        const QByteArray r = a.octets();
        f = [=](const QString& p) { return data::AfficherCommentaire(m, r, p); };
    } else if (genre == "glossary") {
        a.attendre(4);
        const int v = a.version();
        const QByteArray entree = a.octets();
        f = [=](const QString& p) { return data::AfficherGlossaire(v, entree, p); };
    } else if (genre == "hits") {
        // The grouped hits of a search: option, words, then the hits.
        if (a.mots.size() < 6)
            throw Usage();
        // The six words checked above are hits, ABBR, OPTION, WORDS, at least one hit and the
        // output file.
        const int v = a.version(), o = a.nombre();
        const QString mots = a.texte();
        QStringList touches;
        // Every word left before the last, which is the output file, is one hit.
        while (a.suivant < a.mots.size() - 1)
            touches << a.texte();
        f = [=](const QString& p) {
            // The words are passed twice: whole as bytes and split at the commas.
            return data::AfficherVersetsRegroupes(mots.toUtf8(), v, o, mots.split(','), touches, p);
        };
    } else if (genre == "typed") {
        // No count is checked: every word between the kind and the output file is a reference, and
        // none at all gives an empty list.
        QStringList references;
        while (a.suivant < a.mots.size() - 1)
            references << a.texte();
        f = [=](const QString& p) { return data::AfficherListeReferences(p, references); };
    } else if (genre == "modules") {
        a.attendre(2);
        f = [](const QString& p) { return data::AfficherListeModules(p); };
    } else if (genre == "titles") {
        a.attendre(3);
        const int v = a.version();
        f = [=](const QString& p) {
            // The summary page is named after its window number.
            const bool ecrit = data::AfficherSommaireTitre(v, 0);
            return ecrit && QFile::rename(resDir + "/0.html", resDir + "/" + p);
        };
    } else {
        throw Usage();
    }
    return vmdev::ComposerPage(sortie, f);
}

// A kind kept in its own file gets the arguments after its name.
bool GenreExterne(const char* commande, const QStringList& arguments, int& code)
{
    // Only the first argument that is neither an option nor the value of -f is tried as a kind; -f
    // skips its value, other dash words are skipped alone.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("-f")) {
            ++i;
            continue;
        }
        if (a.startsWith(QLatin1Char('-')))
            continue;
        const VmdevFonction f = vmdev::Genre(commande, a);
        // No kind registered under that name leaves the arguments to the kinds built in here.
        if (!f)
            return false;
        QStringList reste = arguments;
        // The kind word is removed and every other argument, options included, is passed on in
        // order.
        reste.removeAt(i);
        code = f(reste);
        // AutreGenre means the external kind declined these arguments, so false sends them to the
        // built-in kinds, as the library book kind does for a version's abbreviation.
        return code != vmdev::AutreGenre;
    }
    return false;
}

int commandePage(const QStringList& arguments)
{
    int code = 0;
    // External kinds run first and report their own errors; only the built-in path goes through
    // Executer.
    if (GenreExterne("page", arguments, code))
        return code;
    return vmdev::Executer("page", [&] {
        Arguments a(arguments);
        // At least the kind and the output file.
        if (a.mots.size() < 2)
            throw Usage();
        return Page(a);
    });
}

// Mirrors Page without the output word, so each count is one less; each kind returns the text and,
// where one applies, the refusal shown when it is empty.
data::CopieBible Copie(Arguments& a)
{
    const QString genre = a.texte();
    if (genre == "chapter") {
        a.attendre(4);
        const int v = a.version(), l = a.livre(), c = a.nombre();
        return data::CopieChapitre(v, l, c);
    }
    if (genre == "book") {
        a.attendre(3);
        const int v = a.version(), l = a.livre();
        return data::CopieLivre(v, l);
    }
    if (genre == "verse") {
        a.attendre(5);
        const int v = a.version(), l = a.livre(), c = a.nombre(), vv = a.nombre();
        return data::CopieVerset(v, l, c, vv);
    }
    if (genre == "passage") {
        a.attendre(7);
        const int v = a.version(), l = a.livre(), c1 = a.nombre(), v1 = a.nombre(), c2 = a.nombre(), v2 = a.nombre();
        return data::CopiePassage(v, l, c1, v1, c2, v2);
    }
    if (genre == "reference") {
        a.attendre(3);
        const int v = a.version();
        const QByteArray r = vmdev::PreparerReference(a.texte());
        // With -n the copy's headers carry no version.
        const data::CopieBible copie = data::CopieReference(v, r, !a.sansVersion);
        // A null text, as opposed to an empty one, is refused with the invalid-book message.
        if (copie.texte.isNull())
            throw Refus(data::LivreIncorrect);
        return copie;
    }
    if (genre == "dictionary") {
        a.attendre(4);
        const int d = a.dictionnaire();
        const QByteArray sous = a.octets(), entree = a.octets();
        EntreeDictionnairePresente(d, sous, entree);
        return {data::TexteDictionnaire(d, sous, entree), QString()};
    }
    if (genre == "commentary") {
        a.attendre(3);
        const int m = a.commentaire(false);
        const QByteArray reference = a.octets();
        // The tracker lives across the read and is handed to RefusCopieCommentaire, which is
        // called only when the text is empty.
        data::SuiviIllisibles suivi;
        const QByteArray texte = data::TexteCommentaire(m, reference);
        return {texte, texte.isEmpty() ? data::RefusCopieCommentaire(m, reference, suivi) : QString()};
    }
    throw Usage();
}

int commandeCopie(const QStringList& arguments)
{
    // A copy that met a chapter of a damaged container is refused, as the
    // windows refuse it (vmdev::ImprimerCopie).
    data::SuiviIllisibles suivi;
    // The tracker is made before GenreExterne, so the copies of external kinds are covered as
    // well.
    int code = 0;
    if (GenreExterne("copy", arguments, code))
        return code;
    return vmdev::Executer("copy", [&] {
        Arguments a(arguments);
        const data::CopieBible copie = Copie(a);
        return vmdev::ImprimerCopie(copie.texte, copie.refus);
    });
}

const VmdevCommande page("page",
                         "vmdev page [-f FILTER] [-i] KIND ARGS... OUT.html\n"
                         "  chapter ABBR BOOK CHAPTER | book ABBR BOOK | verse ABBR BOOK CHAPTER VERSE\n"
                         "  hit ABBR BOOK CHAPTER VERSE OPTION WORD[,WORD...]\n"
                         "  versions ABBR,ABBR[,ABBR[,ABBR]] BOOK CHAPTER\n"
                         "  commentary ABBR COMM|notes BOOK CHAPTER | commentaries ABBR COMM COMM BOOK CHAPTER\n"
                         "  passage ABBR BOOK C1 V1 C2 V2 | reference ABBR REFS | reference-commentary ABBR COMM|notes REFS\n"
                         "  dictionary DICT FOLDER ENTRY | commentary-entry COMM REF | glossary ABBR ENTRY\n"
                         "  hits ABBR OPTION WORD[,WORD...] HIT... | typed [REFERENCE...]\n"
                         "  modules | titles ABBR",
                         &commandePage);
const VmdevCommande copie("copy",
                          "vmdev copy [-n] KIND ARGS...\n"
                          "  chapter ABBR BOOK CHAPTER | book ABBR BOOK | verse ABBR BOOK CHAPTER VERSE\n"
                          "  passage ABBR BOOK C1 V1 C2 V2 | reference ABBR REFS (-n: headers without version)\n"
                          "  dictionary DICT FOLDER ENTRY | commentary COMM REF",
                          &commandeCopie);

} // namespace

int vmdev::ComposerPage(const QString& sortie, const std::function<bool(const QString&)>& composer)
{
    // The temporary name carries the process id, so two runs sharing resDir do not write the same
    // file.
    const QString nom = QStringLiteral("vmdev-%1.html").arg(QCoreApplication::applicationPid());
    const QString chemin = resDir + "/" + nom;
    // The last message is cleared first, so a message found afterwards can only come from this
    // page.
    outils::EffacerDernierMessage();
    const bool ecrit = composer(nom);
    QByteArray page;
    const bool lu = ecrit && outils::LireFichier(chemin, page);
    // The temporary page is removed whether or not it was read; only its bytes go on to the output
    // file.
    QFile::remove(chemin);
    if (!lu) {
        // A page refused with a message (a reference out of its book) is
        // said once.
        if (outils::DernierMessage().isEmpty())
            vmdev::err() << "LA PAGE N'A PAS PU ÊTRE ÉCRITE !\n";
        return 1;
    }
    if (!outils::EcrireFichierSur(sortie, page)) {
        vmdev::err() << "IMPOSSIBLE D'ÉCRIRE LE FICHIER " << sortie << " !\n";
        return 1;
    }
    return 0;
}

int vmdev::ImprimerCopie(const QByteArray& copie, const QString& refus)
{
    // The unreadable-module message is checked first, so it is given even when text was copied.
    if (const QString illisible = data::SuiviIllisibles::MessageCourant(); !illisible.isEmpty()) {
        outils::Message(illisible);
        return 1;
    }
    // The refusal is shown only when nothing was copied.
    if (copie.isEmpty() && !refus.isEmpty()) {
        outils::Message(refus);
        return 1;
    }
    if (copie.isEmpty()) {
        // The window copies nothing and says nothing.
        vmdev::err() << "RIEN À COPIER !\n";
        return 1;
    }
    vmdev::out().flush();
    std::fwrite(copie.constData(), 1, size_t(copie.size()), stdout);
    // A line feed is always added after the copy.
    std::fputc('\n', stdout);
    return 0;
}
