/*
 * Builds the option string that the plan and promise openers use, and copies their text to the
 * clipboard with a confirmation message.
 */
#include "library/ui/lectures.h"

#include "library/plan.h"
#include "library/promesses.h"
#include "modules/lecteurs.h"
#include "pages/ui/presse_papiers.h"
#include "runtime/messages.h"

namespace data {

QByteArray FiltreLectures(int notes)
{
    QByteArray filtre = "111111111";
    // notes 0 turns off characters 3 and 4, giving "111001111".
    if (notes == 0)
        filtre[3] = filtre[4] = '0';
    return filtre;
}

void CopierBibleUnAn(int version, qint64 decalage)
{
    SuiviIllisibles suivi;
    CopierPressePapiers(TexteBibleUnAn(version, decalage), QStringLiteral("RÉFÉRENCES COPIÉES DANS LE PRESSE-PAPIERS !"));
}

void CopierPromesse(int version, qint64 numero)
{
    SuiviIllisibles suivi;
    const QByteArray texte = TextePromesse(version, numero);
    // When CopieRefusee reports true, nothing is copied and no message is shown.
    if (CopieRefusee())
        return;
    if (texte.isNull()) {
        outils::Message(QStringLiteral("RÉFÉRENCE BIBLIQUE NON DISPONIBLE !"));
        return;
    }
    CopierPressePapiers(texte, QStringLiteral("PROMESSE COPIÉE DANS LE PRESSE-PAPIERS !"));
}

} // namespace data
