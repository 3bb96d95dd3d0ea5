// TableWindow: the table window of ZANT Pai Gow.
//
// Eight command buttons down the left edge, the dealer's four tile boxes at
// the top, the dealer's rank line, the wallet line and the player's rank line
// across the middle, the player's four tile boxes at the bottom, all over a
// tiled felt. The window holds no game logic: paigow::Table decides
// play (wallet, tiles, available commands, rank lines, descriptions) and the
// window shows it after every change and forwards the player's commands.
//
// The window can be resized, maximised and zoomed (View > Zoom In, Zoom Out,
// Actual Size): the whole table scales as one picture from its classic
// size, the smallest and the default, centred on felt that fills the rest of
// the window (TableScale). Zooming resizes the window; a window resized by
// hand shows the largest table that fits.
//
// Each command is one QAction, shared by its menu item, its key (shown in the
// menu) and its button, and enabled exactly when the table offers the
// command. Keys are window shortcuts: while a menu is open the menu has the
// keyboard, otherwise the table. The View settings (Tile Rank, Ranking Tips)
// are the window's own: they decide only what is shown. When the table
// reports that the game has ended the window says so with gameEnded();
// ending the program is the application's decision.
#pragma once

#include "analysis/round_review.h"
#include "analysis/statistics.h"
#include "rules/table.h"
#include "tablescale.h"

#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <type_traits>

class HelpWindow;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class Settings;
class StatisticsWindow;
class TableSurface;
class TileBox;

class TableWindow : public QMainWindow
{
    Q_OBJECT

public:
    // One bet button per stake.
    static constexpr int kBetButtons = static_cast<int>(paigow::kStakes.size());

    // Whether loading shows the modal About box. Tests skip it, since it
    // would wait for the player.
    enum class AboutBox { Show, Skip };

    TableWindow(paigow::PieceSource &shoe, paigow::Dialogue &dialogue, QWidget *parent = nullptr);
    ~TableWindow() override;

    // What the window remembers between runs: View > Tile Rank and Ranking
    // Tips, its zoom, size and place, the help window's page and place and whether the
    // statistics window was open. Given before load(); without it nothing is
    // kept from one window to the next.
    void useSettings(Settings &settings);

    // Shows the About box (modal, when asked for), then lays out the table
    // over its felt and starts play. Show the window after it returns.
    void load(AboutBox about = AboutBox::Show);

    const paigow::Table &table() const { return *m_table; }
    // For tests: a table put into a given state (see Table::setWalletForTesting).
    paigow::Table &table() { return *m_table; }
    // The felt of the whole client area, at its device pixels.
    const QImage &background() const;
    // How far the table is magnified now: 1 at the classic size.
    qreal zoom() const;
    // The player's tile box picked as the first of a pair (see pickTile),
    // or -1.
    int pickedTile() const { return m_pickedTile; }
    // The help and statistics windows, built when first asked for (null
    // before).
    HelpWindow *helpWindow() const;
    StatisticsWindow *statisticsWindow() const;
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

private:
    // Built once, in the constructor.
    void createActions();
    void createMenus();
    void createTableArea();
    void createButtons();
    void createLines();
    void createTileBoxes();

    // The steps of load(), in order.
    void applySettings();
    void sizeAndCentre();
    void placeOnScreen();
    void keepSettings();

    // Lays the table out over the client area as it is now: the felt, then
    // every control at its classic place scaled, the fonts with them.
    void layOutTable();
    void placeButtons(const TableScale &scale);
    void placeLines(const TableScale &scale);
    void placeTileBoxes(const TableScale &scale);

    // Zooming: the window takes the size that shows the table at `zoom`,
    // within its screen.
    void zoomTo(qreal zoom);
    // The largest client area the window can have on its screen.
    QSize largestArea();
    // The menu bar and whatever else lies around the client area.
    QSize aroundTable();
    void enableZoom();

    void showAbout();
    void showHelp();
    void showStatistics();
    // The hint: the exact value of each pairing, and arranging to the one
    // the player picks. Only while arranging.
    void showHint();
    void takeKeyboard();

    // Pairing by the mouse while arranging: a click picks a tile, a click on
    // another pairs the two (a click on the same tile drops the pick); a drag
    // from one tile onto another pairs them at once. Escape, a click on the
    // felt or any change of the pairing drops the pick.
    void tileClicked(int box);
    void tileDropped(int box, const QPoint &where);
    void pairWith(int box, int other);
    void pickTile(int box);
    void dropPick();

    // Refreshes of what the table shows.
    void tableChanged();
    void showTiles(paigow::Side side);
    // What assistive tools read for a tile box: where it is and its tile,
    // and the description of the hand it belongs to.
    QString spokenName(paigow::Side side, int box) const;
    QString spokenDescription(paigow::Side side, int box) const;
    QString handDescription(paigow::Side side, int box) const;
    void showLine(QLabel *label, const QString &text);
    QString shownRankLine(paigow::Side side) const;
    void enableCommands();
    void explainMissingDealNumbers();

    // Runs one command of the table and shows where it left the table.
    template <typename... Args>
    void run(void (paigow::Table::*command)(Args...), std::type_identity_t<Args>... args);

    paigow::SessionStatistics m_sessionStatistics;
    paigow::Coach m_coach;
    std::unique_ptr<paigow::Table> m_table;
    std::unique_ptr<Settings> m_unkept; // used until settings are given
    Settings *m_settings = nullptr;

    // The commands.
    std::array<QAction *, kBetButtons> m_betActions{};
    QAction *m_dealAction = nullptr;
    QAction *m_arrangeAction = nullptr;
    QAction *m_doneAction = nullptr;
    QAction *m_hintAction = nullptr;
    QAction *m_resetWalletAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_tileRankAction = nullptr;
    QAction *m_rankingTipsAction = nullptr;
    QAction *m_statisticsAction = nullptr;
    QAction *m_helpAction = nullptr;
    QAction *m_languageAction = nullptr;
    QAction *m_dropPickAction = nullptr;
    QAction *m_zoomInAction = nullptr;
    QAction *m_zoomOutAction = nullptr;
    QAction *m_actualSizeAction = nullptr;
    QMenu *m_betMenu = nullptr;

    // The table.
    TableSurface *m_tableArea = nullptr;
    std::array<QPushButton *, kBetButtons> m_betButtons{};
    QPushButton *m_dealButton = nullptr;
    QPushButton *m_arrangeButton = nullptr;
    QPushButton *m_doneButton = nullptr;
    QLabel *m_dealerLabel = nullptr;
    QLabel *m_walletLabel = nullptr;
    QLabel *m_playerLabel = nullptr;
    std::array<TileBox *, paigow::kTilesPerSide> m_dealerTiles{};
    std::array<TileBox *, paigow::kTilesPerSide> m_playerTiles{};

    QFont m_buttonFont; // the buttons' font at the classic size
    QPointer<HelpWindow> m_help;
    QPointer<StatisticsWindow> m_statistics;
    bool m_shownOnce = false;
    bool m_geometryRestored = false; // placed by Qt, as it was left
    int m_pickedTile = -1;
    bool m_keyboardOnTiles = false; // the player's tiles take the keyboard
    int16_t m_pickedArrangement = 0;
    bool m_showTileRank = true;
    bool m_showRankingTips = true;

    // ---- numbered deals and the review of the last round --------------------
    // Game > Play Deal Number... and Replay Last Deal while betting (when the
    // piece library can number deals); Action > Review Last Round once a
    // round has been settled, until the next deal.
    void chooseDealNumber();
    void replayLastDeal();
    void reviewLastRound();

    QAction *m_dealNumberAction = nullptr;
    QAction *m_replayDealAction = nullptr;
    QAction *m_reviewAction = nullptr;
};
