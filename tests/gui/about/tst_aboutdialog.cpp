// The About window: the fitted title, AddText, the banner link and the OK
// picture button driven with synthetic mouse events, and the closing keys.
#include "about/aboutdialog.h"
#include "about/aboutpictures.h"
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
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <array>
#include <vector>

namespace {

constexpr int kAvailable = 540; // 90 % of the 600-pixel window

// Receives the addresses the window asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

bool isYellow(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 170 && qBlue(c) < 110;
}

int countPixels(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The smallest rectangle holding every pixel that differs between a and b.
QRect changedArea(const QImage &a, const QImage &b)
{
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

void move(AboutDialog &about, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, at, about.mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&about, &event);
}

void press(AboutDialog &about, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, about.mapToGlobal(QPointF(at)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(&about, &event);
}

void release(AboutDialog &about, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonRelease, at, about.mapToGlobal(QPointF(at)), button, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&about, &event);
}

bool showsHand(const AboutDialog &about)
{
    return about.cursor().shape() == Qt::BitmapCursor
        && about.cursor().hotSpot() == aboutpictures::kCursorHotSpot;
}

bool showsArrow(const AboutDialog &about)
{
    return about.cursor().shape() == Qt::ArrowCursor;
}

QImage buttonPart(const QImage &surface)
{
    return surface.copy(QRect(aboutpictures::kButtonPos, aboutpictures::kButtonSize));
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initGameAssets(); }

    void loadsAsATitleLessPanelCentredOnTheScreen();
    void titleFitsFrom28PointsDownToNoLessThan8_data();
    void titleFitsFrom28PointsDownToNoLessThan8();
    void titleIsDrawnInTheMiddle();
    void addTextWrapsInsideItsRectangleOnly();
    void textAddedBeforeTheFirstDrawingIsDrawn();
    void addTextWithoutFontUsesTheWindowFont();
    void bannerLightsUpUnderTheMouse_data();
    void bannerLightsUpUnderTheMouse();
    void movingAboutInsideTheLitBannerKeepsItLit();
    void okButtonShowsOverAndDown();
    void releasingOnThePressedButtonCloses();
    void draggingOffThePressedButtonKeepsTheWindowOpen();
    void releasingOnTheLitBannerOpensTheWebPage();
    void closingKeys_data();
    void closingKeys();
    void handCursorPointsWithItsFingertip();
    void blurIsThreeBoxPassesEachWay_data();
    void blurIsThreeBoxPassesEachWay();
    void assistiveToolsReadTheTitleAndText();
    void drawnAreasArePressableChildren_data();
    void drawnAreasArePressableChildren();
    void windowSystemKnowsTheWindowByItsTitle();
    void saysSoWhenNoBrowserCanBeStarted();
};

void TestAbout::loadsAsATitleLessPanelCentredOnTheScreen()
{
    AboutDialog about;
    QCOMPARE(about.size(), QSize(600, 320));
    QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!about.linkHot() && !about.okPressed() && !about.okHot());
    QCOMPARE(about.titleText(), QStringLiteral("ZANT(tm) Pai Gow v" ZANT_PROJECT_VERSION));
    const QRect screen = about.screen()->geometry();
    QCOMPARE(about.pos(),
             QPoint(screen.x() + (screen.width() - 600) / 2, screen.y() + (screen.height() - 320) / 2));
    // The pictures' parts are where the window expects them.
    QCOMPARE(about.surface().copy(0, 0, 600, 66), aboutpictures::banner(false));
    QCOMPARE(buttonPart(aboutpictures::background()), aboutpictures::button(aboutpictures::ButtonLook::Up));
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
    QTest::newRow("never fits") << QString(400, QLatin1Char('W'));
}

void TestAbout::titleFitsFrom28PointsDownToNoLessThan8()
{
    QFETCH(QString, title);
    QFont font = gameFont(QStringLiteral("Arial"), 28, true);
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
        QVERIFY2(width(points + 1) > kAvailable, "a larger size would have fitted");
        QVERIFY(width(points) <= kAvailable || points == 8);
    }
}

void TestAbout::titleIsDrawnInTheMiddle()
{
    AboutDialog about;
    const QRect drawn = changedArea(aboutpictures::background(), about.surface());
    // Once drawn, the window's font is the title's at its fitted size.
    QCOMPARE(about.font().family(), gameFontFamily(QStringLiteral("Arial")));
    QVERIFY(about.font().bold());
    QCOMPARE(about.font().pointSize(),
             AboutDialog::fitTitlePointSize(about.titleText(), about.font(), kAvailable));
    QVERIFY(!drawn.isEmpty());
    QVERIFY(qAbs(drawn.center().x() - 300) <= 3);
    QVERIFY(qAbs(drawn.center().y() - 160) <= 6);
    QVERIFY(drawn.width() <= kAvailable);
}

void TestAbout::addTextWrapsInsideItsRectangleOnly()
{
    AboutDialog about;
    const QImage plain = about.surface();
    const QFont before = about.font();
    const QString text
        = QStringLiteral("All of us at Velmora hope you enjoy this game as much as we had making "
                         "it. If you wish to create card and domino games quickly and easily, "
                         "download our programming pack. ")
              .repeated(3);
    const QRect box(20, 200, 380, 100);
    about.addText(text, box.left(), box.top(), box.width(), box.height(), QStringLiteral("Arial"), 8, true,
                  false);
    const QRect drawn = changedArea(plain, about.surface());
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(box.contains(drawn), "text outside its rectangle");
    QVERIFY2(drawn.height() > 30, "the text did not wrap to several lines");
    QVERIFY2(drawn.bottom() >= box.bottom() - 8, "the text that does not fit should run to the bottom edge");
    QCOMPARE(about.font(), before);

    // Each call adds to what is there.
    const QImage once = about.surface();
    about.addText(QStringLiteral("More"), 20, 40, 100, 20, QStringLiteral("Arial"), 8, false, true);
    QVERIFY(QRect(20, 40, 100, 20).contains(changedArea(once, about.surface())));
    QCOMPARE(about.surface().copy(box), once.copy(box));
}

void TestAbout::textAddedBeforeTheFirstDrawingIsDrawn()
{
    // The program adds its text before the window is shown, and so before
    // the window has drawn anything: the text must be there all the same,
    // in the window's fitted font when it names none.
    AboutDialog early, late;
    early.addText(QStringLiteral("Thanks for playing"), 20, 200, 380, 100, QStringLiteral("Arial"), 8, true,
                  false);
    early.addText(QStringLiteral("H"), 20, 40, 200, 60, QString(), 8, true, false);
    late.surface();
    late.addText(QStringLiteral("Thanks for playing"), 20, 200, 380, 100, QStringLiteral("Arial"), 8, true,
                 false);
    late.addText(QStringLiteral("H"), 20, 40, 200, 60, QString(), 8, true, false);
    AboutDialog bare;
    for (const QRect &box : {QRect(20, 200, 380, 100), QRect(20, 40, 200, 60)})
        QVERIFY(!changedArea(bare.surface().copy(box), early.surface().copy(box)).isEmpty());
    QCOMPARE(early.surface(), late.surface());
    QCOMPARE(early.font(), late.font());
}

void TestAbout::addTextWithoutFontUsesTheWindowFont()
{
    AboutDialog withName, withoutName;
    const QImage plain = withName.surface();
    withoutName.surface();
    const QFont before = withoutName.font();
    withName.addText(QStringLiteral("H"), 20, 200, 200, 60, QStringLiteral("Arial"), 8, true, false);
    withoutName.addText(QStringLiteral("H"), 20, 200, 200, 60, QString(), 8, true, false);
    const QRect small = changedArea(plain, withName.surface());
    const QRect large = changedArea(plain, withoutName.surface());
    QCOMPARE(withoutName.font(), before);
    // An "H" in the title's font (Arial bold at the fitted size) is as tall
    // as the font's capitals, far taller than one at 8 points.
    const int capital = QFontMetrics(before).capHeight();
    QVERIFY2(qAbs(large.height() - capital) <= 2, qPrintable(QString::number(large.height())));
    QVERIFY(small.height() < large.height() / 2);
}

void TestAbout::bannerLightsUpUnderTheMouse_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("lit");
    QTest::newRow("middle") << QPoint(300, 38) << true;
    QTest::newRow("top left corner") << QPoint(19, 21) << true;
    QTest::newRow("bottom right corner") << QPoint(580, 54) << true;
    QTest::newRow("left of it") << QPoint(18, 30) << false;
    QTest::newRow("above it") << QPoint(300, 20) << false;
    QTest::newRow("right of it") << QPoint(581, 54) << false;
    QTest::newRow("below it") << QPoint(300, 55) << false;
}

void TestAbout::bannerLightsUpUnderTheMouse()
{
    QFETCH(QPoint, at);
    QFETCH(bool, lit);
    AboutDialog about;
    const QRect banner(0, 0, 600, 66);
    QCOMPARE(countPixels(about.surface(), banner, isYellow), 0);

    move(about, at);
    QCOMPARE(about.linkHot(), lit);
    QCOMPARE(countPixels(about.surface(), banner, isYellow) > 200, lit);
    QVERIFY(lit ? showsHand(about) : showsArrow(about));

    move(about, QPoint(300, 150));
    QVERIFY(!about.linkHot());
    QCOMPARE(countPixels(about.surface(), banner, isYellow), 0);
    QVERIFY(showsArrow(about));
}

void TestAbout::movingAboutInsideTheLitBannerKeepsItLit()
{
    AboutDialog about;
    move(about, QPoint(100, 30));
    const QImage lit = about.surface();
    // Text drawn over the banner stays until the banner is drawn again: a
    // second move inside must not redraw it.
    about.addText(QStringLiteral("mark"), 30, 22, 60, 20, QStringLiteral("Arial"), 8, true, false);
    const QImage marked = about.surface();
    QVERIFY(marked != lit);
    move(about, QPoint(400, 50));
    QVERIFY(about.linkHot());
    QCOMPARE(about.surface(), marked);
}

void TestAbout::okButtonShowsOverAndDown()
{
    AboutDialog about;
    const QImage up = buttonPart(about.surface());
    QCOMPARE(up, aboutpictures::button(aboutpictures::ButtonLook::Up));

    move(about, QPoint(440, 243));
    QVERIFY(about.okHot() && !about.okPressed());
    QCOMPARE(buttonPart(about.surface()), aboutpictures::button(aboutpictures::ButtonLook::Over));
    QVERIFY(showsHand(about));

    press(about, QPoint(500, 260));
    QVERIFY(about.okPressed() && !about.okHot());
    QCOMPARE(buttonPart(about.surface()), aboutpictures::button(aboutpictures::ButtonLook::Down));
    QVERIFY(showsHand(about));

    // A right button is not a press of the picture.
    AboutDialog other;
    press(other, QPoint(500, 260), Qt::RightButton);
    QVERIFY(other.okHot() && !other.okPressed());

    // The three looks differ from each other.
    QVERIFY(aboutpictures::button(aboutpictures::ButtonLook::Up)
            != aboutpictures::button(aboutpictures::ButtonLook::Over));
    QVERIFY(aboutpictures::button(aboutpictures::ButtonLook::Over)
            != aboutpictures::button(aboutpictures::ButtonLook::Down));
}

void TestAbout::releasingOnThePressedButtonCloses()
{
    AboutDialog about;
    about.show();
    press(about, QPoint(570, 286));
    release(about, QPoint(570, 286));
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

void TestAbout::draggingOffThePressedButtonKeepsTheWindowOpen()
{
    AboutDialog about;
    about.show();
    press(about, QPoint(500, 260));
    release(about, QPoint(571, 286)); // just outside
    QVERIFY(about.isVisible());
    QVERIFY2(about.okPressed(), "stays pressed until the mouse moves outside");
    move(about, QPoint(300, 150), Qt::LeftButton);
    QVERIFY(!about.okPressed() && !about.okHot());
    QCOMPARE(buttonPart(about.surface()), aboutpictures::button(aboutpictures::ButtonLook::Up));
    release(about, QPoint(300, 150));
    QVERIFY(about.isVisible());

    // Without a press first, a release on the button does nothing either.
    move(about, QPoint(500, 260));
    release(about, QPoint(500, 260));
    QVERIFY(about.isVisible());
}

void TestAbout::releasingOnTheLitBannerOpensTheWebPage()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    AboutDialog about;
    about.show();

    release(about, QPoint(300, 38)); // not lit yet
    QVERIFY(recorder.opened.isEmpty());

    move(about, QPoint(300, 38));
    release(about, QPoint(300, 38));
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QString::fromLatin1(appinfo::kMakerWebPage))});
    QVERIFY(about.isVisible());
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
    QTest::newRow("o") << int(Qt::Key_O) << QStringLiteral("o") << true;
    QTest::newRow("O") << int(Qt::Key_O) << QStringLiteral("O") << true;
    QTest::newRow("x") << int(Qt::Key_X) << QStringLiteral("x") << false;
    QTest::newRow("space") << int(Qt::Key_Space) << QStringLiteral(" ") << false;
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
    QApplication::sendEvent(&about, &event);
    QCOMPARE(!about.isVisible(), closes);
}

void TestAbout::handCursorPointsWithItsFingertip()
{
    const QImage hand = aboutpictures::handPicture();
    QCOMPARE(hand.size(), QSize(32, 32));
    // The hot spot sits on the finger's outline, at its very top.
    const QPoint tip = aboutpictures::kCursorHotSpot;
    bool outline = false;
    for (int dx = -1; dx <= 1; ++dx)
        outline = outline || qAlpha(hand.pixel(tip.x() + dx, tip.y())) > 128;
    QVERIFY(outline);
    for (int x = 0; x < 32; ++x)
        QVERIFY2(qAlpha(hand.pixel(x, 0)) < 128, "nothing stands above the fingertip");
}

void TestAbout::blurIsThreeBoxPassesEachWay_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radius");
    QTest::newRow("radius 1") << QSize(9, 7) << 1;
    QTest::newRow("radius 3, wider than high") << QSize(23, 5) << 3;
    QTest::newRow("radius wider than the picture") << QSize(4, 3) << 6;
}

void TestAbout::blurIsThreeBoxPassesEachWay()
{
    QFETCH(QSize, size);
    QFETCH(int, radius);
    // Premultiplied pixels from a fixed generator, transparent ones among them.
    QImage source(size, QImage::Format_ARGB32_Premultiplied);
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1103515245u + 12345u;
            const int alpha = (state >> 8) % 3 == 0 ? 0 : static_cast<int>((state >> 16) & 0xff);
            source.setPixel(x, y, qRgba(alpha * 3 / 4, alpha / 2, alpha, alpha));
        }

    // Worked from the definition: each output is the sum of the 2r+1 inputs
    // around it, those beyond the edges counting as zero, divided by 2r+1.
    const int w = size.width(), h = size.height(), span = 2 * radius + 1;
    std::vector<std::array<int, 4>> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = source.pixel(x, y);
            px[y * w + x] = {qAlpha(c), qRed(c), qGreen(c), qBlue(c)};
        }
    const auto pass = [&](bool horizontal) {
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
                    out[y * w + x][c] = sum / span;
                }
        px = out;
    };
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

void TestAbout::assistiveToolsReadTheTitleAndText()
{
    AboutDialog about;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&about);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Dialog);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("About ZANT(tm) Pai Gow"));
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("ZANT(tm) Pai Gow v" ZANT_PROJECT_VERSION));
    about.addText(QStringLiteral("First words."), 20, 200, 380, 40, QString(), 0, false, false);
    about.addText(QStringLiteral("Second words."), 20, 240, 380, 40, QStringLiteral("Arial"), 8, true, false);
    QCOMPARE(face->text(QAccessible::Description),
             QStringLiteral("ZANT(tm) Pai Gow v" ZANT_PROJECT_VERSION "\nFirst words.\nSecond words."));
}

void TestAbout::drawnAreasArePressableChildren_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("area");
    QTest::newRow("banner link") << 0 << int(QAccessible::Link) << QStringLiteral("Velmora, L.L.C.")
                                 << AboutDialog::kLinkArea;
    QTest::newRow("OK button") << 1 << int(QAccessible::Button) << QStringLiteral("OK")
                               << AboutDialog::kOkArea;
}

void TestAbout::drawnAreasArePressableChildren()
{
    QFETCH(int, index);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QRect, area);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&about);
    QCOMPARE(face->childCount(), 2);
    QAccessibleInterface *child = face->child(index);
    QVERIFY(child && child->isValid());
    QCOMPARE(face->child(index), child); // the same element every time
    QCOMPARE(face->indexOfChild(child), index);
    QCOMPARE(child->parent(), face);
    QCOMPARE(int(child->role()), role);
    QCOMPARE(child->text(QAccessible::Name), name);
    QVERIFY(!child->state().invisible);
    const QRect onScreen = area.translated(about.mapToGlobal(QPoint(0, 0)));
    QCOMPARE(child->rect(), onScreen);
    QCOMPARE(face->childAt(onScreen.center().x(), onScreen.center().y()), child);
    QCOMPARE(face->childAt(about.mapToGlobal(QPoint(5, 150)).x(), about.mapToGlobal(QPoint(5, 150)).y()),
             nullptr);

    QAccessibleActionInterface *actions = child->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    const bool link = role == int(QAccessible::Link);
    if (!link) // a button's press action clicks it the way a user's click shows
        QTRY_VERIFY(!about.isVisible());
    // The link opens the maker's page and leaves the window open; OK closes it.
    QCOMPARE(recorder.opened,
             link ? QList<QUrl>{QUrl(QString::fromLatin1(appinfo::kMakerWebPage))} : QList<QUrl>{});
    QCOMPARE(about.isVisible(), link);
    QCOMPARE(about.result(), link ? int(QDialog::Rejected) : int(QDialog::Accepted));
}

void TestAbout::windowSystemKnowsTheWindowByItsTitle()
{
    // Not the program's file name: the window system, the task switcher and
    // assistive tools all name the window by its title.
    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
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
    windowtesting::whenModalShown<MessageDialog>([&](MessageDialog *message) {
        prompt = message->accessibleDescription();
        icon = message->findChild<QLabel *>(QStringLiteral("icon"))->isVisible();
        message->findChild<QPushButton *>(QStringLiteral("button0"))->click();
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openUrl")));
    move(about, QPoint(300, 38));
    release(about, QPoint(300, 38));
    QVERIFY2(prompt.contains(QString::fromLatin1(appinfo::kMakerWebPage)), qPrintable(prompt));
    QVERIFY(prompt.contains(QStringLiteral("browser")));
    QVERIFY(icon);
    QVERIFY2(about.isVisible(), "the About box stays open");
}

QTEST_MAIN(TestAbout)
#include "tst_aboutdialog.moc"
