/*
 * Turns a settled round into a record of text and plain numbers for the history, and such a record
 * back into a round. record() reviews the round, queues its record in m_held and drains the queue
 * from the front, so a refused write leaves the rest waiting for the next call. TilesText() and
 * TilesOf() share one text format, and the outcome switches in RecordOf() and SettledRoundOf()
 * mirror each other, so each pair must change together.
 */
#include "historyrecorder.h"

#include "showdown.h"

#include <QDir>
#include <QStringList>

using namespace paigow;

// The number is the points for the two points kinds and the rank for the others. Points leaves the
// switch for the last return, so a hand worth 7 gives "points-7".
QString HandKey(const HandRanking &hand)
{
    switch (hand.kind) {
    case HandKind::GeeJoon: return QStringLiteral("gee-joon-%1").arg(hand.rank);
    case HandKind::Pair: return QStringLiteral("pair-%1").arg(hand.rank);
    case HandKind::Unmatched: return QStringLiteral("unmatched-%1").arg(hand.rank);
    case HandKind::Wong: return QStringLiteral("wong-%1").arg(hand.rank);
    case HandKind::Gong: return QStringLiteral("gong-%1").arg(hand.rank);
    case HandKind::WildPoints: return QStringLiteral("wild-points-%1").arg(hand.points);
    case HandKind::Points: break;
    }
    return QStringLiteral("points-%1").arg(hand.points);
}

QString TilesText(const SideTiles &tiles)
{
    QStringList words;
    for (const Tile &tile : tiles)
        words << QString::fromStdString(tile.text());
    return words.join(QLatin1Char(' '));
}

RoundRecord RecordOf(const SettledRound &round, const RoundReview &review, int walletAfter,
                     const QDateTime &playedAt)
{
    RoundRecord r;
    r.playedAt = playedAt.toUTC();
    r.dealNumber = round.dealNumber;
    r.stake = round.stake;
    r.playerDealt = TilesText(round.playerDealt);
    r.playerFinal = TilesText(round.playerFinal);
    r.dealerFinal = TilesText(round.dealerFinal);
    r.chosenPairing = review.chosen;
    // An invalid review is kept as -1 with nothing given away, so it reads as unknown and not as
    // pairing 0.
    r.bestPairing = review.valid ? review.best : -1;
    r.playedBest = review.playedBest();
    r.givenAwayCents = review.valid ? review.givenAwayCents() : 0;
    // The result is told from the dealer's side, the outcome from the player's: a dealer who
    // concedes is a win here.
    switch (round.play.result) {
    case DealerResult::Concedes: r.outcome = RoundOutcome::Win; break;
    case DealerResult::Pushes: r.outcome = RoundOutcome::Push; break;
    case DealerResult::Wins: r.outcome = RoundOutcome::Loss; break;
    }
    // The settlement counts the stake handed back, so the stake comes off: a settlement of 0 on a
    // stake of 10 gives a net of -10.
    r.net = SettlementFor(round.play.result, round.stake) - round.stake;
    r.walletAfter = walletAfter;
    r.playerHigh = HandKey(RankHand(HandAt(round.playerFinal, kHighHandFirst)));
    r.playerLow = HandKey(RankHand(HandAt(round.playerFinal, kLowHandFirst)));
    r.dealerHigh = HandKey(RankHand(HandAt(round.dealerFinal, kHighHandFirst)));
    r.dealerLow = HandKey(RankHand(HandAt(round.dealerFinal, kLowHandFirst)));
    return r;
}

namespace {

// One bad tile discards the whole side: "6/6 1/1 5/5" has too few parts, "6/" has a half that is
// no number, and "7/1" lies outside 1 to 6.
std::optional<SideTiles> TilesOf(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != kTilesPerSide)
        return std::nullopt;
    SideTiles tiles{};
    for (int i = 0; i < kTilesPerSide; ++i) {
        const QStringList halves = parts[i].split(QLatin1Char('/'));
        bool okFirst = false, okSecond = false;
        const int first = halves.size() == 2 ? halves[0].toInt(&okFirst) : 0;
        const int second = halves.size() == 2 ? halves[1].toInt(&okSecond) : 0;
        if (!okFirst || !okSecond || first < 1 || first > 6 || second < 1 || second > 6)
            return std::nullopt;
        tiles[i] = Tile(first, second);
    }
    return tiles;
}

} // namespace

std::optional<SettledRound> SettledRoundOf(const RoundRecord &record)
{
    const std::optional<SideTiles> dealt = TilesOf(record.playerDealt);
    const std::optional<SideTiles> final = TilesOf(record.playerFinal);
    const std::optional<SideTiles> dealer = TilesOf(record.dealerFinal);
    // The pairing comes from a stored record, so its range is checked before it is narrowed and
    // used: -1 gives no round.
    if (!dealt || !final || !dealer || record.chosenPairing < 0 || record.chosenPairing >= kArrangements)
        return std::nullopt;
    SettledRound round;
    round.stake = static_cast<int16_t>(record.stake);
    round.dealNumber = record.dealNumber;
    round.playerDealt = *dealt;
    round.playerArrangement = static_cast<int16_t>(record.chosenPairing);
    round.playerFinal = *final;
    round.dealerFinal = *dealer;
    switch (record.outcome) {
    case RoundOutcome::Win: round.play.result = DealerResult::Concedes; break;
    case RoundOutcome::Push: round.play.result = DealerResult::Pushes; break;
    case RoundOutcome::Loss: round.play.result = DealerResult::Wins; break;
    }
    return round;
}

HistoryRecorder::HistoryRecorder(HandHistory &history)
    : m_history(history)
{
}

void HistoryRecorder::follow(Table &table)
{
    // The table settles the wallet before it calls its listeners.
    table.onRoundSettled([this, &table](const SettledRound &round) { record(round, table.wallet()); });
}

bool HistoryRecorder::record(const SettledRound &round, int walletAfter)
{
    // A history only read was told of when it opened.
    if (!m_history.isWritable())
        return false;
    // The time is taken now, so a round held back keeps the time it was settled and not the time
    // it was finally written.
    m_held.append(RecordOf(round, ReviewRound(round), walletAfter, QDateTime::currentDateTimeUtc()));
    // Oldest first, so the rounds keep the order they were played in.
    while (!m_held.isEmpty()) {
        // Stops at the first refusal, since trying the later rounds would write them ahead of this
        // one. A round leaves the queue only after its write succeeded.
        if (!m_history.record(m_held.first()))
            break;
        m_held.removeFirst();
    }
    if (m_held.isEmpty())
        return true;
    // Counts calls that left rounds held, not rounds: three refusals followed by a success leave 3
    // here and an empty queue.
    ++m_failedWrites;
    // m_told is set only when there is someone to tell, so a failure before onWriteFailed() was
    // called does not use up the one message.
    if (!m_told && m_tell) {
        m_told = true;
        m_tell(tr("The round just played could not be written to the hand history %1.\n\nThe game goes "
                  "on. It holds on to the rounds not yet written and writes them with the next round "
                  "the history takes; rounds still held when the game ends are not kept.")
                   .arg(QDir::toNativeSeparators(m_history.path())));
    }
    return false;
}
