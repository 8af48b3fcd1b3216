// The search dialog: its presets, the radios that store their choice at
// once, and a search started from it with each option, over each range,
// over one version and over every version, with nothing found and with a
// full registry.

#include "search/ui/recherche_test.h"

#include "desktop/enregistrements.h"
#include "search/ui/dialrecherche.h"
#include "search/ui/fengroupes.h"
#include "search/ui/fenrecherche.h"
#include "windows/reference/fenwebimprimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString NonTrouve = QString::fromUtf8("Mot(s) non trouvé(s) !");
const QString Depassement = QString::fromUtf8("DÉPASSEMENT NOMBRE DE FENÊTRES !");

// A dialog as the main window's command shows it.
DialRecherche* Dialogue()
{
    // The dialog gets no parent and is shown without exec(), so each click below runs the search
    // synchronously and the checks can follow at once; tests that expect it to close hold it in a
    // QPointer and accept it being either deleted or hidden.
    auto* d = new DialRecherche(nullptr);
    d->show();
    return d;
}

// Types the words and starts the search with the button.
void Chercher(DialRecherche* d, const QString& texte)
{
    // The words are set before the click, because the click starts the search from whatever the
    // field holds at that moment.
    d->ChampMots()->setText(texte);
    d->BoutonRechercher()->click();
}

} // namespace

// Each slot builds its own EnvironnementRecherche with the versions it names, then reads what the
// dialog leaves behind: the global selections, Histogramme, num_fenetre, the windows opened, the
// messages shown and the XML records written.
class TestDialRecherche : public QObject
{
    Q_OBJECT
private slots:
    void cadre();
    void preselection_data();
    void preselection();
    void radiosAussitot();
    void optionsEtGammes_data();
    void optionsEtGammes();
    void presentations_data();
    void presentations();
    void rien();
    void toutesLesVersions();
    void sansIndex_data();
    void sansIndex();
    void depassementUneVersion();
    void depassementToutesLesVersions_data();
    void depassementToutesLesVersions();
    void entreeCommeBouton();
    void texteLong();
};

void TestDialRecherche::cadre()
{
    EnvironnementRecherche env({"MAR"});
    DialRecherche* d = Dialogue();
    QCOMPARE(d->windowTitle(), QString("Rechercher dans la Bible"));
    QCOMPARE(d->windowModality(), Qt::WindowModal);
    // 21 is the 5 option radios plus the 14 range radios plus the 2 presentation radios, the same
    // ranges that the loops below walk through.
    QCOMPARE(d->findChildren<QRadioButton*>().size(), 21);
    QCOMPARE(d->findChildren<QGroupBox*>().size(), 3);
    QStringList gammes;
    // Ranges are numbered from 1, so index 2 of this list is range 3 and index 8 is range 9.
    for (int n = 1; n <= 14; ++n)
        gammes << d->RadioGamme(n)->text();
    QCOMPARE(gammes.at(2), QString("   Pentateuque"));
    QCOMPARE(gammes.at(8), QString::fromUtf8("   Évangiles"));
    QCOMPARE(d->RadioOption(4)->text(), QString::fromUtf8("Conjugaison française du verbe"));
    QCOMPARE(d->RadioAffichage(2)->text(), QString::fromUtf8("Versets regroupés"));
    QCOMPARE(d->ComboVersion()->itemText(0), QString("[Toutes les versions]"));
    // With one version installed there are two rows: row 0 for all versions, row 1 for that
    // version.
    QCOMPARE(d->ComboVersion()->count(), 2);
    // Focus is accepted in any of three places, because hasFocus alone can be false when the
    // dialog's window is not the active one.
    QVERIFY(d->ChampMots()->hasFocus() || QApplication::focusWidget() == d->ChampMots()
            || d->focusWidget() == d->ChampMots());
}

void TestDialRecherche::preselection_data()
{
    QTest::addColumn<QString>("version");  // abbreviation, "" for all versions, "-" not installed
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("gamme");
    QTest::addColumn<int>("affichage");
    // MAR comes after DBY in the catalog.
    QTest::newRow("une version") << "MAR" << 2 << 3 << 9 << 2;
    QTest::newRow("toutes") << "" << 0 << 1 << 1 << 1;
    // A version no longer installed presets the first one; a number outside
    // its radios (hand-edited preferences) checks none.
    QTest::newRow("absente") << "-" << 1 << 0 << 15 << 7;
}

void TestDialRecherche::preselection()
{
    QFETCH(QString, version);
    QFETCH(int, ligne);
    QFETCH(int, option);
    QFETCH(int, gamme);
    QFETCH(int, affichage);
    EnvironnementRecherche env({"MAR", "DBY"});
    // An empty cell maps to 0, meaning all versions; "-" maps to KJV, which this environment does
    // not install.
    selections.selectedVersionRecherche =
        version.isEmpty() ? 0 : version == "-" ? data::NumeroVersion("KJV") : data::NumeroVersion(version);
    selections.selectedOption = option;
    selections.selectedGamme = gamme;
    selections.selectedAffichage = affichage;
    selections.selectedMot = QString::fromUtf8("Lumière du monde");
    // Histogramme at 1 must show up as a checked box.
    Histogramme = 1;
    // Saved so the test can prove that building the dialog leaves the stored version untouched.
    const int avant = selections.selectedVersionRecherche;

    DialRecherche* d = Dialogue();
    QCOMPARE(d->ComboVersion()->currentIndex(), ligne);
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(d->RadioOption(n)->isChecked(), n == option);
    for (int n = 1; n <= 14; ++n)
        QCOMPARE(d->RadioGamme(n)->isChecked(), n == gamme);
    for (int n = 1; n <= 2; ++n)
        QCOMPARE(d->RadioAffichage(n)->isChecked(), n == affichage);
    QVERIFY(d->CaseHistogramme()->isChecked());
    QCOMPARE(d->ChampMots()->text(), QString::fromUtf8("Lumière du monde"));
    // Offered whole: typing replaces it.
    QCOMPARE(d->ChampMots()->selectedText(), QString::fromUtf8("Lumière du monde"));
    // The presets reached no slot.
    QCOMPARE(selections.selectedVersionRecherche, avant);
    // Option 0 and range 15 survive unchanged, so setting the radios during construction did not
    // run their slots.
    QCOMPARE(selections.selectedOption, option);
    QCOMPARE(selections.selectedGamme, gamme);
}

void TestDialRecherche::radiosAussitot()
{
    EnvironnementRecherche env({"MAR"});
    DialRecherche* d = Dialogue();
    // Each click stores its number at once, before any search starts.
    for (int n = 1; n <= 5; ++n) {
        d->RadioOption(n)->click();
        QCOMPARE(selections.selectedOption, n);
    }
    // Walked downward so that range 1 ends checked, and each step must still store its own number.
    for (int n = 14; n >= 1; --n) {
        d->RadioGamme(n)->click();
        QCOMPARE(selections.selectedGamme, n);
    }
    d->RadioAffichage(2)->click();
    QCOMPARE(selections.selectedAffichage, 2);
    d->RadioAffichage(1)->click();
    QCOMPARE(selections.selectedAffichage, 1);
    // Closed without a search: the choices stay, the version, words and
    // histogram are not stored.
    selections.selectedMot = "avant";
    d->ChampMots()->setText("autre");
    d->CaseHistogramme()->setChecked(true);
    // Closing without a search keeps what the radios stored, but nothing from the field or the
    // checkbox.
    d->close();
    QCOMPARE(selections.selectedMot, QString("avant"));
    // The box was checked, yet Histogramme is only written by a search, so it stays at 0.
    QCOMPARE(Histogramme, 0);
    QCOMPARE(selections.selectedAffichage, 1);
}

void TestDialRecherche::optionsEtGammes_data()
{
    QTest::addColumn<bool>("toutes");   // every installed version, or the first one
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("gamme");
    // One query for each option number, 1 to 5, each written in lower case.
    const QPair<int, const char*> requetes[] = {
        {1, "lumière ténèbres"}, {2, "dieu lumière"}, {3, "lumière"}, {4, "aimer"}, {5, "que la lumière soit"}};
    // 2 scopes × 5 options × 14 ranges gives 140 rows.
    for (bool toutes : {false, true})
        for (const auto& r : requetes)
            for (int gamme = 1; gamme <= 14; ++gamme)
                QTest::addRow("%s, option %d, gamme %d", toutes ? "toutes" : "une version", r.first, gamme)
                    << toutes << r.first << QString::fromUtf8(r.second) << gamme;
}

void TestDialRecherche::optionsEtGammes()
{
    QFETCH(bool, toutes);
    QFETCH(int, option);
    QFETCH(QString, texte);
    QFETCH(int, gamme);
    // DBY, searched first, holds the smaller Bible: some searches find
    // their words in MAR alone.
    EnvironnementRecherche env({"MAR", "DBY"}, {BibleRecherche, BibleModules});
    const int mar = data::NumeroVersion("MAR");
    // DBY comes before MAR here because windows are expected in search order, DBY first.
    const QList<int> cherchees = toutes ? QList<int>{data::NumeroVersion("DBY"), mar} : QList<int>{mar};
    selections.selectedVersionRecherche = toutes ? 0 : mar;
    selections.selectedAffichage = 1;
    QList<int> attendues;
    QList<QStringList> trouves;
    // The expected hits are computed apart from the dialog; a version with no hits is expected to
    // open no window.
    for (int v : cherchees) {
        const QStringList refs = EnvironnementRecherche::Trouves(v, texte, option, gamme);
        if (!refs.isEmpty()) {
            attendues << v;
            trouves << refs;
        }
    }
    // The number the first new window must take; each further window takes the next one.
    const int n = num_fenetre;

    DialRecherche* d = Dialogue();
    // Row 2 is MAR, since row 1 holds DBY.
    QCOMPARE(d->ComboVersion()->currentIndex(), toutes ? 0 : 2);
    d->RadioOption(option)->click();
    d->RadioGamme(gamme)->click();
    QPointer<DialRecherche> garde(d);
    // Typed in capitals: searched in lower case.
    Chercher(d, texte.toUpper());

    const QList<FenRecherche*> fenetres = env.Ouvertes<FenRecherche>();
    // No version found anything: one message, no window, the dialog still shown and no window
    // number used up.
    if (attendues.isEmpty()) {
        QCOMPARE(env.messages, QStringList{NonTrouve});
        QVERIFY(fenetres.isEmpty());
        QVERIFY(garde && garde->isVisible());
        QCOMPARE(num_fenetre, n);
        return;
    }
    QVERIFY(env.messages.isEmpty());
    QCOMPARE(fenetres.size(), attendues.size());
    QCOMPARE(num_fenetre, n + attendues.size());
    // A QPointer turns null if the dialog deleted itself, so either a deleted or a hidden dialog
    // passes as closed.
    QVERIFY(!garde || !garde->isVisible());
    for (int k = 0; k < fenetres.size(); ++k) {
        const int v = attendues.at(k);
        QCOMPARE(fenetres.at(k)->Refs(), trouves.at(k));
        QCOMPARE(fenetres.at(k)->Option(), option);
        QCOMPARE(fenetres.at(k)->Version(), v);
        QCOMPARE(fenetres.at(k)->Numero(), n + k);
        // Geometry lines are stripped first so the rest can be compared byte for byte; mot keeps
        // the capitals as typed and minuscule holds the lower-case text, so "aimer" typed as
        // "AIMER" gives <mot>AIMER</mot> and <minuscule>aimer</minuscule>. The version is written
        // as its abbreviation.
        QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(n + k) + ".xml")),
                 "<fenetre>recherche</fenetre>\n<affichage>1</affichage>\n<mot>" + texte.toUpper().toUtf8()
                     + "</mot>\n<minuscule>" + texte.toUtf8() + "</minuscule>\n<version>"
                     + data::AbbreviationVersion(v).toUtf8() + "</version>\n<option>" + QByteArray::number(option)
                     + "</option>\n<gamme>" + QByteArray::number(gamme) + "</gamme>\n");
    }
    // The words are stored as typed, in capitals.
    QCOMPARE(selections.selectedMot, texte.toUpper());
    // A search over every version stores 0, not the last version it searched.
    QCOMPARE(selections.selectedVersionRecherche, toutes ? 0 : mar);
}

void TestDialRecherche::presentations_data()
{
    QTest::addColumn<int>("affichage");
    QTest::addColumn<bool>("histogramme");
    // The two presentations, each run with the histogram off and then on.
    QTest::newRow("versets separes") << 1 << false;
    QTest::newRow("versets regroupes") << 2 << false;
    QTest::newRow("separes et histogramme") << 1 << true;
    QTest::newRow("regroupes et histogramme") << 2 << true;
}

void TestDialRecherche::presentations()
{
    QFETCH(int, affichage);
    QFETCH(bool, histogramme);
    EnvironnementRecherche env({"MAR"});
    selections.selectedVersionRecherche = env.versions.first();
    DialRecherche* d = Dialogue();
    d->RadioAffichage(affichage)->click();
    d->CaseHistogramme()->setChecked(histogramme);
    const int n = num_fenetre;
    Chercher(d, QString::fromUtf8("Lumière"));
    // The search writes the checkbox into Histogramme as 1 or 0.
    QCOMPARE(Histogramme, histogramme ? 1 : 0);

    // FenLecture covers the result, group and histogram windows alike, so this list holds every
    // window the search opened, in opening order.
    const QList<FenLecture*> fenetres = env.Ouvertes<FenLecture>();
    QCOMPARE(fenetres.size(), histogramme ? 2 : 1);
    QCOMPARE(fenetres.first()->Numero(), n);
    if (affichage == 1) {
        QVERIFY(qobject_cast<FenRecherche*>(fenetres.first()));
    } else {
        auto* groupes = qobject_cast<FenGroupes*>(fenetres.first());
        QVERIFY(groupes);
        QCOMPARE(groupes->Mot(), QString::fromUtf8("Lumière"));
        // On the group page the hit appears in lower case inside the "trouve" class.
        QVERIFY(env.Lire(QString::number(n) + ".html").contains("<font class='trouve'>lumi\xC3\xA8re</font>"));
        QVERIFY(env.Lire(QString::number(n) + ".xml").contains("<affichage>2</affichage>"));
        // The group window is held in slot 0 of fen_groupe.
        QCOMPARE(fen_groupe[0].data(), groupes);
    }
    if (histogramme) {
        // The histogram is the next window, in a printable page window.
        auto* page = qobject_cast<FenWebImprimer*>(fenetres.at(1));
        QVERIFY(page);
        QCOMPARE(page->Numero(), n + 1);
        const QByteArray html = env.Lire(QString::number(n + 1) + ".html");
        QVERIFY(html.contains("<h1>Histogramme</h1>"));
        QVERIFY(html.contains("<title>Histogramme Lumi\xC3\xA8re ("));
        // Unlike a result record, the histogram record writes the version as its number, with
        // option 1 and range 1 taken from the defaults.
        QCOMPARE(bureau::SansGeometrie(env.Lire(QString::number(n + 1) + ".xml")),
                 "<fenetre>histogramme</fenetre>\n<mot>Lumi\xC3\xA8re</mot>\n<minuscule>lumi\xC3\xA8re</minuscule>\n"
                 "<version>" + QByteArray::number(env.versions.first())
                     + "</version>\n<option>1</option>\n<gamme>1</gamme>\n");
        // QTRY polls, because the title only has to arrive after the page is shown, not at once.
        QTRY_COMPARE(page->windowTitle(), QString::fromUtf8("Histogramme Lumière (") + data::NomVersion(env.versions.first()) + ")");
    }
    // Each window opened used up exactly one number.
    QCOMPARE(num_fenetre, n + fenetres.size());
}

void TestDialRecherche::rien()
{
    EnvironnementRecherche env({"MAR", "DBY"});
    // Run once for a single version and once with 0, for all versions.
    for (int version : {env.versions.first(), 0}) {
        env.messages.clear();
        selections.selectedVersionRecherche = version;
        selections.selectedMot.clear();
        DialRecherche* d = Dialogue();
        d->CaseHistogramme()->setChecked(true);
        const int n = num_fenetre;
        Chercher(d, "Introuvable");
        // The message once, no window, no number used; the dialog stays
        // with the user's entries, and what was started is stored.
        QCOMPARE(env.messages, QStringList{NonTrouve});
        QVERIFY(env.SousFenetres().isEmpty());
        QCOMPARE(num_fenetre, n);
        QVERIFY(!env.Existe(QString::number(n) + ".xml"));
        QVERIFY(d->isVisible());
        QCOMPARE(d->ChampMots()->text(), QString("Introuvable"));
        QCOMPARE(selections.selectedMot, QString("Introuvable"));
        // The checkbox is stored even though the search found nothing.
        QCOMPARE(Histogramme, 1);
        // An empty field finds nothing either.
        env.messages.clear();
        // An empty field is searched too, and brings the same message.
        Chercher(d, "");
        QCOMPARE(env.messages, QStringList{NonTrouve});
        // Closed so that the next pass opens a dialog of its own.
        d->close();
    }
}

void TestDialRecherche::toutesLesVersions()
{
    // "berger" stands in the first and last versions only.
    EnvironnementRecherche env({"MAR", "DBY", "CRA"}, {BibleRecherche, BibleModules, BibleRecherche});
    QList<int> versions = env.versions;
    // Sorting the version numbers gives the order in which the windows are expected.
    std::sort(versions.begin(), versions.end());
    const int b = data::NumeroVersion("DBY");
    // A precondition: DBY holds no "berger" with option 1 and range 1, so only two of the three
    // versions should open windows.
    QVERIFY(EnvironnementRecherche::Trouves(b, "berger", 1, 1).isEmpty());
    selections.selectedVersionRecherche = 0;
    DialRecherche* d = Dialogue();
    QCOMPARE(d->ComboVersion()->currentIndex(), 0);
    d->CaseHistogramme()->setChecked(true);
    d->RadioAffichage(2)->click();
    const int n = num_fenetre;
    QPointer<DialRecherche> garde(d);
    Chercher(d, "berger");

    QVERIFY(env.messages.isEmpty());
    QVERIFY(!garde || !garde->isVisible());
    QCOMPARE(selections.selectedVersionRecherche, 0);
    // Result, histogram, result, histogram, in version order.
    const QList<FenLecture*> fenetres = env.Ouvertes<FenLecture>();
    // 2 versions with hits × (group window + histogram) = 4.
    QCOMPARE(fenetres.size(), 4);
    QList<int> attendues;
    for (int v : versions)
        if (v != b)
            attendues << v;
    for (int k = 0; k < 4; ++k)
        QCOMPARE(fenetres.at(k)->Numero(), n + k);
    QVERIFY(qobject_cast<FenGroupes*>(fenetres.at(0)) && qobject_cast<FenGroupes*>(fenetres.at(2)));
    QVERIFY(qobject_cast<FenWebImprimer*>(fenetres.at(1)) && qobject_cast<FenWebImprimer*>(fenetres.at(3)));
    QCOMPARE(fenetres.at(0)->Version(), attendues.at(0));
    QCOMPARE(fenetres.at(2)->Version(), attendues.at(1));
    // Window n+3 is the histogram of the second version that has hits.
    QVERIFY(env.Lire(QString::number(n + 3) + ".xml").contains("<version>" + QByteArray::number(attendues.at(1))));
}

// A version compiled without its word index: the dialog says so, not that
// the words were not found; its text is still scanned for a prefix.
void TestDialRecherche::sansIndex_data()
{
    QTest::addColumn<bool>("toutes");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("message");
    QTest::addColumn<int>("fenetres");
    // A single version without an index gives the message and no window; with all versions, DBY
    // gives the message while MAR still opens one window; a prefix search scans the text, so there
    // is no message and one window.
    QTest::newRow("une version") << false << "lumière" << true << 0;
    QTest::newRow("toutes") << true << "lumière" << true << 1;
    QTest::newRow("préfixe") << false << "lumi*" << false << 1;
}

void TestDialRecherche::sansIndex()
{
    QFETCH(bool, toutes);
    QFETCH(QString, texte);
    QFETCH(bool, message);
    QFETCH(int, fenetres);
    EnvironnementRecherche env({"MAR", "DBY"});
    const int sans = data::NumeroVersion("DBY");
    QStringList fichiers;
    outils::ListeFichiersCompilation(BibleRecherche, fichiers);
    // DBY's file is compiled again without its word index; 0 is the expected return.
    QCOMPARE(outils::Compilation(1, false, data::NomFichierVersion(sans), BibleRecherche, fichiers), 0);
    selections.selectedVersionRecherche = toutes ? 0 : sans;
    DialRecherche* d = Dialogue();
    // The histogram is turned off so that only result windows are counted.
    d->CaseHistogramme()->setChecked(false);
    d->RadioAffichage(2)->click();
    QPointer<DialRecherche> garde(d);
    Chercher(d, texte);

    // The message names the version by its full name, not its abbreviation.
    const QString dit = QString::fromUtf8("La version « Darby (1885) » n'a pas d'index des mots : elle ne peut pas être "
                                          "recherchée par mots entiers.");
    QCOMPARE(env.messages, message ? QStringList{dit} : QStringList{});
    const QList<FenLecture*> ouvertes = env.Ouvertes<FenLecture>();
    QCOMPARE(ouvertes.size(), fenetres);
    if (fenetres) {
        QCOMPARE(ouvertes.first()->Version(), toutes ? data::NumeroVersion("MAR") : sans);
        QVERIFY(!garde || !garde->isVisible());
    } else {
        QVERIFY(d->isVisible());
        d->close();
    }
}

void TestDialRecherche::depassementUneVersion()
{
    EnvironnementRecherche env({"MAR"});
    selections.selectedVersionRecherche = env.versions.first();
    // Filling the registry of separate results leaves no slot for the result window, while the
    // histogram can still open.
    RegistrePlein plein(bureau::RegistreRecherche);
    DialRecherche* d = Dialogue();
    d->CaseHistogramme()->setChecked(true);
    QPointer<DialRecherche> garde(d);
    const int n = num_fenetre;
    Chercher(d, QString::fromUtf8("lumière"));
    // The message, then the histogram all the same, then the dialog closes.
    QCOMPARE(env.messages, QStringList{Depassement});
    const QList<FenLecture*> fenetres = env.Ouvertes<FenLecture>();
    QCOMPARE(fenetres.size(), 1);
    QVERIFY(qobject_cast<FenWebImprimer*>(fenetres.first()));
    // The histogram takes number n, because the result window used none.
    QCOMPARE(fenetres.first()->Numero(), n);
    QVERIFY(!garde || !garde->isVisible());
}

void TestDialRecherche::depassementToutesLesVersions_data()
{
    QTest::addColumn<int>("affichage");
    QTest::addColumn<int>("libres");   // free slots left in the registry of the presentation
    // Each presentation with its registry filled completely, then with one slot left.
    QTest::newRow("regroupes, aucune place") << 2 << 0;
    QTest::newRow("separes, aucune place") << 1 << 0;
    QTest::newRow("regroupes, une place") << 2 << 1;
    QTest::newRow("separes, une place") << 1 << 1;
}

void TestDialRecherche::depassementToutesLesVersions()
{
    QFETCH(int, affichage);
    QFETCH(int, libres);
    // The word stands in both versions.
    EnvironnementRecherche env({"MAR", "DBY"});
    QList<int> versions = env.versions;
    std::sort(versions.begin(), versions.end());
    selections.selectedVersionRecherche = 0;
    // The registry filled is the one the chosen presentation needs: RegistreRecherche for separate
    // verses, RegistreGroupe for grouped ones.
    RegistrePlein plein(affichage == 1 ? bureau::RegistreRecherche : bureau::RegistreGroupe, libres);
    DialRecherche* d = Dialogue();
    d->RadioAffichage(affichage)->click();
    d->CaseHistogramme()->setChecked(true);
    QPointer<DialRecherche> garde(d);
    const int n = num_fenetre;
    Chercher(d, QString::fromUtf8("lumière"));
    // Found, but no slot for the next result window: the overflow message
    // alone, never followed by the no-hit message; the search ends there,
    // with no histogram for that version, and the dialog closes.
    QCOMPARE(env.messages, QStringList{Depassement});
    QVERIFY(!garde || !garde->isVisible());
    const QList<FenLecture*> fenetres = env.Ouvertes<FenLecture>();
    // With one slot left, the first version gets its result and its histogram (2 windows) and the
    // second version stops at the overflow, so the count is 2 × libres.
    QCOMPARE(fenetres.size(), 2 * libres);
    QCOMPARE(num_fenetre, n + 2 * libres);
    if (libres == 0)
        return;
    QCOMPARE(fenetres.at(0)->Version(), versions.first());
    QCOMPARE(fenetres.at(0)->Registre(), affichage == 1 ? bureau::RegistreRecherche : bureau::RegistreGroupe);
    QVERIFY(qobject_cast<FenWebImprimer*>(fenetres.at(1)));
    QVERIFY(env.Lire(QString::number(n + 1) + ".xml").contains("<version>" + QByteArray::number(versions.first())));
    // No record exists for n+2, so the overflow used up no number.
    QVERIFY(!env.Existe(QString::number(n + 2) + ".xml"));
}

void TestDialRecherche::entreeCommeBouton()
{
    EnvironnementRecherche env({"MAR"});
    selections.selectedVersionRecherche = env.versions.first();
    DialRecherche* d = Dialogue();
    QPointer<DialRecherche> garde(d);
    d->ChampMots()->setText("berger");
    // Return in the field starts the search, just as the button does.
    QTest::keyClick(d->ChampMots(), Qt::Key_Return);
    QCOMPARE(env.Ouvertes<FenRecherche>().size(), 1);
    QCOMPARE(selections.selectedMot, QString("berger"));
    QVERIFY(!garde || !garde->isVisible());
}

void TestDialRecherche::texteLong()
{
    EnvironnementRecherche env({"MAR"});
    selections.selectedVersionRecherche = env.versions.first();
    selections.selectedAffichage = 2;
    // 310 bytes: the typed text keeps at most its first 255 bytes, cut
    // between two characters; the search and the lower-case field take it
    // whole.
    const QString texte = QString::fromUtf8("Lumière x") + QString(150, QChar(0xE9));
    QCOMPARE(texte.toUtf8().size(), 310);
    DialRecherche* d = Dialogue();
    Chercher(d, texte);
    // At most 255 bytes: 10 + 2 × 122 = 254, and a 255th byte would split an é, so the cut falls
    // at 254.
    QCOMPARE(selections.selectedMot.toUtf8().size(), 254);
    QVERIFY(texte.startsWith(selections.selectedMot));
    const QList<FenGroupes*> fenetres = env.Ouvertes<FenGroupes>();
    QCOMPARE(fenetres.size(), 1);
    QCOMPARE(fenetres.first()->Mot(), selections.selectedMot);
    const QByteArray enregistrement = env.Lire(QString::number(fenetres.first()->Numero()) + ".xml");
    QVERIFY(enregistrement.contains("<mot>" + selections.selectedMot.toUtf8() + "</mot>"));
    // The lower-case field keeps the whole 310-byte text, lower-cased, not the cut one.
    QVERIFY(enregistrement.contains("<minuscule>" + texte.toLower().toUtf8() + "</minuscule>"));
}

QTEST_MAIN(TestDialRecherche)
#include "tst_dialrecherche.moc"
