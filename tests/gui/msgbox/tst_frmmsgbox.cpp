// The game's message box driven through its public call: the button sets,
// icons, letter keys, default buttons, layout, widening, centring and the
// disabling of the application's other windows.
#include "appinfo.h"
#include "assets/assets.h"
#include "assets/screenunits.h"
#include "msgbox/frmmsgbox.h"
#include "msgbox/msgboxicons.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Returns the first visible top-level message box, or null while none is up. The null result is
// ordinary: whenShown polls with this and tries again on the next tick. A dialog that exists but
// is hidden is skipped, so a box that was already answered is not mistaken for the pending one.
frmMsgBox *openDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<frmMsgBox *>(w); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Looks a button up by its position, 0 to 3, which is not the value ShowMsgBox returns for it. In
// style 420, position 1 is No and its value is 7.
QPushButton *button(frmMsgBox *dialog, int i)
{
    return dialog->findChild<QPushButton *>(QStringLiteral("cmdButton%1").arg(i));
}

QList<QPushButton *> shownButtons(frmMsgBox *dialog)
{
    QList<QPushButton *> shown;
    for (int i = 0; i < 4; ++i) {
        // isHidden() reports a button that was itself hidden, whatever the state of its window.
        // Going by index keeps the list in the order the expected captions and values are written
        // in.
        if (QPushButton *b = button(dialog, i); b && !b->isHidden())
            shown.append(b);
    }
    return shown;
}

// Runs `whileOpen` as soon as the dialog of the pending ShowMsgBox call is
// visible. Should the dialog still be open a while after that (a check
// failed before the dialog was answered), its first button ends it so the
// test run never hangs.
void whenShown(std::function<void(frmMsgBox *)> whileOpen)
{
    // On the heap because whenShown returns before the first tick. The ticks arrive once
    // ShowMsgBox, called next by the test, lets events run, so whenShown has to come before that
    // call.
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, whileOpen] {
        frmMsgBox *dialog = openDialog();
        if (!dialog)
            return;
        // Stopped before `whileOpen` runs, because some checks process events while they wait. A
        // poll still ticking would find the same dialog and start the checks a second time inside
        // the first.
        poll->stop();
        poll->deleteLater();
        // Taken while the dialog is certainly alive. The pointer turns null if the dialog is
        // destroyed, so the delayed check below can tell that there is nothing left to close.
        QPointer<frmMsgBox> guard(dialog);
        whileOpen(dialog);
        // The three seconds start after `whileOpen` has returned, so waits inside it do not use
        // them up. Only `guard` is captured: the shot may fire when the test function has already
        // ended and its locals are gone.
        QTimer::singleShot(3000, [guard] {
            if (guard && guard->isVisible())
                button(guard, 0)->click();
        });
    });
    poll->start();
}

// What a dialog showed while it was open.
struct Seen {
    QStringList captions;
    // Parallel to `captions`: the entry at the same position is that button's "Tag", the value
    // ShowMsgBox returns for it, as text.
    QStringList tags;
    QString icon; // object name of the picture holder shown, empty for none
    bool iconTimer = false;
    // Position of the button holding the focus, or -1 when none of the four has it.
    int focus = -1;
    QString title;
};

// Must run while the dialog is open, and before it is answered. It relies on the child object
// names used here; a missing label or timer would be dereferenced as null.
Seen look(frmMsgBox *dialog)
{
    Seen seen;
    for (QPushButton *b : shownButtons(dialog)) {
        seen.captions << b->text();
        seen.tags << b->property("Tag").toString();
    }
    auto *icon = dialog->findChild<QLabel *>(QStringLiteral("imgIcon"));
    if (!icon->isHidden()) {
        // The shown label does not say which icon it carries, so its pixels are compared with
        // those of the four holders. The name therefore identifies an icon only as long as the
        // four pictures differ, which iconsLookTheirPart checks for the functions in msgboxicons.
        const QImage shown = icon->pixmap().toImage();
        for (const char *holder : {"imgCritical", "imgQuestion", "imgExclamation", "imgInformation"}) {
            if (dialog->findChild<QLabel *>(QString::fromLatin1(holder))->pixmap().toImage() == shown)
                seen.icon = QString::fromLatin1(holder);
        }
    }
    seen.iconTimer = dialog->findChild<QTimer *>(QStringLiteral("tmrAnimate"))->isActive();
    for (int i = 0; i < 4; ++i) {
        // focusWidget() is the dialog's own record of its focused child, so this works even if the
        // window system has not made the dialog active.
        if (dialog->focusWidget() == button(dialog, i))
            seen.focus = i;
    }
    seen.title = dialog->windowTitle();
    return seen;
}

// Opens and answers a dialog of its own to measure the height of one line, since that depends on
// the font in use. It must not be called from a whenShown callback, where another box is already
// open. The result stays 0 if the callback never ran.
int lineHeightOfOneLinePrompt()
{
    int height = 0;
    whenShown([&](frmMsgBox *dialog) {
        height = dialog->findChild<QLabel *>(QStringLiteral("lblText"))->height();
        button(dialog, 0)->click();
    });
    frmMsgBox::ShowMsgBox(QStringLiteral("One line."), 0, QString(), nullptr);
    return height;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data fills the table for the
// slot of the same name without the suffix, which then runs once per row and reads its columns by
// name with QFETCH, so column names and types must agree in both.
class TestMsgBox : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the assets are set up before the first
    // dialog opens.
    void initTestCase() { initGameAssets(); }

    void styleWordShowsButtonsIconAndFocus_data();
    void styleWordShowsButtonsIconAndFocus();
    void letterKeysChooseTheFirstShownMatchingButton_data();
    void letterKeysChooseTheFirstShownMatchingButton();
    void clickingAButtonReturnsItsValue_data();
    void clickingAButtonReturnsItsValue();
    void unmatchedLetterAndEscapeLeaveTheDialogOpen();
    void enterPressesTheFocusedButton();
    void blinkingIconTurnsOffAndOn();
    void emptyTitleShowsTheProgramTitle();
    void onePromptLineIsCentredInTheBand();
    void emptyLinesCountAsLines();
    void buttonsStandInOneRowWithEqualGaps_data();
    void buttonsStandInOneRowWithEqualGaps();
    void shortPromptKeepsTheDesignWidth();
    void longPromptWidensTowardTheScreenButNeverPastIt_data();
    void longPromptWidensTowardTheScreenButNeverPastIt();
    void dialogIsCentredOnTheScreen();
    void otherWindowsAreDisabledWhileOpenAndRestoredAfter();
    void withoutCallingWindowNothingIsDisabled();
    void iconsLookTheirPart();
    void assistiveToolsReadThePromptButtonsAndIcon_data();
    void assistiveToolsReadThePromptButtonsAndIcon();
};

// The style is a sum of fields: a button set from 0 to 15, an icon in steps of 16, 128 for
// blinking, and the default button in steps of 256. The rows vary these fields and include values
// that fall outside the defined ones.
void TestMsgBox::styleWordShowsButtonsIconAndFocus_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("blinks");
    QTest::addColumn<int>("focus");

    const QStringList ok{"&OK"};
    QTest::newRow("0: OK alone") << 0 << ok << QStringList{"1"} << "" << false << 0;
    QTest::newRow("48: exclamation, still") << 48 << ok << QStringList{"1"} << "imgExclamation" << false << 0;
    QTest::newRow("176: exclamation, blinking") << 176 << ok << QStringList{"1"} << "imgExclamation" << true << 0;
    QTest::newRow("192: information, blinking") << 192 << ok << QStringList{"1"} << "imgInformation" << true << 0;
    QTest::newRow("64: information, still") << 64 << ok << QStringList{"1"} << "imgInformation" << false << 0;
    QTest::newRow("17: OK Cancel, critical") << 17 << QStringList{"&OK", "&Cancel"} << QStringList{"1", "2"}
                                             << "imgCritical" << false << 0;
    // 420 = 4 + 32 + 128 + 256: button set 4 (Yes No), the question icon, blinking, and the second
    // button as default, hence focus 1.
    QTest::newRow("420: Yes No, question blinking, focus No")
        << 420 << QStringList{"&Yes", "&No"} << QStringList{"6", "7"} << "imgQuestion" << true << 1;
    QTest::newRow("2: Abort Retry Ignore") << 2 << QStringList{"&Abort", "&Retry", "&Ignore"}
                                           << QStringList{"3", "4", "5"} << "" << false << 0;
    // 771 = 3 + 768, and 768 is three steps of 256, asking for a fourth button where three are
    // shown; the focus is expected on the last one. Compare 512 + 4 below, which asks for the
    // third of two and is expected to keep the first. The two cases do not share one rule.
    QTest::newRow("771: Yes No Cancel, no fourth button, focus third")
        << 771 << QStringList{"&Yes", "&No", "&Cancel"} << QStringList{"6", "7", "2"} << "" << false << 2;
    QTest::newRow("515: third button") << 515 << QStringList{"&Yes", "&No", "&Cancel"}
                                       << QStringList{"6", "7", "2"} << "" << false << 2;
    QTest::newRow("512 with two buttons keeps the first") << 512 + 4 << QStringList{"&Yes", "&No"}
                                                          << QStringList{"6", "7"} << "" << false << 0;
    QTest::newRow("5: Retry Cancel") << 5 << QStringList{"&Retry", "&Cancel"} << QStringList{"4", "2"} << ""
                                     << false << 0;
    QTest::newRow("6: Acknowledge, View Settings") << 6 << QStringList{"&Acknowledge", "&View Settings"}
                                                   << QStringList{"8", "9"} << "" << false << 0;
    QTest::newRow("7: OK Help") << 7 << QStringList{"&OK", "&Help"} << QStringList{"1", "10"} << "" << false << 0;
    // 12 is 8 + 4. Code that masked the set with 7 instead of 15 would read set 4 here and show
    // Yes No.
    QTest::newRow("12: sets 8-15 show OK") << 12 << ok << QStringList{"1"} << "" << false << 0;
    // 80 is 64 + 16. The icon field has to be compared as a whole: testing single bits would find
    // the information or the critical icon in it.
    QTest::newRow("80: unknown icon field shows none") << 80 << ok << QStringList{"1"} << "" << false << 0;
    // Blinking is requested but there is no picture to blink, so tmrAnimate must stay inactive.
    QTest::newRow("128 without icon: nothing blinks") << 128 << ok << QStringList{"1"} << "" << false << 0;
}

void TestMsgBox::styleWordShowsButtonsIconAndFocus()
{
    QFETCH(int, style);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, values);
    QFETCH(QString, icon);
    QFETCH(bool, blinks);
    QFETCH(int, focus);

    Seen seen;
    // This only arms the callback. `seen` is filled while ShowMsgBox below is running, and is
    // compared after it has returned.
    whenShown([&](frmMsgBox *dialog) {
        seen = look(dialog);
        button(dialog, 0)->click();
    });
    frmMsgBox::ShowMsgBox(QStringLiteral("Prompt"), style, QStringLiteral("Title"), nullptr);

    QCOMPARE(seen.captions, captions);
    QCOMPARE(seen.tags, values);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.iconTimer, blinks);
    QCOMPARE(seen.focus, focus);
}

// `expected` is the returned value, not a position. The same letter gives different values in
// different sets: 'a' is Abort (3) in set 2 and Acknowledge (8) in set 6, so letters are matched
// against the buttons of the current set.
void TestMsgBox::letterKeysChooseTheFirstShownMatchingButton_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("expected");

    // The lower and upper case rows send the same key code with different text, so the dialog must
    // accept a letter whichever case its text has.
    QTest::newRow("0: o") << 0 << 'o' << 1;
    QTest::newRow("0: O") << 0 << 'O' << 1;
    QTest::newRow("420: n") << 420 << 'n' << 7;
    QTest::newRow("420: N") << 420 << 'N' << 7;
    QTest::newRow("420: y") << 420 << 'y' << 6;
    QTest::newRow("2: a") << 2 << 'a' << 3;
    QTest::newRow("2: r") << 2 << 'r' << 4;
    QTest::newRow("2: I") << 2 << 'I' << 5;
    QTest::newRow("3: c") << 3 << 'c' << 2;
    QTest::newRow("5: r") << 5 << 'r' << 4;
    QTest::newRow("6: v") << 6 << 'v' << 9;
    QTest::newRow("6: a") << 6 << 'a' << 8;
    QTest::newRow("7: h") << 7 << 'h' << 10;
    QTest::newRow("1: c") << 1 << 'c' << 2;
}

void TestMsgBox::letterKeysChooseTheFirstShownMatchingButton()
{
    QFETCH(int, style);
    QFETCH(char, key);
    QFETCH(int, expected);

    // The key goes to the focused button: the dialog must see it first.
    whenShown([key](frmMsgBox *dialog) { QTest::keyClick(dialog->focusWidget(), key); });
    QCOMPARE(frmMsgBox::ShowMsgBox(QStringLiteral("Choose"), style, QString(), nullptr), expected);
}

// Position and value are separate columns because they do not follow from each other: position 1
// yields 2 in set 1, 7 in set 3, 9 in set 6 and 10 in set 7.
void TestMsgBox::clickingAButtonReturnsItsValue_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("OK") << 0 << 0 << 1;
    QTest::newRow("Cancel of OK Cancel") << 1 << 1 << 2;
    QTest::newRow("Ignore") << 2 << 2 << 5;
    QTest::newRow("No of Yes No Cancel") << 3 << 1 << 7;
    QTest::newRow("View Settings") << 6 << 1 << 9;
    QTest::newRow("Help") << 7 << 1 << 10;
}

void TestMsgBox::clickingAButtonReturnsItsValue()
{
    QFETCH(int, style);
    QFETCH(int, index);
    QFETCH(int, expected);
    // Sends a real press and release through the widget's event handling, where click() in the
    // other tests triggers the button directly.
    whenShown([index](frmMsgBox *dialog) { QTest::mouseClick(button(dialog, index), Qt::LeftButton); });
    QCOMPARE(frmMsgBox::ShowMsgBox(QStringLiteral("Click"), style, QString(), nullptr), expected);
}

// Style 420 shows Yes and No, so 'c' matches neither. Escape is tried as well because a plain
// QDialog closes on it. Visibility is read straight after each key, since QTest delivers the event
// before keyClick returns.
void TestMsgBox::unmatchedLetterAndEscapeLeaveTheDialogOpen()
{
    bool openAfterC = false, openAfterEscape = false;
    whenShown([&](frmMsgBox *dialog) {
        QTest::keyClick(dialog->focusWidget(), 'c');
        openAfterC = dialog->isVisible();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        openAfterEscape = dialog->isVisible();
        // Ends the dialog through Yes, whose value 6 is expected below. This also shows that the
        // ignored keys left the letter keys working.
        QTest::keyClick(dialog->focusWidget(), 'y');
    });
    QCOMPARE(frmMsgBox::ShowMsgBox(QStringLiteral("Again?"), 420, QString(), nullptr), 6);
    QVERIFY(openAfterC);
    QVERIFY(openAfterEscape);
}

// The focus starts on No in style 420, so Return must give 7. If Return did nothing, the fallback
// in whenShown would click the first button and ShowMsgBox would return 6, failing the comparison.
void TestMsgBox::enterPressesTheFocusedButton()
{
    whenShown([](frmMsgBox *dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Return); });
    QCOMPARE(frmMsgBox::ShowMsgBox(QStringLiteral("Again?"), 420, QString(), nullptr), 7);
}

void TestMsgBox::blinkingIconTurnsOffAndOn()
{
    bool wentOff = false, cameBack = false;
    int interval = 0;
    whenShown([&](frmMsgBox *dialog) {
        auto *icon = dialog->findChild<QLabel *>(QStringLiteral("imgIcon"));
        interval = dialog->findChild<QTimer *>(QStringLiteral("tmrAnimate"))->interval();
        // The icon starts out shown, so the wait for it to disappear has to come first; the wait
        // for its return would otherwise succeed at once without a blink. qWaitFor processes
        // events, which lets tmrAnimate tick inside the callback, and 2000 ms leaves room for
        // several 500 ms ticks.
        wentOff = QTest::qWaitFor([icon] { return icon->isHidden(); }, 2000);
        cameBack = QTest::qWaitFor([icon] { return !icon->isHidden(); }, 2000);
        button(dialog, 0)->click();
    });
    frmMsgBox::ShowMsgBox(QStringLiteral("Blink"), 176, QString(), nullptr);
    QCOMPARE(interval, 500);
    QVERIFY(wentOff);
    QVERIFY(cameBack);
}

void TestMsgBox::emptyTitleShowsTheProgramTitle()
{
    QString empty, given;
    whenShown([&](frmMsgBox *dialog) {
        empty = dialog->windowTitle();
        button(dialog, 0)->click();
    });
    frmMsgBox::ShowMsgBox(QStringLiteral("x"), 0, QString(), nullptr);
    // Armed again because a whenShown call serves a single dialog: its poll stops at the first one
    // it finds.
    whenShown([&](frmMsgBox *dialog) {
        given = dialog->windowTitle();
        button(dialog, 0)->click();
    });
    frmMsgBox::ShowMsgBox(QStringLiteral("x"), 0, QStringLiteral("Wallet"), nullptr);
    QCOMPARE(empty, QString::fromLatin1(appinfo::kTitle));
    QCOMPARE(given, QStringLiteral("Wallet"));
}

void TestMsgBox::onePromptLineIsCentredInTheBand()
{
    for (int style : {0, 64}) { // without and with an icon
        QRect label, first;
        int needed = 0;
        whenShown([&](frmMsgBox *dialog) {
            auto *text = dialog->findChild<QLabel *>(QStringLiteral("lblText"));
            // The geometry is relative to the dialog. QRect::bottom() is top + height - 1, which
            // is why the middle computed below adds 1: a label at top 47 with height 16 has bottom
            // 62, and (47 + 62 + 1) / 2 is 55.
            label = text->geometry();
            // The height the wrapped text needs at the label's actual width; a label lower than
            // this would cut the text off.
            needed = text->heightForWidth(text->width());
            first = button(dialog, 0)->geometry();
            button(dialog, 0)->click();
        });
        frmMsgBox::ShowMsgBox(QStringLiteral("Short."), style, QString(), nullptr);
        QVERIFY2(label.height() >= needed, "the prompt's line is cut off");
        // The band runs from 5 to 105: the line's middle is at 55.
        QVERIFY2(qAbs((label.top() + label.bottom() + 1) / 2.0 - 55.0) <= 1.0, qPrintable(QString::number(label.top())));
        // The band ends at 105, followed by 5 pixels and one blank line as high as the label, here
        // a single line. With a 16 pixel line the buttons start at 126. The long prompt test
        // checks the same spacing measured from the label's lower edge.
        QCOMPARE(first.top(), 110 + label.height());
        // The text starts further right when there is an icon to make room for.
        QCOMPARE(label.left(), style ? 82 : 15);
    }
}

void TestMsgBox::emptyLinesCountAsLines()
{
    const int line = lineHeightOfOneLinePrompt();
    // Without a measured height the comparisons below could pass as 0 against 0.
    QVERIFY(line > 0);
    int threeLines = 0, trailing = 0;
    whenShown([&](frmMsgBox *dialog) {
        threeLines = dialog->findChild<QLabel *>(QStringLiteral("lblText"))->height();
        button(dialog, 0)->click();
    });
    // The two breaks in a row enclose an empty second line, making three lines in all.
    frmMsgBox::ShowMsgBox(QStringLiteral("First\r\n\r\nThird"), 0, QString(), nullptr);
    whenShown([&](frmMsgBox *dialog) {
        trailing = dialog->findChild<QLabel *>(QStringLiteral("lblText"))->height();
        button(dialog, 0)->click();
    });
    // A break at the very end still opens a line, so this prompt counts as two lines.
    frmMsgBox::ShowMsgBox(QStringLiteral("First\r\n"), 0, QString(), nullptr);
    QCOMPARE(threeLines, 3 * line);
    QCOMPARE(trailing, 2 * line);
}

void TestMsgBox::buttonsStandInOneRowWithEqualGaps_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("one") << 0;
    QTest::newRow("two") << 4;
    QTest::newRow("three") << 2;
    // Acknowledge and View Settings are the longest captions in the tables here, the case where a
    // button may need more than its minimum width of 75.
    QTest::newRow("long captions") << 6;
}

void TestMsgBox::buttonsStandInOneRowWithEqualGaps()
{
    QFETCH(int, style);
    QList<QRect> places;
    QStringList captions;
    int clientWidth = 0;
    QFont font;
    whenShown([&](frmMsgBox *dialog) {
        for (QPushButton *b : shownButtons(dialog)) {
            places << b->geometry();
            captions << b->text();
        }
        // The width without the window frame, the same coordinates the button geometry uses.
        clientWidth = dialog->width();
        font = dialog->font();
        button(dialog, 0)->click();
    });
    frmMsgBox::ShowMsgBox(QStringLiteral("Row"), style, QString(), nullptr);

    QVERIFY(!places.isEmpty());
    // The space before the first button is the reference that the spaces between the buttons must
    // match exactly.
    const int gap = places.front().left();
    QVERIFY(gap > 0);
    const QFontMetrics metrics(font);
    for (int i = 0; i < places.size(); ++i) {
        QCOMPARE(places[i].top(), places.front().top());
        QCOMPARE(places[i].height(), 25);
        QVERIFY(places[i].width() >= 75);
        // Wide enough for the caption as written, "&" and a margin included.
        QVERIFY(places[i].width() >= metrics.horizontalAdvance(captions[i]) + 10);
        if (i > 0)
            QCOMPARE(places[i].left() - (places[i - 1].left() + places[i - 1].width()), gap);
    }
    // The space after the last button is the gap plus what the whole-pixel
    // division left over.
    const int after = clientWidth - (places.back().left() + places.back().width());
    // Example: width 335 and two buttons of 75 leave 185 for three gaps, so each is 61 with 2 left
    // over. The buttons start at 61 and 197, the last ends at 272, and 63 remains after it. With n
    // buttons there are n + 1 gaps, so at most n pixels can be left over.
    QVERIFY(after >= gap);
    QVERIFY(after <= gap + static_cast<int>(places.size()));
}

// The expected width is converted from twips instead of written in pixels because the ratio
// depends on the screen. At 15 twips to the pixel, 5028 gives 335.2, rounded to 335.
void TestMsgBox::shortPromptKeepsTheDesignWidth()
{
    int width = 0;
    whenShown([&](frmMsgBox *dialog) {
        width = dialog->width();
        button(dialog, 0)->click();
    });
    frmMsgBox::ShowMsgBox(QStringLiteral("Short."), 0, QString(), nullptr);
    // Designed 5028 twips wide.
    QCOMPARE(width, static_cast<int>(screenunits::roundHalfEven(5028 / screenunits::twipsPerPixelX())));
}

// Two lengths, so that the widening and its limit at the screen's width are both put under load.
// Which of them reaches the limit depends on the screen and the font.
void TestMsgBox::longPromptWidensTowardTheScreenButNeverPastIt_data()
{
    QTest::addColumn<int>("sentences");
    QTest::newRow("long") << 25;
    QTest::newRow("very long") << 400;
}

void TestMsgBox::longPromptWidensTowardTheScreenButNeverPastIt()
{
    QFETCH(int, sentences);
    QString prompt;
    for (int i = 0; i < sentences; ++i)
        prompt += QStringLiteral("The wallet holds less than the smallest stake. ");

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QRect frame, label;
    int needed = 0, buttonTop = 0, height = 0, line = 0;
    whenShown([&](frmMsgBox *dialog) {
        // Includes the window borders, since it is the whole window that must fit on the screen.
        frame = dialog->frameGeometry();
        auto *text = dialog->findChild<QLabel *>(QStringLiteral("lblText"));
        label = text->geometry();
        needed = text->heightForWidth(text->width());
        buttonTop = button(dialog, 0)->y();
        height = dialog->height();
        button(dialog, 0)->click();
    });
    frmMsgBox::ShowMsgBox(prompt, 64, QString(), nullptr);
    // Opens a second dialog, so it has to wait until the long prompt's dialog has been answered.
    line = lineHeightOfOneLinePrompt();

    const int designWidth = static_cast<int>(screenunits::roundHalfEven(5028 / screenunits::twipsPerPixelX()));
    // The frame counts the borders and designWidth does not, so the dialog is taken as widened
    // only when it is more than 4 pixels beyond the design width.
    QVERIFY2(frame.width() > designWidth + 4, qPrintable(QString::number(frame.width())));
    QVERIFY(frame.width() <= screen.width());
    QVERIFY2(label.height() >= needed, "the prompt is cut off");
    QCOMPARE(buttonTop, label.top() + label.height() + 5 + line);
    // Below the top of the buttons come their height of 25 and a margin of 15, so a taller prompt
    // raises the dialog's height and not that margin.
    QCOMPARE(height, buttonTop + 25 + 15);
    if (frame.width() < screen.width()) {
        // Not held back by the screen's edge: the dialog's proportions come
        // close to the screen's (the text wraps to fewer lines after
        // widening, so the dialog ends somewhat wider than the screen's shape).
        const double screenShape = double(screen.width()) / screen.height();
        // Converted to double first, as dividing the integers would drop the fraction. On a 1920
        // by 1080 screen the screen's shape is about 1.78, which accepts a dialog between about
        // 1.42 and 3.56.
        const double shape = double(frame.width()) / frame.height();
        QVERIFY2(shape >= screenShape * 0.8 && shape <= screenShape * 2.0, qPrintable(QString::number(shape)));
    }
}

void TestMsgBox::dialogIsCentredOnTheScreen()
{
    QRect frame;
    whenShown([&](frmMsgBox *dialog) {
        // The frame is centred, not the client area: a title bar makes the two centres differ in
        // height. The tolerance of one pixel below covers the rounding in QRect::center().
        frame = dialog->frameGeometry();
        button(dialog, 0)->click();
    });
    frmMsgBox::ShowMsgBox(QStringLiteral("Centred."), 48, QString(), nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
}

// Three windows play different parts: `table` is the calling window passed to ShowMsgBox, `other`
// is unrelated to it, and `alreadyOff` is disabled before the dialog opens.
void TestMsgBox::otherWindowsAreDisabledWhileOpenAndRestoredAfter()
{
    QWidget table, other, alreadyOff;
    table.setObjectName(QStringLiteral("table"));
    auto *focusTarget = new QPushButton(QStringLiteral("Deal"), &table);
    table.show();
    other.show();
    alreadyOff.show();
    alreadyOff.setEnabled(false);
    table.activateWindow();
    focusTarget->setFocus();
    // The table must really be active beforehand, or the last check, that it becomes active again,
    // would not show a return to the earlier state.
    QVERIFY(QTest::qWaitForWindowActive(&table));

    bool tableOff = false, otherOff = false, dialogOn = false, dialogActive = false;
    whenShown([&](frmMsgBox *dialog) {
        tableOff = !table.isEnabled();
        // This window is not passed to ShowMsgBox, so it shows that the disabling reaches beyond
        // the calling window.
        otherOff = !other.isEnabled();
        dialogOn = dialog->isEnabled();
        // Activation is reported by the window system some time after the dialog is shown, hence a
        // wait instead of a single reading.
        dialogActive = QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 1000);
        // A click on the disabled table does nothing; the dialog answers.
        QTest::mouseClick(focusTarget, Qt::LeftButton);
        button(dialog, 1)->click();
    });
    int clicks = 0;
    // Connected before ShowMsgBox runs, so the click made by the callback above would be counted
    // if it got through to the button.
    connect(focusTarget, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    QCOMPARE(frmMsgBox::ShowMsgBox(QStringLiteral("Play again?"), 420, QString(), &table), 7);

    QVERIFY(tableOff);
    QVERIFY(otherOff);
    QVERIFY(dialogOn);
    QVERIFY(dialogActive);
    QCOMPARE(clicks, 0);
    QVERIFY(table.isEnabled());
    QVERIFY(other.isEnabled());
    // Only windows that the dialog disabled itself may be enabled again; enabling all of them on
    // closing would fail here.
    QVERIFY2(!alreadyOff.isEnabled(), "a window disabled before stays disabled");
    QVERIFY(QTest::qWaitFor([&table] { return QApplication::activeWindow() == &table; }, 1000));
}

// The counterpart of the test above: with a null calling window the table has to stay enabled. It
// is read while the dialog is open, because a state that was changed and then restored would not
// show afterwards.
void TestMsgBox::withoutCallingWindowNothingIsDisabled()
{
    QWidget table;
    table.show();
    bool tableOn = false;
    whenShown([&](frmMsgBox *dialog) {
        tableOn = table.isEnabled();
        button(dialog, 0)->click();
    });
    frmMsgBox::ShowMsgBox(QStringLiteral("Note"), 64, QString(), nullptr);
    QVERIFY(tableOn);
    QVERIFY(table.isEnabled());
}

void TestMsgBox::iconsLookTheirPart()
{
    struct Case {
        const char *name;
        QPixmap picture;
        // Tells whether a pixel belongs to the icon's main colour. The bounds are loose, so shades
        // of the colour count too.
        std::function<bool(QColor)> mainColour;
    };
    // Question and information share the same colour test, so the counts alone cannot tell them
    // apart; the comparison with the earlier images does that.
    const QList<Case> cases = {
        {"critical", msgboxicons::critical(), [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }},
        {"question", msgboxicons::question(), [](QColor c) { return c.blue() > 150 && c.red() < 90; }},
        {"exclamation", msgboxicons::exclamation(), [](QColor c) { return c.red() > 200 && c.green() > 160 && c.blue() < 90; }},
        {"information", msgboxicons::information(), [](QColor c) { return c.blue() > 150 && c.red() < 90; }},
    };
    QList<QImage> seen;
    for (const Case &c : cases) {
        const QImage image = c.picture.toImage();
        // The size is checked in device-independent pixels, while the loops below go over the
        // image's real pixels. On a scaled display there may be more of them than 32 by 32, so the
        // counts are only held against lower limits.
        QCOMPARE(c.picture.deviceIndependentSize().toSize(), QSize(32, 32));
        int main = 0, white = 0, clear = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // Transparency is tested first, because the colour stored in a fully clear pixel
                // means nothing. Pixels that fit none of the three kinds, such as blended edges,
                // are not counted.
                if (colour.alpha() == 0)
                    ++clear;
                else if (c.mainColour(colour))
                    ++main;
                else if (colour.red() > 235 && colour.green() > 235 && colour.blue() > 235)
                    ++white;
            }
        }
        QVERIFY2(main > 20, c.name);
        QVERIFY2(clear > 20, c.name); // a shape on a clear ground, not a filled square
        // Wrapped in a QByteArray to compare the text; two plain char pointers would be compared
        // by address.
        if (QByteArray(c.name) != "exclamation")
            QVERIFY2(white > 20, c.name); // the cross and the balloons are white
        QVERIFY2(!seen.contains(image), c.name);
        seen << image;
    }
}

// `spoken` is the prompt as assistive tools should get it, with "\r\n" turned into "\n". `buttons`
// holds the captions without the "&" that marks the letter, and an empty `icon` means that no icon
// may be reported as visible.
void TestMsgBox::assistiveToolsReadThePromptButtonsAndIcon_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("icon");

    QTest::newRow("OK alone, no icon") << 0 << "One line." << "One line." << QStringList{"OK"} << "";
    QTest::newRow("OK Cancel, critical") << 17 << "Lost." << "Lost." << QStringList{"OK", "Cancel"} << "Error";
    QTest::newRow("Yes No, question") << 36 << "Sure?" << "Sure?" << QStringList{"Yes", "No"} << "Question";
    QTest::newRow("two lines, exclamation") << 48 << "First.\r\nSecond." << "First.\nSecond."
                                            << QStringList{"OK"} << "Warning";
    QTest::newRow("blinking information") << 192 << "Broke." << "Broke." << QStringList{"OK"} << "Information";
}

void TestMsgBox::assistiveToolsReadThePromptButtonsAndIcon()
{
    QFETCH(int, style);
    QFETCH(QString, prompt);
    QFETCH(QString, spoken);
    QFETCH(QStringList, buttons);
    QFETCH(QString, icon);

    QString dialogName, dialogDescription, label, iconName;
    int dialogRole = 0;
    bool iconShown = false;
    QStringList names;
    whenShown([&](frmMsgBox *dialog) {
        // The interface belongs to Qt and must not be deleted here. It describes a living widget,
        // so the texts are copied out before the dialog is answered.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(dialog);
        dialogRole = face->role();
        dialogName = face->text(QAccessible::Name);
        dialogDescription = face->text(QAccessible::Description);
        label = QAccessible::queryAccessibleInterface(dialog->findChild<QLabel *>(QStringLiteral("lblText")))
                    ->text(QAccessible::Name);
        for (QPushButton *b : shownButtons(dialog))
            names << QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
        QAccessibleInterface *picture =
            QAccessible::queryAccessibleInterface(dialog->findChild<QLabel *>(QStringLiteral("imgIcon")));
        // An icon that is not shown must also be reported as invisible, or a screen reader could
        // announce a picture that is not there.
        iconShown = !picture->state().invisible;
        iconName = picture->text(QAccessible::Name);
        button(dialog, 0)->click();
    });
    frmMsgBox::ShowMsgBox(prompt, style, QStringLiteral("Title"), nullptr);

    QCOMPARE(dialogRole, int(QAccessible::Dialog));
    QCOMPARE(dialogName, QStringLiteral("Title"));
    QCOMPARE(dialogDescription, spoken);
    QCOMPARE(label, spoken);
    QCOMPARE(names, buttons);
    QCOMPARE(iconShown, !icon.isEmpty());
    // The name is compared only for a visible icon; what a hidden one is called is left open.
    if (iconShown)
        QCOMPARE(iconName, icon);
}

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMsgBox)
#include "tst_frmmsgbox.moc"
