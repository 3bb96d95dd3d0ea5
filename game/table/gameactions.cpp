/*
 * Builds one QAction per command, lays most of them out in menus, and switches them on and off
 * from the table's state. The constructor makes the actions, so createMenus() and enableFor() can
 * rely on them; createMenus() has to run before enableFor(), which also switches the Bet menu.
 * Menu items, keys and bound buttons all go through the same action, so a command's handler is
 * connected once and its enabled state is set in one place.
 */
#include "gameactions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

using paigow::Command;

// A command's key, typed with or without Shift: the menu shows the first.
QList<QKeySequence> keyOf(Qt::Key key)
{
    // Qt matches Shift+D as a different sequence from D, so both are listed.
    return {QKeySequence(key), QKeySequence(Qt::SHIFT | key)};
}

} // namespace

// m_window is set before the create calls because command() makes each action its child.
GameActions::GameActions(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    createBetActions();
    createPlayActions();
    createViewActions();
    createHelpActions();
}

QString GameActions::copyDealNumberText(uint32_t dealNumber)
{
    // Deal 0 gives the plain text, deal 1234 gives "&Copy Deal Number 1234".
    if (dealNumber == 0)
        return tr("&Copy Deal Number");
    //: the Game menu's item: %1 the number of the deal on the table, or of the last one dealt
    return tr("&Copy Deal Number %1").arg(dealNumber);
}

// The window owns the action through Qt's parent link, but that alone does not make a shortcut
// work: the action must also be added to a menu or widget.
QAction *GameActions::command(const QString &text, const char *name)
{
    auto *action = new QAction(text, m_window);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void GameActions::createBetActions()
{
    // The order must match paigow::kStakes, since enableFor() checks the amount at index i for
    // bet[i].
    const std::array<QString, kStakes> items{tr("$&5"), tr("$1&0"), tr("$&15"), tr("$&20"), tr("$25")};
    for (int i = 0; i < kStakes; ++i) {
        bet[i] = command(items[i], QStringLiteral("betAction%1").arg(i).toLatin1().constData());
        // Key_1 + i gives the first bet the key 1 and the fifth the key 5; the digits run out
        // after nine stakes.
        bet[i]->setShortcut(QKeySequence(Qt::Key(Qt::Key_1 + i)));
    }
}

void GameActions::createPlayActions()
{
    // D deals, or else ends the arranging: the two are never offered at once.
    deal = command(tr("&Deal"), "dealAction");
    deal->setShortcuts(keyOf(Qt::Key_D));
    arrange = command(tr("&Arrange Tiles"), "arrangeAction");
    arrange->setShortcuts(keyOf(Qt::Key_A));
    done = command(tr("&Done Arranging Tiles"), "doneAction");
    // Were this enabled together with deal, Qt would find D ambiguous and trigger neither.
    done->setShortcuts(keyOf(Qt::Key_D));
    hint = command(tr("&Hint"), "hintAction");
    hint->setShortcuts(keyOf(Qt::Key_H));
    review = command(tr("&Review Last Round"), "reviewAction");

    resetWallet = command(tr("Reset &Wallet"), "resetWalletAction");
    // Offered once the window is given a hand history it can write.
    resetStatistics = command(tr("Reset &Statistics..."), "resetStatisticsAction");
    resetStatistics->setEnabled(false);
    dealNumber = command(tr("Play Deal &Number..."), "dealNumberAction");
    replayDeal = command(tr("&Replay Last Deal"), "replayDealAction");
    copyDealNumber = command(copyDealNumberText(0), "copyDealNumberAction");
    exit = command(tr("E&xit"), "exitAction");

    // Escape passes through to the focused control while no tile is picked.
    dropPick = command(tr("Drop the Picked Tile"), "dropPickAction");
    dropPick->setShortcut(QKeySequence(Qt::Key_Escape));
    dropPick->setEnabled(false);
    // This action is in no menu, so it is added to the window itself for Escape to reach it.
    m_window->addAction(dropPick);

    // As designed: nothing to deal, arrange or finish before a bet.
    for (QAction *action : {deal, arrange, done, hint, dealNumber, replayDeal, copyDealNumber, review})
        action->setEnabled(false);
}

void GameActions::createViewActions()
{
    tileRank = command(tr("&Tile Rank"), "tileRankAction");
    rankingTips = command(tr("&Ranking Tips"), "rankingTipsAction");
    for (QAction *setting : {tileRank, rankingTips}) {
        setting->setCheckable(true);
        // Set during construction, before anyone can connect to toggled, so a listener must read
        // the starting state itself.
        setting->setChecked(true);
    }
    zoomIn = command(tr("Zoom &In"), "zoomInAction");
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    zoomOut = command(tr("Zoom &Out"), "zoomOutAction");
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    actualSize = command(tr("&Actual Size"), "actualSizeAction");
    actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    statistics = command(tr("&Statistics..."), "statisticsAction");
    // Offered once the window is given a hand history.
    history = command(tr("Hand &History..."), "historyAction");
    history->setEnabled(false);
}

void GameActions::createHelpActions()
{
    help = command(tr("&Help..."), "helpAction");
    language = command(tr("Switch Application &Language..."), "languageAction");
    about = command(tr("&About ZANT Pai Gow"), "aboutAction");
    // The explicit role spares Qt from guessing it from the text, which is translated; macOS uses
    // it to move the item to the application menu.
    about->setMenuRole(QAction::AboutRole);
    aboutQt = command(tr("About &Qt"), "aboutQtAction");
    aboutQt->setMenuRole(QAction::AboutQtRole);
}

void GameActions::createMenus(QMenuBar *bar)
{
    gameMenu = bar->addMenu(tr("&Game"));
    gameMenu->setObjectName(QStringLiteral("gameMenu"));
    gameMenu->addAction(resetWallet);
    gameMenu->addAction(resetStatistics);
    gameMenu->addSeparator();
    gameMenu->addAction(dealNumber);
    gameMenu->addAction(replayDeal);
    gameMenu->addAction(copyDealNumber);
    gameMenu->addSeparator();
    gameMenu->addAction(exit);

    // Kept as a member, unlike the Action, View and Help menus, because enableFor() disables the
    // whole menu.
    betMenu = bar->addMenu(tr("&Bet"));
    betMenu->setObjectName(QStringLiteral("betMenu"));
    for (QAction *stake : bet)
        betMenu->addAction(stake);

    QMenu *action = bar->addMenu(tr("&Action"));
    action->setObjectName(QStringLiteral("actionMenu"));
    action->addAction(deal);
    action->addSeparator();
    action->addAction(arrange);
    action->addAction(done);
    action->addSeparator();
    action->addAction(hint);
    action->addAction(review);

    QMenu *view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addAction(tileRank);
    view->addAction(rankingTips);
    view->addSeparator();
    view->addAction(zoomIn);
    view->addAction(zoomOut);
    view->addAction(actualSize);
    view->addSeparator();
    view->addAction(statistics);
    view->addAction(history);

    QMenu *helpMenu = bar->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpMenu->addAction(help);
    helpMenu->addSeparator();
    helpMenu->addAction(language);
    helpMenu->addSeparator();
    helpMenu->addAction(about);
    helpMenu->addAction(aboutQt);
}

void GameActions::bind(QPushButton *button, QAction *action)
{
    // enabledChanged reports changes alone, so the present state is copied first. The link runs
    // one way: enabling the button directly leaves the action as it was.
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
}

// Call it again after each change of the table, as nothing here listens for one. resetStatistics,
// history and dropPick are left alone; their state depends on other things.
void GameActions::enableFor(const paigow::Table &table, bool reviewable)
{
    const bool stake = table.isAvailable(Command::Stake);
    // The bare kStakes is this class's count, paigow::kStakes the list of amounts.
    for (int i = 0; i < kStakes; ++i)
        bet[i]->setEnabled(table.canStake(paigow::kStakes[i]));
    betMenu->setEnabled(stake); // and with it the menu bar's item

    deal->setEnabled(table.isAvailable(Command::Deal));
    const bool arranging = table.isAvailable(Command::Arrange);
    arrange->setEnabled(arranging);
    hint->setEnabled(arranging);
    done->setEnabled(table.isAvailable(Command::Done));
    resetWallet->setEnabled(table.isAvailable(Command::ResetWallet));

    dealNumber->setEnabled(table.canChooseNextDeal());
    replayDeal->setEnabled(table.canReplayLastDeal());
    copyDealNumber->setEnabled(table.dealNumber() != 0);
    copyDealNumber->setText(copyDealNumberText(table.dealNumber()));
    // Needs a round to review and a table that is taking stakes, so it is off while tiles are
    // being arranged if no stake can be placed then.
    review->setEnabled(reviewable && stake);
}
