// PieceLibrary over a 2.0 library, which lacks the drawing at a scale: the
// game binds it all the same, draws at scale 1 through the 2.0 exports and
// is refused scale 2 and the positions the 2.0 exports cannot take.
#include "piecelibrary/piecelibrary.h"

#include <QTest>

#include <array>

class TestPieceLibrary20 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsAtScaleOneThroughTheOldExports_data();
    void drawsAtScaleOneThroughTheOldExports();
};

namespace {

constexpr uint32_t kClear = 0xFF123456u;
constexpr uint32_t kBackMark = 0xFFBACC00u;                  // the stand-in's back
constexpr uint32_t kFace24Mark = 0xFF000000u | (2 * 16 + 4); // the stand-in's face 2/4

} // namespace

void TestPieceLibrary20::initTestCase()
{
    std::string message;
    QVERIFY2(PieceLibrary::instance().tryLoadFrom(ZANT_TEST_OLD_LIBRARY, &message), message.c_str());
    QCOMPARE(PieceLibrary::instance().largestScale(), 1);
}

void TestPieceLibrary20::drawsAtScaleOneThroughTheOldExports_data()
{
    QTest::addColumn<bool>("face");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("markedIndex"); // -1: nothing drawn
    // The surface is 4 x 3; index = y * 4 + x.
    QTest::newRow("face at scale 1") << true << 1 << 2 << 1 << int(ZANT_StatusOk) << 9;
    QTest::newRow("back at scale 1") << false << 3 << 0 << 1 << int(ZANT_StatusOk) << 3;
    QTest::newRow("face at scale 2") << true << 0 << 0 << 2 << int(ZANT_StatusBadArgument) << -1;
    QTest::newRow("back at scale 2") << false << 0 << 0 << 2 << int(ZANT_StatusBadArgument) << -1;
    QTest::newRow("face left of the surface") << true << -1 << 0 << 1 << int(ZANT_StatusBadArgument) << -1;
    QTest::newRow("back above the surface") << false << 0 << -5 << 1 << int(ZANT_StatusBadArgument) << -1;
    QTest::newRow("face beyond 65535") << true << 65536 << 0 << 1 << int(ZANT_StatusBadArgument) << -1;
}

void TestPieceLibrary20::drawsAtScaleOneThroughTheOldExports()
{
    QFETCH(bool, face);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, scale);
    QFETCH(int, status);
    QFETCH(int, markedIndex);
    std::array<uint32_t, 12> pixels;
    pixels.fill(kClear);
    const ZANT_Surface surface{pixels.data(), 4, 3, 16};
    PieceLibrary &library = PieceLibrary::instance();
    const int16_t got = face ? library.drawChineseDominoAt(2, 4, &surface, x, y, ZANT_Upright, scale)
                             : library.drawDominoBackingAt(&surface, x, y, ZANT_Upright, scale);
    QCOMPARE(int(got), status);
    for (int i = 0; i < 12; ++i) {
        const uint32_t expected = i == markedIndex ? (face ? kFace24Mark : kBackMark) : kClear;
        QCOMPARE(pixels[size_t(i)], expected);
    }
    // A null surface is refused as by the library.
    const int16_t nullStatus = face ? library.drawChineseDominoAt(2, 4, nullptr, 0, 0, ZANT_Upright, 2)
                                    : library.drawDominoBackingAt(nullptr, 0, 0, ZANT_Upright, 2);
    QCOMPARE(int(nullStatus), int(ZANT_StatusNullArgument));
}

QTEST_GUILESS_MAIN(TestPieceLibrary20)
#include "tst_piecelibrary20.moc"
