// frmMsgBox: the game's own modal message dialog.
//
// One call of ShowMsgBox builds a fresh dialog, shows the prompt with an
// optional (possibly blinking) icon and one of eight button sets, beeps,
// stays on top, centres itself, widens for long prompts toward the screen's
// proportions, disables the application's other windows while it is open
// (when a calling window is given) and returns the value of the button
// chosen. The style word follows the desktop convention: bits 0-3 the button
// set, 4-6 the icon, 7 blinking, 8-9 the default button.
#pragma once

#include <QDialog>

#include <cstdint>

class frmMsgBox : public QDialog
{
    Q_OBJECT

public:
    // Blocks, running a nested event loop, until a button is chosen, and
    // returns that button's value (1 OK ... 10 Help).
    static int32_t ShowMsgBox(const QString &prompt, int32_t buttons, const QString &title,
                              QWidget *callingForm);

    explicit frmMsgBox(QWidget *parent = nullptr);
    ~frmMsgBox() override;

signals:
    // Emitted when the dialog hides itself after a button was chosen.
    void hidden();
};
