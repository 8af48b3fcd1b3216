/*
 * Conjugates each verb given as an argument, or each line of standard input read as UTF-8 when
 * there is none, printing a line with the model number and radical, then one line per form, with a
 * "-" line between verbs.
 */
#include "vmdev/vmdev.h"

#include "conjugation/conjugaison.h"

#include <QTextStream>
#include <cstdio>

namespace {

// The word is handed over as typed: the conjugator folds no case and no
// accent, and neither does this driver.
void ImprimerConjugaison(const QString& verbe)
{
    auto& out = vmdev::out();
    QString radical;
    const int modele = NumeroVerbe(verbe, radical);
    out << modele << '\t' << radical << '\n';
    // A model of 0 or less stops after that first line, so the verb gets no form lines.
    if (modele <= 0)
        return;
    FormesVerbe formes;
    ConjuguaisonsVerbe(modele, formes);
    for (const QString& terminaison : formes) {
        // An empty ending still prints an empty line, which keeps every form at its place in the
        // list.
        if (!terminaison.isEmpty())
            out << radical << terminaison;
        out << '\n';
    }
}

int commandeConjugate(const QStringList& arguments)
{
    QStringList verbes = arguments;
    if (verbes.isEmpty()) {
        QTextStream in(stdin);
        in.setCodec("UTF-8");
        QString ligne;
        while (in.readLineInto(&ligne))
            verbes << ligne;
    }
    for (int i = 0; i < verbes.size(); ++i) {
        if (i > 0)
            vmdev::out() << "-\n";
        ImprimerConjugaison(verbes.at(i));
    }
    return 0;
}

const VmdevCommande commande("conjugate", "vmdev conjugate [INFINITIVE...]  (none: one per line of stdin)",
                             &commandeConjugate);

} // namespace
