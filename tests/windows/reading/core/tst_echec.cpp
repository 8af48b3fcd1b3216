// The page shown in place of one that could not be loaded: French, with
// the address and the reason, and nothing of the address read as markup.

#include "windows/reading/core/echec.h"

#include <QtTest>

// Tests vue::RaisonEchec and vue::PageEchec. raisons_data supplies rows of origin, code and the
// expected French reason, and raisons checks each row against RaisonEchec. page builds a failure
// page for an address full of markup, then checks its title, its charset, the escaped address and
// the reason sentence. QTEST_GUILESS_MAIN runs the tests without a GUI application.
class TestEchec : public QObject
{
    Q_OBJECT
private slots:
    void raisons_data()
    {
        QTest::addColumn<int>("origine");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("raison");
        // The origins go into int columns, so raisons casts each one back to vue::OrigineEchec
        // before the call.
        const int reseau = int(vue::OrigineEchec::Reseau), http = int(vue::OrigineEchec::Http),
                  moteur = int(vue::OrigineEchec::Moteur);
        QTest::newRow("refused") << reseau << 1 << "la connexion a été refusée (aucun serveur n'écoute à cette adresse)";
        QTest::newRow("host not found")
            << reseau << 3 << "le serveur est introuvable (nom inconnu, ou pas de connexion au réseau)";
        QTest::newRow("timeout") << reseau << 4 << "le serveur n'a pas répondu à temps";
        QTest::newRow("no network") << reseau << 8 << "aucune connexion au réseau n'est disponible";
        QTest::newRow("proxy") << reseau << 103 << "le serveur mandataire (proxy) est introuvable";
        QTest::newRow("not found") << reseau << 203 << "la page est introuvable";
        QTest::newRow("unknown protocol") << reseau << 301 << "le protocole de l'adresse n'est pas pris en charge";
        // A code with no entry of its own falls back to a generic text that carries the number.
        // For example, 12345 gives "(code 12345)".
        QTest::newRow("network code unknown") << reseau << 12345 << "erreur de réseau (code 12345)";
        QTest::newRow("HTTP 404") << http << 404 << "le serveur a répondu « 404 » : page introuvable";
        QTest::newRow("HTTP 503") << http << 503 << "le serveur a répondu « 503 » : service indisponible";
        // An HTTP status with no phrase of its own, such as 418, yields only the quoted code.
        QTest::newRow("HTTP other") << http << 418 << "le serveur a répondu « 418 »";
        QTest::newRow("engine") << moteur << 101 << "cette adresse ne peut pas être affichée";
        QTest::newRow("engine code unknown") << moteur << 7 << "erreur du moteur d'affichage (code 7)";
    }
    void raisons()
    {
        QFETCH(int, origine);
        QFETCH(int, code);
        QFETCH(QString, raison);
        QCOMPARE(vue::RaisonEchec(vue::OrigineEchec(origine), code), raison);
    }

    void page()
    {
        const QByteArray page =
            vue::PageEchec("http://exemple.invalid/<script>alert(1)</script>?a=%1&b=2", "le serveur est introuvable");
        const QString texte = QString::fromUtf8(page);
        QVERIFY(texte.contains("<title>Problème de chargement de la page</title>"));
        QVERIFY(texte.contains("<meta charset=\"utf-8\">"));
        // The characters <, > and & in the address must come out as entities, while %1 must pass
        // through unchanged.
        QVERIFY(texte.contains("<b>http://exemple.invalid/&lt;script&gt;alert(1)&lt;/script&gt;?a=%1&amp;b=2</b>"));
        QVERIFY(texte.contains(" n'a pas pu être chargée : le serveur est introuvable.</p>"));
        // No raw "<script" may appear anywhere, so the address cannot add markup to the page.
        QVERIFY(!texte.contains("<script"));
    }
};

QTEST_GUILESS_MAIN(TestEchec)
#include "tst_echec.moc"
