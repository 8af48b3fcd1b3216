#include "modules/compilateur_ouvrages.h"

#include "library/catalogue_livres.h"
#include "library/pages_livre.h"
#include "model/catalogues.h"
#include "model/livres.h"
#include "model/references.h"
#include "modules/balisage.h"
#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"
#include "modules/filtre.h"
#include "runtime/balises.h"
#include "runtime/globals.h"
#include "runtime/messages.h"
#include "tools/fichiers.h"
#include "windows/reading/core/liens.h"
#include "windows/reference/core/enplace.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_set>

namespace outils {
namespace compilation {

namespace {

// The extension of a file's name, its point included ("" without one).
QString Extension(const QString& nom)
{
    const int point = nom.lastIndexOf(QLatin1Char('.'));
    return point < 0 || nom.indexOf(QLatin1Char('/'), point) >= 0 ? QString() : nom.mid(point);
}

bool EstPage(const QString& nom)
{
    const QString extension = Extension(nom);
    return extension == QLatin1String(".html") || extension == QLatin1String(".htm")
        || extension == QLatin1String(".xhtml");
}

bool EstTexte(const QString& nom)
{
    return EstPage(nom) || Extension(nom) == QLatin1String(".css") || Extension(nom) == QLatin1String(".xml");
}

// The files an author may have meant as pages that the compiler leaves
// out: written as plain text, or without an extension.
bool TexteSansPage(const QString& nom)
{
    const QString fichier = nom.mid(nom.lastIndexOf(QLatin1Char('/')) + 1);
    return Extension(fichier) == QLatin1String(".txt") || !fichier.contains(QLatin1Char('.'));
}

// Where the bytes stop being UTF-8 (a byte that no sequence allows, a
// sequence cut short, too long, or naming a surrogate or a code point past
// U+10FFFF); -1 when they are UTF-8 throughout.
int PremierOctetHorsUtf8(const QByteArray& octets)
{
    const int n = octets.size();
    const char* s = octets.constData();
    for (int i = 0; i < n;) {
        // Module text is mostly ASCII: it is passed eight bytes at a time,
        // up to the first byte past 0x7F, and only the sequence that such a
        // byte opens is read byte by byte.
        while (i + 8 <= n) {
            std::uint64_t mot;
            std::memcpy(&mot, s + i, 8);
            const std::uint64_t hauts = mot & 0x8080808080808080ull;
            if (hauts) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
                i += __builtin_ctzll(hauts) >> 3;
#else
                i += __builtin_clzll(hauts) >> 3;
#endif
                break;
            }
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The two bytes of a Latin letter with its accent ("é"), which a
        // French text holds every few words: always sound once the second
        // is a continuation byte.
        if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        int suite = 0;
        unsigned minimum = 0, valeur = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            suite = 1, minimum = 0x80, valeur = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2, minimum = 0x800, valeur = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3, minimum = 0x10000, valeur = c & 0x07;
        } else {
            return i;
        }
        for (int k = 1; k <= suite; ++k) {
            if (i + k >= n || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return i;
            valeur = (valeur << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (valeur < minimum || valeur > 0x10FFFF || (valeur >= 0xD800 && valeur <= 0xDFFF))
            return i;
        i += suite + 1;
    }
    return -1;
}

// The one-byte folder an entry is meant to lie in: its initial without its
// accent, in capitals ("é" → "E"), or "_" for one that is no letter nor
// digit, as the data step files them.
QString Initiale(const QString& nom)
{
    const QString decompose = nom.normalized(QString::NormalizationForm_D);
    if (decompose.isEmpty())
        return QStringLiteral("_");
    const QChar c = decompose.at(0).toUpper();
    return c.unicode() < 128 && c.isLetterOrNumber() ? QString(c) : QStringLiteral("_");
}

// `modele` with each "{clé}" of `valeurs` replaced by its text.
QString Remplir(QString modele, std::initializer_list<std::pair<const char*, QString>> valeurs)
{
    for (const auto& v : valeurs)
        modele.replace(QLatin1Char('{') + QLatin1String(v.first) + QLatin1Char('}'), v.second);
    return modele;
}

// A warning about the file `nom` of the module (its name there), whose
// lines say `seul` of it alone and `plusieurs` of the files of its folder
// with the same cause, "AVERTISSEMENT : " before each. In `seul`,
// "{fichier}" stands for the file and "{nom}" for `donne`, the name to
// give it or what it names; in `plusieurs`, "{fichiers}" for "LES 2
// FICHIERS DU DOSSIER « A », DE « … » À « … »", "{nombre}" for their
// count, "{premier}" and "{dernier}" for the first's and the last's
// `donne`, "{de}" and "{a}" for the first and the last file.
Avertissement Sur(const QString& nom, const QString& cause, const QString& seul, const QString& plusieurs,
                  const QString& donne = QString())
{
    Avertissement a;
    a.fichier = nom;
    a.fichier.replace(QLatin1Char('\n'), QChar(0x240A));
    a.dossier = a.fichier.left(qMax(0, a.fichier.lastIndexOf(QLatin1Char('/'))));
    a.cause = cause;
    a.nom = donne;
    a.ligne = QStringLiteral("AVERTISSEMENT : ") + Remplir(seul, {{"fichier", a.fichier}, {"nom", donne}});
    a.groupe = [plusieurs](int nombre, const Avertissement& premier, const Avertissement& dernier) {
        return QStringLiteral("AVERTISSEMENT : ")
            + Remplir(plusieurs, {{"fichiers", Fichiers(nombre, premier, dernier)},
                                  {"nombre", QString::number(nombre)},
                                  {"premier", premier.nom},
                                  {"dernier", dernier.nom},
                                  {"de", premier.fichier},
                                  {"a", dernier.fichier}});
    };
    return a;
}

// A warning of its own, about no file.
Avertissement Seule(const QString& cause, const QString& ligne)
{
    Avertissement a;
    a.cause = cause;
    a.ligne = ligne;
    return a;
}

// A link of a page as its windows read it: the href as written, and the
// address that the page hands back to a window once the filter has
// rewritten it, relative to a page of the resources folder, where the
// links' readers look for their markers ("/d*", "/l*"). The filter's own
// reading of the links: an href in capitals, between single quotes or
// without any, or with blanks around its '=' is read as any other.
struct LienLu {
    QByteArray valeur;   // as written
    QByteArray adresse;  // as the engine reads it
    QUrl url;
};

LienLu Lu(const data::LienTexte& l)
{
    static const QUrl base = QUrl::fromLocalFile(QStringLiteral("/ressources/1.html"));
    return {l.valeur, l.adresse, base.resolved(QUrl(QString::fromUtf8(l.cible)))};
}

QVector<LienLu> Liens(const QByteArray& page)
{
    QVector<LienLu> liens;
    for (const data::LienTexte& l : data::LiensTexte(page))
        liens.append(Lu(l));
    return liens;
}

// The link an href written `ecrit` gives, as the page that holds it,
// written as the log advises, hands it back.
LienLu LienEcrit(const QByteArray& ecrit)
{
    const QVector<LienLu> liens = Liens("<a href=\"" + ecrit + "\">");
    return liens.isEmpty() ? LienLu{ecrit, ecrit, QUrl()} : liens.first();
}

// What follows a link's marker in its target, as its readers keep it;
// false when the marker is not there after the first character.
bool ApresMarqueur(const QUrl& url, const char* marqueur, QByteArray& reste)
{
    const QString cible = url.path(QUrl::FullyDecoded);
    const int position = cible.indexOf(QLatin1String(marqueur));
    if (position < 1)
        return false;
    reste = CouperUtf8(cible.mid(position + 3).toUtf8(), 255);
    return true;
}

// The file of the module that a link written as a file names ("002.html",
// "../P/PÈRE.html", "/A/ABBA.html"), from the page `nom` that holds it:
// its path in the module's folder, accents composed, which begins with
// "../" when it climbs out of it. Empty for a link that is no file's: one
// of the program's own, an address with a scheme ("http:", "mailto:"), a
// place of its page ("#note3"), or a file that is no page (a picture).
// Resolved in the folder of the page a window shows, such a link leads to
// nothing.
QString FichierDuLien(const QString& nom, const QByteArray& adresse)
{
    const QUrl url(QString::fromUtf8(adresse));
    if (!url.isValid() || !url.scheme().isEmpty() || !url.host().isEmpty())
        return QString();
    const QString chemin = url.path(QUrl::FullyDecoded);
    if (!EstPage(chemin))
        return QString();
    const int barre = nom.lastIndexOf(QLatin1Char('/'));
    const QString depuis = chemin.startsWith(QLatin1Char('/')) || barre < 0 ? QString() : nom.left(barre + 1);
    QString fichier = QDir::cleanPath(depuis + chemin);
    if (fichier.startsWith(QLatin1Char('/')))
        fichier.remove(0, 1);
    return fichier.normalized(QString::NormalizationForm_C);
}

// What a line on a link says to do: the link to write, or those it may
// mean, one of which the author picks; then, said of one link and of
// several, what more to do ("CORRIGEZ LE CODE…"), or that alone where
// what to write asks the author's words (`cite`: it quotes the link to
// begin with, "NOMMEZ-Y L'ARTICLE : « d.php?d=DIC&e= » SUIVI…").
struct Conseil {
    QStringList formes;
    QString texte[2];
    bool cite = false;

    QString Dire(bool plusieurs) const
    {
        QString dit;
        if (!formes.isEmpty()) {
            QStringList citees;
            for (const QString& f : formes)
                citees.append(QStringLiteral("« %1 »").arg(f));
            dit = (plusieurs ? QStringLiteral("ÉCRIVEZ-LES ") : QStringLiteral("ÉCRIVEZ-LE "))
                + (citees.size() == 1 ? citees.first()
                                      : citees.mid(0, citees.size() - 1).join(QStringLiteral(", "))
                           + QStringLiteral(" OU ") + citees.last() + QStringLiteral(", SELON LA VALEUR VOULUE"));
        }
        const QString& suite = texte[plusieurs ? 1 : 0];
        if (!suite.isEmpty())
            dit += dit.isEmpty() ? suite : QStringLiteral(", PUIS ") + suite;
        return dit;
    }
};

// An advice that writes no link: `seul` said of one link, `plusieurs` of
// several (the same when empty).
Conseil ConseilTexte(const QString& seul, const QString& plusieurs = QString(), bool cite = false)
{
    Conseil c;
    c.texte[0] = seul;
    c.texte[1] = plusieurs.isEmpty() ? seul : plusieurs;
    c.cite = cite;
    return c;
}

// The glossaries of the installed modules that the links of a module's
// pages name, each opened once for the whole compilation: its names are
// then looked up in the index of its table, where opening the module and
// walking its table again for every link made a link cost as much as the
// lexicon's 14,000 entries.
class Glossaires
{
public:
    bool Tient(const QString& chemin, const QByteArray& nom)
    {
        auto it = conteneurs.find(chemin);
        if (it == conteneurs.end())
            it = conteneurs.insert(chemin, std::make_shared<data::Conteneur>(chemin));
        data::Conteneur& conteneur = **it;
        return conteneur.Valide() && conteneur.Nomme(nom);
    }

private:
    QHash<QString, std::shared_ptr<data::Conteneur>> conteneurs;
};

// The spellings of the links that a compilation found sound at a place,
// looked up by their bytes where the page holds them. A glossary link
// ("h.php?c=STR&f=H430") whose entry's name, its last value, is letters
// and digits is looked up by what comes before that name: whether such a
// link leads where it says does not hang on the name (the check reads
// the glossary only for a name that holds a '#' or ends with a '&'), so
// that a Bible's thousands of Strong numbers are read once, not once each.
// So is a reference link ("r.php?v=KJV&r=JHN3.16") whose reference, its
// last value, is of the plainest shape and sound, which the versification
// tables tell at once (data::ReferenceSimple): what its window says
// hangs on its version's spelling alone, and a commentary's thousands of
// references, each met once, are not read one by one as its windows read
// them.
class Sains
{
public:
    bool Contient(std::string_view valeur) const
    {
        // The key of the link before, met again at once.
        if (!dernier.empty() && valeur.size() >= dernier.size() && valeur.compare(0, dernier.size(), dernier) == 0
            && (valeur.size() == dernier.size() ? !prefixe : prefixe && Suite(valeur, dernier.size())))
            return true;
        const std::string_view cle = Cle(valeur);
        const bool tete = cle.size() < valeur.size();
        const std::unordered_set<std::string_view>& cles = tete ? tetes : vus;
        const auto trouve = cles.find(cle);
        if (trouve == cles.end())
            return false;
        dernier = *trouve;
        prefixe = tete;
        return true;
    }
    bool Contient(const QByteArray& valeur) const
    {
        return Contient(std::string_view(valeur.constData(), size_t(valeur.size())));
    }
    void Ajouter(const QByteArray& valeur)
    {
        if (Contient(valeur))
            return;
        gardees.push_back(valeur);
        const std::string_view gardee(gardees.back().constData(), size_t(gardees.back().size()));
        const std::string_view cle = Cle(gardee);
        (cle.size() < gardee.size() ? tetes : vus).insert(cle);
    }

private:
    static bool Alphanumerique(char c) { return balisage::Lettre(c) || (c >= '0' && c <= '9'); }
    // Whether the bytes of `valeur` from `debut` on are letters and
    // digits, at least one.
    static bool Nom(std::string_view valeur, size_t debut)
    {
        if (debut >= valeur.size())
            return false;
        for (size_t k = debut; k < valeur.size(); ++k)
            if (!Alphanumerique(valeur[k]))
                return false;
        return true;
    }
    // What follows a key's bytes in a link looked up by it: a glossary
    // entry's name, a reference.
    static bool Suite(std::string_view valeur, size_t debut)
    {
        return valeur[0] == 'r' ? data::ReferenceSimple(valeur.data() + debut, int(valeur.size() - debut))
                                : Nom(valeur, debut);
    }
    // "r.php?v=KJV&r=" for "r.php?v=KJV&r=JHN3.16": its version's code
    // holds no '&', its reference is sound by the tables.
    static std::string_view CleReference(std::string_view valeur)
    {
        if (valeur.size() < 14 || valeur.compare(0, 8, "r.php?v=") != 0)
            return valeur;
        const size_t r = valeur.find('&', 8);
        if (r == std::string_view::npos || valeur.compare(r, 3, "&r=") != 0
            || !data::ReferenceSimple(valeur.data() + r + 3, int(valeur.size() - r - 3)))
            return valeur;
        return valeur.substr(0, r + 3);
    }
    static std::string_view Cle(std::string_view valeur)
    {
        if (!valeur.empty() && valeur[0] == 'r')
            return CleReference(valeur);
        if (valeur.size() < 7 || (valeur[0] != 'g' && valeur[0] != 'h' && valeur[0] != 'i')
            || valeur.compare(1, 5, ".php?") != 0)
            return valeur;
        size_t nom = valeur.size();
        while (nom > 6 && Alphanumerique(valeur[nom - 1]))
            --nom;
        // The name, not empty, after its key ("&f=", "?g=").
        const char cle = valeur[0] == 'h' ? 'f' : 'g';
        return nom < valeur.size() && nom >= 9 && valeur[nom - 1] == '=' && valeur[nom - 2] == cle
                && (valeur[nom - 3] == '&' || valeur[nom - 3] == '?')
            ? valeur.substr(0, nom)
            : valeur;
    }

    // Their bytes, which stay where they are as the list grows.
    std::deque<QByteArray> gardees;
    // The spellings found sound whole, and the heads of those looked up by
    // what comes before their last value: "h.php?c=STR&f=" is the head of
    // "h.php?c=STR&f=H430", which is sound, and the whole of a link that
    // names no entry, which is not.
    std::unordered_set<std::string_view> vus, tetes;
    // The last one met, which the next link of a page most often shares,
    // and whether it is what a glossary link's name follows.
    mutable std::string_view dernier;
    mutable bool prefixe = false;
};

// Where a page stands, for the links it holds: the code of the book it is
// part of (empty for a dictionary's article), its last page, whether that
// book's window shows it, the one window that follows a page link without
// a book's code ("l.php?p=5"), to a page of its own book, and the entries
// of that book's glossary ("Agape" for "glossaire/Agape.html"); or the
// code of the dictionary whose article it is, with its articles
// ("A/ABBA.html"). `glossaires`: the installed ones looked up, shared by
// the pages of one compilation; `suivis`: how many links written as a
// line advised were checked on the way to this one (see Suivre).
struct LieuPage {
    QString livre;
    int derniere = 0;
    bool fenetreLivre = false;
    // The module's own glossary, as its links name it: 'g' and the code
    // of a Bible, 'h' and that of a commentary, 'i' and that of a book.
    char lettre = 0;
    QString code;
    QSet<QByteArray> glossaire;
    QString dictionnaire;
    const QSet<QByteArray>* articles = nullptr;
    Glossaires* glossaires = nullptr;
    // Whether a link written as a file is named with the module link to
    // write: a dictionary's or a book's, whose module links reach its
    // pages; no module link reaches a page of a Bible or a commentary
    // by its file.
    bool fichiers = true;
    // The spellings of the links found sound here in the compilation (see
    // LirePage): what a link says depends on its spelling and on this
    // place alone.
    Sains* sains = nullptr;
    int suivis = 0;
};

// The lines of the links of a module's pages, and the advice of the last
// one added: what a link written as another line advises is told.
struct Lignes {
    QVector<Avertissement>& avertissements;
    Conseil conseil;

    // The line on a link of the page `nom` whose `seul` and `plusieurs`
    // (see Sur) say "{conseil}" for what `c` says to do.
    void Dire(const QString& nom, const QString& cause, const QString& seul, const QString& plusieurs, const Conseil& c,
              const QString& donne = QString())
    {
        Avertissement a = Sur(nom, cause, Remplir(seul, {{"conseil", c.Dire(false)}}),
                              Remplir(plusieurs, {{"conseil", c.Dire(true)}}), donne);
        // The links of one spelling share a line, from any folder.
        a.dossier.clear();
        avertissements.append(a);
        conseil = c;
    }
};

void VerifierLien(const QString& nom, const LienLu& lien, const LieuPage& ici, Lignes& lignes);

// The advice to write `forme` in the page `nom` in place of a link, made
// whole: the link written so is checked as any other, and where it would
// be named in its turn (a key written twice whose one value holds a name
// that its '#' cuts, a dictionary it does not name, a code of none…),
// what that line says to write is said at once, or, where that asks the
// author's words or choice, what it asks; the follow-up advice is checked
// again in the same way, a few times at most.
Conseil Suivre(const QString& nom, const QString& forme, const LieuPage& ici)
{
    Conseil conseil;
    conseil.formes = QStringList{forme};
    if (ici.suivis >= 4)
        return conseil;
    LieuPage la = ici;
    ++la.suivis;
    QVector<Avertissement> avertissements;
    Lignes lignes{avertissements, {}};
    VerifierLien(nom, LienEcrit(forme.toUtf8()), la, lignes);
    if (avertissements.isEmpty())
        return conseil;
    if (!lignes.conseil.formes.isEmpty() || lignes.conseil.cite)
        return lignes.conseil;
    conseil.texte[0] = lignes.conseil.texte[0];
    conseil.texte[1] = lignes.conseil.texte[1];
    return conseil;
}

// The lines of a link written as a file: `forme`, the link to write,
// "« l.php?p=2 »". The links to one page written alike share a line.
void LienFichier(const QString& nom, const QByteArray& valeur, const QString& forme, Lignes& lignes)
{
    lignes.Dire(nom, QStringLiteral("fichier lien|%1|%2").arg(forme, QString::fromUtf8(valeur)),
                QStringLiteral("LE LIEN DE « {fichier} » VERS « {nom} » NE MÈNE À AUCUNE PAGE : AUCUNE FENÊTRE NE SUIT "
                               "UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; {conseil} !"),
                QStringLiteral("LES {nombre} LIENS VERS « {premier} », DE « {de} » À « {a} », NE MÈNENT À AUCUNE PAGE : "
                               "AUCUNE FENÊTRE NE SUIT UN LIEN ÉCRIT COMME UN NOM DE FICHIER ; {conseil} !"),
                ConseilTexte(QStringLiteral("ÉCRIVEZ-LE ") + forme, QStringLiteral("ÉCRIVEZ-LES ") + forme, true),
                QString::fromUtf8(valeur));
}

// A module link's address cut as its readers cut it: its head ("d.php?"),
// its pairs, each cut at a '&' that opens another (a key being one letter
// and its '='; a pair that opens with none has no key), and its fragment
// from its '#' on (data::FinValeursLien). Written back, it is the address.
struct Paires {
    QByteArray tete;
    QVector<QPair<char, QByteArray>> paires;  // key (0 for none) and value
    QByteArray fragment;

    QByteArray Ecrire() const
    {
        QByteArray a = tete;
        for (int i = 0; i < paires.size(); ++i) {
            if (i > 0)
                a += '&';
            if (paires.at(i).first)
                a += QByteArray(1, paires.at(i).first) + '=';
            a += paires.at(i).second;
        }
        return a + fragment;
    }
    // The pairs of key `cle`.
    int Nombre(char cle) const
    {
        int n = 0;
        for (const auto& p : paires)
            n += p.first == cle;
        return n;
    }
    // Without the pairs of key `cle`.
    Paires Sans(char cle) const
    {
        Paires p = *this;
        for (int i = p.paires.size() - 1; i >= 0; --i) {
            if (p.paires.at(i).first == cle)
                p.paires.removeAt(i);
        }
        return p;
    }
};

bool CleEn(const QByteArray& a, int i, int fin)
{
    return i + 1 < fin && ((a.at(i) >= 'a' && a.at(i) <= 'z') || (a.at(i) >= 'A' && a.at(i) <= 'Z'))
        && a.at(i + 1) == '=';
}

Paires Couper(const QByteArray& adresse)
{
    Paires p;
    p.tete = adresse.left(6);
    const int fin = data::FinValeursLien(adresse);
    p.fragment = adresse.mid(fin);
    for (int i = 6; i < fin;) {
        char cle = 0;
        int debut = i;
        if (CleEn(adresse, i, fin)) {
            cle = adresse.at(i);
            debut = i + 2;
        }
        int j = debut;
        while (j < fin && !(adresse.at(j) == '&' && CleEn(adresse, j + 1, fin)))
            ++j;
        p.paires.append({cle, adresse.mid(debut, j - debut)});
        i = j + 1;
    }
    return p;
}

// The pairs of a link but those of key `cle`, written as they are after
// the link's head ("e=P/PÈRE.html" for "d.php?d=&e=P/PÈRE.html"), its
// fragment with them.
QString ClesSans(const QByteArray& adresse, char cle)
{
    Paires paires = Couper(adresse).Sans(cle);
    paires.tete.clear();
    return QString::fromUtf8(paires.Ecrire());
}

// The address a page hands back for a module link's address, as the
// windows read it (see Liens).
QUrl UrlLue(const QByteArray& adresse)
{
    static const QUrl base = QUrl::fromLocalFile(QStringLiteral("/ressources/1.html"));
    return base.resolved(QUrl(QString::fromUtf8(Substituer(adresse))));
}

// Whether the glossary that a glossary link's decision names holds its
// entry: the book's own, which is being compiled, from its files; any
// other from its installed container.
bool GlossaireTient(const lien::Decision& d, const LieuPage& ici)
{
    if (d.texte.isEmpty()
        || (d.genre != lien::Genre::GlossaireVersion && d.genre != lien::Genre::GlossaireCommentaire
            && d.genre != lien::Genre::GlossaireLivre))
        return false;
    if (ici.lettre && lien::LettreGlossaire(d.type) == ici.lettre && QString::fromUtf8(d.code) == ici.code)
        return ici.glossaire.contains(d.texte);
    if (!d.valide)
        return false;
    const QString chemin = d.type == 1 ? data::NomFichierVersion(d.module)
        : d.type == 2                  ? data::NomFichierCommentaire(d.module)
                                       : data::NomFichierBook(d.module);
    const QByteArray nom = "glossaire/" + d.texte + ".html";
    if (ici.glossaires)
        return ici.glossaires->Tient(chemin, nom);
    data::Conteneur conteneur(chemin);
    return conteneur.Valide() && conteneur.Nomme(nom);
}

// `ecrit`, a glossary link (g, h, i) written otherwise than `adresse`,
// when every window reads in it the name of an entry that the glossary it
// names holds, and in `adresse` another that it does not hold: `lu` and
// `voulu`, the names read in each.
bool MeneAuGlossaire(const QByteArray& adresse, const QByteArray& ecrit, const LieuPage& ici, QByteArray& lu,
                     QByteArray& voulu)
{
    // A name its glossary holds, as most are, is let go at once.
    const lien::Decision dLu = lien::Decider(UrlLue(adresse), "111111111");
    if (GlossaireTient(dLu, ici))
        return false;
    const lien::Decision dVoulu = lien::Decider(UrlLue(ecrit), "111111111");
    if (dVoulu.genre != dLu.genre || dVoulu.texte == dLu.texte || !GlossaireTient(dVoulu, ici))
        return false;
    lu = dLu.texte;
    voulu = dVoulu.texte;
    return true;
}

bool EstLienGlossaire(const QByteArray& adresse)
{
    return adresse.size() >= 6 && std::strchr("ghi", adresse.at(0));
}

// A glossary link whose '#' cuts the name of its entry: the glossary holds
// the name whole ("NOTE #2"), and not what its readers take of it, the
// part before the '#' ("NOTE "), as no window follows a place of a
// glossary's page. The link written with its '#' as an address writes it,
// "%23", which every window reads as the name; empty for any other.
// `coupe` and `entier`: the entry as read, and whole.
QByteArray DieseDuNom(const QByteArray& adresse, const LieuPage& ici, QByteArray& coupe, QByteArray& entier)
{
    if (!EstLienGlossaire(adresse))
        return QByteArray();
    const int fin = data::FinValeursLien(adresse);
    if (fin >= adresse.size())
        return QByteArray();
    const QByteArray ecrit = adresse.left(fin) + QByteArray(adresse.mid(fin)).replace("#", "%23");
    return MeneAuGlossaire(adresse, ecrit, ici, coupe, entier) ? ecrit : QByteArray();
}

// What a module link whose values end with a '&' reads: the '&' opens no
// pair, and is read as the end of its last value ("MOT&" for
// "i.php?b=CODE&g=MOT&"). Told where the link written without it leads
// where the link does not: a glossary or a dictionary that holds the name
// without it and not with it, a reference that its window reads without
// it and refuses with it, a module's code that names one without it and
// none with it. `ecrit`, the link without it; the rest, what the line
// says: what it leads to none of ("AUCUNE ENTRÉE"; empty where it leads
// elsewhere than it says), what the '&' ends ("DU NOM DE L'ENTRÉE"), the
// value as read ("MOT&"), and why that leads nowhere, "{son}" and "{sa}"
// standing for the possessives as in LienIncomplet.
struct Esperluette {
    QByteArray ecrit;
    QString vers, quoi, lu, pourquoi;
};

// The article a dictionary link's decision names ("A/ABBA.html"), as its
// window asks its container for it.
QByteArray ArticleDemande(const lien::Decision& d)
{
    return d.sousDossier + '/' + d.entree + ".html";
}

// Whether the dictionary that a dictionary link's decision names holds its
// article: the one being compiled, from its files; an installed one, from
// its container. -1 for one that is not installed.
int ArticleTenu(const lien::Decision& d, const LieuPage& ici)
{
    if (!ici.dictionnaire.isEmpty() && QString::fromUtf8(d.code) == ici.dictionnaire && ici.articles)
        return ici.articles->contains(ArticleDemande(d));
    if (d.module <= 0 || !data::DictionnaireDisponible(d.module))
        return -1;
    const QString chemin = data::NomFichierDictionnaire(d.module);
    if (ici.glossaires)
        return ici.glossaires->Tient(chemin, ArticleDemande(d));
    data::Conteneur conteneur(chemin);
    return conteneur.Valide() && conteneur.Nomme(ArticleDemande(d));
}

// The message a window shows for the references of a reference link,
// which it refuses; empty for references it reads.
QString ReferenceRefusee(const QByteArray& references)
{
    outils::MessagesRetenus retenus;
    if (data::ValiditeReferences(references))
        return QString();
    return retenus.Textes().value(0).replace(QStringLiteral("<br>"), QStringLiteral(" "));
}

// Whether the code of a link of letter `lettre` names its module: a
// version's exactly, or the module being compiled.
bool CodeConnu(char lettre, const QByteArray& code, const LieuPage& ici)
{
    const QString nom = QString::fromUtf8(code);
    if (code.isEmpty())
        return false;
    if ((lettre == 'i' || lettre == 'l') && nom == ici.livre)
        return true;
    if (lettre == 'd' && nom == ici.dictionnaire)
        return true;
    if (lettre == 'r' || lettre == 'g')
        return data::AbbreviationVersion(data::NumeroVersion(nom)) == nom;
    return lien::DefautModule(lettre, code, "x") == lien::Defaut::Aucun;
}

bool EsperluetteFinale(const QByteArray& adresse, const LieuPage& ici, Esperluette& e)
{
    const int fin = data::FinValeursLien(adresse);
    int debut = fin;
    while (debut > 6 && adresse.at(debut - 1) == '&')
        --debut;
    if (debut == fin)
        return false;
    const char lettre = adresse.at(0);
    const char* lues = ClesLienModule(lettre);
    const Paires paires = Couper(adresse);
    const char cle = paires.paires.isEmpty() ? 0 : paires.paires.last().first;
    if (std::strlen(lues) != 2 || !cle || !std::strchr(lues, cle))
        return false;
    e.ecrit = adresse.left(debut) + adresse.mid(fin);
    const lien::Decision avec = lien::Decider(UrlLue(adresse), "111111111");
    const lien::Decision sans = lien::Decider(UrlLue(e.ecrit), "111111111");
    if (avec.genre != sans.genre)
        return false;
    // The key of its module's code: the first its readers take, but a
    // reference's, whose version is its first.
    const bool code = cle == lues[0];
    switch (lettre) {
    case 'r':
        if (code) {
            // Its version is read by place: the first value.
            const QByteArray lu = paires.paires.last().second;
            const QByteArray nomme = lu.left(lu.size() - (fin - debut));
            if (!CodeConnu('r', nomme, ici) || CodeConnu('r', lu, ici))
                return false;
            e.quoi = QStringLiteral("DU CODE DE {sa} VERSION");
            e.lu = QString::fromUtf8(lu);
            e.pourquoi = QStringLiteral("QU'AUCUNE VERSION NE PORTE : {sa} FENÊTRE OUVRIRA LE PASSAGE DANS LA VERSION "
                                        "DU LECTEUR");
            return true;
        }
        {
            const QString refus = ReferenceRefusee(avec.texte);
            if (refus.isEmpty() || !ReferenceRefusee(sans.texte).isEmpty())
                return false;
            e.vers = QStringLiteral("AUCUN PASSAGE");
            e.quoi = QStringLiteral("DE {sa} RÉFÉRENCE");
            e.lu = QString::fromUtf8(avec.texte);
            e.pourquoi = QStringLiteral("QUE {sa} FENÊTRE REFUSE : « %1 »").arg(refus);
        }
        return true;
    case 'g':
    case 'h':
    case 'i':
        if (!code) {
            if (!GlossaireTient(sans, ici) || GlossaireTient(avec, ici))
                return false;
            e.vers = QStringLiteral("AUCUNE ENTRÉE");
            e.quoi = QStringLiteral("DU NOM DE L'ENTRÉE");
            e.lu = QString::fromUtf8(avec.texte);
            e.pourquoi = QStringLiteral("QUE {son} GLOSSAIRE NE CONTIENT PAS, CE QUE {sa} FENÊTRE DIRA");
            return true;
        }
        break;
    case 'd':
        if (!code) {
            const int tenu = ArticleTenu(sans, ici);
            // A dictionary not installed: its name ends with the ".html"
            // its window adds once more, "L/Luc.html&.html".
            const bool html = adresse.mid(debut - 5, 5).toLower() == ".html";
            if (tenu == 0 || (tenu < 0 && !html) || (tenu > 0 && ArticleTenu(avec, ici) > 0))
                return false;
            e.vers = QStringLiteral("AUCUN ARTICLE");
            e.quoi = QStringLiteral("DU NOM DE L'ARTICLE");
            e.lu = QString::fromUtf8(avec.sousDossier + '/' + avec.entree);
            e.pourquoi = QStringLiteral("QUE {son} DICTIONNAIRE NE CONTIENT PAS, CE QUE {sa} FENÊTRE DIRA");
            return true;
        }
        break;
    case 'l':
        break;
    default:
        return false;
    }
    if (!code)
        return false;
    // A module's code: a version's, a commentary's, a book's, a
    // dictionary's.
    const QByteArray lu = paires.paires.last().second;
    const QByteArray nomme = lu.left(lu.size() - (fin - debut));
    if (!CodeConnu(lettre, nomme, ici) || CodeConnu(lettre, lu, ici))
        return false;
    struct Module {
        char lettre;
        const char* vers;
        const char* quoi;
        const char* aucun;
    };
    static const Module modules[] = {
        {'g', "AUCUNE VERSION", "DU CODE DE {sa} VERSION", "AUCUNE VERSION"},
        {'h', "AUCUN COMMENTAIRE", "DU CODE DE {son} COMMENTAIRE", "AUCUN COMMENTAIRE"},
        {'i', "AUCUN LIVRE", "DU CODE DE {son} LIVRE", "AUCUN LIVRE DE LA BIBLIOTHÈQUE"},
        {'l', "AUCUN LIVRE", "DU CODE DE {son} LIVRE", "AUCUN LIVRE DE LA BIBLIOTHÈQUE"},
        {'d', "AUCUN DICTIONNAIRE", "DU CODE DE {son} DICTIONNAIRE", "AUCUN DICTIONNAIRE"},
    };
    for (const Module& m : modules) {
        if (m.lettre != lettre)
            continue;
        e.vers = QString::fromUtf8(m.vers);
        e.quoi = QString::fromUtf8(m.quoi);
        e.lu = QString::fromUtf8(lu);
        e.pourquoi = QStringLiteral("QU'%1 NE PORTE, CE QUE {sa} FENÊTRE DIRA").arg(QString::fromUtf8(m.aucun));
        return true;
    }
    return false;
}

// "« D= »", "« D= » ET « E= »", "« D= », « E= » ET « X= »".
QString Enumerer(const QStringList& cles)
{
    QStringList citees;
    for (const QString& c : cles)
        citees.append(QStringLiteral("« %1 »").arg(c));
    return citees.size() < 2 ? citees.join(QString())
                             : citees.mid(0, citees.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ET ")
            + citees.last();
}

// Whether a module link's address may be written as LienMalEcrit names:
// its letter or ".php" in capitals, a key in capitals, a '#', a key
// written twice, a '&' that ends it. A sound link is let go here, before
// any copy of it is made.
bool PeutEtreMalEcrit(const QByteArray& a)
{
    for (int i = 0; i < 5; ++i) {
        if (a.at(i) >= 'A' && a.at(i) <= 'Z')
            return true;
    }
    quint32 cles = 0;
    for (int i = 6; i < a.size(); ++i) {
        const char c = a.at(i);
        if (c == '#')
            return true;
        if ((i == 6 || a.at(i - 1) == '&') && i + 1 < a.size() && a.at(i + 1) == '=') {
            if (c >= 'A' && c <= 'Z')
                return true;
            if (c >= 'a' && c <= 'z') {
                const quint32 bit = 1u << (c - 'a');
                if (cles & bit)
                    return true;
                cles |= bit;
            }
        }
    }
    return a.endsWith('&');
}

// A module link ("d.php?…") that its readers do not read as it is meant:
// its letter and ".php" written in capitals ("D.PHP?…", "d.PHP?…"), which
// no window follows, as a browser takes "D.PHP" for another file than
// "d.php"; a key written in capitals ("d.php?d=DIC&E=…"), which is no key,
// as for the pages that read such links on the web; a fragment ahead of
// some of its keys ("d.php?#sens&d=DIC&e=…", "d.php?d=DIC&#e=…"), whose
// keys after the '#' are no part of the address, as for a browser; a key
// written twice ("d.php?d=DIC&d=&e=…"), which makes its readers take its
// values by their place, not by their keys (see Substituer), so that one
// of them ends in the place of another; or a glossary's entry whose name
// holds a '#' written as it is ("i.php?b=CODE&g=NOTE #2"), whose readers
// take the part before it (DieseDuNom); or whose last value is followed
// by a '&' that opens no pair ("i.php?b=CODE&g=MOT&",
// "r.php?v=KJV&r=JHN3.16&"), which they take as the value's
// (EsperluetteFinale). Named, with the link to write, mended of all of it
// at once, and of what it would be told next (Suivre); true when it is
// one of them. The links of one spelling share a line, which quotes it.
bool LienMalEcrit(const QString& nom, const LienLu& lien, const LieuPage& ici, Lignes& lignes)
{
    const QByteArray& a = lien.adresse;
    if (a.size() < 6 || !std::strchr("cdghiklrCDGHIKLR", a.at(0)) || a.mid(1, 5).toLower() != ".php?"
        || !PeutEtreMalEcrit(a))
        return false;
    const QString ecrit = QString::fromUtf8(lien.valeur);
    const bool casse = a.left(5) != a.left(5).toLower();
    // The link as its readers read it: its letter, ".php" and its keys in
    // lower case...
    QByteArray minuscules = a.left(5).toLower() + a.mid(5);
    QStringList cles;
    for (int i = 6; i + 1 < minuscules.size(); ++i) {
        const char c = minuscules.at(i);
        if ((i == 6 || minuscules.at(i - 1) == '&') && c >= 'A' && c <= 'Z' && minuscules.at(i + 1) == '=') {
            const QString cle = QLatin1Char(c) + QStringLiteral("=");
            if (!cles.contains(cle))
                cles.append(cle);
            minuscules[i] = char(c - 'A' + 'a');
        }
    }
    const char* lues = ClesLienModule(minuscules.at(0));
    // ...its entry's name whole, its '#' written "%23", or without the '&'
    // after it...
    QByteArray coupe, entier;
    QByteArray nomMende = DieseDuNom(minuscules, ici, coupe, entier);
    Esperluette finale;
    const bool esperluette = nomMende.isEmpty() && EsperluetteFinale(minuscules, ici, finale);
    if (esperluette)
        nomMende = finale.ecrit;
    if (!nomMende.isEmpty())
        minuscules = nomMende;
    // ...its keys ahead of its fragment, which ends it (a '#' right ahead of
    // a key that it reads and lacks before opens an empty place)...
    QString forme = QString::fromUtf8(minuscules);
    QString fragment, clesFragment;
    bool fragmentAvant = false;
    const int diese = data::FinValeursLien(minuscules);
    static const QRegularExpression cle(QStringLiteral("&[a-z]="));
    const QString apres = QString::fromUtf8(minuscules.mid(diese));
    if (diese < minuscules.size()) {
        int premiere = apres.indexOf(cle);
        const char suivant = diese + 2 < minuscules.size() && minuscules.at(diese + 2) == '=' ? minuscules.at(diese + 1) : 0;
        if (suivant && std::strchr(lues, suivant) && Couper(minuscules.left(diese)).Nombre(suivant) == 0)
            premiere = 0;
        if (premiere >= 0) {
            fragmentAvant = true;
            QString avant = QString::fromUtf8(minuscules.left(diese));
            clesFragment = apres.mid(premiere + 1);
            fragment = apres.left(premiere);
            if (!avant.endsWith(QLatin1Char('?')) && !avant.endsWith(QLatin1Char('&')))
                avant += QLatin1Char('&');
            forme = avant + clesFragment + fragment;
        }
    }
    // ...and each key once, with the value it means: the one that is not
    // empty, or one of those it may mean.
    const Paires paires = Couper(forme.toUtf8());
    QByteArray doubles;
    for (const auto& p : paires.paires) {
        if (p.first && std::strchr(lues, p.first) && paires.Nombre(p.first) > 1 && !doubles.contains(p.first))
            doubles += p.first;
    }
    QStringList formes{forme};
    if (!doubles.isEmpty()) {
        QVector<QList<QByteArray>> valeurs;
        int combinaisons = 1;
        for (char c : doubles) {
            QList<QByteArray> v;
            for (const auto& p : paires.paires) {
                if (p.first == c && !p.second.isEmpty() && !v.contains(p.second))
                    v.append(p.second);
            }
            if (v.isEmpty())
                v.append(QByteArray());
            valeurs.append(v);
            combinaisons *= v.size();
        }
        formes.clear();
        // Past four, the line says what to do rather than every link.
        for (int k = 0; combinaisons <= 4 && k < combinaisons; ++k) {
            Paires une = paires;
            une.paires.clear();
            QByteArray faites;
            int reste = k;
            for (const auto& p : paires.paires) {
                const int d = p.first ? doubles.indexOf(p.first) : -1;
                if (d < 0) {
                    une.paires.append(p);
                    continue;
                }
                if (faites.contains(p.first))
                    continue;
                faites += p.first;
                const QList<QByteArray>& v = valeurs.at(d);
                int pas = 1;
                for (int e = d + 1; e < doubles.size(); ++e)
                    pas *= valeurs.at(e).size();
                une.paires.append({p.first, v.at((reste / pas) % v.size())});
            }
            formes.append(QString::fromUtf8(une.Ecrire()));
        }
    }
    const bool doublon = !doubles.isEmpty();
    if (!casse && cles.isEmpty() && !fragmentAvant && !doublon && nomMende.isEmpty())
        return false;

    // What to write: each link it may mean, as it would be told in its
    // turn (its one value of a key written twice holding a name that its
    // '#' cuts, its dictionary's key written in capitals and empty…).
    QStringList doublesCites;
    for (char c : doubles)
        doublesCites.append(QLatin1Char(c) + QStringLiteral("="));
    Conseil conseil;
    if (formes.isEmpty()) {
        conseil = ConseilTexte(QStringLiteral("N'Y ÉCRIVEZ QU'UNE FOIS %1, AVEC LA VALEUR VOULUE")
                            .arg(doubles.size() == 1 ? QStringLiteral("SA CLÉ ") + Enumerer(doublesCites)
                                                     : QStringLiteral("CHACUNE DE SES CLÉS ") + Enumerer(doublesCites)),
                        QString(), true);
    } else if (formes.size() == 1) {
        conseil = Suivre(nom, formes.first(), ici);
    } else {
        // The links it may mean, each mended of what more it holds; where
        // one of them asks more than a link to write, they are given as
        // they stand, and a compilation says the rest.
        QStringList suivies;
        bool liens = true;
        for (const QString& f : formes) {
            const Conseil c = Suivre(nom, f, ici);
            liens = liens && !c.formes.isEmpty() && c.texte[0].isEmpty();
            for (const QString& s : c.formes) {
                if (!suivies.contains(s))
                    suivies.append(s);
            }
        }
        conseil.formes = liens ? suivies : formes;
    }
    const QString donne = formes.value(0);
    QString seul, plusieurs, cause;
    if (casse || !cles.isEmpty()) {
        // What no window reads in it, said of one link and of several.
        const auto raison = [&](bool plusieurs) {
            const QString php = QStringLiteral("AUCUNE FENÊTRE NE SUIT UN LIEN DONT « %1 » N'EST PAS ÉCRIT EN MINUSCULES")
                                    .arg(QString::fromUtf8(a.left(5)));
            const QString possessif = cles.size() == 1 ? (plusieurs ? QStringLiteral("LEUR") : QStringLiteral("SA"))
                                                       : (plusieurs ? QStringLiteral("LEURS") : QStringLiteral("SES"));
            const QString sesCles =
                cles.size() == 1
                    ? QStringLiteral("%1 CLÉ %2, QUI N'EST PAS ÉCRITE EN MINUSCULE").arg(possessif, Enumerer(cles))
                    : QStringLiteral("%1 CLÉS %2, QUI NE SONT PAS ÉCRITES EN MINUSCULES").arg(possessif, Enumerer(cles));
            if (cles.isEmpty())
                return php;
            if (!casse)
                return QStringLiteral("AUCUNE FENÊTRE NE LIT ") + sesCles;
            return php + QStringLiteral(", ET AUCUNE NE LIT ") + sesCles;
        };
        cause = QStringLiteral("lien casse|");
        seul = QStringLiteral("LE LIEN DE « {fichier} » « %1 » NE MÈNE À AUCUNE PAGE : %2 ; {conseil} !")
                   .arg(ecrit, raison(false));
        plusieurs = QStringLiteral("LES {nombre} LIENS « %1 », DE « {de} » À « {a} », NE MÈNENT À AUCUNE PAGE : %2 ; "
                                   "{conseil} !")
                        .arg(ecrit, raison(true));
    } else if (doublon) {
        const auto repete = [&](bool plusieurs) {
            if (doubles.size() == 1)
                return QStringLiteral("%1 %2 FOIS %3 CLÉ %4")
                    .arg(plusieurs ? QStringLiteral("ILS ÉCRIVENT") : QStringLiteral("IL ÉCRIT"))
                    .arg(paires.Nombre(doubles.at(0)))
                    .arg(plusieurs ? QStringLiteral("LEUR") : QStringLiteral("SA"), Enumerer(doublesCites));
            return QStringLiteral("%1 PLUS D'UNE FOIS %2 CLÉS %3")
                .arg(plusieurs ? QStringLiteral("ILS ÉCRIVENT") : QStringLiteral("IL ÉCRIT"),
                     plusieurs ? QStringLiteral("LEURS") : QStringLiteral("SES"), Enumerer(doublesCites));
        };
        cause = QStringLiteral("lien double|");
        seul = QStringLiteral("LE LIEN DE « {fichier} » « %1 » NE MÈNE PAS OÙ IL LE DIT : %2, ET AUCUNE FENÊTRE NE "
                              "LIT PAR SES CLÉS UN LIEN QUI EN RÉPÈTE UNE ; {conseil} !")
                   .arg(ecrit, repete(false));
        plusieurs = QStringLiteral("LES {nombre} LIENS « %1 », DE « {de} » À « {a} », NE MÈNENT PAS OÙ ILS LE DISENT : "
                                   "%2, ET AUCUNE FENÊTRE NE LIT PAR SES CLÉS UN LIEN QUI EN RÉPÈTE UNE ; {conseil} !")
                        .arg(ecrit, repete(true));
    } else if (fragmentAvant) {
        const QString place = fragment.isEmpty() ? QString() : QStringLiteral(", « %1 »").arg(fragment);
        cause = QStringLiteral("lien fragment|");
        seul = QStringLiteral("LE LIEN DE « {fichier} » « %1 » NE MÈNE PAS OÙ IL LE DIT : SON « # » Y OUVRE UNE PLACE "
                              "DANS LA PAGE%2, ET AUCUNE FENÊTRE NE LIT SES CLÉS « %3 », QUI LA SUIVENT ; {conseil} !")
                   .arg(ecrit, place, clesFragment);
        plusieurs = QStringLiteral("LES {nombre} LIENS « %1 », DE « {de} » À « {a} », NE MÈNENT PAS OÙ ILS LE DISENT : "
                                   "LEUR « # » Y OUVRE UNE PLACE DANS LA PAGE%2, ET AUCUNE FENÊTRE NE LIT LEURS CLÉS "
                                   "« %3 », QUI LA SUIVENT ; {conseil} !")
                        .arg(ecrit, place, clesFragment);
    } else if (esperluette) {
        // As its window says it: "… ne contient pas l'entrée « MOT& »."
        const auto dit = [&finale](bool plusieurs) {
            const QString possessif = plusieurs ? QStringLiteral("LEUR") : QString();
            return Remplir(finale.pourquoi, {{"son", plusieurs ? possessif : QStringLiteral("SON")},
                                             {"sa", plusieurs ? possessif : QStringLiteral("SA")}});
        };
        const QString vers = finale.vers.isEmpty() ? QString() : QStringLiteral("À ") + finale.vers;
        cause = QStringLiteral("lien esperluette|");
        seul = QStringLiteral("LE LIEN DE « {fichier} » « %1 » NE MÈNE %2 : SON « & » FINAL Y EST LU COMME LA FIN %3, "
                              "« %4 », %5 ; {conseil} !")
                   .arg(ecrit, vers.isEmpty() ? QStringLiteral("PAS OÙ IL LE DIT") : vers,
                        Remplir(finale.quoi, {{"son", QStringLiteral("SON")}, {"sa", QStringLiteral("SA")}}), finale.lu,
                        dit(false));
        plusieurs = QStringLiteral("LES {nombre} LIENS « %1 », DE « {de} » À « {a} », NE MÈNENT %2 : LEUR « & » FINAL Y "
                                   "EST LU COMME LA FIN %3, « %4 », %5 ; {conseil} !")
                        .arg(ecrit, vers.isEmpty() ? QStringLiteral("PAS OÙ ILS LE DISENT") : vers,
                             Remplir(finale.quoi, {{"son", QStringLiteral("LEUR")}, {"sa", QStringLiteral("LEUR")}}),
                             finale.lu, dit(true));
    } else {
        cause = QStringLiteral("lien dièse|");
        seul = QStringLiteral("LE LIEN DE « {fichier} » « %1 » NE MÈNE PAS OÙ IL LE DIT : SON « # » Y OUVRE UNE PLACE "
                              "DANS LA PAGE, ET AUCUNE FENÊTRE N'Y LIT DU NOM DE L'ENTRÉE « %2 » QUE « %3 » ; {conseil} !")
                   .arg(ecrit, QString::fromUtf8(entier), QString::fromUtf8(coupe));
        plusieurs = QStringLiteral("LES {nombre} LIENS « %1 », DE « {de} » À « {a} », NE MÈNENT PAS OÙ ILS LE DISENT : "
                                   "LEUR « # » Y OUVRE UNE PLACE DANS LA PAGE, ET AUCUNE FENÊTRE N'Y LIT DU NOM DE "
                                   "L'ENTRÉE « %2 » QUE « %3 » ; {conseil} !")
                        .arg(ecrit, QString::fromUtf8(entier), QString::fromUtf8(coupe));
    }
    lignes.Dire(nom, cause + ecrit, seul, plusieurs, conseil, donne);
    return true;
}

// A link to a dictionary, or to a version's or a commentary's glossary
// ('d', 'g', 'h'), whose code names none (a code mistyped): its window
// says so and shows nothing. In a dictionary's article, the code of the
// dictionary's own links is the one its advice names.
void ModuleInconnu(const QString& nom, char lettre, const QByteArray& code, const LieuPage& ici, Lignes& lignes)
{
    struct Sorte {
        char lettre;
        const char* cause;
        const char* vers;    // "LE DICTIONNAIRE"
        const char* aucun;   // "AUCUN DICTIONNAIRE"
        const char* nul;     // "AUCUN"
    };
    static const Sorte sortes[] = {
        {'d', "dictionnaire code|", "LE DICTIONNAIRE", "AUCUN DICTIONNAIRE", "AUCUN"},
        {'g', "version code|", "LA VERSION", "AUCUNE VERSION", "AUCUNE"},
        {'h', "commentaire code|", "LE COMMENTAIRE", "AUCUN COMMENTAIRE", "AUCUN"},
    };
    const Sorte* s = &sortes[0];
    for (const Sorte& t : sortes) {
        if (t.lettre == lettre)
            s = &t;
    }
    // The code of the dictionary meant, which may be another one.
    const QString celui = QStringLiteral("(« %1 » POUR CELUI-CI)").arg(ici.dictionnaire);
    const Conseil conseil = lettre == 'd' && !ici.dictionnaire.isEmpty()
        ? ConseilTexte(QStringLiteral("CORRIGEZ LE CODE : CELUI D'UN DICTIONNAIRE ") + celui,
                       QStringLiteral("CORRIGEZ-LES : LE CODE D'UN DICTIONNAIRE ") + celui)
        : ConseilTexte(QStringLiteral("CORRIGEZ LE CODE"), QStringLiteral("CORRIGEZ-LES"));
    lignes.Dire(nom, QLatin1String(s->cause) + QString::fromUtf8(code),
                QStringLiteral("LE LIEN DE « {fichier} » VERS %1 « {nom} » NE MÈNE À %2 : %3 NE PORTE CE CODE, ET SA "
                               "FENÊTRE LE DIRA ; {conseil} !")
                    .arg(QLatin1String(s->vers), QLatin1String(s->aucun), QLatin1String(s->nul)),
                QStringLiteral("LES {nombre} LIENS VERS %1 « {premier} », DE « {de} » À « {a} », NE MÈNENT À %2 : %3 NE "
                               "PORTE CE CODE, ET SA FENÊTRE LE DIRA ; {conseil} !")
                    .arg(QLatin1String(s->vers), QLatin1String(s->aucun), QLatin1String(s->nul)),
                conseil, QString::fromUtf8(code));
}

// A link that does not name all its window needs, which its window says
// ("CE LIEN NE NOMME PAS SON …"): one line of the links of one spelling.
// `vers`: what it leads to none of ("AUCUN ARTICLE"); `manque`: what it
// does not name, "{son}" standing for its possessive before a word its
// own ("{son} ARTICLE": "SON", "LEUR"), "{sa}" before a feminine one
// ("{sa} RÉFÉRENCE": "SA", "LEUR").
void LienIncomplet(const QString& nom, const QString& cause, const LienLu& lien, const QString& vers,
                   const QString& manque, const Conseil& conseil, Lignes& lignes)
{
    const QString ecrit = QString::fromUtf8(lien.valeur);
    lignes.Dire(nom, cause + QLatin1Char('|') + ecrit,
                QStringLiteral("LE LIEN DE « {fichier} » « %1 » NE MÈNE À %2 : IL NE NOMME PAS %3, CE QUE SA FENÊTRE "
                               "DIRA ; {conseil} !")
                    .arg(ecrit, vers, Remplir(manque, {{"son", QStringLiteral("SON")}, {"sa", QStringLiteral("SA")}})),
                QStringLiteral("LES {nombre} LIENS « %1 », DE « {de} » À « {a} », NE MÈNENT À %2 : ILS NE NOMMENT PAS "
                               "%3, CE QUE LEUR FENÊTRE DIRA ; {conseil} !")
                    .arg(ecrit, vers,
                         Remplir(manque, {{"son", QStringLiteral("LEUR")}, {"sa", QStringLiteral("LEUR")}})),
                conseil);
}

// `tete` ("d.php?d=DIC") followed by the pairs `cles` of a link, its
// fragment with them.
QString Joindre(const QString& tete, const QString& cles)
{
    return cles.isEmpty() || cles.startsWith(QLatin1Char('#')) ? tete + cles : tete + QLatin1Char('&') + cles;
}

// A dictionary link that names no dictionary ("d.php?e=P/PÈRE.html",
// "d.php?d=&e="): its window says so. In a dictionary's article, the link
// to write names that dictionary ahead of the link's keys, as it would be
// told in its turn (one that names no article is told so); elsewhere the
// author names it.
void DictionnaireSansCode(const QString& nom, const LienLu& lien, const lien::Decision& d, const LieuPage& ici,
                          Lignes& lignes)
{
    // Its keys but the one it names its dictionary by, empty ("d=&e=…"),
    // which the link to write names once.
    const QString cles = ClesSans(lien.adresse, 'd');
    const bool entree = !d.entree.isEmpty();
    Conseil conseil;
    if (!ici.dictionnaire.isEmpty())
        conseil = Suivre(nom, Joindre(QStringLiteral("d.php?d=") + ici.dictionnaire, cles), ici);
    else if (entree)
        conseil = ConseilTexte(QStringLiteral("NOMMEZ-Y LE DICTIONNAIRE : « d.php?d= » SUIVI DE SON CODE, PUIS « &%1 »")
                            .arg(cles),
                        QString(), true);
    else
        conseil = ConseilTexte(QStringLiteral("NOMMEZ-Y LE DICTIONNAIRE ET L'ARTICLE : « d.php?d= » SUIVI DU CODE DU "
                                       "DICTIONNAIRE, PUIS « &e= » SUIVI DU DOSSIER ET DU NOM DE L'ARTICLE"),
                        QString(), true);
    LienIncomplet(nom, QStringLiteral("dictionnaire sans code"), lien, QStringLiteral("AUCUN DICTIONNAIRE"),
                  entree ? QStringLiteral("{son} DICTIONNAIRE") : QStringLiteral("{son} DICTIONNAIRE NI {son} ARTICLE"),
                  conseil, lignes);
}

// A dictionary link that names its dictionary but no article
// ("d.php?d=DIC", "d.php?d=DIC&e="): its window says so. The link to write
// names the dictionary it names, where its code names one.
void DictionnaireSansArticle(const QString& nom, const LienLu& lien, const QString& code, bool connu, Lignes& lignes)
{
    const QString forme = connu
        ? QStringLiteral("NOMMEZ-Y L'ARTICLE : « d.php?d=%1&e= » SUIVI DU DOSSIER ET DU NOM DE L'ARTICLE").arg(code)
        : QStringLiteral("NOMMEZ-Y LE DICTIONNAIRE ET L'ARTICLE : « d.php?d= » SUIVI DU CODE DU DICTIONNAIRE, "
                         "PUIS « &e= » SUIVI DU DOSSIER ET DU NOM DE L'ARTICLE");
    LienIncomplet(nom, QStringLiteral("dictionnaire sans article"), lien, QStringLiteral("AUCUN ARTICLE"),
                  QStringLiteral("{son} ARTICLE"), ConseilTexte(forme, QString(), true), lignes);
}

// A link to the dictionary's own article `demande` ("A/ABBA.html"), which
// it may not hold.
void Article(const QString& nom, const QByteArray& demande, const QSet<QByteArray>& articles, Lignes& lignes)
{
    if (articles.contains(demande))
        return;
    // The window adds ".html" to what the link names, its extension in
    // capitals ("P/PÈRE.HTML") included: the link is named as written.
    QByteArray ecrit = demande;
    if (ecrit.size() > 10 && ecrit.right(10).toLower() == ".html.html" && ecrit.right(10).left(5) != ".html")
        ecrit.chop(5);
    lignes.Dire(nom, QStringLiteral("dictionnaire lien|") + QString::fromUtf8(ecrit),
                QStringLiteral("LE LIEN DE « {fichier} » VERS « {nom} » NE MÈNE À AUCUN ARTICLE DU DICTIONNAIRE : "
                               "SA FENÊTRE DIRA L'ENTRÉE INEXISTANTE ; {conseil} !"),
                QStringLiteral("LES {nombre} LIENS VERS « {premier} », DE « {de} » À « {a} », NE MÈNENT À AUCUN "
                               "ARTICLE DU DICTIONNAIRE : SA FENÊTRE DIRA L'ENTRÉE INEXISTANTE ; {conseil} !"),
                ConseilTexte(QStringLiteral("CORRIGEZ LE LIEN OU AJOUTEZ L'ARTICLE"),
                             QStringLiteral("CORRIGEZ-LES OU AJOUTEZ L'ARTICLE")),
                QString::fromUtf8(ecrit));
}

// A link of a book's page or a dictionary's to a dictionary, as the
// windows read it (`d`): one that names no dictionary, or no article, or
// a code of none; in a dictionary's article, one to an article of its own
// that it does not hold. True for a dictionary link, checked or not.
bool LienDictionnaire(const QString& nom, const LienLu& lien, const lien::Decision& d, const LieuPage& ici,
                      Lignes& lignes)
{
    if (d.genre != lien::Genre::EntreeDictionnaire)
        return false;
    const QString code = QString::fromUtf8(d.code);
    const bool propre = !ici.dictionnaire.isEmpty() && code == ici.dictionnaire;
    // As the windows say it: the dictionary missing first, then the
    // article, then a code that names none; the dictionary compiled may
    // bear a code of its own.
    switch (d.defaut) {
    case lien::Defaut::SansModule:
        DictionnaireSansCode(nom, lien, d, ici, lignes);
        break;
    case lien::Defaut::SansEntree:
        DictionnaireSansArticle(nom, lien, code, d.module > 0 || propre, lignes);
        break;
    case lien::Defaut::ModuleInconnu:
        if (!propre) {
            ModuleInconnu(nom, 'd', d.code, ici, lignes);
            break;
        }
        Q_FALLTHROUGH();
    case lien::Defaut::Aucun:
        if (propre && ici.articles)
            Article(nom, d.sousDossier + '/' + d.entree + ".html", *ici.articles, lignes);
        break;
    default:
        break;
    }
    return true;
}

// A link to a book whose code `livre` names none, from a page that stands
// at `ici`: its page links and its glossary's entries alike.
void LivreInconnu(const QString& nom, const QString& livre, const LieuPage& ici, Lignes& lignes)
{
    // The code of the book meant, which may be another one; or, from a
    // page of the book, none for one of its own pages.
    const QString fin = ici.fenetreLivre
        ? QStringLiteral("CELUI D'UN LIVRE DE LA BIBLIOTHÈQUE, OU AUCUN POUR UNE PAGE DE CE LIVRE (RETIREZ "
                         "« b=%1 »)")
              .arg(livre)
        : ici.livre.isEmpty() ? QStringLiteral("CELUI D'UN LIVRE DE LA BIBLIOTHÈQUE")
                              : QStringLiteral("CELUI D'UN LIVRE DE LA BIBLIOTHÈQUE (« %1 » POUR CELUI-CI)")
                                    .arg(ici.livre);
    // A line for the book's pages, another for its glossary's entries: the
    // advice differs.
    lignes.Dire(nom, QStringLiteral("livre code|%1|%2").arg(livre).arg(ici.fenetreLivre),
                QStringLiteral("LE LIEN DE « {fichier} » VERS LE LIVRE « {nom} » NE MÈNE À AUCUN LIVRE : AUCUN "
                               "LIVRE DE LA BIBLIOTHÈQUE NE PORTE CE CODE, ET SA FENÊTRE LE DIRA ; {conseil} !"),
                QStringLiteral("LES {nombre} LIENS VERS LE LIVRE « {premier} », DE « {de} » À « {a} », NE MÈNENT "
                               "À AUCUN LIVRE : AUCUN LIVRE DE LA BIBLIOTHÈQUE NE PORTE CE CODE, ET SA FENÊTRE LE "
                               "DIRA ; {conseil} !"),
                ConseilTexte(QStringLiteral("CORRIGEZ LE CODE : ") + fin, QStringLiteral("CORRIGEZ LEUR CODE : ") + fin),
                livre);
}

// A page link read as the windows read it (FenBook, the dispatcher): one
// that names no book outside its book's window, one to a book of no code,
// or to a page of its own book past the last.
void LienDePage(const QString& nom, const bibliotheque::CiblePage& cible, const LieuPage& ici, Lignes& lignes)
{
    const QString livre = QString::fromUtf8(cible.code);
    if (livre.isEmpty() && !ici.fenetreLivre) {
        const QString page = QString::number(cible.page);
        const Conseil conseil =
            ici.livre.isEmpty()
                ? ConseilTexte(QStringLiteral("NOMMEZ-Y LE LIVRE : « l.php?b= » SUIVI DE SON CODE, PUIS « &p=%1 »").arg(page),
                        QString(), true)
                : Suivre(nom, QStringLiteral("l.php?b=%1&p=%2").arg(ici.livre, page), ici);
        lignes.Dire(nom, QStringLiteral("livre sans code|") + page,
                    QStringLiteral("LE LIEN DE « {fichier} » VERS LA PAGE {nom} NE MÈNE À AUCUNE PAGE : IL NE NOMME "
                                   "PAS SON LIVRE, ET SEULE LA FENÊTRE D'UN LIVRE SUIT UN TEL LIEN, VERS SES PROPRES "
                                   "PAGES ; {conseil} !"),
                    QStringLiteral("LES {nombre} LIENS VERS LA PAGE {premier}, DE « {de} » À « {a} », NE MÈNENT À "
                                   "AUCUNE PAGE : ILS NE NOMMENT PAS LEUR LIVRE, ET SEULE LA FENÊTRE D'UN LIVRE SUIT UN "
                                   "TEL LIEN, VERS SES PROPRES PAGES ; {conseil} !"),
                    conseil, page);
        return;
    }
    if (!livre.isEmpty() && livre != ici.livre) {
        if (data::NumeroBook(livre) == 0)
            LivreInconnu(nom, livre, ici, lignes);
        return;
    }
    const int vers = cible.page;
    if (vers >= 0 && vers <= ici.derniere)
        return;
    // The book's window ignores it; the dispatcher opens the book at its
    // index page.
    const QString fin = QStringLiteral("LE LIVRE S'ARRÊTE À LA PAGE %1").arg(ici.derniere);
    const QString suite = ici.fenetreLivre ? QStringLiteral("SA FENÊTRE NE SUIVRA PAS CE LIEN")
                                           : QStringLiteral("SA FENÊTRE S'OUVRIRA SUR SA PAGE 0");
    const QString suites = ici.fenetreLivre ? QStringLiteral("SA FENÊTRE NE LES SUIVRA PAS")
                                            : QStringLiteral("SA FENÊTRE S'OUVRIRA SUR SA PAGE 0");
    lignes.Dire(nom, QStringLiteral("livre lien|%1|%2").arg(vers).arg(ici.fenetreLivre),
                QStringLiteral("LE LIEN DE « {fichier} » VERS LA PAGE {nom} NE MÈNE À AUCUNE PAGE : %1, ET %2 ; "
                               "{conseil} !")
                    .arg(fin, suite),
                QStringLiteral("LES {nombre} LIENS VERS LA PAGE {premier}, DE « {de} » À « {a} », NE MÈNENT À "
                               "AUCUNE PAGE : %1, ET %2 ; {conseil} !")
                    .arg(fin, suites),
                ConseilTexte(QStringLiteral("CORRIGEZ-LE"), QStringLiteral("CORRIGEZ-LES")), QString::number(vers));
}

// The links of a page that lead to a library book's page ("/l*"), as
// LienDePage reads them; true for such a link, checked or not.
bool LienLivre(const QString& nom, const LienLu& lien, const LieuPage& ici, Lignes& lignes)
{
    QByteArray reste;
    if (!ApresMarqueur(lien.url, "/l*", reste))
        return false;
    LienDePage(nom, bibliotheque::LireCiblePage(reste), ici, lignes);
    return true;
}

// An entry's name as a glossary link writes it: a '#' would open the
// link's fragment, and is written as an address writes it.
QString EntreeEcrite(QString entree)
{
    return entree.replace(QLatin1Char('#'), QLatin1String("%23"));
}

// A link to a version's or a commentary's glossary (`d`) that names no
// version or commentary, or no entry, or a code that names none, as its
// windows say it.
void LienGlossaireModule(const QString& nom, const LienLu& lien, const lien::Decision& d, const LieuPage& ici,
                         Lignes& lignes)
{
    const bool version = d.genre == lien::Genre::GlossaireVersion;
    const char lettre = lien::LettreGlossaire(d.type);
    const QString tete = version ? QStringLiteral("g.php?v=") : QStringLiteral("h.php?c=");
    const QString cleEntree = version ? QStringLiteral("&g=") : QStringLiteral("&f=");
    // "NOMMEZ-Y LA VERSION ET L'ENTRÉE : « g.php?v= » SUIVI DU CODE DE LA
    // VERSION, PUIS « &g= » SUIVI DU NOM DE L'ENTRÉE".
    const QString lesDeux =
        QStringLiteral("NOMMEZ-Y %1 ET L'ENTRÉE : « %2 » SUIVI DU CODE %3, PUIS « %4 » SUIVI DU NOM DE L'ENTRÉE")
            .arg(version ? QStringLiteral("LA VERSION") : QStringLiteral("LE COMMENTAIRE"), tete,
                 version ? QStringLiteral("DE LA VERSION") : QStringLiteral("DU COMMENTAIRE"), cleEntree);
    switch (d.defaut) {
    case lien::Defaut::SansModule: {
        const bool entree = !d.texte.isEmpty();
        const QString forme = entree
            ? QStringLiteral("NOMMEZ-Y %1 : « %2 » SUIVI DE SON CODE, PUIS « %3 »")
                  .arg(version ? QStringLiteral("LA VERSION") : QStringLiteral("LE COMMENTAIRE"), tete,
                       Joindre(QString(), ClesSans(lien.adresse, version ? 'v' : 'c')))
            : lesDeux;
        const QString module = version ? QStringLiteral("{sa} VERSION") : QStringLiteral("{son} COMMENTAIRE");
        LienIncomplet(nom, QStringLiteral("glossaire sans module"), lien, QStringLiteral("AUCUNE ENTRÉE DE GLOSSAIRE"),
                      entree ? module : module + QStringLiteral(" NI {son} ENTRÉE"), ConseilTexte(forme, QString(), true),
                      lignes);
        break;
    }
    case lien::Defaut::SansEntree: {
        const bool connu = lien::DefautModule(lettre, d.code, "x") == lien::Defaut::Aucun;
        const QString forme = connu ? QStringLiteral("NOMMEZ-Y L'ENTRÉE : « %1%2%3 » SUIVI DE SON NOM")
                                          .arg(tete, QString::fromUtf8(d.code), cleEntree)
                                    : lesDeux;
        LienIncomplet(nom, QStringLiteral("glossaire sans nom"), lien, QStringLiteral("AUCUNE ENTRÉE DE GLOSSAIRE"),
                      QStringLiteral("{son} ENTRÉE"), ConseilTexte(forme, QString(), true), lignes);
        break;
    }
    case lien::Defaut::ModuleInconnu:
        ModuleInconnu(nom, lettre, d.code, ici, lignes);
        break;
    default:
        break;
    }
}

// A link to a glossary entry, as the windows read it (`d`): a version's or
// a commentary's (LienGlossaireModule), or a library book's, one that
// names no book, which they say, as they say a code that names none, or
// no entry. True for such a link, checked or not. `ici.livre`, the code
// of the book the page is part of, is the one its advice names.
bool LienGlossaire(const QString& nom, const LienLu& lien, const lien::Decision& d, LieuPage ici, Lignes& lignes)
{
    if (d.genre != lien::Genre::GlossaireLivre && d.genre != lien::Genre::GlossaireVersion
        && d.genre != lien::Genre::GlossaireCommentaire)
        return false;
    if (d.genre != lien::Genre::GlossaireLivre) {
        LienGlossaireModule(nom, lien, d, ici, lignes);
        return true;
    }
    const QString livre = QString::fromUtf8(d.code);
    // A book named, but no entry ("i.php?b=CODE").
    if (d.defaut == lien::Defaut::SansEntree) {
        const QString forme = d.module > 0 || livre == ici.livre
            ? QStringLiteral("NOMMEZ-Y L'ENTRÉE : « i.php?b=%1&g= » SUIVI DE SON NOM").arg(livre)
            : QStringLiteral("NOMMEZ-Y LE LIVRE ET L'ENTRÉE : « i.php?b= » SUIVI DU CODE DU LIVRE, PUIS « &g= » "
                             "SUIVI DU NOM DE L'ENTRÉE");
        LienIncomplet(nom, QStringLiteral("glossaire sans nom"), lien, QStringLiteral("AUCUNE ENTRÉE DE GLOSSAIRE"),
                      QStringLiteral("{son} ENTRÉE"), ConseilTexte(forme, QString(), true), lignes);
        return true;
    }
    if (d.valide || (!livre.isEmpty() && livre == ici.livre))
        return true;
    // The glossary's window is not the book's: its advice is the one of a
    // link from elsewhere.
    ici.fenetreLivre = false;
    if (!livre.isEmpty()) {
        LivreInconnu(nom, livre, ici, lignes);
        return true;
    }
    // "i.php?g=Agape": its filter keeps the place of the book it lacks; any
    // other lone value leaves its entry unknown.
    QByteArray reste;
    const bool entreeNommee = ApresMarqueur(lien.url, "/i*", reste) && reste.startsWith('*');
    QString entree = QString::fromUtf8(d.texte);
    // What follows the entry in the link as written, its '#' and on: an
    // entry of this book's glossary whose name holds a '#' is named whole,
    // written "%23"; another '#' is kept as it is written, where no
    // glossary says what it is.
    Paires paires = Couper(lien.adresse);
    QString suite = QString::fromUtf8(paires.fragment).normalized(QString::NormalizationForm_C);
    if (!ici.livre.isEmpty() && !suite.isEmpty()) {
        paires = paires.Sans('b');
        paires.paires.prepend({'b', ici.livre.toUtf8()});
        QByteArray coupe, entier;
        if (!DieseDuNom(paires.Ecrire(), ici, coupe, entier).isEmpty()) {
            entree = QString::fromUtf8(entier);
            suite.clear();
        }
    }
    if (!entreeNommee) {
        LienIncomplet(nom, QStringLiteral("glossaire sans entrée"), lien, QStringLiteral("AUCUNE ENTRÉE DE GLOSSAIRE"),
                      QStringLiteral("{son} LIVRE ET {son} ENTRÉE PAR LEURS CLÉS"),
                      ConseilTexte(QStringLiteral("NOMMEZ-Y LE LIVRE ET L'ENTRÉE : « i.php?b= » SUIVI DU CODE DU LIVRE, PUIS "
                                           "« &g= » SUIVI DU NOM DE L'ENTRÉE"),
                            QString(), true),
                      lignes);
        return true;
    }
    const Conseil conseil =
        ici.livre.isEmpty()
            ? ConseilTexte(QStringLiteral("NOMMEZ-Y LE LIVRE : « i.php?b= » SUIVI DE SON CODE, PUIS « &g=%1 »")
                        .arg(EntreeEcrite(entree) + suite),
                    QString(), true)
            : Suivre(nom, QStringLiteral("i.php?b=%1&g=%2").arg(ici.livre, EntreeEcrite(entree) + suite), ici);
    lignes.Dire(nom, QStringLiteral("glossaire sans livre|") + entree + suite,
                QStringLiteral("LE LIEN DE « {fichier} » VERS L'ENTRÉE DE GLOSSAIRE « {nom} » NE MÈNE À AUCUNE ENTRÉE "
                               ": IL NE NOMME PAS SON LIVRE, CE QUE SA FENÊTRE DIRA ; {conseil} !"),
                QStringLiteral("LES {nombre} LIENS VERS L'ENTRÉE DE GLOSSAIRE « {premier} », DE « {de} » À « {a} », "
                               "NE MÈNENT À AUCUNE ENTRÉE : ILS NE NOMMENT PAS LEUR LIVRE, CE QUE LEUR FENÊTRE DIRA ; "
                               "{conseil} !"),
                conseil, entree + suite);
    return true;
}

// A reference link whose version's value runs on past a '&' that opens no
// pair its readers see ("r.php?v=KJV&amp;ref=JHN3.16", "v=KJV&amp; r=…",
// "v=KJV&amp;amp;r=…", "v=KJV%26r=…"): they read its version's code up
// to the next pair ("KJV&re"), which no version bears, and open the
// passage in the reader's version. Named where the code up to that '&'
// names a version, with the link that opens the passage in it, checked
// as any advice is (Suivre).
void VersionAvalee(const QString& nom, const LienLu& lien, const lien::Decision& d, const LieuPage& ici,
                   Lignes& lignes)
{
    QByteArray reste;
    if (!ApresMarqueur(lien.url, "/r*", reste))
        return;
    const QByteArray lu = reste.left(reste.indexOf('*'));
    const int esperluette = lu.indexOf('&');
    if (esperluette < 0)
        return;
    const QByteArray nomme = lu.left(esperluette);
    const QString version = QString::fromUtf8(nomme);
    if (nomme.isEmpty() || data::AbbreviationVersion(data::NumeroVersion(version)) != version)
        return;
    const QString ecrit = QString::fromUtf8(lien.valeur);
    const QString texte = QString::fromUtf8(lu), reference = QString::fromUtf8(d.texte);
    const QString forme = QStringLiteral("r.php?v=%1&r=%2").arg(version, reference);
    lignes.Dire(nom, QStringLiteral("version avalée|") + ecrit,
                QStringLiteral("LE LIEN DE « {fichier} » « %1 » NE MÈNE PAS OÙ IL LE DIT : SA FENÊTRE Y LIT LE CODE DE "
                               "SA VERSION JUSQU'À LA CLÉ QUI SUIT, « %2 », QU'AUCUNE VERSION NE PORTE, ET OUVRIRA LE "
                               "PASSAGE « %3 » DANS LA VERSION DU LECTEUR ; {conseil} !")
                    .arg(ecrit, texte, reference),
                QStringLiteral("LES {nombre} LIENS « %1 », DE « {de} » À « {a} », NE MÈNENT PAS OÙ ILS LE DISENT : LEUR "
                               "FENÊTRE Y LIT LE CODE DE LEUR VERSION JUSQU'À LA CLÉ QUI SUIT, « %2 », QU'AUCUNE "
                               "VERSION NE PORTE, ET OUVRIRA LE PASSAGE « %3 » DANS LA VERSION DU LECTEUR ; {conseil} !")
                    .arg(ecrit, texte, reference),
                Suivre(nom, forme, ici));
}

// A reference link that names no reference ("r.php?v=KJV&r=",
// "r.php?v=KJV"), or one that its window refuses ("r.php?v=KJV&r=XYZ3.16":
// "NOM DE LIVRE INCORRECT !"), which its window says; true for a
// reference link, checked or not.
bool LienReference(const QString& nom, const LienLu& lien, const lien::Decision& d, const LieuPage& ici,
                   Lignes& lignes)
{
    if (d.genre != lien::Genre::Reference)
        return false;
    const QString refus =
        d.defaut == lien::Defaut::Aucun && d.valide ? ReferenceRefusee(d.texte) : QString();
    if (d.defaut != lien::Defaut::SansEntree && refus.isEmpty()) {
        if (d.valide)
            VersionAvalee(nom, lien, d, ici, lignes);
        return true;
    }
    // Its version's key as written, the reference's last.
    Paires paires = Couper(lien.adresse).Sans('r');
    paires.tete = "r.php?";
    paires.fragment.clear();
    paires.paires.append({'r', QByteArray()});
    const Conseil conseil =
        ConseilTexte(QStringLiteral("NOMMEZ-Y LE PASSAGE : « %1 » SUIVI DE SA RÉFÉRENCE, TELLE « JHN3.16 »")
                         .arg(QString::fromUtf8(paires.Ecrire())),
                     QString(), true);
    if (refus.isEmpty()) {
        LienIncomplet(nom, QStringLiteral("référence vide"), lien, QStringLiteral("AUCUN PASSAGE"),
                      QStringLiteral("{sa} RÉFÉRENCE"), conseil, lignes);
        return true;
    }
    const QString ecrit = QString::fromUtf8(lien.valeur);
    const QString reference = QString::fromUtf8(d.texte);
    lignes.Dire(nom, QStringLiteral("référence refusée|") + ecrit,
                QStringLiteral("LE LIEN DE « {fichier} » « %1 » NE MÈNE À AUCUN PASSAGE : SA FENÊTRE REFUSE SA RÉFÉRENCE "
                               "« %2 » : « %3 » ; {conseil} !")
                    .arg(ecrit, reference, refus),
                QStringLiteral("LES {nombre} LIENS « %1 », DE « {de} » À « {a} », NE MÈNENT À AUCUN PASSAGE : LEUR "
                               "FENÊTRE REFUSE LEUR RÉFÉRENCE « %2 » : « %3 » ; {conseil} !")
                    .arg(ecrit, reference, refus),
                conseil);
    return true;
}

// A module link that gives its windows more values than they read, which
// no key written twice explains (its values read by their place, for it
// lacks a key they read, or one of them holds a '*'): they say it has a
// value too many.
void LienDeTrop(const QString& nom, const LienLu& lien, Lignes& lignes)
{
    const QString ecrit = QString::fromUtf8(lien.valeur);
    QStringList cles;
    for (const char* c = ClesLienModule(lien.adresse.at(0)); *c; ++c)
        cles.append(QLatin1Char(*c) + QStringLiteral("="));
    const Paires paires = Couper(lien.adresse);
    bool etoile = false;
    for (const auto& p : paires.paires)
        etoile = etoile || p.second.contains('*');
    const Conseil conseil =
        etoile ? ConseilTexte(QStringLiteral("RETIREZ DE SES VALEURS LE « * », QUI EN SÉPARE DEUX POUR SES FENÊTRES"),
                       QStringLiteral("RETIREZ DE LEURS VALEURS LE « * », QUI EN SÉPARE DEUX POUR LEURS FENÊTRES"))
               : ConseilTexte(QStringLiteral("NOMMEZ-Y CHAQUE VALEUR PAR SA CLÉ, UNE FOIS : %1").arg(Enumerer(cles)),
                       QString(), true);
    lignes.Dire(nom, QStringLiteral("lien valeur|") + ecrit,
                QStringLiteral("LE LIEN DE « {fichier} » « %1 » NE MÈNE À AUCUNE PAGE : SES FENÊTRES Y LISENT UNE "
                               "VALEUR DE TROP, CE QU'ELLES DIRONT ; {conseil} !")
                    .arg(ecrit),
                QStringLiteral("LES {nombre} LIENS « %1 », DE « {de} » À « {a} », NE MÈNENT À AUCUNE PAGE : LEURS "
                               "FENÊTRES Y LISENT UNE VALEUR DE TROP, CE QU'ELLES DIRONT ; {conseil} !")
                    .arg(ecrit),
                conseil);
}

// The link to write for one written as the file `fichier` of the module:
// in a dictionary's article, "« d.php?d=DIC&e=A/ABBA.html »"; in a book,
// "« l.php?p=2 »" for a page from the book's window, "« l.php?b=CODE&p=2 »"
// from elsewhere, "« i.php?b=CODE&g=Agape »" for an entry of its glossary.
QString FormeFichier(const QString& fichier, const LieuPage& ici)
{
    if (!ici.dictionnaire.isEmpty())
        return ici.articles && ici.articles->contains(fichier.toUtf8())
            ? QStringLiteral("« d.php?d=%1&e=%2 »").arg(ici.dictionnaire, fichier)
            : QStringLiteral("« d.php?d=%1&e= » SUIVI DU DOSSIER ET DU NOM DE L'ARTICLE").arg(ici.dictionnaire);
    static const QString glossaire = QStringLiteral("glossaire/");
    if (fichier.startsWith(glossaire) && fichier.endsWith(QLatin1String(".html"))
        && fichier.indexOf(QLatin1Char('/'), glossaire.size()) < 0)
        return QStringLiteral("« i.php?b=%1&g=%2 »")
            .arg(ici.livre, EntreeEcrite(fichier.mid(glossaire.size(), fichier.size() - glossaire.size() - 5)));
    const QString livre = ici.fenetreLivre ? QString() : QStringLiteral("b=%1&").arg(ici.livre);
    const int vers = fichier == QLatin1String("index.html") ? 0 : NumeroDePage(fichier);
    return vers >= 0 && QString::fromLatin1(bibliotheque::NomPageBook(vers)) == fichier
        ? QStringLiteral("« l.php?%1p=%2 »").arg(livre).arg(vers)
        : QStringLiteral("« l.php?%1p= » SUIVI DU NUMÉRO DE LA PAGE").arg(livre);
}

// A link of the page `nom`, standing at `ici`, as its windows read it:
// written so that they do not read it as it is meant (LienMalEcrit), or
// leading nowhere, which they say, named with the link to write; a link
// written as a file named with the module link to write.
void VerifierLien(const QString& nom, const LienLu& lien, const LieuPage& ici, Lignes& lignes)
{
    if (LienMalEcrit(nom, lien, ici, lignes) || LienLivre(nom, lien, ici, lignes))
        return;
    // One decision for the log and the windows.
    const lien::Decision d = lien::Decider(lien.url, "111111111");
    if (d.genre == lien::Genre::Aucun) {
        if (!ici.fichiers)
            return;
        const QString fichier = FichierDuLien(nom, lien.adresse);
        if (!fichier.isEmpty())
            LienFichier(nom, lien.valeur, FormeFichier(fichier, ici), lignes);
        return;
    }
    if (d.defaut == lien::Defaut::ValeurDeTrop || d.defaut == lien::Defaut::CleEnCapitales) {
        LienDeTrop(nom, lien, lignes);
        return;
    }
    if (LienDictionnaire(nom, lien, d, ici, lignes) || LienGlossaire(nom, lien, d, ici, lignes))
        return;
    LienReference(nom, lien, d, ici, lignes);
}

// Where a picture's address leads in the page a window shows, written in
// the resources folder, where the web view loads from a module's page the
// pictures of that folder alone, and nothing from the network; a `data:`
// address holds its picture.
enum class Image {
    Montree,
    HorsRessources,  // a file the resources folder does not hold
    Reseau,
};

// A picture's address as the engine reads it: a backslash ahead of the
// query and the fragment read as a slash, as some systems write a path
// ("images\carte.png" is the resources folder's map); a `data:` address
// as it is written.
QString ObliquesLues(QString adresse)
{
    if (QUrl(adresse).scheme() == QLatin1String("data"))
        return adresse;
    for (int k = 0; k < adresse.size() && adresse.at(k) != QLatin1Char('?') && adresse.at(k) != QLatin1Char('#');
         ++k) {
        if (adresse.at(k) == QLatin1Char('\\'))
            adresse[k] = QLatin1Char('/');
    }
    return adresse;
}

Image OuMeneImage(const QByteArray& adresse)
{
    const QUrl url(ObliquesLues(QString::fromUtf8(adresse)));
    if (url.scheme() == QLatin1String("data"))
        return Image::Montree;
    const QUrl lue = QUrl::fromLocalFile(resDir + QStringLiteral("/1.html")).resolved(url);
    if (lue.scheme() != QLatin1String("file")
        || (!lue.host().isEmpty() && lue.host() != QLatin1String("localhost")))
        return Image::Reseau;
    const QString ressources = QFileInfo(resDir).canonicalFilePath();
    const QFileInfo fichier(QFileInfo(lue.toLocalFile()).canonicalFilePath());
    return !ressources.isEmpty() && fichier.filePath().startsWith(ressources + QLatin1Char('/')) && fichier.isFile()
        ? Image::Montree
        : Image::HorsRessources;
}

// How a page's background shows in a window that writes the page under
// the theme's style sheet: a theme with a picture sets it as the page's
// background over the one the <body>'s background attribute names, which
// only the plain themes ("Beige uni"…) leave; the <body>'s style
// attribute comes over every theme's.
const char conseilFond[] = "DANS L'ATTRIBUT « style » DU « <body> », QUE TOUS LES THÈMES MONTRENT : "
                           "« <body style=\"background-image: url(%1)\"> »";

// The line on a picture of the page `nom` that no window shows: the pages
// that name it alike share it. `fond`: the background attribute of a
// <body> in a page written under the theme.
void ImageCachee(const QString& nom, const QByteArray& valeur, Image ou, bool fond, QVector<Avertissement>& lignes)
{
    const QString ecrite = QString::fromUtf8(valeur);
    const QString raison = ou == Image::Reseau
        ? QStringLiteral("UNE PAGE DE MODULE NE CHARGE RIEN DU RÉSEAU")
        : QStringLiteral("UNE FENÊTRE ÉCRIT SA PAGE DANS LE DOSSIER DES RESSOURCES DU PROGRAMME ET N'Y MONTRE QUE LES "
                         "IMAGES DE CE DOSSIER, OÙ CE CHEMIN N'EN NOMME AUCUNE");
    QString conseil =
        QStringLiteral("ÉCRIVEZ-LA EN ADRESSE « data: », QUE DONNE LA PAGE « HTML – encodage d’une image en base 64 » DU "
                       "MENU « Script », OU NOMMEZ UNE IMAGE DU DOSSIER DES RESSOURCES PAR SON CHEMIN DANS CE DOSSIER, "
                       "TELLE « images/carte.png »");
    if (fond)
        conseil += QStringLiteral(", ") + QString::fromUtf8(conseilFond).arg(QStringLiteral("images/carte.png"))
            + QStringLiteral(", ET NON DANS SON ATTRIBUT « background », QUE SEULS LES THÈMES « uni » MONTRENT");
    Avertissement a =
        Sur(nom, QLatin1String(fond ? "fond|" : "image|") + ecrite,
            QStringLiteral("AUCUNE FENÊTRE NE MONTRERA L'IMAGE « %1 » DE « {fichier} » : %2 ; %3 !").arg(ecrite, raison, conseil),
            QStringLiteral("AUCUNE FENÊTRE NE MONTRERA L'IMAGE « %1 » DES {nombre} PAGES QUI LA NOMMENT, DE « {de} » À "
                           "« {a} » : %2 ; %3 !")
                .arg(ecrite, raison, conseil));
    // The pages of one picture share a line, from any folder.
    a.dossier.clear();
    lignes.append(a);
}

// The line on the background that the <body> of the page `nom` names, in
// a page written under the theme, where the windows show it with a plain
// theme alone. A `data:` address, as long as its picture, is shortened.
void FondCouvert(const QString& nom, const QByteArray& valeur, QVector<Avertissement>& lignes)
{
    const QString ecrite = QString::fromUtf8(valeur);
    QString dite = ecrite;
    if (dite.startsWith(QLatin1String("data:"), Qt::CaseInsensitive) && dite.size() > 48)
        dite = dite.left(40) + QStringLiteral("…");
    const QString raison = QStringLiteral(
        "LES AUTRES METTENT LEUR PROPRE IMAGE AU FOND DE LA PAGE, PAR-DESSUS CELLE QUE NOMME L'ATTRIBUT « background » "
        "DU « <body> »");
    // In CSS a backslash begins an escape: the advice writes the path as
    // the engine reads the attribute's.
    const QString conseil = QStringLiteral("NOMMEZ-LA ") + QString::fromUtf8(conseilFond).arg(ObliquesLues(dite));
    Avertissement a = Sur(
        nom, QStringLiteral("fond|") + ecrite,
        QStringLiteral("SEULS LES THÈMES « uni » DU MENU « Style » MONTRERONT L'IMAGE DE FOND « %1 » DE « {fichier} » : "
                       "%2 ; %3 !")
            .arg(dite, raison, conseil),
        QStringLiteral("SEULS LES THÈMES « uni » DU MENU « Style » MONTRERONT L'IMAGE DE FOND « %1 » DES {nombre} PAGES "
                       "QUI LA NOMMENT, DE « {de} » À « {a} » : %2 ; %3 !")
            .arg(dite, raison, conseil));
    a.dossier.clear();
    lignes.append(a);
}

// The line on a style sheet that the page `nom` links and that no window
// loads, as for a picture: the filter lets through only the links inside
// the page's folder, which the window's page, in the resources folder,
// reads there.
void FeuilleCachee(const QString& nom, const QByteArray& valeur, Image ou, QVector<Avertissement>& lignes)
{
    const QString ecrite = QString::fromUtf8(valeur);
    const QString raison = ou == Image::Reseau
        ? QStringLiteral("UNE PAGE DE MODULE NE CHARGE RIEN DU RÉSEAU")
        : QStringLiteral("UNE FENÊTRE ÉCRIT SA PAGE DANS LE DOSSIER DES RESSOURCES DU PROGRAMME ET N'Y CHARGE QUE LES "
                         "FICHIERS DE CE DOSSIER, OÙ CE CHEMIN N'EN NOMME AUCUN");
    const QString conseil = QStringLiteral("ÉCRIVEZ SES RÈGLES DANS UN ÉLÉMENT « <style> » DE LA PAGE");
    Avertissement a = Sur(
        nom, QStringLiteral("feuille|") + ecrite,
        QStringLiteral("AUCUNE FENÊTRE NE CHARGERA LA FEUILLE DE STYLE « %1 » DE « {fichier} » : %2 ; %3 !")
            .arg(ecrite, raison, conseil),
        QStringLiteral("AUCUNE FENÊTRE NE CHARGERA LA FEUILLE DE STYLE « %1 » DES {nombre} PAGES QUI LA NOMMENT, DE "
                       "« {de} » À « {a} » : %2 ; %3 !")
            .arg(ecrite, raison, conseil));
    a.dossier.clear();
    lignes.append(a);
}

// The bytes of the href attribute's value that a '=' at `egal` closes the
// name of, when it is written between double quotes ("href = \"…\"", the
// name in any case); false for any other '=' or spelling. `image`: the
// '=' closes a name whose value may give the engine a picture or a style
// sheet to load (src, srcset, background, a link's rel).
bool ValeurHref(const char* s, int n, int egal, std::string_view& valeur, bool& image)
{
    int k = egal;
    while (k > 0 && balisage::Blanc(s[k - 1]))
        --k;
    const auto nomme = [&](const char* m, int l) {
        if (k < l || (k > l && balisage::Lettre(s[k - l - 1])))
            return false;
        for (int i = 0; i < l; ++i)
            if (balisage::Minuscule(s[k - l + i]) != m[i])
                return false;
        return true;
    };
    image = false;
    if (!nomme("href", 4)) {
        image = nomme("src", 3) || nomme("srcset", 6) || nomme("background", 10) || nomme("rel", 3);
        return false;
    }
    int debut = egal + 1;
    while (debut < n && balisage::Blanc(s[debut]))
        ++debut;
    if (debut >= n || s[debut] != '"')
        return false;
    const char* fin = static_cast<const char*>(std::memchr(s + debut + 1, '"', size_t(n - debut - 1)));
    if (!fin)
        return false;
    valeur = std::string_view(s + debut + 1, size_t(qMin<qint64>(fin - (s + debut + 1), data::LongueurLienMax)));
    return true;
}

// Whether the `n` bytes at `s` may hold a CSS url() or @import, in any
// case. Kept out of PageSaine, whose loop over the page's hrefs is the
// compiler's hot path.
__attribute__((noinline)) bool PeutNommerParCss(const char* s, int n)
{
    for (const char* p = s; (p = static_cast<const char*>(std::memchr(p, '(', size_t(s + n - p)))) != nullptr; ++p) {
        if (p - s >= 3 && balisage::Minuscule(p[-3]) == 'u' && balisage::Minuscule(p[-2]) == 'r'
            && balisage::Minuscule(p[-1]) == 'l')
            return true;
    }
    for (const char* p = s; (p = static_cast<const char*>(std::memchr(p, '@', size_t(s + n - p)))) != nullptr; ++p) {
        if (balisage::MemeNom(p + 1, s + n - p - 1, 0, 6, "import", 6))
            return true;
    }
    return false;
}

// Whether the page need not be read again for its links and pictures:
// every href it may hold (found by its '=', whatever tag or comment holds
// it) is a spelling found sound here, or one found so on its own, and it
// names no picture (nor a style sheet, nor a CSS url() or @import,
// anywhere). A page of a Bible holds hundreds of Strong links, most of
// them met already: the page is then passed at memory speed.
bool PageSaine(const QString& nom, const QByteArray& contenu, const LieuPage& ici)
{
    const char* s = contenu.constData();
    const int n = contenu.size();
    if (PeutNommerParCss(s, n))
        return false;
    for (int i = 0; i < n;) {
        const void* p = std::memchr(s + i, '=', size_t(n - i));
        if (!p)
            break;
        const int egal = int(static_cast<const char*>(p) - s);
        i = egal + 1;
        std::string_view valeur;
        bool image = false;
        if (!ValeurHref(s, n, egal, valeur, image)) {
            if (image)
                return false;
            // A spelling this scan does not read, as a href between single
            // quotes or none: the page is read as the filter reads it.
            int k = egal;
            while (k > 0 && balisage::Blanc(s[k - 1]))
                --k;
            if (k >= 4 && balisage::Minuscule(s[k - 1]) == 'f' && balisage::Minuscule(s[k - 2]) == 'e'
                && balisage::Minuscule(s[k - 3]) == 'r' && balisage::Minuscule(s[k - 4]) == 'h')
                return false;
            continue;
        }
        if (!ici.sains->Contient(valeur)) {
            // Met for the first time: read on its own as the page would
            // read it, the place is the same.
            const QByteArray copie(valeur.data(), int(valeur.size()));
            QVector<Avertissement> essai;
            Lignes lignes{essai, {}};
            VerifierLien(nom, Lu(data::LienEntreGuillemets(copie)), ici, lignes);
            if (!essai.isEmpty())
                return false;
            ici.sains->Ajouter(copie);
        }
        // Its value holds no '=' of an attribute.
        i = int(valeur.data() - s) + int(valeur.size()) + 1;
    }
    return true;
}

// Whether the windows write the page `nom` under the theme's style sheet:
// all but a Bible's, a commentary's and a dictionary's front page, which
// is written as stored (a book's is its page 0, written as the others).
bool SousTheme(const QString& nom, const LieuPage& ici)
{
    return ici.fenetreLivre || nom != QLatin1String("index.html");
}

// A page of the module `nom` that a window shows, at `ici`: its links
// (VerifierLien) and its pictures, each picture of the page named once.
void LirePage(const QString& nom, const QByteArray& contenu, const LieuPage& ici, QVector<Avertissement>& avertissements)
{
    if (ici.sains && PageSaine(nom, contenu, ici))
        return;
    QList<data::LienTexte> liens;
    QList<data::ImageTexte> images;
    data::LiensEtImagesTexte(contenu, liens, images);
    Lignes lignes{avertissements, {}};
    for (const data::LienTexte& l : liens) {
        if (ici.sains && ici.sains->Contient(l.valeur))
            continue;
        const int avant = avertissements.size();
        VerifierLien(nom, Lu(l), ici, lignes);
        if (ici.sains && avertissements.size() == avant)
            ici.sains->Ajouter(l.valeur);
    }
    QSet<QByteArray> nommees, feuilles, fonds;
    for (const data::ImageTexte& image : images) {
        const Image ou = OuMeneImage(image.adresse);
        const bool fond = image.fond && SousTheme(nom, ici);
        QSet<QByteArray>& vues = image.feuille ? feuilles : fond ? fonds : nommees;
        if ((ou != Image::Montree || fond) && !vues.contains(image.valeur)) {
            vues.insert(image.valeur);
            if (image.feuille)
                FeuilleCachee(nom, image.valeur, ou, avertissements);
            else if (ou == Image::Montree)
                FondCouvert(nom, image.valeur, avertissements);
            else
                ImageCachee(nom, image.valeur, ou, fond, avertissements);
        }
    }
}

// ---- A dictionary ----------------------------------------------------

class Dictionnaire
{
    // Right in a letter's folder ("A/ABBA.htm"), where the window lists
    // the articles; not in a folder below it ("A/sous/ADAM.html").
    static bool DansDossierLettre(const QByteArray& nom)
    {
        return lecture::DansDossierUnOctet(nom) && nom.indexOf('/', 2) < 0;
    }

public:
    // What its window will not list of the stored files.
    static void Placer(const QString& nom, QVector<Avertissement>& lignes)
    {
        const QByteArray utf8 = nom.toUtf8();
        if (nom == QLatin1String("index.html") || !EstPage(nom) || lecture::EstArticle(utf8))
            return;
        const QString fichier = nom.mid(nom.lastIndexOf(QLatin1Char('/')) + 1);
        const QString entree = fichier.left(fichier.size() - Extension(fichier).size());
        if (DansDossierLettre(utf8)) {
            // An ".htm" or ".xhtml" page in a letter's folder.
            lignes.append(Sur(nom, QStringLiteral("dictionnaire extension"),
                              QStringLiteral("LE DICTIONNAIRE NE LISTERA PAS « {fichier} » : SES ARTICLES SE NOMMENT EN "
                                             "« .html » ; NOMMEZ-LE {nom} !"),
                              QStringLiteral("LE DICTIONNAIRE NE LISTERA PAS {fichiers} : SES ARTICLES SE NOMMENT EN "
                                             "« .html » ; NOMMEZ-LES DE MÊME !"),
                              QStringLiteral("« %1.html »").arg(nom.left(nom.size() - Extension(nom).size()))));
            return;
        }
        // At the root, in a folder of two bytes or more ("AB/", "A /"), or
        // deeper: no window lists it.
        lignes.append(Sur(nom, QStringLiteral("dictionnaire place"),
                          QStringLiteral("LE DICTIONNAIRE NE LISTERA PAS « {fichier} » : SES ARTICLES SE RANGENT DANS "
                                         "DES DOSSIERS D'UN OCTET, CHACUN SOUS SON INITIALE ; PLACEZ-LE SOUS {nom} !"),
                          QStringLiteral("LE DICTIONNAIRE NE LISTERA PAS {fichiers} : SES ARTICLES SE RANGENT DANS DES "
                                         "DOSSIERS D'UN OCTET, CHACUN SOUS SON INITIALE ; PLACEZ-LES DE MÊME, DE "
                                         "{premier} À {dernier} !"),
                          QStringLiteral("« %1/%2.html »").arg(Initiale(entree), entree)));
    }

    // A file of a letter's folder left out for being no page.
    static void Laisser(const QString& nom, QVector<Avertissement>& lignes)
    {
        if (!DansDossierLettre(nom.toUtf8()))
            return;
        lignes.append(Sur(nom, QStringLiteral("dictionnaire texte"),
                          QStringLiteral("LE FICHIER « {fichier} » EST LAISSÉ HORS DE L'ARCHIVE, CAR UN ARTICLE EST UNE "
                                         "PAGE HTML : LE DICTIONNAIRE NE LISTERA PAS CET ARTICLE ; ÉCRIVEZ-LE EN HTML "
                                         "SOUS {nom} !"),
                          QStringLiteral("{fichiers}, SONT LAISSÉS HORS DE L'ARCHIVE, CAR UN ARTICLE EST UNE PAGE HTML : "
                                         "LE DICTIONNAIRE NE LISTERA PAS CES ARTICLES ; ÉCRIVEZ-LES EN HTML, DE "
                                         "{premier} À {dernier} !"),
                          QStringLiteral("« %1.html »").arg(nom.left(nom.size() - Extension(nom).size()))));
    }

    // A stored page's contents: an article without text, its links (to
    // the dictionary's own entries, to a dictionary of no code, written
    // as a file). `ici`: the dictionary's code and its articles.
    static void Lire(const QString& nom, const QByteArray& contenu, const LieuPage& ici,
                     QVector<Avertissement>& avertissements)
    {
        if (lecture::EstArticle(nom.toUtf8()) && SansTexte(contenu))
            avertissements.append(Sur(nom, QStringLiteral("dictionnaire vide"),
                                      QStringLiteral("L'ARTICLE « {fichier} » NE CONTIENT AUCUN TEXTE : LE DICTIONNAIRE "
                                                     "LE LISTERA, MAIS SA PAGE SERA BLANCHE ; ÉCRIVEZ-LE OU RETIREZ-LE !"),
                                      QStringLiteral("{fichiers}, NE CONTIENNENT AUCUN TEXTE : LE DICTIONNAIRE LES "
                                                     "LISTERA, MAIS LEURS PAGES SERONT BLANCHES ; ÉCRIVEZ-LES OU "
                                                     "RETIREZ-LES !")));
        LirePage(nom, contenu, ici, avertissements);
    }

    // The articles that two letters' folders hold under one name: the
    // list shows the name twice, and a name typed opens the first.
    static void Doubles(const QStringList& noms, QVector<Avertissement>& lignes)
    {
        QMap<QString, QStringList> parNom;
        for (const QString& nom : noms) {
            if (lecture::EstArticle(nom.toUtf8()))
                parNom[nom.mid(2, nom.size() - 7)].append(nom);
        }
        for (auto it = parNom.constBegin(); it != parNom.constEnd(); ++it) {
            if (it.value().size() < 2)
                continue;
            QStringList fichiers;
            for (const QString& f : it.value())
                fichiers.append(QStringLiteral("« %1 »").arg(f));
            const QString tous = fichiers.mid(0, fichiers.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ET ")
                + fichiers.last();
            lignes.append(Seule(QStringLiteral("dictionnaire double|") + it.key(),
                                QStringLiteral("AVERTISSEMENT : LES ARTICLES %1 PORTENT LE MÊME NOM, « %2 » : LA LISTE "
                                               "DU DICTIONNAIRE LE MONTRERA %3 FOIS, ET CE NOM TAPÉ N'OUVRIRA QUE %4 ; "
                                               "GARDEZ-EN UN, OU RENOMMEZ LES AUTRES !")
                                    .arg(tous, it.key(), QString::number(it.value().size()), fichiers.first())));
        }
    }
};

// ---- A library book --------------------------------------------------

// "« 002.html » (PAGE 2)", "« index.html » (PAGE 0)".
QString PageNommee(int page)
{
    return QStringLiteral("« %1 » (PAGE %2)").arg(QString::fromLatin1(bibliotheque::NomPageBook(page))).arg(page);
}

// The page a name seems to mean by its digits ("page2.html": 2); -1 when
// it holds none.
int PageDesChiffres(const QString& nom)
{
    static const QRegularExpression chiffres(QStringLiteral("(\\d{1,4})"));
    const QString fichier = nom.mid(nom.lastIndexOf(QLatin1Char('/')) + 1);
    QString dernier;
    auto it = chiffres.globalMatch(fichier);
    while (it.hasNext())
        dernier = it.next().captured(1);
    return dernier.isEmpty() ? -1 : dernier.toInt();
}

class Livre
{
public:
    // A stored page that its window does not ask for, or the number of the
    // page it is (0 for "index.html"); -1 for any other file.
    static int Placer(const QString& nom, QVector<Avertissement>& lignes)
    {
        if (nom == QLatin1String("index.html"))
            return 0;
        if (!EstPage(nom))
            return -1;
        const int barre = nom.indexOf(QLatin1Char('/'));
        if (barre < 0) {
            const int numero = NumeroDePage(nom);
            if (numero >= 1 && QString::fromLatin1(bibliotheque::NomPageBook(numero)) == nom)
                return numero;
            // Named by its number otherwise ("1.html"): the compiler's line
            // of the pages so named says it.
            if (numero >= 1)
                return -1;
            const int page = numero == 0 ? 0 : PageDesChiffres(nom);
            lignes.append(Sur(
                nom, QStringLiteral("livre nom"),
                QStringLiteral("AUCUNE FENÊTRE NE MONTRERA LE FICHIER « {fichier} » : UNE PAGE DE LIVRE SE NOMME PAR SON "
                               "NUMÉRO SUR TROIS CHIFFRES AU MOINS, SUIVI DE « .html » ; NOMMEZ-LE {nom} !"),
                QStringLiteral("AUCUNE FENÊTRE NE MONTRERA {fichiers} : UNE PAGE DE LIVRE SE NOMME PAR SON NUMÉRO SUR "
                               "TROIS CHIFFRES AU MOINS, SUIVI DE « .html » ; NOMMEZ-LES DU NUMÉRO DE LEUR PAGE !"),
                page == 0  ? QStringLiteral("« index.html » S'IL EST LA PAGE 0, L'INDEX DU LIVRE")
                : page > 0 ? QStringLiteral("« %1 » S'IL EST LA PAGE %2")
                                 .arg(QString::fromLatin1(bibliotheque::NomPageBook(page)))
                                 .arg(page)
                           : QStringLiteral("DU NUMÉRO DE SA PAGE, « 001.html » POUR LA PAGE 1")));
            return -1;
        }
        // Its glossary is the one folder whose pages a window reads.
        if (nom.startsWith(QLatin1String("glossaire/")))
            return -1;
        const int page = PageDesChiffres(nom);
        Avertissement a =
            Sur(nom, QStringLiteral("livre dossier"),
                QStringLiteral("AUCUNE FENÊTRE NE MONTRERA LE FICHIER « {fichier} » : LES PAGES D'UN LIVRE SE TROUVENT "
                               "À LA RACINE DE SON DOSSIER, SON GLOSSAIRE DANS « glossaire » ; PLACEZ-LE À LA RACINE, "
                               "SOUS {nom} !"),
                QStringLiteral("AUCUNE FENÊTRE NE MONTRERA {fichiers} : LES PAGES D'UN LIVRE SE TROUVENT À LA RACINE DE "
                               "SON DOSSIER, SON GLOSSAIRE DANS « glossaire » ; PLACEZ-LES À LA RACINE, SOUS LE NUMÉRO "
                               "DE LEUR PAGE !"),
                page >= 0 ? PageNommee(page) : QStringLiteral("LE NUMÉRO DE SA PAGE"));
        a.numero = page;
        lignes.append(a);
        return -1;
    }

    // A page of the root written as plain text, or without extension, and
    // named by its number ("004.txt"), which the compiler leaves out.
    static void Laisser(const QString& nom, QVector<Avertissement>& lignes)
    {
        static const QRegularExpression numero(QStringLiteral("^(\\d{1,4})(\\.txt)?$"));
        const QRegularExpressionMatch m = numero.match(nom);
        if (!m.hasMatch())
            return;
        const int page = m.captured(1).toInt();
        Avertissement a =
            Sur(nom, QStringLiteral("livre texte"),
                QStringLiteral("LE FICHIER « {fichier} » EST LAISSÉ HORS DE L'ARCHIVE, CAR UNE PAGE DE LIVRE EST UNE "
                               "PAGE HTML : AUCUNE FENÊTRE NE MONTRERA CETTE PAGE ; ÉCRIVEZ-LA EN HTML SOUS {nom} !"),
                QStringLiteral("{fichiers}, SONT LAISSÉS HORS DE L'ARCHIVE, CAR UNE PAGE DE LIVRE EST UNE PAGE HTML : "
                               "AUCUNE FENÊTRE NE MONTRERA CES PAGES ; ÉCRIVEZ-LES EN HTML, DE {premier} À {dernier} !"),
                PageNommee(page));
        a.numero = page;
        lignes.append(a);
    }

    // The pages missing in the run from page 1 to the last `pages` holds,
    // a line for each run of them; and an index page missing.
    static void Manquantes(const QSet<int>& pages, QVector<Avertissement>& lignes)
    {
        if (!pages.contains(0))
            lignes.append(Seule(QStringLiteral("livre index"),
                                QStringLiteral("AVERTISSEMENT : LE LIVRE N'A PAS DE PAGE « index.html » : SA FENÊTRE "
                                               "S'OUVRE SUR SA PAGE 0, QUI SERA BLANCHE ; AJOUTEZ-LA, AVEC LA TABLE DE "
                                               "SES PAGES !")));
        int derniere = 0;
        for (int p : pages)
            derniere = qMax(derniere, p);
        for (int p = 1; p <= derniere; ++p) {
            if (pages.contains(p))
                continue;
            int fin = p;
            while (!pages.contains(fin + 1))
                ++fin;
            const QString premier = QString::fromLatin1(bibliotheque::NomPageBook(p));
            const QString ligne =
                fin == p ? QStringLiteral("AVERTISSEMENT : LA PAGE %1 DU LIVRE MANQUE, « %2 » : SA FENÊTRE MONTRERA UNE "
                                          "PAGE BLANCHE À SA PLACE ; AJOUTEZ-LA, OU NUMÉROTEZ LES PAGES SANS LA "
                                          "SAUTER !")
                               .arg(p)
                               .arg(premier)
                         : QStringLiteral("AVERTISSEMENT : LES PAGES %1 À %2 DU LIVRE MANQUENT, DE « %3 » À « %4 » : "
                                          "SA FENÊTRE MONTRERA DES PAGES BLANCHES À LEUR PLACE ; AJOUTEZ-LES, OU "
                                          "NUMÉROTEZ LES PAGES SANS LES SAUTER !")
                               .arg(p)
                               .arg(fin)
                               .arg(premier, QString::fromLatin1(bibliotheque::NomPageBook(fin)));
            lignes.append(Seule(QStringLiteral("livre manque|%1").arg(p), ligne));
            p = fin;
        }
    }

    // A stored page's contents: no text; its links as the book's window
    // reads them (to a page past the last, to a book or a dictionary of no
    // code, written as a file). `ici.livre` is the book's code, the
    // container's name.
    static void Lire(const QString& nom, int page, const LieuPage& ici, const QByteArray& contenu,
                     QVector<Avertissement>& lignes)
    {
        if (SansTexte(contenu)) {
            Avertissement a = Sur(nom, QStringLiteral("livre vide"),
                                  QStringLiteral("LA PAGE « {fichier} » (PAGE {nom}) NE CONTIENT AUCUN TEXTE : LA "
                                                 "FENÊTRE DU LIVRE LA MONTRERA BLANCHE ; ÉCRIVEZ-LA !"),
                                  QStringLiteral("{fichiers}, NE CONTIENNENT AUCUN TEXTE : LA FENÊTRE DU LIVRE LES "
                                                 "MONTRERA BLANCHES ; ÉCRIVEZ-LES !"),
                                  QString::number(page));
            a.numero = page;
            lignes.append(a);
        }
        LireLiens(nom, ici, contenu, lignes);
    }

    // An entry of its glossary ("glossaire/Agape.html"), which the glossary
    // window shows, not the book's: its links as that window reads them.
    static void LireGlossaire(const QString& nom, LieuPage ici, const QByteArray& contenu,
                              QVector<Avertissement>& lignes)
    {
        ici.fenetreLivre = false;
        LireLiens(nom, ici, contenu, lignes);
    }

private:
    static void LireLiens(const QString& nom, const LieuPage& ici, const QByteArray& contenu,
                          QVector<Avertissement>& avertissements)
    {
        LirePage(nom, contenu, ici, avertissements);
    }
};

// The entries of a module's glossary from its files ("Agape" for
// "glossaire/Agape.html").
QSet<QByteArray> EntreesGlossaire(const QString& dossier, const QStringList& fichiers)
{
    QSet<QByteArray> entrees;
    for (const QString& f : fichiers) {
        const QString nom = NomEntree(dossier, f);
        if (nom.startsWith(QLatin1String("glossaire/")) && nom.endsWith(QLatin1String(".html")))
            entrees.insert(nom.mid(10, nom.size() - 15).toUtf8());
    }
    return entrees;
}

} // namespace

struct PagesModule::Etat {
    Glossaires glossaires;
    Sains sains;
    LieuPage ici;
    QString dossier;
};

PagesModule::PagesModule(int type, const QString& dossier, const QString& conteneur, const QStringList& fichiers)
{
    if (type != 1 && type != 2)
        return;
    etat = std::make_unique<Etat>();
    etat->dossier = dossier;
    LieuPage& ici = etat->ici;
    ici.lettre = type == 1 ? 'g' : 'h';
    ici.code = QFileInfo(conteneur).completeBaseName();
    ici.glossaire = EntreesGlossaire(dossier, fichiers);
    ici.glossaires = &etat->glossaires;
    ici.fichiers = false;
    ici.sains = &etat->sains;
}

PagesModule::~PagesModule() = default;

void PagesModule::Lire(const QString& fichier, const QByteArray& contenu, QVector<Avertissement>& avertissements)
{
    if (!etat)
        return;
    const QString nom = NomEntree(etat->dossier, fichier);
    int livre = 0, chapitre = 0;
    // What its windows show: its front page, its chapters, its glossary's
    // entries.
    if (!EstPage(nom)
        || (nom != QLatin1String("index.html") && !data::ChapitreDuNomFichier(nom.toUtf8(), livre, chapitre)
            && !(nom.startsWith(QLatin1String("glossaire/")) && nom.indexOf(QLatin1Char('/'), 10) < 0)))
        return;
    LirePage(nom, contenu, etat->ici, avertissements);
}

QString NomsConfondusParAccents(const QString& dossier, const QStringList& fichiers, QStringList& confondus)
{
    QHash<QString, int> vus;
    for (int i = 0; i < fichiers.size(); ++i) {
        const QString nom = NomEntree(dossier, fichiers.at(i));
        const auto trouve = vus.constFind(nom);
        if (trouve == vus.constEnd()) {
            vus.insert(nom, i);
            continue;
        }
        confondus = QStringList{fichiers.at(trouve.value()), fichiers.at(i)};
        // Both show alike: the log says which is saved decomposed.
        const auto nomme = [&](const QString& fichier) {
            const QString affiche = NomAffiche(dossier, fichier);
            const bool decompose = !fichier.endsWith(affiche.mid(affiche.lastIndexOf(QLatin1Char('/')) + 1));
            return QStringLiteral("« %1 »%2").arg(affiche, decompose ? QStringLiteral(" (EN CARACTÈRES DÉCOMPOSÉS)")
                                                                    : QString());
        };
        return QStringLiteral("PROBLÈME DE NOM : LES FICHIERS %1 ET %2 NE DIFFÈRENT QUE PAR LA FORME DE LEURS "
                              "ACCENTS : L'ARCHIVE, QUI ÉCRIT LES NOMS AVEC LEURS ACCENTS COMPOSÉS, N'EN FERAIT QU'UN "
                              "; GARDEZ-EN UN !")
            .arg(nomme(confondus.at(0)), nomme(confondus.at(1)));
    }
    confondus.clear();
    return QString();
}

QString TexteHorsUtf8(const QString& dossier, const QString& fichier, const QByteArray& contenu)
{
    if (!EstTexte(fichier))
        return QString();
    const int position = PremierOctetHorsUtf8(contenu);
    if (position < 0)
        return QString();
    return QStringLiteral("PROBLÈME DE CONTENU : LE FICHIER « %1 » N'EST PAS ENREGISTRÉ EN UTF-8 (L'OCTET 0x%2 À "
                          "L'ADRESSE %3 N'EN EST PAS) : SES LETTRES ACCENTUÉES SE LIRAIENT « � » ; ENREGISTREZ-LE EN "
                          "UTF-8 !")
        .arg(NomAffiche(dossier, fichier),
             QStringLiteral("%1").arg(static_cast<unsigned char>(contenu.at(position)), 2, 16, QLatin1Char('0'))
                 .toUpper(),
             QString::number(position));
}

bool SansTexte(const QByteArray& contenu)
{
    static const QRegularExpression cache(
        QStringLiteral("<!--.*?(-->|$)|<(style|script|title|head)\\b.*?(</\\2\\s*>|$)"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression image(QStringLiteral("<(img|svg|object|embed|video|audio|iframe)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression balise(QStringLiteral("<[^>]*>?"));
    static const QRegularExpression blanc(QStringLiteral("&(nbsp|#160|#x[aA]0|#8239|#x202[fF]);"));
    QString texte = QString::fromUtf8(contenu);
    texte.remove(cache);
    if (texte.contains(image))
        return false;
    texte.remove(balise);
    texte.replace(blanc, QStringLiteral(" "));
    return texte.trimmed().isEmpty();
}

QVector<Avertissement> AvertissementsOuvrage(int type, const QString& dossier, const QString& conteneur,
                                             const QStringList& stockes)
{
    QVector<Avertissement> lignes;
    if (type != 3 && type != 4)
        return lignes;
    QStringList laisses;
    ListerArbre(dossier, [](const QFileInfo& e) { return TexteSansPage(e.fileName()); }, laisses);

    Glossaires glossaires;
    if (type == 3) {
        QSet<QByteArray> articles;
        bool index = false;
        for (const QString& f : stockes) {
            const QString nom = NomEntree(dossier, f);
            index = index || nom == QLatin1String("index.html");
            // What a link reaches: a page under a letter's folder, deeper
            // ones too, listed or not.
            if (lecture::DansDossierUnOctet(nom.toUtf8()) && nom.endsWith(QLatin1String(".html")))
                articles.insert(nom.toUtf8());
            Dictionnaire::Placer(nom, lignes);
        }
        for (const QString& f : laisses)
            Dictionnaire::Laisser(NomEntree(dossier, f), lignes);
        QStringList noms;
        for (const QString& f : stockes)
            noms.append(NomEntree(dossier, f));
        Dictionnaire::Doubles(noms, lignes);
        if (!index)
            lignes.append(Seule(QStringLiteral("dictionnaire index"),
                                QStringLiteral("AVERTISSEMENT : LE DICTIONNAIRE N'A PAS DE PAGE « index.html » : SA PAGE "
                                               "D'ACCUEIL SERA BLANCHE ; AJOUTEZ-LA !")));
        LieuPage ici;
        ici.dictionnaire = QFileInfo(conteneur).completeBaseName();
        ici.articles = &articles;
        ici.glossaires = &glossaires;
        Sains sains;
        ici.sains = &sains;
        for (const QString& f : stockes) {
            const QString nom = NomEntree(dossier, f);
            QByteArray contenu;
            if (EstPage(nom) && LireFichier(f, contenu))
                Dictionnaire::Lire(nom, contenu, ici, lignes);
        }
        return lignes;
    }

    QMap<int, QString> pages;  // the book's pages by number, index page 0 included
    for (const QString& f : stockes) {
        const QString nom = NomEntree(dossier, f);
        const int page = Livre::Placer(nom, lignes);
        if (page >= 0)
            pages.insert(page, f);
    }
    for (const QString& f : laisses)
        Livre::Laisser(NomEntree(dossier, f), lignes);
    const QList<int> numeros = pages.keys();
    Livre::Manquantes(QSet<int>(numeros.begin(), numeros.end()), lignes);
    LieuPage ici;
    ici.livre = QFileInfo(conteneur).completeBaseName();
    ici.lettre = 'i';
    ici.code = ici.livre;
    ici.derniere = numeros.isEmpty() ? 0 : numeros.last();
    ici.fenetreLivre = true;
    ici.glossaires = &glossaires;
    ici.glossaire = EntreesGlossaire(dossier, stockes);
    // The pages and the glossary's entries: windows that read a page link
    // otherwise.
    Sains sainsPages, sainsGlossaire;
    ici.sains = &sainsPages;
    for (auto it = pages.constBegin(); it != pages.constEnd(); ++it) {
        QByteArray contenu;
        if (LireFichier(it.value(), contenu))
            Livre::Lire(NomEntree(dossier, it.value()), it.key(), ici, contenu, lignes);
    }
    ici.sains = &sainsGlossaire;
    for (const QString& f : stockes) {
        const QString nom = NomEntree(dossier, f);
        QByteArray contenu;
        if (nom.startsWith(QLatin1String("glossaire/")) && EstPage(nom) && LireFichier(f, contenu))
            Livre::LireGlossaire(nom, ici, contenu, lignes);
    }
    return lignes;
}

} // namespace compilation
} // namespace outils
