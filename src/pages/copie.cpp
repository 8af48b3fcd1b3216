#include "pages/copie.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "model/references.h"
#include "modules/balisage.h"
#include "modules/conteneur.h"
#include "modules/lecteurs.h"
#include "pages/lieuxabsents.h"
#include "pages/pagesentrees.h"
#include "pages/pagesreferences.h"
#include "pages/squelette.h"

#include <cstring>

namespace {

class Convertisseur {
public:
    Convertisseur(const QByteArray& html) : m_html(html), m_capacite(2 * qint64(html.size()) + 1023)
    {
        m_sortie.reserve(int(qMin<qint64>(m_capacite, html.size() + 256)));
    }

    // `apresEntete`: the text follows a copy header on its line (a
    // reference copy), so that a heading that opens it goes to a line of
    // its own, as it would after any text.
    QByteArray convertir(const QByteArray& entete, bool apresEntete = false)
    {
        m_apresEntete = apresEntete;
        if (!entete.isEmpty()) {
            ecrire(entete);
            ecrire("\n");
        }
        const char* s = m_html.constData();
        const int n = m_html.size();
        int i = 0;
        while (i < n) {
            const char c = s[i];
            if (c == '&')
                i = entite(i);
            else if (c == '<')
                i = balise(i);
            else if (c == '\r' || c == '\n')
                ++i;
            else {
                // A run of plain bytes goes out in one piece.
                int fin = i + 1;
                while (fin < n && s[fin] != '&' && s[fin] != '<' && s[fin] != '\r' && s[fin] != '\n')
                    ++fin;
                texte(QByteArray::fromRawData(s + i, fin - i));
                i = fin;
            }
        }
        // The copy ends on its last text, not on the line breaks of its
        // structure.
        for (int k = 0; k < 5 && !m_sortie.isEmpty(); ++k) {
            const char d = m_sortie.at(m_sortie.size() - 1);
            if (d != ' ' && d != '\r' && d != '\n')
                break;
            m_sortie.chop(1);
        }
        return m_sortie;
    }

private:
    void ecrire(const QByteArray& octets)
    {
        const qint64 place = m_capacite - m_sortie.size();
        if (place <= 0)
            return;
        m_sortie += octets.size() <= place ? octets : octets.left(int(place));
    }
    void texte(const QByteArray& octets)
    {
        ecrire(octets);
        m_ligne = true;
    }
    void saut(const char* octets = "\n")
    {
        ecrire(octets);
        m_ligne = false;
    }
    void sautSiLigne()
    {
        if (m_ligne)
            saut();
    }
    void sautAvantTitre()
    {
        if (m_ligne || (m_apresEntete && m_sortie.isEmpty()))
            saut();
    }

    bool commencePar(int i, const char* motif) const
    {
        const int l = int(std::strlen(motif));
        return i + l <= m_html.size() && std::memcmp(m_html.constData() + i, motif, size_t(l)) == 0;
    }

    // A character reference gives the character the page shows for it, but
    // a no-break space a plain blank: the clipboard text is for typing on.
    // A line end it stands for is dropped as the source's own are; a '&'
    // that begins none is copied as it stands.
    int entite(int i)
    {
        balisage::CodesReference codes;
        const qint64 fin =
            balisage::LireReference(m_html.constData(), i, m_html.size(), balisage::Contexte::Texte, codes);
        if (fin < 0) {
            texte("&");
            return i + 1;
        }
        texte(Caracteres(codes));
        return int(fin);
    }

    static QByteArray Caracteres(const balisage::CodesReference& codes)
    {
        QByteArray octets;
        for (int k = 0; k < codes.nombre; ++k) {
            const uint code = codes.code[k];
            if (code == 0xA0)
                octets += ' ';
            else if (code != '\r' && code != '\n')
                balisage::AjouterUtf8(code, octets);
        }
        return octets;
    }

    // After a tag: the position just past its '>' (the end when none).
    int apresChevron(int i) const
    {
        const int f = m_html.indexOf('>', i);
        return f < 0 ? m_html.size() : f + 1;
    }

    // The bytes up to the next '<', copied as they are (line breaks too),
    // their references read.
    int copierJusquaBalise(int i)
    {
        int f = m_html.indexOf('<', i);
        if (f < 0)
            f = m_html.size();
        QByteArray octets;
        for (int k = i; k < f;) {
            balisage::CodesReference codes;
            const qint64 fin = m_html.at(k) == '&'
                ? balisage::LireReference(m_html.constData(), k, f, balisage::Contexte::Texte, codes)
                : -1;
            if (fin < 0) {
                octets += m_html.at(k++);
                continue;
            }
            octets += Caracteres(codes);
            k = int(fin);
        }
        ecrire(octets);
        return f;
    }

    int balise(int i)
    {
        struct Forme {
            const char* texte;
            int action;
        };
        enum {
            Cn, Note, Nn, Sr, Span, FinSpan, FinP, FinH1, FinH2, FinH3, PNote, P, H1, H2, H3, Br, H4, FinH4
        };
        static const Forme formes[] = {
            {"<span class=\"cn\">", Cn},  {"<span class=\"note\">", Note}, {"<span class=\"nn\">", Nn},
            {"<span class=\"sr\">", Sr},  {"<span>", Span},                {"</span>", FinSpan},
            {"</p>", FinP},               {"</h1>", FinH1},                {"</h2>", FinH2},
            {"</h3>", FinH3},             {"<p class=\"note\">", PNote},   {"<p>", P},
            {"<h1>", H1},                 {"<h2>", H2},                    {"<h3>", H3},
            {"<br>", Br},                 {"<br/>", Br},                   {"<br />", Br},
            // Headings that open no section (a stanza's letter, a colophon,
            // the editor's words on the text): a line of their own, without
            // marks.
            {"<h4>", H4},                 {"<h5>", H4},                    {"<h6>", H4},
            {"</h4>", FinH4},             {"</h5>", FinH4},                {"</h6>", FinH4},
        };
        for (const Forme& f : formes) {
            if (!commencePar(i, f.texte))
                continue;
            const int suite = i + int(std::strlen(f.texte));
            switch (f.action) {
            case Cn:
                ecrire("#");
                m_ligne = true;
                return apresChevron(copierJusquaBalise(suite));
            case Nn:
                ecrire("(");
                {
                    const int fin = copierJusquaBalise(suite);
                    ecrire(")");
                    m_ligne = true;
                    return apresChevron(fin);
                }
            case Note:
                ecrire("[");
                m_note = 1;
                break;
            case Sr:
                m_ligne = true;
                ecrire("{");
                m_renvoi = true;
                break;
            case Span:
                if (m_note > 0)
                    ++m_note;
                break;
            case FinSpan:
                if (m_note == 1) {
                    ecrire("]");
                    m_note = 0;
                } else if (m_note > 1) {
                    --m_note;
                }
                if (m_renvoi) {
                    ecrire("}");
                    m_renvoi = false;
                }
                break;
            case FinP:
                if (m_paragrapheNote) {
                    ecrire("]");
                    m_paragrapheNote = false;
                }
                sautSiLigne();
                break;
            case FinH1:
                ecrire(">>>");
                if (m_ligne)
                    saut("\r\n");
                break;
            case FinH2:
                ecrire(">>");
                sautSiLigne();
                break;
            case FinH3:
                ecrire(">");
                sautSiLigne();
                break;
            case PNote:
                sautSiLigne();
                m_paragrapheNote = true;
                ecrire("[");
                break;
            case P:
                sautSiLigne();
                m_paragrapheNote = false;
                break;
            case H1:
            case H2:
            case H3:
                sautAvantTitre();
                ecrire(f.action == H1 ? "<<<" : f.action == H2 ? "<<" : "<");
                break;
            case H4:
                sautAvantTitre();
                break;
            case FinH4:
                sautSiLigne();
                break;
            case Br:
                sautSiLigne();
                break;
            }
            return suite;
        }
        return apresChevron(i);
    }

    const QByteArray& m_html;
    const qint64 m_capacite;
    QByteArray m_sortie;
    bool m_ligne = false;
    int m_note = 0;
    bool m_paragrapheNote = false;
    bool m_renvoi = false;
    bool m_apresEntete = false;
};

} // namespace

namespace data {

QByteArray FiltrerTexte(const QByteArray& entete, const QByteArray& html)
{
    return Convertisseur(html).convertir(entete);
}

QByteArray LireReferenceSansMarqueurs(int version, const QByteArray& references, bool avecVersion, bool* lu,
                                      pages::Lieu* absente)
{
    if (lu)
        *lu = false;
    bool absenteVue = false;
    const QList<PartieListe> parties = PartiesListe(references);
    for (const PartieListe& p : parties)
        if (p.livre == 0)
            return QByteArray();
    const QByteArray v = NomVersionUtf8(version);
    QByteArray copie("");
    bool premiere = true;
    for (const PartieListe& p : parties) {
        const int livre = p.livre;
        const QByteArray& partie = p.partie;
        const QByteArray b = NomLivre(livre).toUtf8();
        if (!premiere)
            copie += "\n\n";
        premiere = false;
        const QByteArray h = pages::RegleTiret(partie);
        if (avecVersion)
            copie += partie.isEmpty() ? pages::Format("<<<%s – %s>>>", {v, b}) : pages::Format("<<<%s – %s %s>>>", {v, b, h});
        else
            copie += partie.isEmpty() ? pages::Format("<<<%s>>>", {b}) : pages::Format("<<<%s %s>>>", {b, h});
        // A book the version lacks says so once where its text would
        // stand, and counts as text.
        const QByteArray livreAbsent = pages::AvisLivreAbsent(version, livre);
        if (!livreAbsent.isEmpty()) {
            copie += Convertisseur(livreAbsent).convertir(QByteArray(), true);
            if (lu)
                *lu = true;
            continue;
        }
        // Every passage the page shows of the part, each verse of a list
        // ("3.16,18") on a line of its own under the part's header; one the
        // module lacks says so in its place, but is no text; one held
        // without text (empty chapter files) adds nothing.
        bool ligne = false;
        for (const QByteArray& passage : PassagesPartie(partie)) {
            const QByteArray lue = LireReferenceSansMarqueurs(version, livre, passage);
            QByteArray texte;
            if (!lue.isEmpty()) {
                texte = Convertisseur(lue).convertir(QByteArray(), !ligne);
                if (lu)
                    *lu = true;
            } else if (lue.isNull()) {
                const pages::Lieu lieu = pages::LieuReference(livre, passage);
                texte = FiltrerTexte(QByteArray(), pages::AvisAbsence(version, lieu));
                if (absente && !absenteVue) {
                    *absente = lieu;
                    absenteVue = true;
                }
            }
            if (texte.isEmpty())
                continue;
            if (ligne)
                copie += '\n';
            copie += texte;
            ligne = true;
        }
    }
    return copie;
}

namespace {

// The copy of a text read, or the refusal of what the version lacks (a
// null text). A place the version holds without text (empty chapter
// files) has nothing to copy, and is not one it lacks.
CopieBible Copie(const QByteArray& entete, const QByteArray& texte, int version, const pages::Lieu& lieu)
{
    if (texte.isNull())
        return {QByteArray(), pages::MessageAbsence(version, lieu)};
    if (texte.isEmpty())
        return {QByteArray(), QString()};
    return {FiltrerTexte(entete, texte), QString()};
}

} // namespace

CopieBible CopieChapitre(int version, int livre, int chapitre)
{
    return Copie(EnteteChapitre(version, livre, chapitre), LireChapitre(NomFichierVersion(version), livre, chapitre),
                 version, pages::LieuChapitre(livre, chapitre));
}

CopieBible CopieLivre(int version, int livre)
{
    return Copie(EnteteLivre(version, livre), LireLivreSansMarqueurs(NomFichierVersion(version), livre), version,
                 pages::LieuLivre(livre));
}

CopieBible CopieVerset(int version, int livre, int chapitre, int verset)
{
    return Copie(EnteteVerset(version, livre, chapitre, verset),
                 LireVersetSansMarqueurs(NomFichierVersion(version), livre, chapitre, verset), version,
                 pages::LieuVerset(livre, chapitre, verset));
}

CopieBible CopiePassage(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2)
{
    // A book the version lacks: what the page says in its place.
    QByteArray texte = LireReferenceSansMarqueurs(version, livre, chapitre1, verset1, chapitre2, verset2);
    if (texte.isNull()) {
        const QByteArray absent = pages::AvisLivreAbsent(version, livre);
        if (!absent.isEmpty())
            texte = absent;
    }
    return Copie(EntetePassage(version, livre, chapitre1, verset1, chapitre2, verset2), texte, version,
                 pages::LieuPassage(livre, chapitre1, verset1, chapitre2, verset2));
}

CopieBible CopieReference(int version, const QByteArray& references, bool avecVersion)
{
    bool lu = false;
    pages::Lieu absente;
    const QByteArray copie = LireReferenceSansMarqueurs(version, references, avecVersion, &lu, &absente);
    if (copie.isNull() || lu)
        return {copie, QString()};
    // Headers and sentences alone are no copy: the first passage the
    // version lacks is said; parts all held without text have nothing to
    // copy.
    if (absente.livre == 0)
        return {QByteArray(""), QString()};
    return {QByteArray(""), pages::MessageAbsence(version, absente)};
}

QByteArray TexteDictionnaire(int dictionnaire, const QByteArray& sousDossier, const QByteArray& entree)
{
    const QByteArray texte = LireFichier(NomFichierDictionnaire(dictionnaire), sousDossier + "/" + entree + ".html");
    if (texte.isEmpty())
        return QByteArray();
    return FiltrerTexte(QByteArray(), texte);
}

QByteArray TexteCommentaire(int commentaire, const QByteArray& reference)
{
    // A reference without its '.' names no verse: nothing to copy.
    const QByteArray texte = pages::LireEntreeCommentaire(commentaire, pages::DecouperReferenceEntree(reference));
    if (texte.isEmpty())
        return QByteArray();
    return FiltrerTexte(QByteArray(), texte);
}

QString RefusCopieCommentaire(int commentaire, const QByteArray& reference, const SuiviIllisibles& suivi)
{
    const QByteArray ligne = suivi.LigneCommentaire();
    if (!ligne.isNull())
        return QString::fromUtf8(FiltrerTexte(QByteArray(), ligne)).trimmed();
    const QString nom = NomCommentaire(commentaire);
    if (!Conteneur(NomFichierCommentaire(commentaire)).Valide())
        return QStringLiteral("LE COMMENTAIRE « %1 » NE PEUT PAS ÊTRE LU : SON FICHIER EST ABSENT, VIDE OU "
                              "ENDOMMAGÉ !")
            .arg(nom);
    return QStringLiteral("ENTRÉE « %1 » INEXISTANTE DANS LE COMMENTAIRE « %2 » !")
        .arg(QString::fromUtf8(reference), nom);
}

QByteArray EnteteChapitre(int version, int livre, int chapitre)
{
    return pages::Format("<<<%s – %s %d>>>", {NomVersionUtf8(version), NomLivre(livre).toUtf8(), chapitre});
}

QByteArray EnteteLivre(int version, int livre)
{
    return pages::Format("<<<%s – %s>>>", {NomVersionUtf8(version), NomLivre(livre).toUtf8()});
}

QByteArray EnteteVerset(int version, int livre, int chapitre, int verset)
{
    return pages::Format("<<<%s – %s %d.%d>>>", {NomVersionUtf8(version), NomLivre(livre).toUtf8(), chapitre, verset});
}

QByteArray EntetePassage(int version, int livre, int chapitre1, int verset1, int chapitre2, int verset2)
{
    return pages::Format("<<<%s – %s %d.%d–%d.%d>>>",
                         {NomVersionUtf8(version), NomLivre(livre).toUtf8(), chapitre1, verset1, chapitre2, verset2});
}

QByteArray EnteteNote(int livre, int chapitre, int verset)
{
    return pages::Format("<<<Note %s %d.%d>>>", {NomLivre(livre).toUtf8(), chapitre, verset});
}

} // namespace data
