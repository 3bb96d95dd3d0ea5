// The help window: its pages, the layout of its page buttons and pictures,
// the rules text, hiding on close, the pictures' tiles (drawn by the real
// piece library) and the felt they lie on.
#include "appinfo.h"
#include "assets/assets.h"
#include "assets/felt.h"
#include "help/helppictures.h"
#include "help/helpwindow.h"
#include "piecelibrary/piecelibrary.h"
#include "rules/hand_ranking.h"
#include "words/gamewords.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <queue>

namespace {

// The tests reach into the window by object name. findChild returns null for a name that is not
// there, so renaming the buttons in HelpWindow shows up here as a null pointer rather than as a
// failed comparison.
QPushButton *pageButton(HelpWindow &help, int i)
{
    return help.findChild<QPushButton *>(QStringLiteral("pageButton%1").arg(i));
}

// Finds the label whether or not its page is shown, since findChild follows the object tree and
// does not look at visibility.
QLabel *picture(HelpWindow &help, int i)
{
    return help.findChild<QLabel *>(QStringLiteral("picture%1").arg(i));
}

QPlainTextEdit *text(HelpWindow &help)
{
    return help.findChild<QPlainTextEdit *>(QStringLiteral("howToPlay"));
}

QList<int> visiblePictures(HelpWindow &help)
{
    // isHidden() tells whether a label was itself hidden, not whether it is on screen. The list
    // therefore names the chosen page's picture even while the window as a whole is not showing,
    // where isVisible() would be false for them all.
    QList<int> shown;
    for (int i = 0; i < HelpWindow::kPictures; ++i)
        if (!picture(help, i)->isHidden())
            shown << i;
    return shown;
}

// All three channels must be near zero. Dark green felt stays out of it as long as its green is 24
// or more; the felt test below wants the middle pixel's green more than 30 above its red.
bool isTileBlack(QRgb c)
{
    return qRed(c) < 24 && qGreen(c) < 24 && qBlue(c) < 24;
}
// Needs strong red with little green and blue, so white pips do not count, nor do edge pixels
// blended far towards black: full red mixed half and half with black gives about 128, under the
// limit of 170.
bool isRedPip(QRgb c)
{
    return qRed(c) > 170 && qGreen(c) < 110 && qBlue(c) < 110;
}
bool isWhite(QRgb c)
{
    return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225;
}

// Regions of tile black as large as most of a tile's body (pips and the
// rounded border leave the rest): one per tile drawn.
int countTiles(const QImage &image, qreal zoom = 1.0)
{
    // A flood fill from each black pixel not yet reached, with a queue instead of recursion so
    // that a large region cannot exhaust the stack. Each region found is measured once and counted
    // if it is big enough.
    const int w = image.width(), h = image.height();
    QList<bool> seen(w * h, false);
    int tiles = 0;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[y0 * w + x0] || !isTileBlack(image.pixel(x0, y0)))
                continue;
            int area = 0;
            std::queue<QPoint> todo;
            todo.push({x0, y0});
            // Marked when queued, not when taken out. Otherwise a pixel with several black
            // neighbours would be queued several times and the area would come out too large.
            seen[y0 * w + x0] = true;
            while (!todo.empty()) {
                const QPoint p = todo.front();
                todo.pop();
                ++area;
                // Only the four direct neighbours join a region, so two tiles that touch at a
                // corner alone stay apart. Tiles that share an edge of black would merge and count
                // as one.
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    // The bounds come first: the short circuit keeps a point outside the image
                    // from ever indexing into seen.
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h || seen[q.y() * w + q.x()])
                        continue;
                    if (isTileBlack(image.pixel(q))) {
                        seen[q.y() * w + q.x()] = true;
                        todo.push(q);
                    }
                }
            }
            // Half of a 50 by 100 tile, scaled by the square of the zoom: more than 2500 pixels at
            // zoom 1, more than 10000 at zoom 2. Smaller black patches are passed over, and a zoom
            // that does not match the image gives a wrong count.
            if (area > 50 * 100 * zoom * zoom / 2)
                ++tiles;
        }
    }
    return tiles;
}

// Whether `part` appears in `image` pixel for pixel somewhere.
bool contains(const QImage &image, const QImage &part)
{
    // Tries every position at which the part fits entirely. A part wider or higher than the image
    // leaves no position to try, so the answer is false.
    for (int y = 0; y + part.height() <= image.height(); ++y)
        for (int x = 0; x + part.width() <= image.width(); ++x) {
            bool same = true;
            // Rows are compared as whole 32-bit values and the first differing row ends the
            // attempt. Both images must be in the same 32-bit format, which is why the callers use
            // Format_RGB32; another depth would make these casts read the wrong bytes.
            for (int row = 0; row < part.height() && same; ++row)
                same = std::equal(reinterpret_cast<const QRgb *>(part.constScanLine(row)),
                                  reinterpret_cast<const QRgb *>(part.constScanLine(row)) + part.width(),
                                  reinterpret_cast<const QRgb *>(image.constScanLine(y + row)) + x);
            if (same)
                return true;
        }
    return false;
}

int countPixels(const QImage &image, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The How To Play text as the player reads it, line breaks as the text box
// keeps them.
QString expectedHowToPlay()
{
    // Headings and paragraphs are parted by an empty line, while the numbered rules below use a
    // single break. toPlainText() gives both back as plain newlines, so the string can be compared
    // directly.
    const QString gap = QStringLiteral("\n\n");
    const QString address = QString::fromLatin1(appinfo::kMakerWebPage);
    // The comparison is exact to the character, including the space that ends the paragraph on
    // sums. A change to the window's wording has to be made here as well, letter for letter.
    return QStringLiteral("Object") + gap
        + "Pai Gow is an ancient Chinese domino game similar to Baccarat. The object is to arrange your four "
          "dominoes in the best way to beat the banker."
        + gap + "Game Play" + gap
        + "After a bet has been made, the banker shuffles a standard set of Chinese dominoes and deals four "
          "dominoes to each player, including the banker. A pair of dominoes signifies a \"hand\", therefore "
          "you have two \"hands\". The player arranges the four dominoes to make the two highest hands "
          "possible. The hand with the highest ranking is called the \"high hand\" and the other hand is "
          "called the \"low hand\". In order to win, the player's high hand must outrank the banker's high "
          "hand and the player's low hand must outrank the banker's low hand. If only the player's high hand "
          "OR the low hand outranks the banker's high hand OR low hand, then the hand is a push. If both the "
          "banker's hands outrank the player's hands, then banker wins. In the case of identical ranking "
          "hands, each domino also has a ranking. The hand with the highest ranking domino is the winner. If "
          "both hands are identical in rank and the highest ranking domino in both hands are identical, the "
          "banker wins. This is the only advantage to being the banker. Since the game is one of the most "
          "fair gambling games (odds-wise), the banker retains $1 of all wins, similar to Las Vegas rules."
        + gap + "Ranking" + gap
        + "Hands are ranked by ancient symbolic patterns, shown on this help screen. The highest ranking "
          "hand "
          "you can have is Gee Joon (1/2 & 2/4). The next highest ranking hand is Teen (6/6 & 6/6), and so "
          "on. You'll notice that with the exception of Gee Joon, matched pairs (such as 6/6 & 6/6) are the "
          "highest hands you can make, followed by unmatched pairs (such as 3/6 and 4/5), followed by Wongs, "
          "followed by Gongs, then by the sum of all the dots on the pair of dominoes together. The highest "
          "ranking sum is 9, and the lowest ranking sum is 0. If the sum is greater than 9, subtract 10 and "
          "use this number as the sum. For example: if the sum is 17, you will use 7 as the sum. "
        + gap
        + "Also note the two dominoes used to make Gee Joon (1/2 & 2/4) are wildcards, of sorts. A 1/2 or a "
          "2/4 can be used interchangably. For example: If you have a 2/5 and 1/2, then sum could be 10 OR A "
          "13. Since 10 would be a 0 and 13 would be a 3, you would make the 1/2 worth a 2/4, because 3 is a "
          "higher ranking hand than a zero."
        + gap + "General Rules Of Play" + gap
        + "1) Play the pairs (Unmatched pairs are often overlooked)\n"
          "2) Play the Wongs/Gongs (a 2 or a 12 with a 7, 8, or a 9)\n"
          "3) Play two small dominoes that equal 7, 8, or 9\n"
          "4) Play the biggest domino with the smallest, making the low hand as high as possible\n"
          "5) These rules should cover about 80% of all hands. You'll have to come up with a strategy of "
          "your own for the other 20%."
        + gap + "Computer Method of Play" + gap
        + "Yes, I know it's cheating, but after you play your hand, the computer checks to see if it is able "
          "to beat your hand. If not, it checks to see if it can push your hand. If it can't do either, the "
          "computer concedes. Since the game is free, I didn't feel the need to create a real strategy. If "
          "you feel you'd like to do better, then please download our ZANTCard.DLL programming pack from "
        + address;
}

} // namespace

// Each test builds its own HelpWindow, so no page choice or size carries over from one to the
// next. Qt Test runs the private slots in the order declared and calls a test once for each row of
// the function of the same name ending in _data. A failed QVERIFY or QCOMPARE only returns from
// the function it stands in.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the assets are set up before any window,
    // felt or tile is asked for.
    void initTestCase() { initGameAssets(); }

    void loadsHiddenAndFirstShowsPairs1To8();
    void pageShowsWhateverChecksItsButton_data();
    void pageShowsWhateverChecksItsButton();
    void isAWindowOfItsOwnToAssistiveToolsAndTheDesktop();
    void escapeHidesIt_data();
    void escapeHidesIt();
    void opensCentredAt640By480AndNeverSmaller();
    void pagesGrowWithTheWindowDrawnAtTheirSize_data();
    void pagesGrowWithTheWindowDrawnAtTheirSize();
    void pageButtonsShareTheWidthInWholePixelSlots();
    void eachPageShowsOnlyItsOwnContent_data();
    void eachPageShowsOnlyItsOwnContent();
    void howToPlayShowsTheRulesReadOnly();
    void picturesAreCentredUnderTheButtons();
    void closingHidesAndKeepsThePage();
    void unloadClosesForGood();
    void picturesShowEveryTileOnTheFelt_data();
    void picturesShowEveryTileOnTheFelt();
    void pictureCaptionsAgreeWithTheRules();
    void singlesShowEveryTileOfTheSetInRankOrder();
    void feltIsTiledAtTheBoxStepCoveringTheArea_data();
    void feltIsTiledAtTheBoxStepCoveringTheArea();
    void feltRepeatsSoCopiesMeetWithoutSeams();
    void windowBackgroundIsTheTiledFelt();
    void assistiveToolsReadEachPage_data();
    void assistiveToolsReadEachPage();
};

void TestHelp::loadsHiddenAndFirstShowsPairs1To8()
{
    // Building the window must not show it; only showHelp() does.
    HelpWindow help;
    QVERIFY(!help.isVisible());
    help.showHelp();
    QVERIFY(help.isVisible());
    QCOMPARE(help.windowTitle(), QStringLiteral("ZANT(tm) Pai Gow Help"));
    QCOMPARE(pageButton(help, 0)->text(), QStringLiteral("Pairs 1 - 8"));
    QVERIFY(pageButton(help, 0)->isChecked());
    QCOMPARE(visiblePictures(help), QList<int>{0});
    QVERIFY(!text(help)->isVisible());
    const QStringList captions{"Pairs 1 - 8", "Pairs 9 - 16", "Wongs/Gongs", "Singles", "How To Play"};
    for (int i = 0; i < HelpWindow::kPages; ++i) {
        QCOMPARE(pageButton(help, i)->text(), captions[i]);
        QVERIFY(pageButton(help, i)->isVisible());
    }
}

void TestHelp::opensCentredAt640By480AndNeverSmaller()
{
    HelpWindow help;
    help.showHelp();
    // The frame's size and position are settled only once the window system has answered, so the
    // test waits for the exposure and handles the pending events before it measures.
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCoreApplication::processEvents();
    // The 640 by 480 includes the title bar and borders, so the client area, which size() gives,
    // can be smaller.
    QCOMPARE(help.frameGeometry().size(), QSize(640, 480));
    // Centred on the whole screen, not on the area left free by panels. On a 1920 by 1080 screen
    // at the origin the frame starts at (640, 300).
    const QRect screen = help.screen()->geometry();
    QCOMPARE(help.frameGeometry().topLeft(),
             QPoint(screen.x() + (screen.width() - 640) / 2, screen.y() + (screen.height() - 480) / 2));
    // It can be maximised; it has no task bar button to come back from a
    // minimised state, so it cannot be minimised.
    QVERIFY(!help.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(help.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The size it opens with is also its minimum: asking for 300 by 200 must leave it as it was.
    const QSize classic = help.size();
    help.resize(300, 200);
    QCOMPARE(help.size(), classic);
}

void TestHelp::pagesGrowWithTheWindowDrawnAtTheirSize_data()
{
    // The factors wide and high stretch the client area, and zoom is what the pages should make of
    // them: the smaller of the two, so that nothing outgrows the window. Stretching by 2.0 and
    // 1.25 gives a zoom of 1.25.
    QTest::addColumn<qreal>("wide");
    QTest::addColumn<qreal>("high");
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("twice the classic size") << 2.0 << 2.0 << 2.0;
    QTest::newRow("half as large again") << 1.5 << 1.5 << 1.5;
    QTest::newRow("wider than high: the height decides") << 2.0 << 1.25 << 1.25;
    QTest::newRow("higher than wide: the width decides") << 1.6 << 3.0 << 1.6;
}

void TestHelp::pagesGrowWithTheWindowDrawnAtTheirSize()
{
    QFETCH(qreal, wide);
    QFETCH(qreal, high);
    QFETCH(qreal, zoom);
    // nearbyint() rounds halves to the even neighbour in the default rounding mode: 5 * 1.5 = 7.5
    // becomes 8 and 25 * 1.5 = 37.5 becomes 38, but 2.5 would become 2. The sizes are compared
    // exactly, so the window has to round to the same values.
    const auto scaled = [](qreal v) { return static_cast<int>(std::nearbyint(v)); };
    // Never shown or resized; it supplies the font sizes at zoom 1 that the grown window is
    // measured against.
    HelpWindow classic;
    HelpWindow help;
    help.showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCoreApplication::processEvents(); // the window system has told the real frame
    // Taken after the events above, because a late report of the frame could still change the
    // client size and with it the base of the zoom.
    const QSize client = help.size();
    help.resize(scaled(client.width() * wide), scaled(client.height() * high));

    // The buttons and their words, and the rules text, grow by the zoom.
    const QRect first = pageButton(help, 0)->geometry();
    QCOMPARE(first.topLeft(), QPoint(scaled(5 * zoom), scaled(5 * zoom)));
    QCOMPARE(first.height(), scaled(25 * zoom));
    // (Fonts keep their sizes in steps of a sixty-fourth of a point.)
    QVERIFY(
        qAbs(pageButton(help, 0)->font().pointSizeF() - pageButton(classic, 0)->font().pointSizeF() * zoom)
        < 0.02);
    QVERIFY(qAbs(text(help)->font().pointSizeF() - text(classic)->font().pointSizeF() * zoom) < 0.02);
    QCOMPARE(help.background().size(), help.size());

    for (int page = 0; page < helppictures::kPictureCount; ++page) {
        // Checking the button brings up the page, and the picture's pixmap is read only after
        // that, since a picture is drawn when its page shows.
        pageButton(help, page)->setChecked(true);
        const QSize size = helppictures::pictureSize(page);
        QCOMPARE(picture(help, page)->size(),
                 QSize(scaled(size.width() * zoom), scaled(size.height() * zoom)));
        // Converted so that the pixels have the same layout as the tile drawn below; contains()
        // needs that.
        const QImage shown = picture(help, page)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), picture(help, page)->size());

        // Every tile is there at the zoom: its black body grows by the
        // square of it.
        int tiles = 0;
        for (const auto &row : helppictures::rowsOf(page))
            for (const auto &group : row)
                tiles += static_cast<int>(group.tiles.size());
        QCOMPARE(countTiles(shown, zoom), tiles);

        // Drawn at that size, not the classic picture magnified: the first
        // tile's face, drawn by the library at the zoomed width, is there
        // pixel for pixel (its rounded corners, blended with the felt, left
        // out).
        const helppictures::Tile tile = helppictures::rowsOf(page).front().front().tiles.front();
        // A tile is twice as high as it is wide, so the rounded width alone fixes both measures of
        // the image.
        const int width = scaled(ZANT_DOMINO_WIDTH * zoom);
        QImage alone(width, 2 * width, QImage::Format_RGB32);
        alone.fill(Qt::black);
        // The surface is only a view of the image's own memory: the library draws straight into
        // it, with the stride given in bytes. The image must outlive the surface and must not be
        // reallocated while it is in use.
        const ZANT_Surface surface{reinterpret_cast<uint32_t *>(alone.bits()), alone.width(), alone.height(),
                                   static_cast<int32_t>(alone.bytesPerLine())};
        QCOMPARE(PieceLibrary::instance().drawChineseDominoSized(tile.low, tile.high, &surface, 0, 0,
                                                                 ZANT_Upright, width),
                 ZANT_StatusOk);
        // Takes a fifth of the width off all four sides. A tile 100 wide and 200 high leaves a
        // face of 60 by 160.
        const QRect face = alone.rect().adjusted(width / 5, width / 5, -width / 5, -width / 5);
        QVERIFY2(contains(shown, alone.copy(face)), "the tile is not the library's drawing at this size");
    }
}

void TestHelp::pageButtonsShareTheWidthInWholePixelSlots()
{
    HelpWindow help;
    QList<QRect> places;
    // Read without showing the window, so the buttons must have their places as soon as it is
    // built.
    for (int i = 0; i < HelpWindow::kPages; ++i)
        places << pageButton(help, i)->geometry();
    QCOMPARE(places.front().topLeft(), QPoint(5, 5));
    for (int i = 1; i < places.size(); ++i) {
        QCOMPARE(places[i].width(), places.front().width());
        QCOMPARE(places[i].top(), 5);
        // The edge is worked out from left and width because QRect::right() is one less than their
        // sum; using it would make the gap look like 6.
        QCOMPARE(places[i].left() - (places[i - 1].left() + places[i - 1].width()), 5);
    }
    // Five slots of whole pixels fill the width less the left margin, give
    // or take the rounding of the slot.
    const int slot = places.front().width() + 5;
    // Each of the five slots may lose up to a pixel to rounding. A window 632 wide has 627 to
    // share: slots of 125 fill 625, which is 2 short and within the 5 allowed.
    QVERIFY(qAbs(5 * slot - (help.width() - 5)) <= 5 * 1);
    // Designed 25 pixels high.
    QCOMPARE(places.front().height(), 25);

    // One exclusive group: pressing one releases the others.
    for (int i : {2, 4, 1}) {
        QTest::mouseClick(pageButton(help, i), Qt::LeftButton);
        for (int j = 0; j < HelpWindow::kPages; ++j)
            QCOMPARE(pageButton(help, j)->isChecked(), i == j);
    }
    QTest::mouseClick(pageButton(help, 1), Qt::LeftButton); // pressing the one down keeps it down
    QVERIFY(pageButton(help, 1)->isChecked());
}

void TestHelp::eachPageShowsOnlyItsOwnContent_data()
{
    QTest::addColumn<int>("page");
    // The pictures that should be showing; an empty list stands for the page that has only text.
    QTest::addColumn<QList<int>>("pictures");
    QTest::addColumn<bool>("textShown");
    QTest::newRow("Pairs 1 - 8") << 0 << QList<int>{0} << false;
    QTest::newRow("Pairs 9 - 16") << 1 << QList<int>{1} << false;
    QTest::newRow("Wongs/Gongs") << 2 << QList<int>{2} << false;
    QTest::newRow("Singles") << 3 << QList<int>{3} << false;
    QTest::newRow("How To Play") << 4 << QList<int>{} << true;
}

void TestHelp::eachPageShowsOnlyItsOwnContent()
{
    QFETCH(int, page);
    QFETCH(QList<int>, pictures);
    QFETCH(bool, textShown);
    HelpWindow help;
    help.showHelp();
    // Reached from another page, so that everything else was shown before.
    QTest::mouseClick(pageButton(help, page == 4 ? 3 : 4), Qt::LeftButton);
    QTest::mouseClick(pageButton(help, page), Qt::LeftButton);
    QCOMPARE(help.currentPage(), page);
    QCOMPARE(visiblePictures(help), pictures);
    QCOMPARE(text(help)->isVisible(), textShown);
}

void TestHelp::howToPlayShowsTheRulesReadOnly()
{
    HelpWindow help;
    help.showHelp();
    QTest::mouseClick(pageButton(help, 4), Qt::LeftButton);
    QPlainTextEdit *box = text(help);
    QCOMPARE(box->toPlainText(), expectedHowToPlay());
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Without this the rules could fit the box, and the scroll bar, which is always on, would have
    // nothing to scroll.
    QVERIFY(box->verticalScrollBar()->maximum() > 0); // longer than the box: it scrolls
    // The viewport is the part of a text box the mouse is really over, so the cursor has to be
    // checked there and not on the box.
    QCOMPARE(box->viewport()->cursor().shape(), Qt::ArrowCursor);
    box->setFocus();
    // Typing tries an insertion and Backspace a deletion; the text must survive both.
    QTest::keyClicks(box, QStringLiteral("typed"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->toPlainText(), expectedHowToPlay());
    // Placed under the buttons, 5 pixels in from the sides.
    const int b = pageButton(help, 0)->height();
    // With buttons 25 high the box starts at 35 and is 40 shorter than the window, so 5 pixels
    // stay free below it too.
    QCOMPARE(box->geometry(), QRect(5, 10 + b, help.width() - 10, help.height() - b - 15));
}

void TestHelp::picturesAreCentredUnderTheButtons()
{
    HelpWindow help;
    const int below = 5 + pageButton(help, 0)->height(); // where the free height starts
    for (int i = 0; i < HelpWindow::kPictures; ++i) {
        const QRect place = picture(help, i)->geometry();
        QCOMPARE(place.size(), helppictures::pictureSize(i));
        // right() is the last pixel inside the rectangle, hence the extra 1. The two margins may
        // differ by a pixel when the free width is odd, such as 115 and 116.
        QVERIFY(qAbs(place.left() - (help.width() - place.right() - 1)) <= 1);
        const int above = place.top() - below, under = help.height() - place.bottom() - 1;
        QVERIFY2(qAbs(above - under) <= 1, qPrintable(QStringLiteral("%1 %2").arg(above).arg(under)));
    }
}

void TestHelp::closingHidesAndKeepsThePage()
{
    QPointer<HelpWindow> help = new HelpWindow;
    // Makes Qt delete the window if a close is accepted, so that a close which wrongly goes
    // through shows up in the QPointer below.
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->showHelp();
    QTest::mouseClick(pageButton(*help, 3), Qt::LeftButton);
    // close() returns false when the window turns the close down. It is expected to do that and
    // hide itself instead.
    QVERIFY(!help->close());
    // Carries out any deletion the close may have queued. Without it the pointer would still be
    // set here even if the window was about to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help);
    QVERIFY(!help->isVisible());
    help->showHelp();
    QVERIFY(help->isVisible());
    QVERIFY(pageButton(*help, 3)->isChecked());
    QCOMPARE(visiblePictures(*help), QList<int>{3});
    delete help;
}

void TestHelp::unloadClosesForGood()
{
    QPointer<HelpWindow> help = new HelpWindow;
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->showHelp();
    // The counterpart of the test above: with the same attribute set, this close has to be
    // accepted, so the queued deletion runs and clears the QPointer.
    help->closeForGood();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!help);
}

void TestHelp::picturesShowEveryTileOnTheFelt_data()
{
    QTest::addColumn<int>("page");
    for (int i = 0; i < helppictures::kPictureCount; ++i)
        QTest::newRow(qPrintable(QStringLiteral("picture %1").arg(i))) << i;
}

void TestHelp::picturesShowEveryTileOnTheFelt()
{
    QFETCH(int, page);
    HelpWindow help;
    pageButton(help, page)->setChecked(true); // a picture is drawn when its page first shows
    const QImage shown = picture(help, page)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), helppictures::pictureSize(page));

    int tiles = 0;
    for (const auto &row : helppictures::rowsOf(page))
        for (const auto &group : row)
            tiles += static_cast<int>(group.tiles.size());
    QCOMPARE(countTiles(shown), tiles);
    // A low floor that grows with the number of tiles, since not all of them have red pips: 16
    // tiles ask for more than 80 red pixels, 21 for more than 105.
    QVERIFY2(countPixels(shown, isRedPip) > 20 * tiles / 4, "red pips missing");
    QVERIFY2(countPixels(shown, isWhite) > 200, "white pips and captions missing");
    // The felt around the tiles continues the window's felt.
    const QRect place = picture(help, page)->geometry();
    // The picture carries its own piece of felt, which must line up with the window's at the
    // picture's place. Opposite corners are compared, so a shift in either direction is likely to
    // show; bottomRight() is the last pixel inside, matching width - 1 and height - 1.
    QCOMPARE(shown.pixel(0, 0), help.background().pixel(place.topLeft()));
    QCOMPARE(shown.pixel(shown.width() - 1, shown.height() - 1),
             help.background().pixel(place.bottomRight()));
}

void TestHelp::pictureCaptionsAgreeWithTheRules()
{
    // Carried across all three pages, so the order is checked from one page to the next as well as
    // within each.
    int expectedRank = 1;
    for (int page = 0; page < 3; ++page) {
        for (const auto &row : helppictures::rowsOf(page)) {
            for (const auto &group : row) {
                // Has to come before the tiles are indexed: a failed QCOMPARE returns, so a group
                // with one tile never reaches tiles[1].
                QCOMPARE(group.tiles.size(), 2);
                const paigow::HandRanking ranking = paigow::RankHand({group.tiles[0], group.tiles[1]});
                const QString name = GameWords::handName(ranking);
                QCOMPARE(int(ranking.rank), group.rank);
                // The rules name "Gee Joon 1"; the picture writes "Gee Joon - 1".
                QString caption = group.caption;
                // replace() changes the string itself, which is why it works on a copy of the
                // caption and not on the group.
                QCOMPARE(caption.replace(QStringLiteral(" - "), QStringLiteral(" ")), name);
                // Equal ranks may follow each other: the third page shows ten hands for the ranks
                // from 17 to 20.
                QVERIFY2(group.rank >= expectedRank, "hands out of rank order");
                expectedRank = group.rank;
            }
        }
    }
    // After the walk this holds the last rank shown, so the pictures have to reach 20 and stop
    // there.
    QCOMPARE(expectedRank, 20);
    // Page 0 holds ranks 1-8 and page 1 ranks 9-16, four to a row.
    for (int page : {0, 1}) {
        const auto rows = helppictures::rowsOf(page);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].size(), 4);
        QCOMPARE(rows[1].size(), 4);
        // The ranks run on from page to page: 1 to 8 on page 0, then 1 * 8 + 1 = 9 to 1 * 8 + 8 =
        // 16 on page 1.
        QCOMPARE(rows[0][0].rank, page * 8 + 1);
        QCOMPARE(rows[1][3].rank, page * 8 + 8);
    }
    const auto wongs = helppictures::rowsOf(2);
    QCOMPARE(wongs.size(), 3);
    QCOMPARE(wongs[0].size(), 4);
    QCOMPARE(wongs[1].size(), 3);
    QCOMPARE(wongs[2].size(), 3);
}

void TestHelp::singlesShowEveryTileOfTheSetInRankOrder()
{
    const auto rows = helppictures::rowsOf(3);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].size(), 10);
    QCOMPARE(rows[1].size(), 10);
    QCOMPARE(rows[2].size(), 1);
    // A set, so a tile shown twice adds nothing and the count at the end falls short of 21.
    QSet<int> tiles;
    int previous = 0;
    for (const auto &row : rows) {
        for (const auto &group : row) {
            QCOMPARE(group.tiles.size(), 1);
            const auto tile = group.tiles.front();
            // The lower number always comes first, so one tile cannot appear under two codes, such
            // as 2/4 as both 24 and 42.
            QVERIFY(tile.low >= 1 && tile.low <= tile.high && tile.high <= 6);
            QCOMPARE(int(paigow::RankTile(tile)), group.rank);
            QCOMPARE(group.caption, QString::number(group.rank));
            // Different tiles may share a rank, which is how 21 tiles end at rank 17.
            QVERIFY(group.rank >= previous);
            previous = group.rank;
            tiles.insert(tile.low * 10 + tile.high);
        }
    }
    // The Chinese set's 21 different tiles: all doubles, and every mixed
    // tile of the set (the 32 tiles have 11 pairs of twins).
    QCOMPARE(tiles.size(), 21);
    QCOMPARE(previous, 17);
}

void TestHelp::feltIsTiledAtTheBoxStepCoveringTheArea_data()
{
    // The distance between the starts of neighbouring copies. The texture is 180 pixels wide, so a
    // step of 144 lets each copy cover the last 36 pixels of the one before.
    QTest::addColumn<int>("step");
    QTest::newRow("the classic spacing: copies overlap") << 144;
    QTest::newRow("the texture's side: copies abut") << 180;
}

void TestHelp::feltIsTiledAtTheBoxStepCoveringTheArea()
{
    QFETCH(int, step);
    const QImage texture = feltTexture();
    QCOMPARE(texture.size(), QSize(180, 180));
    const QSize area(500, 301); // not a multiple of either step
    const QImage table = tileFelt(area, step);
    QCOMPARE(table.size(), area);
    // Every pixel comes from the copy that was drawn last over it: the one
    // starting at the greatest multiple of the step not past it.
    for (int y = 0; y < area.height(); y += 7) {
        for (int x = 0; x < area.width(); x += 5) {
            // Integer division drops the remainder and so finds the copy's start. For x = 300 and
            // a step of 144 that is 2 * 144 = 288, texture column 12; with a step of 180 it is
            // 180, column 120.
            const int cx = x / step * step, cy = y / step * step;
            QCOMPARE(table.pixel(x, y), texture.pixel(x - cx, y - cy));
        }
    }
    // The last corner is checked on its own because the strides of 5 and 7 above never land on it.
    QCOMPARE(table.pixel(499, 300), texture.pixel(499 - 499 / step * step, 300 - 300 / step * step));
    // An area with nothing in it gives a null image, not a failure.
    QVERIFY(tileFelt(QSize(0, 0)).isNull());
}

void TestHelp::feltRepeatsSoCopiesMeetWithoutSeams()
{
    // Copies start every 144 or 180 pixels; a texture that repeats every 36
    // pixels (their common divisor) joins itself without a visible seam.
    const QImage texture = feltTexture();
    // The mean difference per pixel between the texture and a shifted copy of itself, summed over
    // the three channels, so from 0 to 765. Only the overlap is compared. The shifts must stay
    // below the texture's size, or n would be 0.
    auto difference = [&](int shiftX, int shiftY) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y + shiftY < texture.height(); ++y)
            for (int x = 0; x + shiftX < texture.width(); ++x, ++n) {
                const QRgb a = texture.pixel(x, y), b = texture.pixel(x + shiftX, y + shiftY);
                sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
        return sum / n;
    };
    QVERIFY2(difference(36, 0) < 4.0, qPrintable(QString::number(difference(36, 0))));
    QVERIFY2(difference(0, 36) < 4.0, qPrintable(QString::number(difference(0, 36))));
    // Guards the two checks above, which a plain single colour would pass as well. A shift of 17
    // does not fit the repeat of 36, so it has to differ clearly more.
    QVERIFY2(difference(17, 0) > difference(36, 0) * 2, "the felt has no pattern to speak of");
    // Dark green.
    const QRgb middle = texture.pixel(90, 90);
    QVERIFY(qGreen(middle) > qRed(middle) + 30 && qGreen(middle) > qBlue(middle) + 20
            && qGreen(middle) < 140);
}

void TestHelp::windowBackgroundIsTheTiledFelt()
{
    HelpWindow help;
    // Both sides leave the step at its default, so this pins the window to the same spacing as
    // tileFelt().
    QCOMPARE(help.background(), tileFelt(help.size()));
    help.showHelp();
    QTest::mouseClick(pageButton(help, 2), Qt::LeftButton);
    // grab() renders the window with its children into a pixmap, so this sees what is really
    // painted and not just the stored background.
    const QImage shown = help.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Below the last button and beside the picture, the felt shows.
    const QRect place = picture(help, 2)->geometry();
    // Halfway between the window's left edge and the picture, at the picture's middle height,
    // where neither the picture nor a button lies.
    const QPoint aside(place.left() / 2, place.center().y());
    QCOMPARE(shown.pixel(aside), help.background().pixel(aside));
}

void TestHelp::assistiveToolsReadEachPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opening"); // how the picture's description begins
    // How many tiles the description must name. The pages of pairs have eight hands of two tiles,
    // 16 in all; the ten wongs and gongs make 20.
    QTest::addColumn<int>("tiles");
    QTest::newRow("pairs 1-8") << 0 << "Pairs 1 - 8"
                               << "Gee Joon - 1: 1/2 2/4; Teen - 2: 6/6 6/6; " << 16;
    QTest::newRow("pairs 9-16") << 1 << "Pairs 9 - 16"
                                << "Foo - 9: 5/6 5/6; " << 16;
    QTest::newRow("wongs and gongs") << 2 << "Wongs/Gongs"
                                     << "Wong - 17: 6/6 4/5; " << 20;
    QTest::newRow("singles") << 3 << "Singles"
                             << "Rank 1: 6/6; Rank 2: 1/1; " << 21;
    QTest::newRow("how to play") << 4 << "How To Play" << QString() << 0;
}

void TestHelp::assistiveToolsReadEachPage()
{
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QString, opening);
    QFETCH(int, tiles);
    HelpWindow help;
    help.showHelp();
    QTest::mouseClick(pageButton(help, page), Qt::LeftButton);

    for (int i = 0; i < HelpWindow::kPages; ++i) {
        // The interface belongs to Qt's accessibility cache, so the test must not delete it.
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(pageButton(help, i));
        // One of a group of toggles: the page shown is the one checked.
        QVERIFY(button->state().checkable);
        QCOMPARE(button->state().checked, i == page);
    }
    QAccessibleInterface *pageButtonFace = QAccessible::queryAccessibleInterface(pageButton(help, page));
    QCOMPARE(pageButtonFace->text(QAccessible::Name), name);

    // Only what the page shows is there to be read; it carries the page's name.
    QAccessibleInterface *textBox = QAccessible::queryAccessibleInterface(text(help));
    QCOMPARE(textBox->text(QAccessible::Name), QStringLiteral("How To Play"));
    QCOMPARE(textBox->state().invisible, page != HelpWindow::kHowToPlayPage);
    for (int i = 0; i < HelpWindow::kPictures; ++i) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(picture(help, i));
        QCOMPARE(face->state().invisible, i != page);
        // The other pictures have been found invisible, which is all that is asked of them; their
        // names and descriptions are not looked at.
        if (i != page)
            continue;
        QCOMPARE(face->role(), QAccessible::Graphic);
        QCOMPARE(face->text(QAccessible::Name), name);
        const QString description = face->text(QAccessible::Description);
        QVERIFY2(description.startsWith(opening), qPrintable(description));
        // Every tile of the picture is told.
        QCOMPARE(description.count(QRegularExpression(QStringLiteral("\\b[1-6]/[1-6]\\b"))), tiles);
    }
}

void TestHelp::pageShowsWhateverChecksItsButton_data()
{
    // The ways a button can become checked, all of which must lead to the same page. The test
    // compares these words and takes anything it does not know as "check".
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << "click";
    QTest::newRow("space on the focused button") << "space";
    QTest::newRow("an assistive tool's toggle action") << "toggle";
    QTest::newRow("checked by the program") << "check";
}

void TestHelp::pageShowsWhateverChecksItsButton()
{
    QFETCH(QString, how);
    HelpWindow help;
    help.showHelp();
    // Key presses go by focus, and a widget holds it only in the active window, so the space row
    // depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // Goes from a picture to the text and back to a picture, so both kinds of page are entered and
    // left in each row.
    for (int page : {3, 4, 1}) {
        QPushButton *button = pageButton(help, page);
        if (how == QLatin1String("click")) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (how == QLatin1String("space")) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else if (how == QLatin1String("toggle")) {
            QAccessibleActionInterface *actions
                = QAccessible::queryAccessibleInterface(button)->actionInterface();
            // Checked before use, since an interface without actions returns null here.
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            actions->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            // setChecked() emits toggled() but not clicked(), so this row fails if the window
            // follows clicks alone.
            button->setChecked(true);
        }
        QVERIFY(button->isChecked());
        QCOMPARE(help.currentPage(), page);
        QCOMPARE(visiblePictures(help), page < 4 ? QList<int>{page} : QList<int>{});
        QCOMPARE(text(help)->isVisible(), page == 4);
    }
}

void TestHelp::isAWindowOfItsOwnToAssistiveToolsAndTheDesktop()
{
    // On the heap because the test deletes it before the end. The help window is too, since the
    // table's deletion is meant to take it along and that must not happen to an object on the
    // stack.
    auto *table = new QWidget;
    table->show();
    QPointer<HelpWindow> help = new HelpWindow(table);
    help->showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // A frame to a screen reader, not a filler.
    QCOMPARE(QAccessible::queryAccessibleInterface(help.data())->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(help.data())->text(QAccessible::Name),
             QStringLiteral("ZANT(tm) Pai Gow Help"));
    // Not kept above the table by the window manager: no transient parent.
    QVERIFY(help->isWindow());
    // The table was given to the constructor but must not become the widget parent, so the
    // deletion checked at the end has to come about in some other way than Qt's parent and child
    // ownership.
    QCOMPARE(help->parentWidget(), nullptr);
    QCOMPARE(help->windowHandle()->transientParent(), nullptr);
    QCOMPARE(help->windowType(), Qt::Window);
    // It goes with the window that owns it.
    delete table;
    QVERIFY(!help);
}

void TestHelp::escapeHidesIt_data()
{
    QTest::addColumn<int>("focus"); // a page button, or -1 for the text box
    QTest::newRow("from a page button") << 2;
    QTest::newRow("from the rules text") << -1;
}

void TestHelp::escapeHidesIt()
{
    QFETCH(int, focus);
    HelpWindow help;
    help.showHelp();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QWidget *target = pageButton(help, 4);
    // Opens the rules page first, because the text box can take the focus only while it is
    // showing.
    QTest::mouseClick(target, Qt::LeftButton);
    if (focus >= 0)
        target = pageButton(help, focus);
    else
        target = text(help);
    target->setFocus();
    // Sent to the focused widget and not to the window, so Escape has to work even where a text
    // box could have kept the key for itself.
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!help.isVisible());
    help.showHelp();
    QCOMPARE(help.currentPage(), 4); // the page it showed last
}

// Supplies a main() that creates the QApplication and runs the tests. The .moc include after it is
// needed because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_MAIN(TestHelp)
#include "tst_helpwindow.moc"
