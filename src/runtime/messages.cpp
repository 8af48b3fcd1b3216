#include "runtime/messages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>

#include <cerrno>
#include <cstdio>

namespace outils {

namespace {
GestionnaireMessage gestionnaireMessage;
GestionnaireQuestion gestionnaireQuestion;
QString dernierMessage;
int echecsEcriture = 0;
int echecsSignales = 0;
bool ecritureSignalee = false;
bool placePriseSignalee = false;
// The errno of the last failed write, 0 when none has failed.
int erreurEcriture = 0;
// The newest MessagesRetenus alive.
MessagesRetenus* retenus = nullptr;

// Taken first thing: anything called after the failure may change errno.
void NoterErreurEcriture()
{
    erreurEcriture = errno != 0 ? errno : -1;
}
}

namespace {

const QChar EspaceFine(0x202F);

bool SigneDouble(QChar c)
{
    return c == QLatin1Char(';') || c == QLatin1Char(':') || c == QLatin1Char('!') || c == QLatin1Char('?')
        || c == QChar(0x00BB);
}

// Whether the sign at `i` ends what stands before it, as punctuation does:
// at the end of the text, before a blank or another sign; not inside a
// word, a path or an address ("C :/dossier", "ftp ://", "a ?b").
bool SigneFinal(const QString& t, int i)
{
    if (t.at(i) == QChar(0x00BB) || i + 1 >= t.size())
        return true;
    const QChar apres = t.at(i + 1);
    if (apres.isSpace() || SigneDouble(apres))
        return true;
    if (apres.isLetterOrNumber())
        return false;
    static const QString collants = QStringLiteral("/\\.=&#%~_-+@");
    return !collants.contains(apres);
}

// Whether the tag that ends at `fin` (its '>') breaks the line of rich
// text: what follows it starts a line.
bool CoupeLaLigne(const QString& t, int debut, int fin)
{
    QString nom = t.mid(debut + 1, fin - debut - 1).trimmed().toLower();
    if (nom.startsWith(QLatin1Char('/')))
        nom.remove(0, 1);
    nom = nom.section(QRegularExpression(QStringLiteral("[\\s/]")), 0, 0);
    static const QStringList blocs = {"br", "p", "div", "li", "ul", "ol", "table", "tr", "td", "h1", "h2", "h3",
                                      "h4", "h5", "h6", "hr", "center", "blockquote", "pre"};
    return blocs.contains(nom);
}

} // namespace

QString Typographier(const QString& texte, bool riche)
{
    const QString& t = texte;
    const int n = t.size();
    QString r;
    r.reserve(n);
    // The blanks t[debut, fin) as the narrow no-break space. Rich text's
    // reader turns a bare one into an ordinary blank, which breaks the
    // line: there it stands in a span that keeps its blanks as they are.
    auto fines = [&](int debut, int fin) {
        if (riche)
            r += QLatin1String("<span style=\"white-space:pre\">");
        r += QString(fin - debut, EspaceFine);
        if (riche)
            r += QLatin1String("</span>");
    };
    // Whether the character before a position is a word's (not the start
    // of a line), and where the tags of rich text stand.
    bool apresMot = false;
    for (int i = 0; i < n;) {
        const QChar c = t.at(i);
        if (riche && c == QLatin1Char('<')) {
            // A '<' that opens no tag is a sign of the text.
            const int fin = t.indexOf(QLatin1Char('>'), i);
            if (fin > i) {
                if (CoupeLaLigne(t, i, fin))
                    apresMot = false;
                r += t.midRef(i, fin + 1 - i);
                i = fin + 1;
                continue;
            }
        }
        if (c != QLatin1Char(' ')) {
            r += c;
            if (c == QChar(0x00AB)) {
                // The blanks that follow « up to a word.
                int j = i + 1;
                while (j < n && t.at(j) == QLatin1Char(' '))
                    ++j;
                if (j > i + 1 && j < n && !t.at(j).isSpace())
                    fines(i + 1, j);
                else
                    r += t.midRef(i + 1, j - i - 1);
                apresMot = true;
                i = j;
                continue;
            }
            apresMot = !c.isSpace();
            ++i;
            continue;
        }
        // A run of blanks: before a sign that ends the words before it.
        int j = i;
        while (j < n && t.at(j) == QLatin1Char(' '))
            ++j;
        if (apresMot && j < n && SigneDouble(t.at(j)) && SigneFinal(t, j))
            fines(i, j);
        else
            r += t.midRef(i, j - i);
        apresMot = false;
        i = j;
    }
    return r;
}

MessagesRetenus::MessagesRetenus()
    : precedent_(retenus)
{
    retenus = this;
}

MessagesRetenus::~MessagesRetenus()
{
    retenus = precedent_;
}

void Message(const QString& texte)
{
    dernierMessage = texte;
    if (retenus) {
        retenus->textes_ << texte;
        return;
    }
    // A copy is called: the box it shows runs an event loop, in which a
    // signal's end of the run installs other handlers over this one.
    if (const GestionnaireMessage gestionnaire = gestionnaireMessage)
        gestionnaire(texte);
    else
        std::fprintf(stderr, "%s\n", texte.toUtf8().constData());
}

bool Question(const QString& texte)
{
    if (retenus) {
        retenus->textes_ << texte;
        return false;
    }
    if (const GestionnaireQuestion gestionnaire = gestionnaireQuestion)
        return gestionnaire(texte);
    std::fprintf(stderr, "%s\n", texte.toUtf8().constData());
    return false;
}

void InstallerGestionnaireMessage(GestionnaireMessage gestionnaire)
{
    gestionnaireMessage = std::move(gestionnaire);
}

void InstallerGestionnaireQuestion(GestionnaireQuestion gestionnaire)
{
    gestionnaireQuestion = std::move(gestionnaire);
}

QString DernierMessage()
{
    return dernierMessage;
}

void EffacerDernierMessage()
{
    dernierMessage.clear();
}

void SignalerEcritureImpossible()
{
    NoterErreurEcriture();
    ++echecsEcriture;
    ++echecsSignales;
    if (ecritureSignalee)
        return;
    ecritureSignalee = true;
    MessageDiffere(MessageEcritureImpossible());
}

void SignalerPlacePrise(const QString& texte)
{
    if (placePriseSignalee)
        return;
    placePriseSignalee = true;
    MessageDiffere(texte);
}

void CompterEchecEcriture()
{
    NoterErreurEcriture();
    ++echecsEcriture;
}

void MessageDiffere(const QString& texte)
{
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [texte] { Message(texte); });
    else
        Message(texte);
}

QString MessageEcritureImpossible()
{
    return QStringLiteral("LE DOSSIER DES RESSOURCES NE PEUT PAS ÊTRE ÉCRIT !");
}

QString RaisonEcritureImpossible()
{
    return erreurEcriture != 0 ? RaisonErreurEcriture(erreurEcriture) : QString();
}

QString RaisonErreurEcriture(int erreur)
{
    switch (erreur) {
    case ENOSPC:
        return QStringLiteral("le disque est plein");
    case EDQUOT:
        return QStringLiteral("l'espace permis à l'utilisateur sur ce disque est épuisé");
    case EFBIG:
        return QStringLiteral("la taille permise aux fichiers est dépassée");
    case EACCES:
    case EPERM:
        return QStringLiteral("le programme n'a pas le droit d'écrire dans le dossier des ressources");
    case EROFS:
        return QStringLiteral("le disque n'accepte que la lecture");
    case EIO:
        return QStringLiteral("le disque a signalé une erreur d'écriture");
    case ENOMEM:
        return QStringLiteral("la mémoire manque");
    default:
        return QStringLiteral("le système a refusé l'écriture");
    }
}

int EchecsEcriture()
{
    return echecsEcriture;
}

int EchecsSignales()
{
    return echecsSignales;
}

void OublierEchecsEcriture()
{
    echecsEcriture = 0;
    echecsSignales = 0;
    ecritureSignalee = false;
    placePriseSignalee = false;
    erreurEcriture = 0;
}

} // namespace outils
