// PieceLibrary: binding the piece library by name, refusing one that cannot
// serve the game, and the shoe as the table reaches it.
#include "piecelibrary/piecelibrary.h"
#include "table/libraryshoe.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

class TestPieceLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Refusals first: once a library is bound it stays bound.
    void refusesALibraryItCannotUse_data();
    void refusesALibraryItCannotUse();
    void bindsThePieceLibraryBesideTheProgram();
    void shoeDealsTheChineseSetThenNothing();
};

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

void TestPieceLibrary::bindsThePieceLibraryBesideTheProgram()
{
    std::string message;
    QVERIFY2(PieceLibrary::instance().tryLoad(&message), message.c_str());
    // This library draws at any size, up to the header's largest scale.
    QVERIFY(PieceLibrary::instance().canDrawSized());
    QCOMPARE(PieceLibrary::instance().largestScale(), ZANT_LARGEST_SCALE);
}

void TestPieceLibrary::shoeDealsTheChineseSetThenNothing()
{
    LibraryShoe shoe;
    shoe.addChineseDominoes();
    shoe.shuffle();
    std::map<std::pair<int, int>, int> dealt;
    for (int i = 0; i < 32; ++i) {
        int16_t first = 0;
        int16_t second = 0;
        shoe.dealDomino(&first, &second);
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
    int16_t second = -8;
    shoe.dealDomino(&first, &second);
    QCOMPARE(first, int16_t(-7));
    QCOMPARE(second, int16_t(-8));

    // A shuffle brings every tile back.
    shoe.shuffle();
    shoe.dealDomino(&first, &second);
    QVERIFY(first >= 1 && first <= 6 && second >= 1 && second <= 6);
}

QTEST_GUILESS_MAIN(TestPieceLibrary)
#include "tst_piecelibrary.moc"
