// The game's words for what the rules give as values: hands, rank lines, the
// wallet line, the table's messages and what is wrong with a deal number.
// Every text goes through Qt's translation system; with no translation
// loaded, the words are the game's English ones.
#pragma once

#include "deal_numbers.h"
#include "hand_ranking.h"
#include "pairing_reason.h"
#include "table.h"

#include <QCoreApplication>
#include <QString>

class GameWords
{
    Q_DECLARE_TR_FUNCTIONS(GameWords)

public:
    // The game's name as the windows show it.
    static QString gameTitle();
    // "2/4".
    static QString tile(paigow::Tile tile);
    // The word of the named hand of a rank (1-20): "Gow" for 13.
    static QString namedHandWord(int rank);
    // "Gow 13", "*5*", "7".
    static QString handName(const paigow::HandRanking &hand);
    // "Unmatched 4/5 and 3/6 makes Gow 13".
    static QString handDescription(const paigow::HandRanking &hand);
    // "Player has Gow 13 and *5* - WINNER"; empty before the side's hands
    // are named.
    static QString rankLine(paigow::Side side, const paigow::RankLine &line);
    // What a rank line's hand names mean, one line a hand and a last line
    // on how hands rank ("Bon 8: a pair of 2/2, the named hand ranked 8 of
    // 20 (1 is the best)."); empty before the side's hands are named.
    static QString rankLineTip(const paigow::RankLine &line);
    // One hand's line of that.
    static QString handExplanation(const paigow::HandRanking &hand);
    // "Wallet: $500   Bet: $0".
    static QString walletLine(int wallet, int bet);
    // "$25".
    static QString money(int dollars);
    // An amount written with its sign: "$4.92", "+$0.76", "-$4.92". `figure`
    // is the amount's digits, without a sign.
    enum class Sign { None, Plus, Minus };
    static QString money(const QString &figure, Sign sign = Sign::None);

    static QString confirmWalletReset();
    static QString gamblingQuestion();
    static QString helpLine();
    static QString brokeEnding();

    // The difference of two shares of cases (-1 to 1), without its sign, in
    // whole percentage points, "26 percentage points"; one under a point
    // keeps its first significant digit, "0.4 percentage points", so that a
    // difference never reads as nothing.
    static QString percentagePoints(double difference);
    // Why the best pairing is best, against another pairing: one sentence
    // naming the deciding difference, then what that does to the high hand
    // and the low hand ("The best pairing gives up 2 percentage points on
    // the high hand to win its low hand 26 percentage points more often.").
    static QString pairingReason(const paigow::PairingReason &reason);

    // One line telling the player what is wrong; empty for None.
    static QString dealNumberProblem(paigow::DealNumberProblem problem);
};
