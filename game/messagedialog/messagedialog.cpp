#include "messagedialog.h"

#include "assets/windowframe.h"
#include "messageicons.h"
#include "words/gamewords.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

using Answer = MessageDialog::Answer;

// The narrowest the box gets: its width as designed.
constexpr int kDesignWidth = 335;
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

// Which button Escape presses, as Qt's message box picks it: the only
// button, else Cancel, else the one button that turns the offer down.
int escapeIndexOf(const ButtonSet &set)
{
    if (set.count == 1)
        return 0;
    int refusal = -1;
    for (int i = 0; i < set.count; ++i) {
        const Answer answer = set.buttons[i].answer;
        if (answer == Answer::Cancel)
            return i;
        if (answer == Answer::No || answer == Answer::Abort)
            refusal = i;
    }
    return refusal;
}

// The button that has the focus and answers Enter: the first, or the second
// or third where the style word asks for one the set has.
int defaultIndexOf(int32_t style, int count)
{
    int index = 0;
    if ((style & MessageDialog::kDefaultSecond) && count > 1)
        index = 1;
    if ((style & MessageDialog::kDefaultThird) && count > 2)
        index = 2;
    return index;
}

constexpr char kAnswerProperty[] = "answer";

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
    QString text = prompt;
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
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MessageDialog"));
    setWindowTitle(title.isEmpty() ? GameWords::gameTitle() : title);
    // A screen reader announces the dialog with its description: the prompt.
    setAccessibleDescription(prompt);
    setModal(true);
    createIcon(style);
    createText(prompt);
    createButtons(style);
    layOut();
    fitToPrompt();
    windowframe::openCentredOverParent(this);
}

MessageDialog::~MessageDialog() = default;

void MessageDialog::createIcon(int32_t style)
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
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Blinking hides the icon half the time; the text must not move.
    QSizePolicy keepPlace = m_icon->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_icon->setSizePolicy(keepPlace);
    m_icon->hide();
    for (const IconSpec &icon : kIcons) {
        if ((style & kIconMask) != icon.field)
            continue; // other values of the field show no icon
        m_icon->setPixmap(icon.picture(devicePixelRatioF()));
        m_icon->setAccessibleName(tr(icon.name));
        m_icon->show();
        // On a screen of another ratio the icon is drawn again at that ratio.
        windowframe::followScreen(this, [this, picture = icon.picture] {
            if (m_icon->pixmap().devicePixelRatio() != devicePixelRatioF())
                m_icon->setPixmap(picture(devicePixelRatioF()));
        });
        if (style & kBlink) {
            m_blinkTimer = new QTimer(this);
            m_blinkTimer->setObjectName(QStringLiteral("blinkTimer"));
            m_blinkTimer->setInterval(kBlinkMs);
            connect(m_blinkTimer, &QTimer::timeout, m_icon,
                    [this] { m_icon->setVisible(m_icon->isHidden()); });
        }
    }
}

void MessageDialog::createText(const QString &prompt)
{
    m_text = new QLabel(displayedMessageText(prompt), this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_text->setAccessibleName(prompt); // read exactly as written
}

void MessageDialog::createButtons(int32_t style)
{
    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setCenterButtons(true);
    const ButtonSet &set = buttonSetOf(style);
    const int escape = escapeIndexOf(set);
    const int preferred = defaultIndexOf(style, set.count);
    for (int i = 0; i < set.count; ++i) {
        auto *button = new QPushButton(tr(set.buttons[i].caption));
        button->setObjectName(QStringLiteral("button%1").arg(i));
        button->setProperty(kAnswerProperty, static_cast<int>(set.buttons[i].answer));
        // One role for all keeps the set's order whatever the desktop's
        // button order; Escape is handled below.
        m_buttonBox->addButton(button, QDialogButtonBox::ActionRole);
        if (i == escape)
            m_escapeButton = button;
        if (i == preferred) {
            button->setDefault(true);
            button->setFocus(Qt::OtherFocusReason);
        }
    }
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &MessageDialog::chooseButton);
}

void MessageDialog::layOut()
{
    auto *message = new QHBoxLayout;
    message->setSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 3);
    if (!m_icon->pixmap().isNull())
        message->addWidget(m_icon, 0, Qt::AlignTop);
    message->addWidget(m_text, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(message, 1);
    layout->addSpacing(fontMetrics().height());
    layout->addWidget(m_buttonBox);
}

void MessageDialog::fitToPrompt()
{
    // The prompt wraps at the design width; a long one then widens the box
    // toward the screen's proportions at the same area.
    int width = std::max(kDesignWidth, layout()->totalMinimumSize().width());
    const QMargins frame = windowframe::frameMargins(this);
    const QSize outer = QSize(width, layout()->totalHeightForWidth(width)).grownBy(frame);
    const int wanted = widenedMessageWidth(outer, windowframe::screenGeometry(this).size());
    width = std::max(width, wanted - frame.left() - frame.right());
    setFixedSize(width, layout()->totalHeightForWidth(width));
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

void MessageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    QApplication::beep();
    if (m_blinkTimer)
        m_blinkTimer->start();
}

void MessageDialog::hideEvent(QHideEvent *event)
{
    if (m_blinkTimer && !event->spontaneous()) {
        m_blinkTimer->stop();
        m_icon->show();
    }
    QDialog::hideEvent(event);
}

void MessageDialog::reject()
{
    if (m_escapeButton)
        m_escapeButton->click();
}

void MessageDialog::closeEvent(QCloseEvent *event)
{
    // The close box answers as Escape does; a box without an escape button
    // waits for a button.
    if (m_escapeButton && m_answer == Answer::None)
        m_escapeButton->click();
    else if (m_answer == Answer::None)
        event->ignore();
}

void MessageDialog::keyPressEvent(QKeyEvent *event)
{
    // As in Qt's message box, a button's access letter presses it without
    // Alt too.
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        const int key = event->key() & ~Qt::KeyboardModifierMask;
        for (QAbstractButton *button : m_buttonBox->buttons()) {
            const QKeySequence shortcut = button->shortcut();
            if (key && !shortcut.isEmpty() && shortcut[0].key() == key) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void MessageDialog::chooseButton(QAbstractButton *button)
{
    if (m_answer != Answer::None)
        return;
    m_answer = static_cast<Answer>(button->property(kAnswerProperty).toInt());
    done(static_cast<int>(m_answer));
}

void MessageDialog::abandon()
{
    m_answer = Answer::None;
    done(static_cast<int>(Answer::None));
}
