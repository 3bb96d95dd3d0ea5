// PieceLibrary: binding the piece library by name, refusing one that cannot
// serve the game, and the shoe as the table reaches it.
#include "language/language.h"
#include "piecelibrary/libraryproblem.h"
#include "piecelibrary/piecelibrary.h"
#include "table/libraryshoe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

// Drives the one PieceLibrary::instance() through failed loads, then a successful one, then deals
// from a shoe. Qt Test calls the private slots in the order they are declared and the binding
// outlives each of them, so that order is part of the test. The refusals hand tryLoadFrom()
// unusable files and check its message, or the text that libraryproblem::startText() makes of
// lastFailure(). A slot whose name ends in _data fills the rows for the slot of the same name
// without it.
class TestPieceLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Refusals first: once a library is bound it stays bound.
    void refusesALibraryItCannotUse_data();
    void refusesALibraryItCannotUse();
    void startErrorSaysWhyInThePlayersLanguage_data();
    void startErrorSaysWhyInThePlayersLanguage();
    void bindsThePieceLibraryBesideTheProgram();
    void shoeDealsTheChineseSetThenNothing();
};

// The two rows fail at different stages: the first file cannot be opened at all, while the second
// opens and fails only when its exports are looked up. The macros come from the build and must be
// string literals, as QStringLiteral needs.
void TestPieceLibrary::refusesALibraryItCannotUse_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such file") << QStringLiteral(ZANT_TEST_MISSING_LIBRARY)
                                  << QStringLiteral("No such file");
    QTest::newRow("an export missing") << QStringLiteral(ZANT_TEST_PARTIAL_LIBRARY)
                                       << QStringLiteral("the export ZANT_DrawDominoBacking is missing");
}

void TestPieceLibrary::refusesALibraryItCannotUse()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    std::string message;
    QVERIFY(!PieceLibrary::instance().tryLoadFrom(file.toStdString(), &message));
    const QString text = QString::fromStdString(message);
    QVERIFY2(text.contains(QLatin1String(PieceLibrary::kLibraryName)), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    // Nothing was bound: the next attempt looks again.
    QVERIFY(!PieceLibrary::instance().tryLoadFrom(file.toStdString(), nullptr));
}

// The rows cover three kinds of failure, each with its own wording. An empty loaderWords says that
// the text is complete as given and is compared whole.
void TestPieceLibrary::startErrorSaysWhyInThePlayersLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file"); // "broken": a file that is no library
    QTest::addColumn<QString>("text"); // the box's text up to the loader's own words
    QTest::addColumn<QString>("loaderWords");
    const QString missing = QStringLiteral(ZANT_TEST_MISSING_LIBRARY);
    const QString partial = QStringLiteral(ZANT_TEST_PARTIAL_LIBRARY);
    // A marker, not a path: the test replaces it with a junk file in its own temporary folder.
    const QString broken = QStringLiteral("broken");
    QTest::newRow("en, no such file")
        << "" << missing
        << "The game cannot start.\n\nThe piece library libzantcard.so.2 was found neither beside the "
           "program, nor in ../lib, nor on the system's library path. ("
        << "No such file";
    QTest::newRow("zh_TW, no such file")
        << "zh_TW" << missing
        << "遊戲無法啟動。\n\n在程式旁邊、../lib 和系統的程式庫路徑中都找不到骨牌程式庫 libzantcard.so.2。（"
        << "No such file";
    QTest::newRow("zh_CN, no such file")
        << "zh_CN" << missing
        << "游戏无法启动。\n\n在程序旁边、../lib 和系统的库路径中都找不到骨牌程序库 libzantcard.so.2。（"
        << "No such file";
    QTest::newRow("zh_TW, not a library")
        << "zh_TW" << broken
        << "遊戲無法啟動。\n\n骨牌程式庫 libzantcard.so.2 存在，但無法載入：檔案可能已損壞，"
           "或是為其他系統建置的。（"
        << "libzantcard.so.2";
    QTest::newRow("zh_CN, not a library")
        << "zh_CN" << broken
        << "游戏无法启动。\n\n骨牌程序库 libzantcard.so.2 存在，但无法加载：文件可能已损坏，"
           "或是为其他系统构建的。（"
        << "libzantcard.so.2";
    // The file itself opens here, so the text names the missing function and closes without any
    // words from the loader.
    QTest::newRow("en, an export missing")
        << "" << partial
        << "The game cannot start.\n\nThe piece library libzantcard.so.2 lacks the function "
           "ZANT_DrawDominoBacking that the game needs: it is an older library or another one."
        << "";
    QTest::newRow("zh_TW, an export missing")
        << "zh_TW" << partial
        << "遊戲無法啟動。\n\n骨牌程式庫 libzantcard.so.2 缺少遊戲需要的函式 ZANT_DrawDominoBacking："
           "它是較舊的版本或別的程式庫。"
        << "";
    QTest::newRow("zh_CN, an export missing")
        << "zh_CN" << partial
        << "游戏无法启动。\n\n骨牌程序库 libzantcard.so.2 缺少游戏需要的函数 ZANT_DrawDominoBacking："
           "它是较旧的版本或别的库。"
        << "";
}

void TestPieceLibrary::startErrorSaysWhyInThePlayersLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QString, loaderWords);
    QTemporaryDir dir;
    if (file == QLatin1String("broken")) {
        file = dir.filePath(QLatin1String(PieceLibrary::kLibraryName));
        // The QFile closes at the end of this block, so the junk is on disk before the loader
        // opens it.
        QFile junk(file);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a shared library\n");
    }
    // Comparing the returned code makes a translation that did not install fail here, not further
    // down as a puzzling difference in the text.
    QCOMPARE(Language::install(code), code);
    QVERIFY(!PieceLibrary::instance().tryLoadFrom(file.toStdString(), nullptr));
    const QString shown = libraryproblem::startText(PieceLibrary::instance().lastFailure());
    // Reset before the text is checked: a failed check returns at once and would leave the row's
    // language installed for whatever runs next.
    Language::install(QString());
    if (loaderWords.isEmpty()) {
        QCOMPARE(shown, text);
        return;
    }
    // The loader's own words close the text, in the script's parentheses.
    QVERIFY2(shown.startsWith(text), qPrintable(shown));
    QVERIFY2(shown.endsWith(code.isEmpty() ? QStringLiteral(")") : QStringLiteral("）")), qPrintable(shown));
    // Only the part after the expected text is searched. The "broken" rows look for the library's
    // name, which the text already holds, so a search of the whole would pass without any words
    // from the loader.
    QVERIFY2(shown.mid(text.size()).contains(loaderWords), qPrintable(shown));
}

// Also shows that the failed attempts before it do not stop a later one from succeeding.
void TestPieceLibrary::bindsThePieceLibraryBesideTheProgram()
{
    std::string message;
    QVERIFY2(PieceLibrary::instance().tryLoad(&message), message.c_str());
    // This library draws at any size, up to the header's largest scale.
    QVERIFY(PieceLibrary::instance().canDrawSized());
    QCOMPARE(PieceLibrary::instance().largestScale(), ZANT_LARGEST_SCALE);
}

// Runs after the binding test, so a library is bound by the time the shoe is used.
void TestPieceLibrary::shoeDealsTheChineseSetThenNothing()
{
    LibraryShoe shoe;
    shoe.addChineseDominoes();
    shoe.shuffle();
    std::map<std::pair<int, int>, int> dealt;
    // 11 pairs of 2 and 10 single tiles make 22 + 10 = 32 deals, which empties the shoe.
    for (int i = 0; i < 32; ++i) {
        int16_t first = 0;
        int16_t second = 0;
        shoe.dealDomino(&first, &second);
        // The smaller number goes first, so a tile counts the same whichever way round it is
        // dealt: 6/5 and 5/6 both land on {5, 6}. A deal that wrote nothing would count as {0, 0}
        // and spoil the comparison.
        dealt[{std::min(first, second), std::max(first, second)}]++;
    }
    // Eleven pairs and the ten tiles that come once.
    const std::map<std::pair<int, int>, int> set{
        {{6, 6}, 2}, {{1, 1}, 2}, {{4, 4}, 2}, {{1, 3}, 2}, {{5, 5}, 2}, {{3, 3}, 2}, {{2, 2}, 2},
        {{5, 6}, 2}, {{4, 6}, 2}, {{1, 6}, 2}, {{1, 5}, 2}, {{3, 6}, 1}, {{4, 5}, 1}, {{2, 6}, 1},
        {{3, 5}, 1}, {{2, 5}, 1}, {{3, 4}, 1}, {{2, 3}, 1}, {{1, 4}, 1}, {{2, 4}, 1}, {{1, 2}, 1}};
    QVERIFY(dealt == set);

    // An empty shoe leaves the places as they were.
    int16_t first = -7;
    // Two different values that no tile has, so a write to either place, or a swap of the two,
    // would show.
    int16_t second = -8;
    shoe.dealDomino(&first, &second);
    QCOMPARE(first, int16_t(-7));
    QCOMPARE(second, int16_t(-8));

    // A shuffle brings every tile back.
    shoe.shuffle();
    // The order after a shuffle is not known, so only the range of the numbers can be checked.
    shoe.dealDomino(&first, &second);
    QVERIFY(first >= 1 && first <= 6 && second >= 1 && second <= 6);
}

QTEST_GUILESS_MAIN(TestPieceLibrary)
#include "tst_piecelibrary.moc"
