// The About window: the fitted title, the added texts, the maker's banner
// and "OK" as buttons reached by mouse and keyboard, the closing keys, and
// where it opens.
#include "about/aboutdialog.h"
#include "about/aboutpictures.h"
#include "about/picturebutton.h"
#include "appinfo.h"
#include "assets/assets.h"
#include "messagedialog/messagedialog.h"
#include "modalwatch.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <array>
#include <vector>

namespace {

// The window must fit its title to this same width: 600 * 90 / 100 = 540. If the window's margins
// change, this has to change with them.
constexpr int kAvailable = 540; // 90 % of the 600-pixel window

// Receives the addresses the window asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Addresses are kept in order of arrival and repeats are kept too, so one press that opened
    // the page twice would show up in the comparisons.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it has to stay a slot
    // called "open" that takes a single QUrl.
    void open(const QUrl &url) { opened << url; }
};

// The lookup goes by object name and type and gives null if either differs, so a renamed button
// shows first in bannerAndOkAreButtonsOverTheirHotAreas, which verifies the pointer.
PictureButton *link(AboutDialog &about)
{
    return about.findChild<PictureButton *>(QStringLiteral("makerLink"));
}

PictureButton *okButton(AboutDialog &about)
{
    return about.findChild<PictureButton *>(QStringLiteral("okButton"));
}

// A point of the window, in the button's own pixels.
QPoint at(PictureButton *button, QPoint windowPoint)
{
    // pos() is relative to the parent widget, so the result is right only while the button is a
    // direct child of the window.
    return windowPoint - button->pos();
}

// Key clicks and QApplication::focusWidget() depend on the window being active, so tests that use
// them start here. QVERIFY returns from this helper only: after a failure the calling test still
// runs on.
void showActive(AboutDialog &about)
{
    about.show();
    about.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&about));
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function, so the assets are set up before any
    // font or window is asked for.
    void initTestCase() { initGameAssets(); }

    void opensAsATitleLessPanelWithItsTitle();
    void opensCentredOverItsWindow();
    void saysOnceWhenFirstPainted();
    // Qt Test pairs a slot with its _data slot by name and runs the test once for each row, so
    // both names must change together.
    void titleFitsFrom28PointsDownToNoLessThan8_data();
    void titleFitsFrom28PointsDownToNoLessThan8();
    void addTextShowsWrappedTextInItsRectangle();
    void bannerAndOkAreButtonsOverTheirHotAreas();
    void mouseLightsPressesAndClicksOnlyTheHotAreas();
    void draggingOffThePressedButtonKeepsTheWindowOpen();
    void keyboardReachesAndPressesBothButtons();
    void closingKeys_data();
    void closingKeys();
    void blurIsThreeBoxPassesEachWay_data();
    void blurIsThreeBoxPassesEachWay();
    void windowSystemKnowsTheWindowByItsTitle();
    void saysSoWhenNoBrowserCanBeStarted();
};

void TestAbout::opensAsATitleLessPanelWithItsTitle()
{
    AboutDialog about;
    QCOMPARE(about.size(), QSize(600, 320));
    QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(about.titleText(), QStringLiteral("ZANT(tm) Pai Gow v" ZANT_PROJECT_VERSION));
    auto *title = about.findChild<QLabel *>(QStringLiteral("title"));
    // The label covers the whole window, so centring the text in the label centres it in the
    // window.
    QCOMPARE(title->geometry(), QRect(0, 0, 600, 320));
    QCOMPARE(title->alignment(), Qt::AlignCenter);
    QCOMPARE(title->font().family(), gameFontFamily(QStringLiteral("Arial")));
    QVERIFY(title->font().bold());
    // The expected size comes from the fitting function itself, which has its own test below. What
    // is checked here is that the window calls it with bold Arial, a 28 point start and the 540
    // pixel limit.
    QCOMPARE(title->font().pointSize(),
             AboutDialog::fitTitlePointSize(about.titleText(), gameFont(QStringLiteral("Arial"), 28, true),
                                            kAvailable));
    // The pictures' parts are where the window expects them.
    QCOMPARE(about.background().copy(0, 0, 600, 66), aboutpictures::banner(false));
    // The background already holds the unpressed button, pixel for pixel, at the place where the
    // button widget is expected.
    QCOMPARE(aboutpictures::background().copy(QRect(aboutpictures::kButtonPos, aboutpictures::kButtonSize)),
             aboutpictures::button(aboutpictures::ButtonLook::Up));

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Without a parent the reference is the full screen, not the area left free by panels, and the
    // centre must match exactly.
    const QRect screen = about.screen()->geometry();
    QCOMPARE(about.frameGeometry().center(), screen.center());
}

// The program goes on with its start once the box is on the screen: the box
// says so at its first paint, and only then.
void TestAbout::saysOnceWhenFirstPainted()
{
    AboutDialog about;
    // The spy is connected before show(), since a signal sent earlier would not be counted.
    QSignalSpy painted(&about, &AboutDialog::firstPainted);
    about.show();
    QVERIFY(painted.wait(5000));
    // A forced repaint and then a hide and show each paint the box again; the count must still be
    // 1 after them.
    about.repaint();
    about.hide();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    about.repaint();
    QCOMPARE(painted.count(), 1);
}

// Opened from Help > About, the box stands over the table wherever the
// table is, not in the middle of the screen.
void TestAbout::opensCentredOverItsWindow()
{
    QWidget table;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The table goes near the bottom right corner, about 20 pixels from each edge (660 - 640 and
    // 400 - 380). On an 800 by 800 screen its centre is at x = 458 while the screen's is at 399, a
    // distance of 59.
    table.setGeometry(QRect(screen.bottomRight() - QPoint(660, 400), QSize(640, 380)));
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // This guards the test itself: if the window system had moved the table to the middle, a box
    // centred on the screen would pass as well.
    QVERIFY(qAbs(table.frameGeometry().center().x() - screen.center().x()) > 50);
    QPoint centre;
    // The callback is registered first because exec() does not return until the box is closed. It
    // reads the position while the box is still shown and then accepts it, which lets exec()
    // return.
    windowtesting::whenModalShown<AboutDialog>([&](AboutDialog *about) {
        centre = about->frameGeometry().center();
        about->accept();
    });
    AboutDialog about(&table);
    about.exec();
    // Up to two pixels in total, across and down together, are allowed, enough for halves rounded
    // differently in each direction.
    QVERIFY2((centre - table.frameGeometry().center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
}

void TestAbout::titleFitsFrom28PointsDownToNoLessThan8_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("the program's") << QStringLiteral("ZANT(tm) Pai Gow v2.0.0");
    QTest::newRow("short") << QStringLiteral("ZANT");
    QTest::newRow("a little too long") << QStringLiteral("ZANT(tm) Pai Gow Tournament Edition v2.0.0");
    QTest::newRow("much too long") << QStringLiteral(
        "ZANT(tm) Pai Gow, the Grand Deluxe Tournament and Casino "
        "Training Edition for the Whole Family v2.0.0");
    // At 540 pixels each of the 400 letters would have to be under 1.4 pixels wide, so this row
    // reaches the lower limit of 8 points without fitting.
    QTest::newRow("never fits") << QString(400, QLatin1Char('W'));
}

void TestAbout::titleFitsFrom28PointsDownToNoLessThan8()
{
    QFETCH(QString, title);
    QFont font = gameFont(QStringLiteral("Arial"), 28, true);
    // Measures the title at any size with the other font attributes unchanged, apart from the
    // function under test.
    auto width = [&](int points) {
        QFont f = font;
        f.setPointSize(points);
        return QFontMetrics(f).horizontalAdvance(title);
    };
    const int points = AboutDialog::fitTitlePointSize(title, font, kAvailable);
    QVERIFY(points >= 8 && points <= 28);
    if (points == 28) {
        QVERIFY(width(28) <= kAvailable);
    } else {
        // Together the two checks show that the largest fitting size was taken. A result of 20,
        // for example, needs more than 540 pixels at 21 points and at most 540 at 20. Only 8
        // points may be too wide, as there is nothing smaller to fall back on.
        QVERIFY2(width(points + 1) > kAvailable, "a larger size would have fitted");
        QVERIFY(width(points) <= kAvailable || points == 8);
    }
}

void TestAbout::addTextShowsWrappedTextInItsRectangle()
{
    AboutDialog about;
    const QString words
        = QStringLiteral("All of us at Velmora hope you enjoy this game as much as we had making it.");
    about.addText(words, 20, 200, 380, 100, QStringLiteral("Arial"), 8, true, false);
    about.addText(QStringLiteral("In the title's font"), 10, 10, 100, 20, QString(), 99, false, true);
    // The list follows the window's order of children, here the order of the two addText calls, so
    // index 0 is the wrapped text and index 1 the one in the title's font.
    const QList<QLabel *> texts = about.findChildren<QLabel *>(QStringLiteral("addedText"));
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts[0]->text(), words);
    QCOMPARE(texts[0]->geometry(), QRect(20, 200, 380, 100));
    QVERIFY(texts[0]->wordWrap());
    QCOMPARE(texts[0]->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // The comparison is with the family gameFontFamily gives for Arial, not with the name itself,
    // so it holds whichever family that is.
    QCOMPARE(texts[0]->font().family(), gameFontFamily(QStringLiteral("Arial")));
    QCOMPARE(texts[0]->font().pointSize(), 8);
    QVERIFY(texts[0]->font().bold() && !texts[0]->font().italic());
    // Without a font of its own: the title's, the font arguments ignored.
    QCOMPARE(texts[1]->font(), about.titleFont());
    // Read by assistive tools as any label is, and announced with the box.
    QCOMPARE(QAccessible::queryAccessibleInterface(texts[0])->text(QAccessible::Name), words);
    // The box's description is the title followed by each added text in order, one to a line.
    QCOMPARE(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Description),
             about.titleText() + QLatin1Char('\n') + words + QStringLiteral("\nIn the title's font"));
}

void TestAbout::bannerAndOkAreButtonsOverTheirHotAreas()
{
    AboutDialog about;
    const struct {
        PictureButton *button;
        QRect area;
        QString name;
    } cases[] = {{link(about), AboutDialog::kLinkArea, QStringLiteral("Velmora, L.L.C.")},
                 {okButton(about), AboutDialog::kOkArea, QStringLiteral("OK")}};
    for (const auto &c : cases) {
        QVERIFY(c.button);
        // hotArea() is in the button's own pixels, so adding the button's position gives window
        // coordinates, the reverse of at().
        QCOMPARE(c.button->hotArea().translated(c.button->pos()), c.area);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(c.button);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), c.name);
        // Offering the press action is what lets assistive tools press the button without a mouse
        // or a key.
        QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    QVERIFY(link(about)->accessibleDescription().contains(QString::fromLatin1(appinfo::kMakerWebPage)));
}

void TestAbout::mouseLightsPressesAndClicksOnlyTheHotAreas()
{
    UrlRecorder recorder;
    // The handler is registered for a scheme, so it receives the maker's page only while that
    // address starts with https. No browser is started then.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    AboutDialog about;
    showActive(about);
    PictureButton *banner = link(about);
    PictureButton *ok = okButton(about);

    // Both corners of each area are inside; one pixel beyond is not.
    QTest::mouseMove(banner, at(banner, QPoint(19, 21)));
    QCOMPARE(banner->look(), PictureButton::Look::Lit);
    QCOMPARE(banner->cursor().shape(), Qt::PointingHandCursor);
    // Columns 19 to 580 are inside, 562 in all, so 581 is the first one past the right edge and
    // the light must go out again.
    QTest::mouseMove(banner, at(banner, QPoint(581, 54)));
    QCOMPARE(banner->look(), PictureButton::Look::Plain);
    // Column 18 is the last one before the left edge, so this click must open nothing.
    QTest::mouseClick(banner, Qt::LeftButton, {}, at(banner, QPoint(18, 38)));
    QVERIFY(recorder.opened.isEmpty());
    QTest::mouseClick(banner, Qt::LeftButton, {}, at(banner, QPoint(580, 54)));
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QString::fromLatin1(appinfo::kMakerWebPage))});
    QVERIFY2(about.isVisible(), "opening the web page leaves the window open");

    QTest::mouseMove(ok, at(ok, QPoint(500, 260)));
    QCOMPARE(ok->look(), PictureButton::Look::Lit);
    // Press and release are sent separately so that the pressed look can be read in between.
    QTest::mousePress(ok, Qt::LeftButton, {}, at(ok, QPoint(500, 260)));
    QCOMPARE(ok->look(), PictureButton::Look::Pressed);
    QTest::mouseRelease(ok, Qt::LeftButton, {}, at(ok, QPoint(500, 260)));
    // Polled rather than checked once, so the window may also close a little after the release.
    QTRY_VERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));

    // The picture's rounded edge beyond the hot area does not press.
    AboutDialog again;
    showActive(again);
    QTest::mouseClick(okButton(again), Qt::LeftButton, {}, at(okButton(again), QPoint(430, 240)));
    QVERIFY(again.isVisible());
    // The recorder is a local object, so the handler is taken out before it goes away.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestAbout::draggingOffThePressedButtonKeepsTheWindowOpen()
{
    AboutDialog about;
    showActive(about);
    PictureButton *ok = okButton(about);
    QTest::mousePress(ok, Qt::LeftButton, {}, at(ok, QPoint(500, 260)));
    QCOMPARE(ok->look(), PictureButton::Look::Pressed);
    // A move is caused by no button, hence NoButton, but the next argument says the left one is
    // still held, which makes this a drag and not a hover.
    QMouseEvent drag(QEvent::MouseMove, QPointF(at(ok, QPoint(200, 150))),
                     ok->mapToGlobal(QPointF(at(ok, QPoint(200, 150)))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(ok, &drag);
    QVERIFY(ok->look() != PictureButton::Look::Pressed);
    QTest::mouseRelease(ok, Qt::LeftButton, {}, at(ok, QPoint(200, 150)));
    // Gives a close that was only queued the time to happen; without the wait the next check could
    // pass too early.
    QTest::qWait(20);
    QVERIFY(about.isVisible());
}

// Tab goes from "OK" to the banner and back; Space presses the one with the
// keyboard, which shows it with a focus frame.
void TestAbout::keyboardReachesAndPressesBothButtons()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    AboutDialog about;
    showActive(about);
    // "OK" has the keyboard from the start, so Space right after opening would press it.
    QCOMPARE(QApplication::focusWidget(), okButton(about));
    // Keys go to the native window rather than to a widget, so Qt's own focus handling decides who
    // receives them.
    QTest::keyClick(about.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link(about));
    QTest::keyClick(about.windowHandle(), Qt::Key_Space);
    QTRY_COMPARE(recorder.opened.size(), 1);
    QVERIFY(about.isVisible());
    // The banner and "OK" are the only two stops, so a second Tab comes round to "OK" again.
    QTest::keyClick(about.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), okButton(about));
    QTest::keyClick(about.windowHandle(), Qt::Key_Space);
    QTRY_VERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestAbout::closingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QString() << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << QStringLiteral("\r") << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << QStringLiteral("\r") << true;
    // Both letter rows have the same key code and differ in text and Shift, so the window has to
    // accept either case.
    QTest::newRow("o") << int(Qt::Key_O) << QStringLiteral("o") << true;
    QTest::newRow("O") << int(Qt::Key_O) << QStringLiteral("O") << true;
    QTest::newRow("x") << int(Qt::Key_X) << QStringLiteral("x") << false;
    // Space presses a focused button, but here it is sent to the window itself, which must not
    // take it as a closing key.
    QTest::newRow("space") << int(Qt::Key_Space) << QStringLiteral(" ") << false;
    // The digit zero looks like the letter O but must not close the window.
    QTest::newRow("0") << int(Qt::Key_0) << QStringLiteral("0") << false;
}

void TestAbout::closingKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, closes);
    AboutDialog about;
    about.show();
    QKeyEvent event(QEvent::KeyPress, key, text == QLatin1String("O") ? Qt::ShiftModifier : Qt::NoModifier,
                    text);
    // Sent straight to the dialog, so neither focus nor an active window is needed. The next line
    // checks at once, so the window has to close while handling the key.
    QApplication::sendEvent(&about, &event);
    QCOMPARE(!about.isVisible(), closes);
}

void TestAbout::blurIsThreeBoxPassesEachWay_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radius");
    QTest::newRow("radius 1") << QSize(9, 7) << 1;
    QTest::newRow("radius 3, wider than high") << QSize(23, 5) << 3;
    // With radius 6 the window of 13 pixels covers the whole 4 by 3 picture from any position, so
    // after one horizontal pass all pixels of a row are equal.
    QTest::newRow("radius wider than the picture") << QSize(4, 3) << 6;
}

void TestAbout::blurIsThreeBoxPassesEachWay()
{
    QFETCH(QSize, size);
    QFETCH(int, radius);
    // Premultiplied pixels from a fixed generator, transparent ones among them.
    QImage source(size, QImage::Format_ARGB32_Premultiplied);
    // A fixed start value gives the same picture on every run; the unsigned arithmetic below wraps
    // at 32 bits by definition.
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1103515245u + 12345u;
            // Alpha is zero when the shifted state divides by 3, and otherwise comes from bits 16
            // to 23.
            const int alpha = (state >> 8) % 3 == 0 ? 0 : static_cast<int>((state >> 16) & 0xff);
            // No colour exceeds alpha, as premultiplied pixels require: alpha 200 gives red 150,
            // green 100 and blue 200. The three shares differ, so swapped channels would be
            // noticed.
            source.setPixel(x, y, qRgba(alpha * 3 / 4, alpha / 2, alpha, alpha));
        }

    // Worked from the definition: each output is the sum of the 2r+1 inputs
    // around it, those beyond the edges counting as zero, divided by 2r+1.
    const int w = size.width(), h = size.height(), span = 2 * radius + 1;
    std::vector<std::array<int, 4>> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = source.pixel(x, y);
            // The channels are kept as alpha, red, green, blue; the final comparison has to put
            // them back into the order qRgba takes.
            px[y * w + x] = {qAlpha(c), qRed(c), qGreen(c), qBlue(c)};
        }
    const auto pass = [&](bool horizontal) {
        // Results go to a separate buffer, because writing in place would feed pixels already
        // averaged into the sums of their neighbours.
        std::vector<std::array<int, 4>> out(px.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int d = -radius; d <= radius; ++d) {
                        const int xx = horizontal ? x + d : x, yy = horizontal ? y : y + d;
                        if (xx >= 0 && xx < w && yy >= 0 && yy < h)
                            sum += px[yy * w + xx][c];
                    }
                    // The divisor stays the full span even at an edge, so the picture fades there:
                    // with radius 1 and a row starting 90, 60, the first output is (0 + 90 + 60) /
                    // 3 = 50, not 75. The division truncates.
                    out[y * w + x][c] = sum / span;
                }
        px = out;
    };
    // Horizontal and vertical passes alternate. As every pass truncates, doing all three of one
    // direction first could give slightly different values, and the comparison below allows no
    // difference.
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }

    const QImage blurred = aboutpictures::blurred(source, radius);
    QCOMPARE(blurred.size(), size);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto &e = px[y * w + x];
            QCOMPARE(blurred.pixel(x, y), qRgba(e[1], e[2], e[3], e[0]));
        }
}

void TestAbout::windowSystemKnowsTheWindowByItsTitle()
{
    // Not the program's file name: the window system, the task switcher and
    // assistive tools all name the window by its title.
    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The window's title is a fixed text without the version, unlike the title drawn inside the
    // box. The native window is read only after it has been shown.
    QCOMPARE(about.windowHandle()->title(), QStringLiteral("About ZANT(tm) Pai Gow"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Name),
             QStringLiteral("About ZANT(tm) Pai Gow"));
}

void TestAbout::saysSoWhenNoBrowserCanBeStarted()
{
    // The offscreen platform starts no browser: openUrl fails.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    AboutDialog about;
    about.show();
    QString prompt;
    int icon = 0;
    // Set up before the click, because the text and icon can be read only while the message is
    // open. If no message appears, prompt stays empty and the checks below fail.
    windowtesting::whenModalShown<MessageDialog>([&](MessageDialog *message) {
        prompt = message->accessibleDescription();
        icon = message->findChild<QLabel *>(QStringLiteral("icon"))->isVisible();
        // Clicked last, as this dismisses the message whose parts were just read.
        message->findChild<QPushButton *>(QStringLiteral("button0"))->click();
    });
    // This both silences Qt's warning and requires it: the test fails if no message matching
    // openUrl is logged, so it has to come before the click.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openUrl")));
    QTest::mouseClick(link(about), Qt::LeftButton, {}, QPoint(300, 38));
    QVERIFY2(prompt.contains(QString::fromLatin1(appinfo::kMakerWebPage)), qPrintable(prompt));
    QVERIFY(prompt.contains(QStringLiteral("browser")));
    QVERIFY(icon);
    QVERIFY2(about.isVisible(), "the About box stays open");
}

// Supplies main() with a QApplication, which widgets need. The include below it brings in the
// generated code for the Q_OBJECT classes declared in this source file.
QTEST_MAIN(TestAbout)
#include "tst_aboutdialog.moc"
