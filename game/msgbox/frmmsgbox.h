// frmMsgBox: the game's own modal message dialog.
//
// One call of ShowMsgBox builds a fresh dialog, shows the prompt with an
// optional (possibly blinking) icon and one of eight button sets, beeps,
// stays on top, centres itself, widens for long prompts toward the screen's
// proportions, disables the application's other windows while it is open
// (when a calling window is given) and returns the value of the button
// chosen. The style word follows the desktop convention: bits 0-3 the button
// set, 4-6 the icon, 7 blinking, 8-9 the default button.
//
// Controls (object names): lblText, txtText (hidden, measures the prompt),
// cmdButton0..cmdButton3 (each keeps its value in the property "Tag"),
// imgIcon, imgCritical/imgQuestion/imgExclamation/imgInformation (hidden
// holders of the pictures) and the timer tmrAnimate.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;

class frmMsgBox : public QDialog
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

    // Values the dialog returns.
    enum Result : int32_t {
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

    // Blocks, running a nested event loop, until a button is chosen, and
    // returns that button's value. An empty title shows the program's title.
    // With a calling window, every other window of the application is
    // disabled meanwhile, and the calling window gets the focus back.
    static int32_t ShowMsgBox(const QString &prompt, int32_t buttons, const QString &title,
                              QWidget *callingForm);

    explicit frmMsgBox(QWidget *parent = nullptr);
    ~frmMsgBox() override;

signals:
    // The dialog was hidden (a button was chosen); ends the wait.
    void hidden();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    static constexpr int kButtonCount = 4;

    void createControls();
    void createIcons();
    void createButtons();

    int32_t run(const QString &prompt, int32_t buttons, const QString &title, QWidget *callingForm);
    bool chooseIcon(int32_t buttons);
    void layOut(const QString &prompt, int32_t buttons, bool hasIcon);
    void widenForLongText(const QString &prompt, int32_t buttons, bool hasIcon);
    int wrappedLineCount(const QString &prompt, int width);
    void setUpButton(int index, const QString &caption, int32_t value);
    void placeButtons(int count);
    void centreOnScreen();
    void giveDefaultFocus(int32_t buttons);
    void disableOtherWindows(QWidget *callingForm);
    void restoreWindows();

    bool handleLetterKey(QKeyEvent *event);
    void chooseButton(int index);
    void animateIcon();

    QSize outerSize();

    QLabel *lblText = nullptr;
    QTextEdit *txtText = nullptr;
    std::array<QPushButton *, kButtonCount> cmdButton{};
    QLabel *imgIcon = nullptr;
    QLabel *imgCritical = nullptr;
    QLabel *imgQuestion = nullptr;
    QLabel *imgExclamation = nullptr;
    QLabel *imgInformation = nullptr;
    QTimer *tmrAnimate = nullptr;

    // The pending result, as the buttons keep their values: decimal text.
    QString m_tag = QStringLiteral("0");
    bool m_chosen = false;

    QPointer<QWidget> m_callingForm;
    QList<QPointer<QWidget>> m_windows;
    QList<bool> m_windowEnabled;
};
