#include "search/chapitres.h"

#include "modules/lecteurs.h"

#include <cstring>

namespace find {

ChapitresConteneur::ChapitresConteneur(QIODevice& conteneur) : m_conteneur(conteneur) {}

ChapitresConteneur::ChapitresConteneur(const QString& chemin) : m_conteneur(chemin) {}

QByteArray ChapitresConteneur::Chapitre(int livre, int chapitre)
{
    if (livre == m_livre && chapitre == m_chapitre)
        return m_texte;
    m_livre = livre;
    m_chapitre = chapitre;
    m_texte = data::LireChapitre(m_conteneur, livre, chapitre);
    m_marqueurs.clear();
    return m_texte;
}

bool ChapitresConteneur::Verset(int livre, int chapitre, int verset, int& debut, int& fin)
{
    const QByteArray texte = Chapitre(livre, chapitre);
    if (texte.isNull() || verset < 1)
        return false;
    if (m_marqueurs.isEmpty()) {
        // Found from their 'v', far rarer in module text than the '<' of its
        // many tags.
        const char* const debutTexte = texte.constData();
        const char* const finTexte = debutTexte + texte.size();
        for (const char* p = debutTexte + 1; finTexte - p > 2; ++p) {
            p = static_cast<const char*>(std::memchr(p, 'v', size_t(finTexte - p - 2)));
            if (!p)
                break;
            if (p[-1] == '<' && p[1] == '/' && p[2] == '>')
                m_marqueurs.append(int(p - 1 - debutTexte));
        }
        m_marqueurs.append(texte.size());
    }
    if (verset >= m_marqueurs.size())
        return false;
    debut = m_marqueurs.at(verset - 1);
    fin = m_marqueurs.at(verset);
    return true;
}

} // namespace find
