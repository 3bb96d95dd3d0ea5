// The game's message box driven through MessageDialog::ask: the button sets,
// icons, keys (Escape, Enter, access letters), default buttons, layout,
// widening, centring over its window, and modality.
#include "appinfo.h"
#include "assets/assets.h"
#include "messagedialog/messagedialog.h"
#include "messagedialog/messageicons.h"
#include "modalwatch.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <qtestspontaneevent.h>

#include <functional>

namespace {

// A short prompt must give exactly this width, and a long one must go beyond it.
constexpr int kDesignWidth = 335; // the box as it was designed, in pixels

// Finds a button by its object name, "button0" to "button3", counted from the left of the set. The
// result is null when the dialog has no child of that name.
QPushButton *button(MessageDialog *dialog, int i)
{
    return dialog->findChild<QPushButton *>(QStringLiteral("button%1").arg(i));
}

QList<QPushButton *> shownButtons(MessageDialog *dialog)
{
    QList<QPushButton *> shown;
    for (int i = 0; i < 4; ++i) {
        // isHidden asks whether the button itself was hidden, so the answer doesn't depend on
        // whether the dialog is on screen at that moment.
        if (QPushButton *b = button(dialog, i); b && !b->isHidden())
            shown.append(b);
    }
    return shown;
}

QLabel *textLabel(MessageDialog *dialog)
{
    return dialog->findChild<QLabel *>(QStringLiteral("text"));
}

// Must be called before ask, which doesn't return until the box is answered; whileOpen then runs
// during that wait. The file and line defaults are evaluated where whenShown is called, so they
// point at the test and not at this helper.
void whenShown(std::function<void(MessageDialog *)> whileOpen, const char *file = __builtin_FILE(),
               int line = __builtin_LINE())
{
    windowtesting::whenModalShown<MessageDialog>(std::move(whileOpen), 5000, file, line);
}

// Turns the answer into a plain int, so that the data rows can state expected answers as numbers.
int ask(const QString &prompt, int style, const QString &title = QString(), QWidget *caller = nullptr)
{
    return static_cast<int>(MessageDialog::ask(prompt, style, title, caller));
}

// What a dialog showed while it was open.
struct Seen {
    // Button texts from left to right, with the & that marks each access letter still in them.
    QStringList captions;
    QString icon; // the shown icon's accessible name, empty for none
    // Stays false when no icon is shown, so a test can compare it directly with whether an icon
    // was expected.
    bool iconPictureRight = false;
    bool iconTimer = false;
    // Index of the button holding the focus, or -1 when none of the four has it.
    int focus = -1;
    QString title;
};

// Copies everything a test wants to check out of the open dialog, because the values are compared
// only after ask has returned and the box is gone.
Seen look(MessageDialog *dialog)
{
    Seen seen;
    for (QPushButton *b : shownButtons(dialog))
        seen.captions << b->text();
    auto *icon = dialog->findChild<QLabel *>(QStringLiteral("icon"));
    if (!icon->isHidden()) {
        seen.icon = icon->accessibleName();
        // The accessible name picks the picture to compare with, so a right name over a wrong
        // picture is caught, and so is the reverse.
        const QMap<QString, QPixmap> pictures{{"Error", messageicons::critical()},
                                              {"Question", messageicons::question()},
                                              {"Warning", messageicons::exclamation()},
                                              {"Information", messageicons::information()}};
        seen.iconPictureRight = icon->pixmap().toImage() == pictures.value(seen.icon).toImage();
    }
    const auto *timer = dialog->findChild<QTimer *>(QStringLiteral("blinkTimer"));
    // A dialog without the timer and one whose timer is stopped both count as not blinking.
    seen.iconTimer = timer && timer->isActive();
    for (int i = 0; i < 4; ++i) {
        if (dialog->focusWidget() == button(dialog, i))
            seen.focus = i;
    }
    seen.title = dialog->windowTitle();
    return seen;
}

} // namespace

// Most tests follow one pattern: whenShown registers a callback, ask opens the box and waits, and
// the callback inspects the box and answers it. The callback has to end the box, since ask returns
// only then. Findings go into locals captured by reference, which outlive the callback because ask
// returns before the test does. They are mostly compared after ask, as a failed QVERIFY or
// QCOMPARE inside a lambda leaves only the lambda.
class TestMessageDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first data slot and the first test.
    void initTestCase() { initGameAssets(); }

    void styleWordShowsButtonsIconAndFocus_data();
    void styleWordShowsButtonsIconAndFocus();
    void letterKeysChooseTheFirstShownMatchingButton_data();
    void letterKeysChooseTheFirstShownMatchingButton();
    void clickingAButtonReturnsItsValue_data();
    void clickingAButtonReturnsItsValue();
    void keysAnswerAsInQtsMessageBoxes_data();
    void keysAnswerAsInQtsMessageBoxes();
    void unmatchedLetterLeavesTheDialogOpen();
    void boxWithoutEscapeButtonWaitsForAButton();
    void minimisingLeavesTheQuestionOpen();
    void buttonsStandInOneRowInTheSetsOrder_data();
    void buttonsStandInOneRowInTheSetsOrder();
    void onlyLatinLettersAreUpperCased();
    void enterPressesTheFocusedButton();
    void blinkingIconTurnsOffAndOn();
    void emptyTitleShowsTheProgramTitle();
    void shortPromptKeepsTheDesignWidth();
    void longPromptWidensTowardTheScreenButNeverPastIt_data();
    void longPromptWidensTowardTheScreenButNeverPastIt();
    void opensCentredOverItsWindow_data();
    void opensCentredOverItsWindow();
    void withoutAWindowOpensCentredOnTheScreen();
    void otherWindowsTakeNoInputWhileOpenAndTheCallerGetsTheKeysAfter();
    void widenedWidthFollowsTheScreensProportions_data();
    void widenedWidthFollowsTheScreensProportions();
    void helplineNumberStaysOnOneLine();
    void iconsLookTheirPart();
    void assistiveToolsReadThePromptButtonsAndIcon_data();
    void assistiveToolsReadThePromptButtonsAndIcon();
};

// A style is a sum of fields: the button set, the icon (16, 32, 48 or 64), 128 for blinking, and
// 256 or 512 for the second or third button as default. So 420 = 256 + 128 + 32 + 4 is Yes No with
// a blinking question mark and the focus on No.
void TestMessageDialog::styleWordShowsButtonsIconAndFocus_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("blinks");
    QTest::addColumn<int>("focus");

    const QStringList ok{"&OK"};
    QTest::newRow("0: OK alone") << 0 << ok << "" << false << 0;
    QTest::newRow("48: exclamation, still") << 48 << ok << "Warning" << false << 0;
    QTest::newRow("176: exclamation, blinking") << 176 << ok << "Warning" << true << 0;
    QTest::newRow("192: information, blinking") << 192 << ok << "Information" << true << 0;
    QTest::newRow("64: information, still") << 64 << ok << "Information" << false << 0;
    QTest::newRow("17: OK Cancel, critical") << 17 << QStringList{"&OK", "&Cancel"} << "Error" << false << 0;
    QTest::newRow("420: Yes No, question blinking, focus No")
        << 420 << QStringList{"&Yes", "&No"} << "Question" << true << 1;
    QTest::newRow("2: Abort Retry Ignore")
        << 2 << QStringList{"&Abort", "&Retry", "&Ignore"} << "" << false << 0;
    // 771 = 768 + 3 asks for a fourth button as default. The set has three, so the focus lands on
    // the third.
    QTest::newRow("771: Yes No Cancel, no fourth button, focus third")
        << 771 << QStringList{"&Yes", "&No", "&Cancel"} << "" << false << 2;
    QTest::newRow("515: third button") << 515 << QStringList{"&Yes", "&No", "&Cancel"} << "" << false << 2;
    // Here the third button is asked for where only two are shown, and the focus goes to the
    // first, not to the last as in the 771 row.
    QTest::newRow("512 with two buttons keeps the first")
        << 512 + 4 << QStringList{"&Yes", "&No"} << "" << false << 0;
    QTest::newRow("5: Retry Cancel") << 5 << QStringList{"&Retry", "&Cancel"} << "" << false << 0;
    QTest::newRow("6: Acknowledge, View Settings")
        << 6 << QStringList{"&Acknowledge", "&View Settings"} << "" << false << 0;
    QTest::newRow("7: OK Help") << 7 << QStringList{"&OK", "&Help"} << "" << false << 0;
    QTest::newRow("12: sets 8-15 show OK") << 12 << ok << "" << false << 0;
    // 80 = 64 + 16 sets two icon bits together, which matches none of the four icons.
    QTest::newRow("80: unknown icon field shows none") << 80 << ok << "" << false << 0;
    QTest::newRow("128 without icon: nothing blinks") << 128 << ok << "" << false << 0;
}

void TestMessageDialog::styleWordShowsButtonsIconAndFocus()
{
    QFETCH(int, style);
    QFETCH(QStringList, captions);
    QFETCH(QString, icon);
    QFETCH(bool, blinks);
    QFETCH(int, focus);

    Seen seen;
    whenShown([&](MessageDialog *dialog) {
        seen = look(dialog);
        // The answer is of no interest here; the click only ends the box so that ask can return.
        // The look has to come before it.
        button(dialog, 0)->click();
    });
    ask(QStringLiteral("Prompt"), style, QStringLiteral("Title"));

    QCOMPARE(seen.captions, captions);
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.iconPictureRight, !icon.isEmpty());
    QCOMPARE(seen.iconTimer, blinks);
    QCOMPARE(seen.focus, focus);
}

// The expected numbers are the values of the buttons, the same in every set: 1 OK, 2 Cancel, 3
// Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No, 8 Acknowledge, 9 View Settings, 10 Help. Capital and
// small letters must both work.
void TestMessageDialog::letterKeysChooseTheFirstShownMatchingButton_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("expected");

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

void TestMessageDialog::letterKeysChooseTheFirstShownMatchingButton()
{
    QFETCH(int, style);
    QFETCH(char, key);
    QFETCH(int, expected);

    // The key goes to the focused button: the dialog must see it first.
    whenShown([key](MessageDialog *dialog) { QTest::keyClick(dialog->focusWidget(), key); });
    QCOMPARE(ask(QStringLiteral("Choose"), style), expected);
}

// The index is the button's place in the row, while the expected number is its value: in set 3,
// place 1 is No, which answers 7.
void TestMessageDialog::clickingAButtonReturnsItsValue_data()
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

void TestMessageDialog::clickingAButtonReturnsItsValue()
{
    QFETCH(int, style);
    QFETCH(int, index);
    QFETCH(int, expected);
    whenShown([index](MessageDialog *dialog) { QTest::mouseClick(button(dialog, index), Qt::LeftButton); });
    QCOMPARE(ask(QStringLiteral("Click"), style), expected);
}

// Every key on every kind of box, worked out from the captions and the way
// Qt's own message boxes answer: Escape presses the only button, else
// Cancel, else the one No or Abort, and does nothing on a box with none of
// them; Enter presses the default button; each access letter, typed alone or
// with Alt, presses its button. 0 means the box is still open.
void TestMessageDialog::keysAnswerAsInQtsMessageBoxes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("expected");

    struct Case {
        const char *name;
        int style;
        const char *keys; // "Esc", "Enter", "Alt+x" or one letter
        int expected;
    };
    // The same key can give different answers as the default moves: Enter on Yes No answers 6 with
    // style 36, but 7 with style 420, whose 256 makes No the default. Style 9 falls among the sets
    // that show OK alone, so Escape gives 1 there and not the 2 of Cancel.
    const Case cases[] = {
        {"OK: Escape", 0, "Esc", 1},
        {"OK: Enter", 0, "Enter", 1},
        {"OK: o", 0, "o", 1},
        {"OK: Alt+O", 0, "Alt+o", 1},
        {"information, blinking (broke): Escape", 192, "Esc", 1},
        {"information (language, helpline): Escape", 64, "Esc", 1},
        {"OK Cancel: Escape", 1, "Esc", 2},
        {"OK Cancel: Enter", 1, "Enter", 1},
        {"OK Cancel: c", 1, "c", 2},
        {"Abort Retry Ignore: Escape", 2, "Esc", 3},
        {"Abort Retry Ignore: Enter", 2, "Enter", 3},
        {"Abort Retry Ignore: i", 2, "i", 5},
        {"Abort Retry Ignore: Alt+R", 2, "Alt+r", 4},
        {"Yes No Cancel: Escape", 3, "Esc", 2},
        {"Yes No Cancel: Enter", 3, "Enter", 6},
        {"Yes No Cancel, third default: Enter", 515, "Enter", 2},
        {"Yes No Cancel: n", 3, "n", 7},
        {"Yes No (gambling question): Escape", 420, "Esc", 7},
        {"Yes No (gambling question): Enter", 420, "Enter", 7},
        {"Yes No (gambling question): y", 420, "y", 6},
        {"Yes No (gambling question): Alt+Y", 420, "Alt+y", 6},
        {"Yes No, first default: Enter", 36, "Enter", 6},
        {"Yes No: Escape", 4, "Esc", 7},
        {"Retry Cancel: Escape", 5, "Esc", 2},
        {"Retry Cancel: Enter", 5, "Enter", 4},
        {"Acknowledge View Settings: Escape", 6, "Esc", 0},
        {"Acknowledge View Settings: Enter", 6, "Enter", 8},
        {"Acknowledge View Settings: v", 6, "v", 9},
        {"OK Help: Escape", 7, "Esc", 0},
        {"OK Help: Enter", 7, "Enter", 1},
        {"OK Help: h", 7, "h", 10},
        {"sets 8-15 show OK: Escape", 9, "Esc", 1},
    };
    for (const Case &c : cases)
        QTest::newRow(c.name) << c.style << QString::fromLatin1(c.keys) << c.expected;
}

void TestMessageDialog::keysAnswerAsInQtsMessageBoxes()
{
    QFETCH(int, style);
    QFETCH(QString, keys);
    QFETCH(int, expected);

    bool stillOpen = false;
    whenShown([&](MessageDialog *dialog) {
        // Typed through the window system, as the player types: Alt+letter
        // reaches the buttons' shortcuts only that way.
        QWindow *target = dialog->windowHandle();
        // Shortcuts fire only in the active window, so typing has to wait until the box is active.
        QVERIFY(QTest::qWaitForWindowActive(target));
        if (keys == QLatin1String("Esc"))
            QTest::keyClick(target, Qt::Key_Escape);
        else if (keys == QLatin1String("Enter"))
            QTest::keyClick(target, Qt::Key_Return);
        else if (keys.startsWith(QLatin1String("Alt+")))
            QTest::keyClick(target, keys.back().toLatin1(), Qt::AltModifier);
        else
            QTest::keyClick(target, keys.front().toLatin1());
        // A shortcut presses its button as a click the eye can follow.
        stillOpen = !QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 400);
        // A box that ignored the key still has to be ended, or ask would never return. Its answer
        // then comes from this click and not from the key.
        if (stillOpen)
            button(dialog, 0)->click();
    });
    const int answer = ask(QStringLiteral("Choose"), style);
    // Checked before the answer, because the closing click above could hide a failure: if OK
    // ignored Escape, the click would return 1, just what the row expects.
    QCOMPARE(stillOpen, expected == 0);
    if (expected != 0)
        QCOMPARE(answer, expected);
}

// Neither Yes nor No has the letter c. The y typed afterwards shows that the box still listens,
// and its 6 can't be mistaken for the focused No, which would give 7.
void TestMessageDialog::unmatchedLetterLeavesTheDialogOpen()
{
    bool openAfterC = false;
    whenShown([&](MessageDialog *dialog) {
        QTest::keyClick(dialog->focusWidget(), 'c');
        // Has to be read here, since the box is closed by the time ask returns.
        openAfterC = dialog->isVisible();
        QTest::keyClick(dialog->focusWidget(), 'y');
    });
    QCOMPARE(ask(QStringLiteral("Again?"), 420), 6);
    QVERIFY(openAfterC);
}

// Neither Escape, the close box nor a reject from elsewhere ends a box that
// has no button for them; a button still does.
void TestMessageDialog::boxWithoutEscapeButtonWaitsForAButton()
{
    // Style 6 offers Acknowledge and View Settings, neither of which Escape may choose.
    bool openAfter = false;
    whenShown([&](MessageDialog *dialog) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        dialog->close();
        dialog->reject();
        // Gives the event loop a turn, so that a close that was only queued would show up before
        // visibility is read.
        QTest::qWait(20);
        openAfter = dialog->isVisible();
        // Sent to the dialog itself and not to the focused button, so the letter must work there
        // too. It chooses View Settings, hence the 9.
        QTest::keyClick(dialog, 'v');
    });
    QCOMPARE(ask(QStringLiteral("Settings changed."), 6), 9);
    QVERIFY(openAfter);

    // The close box of a box that has one answers as Escape does.
    whenShown([](MessageDialog *dialog) { dialog->close(); });
    QCOMPARE(ask(QStringLiteral("Do you have a gambling problem?"), 420), 7);
}

void TestMessageDialog::minimisingLeavesTheQuestionOpen()
{
    bool openAfter = false;
    whenShown([&](MessageDialog *dialog) {
        dialog->windowHandle()->setWindowState(Qt::WindowMinimized);
        QHideEvent hidden; // what a window manager's minimise brings
        // Qt marks events that come from the window system as spontaneous. The mark sets this hide
        // event apart from one caused by the program calling hide().
        QSpontaneKeyEvent::setSpontaneous(&hidden);
        QApplication::sendEvent(dialog, &hidden);
        QTest::qWait(50);
        // Asks whether the box is still the modal one, not whether it is visible, since a
        // minimised box may well be out of sight while its question stands.
        openAfter = QApplication::activeModalWidget() == dialog;
        dialog->showNormal();
        // Answering Yes after the restore shows that the same question is still running: ask
        // returns 6 from this key.
        QTest::keyClick(dialog, 'y');
    });
    QCOMPARE(ask(QStringLiteral("Reset the wallet to $500?"), 420), 6);
    QVERIFY(openAfter);
}

void TestMessageDialog::buttonsStandInOneRowInTheSetsOrder_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("one") << 0;
    QTest::newRow("two") << 4;
    QTest::newRow("three") << 2;
    QTest::newRow("three with Cancel") << 3;
    QTest::newRow("long captions") << 6;
}

void TestMessageDialog::buttonsStandInOneRowInTheSetsOrder()
{
    QFETCH(int, style);
    QList<QRect> places;
    QStringList captions;
    int clientWidth = 0;
    QFont font;
    whenShown([&](MessageDialog *dialog) {
        for (QPushButton *b : shownButtons(dialog)) {
            // Mapped to the dialog's coordinates, so the places can be compared even if the
            // buttons sit inside a nested widget.
            places << QRect(b->mapTo(dialog, QPoint(0, 0)), b->size());
            captions << b->text();
        }
        clientWidth = dialog->width();
        font = dialog->font();
        button(dialog, 0)->click();
    });
    ask(QStringLiteral("Row"), style);

    QVERIFY(!places.isEmpty());
    const QFontMetrics metrics(font);
    for (int i = 0; i < places.size(); ++i) {
        QCOMPARE(places[i].top(), places.front().top());
        // The & only marks the access letter and isn't drawn, so it is left out of the width the
        // caption needs.
        QVERIFY(places[i].width() >= metrics.horizontalAdvance(QString(captions[i]).remove('&')));
        if (i > 0)
            QVERIFY2(places[i].left() > places[i - 1].right(), "the set's order is kept, left to right");
    }
    // The row stands in the middle of the box.
    const int before = places.front().left();
    // QRect::right() is the last column inside the rectangle, hence the extra 1. In a box 335
    // wide, a button 75 wide at 130 ends at 204 and leaves 335 - 1 - 204 = 130 on the right, equal
    // to the left side.
    const int after = clientWidth - 1 - places.back().right();
    QVERIFY2(qAbs(before - after) <= 2, qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
}

// A dotless i upper-cases to I, but is no key of "&Ignore"; neither is a
// full-width I. The plain i still is.
void TestMessageDialog::onlyLatinLettersAreUpperCased()
{
    bool openAfterOthers = false;
    whenShown([&](MessageDialog *dialog) {
        for (const char16_t other : {u'\u0131', u'\uFF29', u'\uFF49'})
            QTest::sendKeyEvent(QTest::Click, dialog->focusWidget(), Qt::Key_unknown, QString(QChar(other)),
                                Qt::NoModifier);
        openAfterOthers = dialog->isVisible();
        QTest::keyClick(dialog->focusWidget(), 'i');
    });
    // Style 2 is Abort Retry Ignore. The focus starts on Abort, so a 5 can only come from the
    // plain i.
    QCOMPARE(ask(QStringLiteral("Again?"), 2), 5);
    QVERIFY(openAfterOthers);
}

// Style 420 puts the focus on No, the second button, so Enter must answer 7 and not the 6 of the
// first button.
void TestMessageDialog::enterPressesTheFocusedButton()
{
    whenShown([](MessageDialog *dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Return); });
    QCOMPARE(ask(QStringLiteral("Again?"), 420), 7);
}

void TestMessageDialog::blinkingIconTurnsOffAndOn()
{
    bool wentOff = false, cameBack = false;
    int interval = 0;
    whenShown([&](MessageDialog *dialog) {
        auto *icon = dialog->findChild<QLabel *>(QStringLiteral("icon"));
        interval = dialog->findChild<QTimer *>(QStringLiteral("blinkTimer"))->interval();
        // The icon starts out shown, so it has to be seen going before it can be seen coming back.
        // Each wait allows 2000 ms, four times the 500 ms interval checked below.
        wentOff = QTest::qWaitFor([icon] { return icon->isHidden(); }, 2000);
        cameBack = QTest::qWaitFor([icon] { return !icon->isHidden(); }, 2000);
        button(dialog, 0)->click();
    });
    ask(QStringLiteral("Blink"), 176);
    QCOMPARE(interval, 500);
    QVERIFY(wentOff);
    QVERIFY(cameBack);
}

void TestMessageDialog::emptyTitleShowsTheProgramTitle()
{
    QString empty, given;
    whenShown([&](MessageDialog *dialog) {
        empty = dialog->windowTitle();
        button(dialog, 0)->click();
    });
    ask(QStringLiteral("x"), 0);
    // A callback is registered again for each ask: the first one belongs to the box that has
    // already closed.
    whenShown([&](MessageDialog *dialog) {
        given = dialog->windowTitle();
        button(dialog, 0)->click();
    });
    ask(QStringLiteral("x"), 0, QStringLiteral("Wallet"));
    QCOMPARE(empty, QString::fromLatin1(appinfo::kTitle));
    QCOMPARE(given, QStringLiteral("Wallet"));
}

void TestMessageDialog::shortPromptKeepsTheDesignWidth()
{
    int width = 0;
    whenShown([&](MessageDialog *dialog) {
        width = dialog->width();
        button(dialog, 0)->click();
    });
    ask(QStringLiteral("Short."), 0);
    QCOMPARE(width, kDesignWidth);
}

// One sentence with its space is 47 characters, so the rows give prompts of about 1,200 and 18,800
// characters.
void TestMessageDialog::longPromptWidensTowardTheScreenButNeverPastIt_data()
{
    QTest::addColumn<int>("sentences");
    QTest::newRow("long") << 25;
    QTest::newRow("very long") << 400;
}

void TestMessageDialog::longPromptWidensTowardTheScreenButNeverPastIt()
{
    QFETCH(int, sentences);
    QString prompt;
    for (int i = 0; i < sentences; ++i)
        prompt += QStringLiteral("The wallet holds less than the smallest stake. ");

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QRect frame, label;
    int needed = 0;
    whenShown([&](MessageDialog *dialog) {
        frame = dialog->frameGeometry();
        auto *text = textLabel(dialog);
        label = text->geometry();
        // The height the wrapped text needs at the width the label ended up with. A label lower
        // than this would cut off the last lines.
        needed = text->heightForWidth(text->width());
        button(dialog, 0)->click();
    });
    ask(prompt, 64);

    const int designWidth = kDesignWidth;
    // The frame's own borders count in this width, so a few pixels over the design width are not
    // yet taken as widening.
    QVERIFY2(frame.width() > designWidth + 4, qPrintable(QString::number(frame.width())));
    QVERIFY(frame.width() <= screen.width());
    QVERIFY2(label.height() >= needed, "the prompt is cut off");
    // Within a window frame of the screen's width it was held back by the
    // screen's edge (the frame is only guessed before the first showing).
    if (frame.width() < screen.width() - 20) {
        // Not held back by the screen's edge: the dialog's proportions come
        // close to the screen's (the text wraps to fewer lines after
        // widening, so the dialog ends somewhat wider than the screen's shape).
        const double screenShape = double(screen.width()) / screen.height();
        // Width over height, held between 0.8 and 2 times that of the screen. On a 1024 by 768
        // screen, whose shape is 1.33, anything from about 1.07 to 2.67 passes.
        const double shape = double(frame.width()) / frame.height();
        QVERIFY2(shape >= screenShape * 0.8 && shape <= screenShape * 2.0,
                 qPrintable(QString::number(shape)));
    }
}

// Two owners near opposite corners, so that a box placed at a fixed spot or at the middle of the
// screen can't pass both rows. The available area leaves out panels and docks, where a window
// manager might not let the owner stay.
void TestMessageDialog::opensCentredOverItsWindow_data()
{
    QTest::addColumn<QRect>("owner");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(360, 250);
    QTest::newRow("near the top left") << QRect(screen.topLeft() + QPoint(20, 30), size);
    QTest::newRow("near the bottom right")
        << QRect(screen.bottomRight() - QPoint(size.width() + 20, size.height() + 30), size);
}

void TestMessageDialog::opensCentredOverItsWindow()
{
    QFETCH(QRect, owner);
    QWidget table;
    table.setGeometry(owner);
    table.show();
    // The frame is read only after the window is on screen, because its borders and final place
    // aren't settled before that.
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QPoint ownerCentre = table.frameGeometry().center();
    // Makes sure the test can tell the two centres apart. On a 1024 wide screen the first owner's
    // centre is near 199 and the screen's is 511, so a box centred on the screen would miss by
    // far.
    QVERIFY(qAbs(ownerCentre.x() - QGuiApplication::primaryScreen()->geometry().center().x()) > 100);

    QPoint centre;
    whenShown([&](MessageDialog *dialog) {
        centre = dialog->frameGeometry().center();
        button(dialog, 0)->click();
    });
    ask(QStringLiteral("Do you have a gambling problem?"), 420, QString(), &table);
    // Allows two pixels in all, across and down together, for the halves lost when odd sizes are
    // centred.
    QVERIFY2((centre - ownerCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box at %1,%2, window at %3,%4")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(ownerCentre.x())
                            .arg(ownerCentre.y())));
}

void TestMessageDialog::withoutAWindowOpensCentredOnTheScreen()
{
    QRect frame;
    whenShown([&](MessageDialog *dialog) {
        frame = dialog->frameGeometry();
        button(dialog, 0)->click();
    });
    ask(QStringLiteral("The game cannot start."), 16);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One pixel either way covers the rounding of a centre between two pixels.
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
}

void TestMessageDialog::otherWindowsTakeNoInputWhileOpenAndTheCallerGetsTheKeysAfter()
{
    QWidget table, other;
    auto *deal = new QPushButton(QStringLiteral("Deal"), &table);
    deal->setGeometry(10, 10, 80, 25);
    auto *elsewhere = new QPushButton(QStringLiteral("Bet"), &other);
    table.show();
    other.show();
    table.activateWindow();
    deal->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&table));
    // One counter serves both buttons, so a click that gets through to either window shows up.
    int clicks = 0;
    connect(deal, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    connect(elsewhere, &QPushButton::clicked, this, [&clicks] { ++clicks; });

    bool dialogActive = false;
    whenShown([&](MessageDialog *dialog) {
        dialogActive = QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 1000);
        // Clicks through the window system on either window go nowhere.
        QTest::mouseClick(table.windowHandle(), Qt::LeftButton, {}, deal->geometry().center());
        QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, elsewhere->geometry().center());
        // No is chosen by clicking the button directly, which gives the 7 expected below.
        button(dialog, 1)->click();
    });
    QCOMPARE(ask(QStringLiteral("Play again?"), 420, QString(), &table), 7);

    QVERIFY(dialogActive);
    QCOMPARE(clicks, 0);
    QVERIFY(!QApplication::activeModalWidget());
    // The window system may hand activation back a little after the box closes, so this is waited
    // for and not read at once.
    QVERIFY(QTest::qWaitFor([&table] { return QApplication::activeWindow() == &table; }, 1000));
    QCOMPARE(QApplication::focusWidget(), deal);
    // The same click at the same spot now counts. This also proves that the earlier clicks were
    // aimed at the button and missed only because the box was open.
    QTest::mouseClick(table.windowHandle(), Qt::LeftButton, {}, deal->geometry().center());
    QCOMPARE(clicks, 1);
}

// The rule can only widen. For the short prompt, 341 * 156 * 1024 / 768 = 70928 has a root of
// about 266, less than 341, so the width stays.
void TestMessageDialog::widenedWidthFollowsTheScreensProportions_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("width");
    // Worked by hand: sqrt(w * h * screen width / screen height), cut to
    // whole pixels, at most the screen's width, never narrower than w.
    QTest::newRow("short prompt keeps its width") << QSize(341, 156) << QSize(1024, 768) << 341;
    QTest::newRow("tall dialog widens") << QSize(341, 600) << QSize(1024, 768) << 522; // sqrt(272800) = 522.3
    QTest::newRow("taller still") << QSize(341, 1500) << QSize(1024, 768) << 825;      // sqrt(682000) = 825.8
    QTest::newRow("wide screen") << QSize(341, 600) << QSize(1920, 1080) << 603;       // sqrt(363733) = 603.1
    // The root here would be about 1348, wider than the screen, so the result stops at 1024.
    QTest::newRow("held at the screen's width") << QSize(341, 4000) << QSize(1024, 768) << 1024;
    // An empty screen size gives no proportions to divide by, and the width is returned unchanged.
    QTest::newRow("no screen") << QSize(341, 600) << QSize(0, 0) << 341;
}

void TestMessageDialog::widenedWidthFollowsTheScreensProportions()
{
    QFETCH(QSize, outer);
    QFETCH(QSize, screen);
    QFETCH(int, width);
    // Tested as a plain function of two sizes, so the rows can name screens other than the one the
    // test runs on.
    QCOMPARE(widenedMessageWidth(outer, screen), width);
}

void TestMessageDialog::helplineNumberStaysOnOneLine()
{
    const QString prompt
        = QStringLiteral("The first step to recovery is to admit you need help.\n\n"
                         "If you need help with a gambling problem in the US, call 1-800-GAMBLER");
    // Shown with non-breaking hyphens, read and spoken exactly as written.
    const QString shown = displayedMessageText(prompt);
    QVERIFY(shown.endsWith(QStringLiteral("call 1\u2011800\u2011GAMBLER")));
    QCOMPARE(shown.size(), prompt.size()); // only the hyphens changed
    // Hyphens outside the phone number stay ordinary ones, both between words and between amounts.
    QCOMPARE(displayedMessageText(QStringLiteral("a well-known pair, $5-$25")),
             QStringLiteral("a well-known pair, $5-$25"));

    QString labelText, spoken;
    QList<int> numberLines;
    whenShown([&](MessageDialog *dialog) {
        QLabel *label = textLabel(dialog);
        labelText = label->text();
        spoken = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        // Where the label's own layout puts each character of the number.
        QTextLayout layout(labelText, label->font());
        // The wrap mode and the line width below must match the label's, or the lines counted here
        // wouldn't be those the player sees.
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(label->width());
        layout.endLayout();
        // If the number isn't found, start is -1 and the loop below doesn't run. The list then
        // stays empty and the count of 13 fails.
        const int start = labelText.indexOf(QStringLiteral("1\u2011800"));
        for (int i = start; i >= 0 && i < start + 13; ++i)
            numberLines << layout.lineForTextPosition(i).lineNumber();
        button(dialog, 0)->click();
    });
    ask(prompt, 64);
    // The accessible name keeps the plain hyphens of the prompt, although the label shows the
    // non-breaking ones.
    QCOMPARE(spoken, prompt);
    // 1-800-GAMBLER has 13 characters: 1 + 1 + 3 + 1 + 7.
    QCOMPARE(numberLines.size(), 13);
    // A set drops repeats, so a size of 1 means that all the characters stand on the same line.
    QCOMPARE(QSet<int>(numberLines.begin(), numberLines.end()).size(), 1);
}

void TestMessageDialog::iconsLookTheirPart()
{
    struct Case {
        const char *name;
        QPixmap picture;
        // Tells whether a pixel has the icon's leading colour. The limits are loose, so that
        // shading and smoothed edges don't matter.
        std::function<bool(QColor)> mainColour;
    };
    const QList<Case> cases = {
        {"critical", messageicons::critical(),
         [](QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }},
        {"question", messageicons::question(), [](QColor c) { return c.blue() > 150 && c.red() < 90; }},
        {"exclamation", messageicons::exclamation(),
         [](QColor c) { return c.red() > 200 && c.green() > 160 && c.blue() < 90; }},
        {"information", messageicons::information(), [](QColor c) { return c.blue() > 150 && c.red() < 90; }},
    };
    QList<QImage> seen;
    for (const Case &c : cases) {
        const QImage image = c.picture.toImage();
        // The size is measured in device-independent pixels, so a picture drawn for a high-density
        // screen still counts as 32 by 32. The loop below walks the real pixels, which may be
        // more.
        QCOMPARE(c.picture.deviceIndependentSize().toSize(), QSize(32, 32));
        int main = 0, white = 0, clear = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // Transparency is tested first, because a fully clear pixel still carries colour
                // values that could be counted by mistake.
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
        if (QByteArray(c.name) != "exclamation")
            QVERIFY2(white > 20, c.name); // the cross and the balloons are white
        // Question and information pass the same blue test, so only this comparison tells them
        // apart.
        QVERIFY2(!seen.contains(image), c.name);
        seen << image;
    }
}

// The button names are expected without the &, and the line break of a two-line prompt has to
// survive in what is spoken.
void TestMessageDialog::assistiveToolsReadThePromptButtonsAndIcon_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("icon");

    QTest::newRow("OK alone, no icon") << 0 << "One line."
                                       << "One line." << QStringList{"OK"} << "";
    QTest::newRow("OK Cancel, critical") << 17 << "Lost."
                                         << "Lost." << QStringList{"OK", "Cancel"} << "Error";
    QTest::newRow("Yes No, question") << 36 << "Sure?"
                                      << "Sure?" << QStringList{"Yes", "No"} << "Question";
    QTest::newRow("two lines, exclamation") << 48 << "First.\nSecond."
                                            << "First.\nSecond." << QStringList{"OK"} << "Warning";
    QTest::newRow("blinking information") << 192 << "Broke."
                                          << "Broke." << QStringList{"OK"} << "Information";
}

void TestMessageDialog::assistiveToolsReadThePromptButtonsAndIcon()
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
    whenShown([&](MessageDialog *dialog) {
        // The dialog is read through the interface that Qt gives to screen readers, so the test
        // sees what they would announce.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(dialog);
        dialogRole = face->role();
        dialogName = face->text(QAccessible::Name);
        dialogDescription = face->text(QAccessible::Description);
        label = QAccessible::queryAccessibleInterface(textLabel(dialog))->text(QAccessible::Name);
        for (QPushButton *b : shownButtons(dialog))
            names << QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
        QAccessibleInterface *picture
            = QAccessible::queryAccessibleInterface(dialog->findChild<QLabel *>(QStringLiteral("icon")));
        // With no icon in the style the label still exists, so its state is what tells a screen
        // reader to pass over it.
        iconShown = !picture->state().invisible;
        iconName = picture->text(QAccessible::Name);
        button(dialog, 0)->click();
    });
    ask(prompt, style, QStringLiteral("Title"));

    QCOMPARE(dialogRole, int(QAccessible::Dialog));
    QCOMPARE(dialogName, QStringLiteral("Title"));
    // The prompt is offered twice, as the dialog's description and as the name of its label, so it
    // can be heard on opening and also when reading through the box.
    QCOMPARE(dialogDescription, spoken);
    QCOMPARE(label, spoken);
    QCOMPARE(names, buttons);
    QCOMPARE(iconShown, !icon.isEmpty());
    // The name matters only for an icon that is shown; a hidden one may have any name.
    if (iconShown)
        QCOMPARE(iconName, icon);
}

// These tests open real widgets, so unlike a guiless test they need the QApplication that this
// macro creates.
QTEST_MAIN(TestMessageDialog)
#include "tst_messagedialog.moc"
