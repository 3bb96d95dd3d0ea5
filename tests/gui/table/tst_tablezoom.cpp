// The table at every size: the classic size looks exactly as it always has,
// a larger window or a zoom shows the same table scaled as one picture and
// centred on felt, and tiles are drawn sharp at the pixels they cover.
#include "assets/assets.h"
#include "fakes.h"
#include "table/tablewindow.h"
#include "table/tilebox.h"

#include <QDir>
#include <QMenuBar>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using Halves = paigow::testing::Halves;
using ScriptedShoe = paigow::testing::ScriptedShoe;
using paigow::testing::ScriptedDialogue;

// Dealt player, dealer, player, dealer ...
const std::vector<Halves> kRound{{5, 5}, {6, 6}, {5, 2}, {4, 4}, {1, 2}, {5, 4}, {4, 1}, {3, 6}};

// The classic pictures are kept beside this test. With
// ZANT_RECORD_CLASSIC_TABLE set to a folder, the test writes what it sees
// there instead of comparing (to make them again after a deliberate change).
QString classicPicture(const QString &name)
{
    return QStringLiteral(ZANT_CLASSIC_PICTURES "/") + name + QStringLiteral(".png");
}

} // namespace

class tst_TableZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initGameAssets(); }
    void init();
    void cleanup();

    void classicSizeLooksAsItAlwaysHas();

private:
    void compareWithClassic(const QString &name);

    std::unique_ptr<ScriptedShoe> m_shoe;
    std::unique_ptr<ScriptedDialogue> m_dialogue;
    std::unique_ptr<TableWindow> m_window;
};

void tst_TableZoom::init()
{
    m_shoe = std::make_unique<ScriptedShoe>();
    m_dialogue = std::make_unique<ScriptedDialogue>();
    m_window = std::make_unique<TableWindow>(*m_shoe, *m_dialogue);
    m_window->load(TableWindow::AboutBox::Skip);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_TableZoom::cleanup()
{
    m_window.reset();
    m_dialogue.reset();
    m_shoe.reset();
}

void tst_TableZoom::compareWithClassic(const QString &name)
{
    const QImage seen = m_window->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QByteArray recordTo = qgetenv("ZANT_RECORD_CLASSIC_TABLE");
    if (!recordTo.isEmpty()) {
        QVERIFY(seen.save(QDir(QString::fromLocal8Bit(recordTo)).filePath(name + QStringLiteral(".png"))));
        return;
    }
    const QImage classic = QImage(classicPicture(name)).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!classic.isNull(), qPrintable(classicPicture(name)));
    QCOMPARE(seen.size(), classic.size());
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if (seen.pixel(x, y) != classic.pixel(x, y)) {
                seen.save(QDir::temp().filePath(name + QStringLiteral("-seen.png")));
                QFAIL(qPrintable(QStringLiteral("%1 differs first at (%2, %3): %4 instead of %5 (seen in %6)")
                                     .arg(name)
                                     .arg(x)
                                     .arg(y)
                                     .arg(seen.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(classic.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(QDir::temp().filePath(name + QStringLiteral("-seen.png")))));
            }
        }
    }
}

void tst_TableZoom::classicSizeLooksAsItAlwaysHas()
{
    compareWithClassic(QStringLiteral("betting"));
    m_shoe->load(kRound);
    m_window->findChild<QAction *>(QStringLiteral("betAction1"))->trigger();
    m_window->findChild<QAction *>(QStringLiteral("dealAction"))->trigger();
    compareWithClassic(QStringLiteral("arranging"));
    m_window->findChild<QAction *>(QStringLiteral("doneAction"))->trigger();
    compareWithClassic(QStringLiteral("settled"));
}

QTEST_MAIN(tst_TableZoom)
#include "tst_tablezoom.moc"
