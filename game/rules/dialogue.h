// What the table has to say to the player, and the answers it needs, by
// intent. How each is put to the player (which window, which buttons) is the
// business of the windows; the words are the game's and live here.
#pragma once

namespace paigow {

namespace words {
inline constexpr const char *kConfirmWalletReset
    = "Are you sure you wish to reset your wallet back to $500.00?";
inline constexpr const char *kGamblingQuestion = "Do you have a gambling problem?";
inline constexpr const char *kHelpLine
    = "The first step to recovery is to admit you need help.\r\n\r\n"
      "If you need help with a gambling problem in the US, call 1-800-GAMBLER";
inline constexpr const char *kBrokeEnding
    = "Congratulations! You are flat broke. I hope you learned your lesson. "
      "Gambling is evil.";
} // namespace words

class Dialogue
{
public:
    virtual ~Dialogue() = default;
    // Asks before a wallet above the start is put back to it; true goes on
    // with the reset, false leaves everything as it is.
    virtual bool confirmWalletReset() = 0;
    // The question the reset asks until the player admits it; true for yes.
    virtual bool askGamblingQuestion() = 0;
    // Where to find help, shown once the player has answered yes.
    virtual void showHelpLine() = 0;
    // Told when the wallet can no longer cover the smallest stake; the game
    // has ended once it returns.
    virtual void announceBrokeEnding() = 0;
};

} // namespace paigow
