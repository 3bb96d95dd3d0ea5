// basZANTCard: binding the piece library by name, refusing one that cannot
// serve the game, the shoe as the table reaches it, and the unit conversions.
#include "mainwindow/baszantcard.h"
#include "mainwindow/libraryshoe.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

// Drives the static interface of basZANTCard and a LibraryShoe through Qt Test, which runs the
// slots in the order they are declared. That order matters: the failed loads come before the
// successful one, and the shoe is dealt from after it. Each _data slot fills the rows for the slot
// of the same name. The twips setting is static too, so each conversion row sets its own before it
// converts anything.
class tst_basZANTCard : public QObject
{
    Q_OBJECT

private slots:
    // Refusals first: once a library is bound it stays bound.
    void refusesALibraryItCannotUse_data();
    void refusesALibraryItCannotUse();
    void bindsThePieceLibraryBesideTheProgram();
    void shoeDealsTheChineseSetThenNothing();
    void unitConversionsUseTheScreensTwips_data();
    void unitConversionsUseTheScreensTwips();
};

void tst_basZANTCard::refusesALibraryItCannotUse_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such file") << QStringLiteral(ZANT_TEST_MISSING_LIBRARY)
                                  << QStringLiteral("No such file");
    QTest::newRow("an export missing") << QStringLiteral(ZANT_TEST_PARTIAL_LIBRARY)
                                       << QStringLiteral("the export ZANT_DrawDominoBacking is missing");
}

void tst_basZANTCard::refusesALibraryItCannotUse()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    std::string message;
    // The message must name the library as well as the reason, so a player can tell which file to
    // look for.
    QVERIFY(!basZANTCard::tryLoadFrom(file.toStdString(), &message));
    const QString text = QString::fromStdString(message);
    QVERIFY2(text.contains(QLatin1String(basZANTCard::kLibraryName)), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    // Nothing was bound: the next attempt looks again.
    QVERIFY(!basZANTCard::tryLoadFrom(file.toStdString(), nullptr));
}

void tst_basZANTCard::bindsThePieceLibraryBesideTheProgram()
{
    std::string message;
    QVERIFY2(basZANTCard::tryLoad(&message), message.c_str());
}

void tst_basZANTCard::shoeDealsTheChineseSetThenNothing()
{
    LibraryShoe shoe;
    shoe.addChineseDominoes();
    shoe.shuffle();
    std::map<std::pair<int, int>, int> dealt;
    for (int i = 0; i < 32; ++i) {
        int16_t first = 0;
        int16_t second = 0;
        shoe.dealDomino(&first, &second);
        // Ordering the two halves makes 5-6 and 6-5 count as one tile, whichever way round the
        // shoe deals it.
        dealt[{std::min(first, second), std::max(first, second)}]++;
    }
    // Eleven pairs and the ten tiles that come once.
    const std::map<std::pair<int, int>, int> set{
        {{6, 6}, 2}, {{1, 1}, 2}, {{4, 4}, 2}, {{1, 3}, 2}, {{5, 5}, 2}, {{3, 3}, 2},
        {{2, 2}, 2}, {{5, 6}, 2}, {{4, 6}, 2}, {{1, 6}, 2}, {{1, 5}, 2}, {{3, 6}, 1},
        {{4, 5}, 1}, {{2, 6}, 1}, {{3, 5}, 1}, {{2, 5}, 1}, {{3, 4}, 1}, {{2, 3}, 1},
        {{1, 4}, 1}, {{2, 4}, 1}, {{1, 2}, 1}};
    // Comparing whole maps catches missing, extra and surplus tiles at once: 11 pairs and 10
    // single tiles make the 32 dealt.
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

void tst_basZANTCard::unitConversionsUseTheScreensTwips_data()
{
    QTest::addColumn<float>("twipsX");
    QTest::addColumn<float>("twipsY");
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("pixelsToTwipsX");
    QTest::addColumn<float>("pixelsToTwipsY");
    QTest::addColumn<float>("twipsToPixelsX");
    // With 15 twips to a pixel, 2160 pixels are 2160 * 15 = 32400 twips, and 2160 twips are 2160 /
    // 15 = 144 pixels.
    QTest::newRow("96 dpi") << 15.0f << 15.0f << 2160 << 32400.0f << 32400.0f << 144.0f;
    QTest::newRow("120 dpi") << 12.0f << 12.0f << 2160 << 25920.0f << 25920.0f << 180.0f;
    // Both directions work on the magnitude: -30 gives 30 * 15 = 450 and 30 / 15 = 2.
    QTest::newRow("sign dropped") << 15.0f << 15.0f << -30 << 450.0f << 450.0f << 2.0f;
    // Unequal axes show a mix-up of X and Y: 60 * 15 = 900 across, but 60 * 12 = 720 down.
    QTest::newRow("axes apart") << 15.0f << 12.0f << 60 << 900.0f << 720.0f << 4.0f;
}

void tst_basZANTCard::unitConversionsUseTheScreensTwips()
{
    QFETCH(float, twipsX);
    QFETCH(float, twipsY);
    QFETCH(int, n);
    QFETCH(float, pixelsToTwipsX);
    QFETCH(float, pixelsToTwipsY);
    QFETCH(float, twipsToPixelsX);
    basZANTCard::setTwipsPerPixel(twipsX, twipsY);
    const auto value = static_cast<int16_t>(n);
    QCOMPARE(basZANTCard::PixelsToTwipsX(value), pixelsToTwipsX);
    QCOMPARE(basZANTCard::PixelsToTwipsY(value), pixelsToTwipsY);
    QCOMPARE(basZANTCard::TwipsToPixelsX(value), twipsToPixelsX);
}

// No window is opened here, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_basZANTCard)
#include "tst_baszantcard.moc"
