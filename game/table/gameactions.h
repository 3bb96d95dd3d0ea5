// GameActions: every command of the game as one QAction, and the menus that
// offer them.
//
// Each action carries its text, its key (shown in the menu) and an object
// name the tests find it by; a button on the table is bound to the same
// action, so the two are enabled together. The actions belong to the window
// given, so their keys work wherever in it the keyboard is, and are enabled
// from the table's state by enableFor(). What a command does is the window's
// business: it connects to the actions' triggered signals.
#pragma once

#include "rules/table.h"

#include <QObject>

#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

class GameActions : public QObject
{
    Q_OBJECT

public:
    // One bet action per stake.
    static constexpr int kStakes = static_cast<int>(paigow::kStakes.size());

    explicit GameActions(QWidget *window);

    // The game's menus, in their order, on `bar`.
    void createMenus(QMenuBar *bar);

    // Enables each command exactly when the table offers it: a stake only
    // when the table would take it; Review Last Round when `reviewable`.
    void enableFor(const paigow::Table &table, bool reviewable);

    // Makes `button` run `action` and be enabled with it.
    static void bind(QPushButton *button, QAction *action);

    std::array<QAction *, kStakes> bet{};
    QAction *deal = nullptr;
    QAction *arrange = nullptr;
    QAction *done = nullptr;
    QAction *hint = nullptr;
    QAction *review = nullptr;
    QAction *resetWallet = nullptr;
    QAction *resetStatistics = nullptr;
    QAction *dealNumber = nullptr;
    QAction *replayDeal = nullptr;
    // Puts the number of the deal on the table (or last dealt) on the
    // clipboard; the item shows the number.
    QAction *copyDealNumber = nullptr;
    QAction *exit = nullptr;
    QAction *tileRank = nullptr;
    QAction *rankingTips = nullptr;
    QAction *zoomIn = nullptr;
    QAction *zoomOut = nullptr;
    QAction *actualSize = nullptr;
    QAction *statistics = nullptr;
    QAction *history = nullptr;
    QAction *help = nullptr;
    QAction *language = nullptr;
    QAction *about = nullptr;
    QAction *aboutQt = nullptr;
    // Not in a menu: Escape lets go of a tile picked to pair.
    QAction *dropPick = nullptr;

    QMenu *gameMenu = nullptr;
    QMenu *betMenu = nullptr;

    // The Copy Deal Number item's text for a deal (0: none yet).
    static QString copyDealNumberText(uint32_t dealNumber);

private:
    void createBetActions();
    void createPlayActions();
    void createViewActions();
    void createHelpActions();
    QAction *command(const QString &text, const char *name);

    QWidget *m_window;
};
