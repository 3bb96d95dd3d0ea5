/*
 * Builds, lays out and runs a modal message box and returns the value of the chosen button. The
 * static entry makes a dialog for the one call; `run` picks the icon, lays out text and buttons,
 * widens the dialog if the text is long, shows it and waits in a nested event loop. A click or a
 * letter key ends in `chooseButton`, which stores the value in `m_tag` and hides the dialog; the
 * hide event emits `hidden`, and that quits the loop. Layout depends on the current width, so a
 * change of width must be followed by another `layOut`.
 */
#include "frmmsgbox.h"

#include "appinfo.h"
#include "assets/assets.h"
#include "assets/screenunits.h"
#include "msgboxicons.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// The dialog as designed, in twips (15 to a pixel on the usual screen).
constexpr double kDesignClientWidthTwips = 5028;
constexpr double kDesignClientHeightTwips = 1872;
constexpr qreal kFontPoints = 9.6;

// Layout figures in window pixels.
constexpr int kLabelTop = 5;
// With an icon the text starts at 82 and keeps 15 free on the right, together 97; without one it
// is 15 on both sides, together 30.
constexpr int kLabelLeftWithIcon = 82;
constexpr int kLabelLeft = 15;
constexpr int kLabelMarginWithIcon = 97; // left margin and right margin together
constexpr int kLabelMargin = 30;
constexpr int kBand = 100;          // a short prompt is centred in this band
constexpr int kBandButtonTop = 110; // plus one line height
constexpr int kTextButtonGap = 5;   // plus one line height
constexpr int kBottomMargin = 15;
constexpr int kButtonHeight = 25;
constexpr int kButtonPadding = 10;
constexpr int kButtonMinWidth = 75;
constexpr int kIconPos = 20;
constexpr int kBlinkMs = 500;

struct ButtonSpec {
    const char *caption;
    int32_t value;
};

// `count` tells how many of the three entries are in use. The rest have a null caption, so loops
// must stop at `count`.
struct ButtonSet {
    int count;
    ButtonSpec buttons[3];
};

// The eight button sets; the values are those a desktop message box returns,
// with Acknowledge, View Settings and Help added.
const ButtonSet kButtonSets[8] = {
    {1, {{QT_TRANSLATE_NOOP("frmMsgBox", "&OK"), frmMsgBox::Ok}}},
    {2, {{QT_TRANSLATE_NOOP("frmMsgBox", "&OK"), frmMsgBox::Ok},
         {QT_TRANSLATE_NOOP("frmMsgBox", "&Cancel"), frmMsgBox::Cancel}}},
    {3, {{QT_TRANSLATE_NOOP("frmMsgBox", "&Abort"), frmMsgBox::Abort},
         {QT_TRANSLATE_NOOP("frmMsgBox", "&Retry"), frmMsgBox::Retry},
         {QT_TRANSLATE_NOOP("frmMsgBox", "&Ignore"), frmMsgBox::Ignore}}},
    {3, {{QT_TRANSLATE_NOOP("frmMsgBox", "&Yes"), frmMsgBox::Yes},
         {QT_TRANSLATE_NOOP("frmMsgBox", "&No"), frmMsgBox::No},
         {QT_TRANSLATE_NOOP("frmMsgBox", "&Cancel"), frmMsgBox::Cancel}}},
    {2, {{QT_TRANSLATE_NOOP("frmMsgBox", "&Yes"), frmMsgBox::Yes},
         {QT_TRANSLATE_NOOP("frmMsgBox", "&No"), frmMsgBox::No}}},
    {2, {{QT_TRANSLATE_NOOP("frmMsgBox", "&Retry"), frmMsgBox::Retry},
         {QT_TRANSLATE_NOOP("frmMsgBox", "&Cancel"), frmMsgBox::Cancel}}},
    {2, {{QT_TRANSLATE_NOOP("frmMsgBox", "&Acknowledge"), frmMsgBox::Acknowledge},
         {QT_TRANSLATE_NOOP("frmMsgBox", "&View Settings"), frmMsgBox::ViewSettings}}},
    {2, {{QT_TRANSLATE_NOOP("frmMsgBox", "&OK"), frmMsgBox::Ok},
         {QT_TRANSLATE_NOOP("frmMsgBox", "&Help"), frmMsgBox::Help}}},
};

// Reads the low four bits of the style word. For 52 (48 + 4) the set is 4, Yes and No; the 48
// belongs to the icon field.
const ButtonSet &buttonSetOf(int32_t buttons)
{
    const int set = buttons & frmMsgBox::kButtonSetMask;
    return kButtonSets[set < 8 ? set : 0]; // 8-15 show the single OK
}

// Line breaks arrive as CR LF; the text engines want LF.
QString plainLines(const QString &prompt)
{
    QString text = prompt;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// The height of the text "Wj" as the label lays out its lines, so that n
// lines take exactly n times this height.
int lineHeightOf(const QFont &font)
{
    // A rectangle far larger than the text, so that its size does not limit the measurement.
    constexpr int kRoomy = 10000;
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, kRoomy, kRoomy), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Wj"))
        .height();
}

int nearestPixel(double v) { return static_cast<int>(screenunits::roundHalfEven(v)); }

} // namespace

// `CustomizeWindowHint` drops the default title bar buttons, so the title is asked for again and
// no close button is.
frmMsgBox::frmMsgBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmMsgBox"));
    setWindowTitle(tr("Dialog Caption"));
    setFont(gameFont(QStringLiteral("MS Sans Serif"), kFontPoints));
    setSizeGripEnabled(false);
    createControls();
    // At 15 twips to a pixel this is 335 x 125. `layOut` keeps the width but replaces the height.
    setFixedSize(nearestPixel(kDesignClientWidthTwips / screenunits::twipsPerPixelX()),
                 nearestPixel(kDesignClientHeightTwips / screenunits::twipsPerPixelY()));
    // The dialog filters its own events as well as those of the buttons, so a letter key works
    // even when no button has the focus.
    installEventFilter(this);
    winId(); // lets the window system tell the frame's size before the first showing
}

frmMsgBox::~frmMsgBox() = default;

// The controls are children of the dialog and are deleted with it. Texts, positions and visibility
// set here are provisional; `chooseIcon` and `layOut` set them for the actual message.
void frmMsgBox::createControls()
{
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    // Markup in a prompt is shown as written. The measuring box also takes plain text, so both
    // wrap the same characters.
    lblText->setTextFormat(Qt::PlainText);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText->setAttribute(Qt::WA_TranslucentBackground);

    // Never shown: its document wraps the prompt to count the lines.
    txtText = new QTextEdit(this);
    txtText->setObjectName(QStringLiteral("txtText"));
    txtText->setFrameShape(QFrame::NoFrame);
    txtText->setLineWrapMode(QTextEdit::FixedPixelWidth);
    txtText->setWordWrapMode(QTextOption::WordWrap);
    // The default document margin would narrow the lines, and the count would differ from what the
    // label shows.
    txtText->document()->setDocumentMargin(0);
    txtText->hide();

    createIcons();
    createButtons();

    tmrAnimate = new QTimer(this);
    tmrAnimate->setObjectName(QStringLiteral("tmrAnimate"));
    tmrAnimate->setInterval(kBlinkMs);
    connect(tmrAnimate, &QTimer::timeout, this, &frmMsgBox::animateIcon);
}

void frmMsgBox::createIcons()
{
    // The labels share one place at the top left. The four picture holders stay hidden;
    // `chooseIcon` copies a picture from one of them into `imgIcon`, which is the label that
    // appears and blinks.
    auto holder = [this](const char *name, const QPixmap &picture) {
        auto *label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setPixmap(picture);
        label->setGeometry(kIconPos, kIconPos, msgboxicons::kIconSize, msgboxicons::kIconSize);
        label->hide();
        return label;
    };
    imgIcon = holder("imgIcon", QPixmap());
    imgCritical = holder("imgCritical", msgboxicons::critical());
    imgQuestion = holder("imgQuestion", msgboxicons::question());
    imgExclamation = holder("imgExclamation", msgboxicons::exclamation());
    imgInformation = holder("imgInformation", msgboxicons::information());
    // The shown icon takes the name of the picture it copies.
    imgCritical->setAccessibleName(tr("Error"));
    imgQuestion->setAccessibleName(tr("Question"));
    imgExclamation->setAccessibleName(tr("Warning"));
    imgInformation->setAccessibleName(tr("Information"));
}

void frmMsgBox::createButtons()
{
    // Design places, in twips: 1512 x 375 at top 1320, lefts 60 ... 4740.
    const double tx = screenunits::twipsPerPixelX(), ty = screenunits::twipsPerPixelY();
    // At 15 twips to a pixel the lefts are 4, 108, 212 and 316 and the width is 101. `setUpButton`
    // and `placeButtons` replace these figures for the buttons a message uses.
    for (int i = 0; i < kButtonCount; ++i) {
        auto *button = new QPushButton(tr("&Acknowledge"), this);
        button->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        // An auto-default button becomes the default one while it has the focus, so Enter presses
        // the focused button.
        button->setAutoDefault(true);
        button->setGeometry(nearestPixel((60 + 1560 * i) / tx), nearestPixel(1320 / ty), nearestPixel(1512 / tx),
                            kButtonHeight);
        button->setProperty("Tag", QStringLiteral("0"));
        button->hide();
        // Key presses go to the focused button first; the filter lets the dialog test them for a
        // caption letter before that.
        button->installEventFilter(this);
        // `i` is captured by value, because the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, i] { chooseButton(i); });
        cmdButton[i] = button;
    }
}

int32_t frmMsgBox::ShowMsgBox(const QString &prompt, int32_t buttons, const QString &title,
                              QWidget *callingForm)
{
    // A new dialog on the stack: nothing chosen in an earlier call can leak into this one, and it
    // is destroyed once `run` has returned.
    frmMsgBox dialog;
    return dialog.run(prompt, buttons, title, callingForm);
}

int32_t frmMsgBox::run(const QString &prompt, int32_t buttons, const QString &title,
                       QWidget *callingForm)
{
    setWindowTitle(title.isEmpty() ? tr(appinfo::kTitle) : title);
    // A screen reader announces the dialog with its description: the prompt.
    setAccessibleDescription(plainLines(prompt));
    // The icon comes first, because it decides the text's left edge and width. Widening comes
    // after the layout, since it starts from the size the layout produced.
    const bool hasIcon = chooseIcon(buttons);
    layOut(prompt, buttons, hasIcon);
    widenForLongText(prompt, buttons, hasIcon);
    // The result stays 0, the value of `None`, until `chooseButton` stores a button's value.
    m_tag = QStringLiteral("0");
    m_chosen = false;
    centreOnScreen();

    QApplication::beep();
    if (callingForm && callingForm->window()->windowHandle()) {
        // Asking for the window id creates the native window if need be; before that
        // `windowHandle()` would be null. The transient parent ties the dialog to the caller's
        // window for the window system.
        winId();
        windowHandle()->setTransientParent(callingForm->window()->windowHandle());
    }
    show();
    centreOnScreen(); // again, now that the frame is known
    activateWindow();
    // The focus depends on which buttons are shown, so this has to follow `layOut`.
    giveDefaultFocus(buttons);
    if (callingForm)
        disableOtherWindows(callingForm);

    // If a choice has already hidden the dialog, `hidden` was emitted before the connection below
    // existed, and the loop would have nothing to end it.
    if (isVisible()) {
        QEventLoop wait;
        connect(this, &frmMsgBox::hidden, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::DialogExec);
    }

    if (callingForm)
        restoreWindows();
    tmrAnimate->stop();
    // The tag is the decimal text `setUpButton` wrote, so "6" comes back as 6, the value of `Yes`.
    return m_tag.toInt();
}

// Returns whether an icon is shown. The field is compared as a whole, not bit by bit: 176 is 48 +
// 128, so it gives the exclamation picture, blinking, although 48 contains the bits of both 16 and
// 32.
bool frmMsgBox::chooseIcon(int32_t buttons)
{
    imgIcon->hide();
    QLabel *source = nullptr;
    switch (buttons & kIconMask) {
    case kIconCritical: source = imgCritical; break;
    case kIconQuestion: source = imgQuestion; break;
    case kIconExclamation: source = imgExclamation; break;
    case kIconInformation: source = imgInformation; break;
    default: break; // the other values of the field show no icon
    }
    if (!source) {
        tmrAnimate->stop();
        return false;
    }
    imgIcon->setPixmap(source->pixmap());
    imgIcon->setAccessibleName(source->accessibleName());
    imgIcon->show();
    if (buttons & kBlink)
        tmrAnimate->start();
    else
        tmrAnimate->stop();
    return true;
}

// Takes the present width as given and works out everything else, so it can run again after the
// dialog has been widened. With a line height of 16, two lines take 32: the label's top is 5 + 34
// = 39, the buttons' top 110 + 16 = 126 and the height 126 + 25 + 15 = 166. Eight lines take 128
// and no longer fit the band: the buttons go to 5 + 128 + 5 + 16 = 154.
void frmMsgBox::layOut(const QString &prompt, int32_t buttons, bool hasIcon)
{
    const int clientWidth = width();
    const int labelLeft = hasIcon ? kLabelLeftWithIcon : kLabelLeft;
    // At a width of 335 the text gets 238 pixels beside an icon and 305 without one.
    const int labelWidth = clientWidth - (hasIcon ? kLabelMarginWithIcon : kLabelMargin);
    lblText->setText(plainLines(prompt));

    const int lines = wrappedLineCount(prompt, labelWidth);
    const int lineHeight = lineHeightOf(font());
    const int labelHeight = lines * lineHeight;

    int labelTop = kLabelTop;
    int buttonTop;
    if (labelHeight < kBand) {
        labelTop += nearestPixel((kBand - labelHeight) / 2.0);
        buttonTop = kBandButtonTop + lineHeight;
    } else {
        buttonTop = labelTop + labelHeight + kTextButtonGap + lineHeight;
    }
    lblText->setGeometry(labelLeft, labelTop, labelWidth, labelHeight);

    // Hidden first, so that only the buttons of the set are visible afterwards, also on a second
    // pass.
    for (QPushButton *button : cmdButton) {
        button->move(button->x(), buttonTop);
        button->hide();
    }
    setFixedSize(clientWidth, buttonTop + kButtonHeight + kBottomMargin);

    const ButtonSet &set = buttonSetOf(buttons);
    for (int i = 0; i < set.count; ++i)
        setUpButton(i, tr(set.buttons[i].caption), set.buttons[i].value);
    // The gaps depend on the final button widths, so this follows the loop that sets them.
    placeButtons(set.count);
}

// `layOut` multiplies the result by the line height, so a miscount would cut the text off or leave
// a gap below it.
int frmMsgBox::wrappedLineCount(const QString &prompt, int width)
{
    // The hidden text box wraps exactly as the label does: same font, same
    // width, word wrapping; an empty line counts as a line.
    txtText->setFont(font());
    txtText->document()->setDefaultFont(font());
    txtText->setLineWrapColumnOrWidth(std::max(width, 1));
    // The floor of 1 keeps the wrapping width positive even if the label were left with no room.
    txtText->resize(std::max(width, 1), screenunits::screenGeometry(this).height());
    txtText->setPlainText(plainLines(prompt));
    QTextDocument *document = txtText->document();
    document->setTextWidth(std::max(width, 1));
    document->documentLayout()->documentSize(); // finishes the layout
    // A block is the text between two line breaks and holds one or more wrapped lines. "a", an
    // empty line and "b" make three blocks and count as three lines.
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines += block.layout() ? std::max(block.layout()->lineCount(), 1) : 1;
    return std::max(lines, 1);
}

// Gives the button its caption, value and size and shows it; the place is left to `placeButtons`.
// A caption 60 pixels wide would need 70 and gets the minimum of 75, one of 90 gets 100.
void frmMsgBox::setUpButton(int index, const QString &caption, int32_t value)
{
    QPushButton *button = cmdButton[index];
    button->setText(caption);
    button->setProperty("Tag", QString::number(value));
    // Measured as written, the access-key "&" included.
    const int width = QFontMetrics(font()).horizontalAdvance(caption) + kButtonPadding;
    button->resize(std::max(width, kButtonMinWidth), kButtonHeight);
    button->show();
}

// Shares the free width equally before, between and after the buttons. With a width of 335 and two
// buttons of 75, 185 is left, the gap is 185 / 3 = 61 and the lefts are 61 and 197. The division's
// remainder ends up at the right edge, here 63 wide.
void frmMsgBox::placeButtons(int count)
{
    int rest = width();
    for (int i = 0; i < count; ++i)
        rest -= cmdButton[i]->width();
    const int gap = rest / (count + 1);
    int left = gap;
    for (int i = 0; i < count; ++i) {
        cmdButton[i]->move(left, cmdButton[i]->y());
        left += cmdButton[i]->width() + gap;
    }
}

// The client size plus the window frame, which is what has to fit on the screen.
QSize frmMsgBox::outerSize()
{
    const QMargins frame = screenunits::frameMargins(this);
    return size().grownBy(frame);
}

void frmMsgBox::widenForLongText(const QString &prompt, int32_t buttons, bool hasIcon)
{
    // Give a long prompt the proportions of the screen: a dialog of the same
    // area with the screen's aspect, never wider than the screen, cut to
    // whole pixels. A short prompt never narrows the dialog.
    const double tx = screenunits::twipsPerPixelX(), ty = screenunits::twipsPerPixelY();
    const QRect screen = screenunits::screenGeometry(this);
    const QSize outer = outerSize();
    const double outerWidth = outer.width() * tx, outerHeight = outer.height() * ty;
    const double screenWidth = screen.width() * tx, screenHeight = screen.height() * ty;
    // The screen's height is a divisor below.
    if (screenWidth <= 0 || screenHeight <= 0)
        return;
    // From width x height = area and width / height = the screen's aspect follows width =
    // sqrt(area x aspect). An outer size of 400 x 400 on a 1600 x 900 screen, at 15 twips to a
    // pixel, gives 8000 twips, cut to 533 pixels; that exceeds 400, so the dialog widens.
    double wanted = std::sqrt(outerWidth * outerHeight * screenWidth / screenHeight);
    wanted = std::min(wanted, screenWidth);
    const long long pixelTwips = std::max(screenunits::roundHalfEven(tx), 1LL);
    const long long wantedPixels = screenunits::roundHalfEven(wanted) / pixelTwips;
    if (wantedPixels > outer.width()) {
        // The wanted width includes the frame, while `setFixedSize` takes the client size. The new
        // width must be set before `layOut`, which reads it, wraps the text anew and sets the
        // matching height.
        const int frameWidth = outer.width() - width();
        setFixedSize(static_cast<int>(wantedPixels) - frameWidth, height());
        layOut(prompt, buttons, hasIcon);
    }
}

// Centres the outer size, then moves in by the frame's left and top margins to find the client
// area's corner. The screen's own origin is added, as it need not be 0, 0 with several screens.
void frmMsgBox::centreOnScreen()
{
    const QRect screen = screenunits::screenGeometry(this);
    const QMargins frame = screenunits::frameMargins(this);
    const QSize outer = size().grownBy(frame);
    // Placed by its client area, which does not depend on when the window
    // system learns about the frame.
    setGeometry(QRect(QPoint(screen.x() + (screen.width() - outer.width()) / 2 + frame.left(),
                             screen.y() + (screen.height() - outer.height()) / 2 + frame.top()),
                      size()));
}

void frmMsgBox::giveDefaultFocus(int32_t buttons)
{
    // `isHidden` reads the button's own state, whereas `isVisible` would also depend on the dialog
    // being shown.
    auto shown = [this](int i) { return !cmdButton[i]->isHidden(); };
    // Later tests override earlier ones, and a button that is not shown leaves the earlier choice
    // standing. Style 512 with Yes and No finds no third button and keeps the first; with Yes, No
    // and Cancel it picks Cancel.
    int focus = -1;
    if (shown(0))
        focus = 0;
    if ((buttons & kDefaultSecond) && shown(1))
        focus = 1;
    if ((buttons & kDefaultThird) && shown(2))
        focus = 2;
    if ((buttons & kDefaultSecond) && (buttons & kDefaultThird) && shown(3))
        focus = 3;
    if (focus >= 0) {
        cmdButton[focus]->setDefault(true);
        cmdButton[focus]->setFocus(Qt::OtherFocusReason);
    }
}

// Records the windows and their enabled state in two lists that share an index, then disables
// them. `restoreWindows` depends on the lists staying parallel. The dialog is recorded too, but is
// skipped when disabling and when restoring.
void frmMsgBox::disableOtherWindows(QWidget *callingForm)
{
    m_callingForm = callingForm;
    m_windows.clear();
    m_windowEnabled.clear();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        m_windows.append(window);
        // The window's own setting, not one inherited from a parent window.
        m_windowEnabled.append(!window->testAttribute(Qt::WA_ForceDisabled));
        if (window != this)
            window->setEnabled(false);
    }
    setEnabled(true);
    activateWindow();
}

// Puts back the recorded state instead of enabling everything. If a second box is opened from a
// first one, the main window was already disabled, is recorded so and stays disabled until the
// first box closes.
void frmMsgBox::restoreWindows()
{
    for (qsizetype i = 0; i < m_windows.size(); ++i) {
        if (m_windows[i] && m_windows[i] != this) // a window closed meanwhile is skipped
            m_windows[i]->setEnabled(m_windowEnabled[i]);
    }
    if (m_callingForm && m_callingForm->isEnabled()) {
        QWidget *window = m_callingForm->window();
        window->activateWindow();
        // When the caller is itself a window with a focused control inside, that control keeps the
        // focus.
        if (m_callingForm != window || !window->focusWidget())
            m_callingForm->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// Returning true consumes the key, so the focused button does not act on it as well.
bool frmMsgBox::eventFilter(QObject *watched, QEvent *event)
{
    // The dialog sees every key before the focused button does.
    if (event->type() == QEvent::KeyPress && handleLetterKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Compares the key with the second character of each shown caption, which in the captions above is
// the letter after "&". Thus "r" chooses "&Retry" without Alt. Enter and Escape also arrive as a
// single character, match none of these captions and go on to the normal handling.
bool frmMsgBox::handleLetterKey(QKeyEvent *event)
{
    const QString text = event->text();
    if (text.size() != 1)
        return false;
    QChar key = text.at(0);
    if (key >= QLatin1Char('a') && key <= QLatin1Char('z'))
        key = key.toUpper();
    for (int i = 0; i < kButtonCount; ++i) {
        const QString caption = cmdButton[i]->text();
        if (caption.size() < 2 || cmdButton[i]->isHidden())
            continue;
        if (caption.at(1).toUpper() == key) {
            event->accept();
            chooseButton(i);
            return true;
        }
    }
    return false;
}

void frmMsgBox::keyPressEvent(QKeyEvent *event)
{
    // No button of the sets answers Escape: it must not end the dialog.
    if (event->key() == Qt::Key_Escape) {
        // `QDialog` would answer Escape by rejecting the dialog, which hides it without a choice.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMsgBox::closeEvent(QCloseEvent *event)
{
    // There is no close box: only a button ends the dialog.
    if (!m_chosen)
        event->ignore();
}

// `hide()` in `chooseButton` leads here, and the signal ends the loop that `run` waits in.
void frmMsgBox::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    emit hidden();
}

// Both clicks and letter keys end here. The first choice wins: `m_chosen` turns away a second one.
// The value is stored before `hide()`, because hiding ends the wait and `run` then reads it.
void frmMsgBox::chooseButton(int index)
{
    if (m_chosen)
        return;
    m_chosen = true;
    m_tag = cmdButton[index]->property("Tag").toString();
    tmrAnimate->stop();
    hide();
}

// Flips the icon at each timer tick, so a full blink takes two intervals, one second.
void frmMsgBox::animateIcon()
{
    imgIcon->setVisible(imgIcon->isHidden());
}
