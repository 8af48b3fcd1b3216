// Prefix search: the word index is looked up by whole words, so a word
// ending in '*' is searched by reading every chapter of the range.

#include "search/recherche.h"

#include "search/chapitres.h"
#include "search/elisions.h"
#include "search/enligne.h"
#include "search/octets.h"
#include "search/references.h"
#include "search/zones.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/entrees.h"

namespace find {

namespace {

template <int N>
bool CommencePar(const QByteArray& texte, int i, const char (&motif)[N])
{
    return data::Motif(texte.constData(), texte.size(), i, motif, N - 1);
}

// Position after the first `fermeture` from `i`, or the end of the text.
int Apres(const QByteArray& texte, int i, const char* fermeture)
{
    const int f = texte.indexOf(fermeture, i);
    return f < 0 ? texte.size() : f + int(qstrlen(fermeture));
}

// Position after the next closing heading tag of any level.
int ApresTitre(const QByteArray& texte, int i)
{
    for (int f = texte.indexOf("</h", i); f >= 0; f = texte.indexOf("</h", f + 1)) {
        if (f + 5 <= texte.size() && texte.at(f + 3) >= '1' && texte.at(f + 3) <= '6' && texte.at(f + 4) == '>')
            return f + 5;
    }
    return texte.size();
}

// Position after the "</span>" that closes a note or box span, counting the
// plain "<span>" tags opened inside it.
int ApresSpanImbrique(const QByteArray& texte, int i)
{
    int profondeur = 1;
    for (int p = i; p < texte.size();) {
        const int f = texte.indexOf('<', p);
        if (f < 0)
            break;
        if (CommencePar(texte, f, "<span>")) {
            ++profondeur;
        } else if (CommencePar(texte, f, "</span>")) {
            if (--profondeur == 0)
                return f + 7;
        }
        p = f + 1;
    }
    return texte.size();
}

// Position after the tag that starts at `i`, the content of the verse-text
// elements that are never searched included.
int ApresBalise(const QByteArray& texte, int i)
{
    if (texte.size() - i >= 4 && texte.at(i + 1) == 'h' && texte.at(i + 2) >= '1' && texte.at(i + 2) <= '6'
        && texte.at(i + 3) == '>')
        return ApresTitre(texte, i + 4);
    if (CommencePar(texte, i, "<intro>"))
        return Apres(texte, i, "</intro>");
    if (CommencePar(texte, i, "<box>"))
        return Apres(texte, i, "</box>");
    if (CommencePar(texte, i, "<sr>"))
        return Apres(texte, i, "</sr>");
    if (CommencePar(texte, i, "<p class=\"note\">") || CommencePar(texte, i, "<p class=\"sr\">")
        || CommencePar(texte, i, "<p class=\"box\">"))
        return Apres(texte, i, "</p>");
    if (CommencePar(texte, i, "<span class=\"note\">") || CommencePar(texte, i, "<span class=\"box\">"))
        return ApresSpanImbrique(texte, i + 1);
    if (CommencePar(texte, i, "<span class=\"cn\">") || CommencePar(texte, i, "<span class=\"nn\">")
        || CommencePar(texte, i, "<span class=\"vn\">"))
        return Apres(texte, i, "</span>");
    return Apres(texte, i, ">");
}

// The blanks of the source besides the space (tab, line feed, line
// tabulation, form feed, carriage return): the page shows each as a space,
// so a line break of the source parts words as the word index parts them
// ("fin\nhomme", a number's span then a line feed and the verse's first
// word). One comparison, in the loop that reads every byte of a word.
bool BlancHtml(unsigned char c)
{
    return unsigned(c - '\t') <= unsigned('\r' - '\t');
}

// End of the word that starts at `i`: where the byte scan ends it, at a
// blank of HTML or at a no-break space ("lumière\u202F;", "«\u202FDieu").
int FinDuMotVerset(const char* texte, int i, int n)
{
    int j = i;
    while (j < n && !octets::FinMot(texte, j, n) && !BlancHtml(static_cast<unsigned char>(texte[j]))
           && !octets::EspaceInsecable(texte, j, n))
        ++j;
    return j;
}

// Bytes of the UTF-8 character that starts with `c`.
int LongueurCaractere(unsigned char c)
{
    if (c >= 0xF0 && c <= 0xF7)
        return 4;
    if (c >= 0xE0)
        return c <= 0xEF ? 3 : 1;
    if (c >= 0xC0)
        return 2;
    return 1;
}

} // namespace

void ReferencesChapitre(const QString& mot, const QByteArray& texte, const QString& livre, int chapitre,
                        QStringList& refs)
{
    const QString prefixe = mot.left(mot.size() - 1).toLower();
    // "l'hom*": an "l" glued by one apostrophe to a word that begins with
    // "hom", told by the rule of every reader of verse text from what
    // stands between the two words; a plain prefix is scanned as fast as
    // it can be, without it.
    const bool elide = MotElide(prefixe);
    Elisions elisions(elide ? QStringList{prefixe + QLatin1Char('*')} : QStringList(), true);
    const zones::Octets source(texte.constData(), elide ? texte.size() : 0);
    int finMot = -1;  // of the verse's word before, for an elided prefix
    const QString debutReference = livre + QString::number(chapitre) + QLatin1Char('.');
    const char* t = texte.constData();
    const int n = texte.size();
    int verset = 0;
    int dernier = 0;
    bool dansVerset = false;
    // Section-reference and introduction spans whose text is scanned: the
    // "</span>" that ends one parts a word, any other is inline.
    int ouvertes = 0;
    const auto neutre = [&](int debut, int fin) {
        return fin - debut + 1 != 7 || !CommencePar(texte, debut, "</span>") || ouvertes == 0;
    };
    ReferenceLue r;
    MotEnMorceaux lu;
    int i = 0;
    while (i < n) {
        // Looked at only on a '<': the scan steps over every blank and sign.
        if (t[i] == '<' && CommencePar(texte, i, "<v/>")) {
            ++verset;
            dansVerset = true;
            ouvertes = 0;
            i += 4;
            if (elide)
                elisions.Recommencer();
            finMot = -1;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (!dansVerset) {
            i += LongueurCaractere(c);
        } else if (octets::Separateur(c) || BlancHtml(c)) {
            ++i;
        } else if (c == '&' && FinReferenceDansMot(t, i, n, r) < 0) {
            // The text's own '&', or a reference that parts words as its
            // character does.
            i = LireReference(t, i, n, r) ? r.fin : i + 1;
        } else if (const int p = octets::Ponctuation(t, i, n)) {
            i += p;
        } else if (const int e = octets::EspaceInsecable(t, i, n)) {
            i += e;
        } else if (c == '<') {
            if (CommencePar(texte, i, "<span class=\"sr\">") || CommencePar(texte, i, "<span class=\"intro\">"))
                ++ouvertes;
            else if (ouvertes > 0 && CommencePar(texte, i, "</span>"))
                --ouvertes;
            i = ApresBalise(texte, i);
        } else {
            // A word that inline tags cut goes on after them; they are
            // passed over whether it does or not.
            const int suite = LireMotOctets(
                t, n, i, [](const char* s, int j, int l) { return FinDuMotVerset(s, j, l); }, neutre, lu);
            const QByteArray octets = lu.Compose() ? TexteMot(t, lu) : QByteArray();
            const QString debutMot = lu.Compose() ? QString::fromUtf8(octets.constData(), qMin(octets.size(), 63))
                                                  : QString::fromUtf8(t + i, qMin(lu.Fin() - i, 63));
            const auto commence = [&](const QString& p) {
                return debutMot.size() >= p.size() && debutMot.left(p.size()).toLower() == p;
            };
            bool trouve;
            if (elide) {
                const bool colle = finMot >= 0 && ColleParApostrophe(source, finMot, i);
                finMot = lu.Fin();
                trouve = elisions.Avancer(colle, [&](const QString& partie, bool enPrefixe) {
                    return enPrefixe ? commence(partie) : debutMot.toLower() == partie;
                }) > 0;
            } else {
                trouve = commence(prefixe);
            }
            if (trouve && verset != dernier) {
                refs.append(debutReference + QString::number(verset));
                dernier = verset;
                dansVerset = false;
            }
            i = suite;
        }
    }
}

void ReferencesJoker(int version, const QString& mot, int gamme, QStringList& refs, bool* illisible,
                     data::ChapitreIllisible* endommage)
{
    int premier, dernier;
    GammeLivres(gamme, premier, dernier);
    const QVector<int> disponibles = data::LivresDisponibles(version);
    ChapitresConteneur chapitres(data::NomFichierVersion(version));
    const auto echec = [&] {
        if (illisible)
            *illisible = true;
    };
    if (!chapitres.Valide())
        return echec();
    QStringList trouvees;
    for (int livre = premier; livre <= dernier; ++livre) {
        if (livre < disponibles.size() && disponibles.at(livre) != 1)
            continue;
        const QString code = data::AbbreviationLivre(livre);
        for (int chapitre = 1; chapitre <= data::NombreChapitres(livre); ++chapitre) {
            const QByteArray texte = chapitres.Chapitre(livre, chapitre);
            // A chapter that is there but cannot be read may hide hits:
            // the rest is read, and the first one named.
            if (chapitres.DernierEndommage() && endommage && endommage->version == 0)
                *endommage = {version, livre, chapitre};
            if (!texte.isEmpty())
                ReferencesChapitre(mot, texte, code, chapitre, trouvees);
        }
    }
    refs = trouvees;
}

} // namespace find
