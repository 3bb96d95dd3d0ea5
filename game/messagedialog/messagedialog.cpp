#include "messagedialog.h"

#include "appinfo.h"
#include "assets/assets.h"
#include "assets/windowframe.h"
#include "messageicons.h"
#include "words/gamewords.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

using Answer = MessageDialog::Answer;

// The dialog as designed, in window pixels.
constexpr QSize kDesignClientSize{335, 125};
constexpr qreal kFontPoints = 9.6;

constexpr int kLabelTop = 5;
constexpr int kLabelLeftWithIcon = 82;
constexpr int kLabelLeft = 15;
constexpr int kLabelMarginWithIcon = 97; // left margin and right margin together
constexpr int kLabelMargin = 30;
constexpr int kBand = 100;          // a short prompt is centred in this band
constexpr int kBandButtonTop = 110; // plus one line height
constexpr int kTextButtonGap = 5;   // plus one line height
constexpr int kBottomMargin = 15;
constexpr int kButtonTop = 88;
constexpr int kButtonWidth = 101;
constexpr int kButtonStep = 104;
constexpr int kButtonFirstLeft = 4;
constexpr int kButtonHeight = 25;
constexpr int kButtonPadding = 10;
constexpr int kButtonMinWidth = 75;
constexpr int kIconPos = 20;
constexpr int kBlinkMs = 500;

struct ButtonSpec {
    const char *caption;
    Answer answer;
};

struct ButtonSet {
    int count;
    ButtonSpec buttons[3];
};

const ButtonSet kButtonSets[8] = {
    {1, {{QT_TRANSLATE_NOOP("MessageDialog", "&OK"), Answer::Ok}}},
    {2,
     {{QT_TRANSLATE_NOOP("MessageDialog", "&OK"), Answer::Ok},
      {QT_TRANSLATE_NOOP("MessageDialog", "&Cancel"), Answer::Cancel}}},
    {3,
     {{QT_TRANSLATE_NOOP("MessageDialog", "&Abort"), Answer::Abort},
      {QT_TRANSLATE_NOOP("MessageDialog", "&Retry"), Answer::Retry},
      {QT_TRANSLATE_NOOP("MessageDialog", "&Ignore"), Answer::Ignore}}},
    {3,
     {{QT_TRANSLATE_NOOP("MessageDialog", "&Yes"), Answer::Yes},
      {QT_TRANSLATE_NOOP("MessageDialog", "&No"), Answer::No},
      {QT_TRANSLATE_NOOP("MessageDialog", "&Cancel"), Answer::Cancel}}},
    {2,
     {{QT_TRANSLATE_NOOP("MessageDialog", "&Yes"), Answer::Yes},
      {QT_TRANSLATE_NOOP("MessageDialog", "&No"), Answer::No}}},
    {2,
     {{QT_TRANSLATE_NOOP("MessageDialog", "&Retry"), Answer::Retry},
      {QT_TRANSLATE_NOOP("MessageDialog", "&Cancel"), Answer::Cancel}}},
    {2,
     {{QT_TRANSLATE_NOOP("MessageDialog", "&Acknowledge"), Answer::Acknowledge},
      {QT_TRANSLATE_NOOP("MessageDialog", "&View Settings"), Answer::ViewSettings}}},
    {2,
     {{QT_TRANSLATE_NOOP("MessageDialog", "&OK"), Answer::Ok},
      {QT_TRANSLATE_NOOP("MessageDialog", "&Help"), Answer::Help}}},
};

const ButtonSet &buttonSetOf(int32_t style)
{
    const int set = style & MessageDialog::kButtonSetMask;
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
    constexpr int kRoomy = 10000;
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, kRoomy, kRoomy), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Wj"))
        .height();
}

} // namespace

int widenedMessageWidth(QSize outer, QSize screen)
{
    if (screen.width() <= 0 || screen.height() <= 0 || outer.isEmpty())
        return outer.width();
    const double area = double(outer.width()) * outer.height();
    double wanted = std::sqrt(area * screen.width() / screen.height());
    wanted = std::min(wanted, double(screen.width()));
    return std::max(outer.width(), static_cast<int>(std::floor(wanted)));
}

QString displayedMessageText(const QString &prompt)
{
    // Digits and letters in groups joined by hyphens, at least three groups.
    static const QRegularExpression number(QStringLiteral("(?<![\\w-])\\d+(?:-[0-9A-Z]+){2,}(?![\\w-])"));
    QString text = plainLines(prompt);
    QRegularExpressionMatchIterator it = number.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        for (qsizetype i = match.capturedStart(); i < match.capturedEnd(); ++i) {
            if (text.at(i) == QLatin1Char('-'))
                text[i] = QChar(0x2011); // non-breaking hyphen, same length
        }
    }
    return text;
}

MessageDialog::MessageDialog(const QString &prompt, int32_t style, const QString &title, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_prompt(prompt)
    , m_style(style)
{
    setObjectName(QStringLiteral("MessageDialog"));
    setWindowTitle(title.isEmpty() ? GameWords::gameTitle() : title);
    // A screen reader announces the dialog with its description: the prompt.
    setAccessibleDescription(plainLines(prompt));
    setFont(gameFont(QStringLiteral("MS Sans Serif"), kFontPoints));
    setSizeGripEnabled(false);
    setModal(true);
    createControls();
    // On a screen of another ratio the icon is drawn again at that ratio.
    windowframe::followScreen(this, [this] {
        if (m_hasIcon && m_icon->pixmap().devicePixelRatio() != devicePixelRatioF())
            chooseIcon(m_style);
    });
    setFixedSize(kDesignClientSize);
    chooseIcon(style);
    layOut();
    widenForLongText();
    giveDefaultFocus(style);
    winId(); // lets the window system tell the frame's size before the first showing
}

MessageDialog::~MessageDialog() = default;

void MessageDialog::createControls()
{
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setAttribute(Qt::WA_TranslucentBackground);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setGeometry(kIconPos, kIconPos, messageicons::kIconSize, messageicons::kIconSize);
    m_icon->hide();

    createButtons();

    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setObjectName(QStringLiteral("blinkTimer"));
    m_blinkTimer->setInterval(kBlinkMs);
    connect(m_blinkTimer, &QTimer::timeout, this, &MessageDialog::toggleIcon);
}

void MessageDialog::createButtons()
{
    for (int i = 0; i < kButtonCount; ++i) {
        auto *button = new QPushButton(tr("&Acknowledge"), this);
        button->setObjectName(QStringLiteral("button%1").arg(i));
        button->setAutoDefault(true);
        button->setGeometry(kButtonFirstLeft + kButtonStep * i, kButtonTop, kButtonWidth, kButtonHeight);
        button->hide();
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] { chooseButton(i); });
        m_buttons[i] = button;
    }
    // The dialog sees every key before the focused button does.
    installEventFilter(this);
}

MessageDialog::Answer MessageDialog::ask(const QString &prompt, int32_t style, const QString &title,
                                         QWidget *caller)
{
    QPointer<QWidget> callerGuard(caller);
    QWidget *owner = caller ? caller->window() : nullptr;
    // On the heap: should the owner go while the question is open, it takes
    // the dialog with it.
    QPointer<MessageDialog> dialog = new MessageDialog(prompt, style, title, owner);
    dialog->exec();
    const Answer answer = dialog ? dialog->answer() : Answer::None;
    delete dialog;
    if (callerGuard && callerGuard->isEnabled()) {
        QWidget *window = callerGuard->window();
        window->activateWindow();
        if (callerGuard != window || !window->focusWidget())
            callerGuard->setFocus(Qt::ActiveWindowFocusReason);
    }
    return answer;
}

int MessageDialog::exec()
{
    m_answer = Answer::None;
    m_chosen = false;
    centreOnScreen();
    QApplication::beep();
    if (m_hasIcon && (m_style & kBlink))
        m_blinkTimer->start();
    return QDialog::exec();
}

void MessageDialog::done(int result)
{
    if (!m_chosen)
        return; // Escape, the close box and the like: the question stays open
    m_blinkTimer->stop();
    QDialog::done(result);
}

void MessageDialog::abandon()
{
    m_answer = Answer::None;
    m_chosen = true;
    m_blinkTimer->stop();
    QDialog::done(static_cast<int>(Answer::None));
}

void MessageDialog::setVisible(bool visible)
{
    if (!visible && isVisible() && !m_chosen)
        return;
    QDialog::setVisible(visible);
    if (visible)
        centreOnScreen(); // again, now that the frame is known
}

void MessageDialog::chooseIcon(int32_t style)
{
    struct IconSpec {
        int32_t field;
        QPixmap (*picture)(qreal);
        const char *name;
    };
    static const IconSpec kIcons[] = {
        {kIconCritical, &messageicons::critical, QT_TRANSLATE_NOOP("MessageDialog", "Error")},
        {kIconQuestion, &messageicons::question, QT_TRANSLATE_NOOP("MessageDialog", "Question")},
        {kIconExclamation, &messageicons::exclamation, QT_TRANSLATE_NOOP("MessageDialog", "Warning")},
        {kIconInformation, &messageicons::information, QT_TRANSLATE_NOOP("MessageDialog", "Information")},
    };
    m_hasIcon = false;
    for (const IconSpec &icon : kIcons) {
        if ((style & kIconMask) == icon.field) { // other values of the field show no icon
            m_icon->setPixmap(icon.picture(devicePixelRatioF()));
            m_icon->setAccessibleName(tr(icon.name));
            m_icon->show();
            m_hasIcon = true;
        }
    }
}

void MessageDialog::layOut()
{
    const int clientWidth = width();
    const int labelLeft = m_hasIcon ? kLabelLeftWithIcon : kLabelLeft;
    const int labelWidth = clientWidth - (m_hasIcon ? kLabelMarginWithIcon : kLabelMargin);
    m_text->setText(displayedMessageText(m_prompt));
    m_text->setAccessibleName(plainLines(m_prompt)); // read exactly as written

    const int lineHeight = lineHeightOf(font());
    const int labelHeight = wrappedLineCount(labelWidth) * lineHeight;

    int labelTop = kLabelTop;
    int buttonTop;
    if (labelHeight < kBand) {
        labelTop += static_cast<int>(std::nearbyint((kBand - labelHeight) / 2.0));
        buttonTop = kBandButtonTop + lineHeight;
    } else {
        buttonTop = labelTop + labelHeight + kTextButtonGap + lineHeight;
    }
    m_text->setGeometry(labelLeft, labelTop, labelWidth, labelHeight);

    for (QPushButton *button : m_buttons) {
        button->move(button->x(), buttonTop);
        button->hide();
    }
    setFixedSize(clientWidth, buttonTop + kButtonHeight + kBottomMargin);

    const ButtonSet &set = buttonSetOf(m_style);
    for (int i = 0; i < set.count; ++i)
        setUpButton(i, tr(set.buttons[i].caption), set.buttons[i].answer);
    placeButtons(set.count);
}

int MessageDialog::wrappedLineCount(int width) const
{
    // Wrapped as the label wraps: same font, same width, at word boundaries;
    // an empty line counts as a line.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(displayedMessageText(m_prompt));
    document.setTextWidth(std::max(width, 1));
    document.documentLayout()->documentSize(); // finishes the layout
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.layout() ? std::max(block.layout()->lineCount(), 1) : 1;
    return std::max(lines, 1);
}

void MessageDialog::setUpButton(int index, const QString &caption, Answer answer)
{
    QPushButton *button = m_buttons[index];
    button->setText(caption);
    m_buttonAnswers[index] = answer;
    // Measured as written, the access-key "&" included.
    const int width = QFontMetrics(font()).horizontalAdvance(caption) + kButtonPadding;
    button->resize(std::max(width, kButtonMinWidth), kButtonHeight);
    button->show();
}

void MessageDialog::placeButtons(int count)
{
    int rest = width();
    for (int i = 0; i < count; ++i)
        rest -= m_buttons[i]->width();
    const int gap = rest / (count + 1);
    int left = gap;
    for (int i = 0; i < count; ++i) {
        m_buttons[i]->move(left, m_buttons[i]->y());
        left += m_buttons[i]->width() + gap;
    }
}

QSize MessageDialog::outerSize() const
{
    return size().grownBy(windowframe::frameMargins(const_cast<MessageDialog *>(this)));
}

void MessageDialog::widenForLongText()
{
    const QSize outer = outerSize();
    const int wanted = widenedMessageWidth(outer, windowframe::screenGeometry(this).size());
    if (wanted > outer.width()) {
        setFixedSize(wanted - (outer.width() - width()), height());
        layOut();
    }
}

void MessageDialog::centreOnScreen()
{
    windowframe::centreOnScreen(this);
}

void MessageDialog::giveDefaultFocus(int32_t style)
{
    auto shown = [this](int i) { return !m_buttons[i]->isHidden(); };
    int focus = -1;
    if (shown(0))
        focus = 0;
    if ((style & kDefaultSecond) && shown(1))
        focus = 1;
    if ((style & kDefaultThird) && shown(2))
        focus = 2;
    if ((style & kDefaultSecond) && (style & kDefaultThird) && shown(3))
        focus = 3;
    if (focus >= 0) {
        m_buttons[focus]->setDefault(true);
        m_buttons[focus]->setFocus(Qt::OtherFocusReason);
    }
}

bool MessageDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handleLetterKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

// A letter a-z in upper case; any other character as it is, so that no
// other script's letter (a dotless i, a full-width letter) turns into one.
QChar MessageDialog::upperLatin(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 'a' + 'A') : c;
}

// The letter after the caption's single '&' ("&Yes", "是(&Y)"); '&&' is a
// written ampersand. A caption without one has no letter key.
QChar MessageDialog::accessLetter(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return upperLatin(caption.at(i + 1));
        ++i;
    }
    return QChar();
}

bool MessageDialog::handleLetterKey(QKeyEvent *event)
{
    const QString text = event->text();
    if (text.size() != 1)
        return false;
    const QChar key = upperLatin(text.at(0));
    for (int i = 0; i < kButtonCount; ++i) {
        if (m_buttons[i]->isHidden())
            continue;
        const QChar letter = accessLetter(m_buttons[i]->text());
        if (!letter.isNull() && letter == key) {
            event->accept();
            chooseButton(i);
            return true;
        }
    }
    return false;
}

void MessageDialog::keyPressEvent(QKeyEvent *event)
{
    // No button of the sets answers Escape: it must not end the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MessageDialog::closeEvent(QCloseEvent *event)
{
    // The close box (where a window manager draws one) does not answer.
    if (!m_chosen)
        event->ignore();
}

void MessageDialog::chooseButton(int index)
{
    if (m_chosen)
        return;
    m_chosen = true;
    m_answer = m_buttonAnswers[index];
    done(static_cast<int>(m_answer));
}

void MessageDialog::toggleIcon()
{
    m_icon->setVisible(m_icon->isHidden());
}
