// frmMain: the table window of ZANT Pai Gow.
//
// Eight command buttons down the left edge, the dealer's four tile boxes at
// the top, the dealer's rank line, the wallet line and the player's rank line
// across the middle, the player's four tile boxes at the bottom, all over a
// tiled felt. The window holds no game logic: paigow::Table decides
// play (wallet, tiles, available commands, rank lines, descriptions) and the
// window shows it after every change and forwards the player's commands. The
// View settings (Tile Rank, Ranking Tips) are the window's own: they decide
// only what is shown. Keys and menu items act only through enabled buttons.
// When the table reports that the game has ended the window says so with
// gameEnded(); ending the program is the application's decision.
#pragma once

#include "help/helpwindow.h"
#include "statistics/frmstatistics.h"
#include "rules/round_review.h"
#include "rules/statistics.h"
#include "rules/table.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <type_traits>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TableSurface;
class TileBox;

class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    // The client area below the menu bar, in pixels.
    static constexpr int kClientWidth = 385;
    static constexpr int kClientHeight = 342;
    // One bet button per stake.
    static constexpr int kBetButtons = static_cast<int>(paigow::kStakes.size());

    // Whether loading shows the modal About box. Tests skip it, since it
    // would wait for the player.
    enum class AboutBox { Show, Skip };

    frmMain(paigow::PieceSource &shoe, paigow::Dialogue &dialogue, QWidget *parent = nullptr);
    ~frmMain() override;

    // The load handler: layout and felt, the start of play, the About box
    // (modal, when asked for), then the help window loaded hidden. Show the
    // window after it returns.
    void load(AboutBox about = AboutBox::Show);

    const paigow::Table &table() const { return *m_table; }
    // For tests: a table put into a given state (see Table::setWalletForTesting).
    paigow::Table &table() { return *m_table; }
    // The tiled felt of the whole client area (the hidden background box).
    const QImage &background() const { return m_background; }
    HelpWindow *helpWindow() const { return m_help; }
    frmStatistics *statisticsWindow() const { return m_statistics; }
    // This session's results, counted from every round the table settles.
    const paigow::SessionStatistics &sessionStatistics() const { return m_sessionStatistics; }
    // The review of every round the table settles.
    const paigow::Coach &coach() const { return m_coach; }

signals:
    // The broke ending has been announced: the game takes no more commands.
    void gameEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tableChanged();

    // Built once, in the constructor.
    void createButtons();
    void createLabels();
    void createTileBoxes();
    void createMenus();

    // The layout steps of the load handler, in order.
    void placeButtons();
    void sizeAndCentre();
    void centreOnScreen();
    void TileBackground();
    void placeLabels();
    void placeTileBoxes();
    void PaintBoxBackground(QWidget *control);

    void showAbout();
    void loadHelp();
    // The hint: the exact value of each pairing, and arranging to the one
    // the player picks. Only while arranging.
    void showHint();

    // Refreshes of what the table shows.
    void showTiles(paigow::Side side);
    // What assistive tools read for a tile box: where it is and its tile,
    // and the description of the hand it belongs to.
    QString spokenName(paigow::Side side, int box) const;
    QString spokenDescription(paigow::Side side, int box) const;
    void showLine(QLabel *label, const QString &text);
    QString shownRankLine(paigow::Side side) const;
    void showCommandStates();

    // Runs one command of the table and shows where it left the table.
    template <typename... Args>
    void run(void (paigow::Table::*command)(Args...), std::type_identity_t<Args>... args);

    void keyTyped(QChar character);
    static void clickIfEnabled(QPushButton *button);

    paigow::SessionStatistics m_sessionStatistics;
    paigow::Coach m_coach;
    std::unique_ptr<paigow::Table> m_table;

    TableSurface *m_surface = nullptr;
    std::array<QPushButton *, kBetButtons> cmdBet{};
    QPushButton *cmdDeal = nullptr;
    QPushButton *cmdArrange = nullptr;
    QPushButton *cmdDone = nullptr;
    QLabel *lblDealer = nullptr;
    QLabel *lblWallet = nullptr;
    QLabel *lblPlayer = nullptr;
    std::array<TileBox *, paigow::kTilesPerSide> picDealer{};
    std::array<TileBox *, paigow::kTilesPerSide> picPlayer{};

    QMenu *mnuGame = nullptr;
    QAction *mnuNew = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuBet = nullptr;
    std::array<QAction *, kBetButtons> mnuBetItems{};
    QMenu *mnuAction = nullptr;
    QAction *mnuDeal = nullptr;
    QAction *mnuArrange = nullptr;
    QAction *mnuDone = nullptr;
    QAction *mnuHint = nullptr;
    QMenu *mnuView = nullptr;
    QAction *mnuRank = nullptr;
    QAction *mnuTips = nullptr;
    QAction *mnuStatistics = nullptr;
    QAction *mnuHelp = nullptr;

    QImage m_background; // picBackground after start-up: the tiled table
    QPointer<HelpWindow> m_help;
    QPointer<frmStatistics> m_statistics;
    bool m_shownOnce = false;
    bool m_showTileRank = true;
    bool m_showRankingTips = true;

    // ---- numbered deals and the review of the last round --------------------
    // Game > Play Deal Number... and Replay Last Deal while betting (when the
    // piece library can number deals); Action > Review Last Round once a
    // round has been settled, until the next deal.
    void createDealAndReviewItems();
    void showDealAndReviewStates();
    void chooseDealNumber();
    void replayLastDeal();
    void reviewLastRound();

    QAction *mnuDealNumber = nullptr;
    QAction *mnuReplayDeal = nullptr;
    QAction *mnuReview = nullptr;
};
