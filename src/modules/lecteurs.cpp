#include "modules/lecteurs.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/balisage.h"
#include "modules/conteneur.h"
#include "modules/entrees.h"
#include "modules/numeros.h"
#include "notes/lecteursnotes.h"

#include <QFileInfo>

#include <cstring>

using namespace data;

namespace {

const char MarqueurVerset[] = "<v/>";
const char Coche[] = " \xE2\x9C\x93";

// The version whose container this is: the three characters before ".xml".
int VersionConteneur(const QString& conteneur)
{
    if (conteneur.size() < 7)
        return NumeroVersion(QString());
    return NumeroVersion(conteneur.mid(conteneur.size() - 7, 3));
}

// Length of a plain paragraph tag at i (0 when there is none): the tags
// after which a verse's mark span is opened again.
qint64 LongueurParagraphe(const char* s, qint64 n, qint64 i)
{
    static const char* const balises[] = {"<p>", "<p class=\"indent\">", "<p class=\"break\">",
                                          "<p class=\"textindent\">"};
    for (const char* b : balises) {
        const qint64 l = qint64(std::strlen(b));
        if (Motif(s, n, i, b, l))
            return l;
    }
    return 0;
}

// The buffer of the linked text of a chapter of `n` bytes.
QByteArray TamponLie(qint64 n)
{
    QByteArray sortie;
    sortie.reserve(int(qMin<qint64>(n + n / 4 + 1024, INT_MAX / 2)));
    return sortie;
}

// Verse links around every number span, appended to `sortie`; with the
// tables, note ticks and mark spans as well.
void AjouterLiensVersets(const QByteArray& texte, int version, int livre, int chapitre,
                         const TableEntrees* notes, const TableMarques* marques, QByteArray& sortie)
{
    const char* s = texte.constData();
    const qint64 n = texte.size();
    const QByteArray prefixe = "<a href=\"n*" + QByteArray::number(version) + '*' + QByteArray::number(livre)
        + '*' + QByteArray::number(chapitre) + '*';
    const bool complet = notes && marques;

    int verset = 0;
    bool marqueOuverte = false, cocheDonnee = false, numeroVu = false;
    auto aNote = [&](int v) { return complet && v >= 1 && v <= NombreEntreesMax && (*notes)[size_t(v - 1)] != -1; };
    auto marque = [&](int v) -> short {
        return complet && v >= 1 && v <= NombreEntreesMax ? (*marques)[size_t(v - 1)] : short(-1);
    };

    qint64 i = 0;
    while ((i = CopierJusquABalise(s, n, i, sortie)) < n) {
        if (Motif(s, n, i, MarqueurVerset, 4)) {
            if (complet && marqueOuverte) {
                // A blank that ended the verse goes after the span.
                if (sortie.endsWith(' ')) {
                    sortie.chop(1);
                    sortie.append("</span> ");
                } else {
                    sortie.append("</span>");
                }
                marqueOuverte = false;
            }
            sortie.append(MarqueurVerset, 4);
            ++verset;
            cocheDonnee = numeroVu = false;
            i += 4;
        } else if (Motif(s, n, i, "<span class=\"cn\">", 17) || Motif(s, n, i, "<span class=\"vn\">", 17)) {
            if (complet && marqueOuverte) {
                // A second number in a marked verse: close the span opened
                // after the first one, or the colour would run on past the
                // verse.
                sortie.append("</span>");
                marqueOuverte = false;
            }
            sortie.append(prefixe);
            sortie.append(QByteArray::number(verset));
            sortie.append("\"><span class=\"");
            sortie.append(s + i + 13, 2);
            sortie.append("\">");
            const qint64 debut = i + 17;
            const qint64 fin = ChercherMotif(texte, debut, "</span>");
            const qint64 finNombre = fin < 0 ? n : fin;
            sortie.append(s + debut, int(finNombre - debut));
            sortie.append("</span></a>");
            i = fin < 0 ? n : fin + 7;
            if (complet) {
                if (!cocheDonnee && aNote(verset)) {
                    sortie.append(Coche);
                    cocheDonnee = true;
                }
                if (i < n && s[i] == ' ') {
                    sortie.append(' ');
                    ++i;
                }
                const short m = marque(verset);
                if (m != -1) {
                    InsererMarque(m, sortie);
                    marqueOuverte = true;
                } else {
                    marqueOuverte = false;
                }
                numeroVu = true;
            }
        } else if (const qint64 l = complet ? LongueurParagraphe(s, n, i) : 0) {
            sortie.append(s + i, int(l));
            i += l;
            // The paragraph that held the verse's mark span has ended.
            const short m = marque(verset);
            if (numeroVu && m != -1)
                InsererMarque(m, sortie);
        } else {
            sortie.append('<');
            ++i;
        }
    }
}

// The commentary whose container this is; 0 for any other container.
int CommentaireConteneur(const QString& conteneur)
{
    const int commentaire = NumeroCommentaire(QFileInfo(conteneur).completeBaseName());
    return commentaire != 0 && conteneur == NomFichierCommentaire(commentaire) ? commentaire : 0;
}

// Whether the chapter, which a reader of a Bible's or a commentary's
// container just failed to read, is damaged rather than absent:
// ChapitreEndommage, or the container has no table of its own. The
// chapters of a Bible and of a commentary are told to whoever follows
// them (SuiviIllisibles), each as its own.
bool NoterIllisible(Conteneur& conteneur, int livre, int chapitre)
{
    const bool sansTable = !conteneur.Valide() && conteneur.Endommage();
    if (!sansTable && !ChapitreEndommage(conteneur, livre, chapitre))
        return false;
    const QString& chemin = conteneur.Chemin();
    const int version = VersionConteneur(chemin);
    if (!chemin.isEmpty() && chemin == NomFichierVersion(version))
        SuiviIllisibles::Noter({version, livre, chapitre, sansTable});
    else if (const int commentaire = CommentaireConteneur(chemin))
        SuiviIllisibles::Noter({0, livre, chapitre, sansTable, commentaire});
    return true;
}

// Whether a heading's opening tag, with or without attributes, stands at i.
bool OuvreTitre(const char* s, qint64 n, qint64 i)
{
    if (!Motif(s, n, i, "<h", 2) || i + 3 >= n || s[i + 2] < '1' || s[i + 2] > '6')
        return false;
    const char c = s[i + 3];
    return c == '>' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the '<' of a tag that ends at `fin` (its '>') stands, looked for
// back down to `depuis`; -1 when there is none.
qint64 DebutBalise(const char* s, qint64 depuis, qint64 fin)
{
    for (qint64 k = fin - 1; k >= depuis; --k) {
        if (s[k] == '<')
            return k;
    }
    return -1;
}

// `apresNumero`, when given, is set when the run back from the marker, over
// tags and blanks, meets the end of a verse number's span: a number that
// may stand ahead of its marker, told on the way at no cost to the markers
// that follow their verse's words.
qint64 DebutTitresDans(const char* s, qint64 n, qint64 depuis, qint64 marqueur, bool* apresNumero = nullptr)
{
    qint64 debut = -1;
    qint64 j = marqueur;
    while (j > depuis) {
        const char c = s[j - 1];
        if (balisage::Blanc(c)) {
            --j;
            continue;
        }
        if (c != '>') {
            // Most markers follow their verse's words: only a ';', a 'p',
            // a digit or the last byte of a no-break space is looked at
            // further.
            if (c != ';' && c != 'p' && uchar(c) < 0x80 && balisage::ValeurHexa(c) < 0)
                break;
            const qint64 l = balisage::LongueurInsecableAvant(s, depuis, j);
            if (l == 0)
                break;
            j -= l;
            continue;
        }
        // The end of a paragraph, which most markers follow, at once.
        const qint64 o = j - 4 >= depuis && s[j - 2] == 'p' && s[j - 3] == '/' && s[j - 4] == '<'
            ? j - 4
            : DebutBalise(s, depuis, j - 1);
        if (o < 0 || Motif(s, n, o, "<v/>", 4))
            break;
        if (apresNumero && j - o == 7 && s[o + 1] == '/' && s[o + 2] == 's' && o > depuis
            && ((s[o - 1] >= '0' && s[o - 1] <= '9') || balisage::Blanc(s[o - 1]))
            && std::memcmp(s + o, "</span>", 7) == 0) {
            // A number's span holds a few digits (a note's, words).
            qint64 k = o;
            while (k > depuis && k > o - 16 && s[k - 1] != '>')
                --k;
            if (Motif(s, n, k - 17, "<span class=\"vn\">", 17))
                *apresNumero = true;
        }
        // A heading's closing tag: the run goes on before its opening tag.
        if (j - 1 - o == 4 && s[o + 1] == '/' && s[o + 2] == 'h' && s[o + 3] >= '1' && s[o + 3] <= '6') {
            qint64 ouverture = -1;
            for (qint64 k = DebutBalise(s, depuis, o); k >= 0; k = DebutBalise(s, depuis, k)) {
                if (OuvreTitre(s, n, k) && s[k + 2] == s[o + 3]) {
                    ouverture = k;
                    break;
                }
            }
            if (ouverture < 0)
                break;
            debut = j = ouverture;
            continue;
        }
        j = o;
    }
    return debut;
}

// The chapter that the linked readers start from, its markers ahead of
// their headings; the paragraph of a chapter that cannot be read out of a
// damaged container (`illisible` set); null when there is none.
QByteArray LireChapitreALier(Conteneur& conteneur, int livre, int chapitre, bool& illisible)
{
    const QByteArray nom = NomFichierChapitre(livre, chapitre).toUtf8();
    const QByteArray texte = MarqueursEnTete(conteneur.Lire(nom));
    illisible = texte.isNull() && NoterIllisible(conteneur, livre, chapitre);
    return illisible ? LigneChapitreIllisible(livre, chapitre) : texte;
}

QByteArray LierChapitre(const QByteArray& texte, int version, int livre, int chapitre, bool avecEncoches)
{
    // Taken before the notes and marks files are read, so that their small
    // buffers do not cut up the room that the chapter's container has just
    // given back and that the linked text fits in: a page then builds it
    // there rather than on top of the heap, which the allocator would give
    // back to the system when the page is done and take again for the next.
    QByteArray sortie = TamponLie(texte.size());
    if (!avecEncoches) {
        AjouterLiensVersets(texte, version, livre, chapitre, nullptr, nullptr, sortie);
        return sortie;
    }

    TableEntrees debuts, fins;
    debuts.fill(-1);
    fins.fill(-1);
    const QByteArray notes = LireChapitreNote(livre, chapitre);
    if (!notes.isNull())
        CalculerPointeursCommentaires(notes, debuts, fins);
    TableMarques marques;
    QByteArray fichierMarques;
    LireMarques(livre, chapitre, fichierMarques, marques);
    AjouterLiensVersets(texte, version, livre, chapitre, &debuts, &marques, sortie);
    return sortie;
}

QByteArray LireChapitreLie(Conteneur& conteneur, int livre, int chapitre, bool avecEncoches)
{
    bool illisible = false;
    const QByteArray texte = LireChapitreALier(conteneur, livre, chapitre, illisible);
    if (texte.isNull() || illisible)
        return texte;
    return LierChapitre(texte, VersionConteneur(conteneur.Chemin()), livre, chapitre, avecEncoches);
}

// The same from a container opened for this chapter alone, closed before
// the chapter is linked: its table of contents, a chapter's size in a
// Bible, is given back first, so that a page that reads one chapter holds
// one such block less while it builds the linked text.
QByteArray LireChapitreLieSeul(const QString& chemin, int livre, int chapitre, bool avecEncoches)
{
    bool illisible = false;
    QByteArray texte;
    {
        Conteneur ouvert(chemin);
        texte = LireChapitreALier(ouvert, livre, chapitre, illisible);
    }
    if (texte.isNull() || illisible)
        return texte;
    return LierChapitre(texte, VersionConteneur(chemin), livre, chapitre, avecEncoches);
}

// A marker (from `marqueur` to `fin`) to set ahead of the run of headings
// that begins at `titres`.
struct Deplacement {
    qint64 titres;
    qint64 marqueur;
    qint64 fin;
};

// The text with each marker moved ahead of its headings, in text order;
// the text itself, shared, when there is none to move.
QByteArray Deplacer(const QByteArray& texte, const QVector<Deplacement>& deplacements)
{
    if (deplacements.isEmpty())
        return texte;
    const char* s = texte.constData();
    const qint64 n = texte.size();
    QByteArray sortie;
    sortie.reserve(int(n));
    qint64 copie = 0;
    for (const Deplacement& d : deplacements) {
        sortie.append(s + copie, int(d.titres - copie));
        sortie.append(s + d.marqueur, int(d.fin - d.marqueur));
        sortie.append(s + d.titres, int(d.marqueur - d.titres));
        copie = d.fin;
    }
    sortie.append(s + copie, int(n - copie));
    return sortie;
}

// The markers of a chapter to set ahead of their headings, in text order;
// with `numeros` (a chapter that sets its numbers ahead of their markers,
// read once by data::LireNumeros), ahead of what opens each verse ahead
// of its marker (its number and a chapter mark right ahead of it) and of
// the headings before those. `apresNumero`, when given, is set when a
// marker may follow a verse number (DebutTitresDans).
QVector<Deplacement> MarqueursADeplacer(const QByteArray& chapitre, const NumerosChapitre* numeros,
                                        bool* apresNumero)
{
    const char* s = chapitre.constData();
    const qint64 n = chapitre.size();
    // The markers are found from their 'v', far rarer in module text than
    // the '<' of its tags, and looked at backwards: most follow their
    // verse's text at once, and a chapter without heading to move is given
    // back as it is, not copied.
    QVector<Deplacement> deplacements;
    qint64 depuis = 0;
    // The rank of the next marker among those of `numeros`: the walk meets
    // every marker that reading holds, one at the text's first byte too.
    int rang = 0;
    for (qint64 i = 1; n - i > 2;) {
        const void* p = std::memchr(s + i, 'v', size_t(n - i - 2));
        if (!p)
            break;
        i = static_cast<const char*>(p) - s;
        if (s[i - 1] != '<' || s[i + 1] != '/' || s[i + 2] != '>') {
            ++i;
            continue;
        }
        const qint64 marqueur = i - 1;
        qint64 numero = -1;
        if (numeros && rang < numeros->debuts.size() && numeros->marqueurs[rang] == marqueur)
            numero = numeros->debuts[rang];
        ++rang;
        const qint64 titres = DebutTitresDans(s, n, depuis, numero >= 0 ? numero : marqueur,
                                              apresNumero && !*apresNumero ? apresNumero : nullptr);
        const qint64 debut = titres >= 0 ? titres : numero;
        if (debut >= 0)
            deplacements.append({debut, marqueur, marqueur + 4});
        depuis = marqueur + 4;
        i = depuis;
    }
    return deplacements;
}

} // namespace

namespace data {

qint64 DebutTitres(const QByteArray& texte, qint64 depuis, qint64 marqueur)
{
    const qint64 n = texte.size();
    if (depuis < 0 || marqueur > n || depuis > marqueur)
        return -1;
    return DebutTitresDans(texte.constData(), n, depuis, marqueur);
}

QByteArray MarqueursEnTete(const QByteArray& chapitre)
{
    // Numbers ahead of their markers are looked for only where a marker
    // follows a verse number: in the other layouts, a verse's words come
    // before its marker, and the chapter is walked once.
    bool apresNumero = false;
    const QVector<Deplacement> deplacements = MarqueursADeplacer(chapitre, nullptr, &apresNumero);
    if (apresNumero && NumerosAvantMarqueurs(chapitre)) {
        const NumerosChapitre numeros = LireNumeros(chapitre);
        return Deplacer(chapitre, MarqueursADeplacer(chapitre, &numeros, nullptr));
    }
    return Deplacer(chapitre, deplacements);
}

QByteArray EntreesEnTete(const QByteArray& chapitre)
{
    const char* s = chapitre.constData();
    const qint64 n = chapitre.size();
    QVector<Deplacement> deplacements;
    // What stands before the first marker is the chapter's own head, not
    // an entry's: only the markers after it are looked at.
    qint64 depuis = -1;
    ParcourirMarqueurs(chapitre, [&](const MarqueurEntree& m) {
        const bool entier = MarqueurEntier(chapitre, m);
        const qint64 fin = entier ? DebutContenu(chapitre, m) : qMin(m.guillemet + 1, n);
        if (depuis >= 0 && entier) {
            const qint64 debut = DebutTitresDans(s, n, depuis, m.debut);
            if (debut >= 0)
                deplacements.append({debut, m.debut, fin});
        }
        depuis = fin;
        return true;
    });
    return Deplacer(chapitre, deplacements);
}

QByteArray LireChapitreCommentaire(Conteneur& conteneur, int livre, int chapitre)
{
    return EntreesEnTete(LireChapitre(conteneur, livre, chapitre));
}

QByteArray LireChapitreCommentaire(const QString& conteneur, int livre, int chapitre)
{
    Conteneur ouvert(conteneur);
    return LireChapitreCommentaire(ouvert, livre, chapitre);
}

qint64 TeteCommentaire(const QByteArray& chapitre)
{
    const qint64 premier = ChercherMarqueur(chapitre, 0);
    return premier < 0 ? chapitre.size() : premier;
}

QByteArray LireChapitre(Conteneur& conteneur, int livre, int chapitre)
{
    const QByteArray nom = NomFichierChapitre(livre, chapitre).toUtf8();
    const QByteArray texte = MarqueursEnTete(conteneur.Lire(nom));
    if (texte.isNull())
        NoterIllisible(conteneur, livre, chapitre);
    return texte;
}

QByteArray LireChapitreVersets(Conteneur& conteneur, int livre, int chapitre)
{
    return LireChapitreLie(conteneur, livre, chapitre, true);
}

QByteArray LireChapitreVersetsSansEncoche(Conteneur& conteneur, int livre, int chapitre)
{
    return LireChapitreLie(conteneur, livre, chapitre, false);
}

QByteArray LireChapitre(const QString& conteneur, int livre, int chapitre)
{
    Conteneur ouvert(conteneur);
    return LireChapitre(ouvert, livre, chapitre);
}

QByteArray LireChapitreVersets(const QString& conteneur, int livre, int chapitre)
{
    return LireChapitreLieSeul(conteneur, livre, chapitre, true);
}

QByteArray LireChapitreVersetsSansEncoche(const QString& conteneur, int livre, int chapitre)
{
    return LireChapitreLieSeul(conteneur, livre, chapitre, false);
}

long CalculerPointeursCommentaires(const QByteArray& texte, TableEntrees& debuts, TableEntrees& fins)
{
    debuts.fill(-1);
    fins.fill(-1);
    long plusGrand = 0;
    const qint64 n = texte.size();
    ParcourirMarqueurs(texte, [&](const MarqueurEntree& m) {
        const int numero = qMin(m.numero, NombreEntreesMax);
        if (numero >= 1) {
            debuts[size_t(numero - 1)] = DebutContenu(texte, m);
            const qint64 suivant = ChercherMarqueur(texte, m.guillemet);
            fins[size_t(numero - 1)] = suivant < 0 ? n : suivant;
        }
        plusGrand = qMax<long>(plusGrand, numero);
        return true;
    });
    return plusGrand;
}

int LireMarques(int livre, int chapitre, QByteArray& texte, TableMarques& marques)
{
    marques.fill(-1);
    texte = LireChapitreMarque(livre, chapitre);
    if (texte.isNull())
        return 0;
    return CalculerCouleurs(texte, marques);
}

QByteArray EntreeVerset(const QByteArray& texte, int verset)
{
    QByteArray entree;
    ParcourirMarqueurs(texte, [&](const MarqueurEntree& m) {
        if (qMin(m.numero, data::VersetsMax) != verset)
            return true;
        const qint64 suivant = ChercherMarqueur(texte, m.guillemet);
        const qint64 fin = suivant < 0 ? texte.size() : suivant;
        entree = texte.mid(int(m.debut), int(fin - m.debut));
        return false;
    });
    return entree;
}

QByteArray LireMarque(int livre, int chapitre, int verset)
{
    return EntreeVerset(LireChapitreMarque(livre, chapitre), verset);
}

int NombreVersets(int version, int livre, int chapitre)
{
    const QByteArray texte = LireChapitre(NomFichierVersion(version), livre, chapitre);
    if (texte.isNull())
        return -1;
    return texte.count(MarqueurVerset);
}

bool ChapitreEndommage(Conteneur& conteneur, int livre, int chapitre)
{
    if (!conteneur.Valide())
        return false;
    // Past the book model, a code of the index that the table does not
    // back is the index's damage (the search says so), not a chapter's.
    return conteneur.Nomme(NomFichierChapitre(livre, chapitre).toUtf8())
        || (chapitre <= NombreChapitres(livre) && conteneur.IndexeSansEntree(livre, chapitre));
}

bool LectureEntiere::Chapitre(int chapitre, bool lu)
{
    if (lu || !ChapitreEndommage(conteneur_, livre_, chapitre))
        return false;
    if (livreIllisible_ == 0) {
        livreIllisible_ = livre_;
        chapitreIllisible_ = chapitre;
    }
    return true;
}

void LectureEntiere::VerifierLivre(int livre)
{
    Livre(livre);
    for (int c = 1; c <= NombreChapitres(livre); ++c)
        Chapitre(c, !LireChapitre(conteneur_, livre, c).isNull());
}

QString LectureEntiere::Message(int version) const
{
    if (livreIllisible_ != 0)
        return MessageChapitreIllisible(version, livreIllisible_, chapitreIllisible_);
    // No table of its own, or a refusal this record did not see.
    if (conteneur_.Endommage())
        return MessageBibleIllisible(version);
    return QString();
}

QString MessageChapitreIllisible(int version, int livre, int chapitre)
{
    return QStringLiteral("LE CHAPITRE « %1 %2 » DE LA BIBLE « %3 » EST ENDOMMAGÉ : IL NE PEUT PAS ÊTRE LU !")
        .arg(NomLivre(livre))
        .arg(chapitre)
        .arg(NomVersion(version));
}

namespace {
const char DebutLigneIllisible[] = "<p class=\"illisible\">";
} // namespace

QByteArray LigneChapitreIllisible(int livre, int chapitre)
{
    return DebutLigneIllisible
        + QStringLiteral("Le chapitre « %1 %2 » ne peut pas être lu : le fichier du module est endommagé.")
              .arg(NomLivre(livre))
              .arg(chapitre)
              .toUtf8()
        + "</p>";
}

bool EstLigneIllisible(const QByteArray& texte)
{
    return texte.startsWith(DebutLigneIllisible) && !texte.contains(MarqueurVerset);
}

SuiviIllisibles* SuiviIllisibles::courant_ = nullptr;

SuiviIllisibles::SuiviIllisibles() : precedent_(courant_)
{
    courant_ = this;
}

SuiviIllisibles::~SuiviIllisibles()
{
    courant_ = precedent_;
}

QString SuiviIllisibles::MessageCourant()
{
    return courant_ ? courant_->Message() : QString();
}

QString SuiviIllisibles::Message() const
{
    if (Vide())
        return QString();
    if (premier_.sansTable)
        return MessageBibleIllisible(premier_.version);
    return MessageChapitreIllisible(premier_.version, premier_.livre, premier_.chapitre);
}

QByteArray SuiviIllisibles::LigneCommentaire() const
{
    if (premierCommentaire_.commentaire == 0)
        return QByteArray();
    return LigneChapitreIllisible(premierCommentaire_.livre, premierCommentaire_.chapitre);
}

void SuiviIllisibles::Noter(const ChapitreIllisible& chapitre)
{
    for (SuiviIllisibles* s = courant_; s; s = s->precedent_) {
        ChapitreIllisible& premier = chapitre.commentaire != 0 ? s->premierCommentaire_ : s->premier_;
        if (premier.version == 0 && premier.commentaire == 0)
            premier = chapitre;
    }
}

bool CommentaireDisponible(int commentaire, int livre, int chapitre, int verset)
{
    const QByteArray texte = LireChapitre(NomFichierCommentaire(commentaire), livre, chapitre);
    bool trouve = false;
    ParcourirMarqueurs(texte, [&](const MarqueurEntree& m) {
        trouve = m.numero == verset;
        return !trouve;
    });
    return trouve;
}

} // namespace data

int CalculerCouleurs(const QByteArray& texte, data::TableMarques& marques)
{
    marques.fill(-1);
    int plusGrand = 0;
    ParcourirMarqueurs(texte, [&](const MarqueurEntree& m) {
        const int numero = qMin(m.numero, NombreEntreesMax);
        const qint64 contenu = DebutContenu(texte, m);
        const qint64 suivant = ChercherMarqueur(texte, m.guillemet);
        // A marker alone (at the end of the file, or right before the next
        // one) has no digit, hence no mark, as the writer drops it.
        if (numero >= 1 && contenu < (suivant < 0 ? texte.size() : suivant)) {
            const char c = texte.at(int(contenu));
            marques[size_t(numero - 1)] = short(c >= '2' && c <= '7' ? c - '0' : 1);
        }
        plusGrand = qMax(plusGrand, numero);
        return true;
    });
    return plusGrand;
}

const char* data::CouleurMarque(int marque)
{
    static const char* const couleurs[] = {"yellow", "#FF8080", "#80FF80", "#00BFFF", "orange", "violet", "#A0A0A0"};
    return marque >= 1 && marque <= 7 ? couleurs[marque - 1] : "";
}

void InsererMarque(short marque, QByteArray& sortie)
{
    // The class lets the style sheet set the text, links and numbers that
    // read on the mark's colour in the chosen theme; the colour itself
    // stays in the tag, so that a page keeps its marks whatever sheet it
    // meets.
    if (marque >= 1 && marque <= 7) {
        sortie.append("<span class=\"marque");
        sortie.append(char('0' + marque));
        sortie.append("\" style=\"background-color:");
    } else {
        sortie.append("<span style=\"background-color:");
    }
    sortie.append(data::CouleurMarque(marque));
    sortie.append("\">");
}
