// MsgBoxDialogue: the table's dialogue with the player through the game's
// own message box, owned by the table window.
#pragma once

#include "rules/ports.h"

#include <QPointer>
#include <QWidget>

class MsgBoxDialogue final : public paigow::Dialogue
{
public:
    void setOwner(QWidget *owner) { m_owner = owner; }

    int32_t showMsgBox(const std::string &prompt, int32_t style) override;

    // Ends the program at once: every window goes away and no close handling
    // runs; the process exits with status 0.
    [[noreturn]] void endProgram() override;

private:
    QPointer<QWidget> m_owner;
};
