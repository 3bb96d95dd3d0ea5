// MessageDialog: the game's own modal message box.
//
// It shows a prompt with an optional (possibly blinking) icon and one of
// eight button sets, beeps, stays on top, centres itself on the screen and
// widens for long prompts toward the screen's proportions. It is modal to
// the whole application while it runs (exec()), and it ends only through one
// of its buttons: Escape, the close box, minimising or hiding it leave the
// question open. Each button answers to its access letter, typed with or
// without Alt.
//
// The style word follows the desktop convention: bits 0-3 the button set,
// 4-6 the icon, 7 blinking, 8-9 the default button.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

// The outer width a message box of `outer` size takes on a screen of
// `screen` size: a long prompt's dialog gets the screen's proportions at the
// same area, never wider than the screen and cut to whole pixels; a dialog
// is never made narrower than it is.
int widenedMessageWidth(QSize outer, QSize screen);

// The prompt as the dialog draws it: line breaks as LF, and the hyphens of a
// telephone number such as 1-800-GAMBLER made non-breaking, so that the
// number never wraps across two lines.
QString displayedMessageText(const QString &prompt);

class MessageDialog : public QDialog
{
    Q_OBJECT

public:
    // Style word fields.
    static constexpr int32_t kButtonSetMask = 0x0F;
    static constexpr int32_t kIconMask = 0x70;
    static constexpr int32_t kIconCritical = 16;
    static constexpr int32_t kIconQuestion = 32;
    static constexpr int32_t kIconExclamation = 48;
    static constexpr int32_t kIconInformation = 64;
    static constexpr int32_t kBlink = 128;
    static constexpr int32_t kDefaultSecond = 256;
    static constexpr int32_t kDefaultThird = 512;

    // The button chosen; the numbers are those a desktop message box
    // returns, with Acknowledge, View Settings and Help added.
    enum class Answer : int32_t {
        None = 0,
        Ok = 1,
        Cancel = 2,
        Abort = 3,
        Retry = 4,
        Ignore = 5,
        Yes = 6,
        No = 7,
        Acknowledge = 8,
        ViewSettings = 9,
        Help = 10,
    };
    Q_ENUM(Answer)

    // The dialog for `prompt` (line breaks CR LF or LF). An empty title shows
    // the program's title.
    MessageDialog(const QString &prompt, int32_t style, const QString &title = QString(),
                  QWidget *parent = nullptr);
    ~MessageDialog() override;

    // Shows a fresh dialog modal and returns the button chosen. With a
    // calling widget the dialog belongs to its window, which gets the
    // keyboard back afterwards.
    static Answer ask(const QString &prompt, int32_t style, const QString &title, QWidget *caller);

    // Beeps, centres the dialog and runs it; the result is the Answer's number.
    int exec() override;
    // Ends the dialog only when a button was chosen.
    void done(int result) override;
    // Refuses to hide while no button was chosen.
    void setVisible(bool visible) override;
    // Ends the question without an answer (Answer::None): the window it
    // belongs to is closing.
    void abandon();

    Answer answer() const { return m_answer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    static constexpr int kButtonCount = 4;

    void createControls();
    void createButtons();
    void chooseIcon(int32_t style);
    void layOut();
    void widenForLongText();
    int wrappedLineCount(int width) const;
    void setUpButton(int index, const QString &caption, Answer answer);
    void placeButtons(int count);
    void centreOnScreen();
    void giveDefaultFocus(int32_t style);
    QSize outerSize() const;

    bool handleLetterKey(QKeyEvent *event);
    static QChar upperLatin(QChar c);
    static QChar accessLetter(const QString &caption);
    void chooseButton(int index);
    void toggleIcon();

    QString m_prompt;
    int32_t m_style = 0;
    bool m_hasIcon = false;

    QLabel *m_text = nullptr;
    std::array<QPushButton *, kButtonCount> m_buttons{};
    std::array<Answer, kButtonCount> m_buttonAnswers{};
    QLabel *m_icon = nullptr;
    QTimer *m_blinkTimer = nullptr;

    Answer m_answer = Answer::None;
    bool m_chosen = false;
};
