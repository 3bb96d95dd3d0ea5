#include "tabledialogue.h"

#include "messagedialog/messagedialog.h"
#include "words/gamewords.h"

namespace {

// Yes and No with the question icon, blinking, No the default.
constexpr int32_t kYesNo = 4;
constexpr int32_t kQuestionStyle
    = kYesNo | MessageDialog::kIconQuestion | MessageDialog::kBlink | MessageDialog::kDefaultSecond;
constexpr int32_t kHelpStyle = MessageDialog::kIconInformation;
constexpr int32_t kBrokeStyle = MessageDialog::kIconInformation | MessageDialog::kBlink;

} // namespace

TableDialogue::Reply TableDialogue::show(const QString &words, int32_t style)
{
    if (m_silenced)
        return Reply::Unanswered;
    // An empty title makes the message box show the program's title.
    switch (MessageDialog::ask(words, style, QString(), m_owner.data())) {
    case MessageDialog::Answer::No: return Reply::No;
    case MessageDialog::Answer::None:
        // The table window closed under the question: say nothing more.
        m_silenced = true;
        return Reply::Unanswered;
    default: return Reply::Yes;
    }
}

// The wallet is reset only on the player's Yes.
bool TableDialogue::confirmWalletReset()
{
    return show(GameWords::confirmWalletReset(), kQuestionStyle) == Reply::Yes;
}

// Asked until answered Yes; a question the closing table took away ends the
// asking.
bool TableDialogue::askGamblingQuestion()
{
    return show(GameWords::gamblingQuestion(), kQuestionStyle) != Reply::No;
}

void TableDialogue::showHelpLine()
{
    show(GameWords::helpLine(), kHelpStyle);
}

void TableDialogue::announceBrokeEnding()
{
    show(GameWords::brokeEnding(), kBrokeStyle);
}
