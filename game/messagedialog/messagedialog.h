// MessageDialog: the game's modal message box.
//
// A prompt beside an optional (possibly blinking) icon above one row of
// buttons from eight button sets, built as Qt's own message box is: labels
// and a button box in layouts. It beeps, opens centred over the window it
// belongs to and widens for long prompts toward the screen's proportions.
// Keys work as in Qt's message boxes: Enter presses the default button,
// each button's access letter (with or without Alt) presses it, and Escape
// or the close box answer with the escape button: the only button of a box,
// else Cancel, else the one No or Abort. A box without one (Acknowledge /
// View Settings, OK / Help) waits for a button.
//
// The style word follows the desktop convention: bits 0-3 the button set,
// 4-6 the icon, 7 blinking, 8-9 the default button.
#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

#include <cstdint>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTimer;

// The outer width a message box of `outer` size takes on a screen of
// `screen` size: a long prompt's dialog gets the screen's proportions at the
// same area, never wider than the screen and cut to whole pixels; a dialog
// is never made narrower than it is.
int widenedMessageWidth(QSize outer, QSize screen);

// The prompt as the dialog shows it: the hyphens of a telephone number such
// as 1-800-GAMBLER made non-breaking, so that the number never wraps across
// two lines.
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

    // The dialog for `prompt` (lines broken by "\n"), over `parent`'s
    // window. An empty title shows the program's title.
    MessageDialog(const QString &prompt, int32_t style, const QString &title = QString(),
                  QWidget *parent = nullptr);
    ~MessageDialog() override;

    // Shows a fresh dialog modal over the caller's window and returns the
    // button chosen. The caller gets the keyboard back afterwards.
    static Answer ask(const QString &prompt, int32_t style, const QString &title, QWidget *caller);

    // Ends the question without an answer (Answer::None): the window it
    // belongs to is closing.
    void abandon();

    Answer answer() const { return m_answer; }
    // The button Escape and the close box press; none for a box that waits
    // for a button.
    QPushButton *escapeButton() const { return m_escapeButton; }

    // Escape: the escape button's answer, or nothing without one.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createIcon(int32_t style);
    void createText(const QString &prompt);
    void createButtons(int32_t style);
    void layOut();
    void fitToPrompt();
    void chooseButton(QAbstractButton *button);

    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QPushButton *m_escapeButton = nullptr;
    QTimer *m_blinkTimer = nullptr;

    Answer m_answer = Answer::None;
};
