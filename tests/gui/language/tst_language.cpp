// The game in Chinese: which translation a language gets, the choice kept
// for the next start, every window worded in Traditional and Simplified
// Chinese with no English left, and the table's lines and the hint in
// Chinese for a fixed deal, against texts written by hand.
#include "about/aboutdialog.h"
#include "analysis/round_review.h"
#include "assets/assets.h"
#include "dealnumber/dealnumberdialog.h"
#include "fakes.h"
#include "help/helpwindow.h"
#include "hint/hintdialog.h"
#include "hint/pairingtable.h"
#include "language/language.h"
#include "language/languagedialog.h"
#include "messagedialog/messagedialog.h"
#include "modalwatch.h"
#include "roundreview/roundreviewdialog.h"
#include "settings/settings.h"
#include "statistics/statisticswindow.h"
#include "table/tablewindow.h"
#include "words/gamewords.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <memory>

using paigow::Side;
using windowtesting::whenModalShown;

namespace {

using Tile = paigow::testing::Halves;

using ScriptedShoe = paigow::testing::ScriptedShoe;

// The player holds 5/5 2/5 (7) and 1/2 1/4 (wild, 8); the dealer 6/6, 4/4,
// 4/5, 3/6. Dealt player, dealer, player, dealer ...
const std::vector<Tile> kExampleRound{{5, 5}, {6, 6}, {5, 2}, {4, 4}, {1, 2}, {5, 4}, {4, 1}, {3, 6}};

// Every text a person or an assistive tool meets in a window and its children.
QStringList textsOf(QWidget *root)
{
    // The root's title leads the list. findChildren() searches the whole tree below the root but
    // leaves the root itself out, so it is prepended below for its own tool tip and accessible
    // texts to be read too.
    QStringList texts{root->windowTitle()};
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        // Many of these are empty strings. They stay in the list, for englishIn() finds no word in
        // an empty text.
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        // The casts are separate questions, each giving null for a widget of another kind, so a
        // widget adds just the texts its own class has.
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        if (auto *edit = qobject_cast<QPlainTextEdit *>(w))
            texts << edit->toPlainText();
        if (auto *menu = qobject_cast<QMenu *>(w))
            texts << menu->title();
        // The entries of a combo box lie in its model, not in child widgets, so they are asked for
        // by index, those not chosen among them.
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        }
        // Table cells and headers are items, not widgets, and findChildren() cannot meet them. A
        // header or cell that was never set is null and is passed over.
        if (auto *table = qobject_cast<QTableWidget *>(w)) {
            for (int c = 0; c < table->columnCount(); ++c) {
                if (QTableWidgetItem *header = table->horizontalHeaderItem(c))
                    texts << header->text() << header->toolTip();
                for (int r = 0; r < table->rowCount(); ++r) {
                    if (QTableWidgetItem *item = table->item(r, c))
                        texts << item->text() << item->toolTip();
                }
            }
        }
    }
    // Actions are objects but not widgets, so the loop above misses them. Their texts are gathered
    // on their own, whether or not a menu showing them is open.
    for (QAction *action : root->findChildren<QAction *>())
        texts << action->text() << action->toolTip() << action->statusTip();
    return texts;
}

// The English words a text still holds: runs of two or more Latin letters,
// but for the game's and the maker's names, the library's, the helpline's
// number, the maker's web address and English named in itself (in the
// language chooser).
QStringList englishIn(const QStringList &texts)
{
    // English is let through only where it is the whole text, by its ^ and $: the word inside a
    // longer sentence is still reported. The other alternatives are cut out wherever they stand.
    static const QRegularExpression allowed(QStringLiteral(
        R"(^English$|ZANTCard\.DLL|ZANT\(tm\)|ZANT™|\bQt\b|Velmora|L\.L\.C\.|1-800-GAMBLER|https://www\.velmora\.example/)"));
    // Two letters at least, so that the access letter in 是(&Y) does not count as an English word.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    // Taken by value, since the allowed names are cut out of the text before it is searched; the
    // caller's list stays whole.
    for (QString text : texts) {
        text.remove(allowed);
        // Each word found is reported with the first 80 characters of its text, as Deal in "Deal
        // 7", so that a failure shows where the word was met. A text with two words gives two
        // entries.
        for (auto it = word.globalMatch(text); it.hasNext();)
            found << it.next().captured() + QStringLiteral(" in \"") + text.left(80) + QLatin1Char('"');
    }
    return found;
}

// The faces a text is drawn with in `font`, each character from the first
// face that has it.
QSet<QString> facesDrawing(const QString &text, const QFont &font)
{
    // The glyph runs exist only once the text is laid out, with at least one line made between
    // beginLayout() and endLayout().
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> faces;
    // A run is drawn with a single face, and a text whose characters need several faces is split
    // into several runs. The set drops repeats, so a set of one face means that the whole text is
    // drawn with it.
    for (const QGlyphRun &run : layout.glyphRuns())
        faces.insert(run.rawFont().familyName());
    return faces;
}

// Answers a message box with its first button, as a click would.
void pressFirstButton(MessageDialog *message)
{
    // Hidden buttons are passed over, as a click by hand could not reach them. The search ends at
    // the first click, since that may close the box whose buttons are being walked through.
    for (QAbstractButton *button : message->findChildren<QAbstractButton *>()) {
        if (button->isVisible()) {
            button->click();
            return;
        }
    }
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot with a partner
// named _data once for each row of it. What the tests share is the installed language, which is
// the whole program's, and the settings folder; so a test that needs a language installs it first,
// before it builds a window, and cleanup() puts English back.
class tst_Language : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void languagesFindTheirTranslation_data();
    void languagesFindTheirTranslation();
    void theFirstSystemLanguageDecides();
    void commandLineThenRememberedChoice();
    void settingsKeepTheChoice();
    void switchingIsRememberedForTheNextStart();
    void unknownLanguageSpeaksEnglish();

    void noEnglishIsLeftInAnyWindow_data();
    void noEnglishIsLeftInAnyWindow();
    void linesAndHintOfAFixedDealInChinese_data();
    void linesAndHintOfAFixedDealInChinese();
    void translatedCaptionsKeepTheirLetterKeys();
    void helpPicturesAreDescribedInChinese_data();
    void helpPicturesAreDescribedInChinese();
    void moneyIsWrittenAsTheTranslationSays();
    void traditionalChineseIsDrawnWithItsOwnForms();
    void reviewOfAFixedRoundInChinese_data();
    void reviewOfAFixedRoundInChinese();
    void coachReasonReadsAsOneChineseLine_data();
    void coachReasonReadsAsOneChineseLine();

private:
    // Made in initTestCase() and deleted, with the settings files in it, when the test object
    // goes. Each test that writes settings uses a file name of its own there, so that none reads
    // another's choice.
    std::unique_ptr<QTemporaryDir> m_config;
};

void tst_Language::initTestCase()
{
    // The player's own settings are never touched.
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    // This reaches only QSettings objects made later, so it has to come before the first window or
    // Settings of the run.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config->path());
    initGameAssets();
}

void tst_Language::cleanup()
{
    // Runs after each test and after each row of a data-driven one, also when a check failed and
    // left the test early. The empty code stands for English, so no test starts in the language of
    // the one before.
    Language::install(QString());
}

// The expected code is zh_TW, zh_CN or an empty string, which means that the game keeps its
// English.
void tst_Language::languagesFindTheirTranslation_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    const QString traditional = QStringLiteral("zh_TW");
    const QString simplified = QStringLiteral("zh_CN");
    QTest::newRow("Taiwan") << "zh_TW" << traditional;
    // Hong Kong and Macau name no script, so their region decides, and they share the one
    // Traditional translation.
    QTest::newRow("Hong Kong") << "zh_HK" << traditional;
    QTest::newRow("Macau") << "zh_MO" << traditional;
    // The encoding after the dot must not get in the way of the region before it.
    QTest::newRow("Hong Kong, as LANG writes it") << "zh_HK.UTF-8" << traditional;
    QTest::newRow("Traditional script") << "zh-Hant" << traditional;
    // A script that is named outweighs the region: Singapore alone gives Simplified, as a row
    // below shows, but with Hant it gives Traditional. The row with Hans and Hong Kong tests the
    // same rule the other way round.
    QTest::newRow("Traditional script in Singapore") << "zh-Hant-SG" << traditional;
    QTest::newRow("China") << "zh_CN" << simplified;
    QTest::newRow("Singapore") << "zh_SG" << simplified;
    QTest::newRow("Simplified script in Hong Kong") << "zh-Hans-HK" << simplified;
    // With neither script nor region to go by, Chinese is taken as Simplified.
    QTest::newRow("Chinese alone") << "zh" << simplified;
    QTest::newRow("English") << "en_US" << QString();
    // A real language without a translation, a made-up one and an empty name all end as English
    // does, with an empty code and no error.
    QTest::newRow("French") << "fr_FR" << QString();
    QTest::newRow("no such language") << "xx_YY" << QString();
    QTest::newRow("nothing") << "" << QString();
}

void tst_Language::languagesFindTheirTranslation()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QCOMPARE(Language::translationFor(language), code);
}

void tst_Language::theFirstSystemLanguageDecides()
{
    QCOMPARE(Language::translationFor(QStringList{"zh-Hant-HK", "en-US"}), QStringLiteral("zh_TW"));
    // English in first place ends the search, though it has no translation to find: the Chinese
    // after it is only the user's second wish.
    QCOMPARE(Language::translationFor(QStringList{"en-US", "zh-TW"}), QString());
    // The locale C names no language, so it is passed over and the next entry decides.
    QCOMPARE(Language::translationFor(QStringList{"C", "zh-CN"}), QStringLiteral("zh_CN"));
    QCOMPARE(Language::translationFor(QStringList{}), QString());
}

void tst_Language::commandLineThenRememberedChoice()
{
    const QString program = QStringLiteral("zantpaigow");
    // No choice remembered, which is not the same as an empty string remembered: the last check
    // below passes that one.
    const std::optional<QString> none;
    QCOMPARE(Language::chosen({program, "--lang", "zh_TW"}, none), QStringLiteral("zh_TW"));
    // The option is found behind other options too, and in its form with an equals sign. Its value
    // goes through the same matching as a system language, so zh_HK gives zh_TW.
    QCOMPARE(Language::chosen({program, "--deal", "7", "--lang=zh_HK"}, none), QStringLiteral("zh_TW"));
    QCOMPARE(Language::chosen({program, "--lang", "zh_CN"}, none), QStringLiteral("zh_CN"));
    // An unknown language on the command line gives English.
    QCOMPARE(Language::chosen({program, "--lang", "xx"}, none), QString());
    const std::optional<QString> simplified = QStringLiteral("zh_CN");
    QCOMPARE(Language::chosen({program}, simplified), QStringLiteral("zh_CN"));
    // For one run, the command line wins over the remembered choice.
    QCOMPARE(Language::chosen({program, "--lang", "en"}, simplified), QString());
    // English remembered is a choice too, not the system's language.
    QCOMPARE(Language::chosen({program}, QString()), QString());
}

// The choice is kept in the game's settings file; a language the game does
// not write there makes the file one it does not trust.
void tst_Language::settingsKeepTheChoice()
{
    const QString path = m_config->filePath(QStringLiteral("kept.ini"));
    {
        // The block ends this Settings before the file is opened again, so that the choice is read
        // back by a new object and not from the one that set it.
        Settings settings(path);
        QCOMPARE(settings.language(), std::optional<QString>());
        settings.setLanguage(QStringLiteral("zh_TW"));
    }
    QCOMPARE(Settings(path).language(), std::optional<QString>(QStringLiteral("zh_TW")));
    Settings(path).setLanguage(QString());
    // An optional holding an empty string: English was chosen. In a file without a choice the
    // optional itself is empty, and the two must not be mixed up.
    QCOMPARE(Settings(path).language(), std::optional<QString>(QString()));
    {
        QSettings file(path, QSettings::IniFormat);
        // In the file English is written as en, while the program uses the empty code for it, so
        // that a choice of English can be told from no choice at all.
        QCOMPARE(file.value(QStringLiteral("language/chosen")).toString(), QStringLiteral("en"));
        // Written past Settings, as someone editing the file by hand would do it. The end of the
        // block closes the file before Settings reads it.
        file.setValue(QStringLiteral("language/chosen"), QStringLiteral("fr"));
    }
    // Announced before the read that sets it off. The test also fails if the warning does not
    // come, so this checks the message as well as keeping it out of the log.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("ignoring the settings in .*kept\\.ini")));
    // The language is refused and counts as never chosen, not as English chosen.
    QCOMPARE(Settings(path).language(), std::optional<QString>());
}

// Walks the whole way of a choice: the menu action opens the chooser, accepting it stores the
// language and shows a message, and a second Settings on the same file then stands for the next
// start.
void tst_Language::switchingIsRememberedForTheNextStart()
{
    ScriptedShoe shoe;
    paigow::testing::ScriptedDialogue dialogue;
    const QString path = m_config->filePath(QStringLiteral("switched.ini"));
    Settings settings(path);
    TableWindow window(shoe, dialogue);
    // Ties the window to the test's file, which is where the choice made in the chooser must
    // arrive.
    window.useSettings(settings);
    window.open();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!settings.language());

    bool told = false;
    // Set up before the action is triggered: the chooser is modal, and trigger() comes back only
    // when it has been closed, so the steps inside it must be waiting beforehand.
    whenModalShown<LanguageDialog>([&](LanguageDialog *chooser) {
        auto *box = chooser->findChild<QComboBox *>(QStringLiteral("languageBox"));
        QVERIFY(box);
        QCOMPARE(box->count(), 3);
        // Each language is named in itself, whatever the game speaks at the moment, so that its
        // readers can find it.
        QCOMPARE(box->itemText(1), QStringLiteral("繁體中文"));
        QCOMPARE(box->itemText(2), QStringLiteral("简体中文"));
        box->setCurrentIndex(1);
        // Accepting the chooser brings up a second modal box, so the watcher for that one has to
        // be in place before accept() is called.
        whenModalShown<MessageDialog>([&](MessageDialog *message) {
            // Noted here and checked after trigger(), since without the message this function
            // would never run and nothing in it could fail.
            told = message->isVisible();
            pressFirstButton(message);
        });
        chooser->accept();
    });
    window.findChild<QAction *>(QStringLiteral("languageAction"))->trigger();
    QVERIFY(told);
    // This run keeps its language; the next start speaks Traditional Chinese.
    QCOMPARE(Language::current(), QString());
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("dealAction"))->text(), QStringLiteral("&Deal"));
    // Read from the same file while the first Settings still lives: the choice must be on disk at
    // once, not only when the window closes.
    const Settings nextStart(path);
    QCOMPARE(Language::chosen({QStringLiteral("zantpaigow")}, nextStart.language()), QStringLiteral("zh_TW"));
}

void tst_Language::unknownLanguageSpeaksEnglish()
{
    // Both steps of a start in a row: chosen() turns the unknown language into an empty code, and
    // install() returns the code it put in place, here empty for English.
    QCOMPARE(Language::install(Language::chosen({"zantpaigow", "--lang", "tlh"}, std::nullopt)), QString());
    QCOMPARE(GameWords::walletLine(500, 0), QStringLiteral("Wallet: $500   Bet: $0"));
    // Chinese is installed in between to show that the check after it tests a real return to
    // English, with the earlier translation taken out again.
    QCOMPARE(Language::install(QStringLiteral("zh_TW")), QStringLiteral("zh_TW"));
    QCOMPARE(GameWords::walletLine(500, 0), QStringLiteral("錢包：$500   賭注：$0"));
    // And back to English, as an unknown language leaves it.
    QCOMPARE(Language::install(QStringLiteral("xx")), QString());
    QCOMPARE(GameWords::walletLine(500, 0), QStringLiteral("Wallet: $500   Bet: $0"));
}

void tst_Language::noEnglishIsLeftInAnyWindow_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("Traditional") << "zh_TW";
    QTest::newRow("Simplified") << "zh_CN";
}

// Gathers the texts of all the windows in one list and searches it once at the end, so that a
// failure names words from several windows together.
void tst_Language::noEnglishIsLeftInAnyWindow()
{
    QFETCH(QString, code);
    // Installed before any window is built, so that texts set while a window is being made are in
    // this language too.
    QCOMPARE(Language::install(code), code);

    QStringList texts;
    ScriptedShoe shoe;
    shoe.load(kExampleRound);
    paigow::testing::ScriptedDialogue dialogue;
    TableWindow window(shoe, dialogue);
    window.open();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The table is read three times, before the bet, with the tiles dealt and after the showdown,
    // because its lines and tool tips change with each state.
    texts << textsOf(&window);
    const auto trigger
        = [&window](const char *name) { window.findChild<QAction *>(QLatin1String(name))->trigger(); };
    trigger("betAction4"); // $25 deals
    texts << textsOf(&window);
    trigger("doneAction"); // the showdown
    texts << textsOf(&window);

    trigger("helpAction");
    // Checked before use, since textsOf() goes through the pointer it is given.
    QVERIFY(window.helpWindow());
    texts << textsOf(window.helpWindow());
    trigger("statisticsAction");
    QVERIFY(window.statisticsWindow());
    texts << textsOf(window.statisticsWindow());

    // The same four tiles as the player gets from kExampleRound, the low hand first and then the
    // high hand.
    const paigow::SideTiles tiles{paigow::Tile(5, 5), paigow::Tile(2, 5), paigow::Tile(1, 2),
                                  paigow::Tile(1, 4)};
    HintDialog hint(tiles, 0, 25);
    texts << textsOf(&hint);
    // Filled in by hand rather than taken from the table: the review needs just the stake, the
    // deal number and the tiles of both sides.
    paigow::SettledRound round;
    round.stake = 25;
    round.dealNumber = 7;
    round.playerDealt = tiles;
    round.playerFinal = tiles;
    round.dealerFinal = {paigow::Tile(6, 6), paigow::Tile(4, 4), paigow::Tile(4, 5), paigow::Tile(3, 6)};
    RoundReviewDialog review(paigow::ReviewRound(round));
    texts << textsOf(&review);
    DealNumberDialog dealNumber(7);
    texts << textsOf(&dealNumber);
    AboutDialog about;
    texts << textsOf(&about);
    LanguageDialog languages(code);
    texts << textsOf(&languages);
    // The low part of the style picks the buttons, 4 for one giving Yes and No, so the styles from
    // 0 to 7 are all shown to read each caption. The question stays the same.
    for (int32_t style = 0; style < 8; ++style) {
        // A new watcher for each box, set before ask(), which waits until the box is answered. Its
        // texts are read before the click closes it.
        whenModalShown<MessageDialog>([&](MessageDialog *message) {
            texts << textsOf(message);
            pressFirstButton(message);
        });
        MessageDialog::ask(GameWords::gamblingQuestion(), style | MessageDialog::kIconQuestion, QString(),
                           &window);
    }

    // Something was read, and it was Chinese.
    QVERIFY(texts.join(QString()).contains(code == QLatin1String("zh_TW") ? QStringLiteral("莊家")
                                                                          : QStringLiteral("庄家")));
    // The check above keeps this one honest: an empty list would hold no English either. 莊 and 庄
    // also tell the two scripts apart, so the wrong translation cannot pass.
    const QStringList english = englishIn(texts);
    // Ten finds at most are printed, enough to see which window is at fault without flooding the
    // log.
    QVERIFY2(english.isEmpty(), qPrintable(english.mid(0, 10).join(QLatin1Char('\n'))));
}

// The numbers follow from the tiles. 5/5 and 2/5 make 10 + 7 = 17, of which the last digit, 7,
// counts. In the high hand the wild 1/2 counts 3, and 3 + 5 = 8. The dealer's 6/6 with 4/4 is a
// gong, and 4/5 with 3/6 a pair of unlike nines.
void tst_Language::linesAndHintOfAFixedDealInChinese_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("wallet");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("hintLowHand");
    QTest::addColumn<QString>("dealer");
    QTest::newRow("Traditional") << "zh_TW"
                                 << "錢包：$475   賭注：$25"
                                 << "閒家：七點、八點（百搭）"
                                 << "5+5 + 2+5 得 17→7"
                                 << "5/5 2/5：七點"
                                 << "莊家：天槓、雜九（贏）";
    QTest::newRow("Simplified") << "zh_CN"
                                << "钱包：$475   赌注：$25"
                                << "闲家：七点、八点（百搭）"
                                << "5+5 + 2+5 得 17→7"
                                << "5/5 2/5：七点"
                                << "庄家：天杠、杂九（赢）";
}

void tst_Language::linesAndHintOfAFixedDealInChinese()
{
    QFETCH(QString, code);
    QFETCH(QString, wallet);
    QFETCH(QString, player);
    QFETCH(QString, description);
    QFETCH(QString, hintLowHand);
    QFETCH(QString, dealer);
    QCOMPARE(Language::install(code), code);

    ScriptedShoe shoe;
    shoe.load(kExampleRound);
    paigow::testing::ScriptedDialogue dialogue;
    TableWindow window(shoe, dialogue);
    window.open();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The $25 bet deals from the loaded shoe, so the lines checked next belong to these tiles in
    // each run.
    window.findChild<QAction *>(QStringLiteral("betAction4"))->trigger();
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("walletLine"))->text(), wallet);
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("playerLine"))->text(), player);
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("playerTile0"))->toolTip(), description);

    // The hint gets its tiles from the table itself, which ties its text to the deal on show.
    HintDialog hint(window.table().tiles(Side::Player), 0, 25);
    QCOMPARE(hint.cellText(0, PairingTable::ColumnLowHand), hintLowHand);

    // The dealer's line is read only after this, when the showdown has named the dealer's hands
    // and the winner.
    window.findChild<QAction *>(QStringLiteral("doneAction"))->trigger();
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("dealerLine"))->text(), dealer);

    // The count of reviewed rounds reaches the translation as its %n.
    window.findChild<QAction *>(QStringLiteral("statisticsAction"))->trigger();
    // Taken from the statistics, not written down, so that this test does not settle which pairing
    // is best. With a single round played it is 0 or 1, and 100 times it is the percentage: 1
    // gives 100.0%, 0 gives 0.0%.
    const int best = window.sessionStatistics().bestPairingRounds();
    QCOMPARE(window.statisticsWindow()->figureText(StatisticsWindow::FigureBestPairing),
             QStringLiteral("1 局中有 %1 局（%2.0%）").arg(best).arg(100 * best));
}

void tst_Language::helpPicturesAreDescribedInChinese_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("opening"); // how the picture's description begins
    // An entry is a name with its rank, a colon and the tiles, closed by a semicolon. Only the
    // beginning is compared; Traditional joins the two hands with 與 and Simplified with 和.
    QTest::newRow("Traditional, pairs") << "zh_TW" << 0 << "至尊 1：1/2 與 2/4；雙天 2：6/6 與 6/6；";
    QTest::newRow("Traditional, singles") << "zh_TW" << 3 << "天 1：6/6；地 2：1/1；人 3：4/4；";
    QTest::newRow("Simplified, pairs") << "zh_CN" << 0 << "至尊 1：1/2 和 2/4；双天 2：6/6 和 6/6；";
    QTest::newRow("Simplified, singles") << "zh_CN" << 3 << "天 1：6/6；地 2：1/1；人 3：4/4；";
}

// What a screen reader says of each help picture is Chinese throughout: the
// single tiles by their names, no "Rank" before a caption that has its own.
void tst_Language::helpPicturesAreDescribedInChinese()
{
    QFETCH(QString, code);
    QFETCH(int, page);
    QFETCH(QString, opening);
    QCOMPARE(Language::install(code), code);
    // Built after install(), and never shown: the descriptions can be read from the labels without
    // that.
    HelpWindow help;
    const auto *picture = help.findChild<QLabel *>(QStringLiteral("picture%1").arg(page));
    QVERIFY(picture);
    const QString said = picture->accessibleDescription();
    QVERIFY2(said.startsWith(opening), qPrintable(said.left(80)));
    // The Gee Joon tiles alone are named as players name them.
    if (page == 3) {
        // The names 二四 and 丁三 are written alike in both scripts, so one text serves both rows.
        // endsWith() also checks that 1/2 is the last tile and that no separator follows it.
        QVERIFY2(said.contains(QStringLiteral("二四 15：2/4")), qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral("丁三 17：1/2")), qPrintable(said.right(40)));
    }
}

// Chinese captions are written 是(&Y): the key is the access letter.
void tst_Language::translatedCaptionsKeepTheirLetterKeys()
{
    QCOMPARE(Language::install(QStringLiteral("zh_TW")), QStringLiteral("zh_TW"));
    // One letter small and one capital, to show that the case of the key does not matter.
    for (const auto &[key, answer] :
         {std::pair{'y', MessageDialog::Answer::Yes}, {'N', MessageDialog::Answer::No}}) {
        // Kept outside the watcher, so that the captions can be checked after the box has closed.
        QString captions;
        // The letter is captured as key = key because a structured binding cannot be captured by
        // reference in C++17.
        whenModalShown<MessageDialog>([&, key = key](MessageDialog *message) {
            for (QAbstractButton *button : message->findChildren<QAbstractButton *>())
                captions += button->text();
            // The bare letter, without Alt, sent to the widget that has the focus, where a key
            // typed by hand would arrive.
            QTest::keyClick(message->focusWidget(), key);
        });
        QCOMPARE(MessageDialog::ask(GameWords::gamblingQuestion(), 4 | MessageDialog::kIconQuestion,
                                    QString(), nullptr),
                 answer);
        QVERIFY2(captions.contains(QStringLiteral("是(&Y)")) && captions.contains(QStringLiteral("否(&N)")),
                 qPrintable(captions));
    }
}

namespace {

// A language that writes its dollars "US$": only the game's words for money.
class UsDollars : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no answer, so it goes on to the next one
        // and in the end to the source text. Other words thus stay as they are.
        if (QLatin1String(context) != QLatin1String("GameWords"))
            return {};
        const QString text = QString::fromUtf8(source);
        // Only these three whole texts are changed. A longer line with an amount in it, such as
        // the wallet's, does not match and keeps its plain dollar sign.
        if (text == QLatin1String("$%1") || text == QLatin1String("+$%1") || text == QLatin1String("-$%1"))
            return QString(text).replace(QLatin1Char('$'), QLatin1String("US$"));
        return {};
    }
    // A QTranslator that has loaded no file calls itself empty. This one has its words in code, so
    // it must say otherwise to count as a translation.
    bool isEmpty() const override { return false; }
};

} // namespace

void tst_Language::moneyIsWrittenAsTheTranslationSays()
{
    UsDollars usDollars;
    // Installed past Language, so cleanup() knows nothing of it. It is removed at the end of the
    // test, and if a check fails before that, the destructor of QTranslator takes it out.
    QCoreApplication::installTranslator(&usDollars);
    // The hint's and the review's amounts.
    QCOMPARE(PairingTable::dollarText(-4.92), QStringLiteral("-US$4.92"));
    QCOMPARE(PairingTable::dollarText(0.76), QStringLiteral("+US$0.76"));
    // Rounded to cents this is nothing, so it takes the form without a sign: not +US$0.00.
    QCOMPARE(PairingTable::dollarText(0.001), QStringLiteral("US$0.00"));
    // The statistics' figures.
    paigow::SessionStatistics statistics;
    StatisticsWindow window(statistics);
    window.showFigures();
    // The labels are named figure and the number of the figure in the enum, so the lookup follows
    // the enum if its order changes.
    const auto figure = [&](StatisticsWindow::Figure which) {
        return window.findChild<QLabel *>(QStringLiteral("figure%1").arg(int(which)))->text();
    };
    // With no rounds played these are zeros without a sign. Money won and the net are whole
    // dollars, while the amount given away comes from averages and shows its cents.
    QCOMPARE(figure(StatisticsWindow::FigureMoneyWon), QStringLiteral("US$0"));
    QCOMPARE(figure(StatisticsWindow::FigureNet), QStringLiteral("US$0"));
    QCOMPARE(figure(StatisticsWindow::FigureGivenAway), QStringLiteral("US$0.00"));
    QCoreApplication::removeTranslator(&usDollars);
}

// Taiwan and Hong Kong set ，and 。 in the middle of the character's box,
// the mainland at its bottom left: Traditional Chinese is drawn with a face
// of its own forms where one is installed (Debian's fonts-noto-cjk), in the
// application's font and in the game's own (the help's captions, the About
// box), the Latin letters left to the system's face; Simplified Chinese and
// English take the system's choice again.
void tst_Language::traditionalChineseIsDrawnWithItsOwnForms()
{
    const QString traditional = QStringLiteral("Noto Sans CJK TC");
    if (!QFontDatabase::families().contains(traditional))
        QSKIP("Noto Sans CJK TC is not installed (Debian: fonts-noto-cjk)");
    // Kept from before any translation is installed, as the measure for what the later languages
    // must bring back.
    const QFont system = QApplication::font();
    // It holds ， and 。, the marks whose place in the box differs between the regions, beside
    // ordinary characters.
    const QString chinese = QStringLiteral("莊家，贏。");

    QCOMPARE(Language::install(QStringLiteral("zh_TW")), QStringLiteral("zh_TW"));
    QCOMPARE(facesDrawing(chinese, QApplication::font()), QSet<QString>{traditional});
    // The game's own font asks for Arial by name, so it does not follow the application's font by
    // itself and has to be checked apart from it.
    QCOMPARE(facesDrawing(chinese, gameFont(QStringLiteral("Arial"), 9, true)), QSet<QString>{traditional});
    QLabel label(chinese);
    QCOMPARE(facesDrawing(chinese, label.font()), QSet<QString>{traditional});
    QCOMPARE(chineseFace(), traditional);
    // Where the system's own face is already this one, Latin letters are rightly drawn with it,
    // and the check would say nothing.
    if (QFontInfo(system).family() != traditional)
        QVERIFY(!facesDrawing(QStringLiteral("Wallet"), QApplication::font()).contains(traditional));

    // Simplified comes straight after Traditional, with no English between them, so install()
    // itself must undo the font of the language before.
    for (const QString &code : {QStringLiteral("zh_CN"), QString()}) {
        QCOMPARE(Language::install(code), code);
        QCOMPARE(chineseFace(), QString());
        QCOMPARE(QApplication::font(), system);
        QVERIFY(!gameFont(QStringLiteral("Arial"), 9, true).families().contains(traditional));
    }
}

void tst_Language::reviewOfAFixedRoundInChinese_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("dealer");
    QTest::addColumn<QString>("bestVerdict"); // how the verdicts read, their amounts left out
    QTest::addColumn<QString>("otherSummary");
    QTest::addColumn<QString>("otherVerdict");
    // A pattern for an amount such as $4.92. It goes into the verdicts through arg(), which fills
    // each %1 at once, so the wording is compared exactly while the amounts are left to the
    // analysis.
    const QString amount = QStringLiteral("\\$\\d+\\.\\d\\d");
    QTest::newRow("Traditional")
        << "zh_TW"
        << "515285829 號牌局，賭注 $25：莊家贏了。你的配法：小牌 5/5 2/5 為七點，大牌 1/2 1/4 "
           "為八點（百搭）。"
        << "莊家的配法：小牌 6/6 4/4 為天槓，大牌 4/5 3/6 為雜九。"
        << QStringLiteral("^你用的正是最佳配法：賭注 \\$25 時，平均每局淨得 -%1。$").arg(amount)
        << "515285829 號牌局，賭注 $25：莊家贏了。你的配法：小牌 2/5 1/2 為三點（百搭），大牌 5/5 1/4 "
           "為五點。"
        << QStringLiteral("^賭注 \\$25 時，按你的配法平均每局淨得 -%1，按最佳配法則為 -%1，即每局損失 %1。$")
               .arg(amount);
    QTest::newRow("Simplified")
        << "zh_CN"
        << "515285829 号牌局，赌注 $25：庄家赢了。你的配法：小牌 5/5 2/5 为七点，大牌 1/2 1/4 "
           "为八点（百搭）。"
        << "庄家的配法：小牌 6/6 4/4 为天杠，大牌 4/5 3/6 为杂九。"
        << QStringLiteral("^你用的正是最佳配法：赌注 \\$25 时，平均每局净得 -%1。$").arg(amount)
        << "515285829 号牌局，赌注 $25：庄家赢了。你的配法：小牌 2/5 1/2 为三点（百搭），大牌 5/5 1/4 "
           "为五点。"
        << QStringLiteral("^赌注 \\$25 时，按你的配法平均每局净得 -%1，按最佳配法则为 -%1，即每局损失 %1。$")
               .arg(amount);
}

// The review of a round the player lost, once with the best pairing (the
// tiles as dealt: seven and a wild eight) and once with another (a wild
// three and a five): its lines in Chinese, the hands by name alone, against
// texts written by hand.
void tst_Language::reviewOfAFixedRoundInChinese()
{
    QFETCH(QString, code);
    QFETCH(QString, summary);
    QFETCH(QString, dealer);
    QFETCH(QString, bestVerdict);
    QFETCH(QString, otherSummary);
    QFETCH(QString, otherVerdict);
    QCOMPARE(Language::install(code), code);
    paigow::SettledRound round;
    round.stake = 25;
    // The deal number only appears in the summary here. The tiles are given below and are not
    // dealt from it.
    round.dealNumber = 515285829;
    round.playerDealt = {paigow::Tile(5, 5), paigow::Tile(2, 5), paigow::Tile(1, 2), paigow::Tile(1, 4)};
    round.playerFinal = round.playerDealt;
    round.dealerFinal = {paigow::Tile(6, 6), paigow::Tile(4, 4), paigow::Tile(4, 5), paigow::Tile(3, 6)};
    // Set by hand, as no game is played: the words for the dealer winning come from this field.
    round.play.result = paigow::DealerResult::Wins;
    {
        RoundReviewDialog review(paigow::ReviewRound(round));
        QCOMPARE(review.summaryText(), summary);
        QCOMPARE(review.dealerText(), dealer);
        QVERIFY2(QRegularExpression(bestVerdict).match(review.verdictText()).hasMatch(),
                 qPrintable(review.verdictText()));
    }
    // The arrangement and the final tiles are changed together and must agree: 2 puts the second
    // and third tile dealt in the low hand and the first and fourth in the high one. In the low
    // hand 7 + 6 = 13 gives three, as the wild 1/2 counts 6 here; the high hand is 10 + 5 = 15,
    // five.
    round.playerArrangement = 2;
    round.playerFinal = {paigow::Tile(2, 5), paigow::Tile(1, 2), paigow::Tile(5, 5), paigow::Tile(1, 4)};
    RoundReviewDialog review(paigow::ReviewRound(round));
    QCOMPARE(review.summaryText(), otherSummary);
    QVERIFY2(QRegularExpression(otherVerdict).match(review.verdictText()).hasMatch(),
             qPrintable(review.verdictText()));
}

// The amounts are the differences set in the test, as percentage points without a sign: -0.11 is
// 11 lower, 0.14 is 14 higher and -0.03 is 3 lower.
void tst_Language::coachReasonReadsAsOneChineseLine_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("keepsPair");
    QTest::addColumn<QString>("makesGong");
    QTest::newRow("Traditional")
        << "zh_TW"
        << "最佳配法保留雙板凳不拆。大牌勝率因此低 11 個百分點，換來小牌勝率高 14 個百分點。"
        << "最佳配法把 6/6 與 4/4 配成天槓。兩手牌的勝率雖然都沒有提高，但整局落敗的"
           "機率低 3 個百分點。";
    QTest::newRow("Simplified")
        << "zh_CN"
        << "最佳配法保留双板凳不拆。大牌胜率因此低 11 个百分点，换来小牌胜率高 14 个百分点。"
        << "最佳配法把 6/6 与 4/4 配成天杠。两手牌的胜率虽然都没有提高，但整局输的概率低 "
           "3 个百分点。";
}

// A reason is what the best pairing does, then what that does to the hands:
// in Chinese one line, no space after 。 and the best pairing named once,
// written by hand.
void tst_Language::coachReasonReadsAsOneChineseLine()
{
    QFETCH(QString, code);
    QFETCH(QString, keepsPair);
    QFETCH(QString, makesGong);
    QCOMPARE(Language::install(code), code);
    paigow::PairingReason reason;
    reason.kind = paigow::ReasonKind::KeepsPair;
    reason.hand = paigow::RankHand({paigow::Tile(2, 2), paigow::Tile(2, 2)});
    // The signs pick the words: the high hand loses something and the low hand gains, so the
    // sentence tells of a price and what is got for it.
    reason.highDifference = -0.11;
    reason.lowDifference = 0.14;
    QCOMPARE(GameWords::pairingReason(reason), keepsPair);
    // Started afresh, so that the differences of the first reason do not carry over. With neither
    // hand set to gain, the sentence speaks of the chance of losing the whole round instead.
    reason = paigow::PairingReason();
    reason.kind = paigow::ReasonKind::MakesWongGong;
    reason.hand = paigow::RankHand({paigow::Tile(6, 6), paigow::Tile(4, 4)});
    reason.lossDifference = -0.03;
    QCOMPARE(GameWords::pairingReason(reason), makesGong);
}

// Makes the QApplication that the windows and fonts need before it runs the tests.
QTEST_MAIN(tst_Language)
#include "tst_language.moc"
