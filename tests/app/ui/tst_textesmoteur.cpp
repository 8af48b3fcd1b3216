// What the web view writes in the pages it shows (the buttons of a form,
// the file chooser, a <details> without summary) in French, on a system left in English: every text the
// engine asks the toolkit's translators for while it lays such a page out
// is one the program gives in French; and the language it tells the pages
// is French.

#include "app/localec_test.h"
#include "app/traduction.h"

#include <QApplication>
#include <QSet>
#include <QTranslator>
#include <QWebFrame>
#include <QWebView>
#include <QSignalSpy>

#include <cstring>

namespace {

// Installed last, it is asked first: it notes what the web view asks for
// and leaves the answer to the others.
class Ecoute : public QTranslator
{
public:
    QSet<QString> demandes;

    QString translate(const char* contexte, const char* texte, const char*, int) const override
    {
        if (contexte && texte && std::strcmp(contexte, "QWebPage") == 0)
            const_cast<Ecoute*>(this)->demandes.insert(QString::fromUtf8(texte));
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestTextesMoteur : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(InstallerTraductionFrancaise(*QCoreApplication::instance()));
        QCoreApplication::installTranslator(&ecoute);
    }

    void pages_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("formulaire") << QByteArray("<form><input type='submit'> <input type='reset'></form>")
                                    << QString("Envoyer");
        QTest::newRow("fichiers") << QByteArray("<form><input type='file'> <input type='file' multiple></form>")
                                  << QString("Aucun fichier choisi");
        QTest::newRow("details") << QByteArray("<details><p>cache</p></details>") << QString::fromUtf8("Détails");
    }

    void pages()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, attendu);
        ecoute.demandes.clear();
        QWebView vue;
        vue.resize(600, 300);
        QSignalSpy fini(&vue, &QWebView::loadFinished);
        vue.setHtml(QString::fromUtf8("<html><body>" + page + "</body></html>"));
        QTRY_VERIFY(!fini.isEmpty());
        vue.grab();
        QTRY_VERIFY(!ecoute.demandes.isEmpty());
        QStringList francais;
        for (const QString& texte : qAsConst(ecoute.demandes)) {
            const QString traduit = QCoreApplication::translate("QWebPage", texte.toUtf8().constData());
            QVERIFY2(traduit != texte, qPrintable(QStringLiteral("« %1 » reste en anglais").arg(texte)));
            francais << traduit;
        }
        QVERIFY2(francais.contains(attendu), qPrintable(francais.join(" | ")));
    }

    // The shipped page "A propos du navigateur" gives the language the web
    // view tells its pages: French, not the system's "C".
    void langueDuNavigateur()
    {
        QWebView vue;
        QSignalSpy fini(&vue, &QWebView::loadFinished);
        vue.load(QUrl::fromLocalFile(QStringLiteral(BUNDLE_RES_DIR "/scripts/A propos du navigateur.html")));
        QTRY_VERIFY(!fini.isEmpty());
        QVERIFY(fini.first().at(0).toBool());
        const QString langue = vue.page()->mainFrame()->evaluateJavaScript(QStringLiteral(
            "(function () { var l = document.querySelectorAll('#table tr');"
            " for (var i = 0; i < l.length; ++i)"
            "   if (l[i].cells[0].textContent == 'Langue') return l[i].cells[1].textContent;"
            " return ''; })()")).toString();
        QCOMPARE(langue, QStringLiteral("fr-FR"));
    }

private:
    Ecoute ecoute;
};

int main(int argc, char** argv)
{
    TestTextesMoteur test;
    return ExecuterSousLocaleC<QApplication>(test, argc, argv);
}

#include "tst_textesmoteur.moc"
