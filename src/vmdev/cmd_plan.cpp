// The reading plan and the promises:
//   vmdev page plan [-f FILTER] YYYY-MM-DD ABBR OUT.html   the plan's page of that day
//   vmdev copy plan YYYY-MM-DD ABBR                         the copy made on that day
//   vmdev page promise [-f FILTER] N ABBR OUT.html          the page of promise N (0 draws)
//   vmdev promise N                                         reference and theme title (0 draws)
// The date stands for "today": the plan's page and copy always show today.

#include "vmdev/vmdev.h"

#include "library/plan.h"
#include "library/promesses.h"
#include "runtime/horloge.h"

#include <QDate>

namespace {

QDate Date(const QString& texte)
{
    return QDate::fromString(texte, Qt::ISODate);
}

int VersionConnue(const QString& abreviation)
{
    const int version = vmdev::Version(abreviation);
    if (version == 0)
        vmdev::err() << "unknown version: " << abreviation << "\n";
    return version;
}

// A promise number 0 to 867; -1 when the text is no number, -2 when the
// number names no promise (after the message).
qint64 Numero(const QString& texte)
{
    bool nombre = false;
    const qint64 n = texte.toLongLong(&nombre);
    if (!nombre)
        return -1;
    if (n < 0 || n > data::NombrePromesses) {
        vmdev::err() << "no promise " << texte << "\n";
        return -2;
    }
    return n;
}

// The page kinds take the display options (-f) alone.
void SansMiseEnPage(const vmdev::Arguments& a)
{
    if (a.interlineaire || a.sansVersion)
        throw vmdev::Usage();
}

int pagePlan(const QStringList& arguments)
{
    return vmdev::Executer("page", [&] {
        vmdev::Arguments a(arguments);
        SansMiseEnPage(a);
        a.attendre(3);
        const QDate date = Date(a.texte());
        if (!date.isValid())
            throw vmdev::Usage();
        const int version = a.version();
        outils::FixerAujourdhui(date);
        return vmdev::ComposerPage(a.texte(), [&](const QString& page) {
            return data::AfficherBibleUnAn(version, a.filtre, page, 0);
        });
    });
}

int copiePlan(const QStringList& arguments)
{
    const QDate date = Date(arguments.value(0));
    if (arguments.size() != 2 || !date.isValid())
        return vmdev::usage("copy");
    const int version = VersionConnue(arguments.at(1));
    if (version == 0)
        return 1;
    outils::FixerAujourdhui(date);
    return vmdev::ImprimerCopie(data::TexteBibleUnAn(version));
}

int pagePromesse(const QStringList& arguments)
{
    return vmdev::Executer("page", [&] {
        vmdev::Arguments a(arguments);
        SansMiseEnPage(a);
        a.attendre(3);
        qint64 numero = Numero(a.texte());
        if (numero == -1)
            throw vmdev::Usage();
        if (numero < 0)
            return 1;
        const int version = a.version();
        QByteArray reference;
        return vmdev::ComposerPage(a.texte(), [&](const QString& page) {
            return data::AfficherPromesse(version, reference, a.filtre, numero, page);
        });
    });
}

int commandePromesse(const QStringList& arguments)
{
    qint64 numero = arguments.size() == 1 ? Numero(arguments.at(0)) : -1;
    if (numero == -1)
        return vmdev::usage("promise");
    if (numero < 0)
        return 1;
    if (numero == 0)
        numero = data::TirerPromesse();
    vmdev::out() << QString::fromUtf8(data::ReferencePromesse(numero)) << "\t"
                 << QString::fromUtf8(data::TitrePromesse(numero)) << "\n";
    return 0;
}

const VmdevGenre pageDuPlan("page", "plan", "plan YYYY-MM-DD ABBR  (the reading plan of that day)", &pagePlan);
const VmdevGenre copieDuPlan("copy", "plan", "plan YYYY-MM-DD ABBR  (the readings copied on that day)", &copiePlan);
const VmdevGenre pagePromise("page", "promise", "promise N ABBR  (promise N, 0 draws one)", &pagePromesse);
const VmdevCommande promesse("promise", "vmdev promise N  (reference and theme title of promise N; 0 draws one)",
                             &commandePromesse);

} // namespace
