// A monkey at the table: thousands of random keys, button clicks and menu
// commands on the table window, the shoe dealing from a seeded shuffle of the
// 32 tiles and the message box answered Yes or No at random. After every step
// the wallet and the stake must be where the round's rules put them (a stake
// moves money from the wallet to the bet, a settlement pays by the dealer's
// play worked out by the rules written a second time, a reset gives $500), the wallet line
// must say so, the enabled commands must match the state of the round, and a
// step whose button was disabled must change nothing at all. When the player
// goes broke the table ends; the monkey checks the ending and sits down at a
// fresh table.
//
// Every run prints its seed. ZANT_MONKEY_SEED=<seed> replays one seed and
// ZANT_MONKEY_STEPS=<n> sets the steps per seed.
#include "assets/assets.h"
#include "fakes.h"
#include "hint/hintdialog.h"
#include "reference.h"
#include "rules/showdown.h"
#include "rules/table.h"
#include "table/tablewindow.h"
#include "words/gamewords.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using paigow::Side;
using paigow::SideTiles;

namespace {

constexpr int kDefaultSteps = 5000;
constexpr std::array<uint32_t, 3> kDefaultSeeds{20240611u, 7919u, 3141592653u};

constexpr int kSetSize = 32;
constexpr int kTilesPerDeal = 2 * paigow::kTilesPerSide;
constexpr int kStakeStep = 5;
constexpr int16_t kWalletCeiling = INT16_MAX;

// How often a fresh table starts with a thin wallet, so that the broke
// ending comes round often; and the largest such wallet.
constexpr int kThinWalletPercent = 40;
constexpr int kThinWalletMost = 60;
// Now and then the player leaves for a fresh table between rounds.
constexpr int kLeavePerMille = 4;

// A run of this many Noes to the same question ends with a Yes, so that the
// gambling question cannot keep a step going for ever.
constexpr int kMostNoes = 6;

// The steps kept for the report when a check fails.
constexpr size_t kHistory = 12;

// How many passes of the event loop the monkey waits for the hint dialog.
constexpr int kHintTries = 100;

using paigow::testing::Halves;
using paigow::testing::Intent;
using paigow::testing::Said;

// The generator's output is fixed by the standard and the draws below use it
// directly, so a seed replays the same run with any standard library.
class Random
{
public:
    explicit Random(uint32_t seed)
        : m_engine(seed)
    {
    }
    int below(int n) { return static_cast<int>(m_engine() % static_cast<uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::mt19937 m_engine;
};

// The shoe: each shuffle lays the 32 tiles out in a new random order and the
// deals take them from the front, handing the halves over in either order.
class ShuffledShoe final : public paigow::testing::ScriptedShoe
{
public:
    explicit ShuffledShoe(Random &random)
    {
        onShuffle = [this, &random] {
            order.clear();
            for (const paigow::Tile &tile : paigow::testing::ChineseSetTiles())
                order.push_back({tile.low, tile.high});
            for (int i = kSetSize - 1; i > 0; --i)
                std::swap(order[i], order[random.below(i + 1)]);
            for (Halves &tile : order)
                if (random.chance(50))
                    std::swap(tile.first, tile.second);
            pieces.assign(order.begin(), order.end());
        };
    }
    int dealtCount() const { return static_cast<int>(order.size() - pieces.size()); }
    std::vector<Halves> order; // this shuffle's tiles, as handed over
};

// The player at the message box: Yes or No at random to a question, though
// never more than a few Noes running.
class RandomDialogue final : public paigow::testing::ScriptedDialogue
{
public:
    explicit RandomDialogue(Random &random)
    {
        decide = [this, &random](Intent) {
            const bool no = m_noes < kMostNoes && random.chance(50);
            m_noes = no ? m_noes + 1 : 0;
            return !no;
        };
    }

private:
    int m_noes = 0;
};

// The eight buttons down the table's edge, in this order.
enum Button { Bet0, Bet1, Bet2, Bet3, Bet4, Deal, Arrange, Done, ButtonCount };
constexpr std::array<const char *, ButtonCount> kButtonNames{"betButton0",    "betButton1", "betButton2",
                                                             "betButton3",    "betButton4", "dealButton",
                                                             "arrangeButton", "doneButton"};

// What a step asks of the table.
enum class Command { Nothing, Bet, Deal, Arrange, Done, Reset, Hint, TileRank, RankingTips };

struct MenuItem {
    const char *name;
    Command command;
    int index; // the bet's index, for the Bet menu
};
constexpr std::array<MenuItem, 13> kMenuItems{{
    {"betAction0", Command::Bet, 0},
    {"betAction1", Command::Bet, 1},
    {"betAction2", Command::Bet, 2},
    {"betAction3", Command::Bet, 3},
    {"betAction4", Command::Bet, 4},
    {"dealAction", Command::Deal, 0},
    {"arrangeAction", Command::Arrange, 0},
    {"doneAction", Command::Done, 0},
    {"resetWalletAction", Command::Reset, 0},
    {"tileRankAction", Command::TileRank, 0},
    {"rankingTipsAction", Command::RankingTips, 0},
    // Twice as likely as the others: the toggles act at any moment.
    {"tileRankAction", Command::TileRank, 0},
    {"rankingTipsAction", Command::RankingTips, 0},
}};
// The menu items whose enabled state follows a button, in Button order, then
// Reset Wallet and Hint.
constexpr std::array<const char *, ButtonCount + 2> kFollowingItems{
    "betAction0", "betAction1",    "betAction2", "betAction3",        "betAction4",
    "dealAction", "arrangeAction", "doneAction", "resetWalletAction", "hintAction"};

constexpr const char *kGameKeys = "12345dDaA";
constexpr const char *kHintKeys = "hH";
// Characters that are no command; a space clicks the focused button.
constexpr const char *kOtherKeys = "0678 9bcxzqQ-=/,BSZ ";

// Everything the table holds and the window shows, to tell what a step
// changed.
struct Snapshot {
    int16_t wallet = 0;
    int16_t bet = 0;
    QString walletText, dealerText, playerText;
    bool dealerSettled = false, playerSettled = false;
    QStringList tips;
    std::array<bool, ButtonCount> buttons{};
    std::array<bool, kFollowingItems.size()> items{};
    bool betMenu = false;
    SideTiles playerTiles{}, dealerTiles{};
    int16_t playerArrangement = 0;
    int16_t dealerArrangement = 0;
    bool playerUp = false;
    bool dealerUp = false;
    bool tileRank = false;
    bool rankingTips = false;
    bool ended = false;
    int shuffles = 0;
    size_t prompts = 0;
    int endings = 0;
    uint32_t settled = 0;

    bool operator==(const Snapshot &) const = default;

    SideTiles player() const { return playerTiles; }
    SideTiles dealer() const { return dealerTiles; }
};

bool sameTiles(const SideTiles &a, const SideTiles &b)
{
    return a == b;
}

QString tilesText(const SideTiles &tiles)
{
    QStringList parts;
    for (int i = 0; i < paigow::kTilesPerSide; ++i)
        parts << QString::fromStdString(tiles[i].text());
    return parts.join(QLatin1Char(' '));
}

QString walletLine(int wallet, int bet)
{
    return QStringLiteral("Wallet: $%1   Bet: $%2").arg(wallet).arg(bet);
}

// What the wallet gets back at the showdown for a stake already taken from
// it: the stake and as much again less the house's $1 on a win, the stake on
// a push, nothing on a loss.
int settlementFor(paigow::DealerResult result, int16_t bet)
{
    if (result == paigow::DealerResult::Concedes)
        return 2 * bet - 1;
    if (result == paigow::DealerResult::Pushes)
        return bet;
    return 0;
}

struct Tally {
    int steps = 0;
    int keys = 0;
    int clicks = 0;
    int menus = 0;
    int disabledTries = 0;
    int ignoredStakes = 0;
    int deals = 0;
    int settled = 0;
    int wins = 0;
    int pushes = 0;
    int losses = 0;
    int resets = 0;
    int declinedResets = 0;
    int hintsUsed = 0;
    int hintsCancelled = 0;
    int brokeEndings = 0;
    int tables = 0;
};

} // namespace

class tst_Monkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomPlayKeepsTheMoneyAndTheCommandsRight_data();
    void randomPlayKeepsTheMoneyAndTheCommandsRight();

private:
    // The round as the rules say it stands, kept apart from the table.
    struct Model {
        enum class Phase { Betting, Arranging, Ended };
        int16_t wallet = paigow::kStartingWallet;
        int16_t bet = 0;
        Phase phase = Phase::Betting;
        bool dealEnabled = false;
    };

    struct Step {
        enum class Kind { Key, Click, Menu } kind = Kind::Key;
        char key = 0;
        int button = 0;
        int item = 0;
        QString text() const;
    };

    void sitDown();
    Step pickStep();
    void take(const Step &step, Command command, int index, bool enabled);
    void answerHint();
    void answerHintWhenUp(int generation, bool use, int row, int triesLeft);
    Snapshot snapshot() const;
    void resolve(const Step &step, const Snapshot &before, Command &command, int &index, bool &enabled) const;

    // Each records the first thing found wrong in m_failure.
    void expectResult(Command command, int index, bool enabled, const Snapshot &before,
                      const Snapshot &after);
    void expectBet(int index, const Snapshot &before, const Snapshot &after);
    void expectDeal(const Snapshot &before, const Snapshot &after);
    void expectDone(const Snapshot &before, const Snapshot &after);
    void expectReset(const Snapshot &before, const Snapshot &after);
    void expectHint(const Snapshot &before, const Snapshot &after);
    void expectInvariants(const Snapshot &now);
    bool expect(bool condition, const QString &what);

    QPushButton *button(int which) const;
    QAction *action(const char *name) const;
    QWidget *focused() const;

    std::unique_ptr<Random> m_random;
    std::unique_ptr<ShuffledShoe> m_shoe;
    std::unique_ptr<RandomDialogue> m_dialogue;
    std::unique_ptr<TableWindow> m_window;
    int m_endings = 0;
    uint32_t m_settled = 0;
    paigow::SettledRound m_lastRound;
    Model m_model;
    Tally m_tally;
    int m_hintChoice = -1;
    bool m_hintShown = false;
    int m_hintGeneration = 0;
    QString m_failure;
};

namespace {

QtMessageHandler g_testHandler = nullptr;

// The offscreen platform says at every dialog that it cannot pass size
// hints on; thousands of steps would bury the report under that line.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("propagateSizeHints")))
        return;
    g_testHandler(type, context, message);
}

} // namespace

void tst_Monkey::initTestCase()
{
    initGameAssets();
    g_testHandler = qInstallMessageHandler(quietHandler);
}

QString tst_Monkey::Step::text() const
{
    switch (kind) {
    case Kind::Key:
        return key == ' ' ? QStringLiteral("key space") : QStringLiteral("key '%1'").arg(QLatin1Char(key));
    case Kind::Click: return QStringLiteral("click %1").arg(QLatin1String(kButtonNames[button]));
    case Kind::Menu: return QStringLiteral("menu %1").arg(QLatin1String(kMenuItems[item].name));
    }
    return QString();
}

QPushButton *tst_Monkey::button(int which) const
{
    auto *found = m_window->findChild<QPushButton *>(QLatin1String(kButtonNames[which]));
    if (!found)
        qFatal("no button named %s", kButtonNames[which]);
    return found;
}

QAction *tst_Monkey::action(const char *name) const
{
    auto *found = m_window->findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no menu item named %s", name);
    return found;
}

QWidget *tst_Monkey::focused() const
{
    return m_window->focusWidget() ? m_window->focusWidget() : m_window.get();
}

bool tst_Monkey::expect(bool condition, const QString &what)
{
    if (!condition && m_failure.isEmpty())
        m_failure = what;
    return condition;
}

// A fresh table: a new window over a new shoe and message box, sometimes
// with a thin wallet so that going broke is never far off.
void tst_Monkey::sitDown()
{
    m_window.reset();
    m_shoe = std::make_unique<ShuffledShoe>(*m_random);
    m_dialogue = std::make_unique<RandomDialogue>(*m_random);
    m_window = std::make_unique<TableWindow>(*m_shoe, *m_dialogue);
    m_endings = 0;
    m_settled = 0;
    connect(m_window.get(), &TableWindow::gameEnded, this, [this] { ++m_endings; });
    m_window->table().onRoundSettled([this](const paigow::SettledRound &round) {
        ++m_settled;
        m_lastRound = round;
    });
    m_window->open();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(m_shoe->setsAdded, 1);
    m_model = Model{};
    if (m_random->chance(kThinWalletPercent)) {
        m_model.wallet = static_cast<int16_t>(paigow::kMinimumStake
                                              + m_random->below(kThinWalletMost - paigow::kMinimumStake + 1));
        m_window->table().setWalletForTesting(m_model.wallet);
    }
    ++m_tally.tables;
}

tst_Monkey::Step tst_Monkey::pickStep()
{
    Step step;
    const int roll = m_random->below(100);
    if (roll < 45) {
        step.kind = Step::Kind::Key;
        const int which = m_random->below(100);
        const char *from = which < 70 ? kGameKeys : which < 73 ? kHintKeys : kOtherKeys;
        step.key = from[m_random->below(static_cast<int>(std::strlen(from)))];
    } else if (roll < 80) {
        step.kind = Step::Kind::Click;
        step.button = m_random->below(ButtonCount);
    } else {
        step.kind = Step::Kind::Menu;
        step.item = m_random->below(static_cast<int>(kMenuItems.size()));
    }
    return step;
}

Snapshot tst_Monkey::snapshot() const
{
    const paigow::Table &table = m_window->table();
    Snapshot s;
    s.wallet = table.wallet();
    s.bet = table.bet();
    const auto text
        = [this](const char *name) { return m_window->findChild<QLabel *>(QLatin1String(name))->text(); };
    s.walletText = text("walletLine");
    s.dealerText = text("dealerLine");
    s.playerText = text("playerLine");
    s.dealerSettled = table.rankLine(Side::Dealer).settled;
    s.playerSettled = table.rankLine(Side::Player).settled;
    for (const char *side : {"playerTile", "dealerTile"})
        for (int i = 0; i < paigow::kTilesPerSide; ++i)
            s.tips << m_window->findChild<QWidget *>(QLatin1String(side) + QString::number(i))->toolTip();
    for (int b = 0; b < ButtonCount; ++b)
        s.buttons[b] = button(b)->isEnabled();
    for (size_t i = 0; i < kFollowingItems.size(); ++i)
        s.items[i] = action(kFollowingItems[i])->isEnabled();
    s.betMenu = m_window->findChild<QMenu *>(QStringLiteral("betMenu"))->menuAction()->isEnabled();
    s.playerTiles = table.tiles(Side::Player);
    s.dealerTiles = table.tiles(Side::Dealer);
    s.playerArrangement = table.arrangement(Side::Player);
    s.dealerArrangement = table.arrangement(Side::Dealer);
    s.playerUp = table.faceUp(Side::Player);
    s.dealerUp = table.faceUp(Side::Dealer);
    s.tileRank = action("tileRankAction")->isChecked();
    s.rankingTips = action("rankingTipsAction")->isChecked();
    s.ended = table.hasEnded();
    s.shuffles = m_shoe->shuffles;
    s.prompts = m_dialogue->said.size();
    s.endings = m_endings;
    s.settled = m_settled;
    return s;
}

// Which command a step asks for, and whether the button (or menu item) that
// governs it was enabled just before.
void tst_Monkey::resolve(const Step &step, const Snapshot &before, Command &command, int &index,
                         bool &enabled) const
{
    command = Command::Nothing;
    index = 0;
    enabled = true;
    const auto fromButton = [&](int b) {
        enabled = before.buttons[b];
        if (b <= Bet4) {
            command = Command::Bet;
            index = b;
        } else {
            command = b == Deal ? Command::Deal : b == Arrange ? Command::Arrange : Command::Done;
        }
    };
    switch (step.kind) {
    case Step::Kind::Click: fromButton(step.button); break;
    case Step::Kind::Menu: {
        const MenuItem &item = kMenuItems[step.item];
        command = item.command;
        index = item.index;
        enabled = action(item.name)->isEnabled();
        break;
    }
    case Step::Kind::Key:
        switch (step.key) {
        case '1':
        case '2':
        case '3':
        case '4':
        case '5': fromButton(step.key - '1'); break;
        case 'd':
        case 'D':
            // Deal when it may; otherwise Done when that may.
            fromButton(before.buttons[Deal] ? Deal : Done);
            break;
        case 'a':
        case 'A': fromButton(Arrange); break;
        case 'h':
        case 'H':
            command = Command::Hint;
            enabled = action("hintAction")->isEnabled();
            break;
        case ' ':
            // Space presses whichever of the buttons has the focus.
            for (int b = 0; b < ButtonCount; ++b)
                if (focused() == button(b))
                    fromButton(b);
            break;
        default: break;
        }
        break;
    }
}

void tst_Monkey::take(const Step &step, Command command, int index, bool enabled)
{
    Q_UNUSED(index);
    m_hintShown = false;
    m_hintChoice = -1;
    switch (step.kind) {
    case Step::Kind::Key:
        ++m_tally.keys;
        // The player types into the table, clicking it first if another
        // window (the hint, just closed) took the focus.
        if (!m_window->isActiveWindow()) {
            m_window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        }
        if (command == Command::Hint && enabled)
            answerHint();
        QTest::keyClick(focused(), step.key);
        break;
    case Step::Kind::Click:
        ++m_tally.clicks;
        QTest::mouseClick(button(step.button), Qt::LeftButton);
        break;
    case Step::Kind::Menu:
        ++m_tally.menus;
        action(kMenuItems[step.item].name)->trigger();
        break;
    }
}

// The hint waits in a dialog of its own: as soon as it is up, pick a pairing
// there or cancel. Only the latest request answers, and it gives up when no
// dialog comes, so that it cannot act on a later step.
void tst_Monkey::answerHint()
{
    const bool use = m_random->chance(60);
    const int row = m_random->below(paigow::kArrangements);
    answerHintWhenUp(++m_hintGeneration, use, row, kHintTries);
}

void tst_Monkey::answerHintWhenUp(int generation, bool use, int row, int triesLeft)
{
    QTimer::singleShot(0, this, [this, generation, use, row, triesLeft] {
        if (generation != m_hintGeneration)
            return;
        auto *hint = qobject_cast<HintDialog *>(QApplication::activeModalWidget());
        if (!hint) {
            if (triesLeft > 0)
                answerHintWhenUp(generation, use, row, triesLeft - 1);
            return;
        }
        ++m_hintGeneration;
        m_hintShown = true;
        auto *cancel = hint->findChild<QPushButton *>(QStringLiteral("cancelButton"));
        auto *useButton = hint->findChild<QPushButton *>(QStringLiteral("useButton"));
        if (use && hint->rowCount() == paigow::kArrangements && useButton->isEnabled()) {
            hint->findChild<QTableWidget *>(QStringLiteral("pairings"))->selectRow(row);
            m_hintChoice = row;
            QTest::mouseClick(useButton, Qt::LeftButton);
        } else {
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        // Never leave the monkey waiting on a dialog.
        if (hint->isVisible()) {
            m_hintChoice = -2;
            hint->reject();
        }
    });
}

// ---- what each step may do ------------------------------------------------

void tst_Monkey::expectResult(Command command, int index, bool enabled, const Snapshot &before,
                              const Snapshot &after)
{
    if (command == Command::Nothing || !enabled) {
        if (command != Command::Nothing)
            ++m_tally.disabledTries;
        expect(after == before,
               command == Command::Nothing ? QStringLiteral("a step that is no command changed the table")
                                           : QStringLiteral("a command acted while its button was disabled"));
        return;
    }
    switch (command) {
    case Command::Nothing: break;
    case Command::Bet: expectBet(index, before, after); break;
    case Command::Deal: expectDeal(before, after); break;
    case Command::Arrange: {
        // The next pairing that does not play alike with the one shown.
        const SideTiles dealt = paigow::DealtOrder(before.player(), before.playerArrangement);
        const int next = paigow::reference::NextArranged(dealt, before.playerArrangement);
        SideTiles tiles = before.player();
        int16_t arrangement = before.playerArrangement;
        while (arrangement != next)
            paigow::NextArrangement(arrangement, tiles);
        expect(after.playerArrangement == next,
               QStringLiteral("Arrange went from pairing %1 to %2")
                   .arg(before.playerArrangement)
                   .arg(after.playerArrangement));
        expect(sameTiles(after.player(), tiles),
               QStringLiteral("Arrange left %1, not %2").arg(tilesText(after.player()), tilesText(tiles)));
        expect(sameTiles(after.dealer(), before.dealer()),
               QStringLiteral("Arrange moved the dealer's tiles"));
        expect(after.wallet == before.wallet && after.bet == before.bet,
               QStringLiteral("Arrange moved money"));
        break;
    }
    case Command::Done: expectDone(before, after); break;
    case Command::Reset: expectReset(before, after); break;
    case Command::Hint: expectHint(before, after); break;
    case Command::TileRank:
    case Command::RankingTips: {
        const bool rank = command == Command::TileRank;
        expect(after.tileRank == (rank ? !before.tileRank : before.tileRank)
                   && after.rankingTips == (rank ? before.rankingTips : !before.rankingTips),
               QStringLiteral("a View item did not toggle its own check mark alone"));
        expect(after.wallet == before.wallet && after.bet == before.bet && after.buttons == before.buttons
                   && sameTiles(after.player(), before.player()) && after.shuffles == before.shuffles,
               QStringLiteral("a View item changed the round"));
        break;
    }
    }
}

void tst_Monkey::expectBet(int index, const Snapshot &before, const Snapshot &after)
{
    const int stake = (index + 1) * kStakeStep;
    if (m_model.bet + stake > paigow::kMaximumBet || m_model.wallet < stake) {
        ++m_tally.ignoredStakes;
        expect(after == before,
               QStringLiteral("a stake of $%1 was taken with $%2 on the table and $%3 in the wallet")
                   .arg(stake)
                   .arg(m_model.bet)
                   .arg(m_model.wallet));
        return;
    }
    // The stake moves from the wallet to the bet.
    m_model.wallet = static_cast<int16_t>(m_model.wallet - stake);
    m_model.bet = static_cast<int16_t>(m_model.bet + stake);
    m_model.dealEnabled = true;

    // A stake the wallet covers is always played, however little it leaves.
    expect(after.prompts == before.prompts && after.endings == before.endings,
           QStringLiteral("a stake that left $%1 ended the game").arg(m_model.wallet));
    if (m_model.bet == paigow::kMaximumBet) {
        expectDeal(before, after);
        return;
    }
    expect(!after.playerUp && !after.dealerUp, QStringLiteral("a stake left tiles face up"));
    for (const QString &tip : after.tips)
        expect(tip.isEmpty(), QStringLiteral("a stake left a tool tip on a face-down tile"));
    expect(after.shuffles == before.shuffles, QStringLiteral("a stake under $25 dealt"));
    expect(after.dealerText == before.dealerText && after.playerText == before.playerText,
           QStringLiteral("a stake rewrote the rank lines before the deal"));
}

void tst_Monkey::expectDeal(const Snapshot &before, const Snapshot &after)
{
    ++m_tally.deals;
    m_model.phase = Model::Phase::Arranging;
    m_model.dealEnabled = false;
    expect(after.shuffles == before.shuffles + 1, QStringLiteral("a deal did not shuffle once"));
    expect(m_shoe->dealtCount() == kTilesPerDeal,
           QStringLiteral("a deal took %1 tiles from the shoe").arg(m_shoe->dealtCount()));
    // Player, dealer, player, dealer ...; each tile low half first.
    SideTiles player, dealer;
    for (int i = 0; i < paigow::kTilesPerSide; ++i) {
        for (auto [tiles, n] : {std::pair{&player, 2 * i}, std::pair{&dealer, 2 * i + 1}}) {
            const Halves tile = m_shoe->order[n];
            (*tiles)[i].low = std::min(tile.first, tile.second);
            (*tiles)[i].high = std::max(tile.first, tile.second);
        }
    }
    expect(sameTiles(after.player(), player),
           QStringLiteral("the player holds %1, dealt %2").arg(tilesText(after.player()), tilesText(player)));
    expect(sameTiles(after.dealer(), dealer),
           QStringLiteral("the dealer holds %1, dealt %2").arg(tilesText(after.dealer()), tilesText(dealer)));
    expect(after.playerArrangement == 0 && after.dealerArrangement == 0,
           QStringLiteral("a deal did not start both sides at the first pairing"));
    expect(after.playerUp && !after.dealerUp, QStringLiteral("a deal did not show the player's tiles alone"));
    expect(after.dealerText.isEmpty() && !after.dealerSettled && !after.playerSettled,
           QStringLiteral("a deal left the last round's outcome standing"));
    expect(after.playerText.startsWith(QStringLiteral("Player has ")) == after.tileRank,
           QStringLiteral("the player's line after the deal does not follow Tile Rank: \"%1\"")
               .arg(after.playerText));
}

void tst_Monkey::expectDone(const Snapshot &before, const Snapshot &after)
{
    // The showdown by the rules written a second time: the player's stronger
    // hand goes up, then the dealer picks its pairing from the tiles in the
    // order it was dealt them.
    const SideTiles dealt = paigow::DealtOrder(before.player(), before.playerArrangement);
    const paigow::reference::Split playerSplit = paigow::reference::Pairing(dealt, before.playerArrangement);
    const paigow::DealerPlay expectedPlay = paigow::reference::PlayOf(playerSplit, before.dealer());
    const paigow::reference::Split dealerSplit
        = paigow::reference::Pairing(before.dealer(), expectedPlay.arrangement);
    const SideTiles player{playerSplit.low.a, playerSplit.low.b, playerSplit.high.a, playerSplit.high.b};
    const SideTiles dealer{dealerSplit.low.a, dealerSplit.low.b, dealerSplit.high.a, dealerSplit.high.b};
    const int play = static_cast<int>(expectedPlay.result);

    const int owed = settlementFor(expectedPlay.result, m_model.bet);
    const int settled = std::min<int>(m_model.wallet + owed, kWalletCeiling);
    m_model.wallet = static_cast<int16_t>(settled);
    m_model.bet = 0;
    m_model.phase = Model::Phase::Betting;
    m_model.dealEnabled = false;
    ++m_tally.settled;
    const bool win = expectedPlay.result == paigow::DealerResult::Concedes;
    const bool push = expectedPlay.result == paigow::DealerResult::Pushes;
    ++(win ? m_tally.wins : push ? m_tally.pushes : m_tally.losses);

    expect(sameTiles(after.player(), player),
           QStringLiteral("the player's hands after Done are %1, not %2")
               .arg(tilesText(after.player()), tilesText(player)));
    expect(sameTiles(after.dealer(), dealer),
           QStringLiteral("the dealer played %1, not %2 (play %3)")
               .arg(tilesText(after.dealer()), tilesText(dealer))
               .arg(play));
    expect(after.playerUp && after.dealerUp, QStringLiteral("the showdown left tiles face down"));
    expect(after.settled == before.settled + 1 && m_lastRound.play == expectedPlay
               && m_lastRound.stake == before.bet,
           QStringLiteral("the settled round is not the one played"));
    const QString dealerEnd = win ? QStringLiteral(" - Lose")
        : push                    ? QStringLiteral(" - Push")
                                  : QStringLiteral(" - Winner");
    const QString playerEnd = win ? QStringLiteral(" - WINNER")
        : push                    ? QStringLiteral(" - PUSH")
                                  : QStringLiteral(" - LOSE");
    expect(after.dealerText.startsWith(QStringLiteral("Dealer has ")) && after.dealerText.endsWith(dealerEnd)
               && after.playerText.startsWith(QStringLiteral("Player has "))
               && after.playerText.endsWith(playerEnd),
           QStringLiteral("the outcome of play %1 reads \"%2\" / \"%3\"")
               .arg(play)
               .arg(after.dealerText, after.playerText));
    expect(after.dealerSettled && after.playerSettled, QStringLiteral("the outcome is not frozen"));

    // Back to betting: a wallet that cannot cover the smallest stake ends
    // the game here, and only here.
    const bool broke = m_model.wallet < paigow::kMinimumStake;
    if (broke)
        m_model.phase = Model::Phase::Ended;
    expect(after.prompts == before.prompts + (broke ? 1 : 0)
               && (!broke || m_dialogue->said.back().intent == Intent::BrokeEnding),
           QStringLiteral("a round settled at $%1 %2 the broke message")
               .arg(m_model.wallet)
               .arg(broke ? QStringLiteral("without") : QStringLiteral("with")));
    expect(after.endings == before.endings + (broke ? 1 : 0),
           QStringLiteral("the game %1 after a round settled at $%2")
               .arg(broke ? QStringLiteral("did not end") : QStringLiteral("ended"))
               .arg(m_model.wallet));
}

void tst_Monkey::expectReset(const Snapshot &before, const Snapshot &after)
{
    const std::vector<Said> &asked = m_dialogue->said;
    size_t next = before.prompts;
    const auto prompt = [&](size_t i) -> const Said * { return i < asked.size() ? &asked[i] : nullptr; };
    if (m_model.wallet > paigow::kStartingWallet) {
        const Said *confirm = prompt(next++);
        if (!expect(confirm && confirm->intent == Intent::ConfirmWalletReset,
                    QStringLiteral("Reset Wallet over $500 asked no confirmation")))
            return;
        if (!confirm->answer) {
            ++m_tally.declinedResets;
            Snapshot expected = before;
            expected.prompts = after.prompts;
            expect(after.prompts == next && after == expected,
                   QStringLiteral("Reset Wallet answered No changed the table"));
            return;
        }
    }
    // The question returns for as long as the answer is No.
    for (;;) {
        const Said *question = prompt(next++);
        if (!expect(question && question->intent == Intent::GamblingQuestion,
                    QStringLiteral("Reset Wallet did not ask the gambling question")))
            return;
        if (question->answer)
            break;
    }
    const Said *help = prompt(next++);
    expect(help && help->intent == Intent::HelpLine && asked.size() == next,
           QStringLiteral("Reset Wallet did not end with the help line"));
    ++m_tally.resets;
    // A stake on the table is dropped, not paid back.
    m_model.wallet = paigow::kStartingWallet;
    m_model.bet = 0;
    m_model.dealEnabled = false;
    expect(after.shuffles == before.shuffles, QStringLiteral("Reset Wallet dealt"));
}

void tst_Monkey::expectHint(const Snapshot &before, const Snapshot &after)
{
    if (!expect(m_hintShown, QStringLiteral("the hint did not open its dialog while arranging")))
        return;
    if (!expect(m_hintChoice != -2, QStringLiteral("the hint dialog stayed open after a choice")))
        return;
    if (m_hintChoice < 0) {
        ++m_tally.hintsCancelled;
        expect(after == before, QStringLiteral("a cancelled hint changed the table"));
        return;
    }
    ++m_tally.hintsUsed;
    SideTiles tiles = before.player();
    int16_t arrangement = before.playerArrangement;
    while (arrangement != m_hintChoice)
        paigow::NextArrangement(arrangement, tiles);
    expect(after.playerArrangement == m_hintChoice && sameTiles(after.player(), tiles),
           QStringLiteral("the hint arranged to pairing %1, not %2")
               .arg(after.playerArrangement)
               .arg(m_hintChoice));
    expect(after.wallet == before.wallet && after.bet == before.bet && after.buttons == before.buttons
               && after.shuffles == before.shuffles,
           QStringLiteral("the hint changed more than the pairing"));
}

// What must hold after any step.
void tst_Monkey::expectInvariants(const Snapshot &now)
{
    expect(now.wallet == m_model.wallet && now.bet == m_model.bet,
           QStringLiteral("the table holds $%1 and bets $%2; the rules say $%3 and $%4")
               .arg(now.wallet)
               .arg(now.bet)
               .arg(m_model.wallet)
               .arg(m_model.bet));
    expect(now.walletText == walletLine(m_model.wallet, m_model.bet),
           QStringLiteral("the wallet line reads \"%1\"").arg(now.walletText));
    expect(now.ended == (m_model.phase == Model::Phase::Ended),
           QStringLiteral("the table has%1 ended").arg(now.ended ? QString() : QStringLiteral(" not")));

    const bool betting = m_model.phase == Model::Phase::Betting;
    const bool arranging = m_model.phase == Model::Phase::Arranging;
    std::array<bool, ButtonCount> buttons{};
    // A stake is offered while it keeps the bet within $25 and the wallet
    // covers it.
    for (int b = Bet0; b <= Bet4; ++b) {
        const int stake = 5 * (b - Bet0 + 1);
        buttons[b] = betting && m_model.bet + stake <= 25 && m_model.wallet >= stake;
    }
    buttons[Deal] = betting && m_model.dealEnabled;
    buttons[Arrange] = arranging;
    buttons[Done] = arranging;
    expect(now.buttons == buttons, QStringLiteral("the enabled buttons do not fit the round"));
    for (int b = 0; b < ButtonCount; ++b)
        expect(now.items[b] == now.buttons[b],
               QStringLiteral("%1 and its menu item disagree").arg(QLatin1String(kButtonNames[b])));
    expect(now.items[ButtonCount] == betting,
           QStringLiteral("Reset Wallet is not enabled exactly while betting"));
    expect(now.items[ButtonCount + 1] == arranging,
           QStringLiteral("Hint is not enabled exactly while arranging"));
    expect(now.betMenu == betting, QStringLiteral("the Bet menu is not enabled exactly while betting"));

    // The window shows what the table holds.
    const paigow::Table &table = m_window->table();
    // The window shows what the table holds, as far as the View settings say:
    // an unsettled line only with Tile Rank, tool tips only with Ranking Tips.
    const auto shownLine = [&](Side side) {
        const paigow::RankLine &line = table.rankLine(side);
        return now.tileRank || line.settled ? GameWords::rankLine(side, line) : QString();
    };
    expect(now.dealerText == shownLine(Side::Dealer) && now.playerText == shownLine(Side::Player),
           QStringLiteral("the rank lines on screen are not the table's"));
    for (int i = 0; i < paigow::kTilesPerSide; ++i) {
        const auto tip = [&](Side side) {
            const std::optional<paigow::HandRanking> hand = table.handAt(side, i);
            return now.rankingTips && hand ? GameWords::handDescription(*hand) : QString();
        };
        expect(now.tips[i] == tip(Side::Player) && now.tips[paigow::kTilesPerSide + i] == tip(Side::Dealer),
               QStringLiteral("a tool tip on screen is not the table's"));
    }
    expect(m_shoe->overdealt == 0, QStringLiteral("the table dealt without a shuffle or past the set"));
    expect(!QApplication::activeModalWidget(), QStringLiteral("a dialog was left open"));
}

// ---- the run ----------------------------------------------------------------

void tst_Monkey::randomPlayKeepsTheMoneyAndTheCommandsRight_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<int>("steps");
    bool stepsGiven = false;
    const int steps = qEnvironmentVariableIntValue("ZANT_MONKEY_STEPS", &stepsGiven);
    const int perSeed = stepsGiven && steps > 0 ? steps : kDefaultSteps;
    bool seedGiven = false;
    const uint seed = QByteArray(qgetenv("ZANT_MONKEY_SEED")).toUInt(&seedGiven);
    if (seedGiven) {
        QTest::addRow("seed %u", seed) << seed << perSeed;
        return;
    }
    for (uint32_t each : kDefaultSeeds)
        QTest::addRow("seed %u", each) << uint(each) << perSeed;
}

void tst_Monkey::randomPlayKeepsTheMoneyAndTheCommandsRight()
{
    QFETCH(uint, seed);
    QFETCH(int, steps);
    qInfo("monkey: seed %u, %d steps (replay with ZANT_MONKEY_SEED=%u)", seed, steps, seed);
    m_random = std::make_unique<Random>(seed);
    m_tally = Tally{};
    m_failure.clear();
    sitDown();
    if (QTest::currentTestFailed())
        return;

    std::deque<QString> history;
    for (int n = 1; n <= steps; ++n) {
        const Step step = pickStep();
        const Snapshot before = snapshot();
        Command command;
        int index;
        bool enabled;
        resolve(step, before, command, index, enabled);
        take(step, command, index, enabled);
        if (QTest::currentTestFailed())
            return;
        const Snapshot after = snapshot();
        ++m_tally.steps;

        history.push_back(QStringLiteral("%1: %2 -> \"%3\"").arg(n).arg(step.text(), after.walletText));
        if (history.size() > kHistory)
            history.pop_front();

        expectResult(command, index, enabled, before, after);
        expectInvariants(after);
        if (!m_failure.isEmpty()) {
            QStringList recent(history.begin(), history.end());
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2 (%3): %4\nthe last steps:\n  %5")
                                 .arg(seed)
                                 .arg(n)
                                 .arg(step.text(), m_failure, recent.join(QStringLiteral("\n  ")))));
        }

        if (m_model.phase == Model::Phase::Ended) {
            // Nothing of the ended table acts any more; then a new table.
            ++m_tally.brokeEndings;
            const Snapshot ended = snapshot();
            QTest::keyClick(focused(), '1');
            action("resetWalletAction")->trigger();
            QVERIFY2(snapshot() == ended, "the table acted after the broke ending");
            sitDown();
            if (QTest::currentTestFailed())
                return;
        }
        if (m_model.phase == Model::Phase::Betting && m_random->below(1000) < kLeavePerMille) {
            sitDown();
            if (QTest::currentTestFailed())
                return;
        }
        // Let the window paint now and then, as it would between the
        // player's actions.
        if (n % 16 == 0)
            QCoreApplication::processEvents();
    }

    const Tally &t = m_tally;
    qInfo("monkey: %d steps (%d keys, %d clicks, %d menu items) at %d tables; %d deals, %d rounds "
          "settled (%d won, %d pushed, %d lost), %d resets, %d declined, %d hints used, %d cancelled, "
          "%d broke endings, %d commands tried while disabled, %d stakes ignored",
          t.steps, t.keys, t.clicks, t.menus, t.tables, t.deals, t.settled, t.wins, t.pushes, t.losses,
          t.resets, t.declinedResets, t.hintsUsed, t.hintsCancelled, t.brokeEndings, t.disabledTries,
          t.ignoredStakes);
    // A run long enough must have met every kind of moment, or it proved
    // less than it seems to.
    if (steps >= kDefaultSteps) {
        QVERIFY(t.settled > 0 && t.wins > 0 && t.pushes > 0 && t.losses > 0);
        QVERIFY(t.resets > 0 && t.brokeEndings > 0 && t.hintsUsed + t.hintsCancelled > 0);
        // A stake the table cannot take is disabled, so none is tried
        // enabled and ignored.
        QVERIFY(t.disabledTries > 0);
        QCOMPARE(t.ignoredStakes, 0);
    }
}

QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
