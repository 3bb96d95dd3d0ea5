#include "gamewords.h"

#include <cmath>
#include <iterator>

using paigow::DealerResult;
using paigow::HandKind;
using paigow::HandRanking;

namespace {

struct Word {
    const char *source;
    const char *comment;
};

// The named hands by rank (1-20). Wong and Gong each name two ranks, the
// one with 6/6 (Teen) and the one with 1/1 (Day), which Chinese tells apart.
constexpr Word kHandNames[] = {
    QT_TRANSLATE_NOOP3("GameWords", "Gee Joon", "hand: 1/2 with 2/4, the best hand"),
    QT_TRANSLATE_NOOP3("GameWords", "Teen", "hand: a pair of 6/6"),
    QT_TRANSLATE_NOOP3("GameWords", "Day", "hand: a pair of 1/1"),
    QT_TRANSLATE_NOOP3("GameWords", "Yun", "hand: a pair of 4/4"),
    QT_TRANSLATE_NOOP3("GameWords", "Gor", "hand: a pair of 1/3"),
    QT_TRANSLATE_NOOP3("GameWords", "Mooy", "hand: a pair of 5/5"),
    QT_TRANSLATE_NOOP3("GameWords", "Chong", "hand: a pair of 3/3"),
    QT_TRANSLATE_NOOP3("GameWords", "Bon", "hand: a pair of 2/2"),
    QT_TRANSLATE_NOOP3("GameWords", "Foo", "hand: a pair of 5/6"),
    QT_TRANSLATE_NOOP3("GameWords", "Ping", "hand: a pair of 4/6"),
    QT_TRANSLATE_NOOP3("GameWords", "Tit", "hand: a pair of 1/6"),
    QT_TRANSLATE_NOOP3("GameWords", "Look", "hand: a pair of 1/5"),
    QT_TRANSLATE_NOOP3("GameWords", "Gow", "hand: the unmatched nines 4/5 and 3/6"),
    QT_TRANSLATE_NOOP3("GameWords", "Bot", "hand: the unmatched eights 3/5 and 2/6"),
    QT_TRANSLATE_NOOP3("GameWords", "Chit", "hand: the unmatched sevens 3/4 and 2/5"),
    QT_TRANSLATE_NOOP3("GameWords", "NG", "hand: the unmatched fives 1/4 and 2/3"),
    QT_TRANSLATE_NOOP3("GameWords", "Wong", "hand: 6/6 with a nine (Teen Wong)"),
    QT_TRANSLATE_NOOP3("GameWords", "Wong", "hand: 1/1 with a nine (Day Wong)"),
    QT_TRANSLATE_NOOP3("GameWords", "Gong", "hand: 6/6 with an eight (Teen Gong)"),
    QT_TRANSLATE_NOOP3("GameWords", "Gong", "hand: 1/1 with an eight (Day Gong)"),
};

// The named hands with their ranks, as the table, the hint and the review
// name them ("Gow 13"). A translation may give the name alone where players
// know the hands by name and would read a number after it as points.
constexpr Word kRankedHandNames[] = {
    QT_TRANSLATE_NOOP3("GameWords", "Gee Joon 1", "hand with its rank: 1/2 with 2/4, the best hand"),
    QT_TRANSLATE_NOOP3("GameWords", "Teen 2", "hand with its rank: a pair of 6/6"),
    QT_TRANSLATE_NOOP3("GameWords", "Day 3", "hand with its rank: a pair of 1/1"),
    QT_TRANSLATE_NOOP3("GameWords", "Yun 4", "hand with its rank: a pair of 4/4"),
    QT_TRANSLATE_NOOP3("GameWords", "Gor 5", "hand with its rank: a pair of 1/3"),
    QT_TRANSLATE_NOOP3("GameWords", "Mooy 6", "hand with its rank: a pair of 5/5"),
    QT_TRANSLATE_NOOP3("GameWords", "Chong 7", "hand with its rank: a pair of 3/3"),
    QT_TRANSLATE_NOOP3("GameWords", "Bon 8", "hand with its rank: a pair of 2/2"),
    QT_TRANSLATE_NOOP3("GameWords", "Foo 9", "hand with its rank: a pair of 5/6"),
    QT_TRANSLATE_NOOP3("GameWords", "Ping 10", "hand with its rank: a pair of 4/6"),
    QT_TRANSLATE_NOOP3("GameWords", "Tit 11", "hand with its rank: a pair of 1/6"),
    QT_TRANSLATE_NOOP3("GameWords", "Look 12", "hand with its rank: a pair of 1/5"),
    QT_TRANSLATE_NOOP3("GameWords", "Gow 13", "hand with its rank: the unmatched nines 4/5 and 3/6"),
    QT_TRANSLATE_NOOP3("GameWords", "Bot 14", "hand with its rank: the unmatched eights 3/5 and 2/6"),
    QT_TRANSLATE_NOOP3("GameWords", "Chit 15", "hand with its rank: the unmatched sevens 3/4 and 2/5"),
    QT_TRANSLATE_NOOP3("GameWords", "NG 16", "hand with its rank: the unmatched fives 1/4 and 2/3"),
    QT_TRANSLATE_NOOP3("GameWords", "Wong 17", "hand with its rank: 6/6 with a nine (Teen Wong)"),
    QT_TRANSLATE_NOOP3("GameWords", "Wong 18", "hand with its rank: 1/1 with a nine (Day Wong)"),
    QT_TRANSLATE_NOOP3("GameWords", "Gong 19", "hand with its rank: 6/6 with an eight (Teen Gong)"),
    QT_TRANSLATE_NOOP3("GameWords", "Gong 20", "hand with its rank: 1/1 with an eight (Day Gong)"),
};

// A point hand by its points.
constexpr Word kPointNames[] = {
    QT_TRANSLATE_NOOP3("GameWords", "0", "hand: no points"),
    QT_TRANSLATE_NOOP3("GameWords", "1", "hand: one point"),
    QT_TRANSLATE_NOOP3("GameWords", "2", "hand: two points"),
    QT_TRANSLATE_NOOP3("GameWords", "3", "hand: three points"),
    QT_TRANSLATE_NOOP3("GameWords", "4", "hand: four points"),
    QT_TRANSLATE_NOOP3("GameWords", "5", "hand: five points"),
    QT_TRANSLATE_NOOP3("GameWords", "6", "hand: six points"),
    QT_TRANSLATE_NOOP3("GameWords", "7", "hand: seven points"),
    QT_TRANSLATE_NOOP3("GameWords", "8", "hand: eight points"),
    QT_TRANSLATE_NOOP3("GameWords", "9", "hand: nine points"),
};

QString Translated(const Word &word)
{
    return QCoreApplication::translate("GameWords", word.source, word.comment);
}

QString Number(int value)
{
    return QString::number(value);
}

// "->5" when a sum of ten or more wrapped to its points.
QString WrapSuffix(const HandRanking &hand)
{
    //: after a sum of pips of ten or more: what it wraps to ("makes 15->5")
    return hand.sum == hand.points ? QString() : GameWords::tr("->%1").arg(hand.points);
}

} // namespace

QString GameWords::gameTitle()
{
    //: the game's name in window titles and the About box; "Pai Gow" may be
    //: written in the translation's own script
    return tr("ZANT(tm) Pai Gow");
}

QString GameWords::tile(paigow::Tile tile)
{
    //: a tile by its two halves, low first ("2/4")
    return tr("%1/%2").arg(tile.low).arg(tile.high);
}

QString GameWords::namedHandWord(int rank)
{
    const int index = rank - 1;
    return index >= 0 && index < static_cast<int>(std::size(kHandNames)) ? Translated(kHandNames[index])
                                                                         : QString();
}

QString GameWords::handName(const HandRanking &hand)
{
    switch (hand.kind) {
    case HandKind::Points:
        if (hand.points >= 0 && hand.points < static_cast<int>(std::size(kPointNames)))
            return Translated(kPointNames[hand.points]);
        return Number(hand.points);
    case HandKind::WildPoints:
        if (hand.points >= 0 && hand.points < static_cast<int>(std::size(kPointNames)))
            //: points made with a wild Gee Joon tile ("*5*"); %1 is the points
            return tr("*%1*").arg(Translated(kPointNames[hand.points]));
        return tr("*%1*").arg(hand.points);
    default: break;
    }
    const int index = hand.rank - 1;
    if (index >= 0 && index < static_cast<int>(std::size(kRankedHandNames)))
        return Translated(kRankedHandNames[index]);
    return Number(hand.rank);
}

QString GameWords::handDescription(const HandRanking &hand)
{
    const QString first = tile(hand.first);
    const QString second = tile(hand.second);
    const QString name = handName(hand);
    switch (hand.kind) {
    case HandKind::Pair:
        //: how a pair was made: %1 the tile, %2 the hand's name
        return tr("Double %1 makes %2").arg(first, name);
    case HandKind::Unmatched:
        //: how an unmatched pair was made: %1 and %2 the tiles, %3 the hand's name
        return tr("Unmatched %1 and %2 makes %3").arg(first, second, name);
    case HandKind::GeeJoon:
    case HandKind::Wong:
    case HandKind::Gong:
        //: how Gee Joon, a Wong or a Gong was made: %1 and %2 the tiles, %3 the hand's name
        return tr("%1 and %2 makes %3").arg(first, second, name);
    case HandKind::WildPoints:
        //: %1 the wild tile, %2 what it counts (3 or 6), %3+%4 the other tile's halves,
        //: %5 the sum, %6 what the sum wraps to if ten or more ("->5", or nothing)
        return tr("Wild %1 used as a %2 + %3+%4 makes %5%6")
            .arg(first, Number(hand.wildAs), Number(hand.second.low), Number(hand.second.high),
                 Number(hand.sum), WrapSuffix(hand));
    case HandKind::Points: break;
    }
    //: %1+%2 and %3+%4 the halves of the two tiles, %5 the sum, %6 what the sum
    //: wraps to if ten or more ("->5", or nothing)
    return tr("%1+%2 + %3+%4 makes %5%6")
        .arg(Number(hand.first.low), Number(hand.first.high), Number(hand.second.low),
             Number(hand.second.high), Number(hand.sum), WrapSuffix(hand));
}

QString GameWords::rankLine(paigow::Side side, const paigow::RankLine &line)
{
    if (!line.named)
        return QString();
    const QString low = handName(paigow::RankHand(line.low));
    const QString high = handName(paigow::RankHand(line.high));
    const bool player = side == paigow::Side::Player;
    //: the player's rank line: %1 the low hand, %2 the high hand
    QString text = player ? tr("Player has %1 and %2").arg(low, high)
                          //: the dealer's rank line: %1 the low hand, %2 the high hand
                          : tr("Dealer has %1 and %2").arg(low, high);
    if (!line.settled)
        return text;
    // The outcome is a pattern around the whole line, so that a translation
    // sets it where its own writing puts it.
    switch (line.result) {
    case DealerResult::Concedes:
        //: the player's rank line (%1) when the player won the round
        return player ? tr("%1 - WINNER").arg(text)
                      //: the dealer's rank line (%1) when the dealer lost the round
                      : tr("%1 - Lose").arg(text);
    case DealerResult::Pushes:
        //: the player's rank line (%1) when the round was a push (a tie)
        return player ? tr("%1 - PUSH").arg(text)
                      //: the dealer's rank line (%1) when the round was a push (a tie)
                      : tr("%1 - Push").arg(text);
    case DealerResult::Wins:
        //: the player's rank line (%1) when the player lost the round
        return player ? tr("%1 - LOSE").arg(text)
                      //: the dealer's rank line (%1) when the dealer won the round
                      : tr("%1 - Winner").arg(text);
    }
    return text;
}

QString GameWords::handExplanation(const HandRanking &hand)
{
    const QString name = handName(hand);
    const QString first = tile(hand.first);
    const QString second = tile(hand.second);
    constexpr int kNamedHands = static_cast<int>(std::size(kHandNames));
    switch (hand.kind) {
    case HandKind::GeeJoon:
        //: the rank line's tip: %1 the hand's name, %2 and %3 its tiles
        return tr("%1: %2 with %3, the best hand of all.").arg(name, first, second);
    case HandKind::Pair:
        //: the rank line's tip: %1 the hand's name ("Bon 8"), %2 its tile, %3 its rank, %4 how
        //: many named hands there are
        return tr("%1: a pair of %2, the named hand ranked %3 of %4 (1 is the best).")
            .arg(name, first, Number(hand.rank), Number(kNamedHands));
    case HandKind::Unmatched:
    case HandKind::Wong:
    case HandKind::Gong:
        //: the rank line's tip: %1 the hand's name ("Gow 13"), %2 and %3 its tiles, %4 its
        //: rank, %5 how many named hands there are
        return tr("%1: %2 with %3, the named hand ranked %4 of %5 (1 is the best).")
            .arg(name, first, second, Number(hand.rank), Number(kNamedHands));
    case HandKind::WildPoints:
        //: the rank line's tip on a hand with a wild tile ("*6*"): %1 the name, %2 the
        //: points, %3 the wild tile, %4 what it counted as (3 or 6)
        return tr("%1: %2 points, the stars marking a Gee Joon tile (%3) that counts as 3 or 6, "
                  "whichever gives more points: here %4.")
            .arg(name, Number(hand.points), first, Number(hand.wildAs));
    case HandKind::Points: break;
    }
    //: the rank line's tip on a point hand: %1 the name ("7"), %2 the points
    return tr("%1: %2 points, the pips of both tiles added up without the tens.")
        .arg(name, Number(hand.points));
}

QString GameWords::rankLineTip(const paigow::RankLine &line)
{
    if (!line.named)
        return QString();
    QStringList lines;
    for (const paigow::Hand &hand : {line.low, line.high}) {
        const QString explained = handExplanation(paigow::RankHand(hand));
        if (!lines.contains(explained))
            lines << explained;
    }
    //: the rank line's tip, its last line
    lines << tr("Every named hand beats every point hand; of the points, 9 is the best and 0 the least.");
    return lines.join(QLatin1Char('\n'));
}

QString GameWords::walletLine(int wallet, int bet)
{
    //: the line under the table: %1 the money in the wallet, %2 the bet on the table
    return tr("Wallet: %1   Bet: %2").arg(money(wallet), money(bet));
}

QString GameWords::money(int dollars)
{
    return money(QString::number(dollars));
}

QString GameWords::money(const QString &figure, Sign sign)
{
    switch (sign) {
    case Sign::Plus:
        //: an amount of money gained ("+$0.76")
        return tr("+$%1").arg(figure);
    case Sign::Minus:
        //: an amount of money lost ("-$4.92")
        return tr("-$%1").arg(figure);
    case Sign::None: break;
    }
    //: an amount of dollars ("$25", "$4.92")
    return tr("$%1").arg(figure);
}

QString GameWords::confirmWalletReset()
{
    return tr("Are you sure you wish to reset your wallet back to $500.00?");
}

QString GameWords::gamblingQuestion()
{
    return tr("Do you have a gambling problem?");
}

QString GameWords::helpLine()
{
    return tr("The first step to recovery is to admit you need help.\n\n"
              "If you need help with a gambling problem in the US, call 1-800-GAMBLER");
}

QString GameWords::brokeEnding()
{
    return tr("Congratulations! You are flat broke. I hope you learned your lesson. "
              "Gambling is evil.");
}

QString GameWords::dealNumberProblem(paigow::DealNumberProblem problem)
{
    switch (problem) {
    case paigow::DealNumberProblem::None: break;
    case paigow::DealNumberProblem::Empty: return tr("Type a deal number from 1 to 999999999.");
    case paigow::DealNumberProblem::NotDigits:
        return tr("A deal number is digits only (0 to 9), from 1 to 999999999.");
    case paigow::DealNumberProblem::Zero:
        return tr("There is no deal 0: deals are numbered from 1 to 999999999.");
    case paigow::DealNumberProblem::TooLarge: return tr("Deals are numbered from 1 to 999999999 only.");
    }
    return QString();
}

QString GameWords::percentagePoints(double difference)
{
    const double points = std::abs(difference) * 100.0;
    const long whole = std::lround(points);
    if (whole == 1)
        //: how much more or less often a hand or round is won or lost: one percentage point
        return tr("1 percentage point");
    // Under one point, one significant digit: "0.4", "0.04".
    const QString figure
        = whole == 0 && points > 0.0 ? QString::number(points, 'g', 1) : QString::number(whole);
    //: how much more or less often a hand or round is won or lost: %1 the
    //: difference of two percentages ("26", "0.4"), not a percentage of one
    return tr("%1 percentage points").arg(figure);
}

namespace {

// What the deciding difference does to each hand. After a sentence that
// already named the best pairing (afterCause), each language may leave the
// subject out: Chinese does, English says the same words either way.
QString HandsSentence(const paigow::PairingReason &reason, bool afterCause)
{
    const QString high = GameWords::percentagePoints(reason.highDifference);
    const QString low = GameWords::percentagePoints(reason.lowDifference);
    if (reason.highDifference < 0.0 && reason.lowDifference > 0.0)
        return (afterCause
                    //: follows a sentence about what the best pairing does; %1 how much less often
                    //: the high hand wins, %2 how much more often the low hand wins
                    ? GameWords::tr(
                        "The best pairing gives up %1 on the high hand to win its low hand %2 more "
                        "often.",
                        "after a cause")
                    //: %1 how much less often the high hand wins, %2 how much more often the low hand wins,
                    //: both in percentage points ("2 percentage points")
                    : GameWords::tr(
                        "The best pairing gives up %1 on the high hand to win its low hand %2 more often."))
            .arg(high, low);
    if (reason.lowDifference < 0.0 && reason.highDifference > 0.0)
        return (afterCause
                    //: follows a sentence about what the best pairing does; %1 how much less often
                    //: the low hand wins, %2 how much more often the high hand wins
                    ? GameWords::tr(
                        "The best pairing gives up %1 on the low hand to win its high hand %2 more "
                        "often.",
                        "after a cause")
                    //: %1 how much less often the low hand wins, %2 how much more often the high hand wins,
                    //: both in percentage points
                    : GameWords::tr(
                        "The best pairing gives up %1 on the low hand to win its high hand %2 more often."))
            .arg(low, high);
    if (reason.highDifference > 0.0 || reason.lowDifference > 0.0)
        return (afterCause
                    //: follows a sentence about what the best pairing does; %1 and %2 how much more
                    //: often the high and the low hand win
                    ? GameWords::tr("The best pairing wins its high hand %1 and its low hand %2 more often.",
                                    "after a cause")
                    //: %1 and %2 how much more often the high and the low hand win, in percentage points
                    : GameWords::tr("The best pairing wins its high hand %1 and its low hand %2 more often."))
            .arg(high, low);
    if (reason.lossDifference < 0.0)
        return (afterCause
                    //: follows a sentence about what the best pairing does; %1 how much less often
                    //: the round is lost
                    ? GameWords::tr("Neither hand wins more often, but the best pairing loses the round %1 "
                                    "less often.",
                                    "after a cause")
                    //: neither hand wins more often; %1 how much less often the round is lost, in
                    //: percentage points
                    : GameWords::tr(
                        "Neither hand wins more often, but the best pairing loses the round %1 less often."))
            .arg(GameWords::percentagePoints(reason.lossDifference));
    return (afterCause
                //: follows a sentence about what the best pairing does; %1 how much more often the
                //: round is won
                ? GameWords::tr("Neither hand wins more often, but the best pairing wins the round %1 more "
                                "often.",
                                "after a cause")
                //: neither hand wins more often; %1 how much more often the round is won, in percentage
                //: points
                : GameWords::tr(
                    "Neither hand wins more often, but the best pairing wins the round %1 more often."))
        .arg(GameWords::percentagePoints(reason.winDifference));
}

} // namespace

QString GameWords::pairingReason(const paigow::PairingReason &reason)
{
    using paigow::ReasonKind;
    QString cause;
    switch (reason.kind) {
    case ReasonKind::Equal: return tr("Both pairings are worth the same.");
    case ReasonKind::KeepsPair:
        //: %1 the pair the best pairing keeps as one hand ("Bon 8")
        cause = tr("The best pairing keeps %1 together.").arg(handName(reason.hand));
        break;
    case ReasonKind::SplitsPair:
        //: %1 the pair the best pairing pulls apart ("Gow 13")
        cause = tr("The best pairing splits %1 to make two stronger hands.").arg(handName(reason.hand));
        break;
    case ReasonKind::GeeJoonCount:
        //: %1 the wild tile, %2 what it counts as in the best pairing (3 or 6),
        //: %3 what it counts as in the other, %4 the hand it makes ("*8*")
        cause = tr("The best pairing counts the Gee Joon tile %1 as %2, not %3, to make %4.")
                    .arg(tile(reason.hand.first), Number(reason.hand.wildAs), Number(reason.otherWildAs),
                         handName(reason.hand));
        break;
    case ReasonKind::MakesWongGong:
        //: %1 the 6/6 or 1/1, %2 the tile it is put with, %3 the Wong or Gong they make ("Gong 19")
        cause = tr("The best pairing puts %1 with %2 to make %3.")
                    .arg(tile(reason.hand.first), tile(reason.hand.second), handName(reason.hand));
        break;
    case ReasonKind::FewerTiesLost:
        if (reason.tiedHand == paigow::WhichHand::High)
            //: %1 how much more often the other pairing's high hand loses a tie, in percentage points
            cause = tr("The other pairing's high hand, as strong but with a weaker tile, loses a tie to the "
                       "dealer %1 more often (copies go to the dealer).")
                        .arg(percentagePoints(reason.tieDifference));
        else
            //: %1 how much more often the other pairing's low hand loses a tie, in percentage points
            cause = tr("The other pairing's low hand, as strong but with a weaker tile, loses a tie to the "
                       "dealer %1 more often (copies go to the dealer).")
                        .arg(percentagePoints(reason.tieDifference));
        break;
    case ReasonKind::HighForLow:
    case ReasonKind::LowForHigh:
    case ReasonKind::BothHands:
    case ReasonKind::MoreRounds: return HandsSentence(reason, false);
    }
    //: two sentences of the coach joined: %1 what the best pairing does, %2 what
    //: that does to each hand (English puts a space between them)
    return tr("%1 %2", "a reason's two sentences").arg(cause, HandsSentence(reason, true));
}
