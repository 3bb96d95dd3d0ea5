// What the game remembers between runs: each setting written and read back
// by a second reader of the same file, files that cannot be trusted ignored
// whole (one line on the error stream, the file left alone until a setting
// changes), and the table window remembering its View settings, its place,
// the help window's page and place and the statistics window.
#include "assets/assets.h"
#include "fakes.h"
#include "help/helpwindow.h"
#include "rules/table.h"
#include "settings/settings.h"
#include "statistics/statisticswindow.h"
#include "table/tablewindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Tests Settings through a file in a temporary folder that init() makes afresh for each test. One
// object writes and goes out of scope, then another reads the same path, so a value can reach the
// second only through the file. The later tests do the same with whole table windows: a KeptTable
// is opened, changed and closed, and a new one on the same path must come up as the first was
// left. The file's raw bytes are also read and planted directly, to check that it was left alone
// or to give the game damaged contents.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. The QFile closes on return, so the bytes are on disk before a
// Settings object opens the path. A failed check marks the test as failed but returns only from
// this helper.
void write(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// Every getter at its default.
void verifyDefaults(const Settings &settings)
{
    QCOMPARE(settings.showTileRank(), true);
    QCOMPARE(settings.showRankingTips(), true);
    // An empty optional means that nothing was kept, which is not the same as a kept place of 0,
    // 0.
    QCOMPARE(settings.tablePlace(), std::optional<QPoint>());
    QCOMPARE(settings.tableZoom(), 100);
    QCOMPARE(settings.tableSize(), std::optional<QSize>());
    QCOMPARE(settings.tableMaximised(), false);
    QCOMPARE(settings.helpPage(), 0);
    QCOMPARE(settings.helpPlace(), std::optional<QPoint>());
    QCOMPARE(settings.statisticsOpen(), false);
}

// A table window that keeps its settings in the file at `path`, loaded and
// shown as the program shows it.
struct KeptTable {
    // The order of these members matters. The window is built from references to the shoe and the
    // dialogue and is given the settings, so it is declared last: it is built after them and
    // destroyed before them.
    paigow::testing::ScriptedShoe shoe;
    paigow::testing::ScriptedDialogue dialogue;
    Settings settings;
    TableWindow window{shoe, dialogue};

    explicit KeptTable(const QString &path)
        : settings(path)
    {
        // The settings are handed over before the window opens, so that it can come up as it was
        // left.
        window.useSettings(settings);
        window.open();
        window.show();
    }
    bool shown() { return QTest::qWaitForWindowExposed(&window); }
};

// Only the start of the line and the file's name are fixed. The folder differs from test to test,
// and whatever follows the name is left open.
const QRegularExpression
    kIgnoredLine(QStringLiteral("^zantpaigow: ignoring the settings in .*settings\\.ini"));

} // namespace

class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void standardPlaceIsTheUsersConfiguration();
    void missingFileGivesTheDefaultsAndIsNotMade();
    void everySettingIsReadBack();
    void unchangedValueWritesNothing();
    void untrustedFileIsIgnoredWhole_data();
    void untrustedFileIsIgnoredWhole();
    void untrustedFileIsLeftAloneWhenNothingChanges();
    void unreadableFileIsIgnored();

    void tableWindowRemembersHowItWasLeft();
    void maximisedTableOpensMaximisedOverItsOwnSize();
    void earlierPlaceAndSizeAreCarriedOver();
    void placeOffEveryScreenIsCentred();

private:
    QString m_path;
    // Owns the folder that m_path points into. init() replaces both, so no test sees another's
    // file.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Settings::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("zantpaigow"));
    initGameAssets();
    // The default place under a scratch folder, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Settings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("settings.ini"));
    // setPath() affects only QSettings objects made afterwards, so it has to be called here,
    // before the test creates its Settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir->filePath(QStringLiteral("config")));
}

void tst_Settings::cleanup()
{
    // Deletes the folder with all that the test left in it, including the folder that
    // unreadableFileIsIgnored() makes in the file's place.
    m_dir.reset();
}

void tst_Settings::standardPlaceIsTheUsersConfiguration()
{
    const Settings settings;
    QCOMPARE(settings.fileName(), m_dir->filePath(QStringLiteral("config/zantpaigow/zantpaigow.ini")));
    // An empty path is not the same as no path: it gives settings without a file, not the standard
    // place.
    QVERIFY(Settings(QString()).fileName().isEmpty());
}

void tst_Settings::missingFileGivesTheDefaultsAndIsNotMade()
{
    // From here to the end of the test any warning is a failure: a missing file is normal and must
    // not be reported like a damaged one.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const Settings settings(m_path);
    verifyDefaults(settings);
    QVERIFY(!QFile::exists(m_path));
}

void tst_Settings::everySettingIsReadBack()
{
    {
        Settings settings(m_path);
        settings.setShowTileRank(false);
        settings.setShowRankingTips(false);
        // A negative coordinate is a valid place, as on a desktop with a screen above or to the
        // left of the main one, and has to survive the file.
        settings.setTablePlace(QPoint(120, -8));
        settings.setTableZoom(250);
        settings.setTableSize(QSize(1000, 700));
        settings.setTableMaximised(true);
        settings.setHelpPage(4);
        settings.setHelpPlace(QPoint(3, 40));
        settings.setStatisticsOpen(true);
        // The two geometries differ only in their last byte, so mixing them up would show. The
        // explicit length keeps the array to these four bytes.
        settings.setStatisticsGeometry(QByteArray("\x01\xd9\xd0\xcb", 4));
        settings.setHistoryGeometry(QByteArray("\x01\xd9\xd0\xcc", 4));
        settings.setLanguage(QStringLiteral("zh_CN"));
        settings.setLanguage(QStringLiteral("fr")); // no such translation: refused
        // A page that does not exist is refused, the last one kept.
        settings.setHelpPage(5);
        // The pages run from 0 to 4, so 5 and -1 lie just outside on either side, and 4 must still
        // be read back.
        settings.setHelpPage(-1);
    }
    // Set only now, so that just the readers are held to silence: a file the game wrote itself
    // must load without a warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const Settings read(m_path);
    QCOMPARE(read.showTileRank(), false);
    QCOMPARE(read.showRankingTips(), false);
    QCOMPARE(read.tablePlace(), std::optional<QPoint>(QPoint(120, -8)));
    QCOMPARE(read.tableZoom(), 250);
    QCOMPARE(read.tableSize(), std::optional<QSize>(QSize(1000, 700)));
    QCOMPARE(read.tableMaximised(), true);
    QCOMPARE(read.helpPage(), 4);
    QCOMPARE(read.helpPlace(), std::optional<QPoint>(QPoint(3, 40)));
    QCOMPARE(read.statisticsOpen(), true);
    QCOMPARE(read.statisticsGeometry(), std::optional<QByteArray>(QByteArray("\x01\xd9\xd0\xcb", 4)));
    QCOMPARE(read.historyGeometry(), std::optional<QByteArray>(QByteArray("\x01\xd9\xd0\xcc", 4)));
    QCOMPARE(read.language(), std::optional<QString>(QStringLiteral("zh_CN")));

    // And back to the defaults, which are written too.
    {
        Settings settings(m_path);
        settings.setShowTileRank(true);
        settings.setHelpPage(0);
        settings.setLanguage(QString()); // English, chosen: told from no choice
    }
    const Settings again(m_path);
    // An optional that holds an empty string means English was chosen; one that holds nothing
    // means no choice was made.
    QCOMPARE(again.language(), std::optional<QString>(QString()));
    QCOMPARE(again.showTileRank(), true);
    QCOMPARE(again.helpPage(), 0);
    // The second writer never touched this setting, so the first writer's value must still be
    // there: changing some settings keeps the others.
    QCOMPARE(again.showRankingTips(), false);
}

void tst_Settings::unchangedValueWritesNothing()
{
    {
        Settings settings(m_path);
        // These three values are the defaults. Setting them on a missing file changes nothing, so
        // no file may appear.
        settings.setShowTileRank(true);
        settings.setHelpPage(0);
        settings.setStatisticsOpen(false);
    }
    QVERIFY(!QFile::exists(m_path));
    write(m_path, "[view]\ntileRank=false\n");
    {
        Settings settings(m_path);
        settings.setShowTileRank(false);
    }
    // Compared byte by byte, so a rewrite that added other settings or changed the layout would
    // show as well.
    QCOMPARE(contentsOf(m_path), QByteArray("[view]\ntileRank=false\n"));
}

void tst_Settings::untrustedFileIsIgnoredWhole_data()
{
    QTest::addColumn<QByteArray>("contents");
    // Each starts with values the game could have written, which must be
    // ignored along with the rest.
    // Bytes that are no text, a zero among them.
    static constexpr char kNoText[] = "\x01\x02\xff\xfe\x00\x7f=\n[[[\n";
    // Both values are the opposite of their defaults, so verifyDefaults() fails if even this
    // well-formed part is taken over.
    const QByteArray sound = "[view]\nrankingTips=false\n[statistics]\nopen=true\n";
    QTest::newRow("cut off in a value") << sound + "[view]\ntileRank=fal";
    QTest::newRow("cut off in a section") << sound + "[vie";
    // The length has to be given because of the zero byte: taken as a C string, the bytes would
    // end after the first four. sizeof also counts the closing zero of the literal, so 13 - 1 = 12
    // bytes go in.
    QTest::newRow("bytes that are no text") << sound + QByteArray::fromRawData(kNoText, sizeof kNoText - 1);
    QTest::newRow("no settings at all") << QByteArray("just words\nwithout equals\n") + sound;
    QTest::newRow("a yes for a switch") << sound + "[view]\ntileRank=yes\n";
    // Well formed but out of range, since 4 is the last page. One such value is enough to discard
    // the whole file.
    QTest::newRow("a page that does not exist") << sound + "[help]\npage=9\n";
    QTest::newRow("a page that is no number") << sound + "[help]\npage=two\n";
    QTest::newRow("a place that is one number") << sound + "[table]\nplace=5\n";
    QTest::newRow("a place of words") << sound + "[help]\nplace=left, top\n";
    QTest::newRow("a place past any desktop") << sound + "[table]\nplace=99999999, 1\n";
    QTest::newRow("a zoom below the classic table") << sound + "[table]\nzoom=50\n";
    QTest::newRow("a zoom past the largest") << sound + "[table]\nzoom=100000\n";
    QTest::newRow("a zoom of words") << sound + "[table]\nzoom=big\n";
    // The height of 342 is just enough, so it is the width alone, 100 against 385, that makes this
    // size invalid.
    QTest::newRow("a size smaller than the classic table") << sound + "[table]\nsize=100, 342\n";
    QTest::newRow("a size of one number") << sound + "[table]\nsize=800\n";
    QTest::newRow("a size past any screen") << sound + "[table]\nsize=800, 99999999\n";
    QTest::newRow("a maybe for maximised") << sound + "[table]\nmaximised=maybe\n";
    QTest::newRow("a language the game has no words in") << sound + "[language]\nchosen=fr\n";
    // English as a choice reads back as an empty string, yet an empty value in the file counts as
    // damage, so the two must be told apart in what is written.
    QTest::newRow("a language left empty") << sound + "[language]\nchosen=\n";
    QTest::newRow("a geometry written as words") << sound + "[help]\ngeometry=where I left it\n";
}

void tst_Settings::untrustedFileIsIgnoredWhole()
{
    QFETCH(QByteArray, contents);
    write(m_path, contents);
    {
        // The expected line is used up by ignoreMessage() and anything beyond it trips
        // failOnWarning(). The test also fails if the line never comes, so exactly one warning is
        // required.
        QTest::ignoreMessage(QtWarningMsg, kIgnoredLine);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        Settings settings(m_path);
        verifyDefaults(settings);
        // Checked while the object is still alive and before any change: loading a damaged file
        // must not repair or empty it.
        QCOMPARE(contentsOf(m_path), contents);
        // The first change writes a file the game can read again, holding
        // the change and the defaults, none of what was there.
        settings.setHelpPage(2);
    }
    QVERIFY(contentsOf(m_path) != contents);
    // failOnWarning() still holds here, so this second load must find nothing to complain about.
    const Settings read(m_path);
    QCOMPARE(read.helpPage(), 2);
    QCOMPARE(read.showRankingTips(), true);
    QCOMPARE(read.statisticsOpen(), false);
    QCOMPARE(read.showTileRank(), true);
}

void tst_Settings::untrustedFileIsLeftAloneWhenNothingChanges()
{
    const QByteArray contents = "[view]\ntileRank=maybe\n";
    write(m_path, contents);
    // The second run must warn again, because the first left the damaged file as it was.
    // ignoreMessage() covers a single message, so it is called once for each run.
    for (int run = 0; run < 2; ++run) {
        QTest::ignoreMessage(QtWarningMsg, kIgnoredLine);
        Settings settings(m_path);
        settings.setShowTileRank(true); // the default: no change
    }
    QCOMPARE(contentsOf(m_path), contents);
}

void tst_Settings::unreadableFileIsIgnored()
{
    // A folder where the file should be: nothing can be read or written.
    QVERIFY(QDir().mkpath(m_path));
    QTest::ignoreMessage(QtWarningMsg, kIgnoredLine);
    Settings settings(m_path);
    verifyDefaults(settings);
    settings.setShowTileRank(false); // cannot be kept, and does not fail
    // The change still holds in memory for this run although it could not be written.
    QCOMPARE(settings.showTileRank(), false);
    QVERIFY(QFileInfo(m_path).isDir());
}

void tst_Settings::tableWindowRemembersHowItWasLeft()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Counted from the corner of the usable area, so the place is on the screen and clear of
    // panels wherever that area begins.
    const QPoint tablePlace = screen.topLeft() + QPoint(31, 27);
    QPoint helpPlace;
    const QSize helpSize(900, 700);
    {
        KeptTable table(m_path);
        QVERIFY(table.shown());
        TableWindow &window = table.window;
        window.findChild<QAction *>(QStringLiteral("tileRankAction"))->trigger();
        window.findChild<QAction *>(QStringLiteral("rankingTipsAction"))->trigger();
        window.findChild<QAction *>(QStringLiteral("statisticsAction"))->trigger();
        window.findChild<QAction *>(QStringLiteral("helpAction"))->trigger();
        QVERIFY(window.helpWindow() && window.helpWindow()->isVisible());
        QTest::mouseClick(window.helpWindow()->findChild<QPushButton *>(QStringLiteral("pageButton3")),
                          Qt::LeftButton);
        QTest::qWait(0); // the help window has placed itself
        window.helpWindow()->move(screen.topLeft() + QPoint(90, 70));
        window.helpWindow()->resize(helpSize);
        // Read back, not taken from the move() above, since the window system may have put the
        // window somewhere slightly different.
        helpPlace = window.helpWindow()->pos();
        window.findChild<QAction *>(QStringLiteral("zoomInAction"))->trigger();
        // 385 x 1.25 = 481.25 gives 481 and 342 x 1.25 = 427.5 gives 428. The resize may take a
        // few events, so the size is polled.
        QTRY_COMPARE(window.centralWidget()->size(), QSize(481, 428)); // 385 x 342 at 125 %
        window.move(tablePlace);
        // A stake changes the wallet, which is not remembered.
        window.findChild<QAction *>(QStringLiteral("betAction0"))->trigger();
        QCOMPARE(window.table().wallet(), int16_t(495));
        window.close();
    }

    KeptTable table(m_path);
    QVERIFY(table.shown());
    TableWindow &window = table.window;
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("tileRankAction"))->isChecked());
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("rankingTipsAction"))->isChecked());
    QCOMPARE(window.pos(), tablePlace);
    QCOMPARE(window.centralWidget()->size(), QSize(481, 428));
    // The zoom follows from the width actually reached: 481 / 385 is about 1.2494, not the 1.25
    // that was asked for.
    QCOMPARE(window.zoom(), 481.0 / 385);
    QVERIFY(!window.isMaximized());
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("walletLine"))->text(),
             QStringLiteral("Wallet: $500   Bet: $0"));
    // The statistics window comes back by itself. The help window was open too, but only its page,
    // place and size are remembered, and it waits to be asked for.
    QVERIFY(window.statisticsWindow() && window.statisticsWindow()->isVisible());
    QVERIFY(!window.helpWindow());
    window.findChild<QAction *>(QStringLiteral("helpAction"))->trigger();
    QCOMPARE(window.helpWindow()->currentPage(), 3);
    QVERIFY(window.helpWindow()->findChild<QPushButton *>(QStringLiteral("pageButton3"))->isChecked());
    QVERIFY(window.helpWindow()->findChild<QWidget *>(QStringLiteral("picture3"))->isVisible());
    // Placed again once the window system has told the real frame.
    QTRY_COMPARE(window.helpWindow()->pos(), helpPlace);
    QCOMPARE(window.helpWindow()->size(), helpSize);
}

void tst_Settings::maximisedTableOpensMaximisedOverItsOwnSize()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Both this place and the 125 % size are set before the window is maximised, so they are what
    // it must return to afterwards.
    const QPoint tablePlace = screen.topLeft() + QPoint(40, 30);
    {
        KeptTable table(m_path);
        QVERIFY(table.shown());
        TableWindow &window = table.window;
        window.findChild<QAction *>(QStringLiteral("zoomInAction"))->trigger();
        QTRY_COMPARE(window.centralWidget()->size(), QSize(481, 428));
        window.move(tablePlace);
        window.showMaximized();
        // Maximising is up to the window system and may come late. Closing before the table has
        // grown would keep the ordinary state instead.
        QTRY_VERIFY(window.centralWidget()->width() > 481);
        window.close();
    }
    {
        const Settings kept(m_path);
        QVERIFY(kept.tableGeometry());
        // The zoom kept is that of the table's own size, not the larger one it had while
        // maximised.
        QCOMPARE(kept.tableZoom(), 125);
    }
    KeptTable table(m_path);
    QVERIFY(table.shown());
    TableWindow &window = table.window;
    QTRY_VERIFY(window.isMaximized());
    // Leaving the maximised state brings out the size and place underneath, which the new window
    // can only have from the file.
    window.showNormal();
    QTRY_COMPARE(window.centralWidget()->size(), QSize(481, 428));
    QTRY_COMPARE(window.pos(), tablePlace);
}

void tst_Settings::earlierPlaceAndSizeAreCarriedOver()
{
    // A file written before the game kept geometry: the frame's corner, the
    // client area's size.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint tablePlace = screen.topLeft() + QPoint(52, 44);
    {
        Settings settings(m_path);
        // Settings alone writes these two, without a window, so the file holds a place and a size
        // but no geometry.
        settings.setTablePlace(tablePlace);
        settings.setTableSize(QSize(600, 500));
    }
    {
        KeptTable table(m_path);
        QVERIFY(table.shown());
        // 600 x 500 is not in the classic 385 x 342 proportion, and the size must come back as it
        // was kept, not fitted to a zoom step.
        QCOMPARE(table.window.centralWidget()->size(), QSize(600, 500));
        QTRY_COMPARE(table.window.pos(), tablePlace);
        table.window.close();
    }
    {
        const Settings kept(m_path);
        // Closing the window has replaced the earlier pair with a geometry, so the two forms never
        // stand side by side to disagree.
        QVERIFY(kept.tableGeometry());
        QVERIFY(!kept.tablePlace());
        QVERIFY(!kept.tableSize());
    }
    // This second opening has only the geometry to go by, so it shows that nothing was lost in the
    // change.
    KeptTable table(m_path);
    QVERIFY(table.shown());
    QCOMPARE(table.window.centralWidget()->size(), QSize(600, 500));
    QTRY_COMPARE(table.window.pos(), tablePlace);
}

void tst_Settings::placeOffEveryScreenIsCentred()
{
    {
        Settings settings(m_path);
        // Far off any ordinary desktop, yet still accepted as a setting, unlike the 99999999 that
        // gets a whole file ignored. It is the window that has to deal with such a place.
        settings.setTablePlace(QPoint(-30000, 20000));
        settings.setHelpPlace(QPoint(40000, 40000));
    }
    KeptTable table(m_path);
    QVERIFY(table.shown());
    TableWindow &window = table.window;
    const QRect screen = window.screen()->geometry();
    // One pixel of slack, because centres are whole numbers: a width of 481 on a screen of 1920
    // leaves 1439 pixels, which cannot be shared out evenly.
    QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);
    window.findChild<QAction *>(QStringLiteral("helpAction"))->trigger();
    // Lets the waiting events run, so that the help window has placed itself before its frame is
    // measured.
    QTest::qWait(0);
    const QRect help = window.helpWindow()->frameGeometry();
    QVERIFY(qAbs(help.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(help.center().y() - screen.center().y()) <= 1);
}

// These tests show real windows, so they need the full application object and a window system or a
// platform plugin that stands in for one.
QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
