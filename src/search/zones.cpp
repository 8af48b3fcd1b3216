#include "search/zones.h"

#include <QStringList>

namespace find {
namespace zones {

namespace {

enum Profondeur { Inchangee, Plus, Moins };

struct Regle {
    QLatin1String balise;
    int courante;  // -1: unchanged
    int sauvee;    // -1: unchanged
    Profondeur profondeur;
    bool intro;
};

const Regle Regles[] = {
    {QLatin1String("<h1>"), Titre, Titre, Inchangee, false},
    {QLatin1String("<h2>"), Titre, Titre, Inchangee, false},
    {QLatin1String("<h3>"), Titre, Titre, Inchangee, false},
    {QLatin1String("<h4>"), Titre, Titre, Inchangee, false},
    {QLatin1String("<h5>"), Titre, Titre, Inchangee, false},
    {QLatin1String("<h6>"), Titre, Titre, Inchangee, false},
    {QLatin1String("</h1>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("</h2>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("</h3>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("</h4>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("</h5>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("</h6>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("<span class=\"vn\">"), Numero, -1, Plus, false},
    {QLatin1String("<span class=\"cn\">"), Numero, -1, Plus, false},
    {QLatin1String("<span class=\"nn\">"), Note, -1, Plus, false},
    {QLatin1String("<span class=\"note\">"), Note, -1, Plus, false},
    {QLatin1String("<span class=\"intro\">"), -1, -1, Plus, true},
    {QLatin1String("<span class=\"sr\">"), Encart, -1, Plus, false},
    {QLatin1String("<span class=\"box\">"), Encart, -1, Plus, false},
    {QLatin1String("</span>"), -1, -1, Moins, false},
    {QLatin1String("<p>"), TexteVerset, TexteVerset, Inchangee, false},
    {QLatin1String("<p class=\"note\">"), Note, Note, Inchangee, false},
    {QLatin1String("<p class=\"sr\">"), Encart, Encart, Inchangee, false},
    {QLatin1String("<p class=\"box\">"), Boite, Boite, Inchangee, false},
    {QLatin1String("</p>"), TexteVerset, TexteVerset, Inchangee, false},
};

} // namespace

void Etat::Balise(const QString& texte, int i)
{
    const QStringRef reste = texte.midRef(i);
    for (const Regle& r : Regles) {
        if (!reste.startsWith(r.balise))
            continue;
        if (r.courante >= 0)
            m_courante = Zone(r.courante);
        if (r.sauvee >= 0)
            m_sauvee = Zone(r.sauvee);
        if (r.profondeur == Plus) {
            ++m_profondeur;
        } else if (r.profondeur == Moins) {
            if (m_profondeur > 0)
                --m_profondeur;
            if (m_profondeur == 0) {
                m_courante = m_sauvee;
                m_intro = false;
            }
        }
        if (r.intro)
            m_intro = true;
        return;
    }
}

QString FormeNormale(const QStringRef& mot)
{
    return SupprimerLesAccents(mot.toString().toLower());
}

} // namespace zones
} // namespace find
