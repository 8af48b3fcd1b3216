/*
 * ParcoursTitres holds the section references of one version and a 1-based position within them.
 * Stepping back or forward stays inside the list, while ChangerVersion turns the shown reference
 * into a numeric place and looks that place up in the new list. EcrirePageTitresVierge writes the
 * blank page used when a version has no sections.
 */
#include "windows/comparison/core/parcourstitres.h"

#include "model/catalogues.h"
#include "model/livres.h"
#include "modules/conteneur.h"
#include "pages/sommaire.h"
#include "pages/squelette.h"
#include "runtime/balises.h"

namespace comparaison {

ParcoursTitres::ParcoursTitres(const QStringList& references, int valeur) : references_(references)
{
    // qMax first, then qMin: with 5 sections, 7 gives 5 and 0 gives 1, but an empty list gives 0,
    // so Valide() is false.
    valeur_ = qMin(qMax(valeur, 1), Nombre());
}

QString ParcoursTitres::Reference() const
{
    return Valide() ? references_.at(valeur_ - 1) : QString();
}

QByteArray ParcoursTitres::ReferenceAffichee() const
{
    return data::ReferenceSectionLue(Reference().toUtf8());
}

int ParcoursTitres::Precedente() const
{
    return valeur_ > 1 ? valeur_ - 1 : valeur_;
}

int ParcoursTitres::Suivante() const
{
    return valeur_ < Nombre() ? valeur_ + 1 : valeur_;
}

void ParcoursTitres::ChangerVersion(const QStringList& references)
{
    if (!Valide()) {
        references_ = references;
        valeur_ = 1;
        return;
    }
    // The place is taken before references_ is replaced, because Reference() reads the current
    // list.
    const long place = ValeurNumeriqueReference(Reference());
    references_ = references;
    valeur_ = place < 0 || references_.isEmpty() ? 1 : ValeurPlusProche(place);
}

long ParcoursTitres::ValeurNumeriqueReference(const QString& reference)
{
    const QByteArray octets = reference.toUtf8();
    const long livre = data::NumeroLivre(octets.left(3));
    int point = octets.indexOf('.');
    if (point < 0)
        point = octets.size();
    // With no '.' the rest is the chapter and the verse is 0. "GEN1.26-2.3" gives chapter 1 and
    // verse 26, since digits stop at '-': book × 1000000 + 1026.
    const long chapitre = outils::EntierC(octets.mid(3, point - 3));
    int fin = point + 1;
    while (fin < octets.size() && octets.at(fin) >= '0' && octets.at(fin) <= '9')
        ++fin;
    const long verset = point < octets.size() ? outils::EntierC(octets.mid(point + 1, fin - point - 1)) : 0;
    return livre * 1000000L + chapitre * 1000L + verset;
}

int ParcoursTitres::ValeurPlusProche(long place) const
{
    if (references_.isEmpty())
        return 1;
    for (int i = 0; i < references_.size(); ++i) {
        // The first section starting after `place` ends the search; the one before it holds the
        // place. With starts 1001, 1026 and 2004, place 1030 stops at i = 2 and returns position
        // 2.
        if (ValeurNumeriqueReference(references_.at(i)) > place)
            return i == 0 ? 1 : i;
    }
    return Nombre();
}

bool EcrirePageTitresVierge(int version, const QString& page)
{
    QByteArray texte = pages::DebutPage();
    pages::Ajouter(texte, "<title>%s (titres)</title>\n", {data::NomVersionUtf8(version)});
    texte += "</head>\n<body>\n</body>\n</html>";
    return data::EcrireFichier(page, texte);
}

} // namespace comparaison
