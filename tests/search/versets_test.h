#pragma once
// Test helper: the verse-text words of a Bible's module sources, found
// without the program's own tokeniser, for the searches to be checked
// against a plain scan of the text.

#include "model/livres.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <tuple>

struct Verset {
    int livre, chapitre, verset;
    QString reference;
    QStringList mots;  // verse-text words, lower-case, in order
    QString texte;     // the verse text, lower-case, tags taken out
};

// The parts that are not verse text are cut out with patterns, then the
// text is split at everything that is no letter or digit, the inline tags
// taken out first. Verses in book order.
inline QVector<Verset> LireVersets(const QString& dossier)
{
    QVector<Verset> versets;
    const QRegularExpression::PatternOptions o = QRegularExpression::DotMatchesEverythingOption;
    const QList<QRegularExpression> zones = {
        QRegularExpression("<h[1-6]>.*?</h[1-6]>", o),
        QRegularExpression("<span class=\"(?:vn|cn|nn|note|sr|box|intro)\">.*?</span>", o),
        QRegularExpression("<(intro|sr|box)>.*?</\\1>", o),
        QRegularExpression("<p class=\"(?:note|sr|box)\">.*?</p>", o),
    };
    const QRegularExpression balise("<[^>]*>"), entite("&[^;]*;"), marques("[\\x{0300}-\\x{036F}]"),
        separateurs("[^\\p{L}\\p{N}]+");
    // The tags that the page lays out inline part no word
    // ("<i>répon</i>dirent"), but between a letter and a digit.
    const QString enLigne = "(?:</?(?:a|abbr|b|bdi|bdo|big|cite|code|data|del|dfn|em|font|i|ins|kbd|mark|nobr|s|"
                            "samp|small|span|strike|strong|time|tt|u|var|wbr)(?:[\\s/][^>]*)?>)+";
    const QRegularExpression lettreEtChiffre("(?<=\\p{L})" + enLigne + "(?=\\p{N})|(?<=\\p{N})" + enLigne + "(?=\\p{L})",
                                             QRegularExpression::CaseInsensitiveOption),
        enLigneSeules(enLigne, QRegularExpression::CaseInsensitiveOption);
    QStringList fichiers;
    QDirIterator it(dossier, {"*.html"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        fichiers << it.next();
    for (const QString& f : fichiers) {
        const QString livreCode = QFileInfo(f).dir().dirName();
        const int livre = data::NumeroLivre(livreCode);
        const int chapitre = QFileInfo(f).baseName().toInt();
        if (livre == 0 || chapitre == 0)
            continue;
        QFile fichier(f);
        if (!fichier.open(QIODevice::ReadOnly))
            continue;
        QString texte = QString::fromUtf8(fichier.readAll());
        for (const QRegularExpression& z : zones)
            texte.remove(z);
        const QStringList parties = texte.split("<v/>");
        for (int v = 1; v < parties.size(); ++v) {
            QString t = parties[v];
            t.replace(lettreEtChiffre, " ").remove(enLigneSeules).replace(balise, " ").replace(entite, " ").remove(marques);
            t = t.toLower();
            versets.append({livre, chapitre, v, livreCode + QString::number(chapitre) + "." + QString::number(v),
                            t.split(separateurs, Qt::SkipEmptyParts), t});
        }
    }
    std::sort(versets.begin(), versets.end(), [](const Verset& a, const Verset& b) {
        return std::tie(a.livre, a.chapitre, a.verset) < std::tie(b.livre, b.chapitre, b.verset);
    });
    return versets;
}
