// What the table has to say to the player, and the answers it needs, by
// intent. How each is put to the player (which window, which buttons) is the
// business of the windows, and so are the words.
#pragma once

namespace paigow {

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
