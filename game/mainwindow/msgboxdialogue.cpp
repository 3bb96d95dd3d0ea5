#include "msgboxdialogue.h"

#include "messagedialog/messagedialog.h"

namespace {

// The message box reads its style as bit fields: button set, icon, blinking
// and default button; it answers with the button pressed.
constexpr int32_t kOkOnly = 0;
constexpr int32_t kYesNo = 4;
constexpr int32_t kIconQuestion = 32;
constexpr int32_t kIconInformation = 64;
constexpr int32_t kBlink = 128;
constexpr int32_t kDefaultButton2 = 256;
constexpr int32_t kAnswerNo = 7;

// Yes and No with the question icon, blinking, No the default.
constexpr int32_t kQuestionStyle = kYesNo | kIconQuestion | kBlink | kDefaultButton2;
constexpr int32_t kHelpStyle = kOkOnly | kIconInformation;
constexpr int32_t kBrokeStyle = kIconInformation | kBlink;

} // namespace

int32_t MsgBoxDialogue::show(const char *words, int32_t style)
{
    // An empty title makes the message box show the program's title.
    return static_cast<int32_t>(MessageDialog::ask(QString::fromUtf8(words), style, QString(), m_owner.data()));
}

// Only a plain No holds the reset back; closing the box counts as going on,
// as it always has.
bool MsgBoxDialogue::confirmWalletReset()
{
    return show(paigow::words::kConfirmWalletReset, kQuestionStyle) != kAnswerNo;
}

bool MsgBoxDialogue::askGamblingQuestion()
{
    return show(paigow::words::kGamblingQuestion, kQuestionStyle) != kAnswerNo;
}

void MsgBoxDialogue::showHelpLine() { show(paigow::words::kHelpLine, kHelpStyle); }

void MsgBoxDialogue::announceBrokeEnding() { show(paigow::words::kBrokeEnding, kBrokeStyle); }
