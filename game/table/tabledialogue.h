// TableDialogue: what the table has to say to the player, as the game's own
// message box (MessageDialog) shows it, owned by the table window. Each
// intent of the rules becomes a message box with its buttons, icon and
// default button. A question left unanswered because the table window
// closed counts as the careful answer, and nothing more is asked after it.
#pragma once

#include "rules/dialogue.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>

class TableDialogue final : public paigow::Dialogue
{
public:
    void setOwner(QWidget *owner) { m_owner = owner; }

    bool confirmWalletReset() override;
    bool askGamblingQuestion() override;
    void showHelpLine() override;
    void announceBrokeEnding() override;

private:
    enum class Reply { Yes, No, Unanswered };
    Reply show(const QString &words, int32_t style);

    QPointer<QWidget> m_owner;
    bool m_silenced = false;
};
