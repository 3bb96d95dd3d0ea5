// MsgBoxDialogue: the table's dialogue with the player through the game's
// own message box, owned by the table window. Each thing the table has to
// say becomes a message box with its buttons, icon and default button.
#pragma once

#include "rules/dialogue.h"

#include <QPointer>
#include <QWidget>

class MsgBoxDialogue final : public paigow::Dialogue
{
public:
    void setOwner(QWidget *owner) { m_owner = owner; }

    bool confirmWalletReset() override;
    bool askGamblingQuestion() override;
    void showHelpLine() override;
    void announceBrokeEnding() override;

private:
    int32_t show(const char *words, int32_t style);

    QPointer<QWidget> m_owner;
};
