#include "search/chapitres.h"

#include "model/livres.h"
#include "modules/lecteurs.h"

#include <cstring>

namespace find {

ChapitresConteneur::ChapitresConteneur(QIODevice& conteneur) : m_conteneur(conteneur) {}

ChapitresConteneur::ChapitresConteneur(const QString& chemin) : m_conteneur(chemin) {}

void ChapitresConteneur::Lire(int livre, int chapitre)
{
    if (livre == m_livre && chapitre == m_chapitre)
        return;
    m_livre = livre;
    m_chapitre = chapitre;
    m_texte = m_conteneur.Lire(data::NomFichierChapitre(livre, chapitre).toUtf8());
    m_endommage = m_texte.isNull() && data::ChapitreEndommage(m_conteneur, livre, chapitre);
    m_marqueurs.clear();
    m_suite = 1;
    m_tousTrouves = false;
}

QByteArray ChapitresConteneur::Chapitre(int livre, int chapitre)
{
    Lire(livre, chapitre);
    return m_texte;
}

bool ChapitresConteneur::Verset(int livre, int chapitre, int verset, int& debut, int& fin)
{
    Lire(livre, chapitre);
    const QByteArray& texte = m_texte;
    if (texte.isNull() || verset < 1)
        return false;
    // Found from their 'v', far rarer in module text than the '<' of its
    // many tags, and only as far as the verses asked for: a search asks for
    // a chapter's verses in order, and the text after the last is not gone
    // through.
    const char* const debutTexte = texte.constData();
    const char* const finTexte = debutTexte + texte.size();
    while (!m_tousTrouves && m_marqueurs.size() <= verset) {
        const char* p = debutTexte + m_suite;
        for (; finTexte - p > 2; ++p) {
            p = static_cast<const char*>(std::memchr(p, 'v', size_t(finTexte - p - 2)));
            if (!p)
                break;
            if (p[-1] == '<' && p[1] == '/' && p[2] == '>')
                break;
        }
        if (p && finTexte - p > 2) {
            m_marqueurs.append(int(p - 1 - debutTexte));
            m_suite = int(p + 1 - debutTexte);
        } else {
            m_marqueurs.append(texte.size());
            m_tousTrouves = true;
        }
    }
    if (verset >= m_marqueurs.size())
        return false;
    debut = m_marqueurs.at(verset - 1);
    fin = m_marqueurs.at(verset);
    return true;
}

} // namespace find
