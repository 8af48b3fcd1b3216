#include "search/chapitres.h"

#include "model/livres.h"
#include "modules/conteneur.h"
#include "modules/conteneur_interne.h"

#include <cstring>

namespace find {

ChapitresConteneur::ChapitresConteneur(QIODevice& conteneur) : m_conteneur(conteneur)
{
    const QByteArray table = lecture::LireTable(conteneur);
    m_valide = !table.isEmpty();
    // As the entry lookup of the container does: the first entry of a name
    // wins, and a name without a usable address has no entry.
    lecture::ParcourirTable(table, [&](const QByteArray& nom, bool trouvee, qint64 adresse) {
        if (!m_adresses.contains(nom))
            m_adresses.insert(nom, trouvee && adresse > 0 ? adresse : 0);
        return true;
    });
}

QByteArray ChapitresConteneur::Chapitre(int livre, int chapitre)
{
    if (livre == m_livre && chapitre == m_chapitre)
        return m_texte;
    m_livre = livre;
    m_chapitre = chapitre;
    const qint64 adresse = m_adresses.value(data::NomFichierChapitre(livre, chapitre).toUtf8());
    m_texte = adresse > 0 ? data::LireFichier(m_conteneur, adresse) : QByteArray();
    return m_texte;
}

namespace {

// Position of the next verse marker from `debut`, or -1.
int Marqueur(const QByteArray& texte, int debut)
{
    const char* d = texte.constData();
    const int n = texte.size();
    for (int p = debut; p + 4 <= n;) {
        const void* c = std::memchr(d + p, '<', size_t(n - p));
        if (!c)
            return -1;
        p = int(static_cast<const char*>(c) - d);
        if (p + 4 <= n && std::memcmp(d + p, "<v/>", 4) == 0)
            return p;
        ++p;
    }
    return -1;
}

} // namespace

QByteArray CouperVerset(const QByteArray& chapitre, int verset)
{
    if (verset < 1)
        return QByteArray();
    int debut = -4;
    for (int v = 0; v < verset; ++v) {
        debut = Marqueur(chapitre, debut + 4);
        if (debut < 0)
            return QByteArray();
    }
    int fin = Marqueur(chapitre, debut + 4);
    if (fin < 0)
        fin = chapitre.size();
    return chapitre.mid(debut, fin - debut);
}

} // namespace find
