#include "app/ui/boites.h"

#include "runtime/messages.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// A message that names what it quotes escaped for rich text ("LIVRE
// « A&amp;B » INEXISTANT !"), though no tag of it makes the box read it so:
// plain text would show the escapes as they are written.
bool Echappe(const QString& texte)
{
    static const QRegularExpression echappement(QStringLiteral("&(amp|lt|gt|quot|#39);"));
    return texte.contains(echappement);
}

// The box reads its text as rich text when it looks like it, or holds an
// escape (its line ends then kept as line breaks), and so does the
// typography.
QString Typographie(const QString& texte, bool& riche)
{
    riche = Qt::mightBeRichText(texte);
    if (riche || !Echappe(texte))
        return outils::Typographier(texte, riche);
    riche = true;
    return outils::Typographier(QString(texte).replace(QLatin1Char('\n'), QStringLiteral("<br>")), true);
}

QMessageBox::StandardButton Boite(QMessageBox::Icon icone, const QString& titre, const QString& texte,
                                  QMessageBox::StandardButtons boutons)
{
    bool riche = false;
    QMessageBox boite(icone, titre, Typographie(texte, riche), boutons);
    boite.setTextFormat(riche ? Qt::RichText : Qt::PlainText);
    return QMessageBox::StandardButton(boite.exec());
}

} // namespace

void InstallerBoitesMessages()
{
    outils::InstallerGestionnaireMessage([](const QString& texte) {
        Boite(QMessageBox::Information, QStringLiteral("Message"), texte, QMessageBox::Ok);
    });
    outils::InstallerGestionnaireQuestion([](const QString& texte) {
        return Boite(QMessageBox::Question, QStringLiteral("Question"), texte, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
    });
}
