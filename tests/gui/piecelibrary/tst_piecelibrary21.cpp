// PieceLibrary over a 2.1 library, which draws at scales 1 and 2 but not at
// any size: its largest scale is 2, not the 4 of the header the game was
// built with, and a tile box wider than the 1x art is drawn at scale 2 and
// reduced, never asked of the library at a scale it lacks.
#include "piecelibrary/piecelibrary.h"
#include "table/tablesurface.h"
#include "table/tilebox.h"

#include <QTest>

class TestPieceLibrary21 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void largestScaleIsTwo();
    void boxBetweenScalesIsDrawnAtTwoAndReduced();
};

void TestPieceLibrary21::initTestCase()
{
    std::string message;
    QVERIFY2(PieceLibrary::instance().tryLoadFrom(ZANT_TEST_OLD_LIBRARY, &message), message.c_str());
}

void TestPieceLibrary21::largestScaleIsTwo()
{
    PieceLibrary &library = PieceLibrary::instance();
    QCOMPARE(library.largestScale(), 2);
    QVERIFY(!library.canDrawSized());
    uint32_t pixel = 0;
    const ZANT_Surface surface{&pixel, 1, 1, 4};
    QCOMPARE(int(library.drawChineseDominoSized(2, 4, &surface, 0, 0, ZANT_Upright, 75)),
             int(ZANT_StatusBadArgument));
    QCOMPARE(pixel, 0u);
}

void TestPieceLibrary21::boxBetweenScalesIsDrawnAtTwoAndReduced()
{
    // A box 75 pixels wide (a table at 150 %): the stand-in marks the pixel
    // where it is asked to draw with the scale in its alpha; drawn at 2 onto
    // the picture at 100 x 200 and reduced to 75 x 150, the mark survives
    // only softened, in the corner.
    TableSurface table;
    table.resize(400, 400);
    auto *box = new TileBox(ZANT_Upright, &table);
    box->setGeometry(10, 10, 75, 150);
    box->lieOn(&table);
    box->showFace(2, 4);
    const QImage held = box->surface().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(held.size(), QSize(75, 150));
    // The mark (0x24 in blue) was drawn at scale 2 and reduced: the corner
    // pixel is a blend of it and the felt, neither the felt alone (nothing
    // drawn) nor the mark itself (drawn at scale 1 without reducing).
    const QImage felt = table.felt().copy(box->geometry()).convertToFormat(QImage::Format_RGB32);
    const QRgb mark = qRgb(0, 0, 2 * 16 + 4);
    QVERIFY(held.pixel(0, 0) != felt.pixel(0, 0));
    QVERIFY(held.pixel(0, 0) != mark);
    // Away from the mark the box shows the felt, smoothed a little by the
    // round trip through scale 2.
    for (int y = 4; y < held.height(); y += 7)
        for (int x = 4; x < held.width(); x += 7)
            QVERIFY(qAbs(qGreen(held.pixel(x, y)) - qGreen(felt.pixel(x, y))) <= 12);
}

QTEST_MAIN(TestPieceLibrary21)
#include "tst_piecelibrary21.moc"
