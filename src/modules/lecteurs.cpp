#include "modules/lecteurs.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/entrees.h"
#include "notes/lecteursnotes.h"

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

// Verse links around every number span; with the tables, note ticks and
// mark spans as well.
QByteArray AjouterLiensVersets(const QByteArray& texte, int version, int livre, int chapitre,
                               const TableEntrees* notes, const TableMarques* marques)
{
    const char* s = texte.constData();
    const qint64 n = texte.size();
    const QByteArray prefixe = "<a href=\"n*" + QByteArray::number(version) + '*' + QByteArray::number(livre)
        + '*' + QByteArray::number(chapitre) + '*';
    const bool complet = notes && marques;

    QByteArray sortie;
    sortie.reserve(int(qMin<qint64>(n + n / 4 + 1024, INT_MAX / 2)));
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
    return sortie;
}

QByteArray LireChapitreLie(Conteneur& conteneur, int livre, int chapitre, bool avecEncoches)
{
    const QByteArray texte = LireChapitre(conteneur, livre, chapitre);
    if (texte.isNull())
        return QByteArray();
    const int version = VersionConteneur(conteneur.Chemin());
    if (!avecEncoches)
        return AjouterLiensVersets(texte, version, livre, chapitre, nullptr, nullptr);

    TableEntrees debuts, fins;
    debuts.fill(-1);
    fins.fill(-1);
    const QByteArray notes = LireChapitreNote(livre, chapitre);
    if (!notes.isNull())
        CalculerPointeursCommentaires(notes, debuts, fins);
    TableMarques marques;
    QByteArray fichierMarques;
    LireMarques(livre, chapitre, fichierMarques, marques);
    return AjouterLiensVersets(texte, version, livre, chapitre, &debuts, &marques);
}

} // namespace

namespace data {

QByteArray LireChapitre(Conteneur& conteneur, int livre, int chapitre)
{
    return conteneur.Lire(NomFichierChapitre(livre, chapitre).toUtf8());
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
    Conteneur ouvert(conteneur);
    return LireChapitreVersets(ouvert, livre, chapitre);
}

QByteArray LireChapitreVersetsSansEncoche(const QString& conteneur, int livre, int chapitre)
{
    Conteneur ouvert(conteneur);
    return LireChapitreVersetsSansEncoche(ouvert, livre, chapitre);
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
            debuts[size_t(numero - 1)] = qMin(m.guillemet + 3, n);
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
        if (qMin(m.numero, 176) != verset)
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

int DernierChapitre(Conteneur& conteneur, int livre)
{
    for (int c = NombreChapitres(livre); c >= 1; --c) {
        if (conteneur.Nomme(NomFichierChapitre(livre, c).toUtf8()))
            return c;
    }
    return 0;
}

int ChapitreManquant(Conteneur& conteneur, int livre)
{
    // Without a table none of its chapters can be read.
    if (!conteneur.Valide())
        return 1;
    LectureEntiere lecture(conteneur);
    lecture.VerifierLivre(livre);
    return lecture.ChapitreManquant();
}

int LectureEntiere::Livre(int livre)
{
    livre_ = livre;
    dernier_ = conteneur_.Valide() ? DernierChapitre(conteneur_, livre) : -1;
    // A book the version holds, of which the table names no chapter.
    if (dernier_ == 0)
        Noter(1);
    return dernier_;
}

void LectureEntiere::Chapitre(int chapitre, bool lu)
{
    // Past the version's last chapter of the book, none is missing.
    if (!lu && chapitre <= dernier_)
        Noter(chapitre);
}

void LectureEntiere::Noter(int chapitre)
{
    if (livreManquant_ == 0) {
        livreManquant_ = livre_;
        chapitreManquant_ = chapitre;
    }
}

void LectureEntiere::VerifierLivre(int livre)
{
    const int dernier = Livre(livre);
    for (int c = 1; c <= dernier; ++c)
        Chapitre(c, !LireChapitre(conteneur_, livre, c).isNull());
}

QString LectureEntiere::Message(int version) const
{
    if (!conteneur_.Endommage() && livreManquant_ == 0)
        return QString();
    return MessageChapitreManquant(conteneur_, version, livreManquant_, chapitreManquant_);
}

QString MessageChapitreManquant(const Conteneur& conteneur, int version, int livre, int chapitre)
{
    if (conteneur.Endommage())
        return MessageBibleIllisible(version);
    return QStringLiteral("LA BIBLE « %1 » NE PEUT PAS ÊTRE LUE EN ENTIER : IL LUI MANQUE LE CHAPITRE « %2 %3 » !")
        .arg(NomVersion(version), NomLivre(livre))
        .arg(chapitre);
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
        const qint64 contenu = m.guillemet + 3;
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
    sortie.append("<span style=\"background-color:");
    sortie.append(data::CouleurMarque(marque));
    sortie.append("\">");
}
