// TableWindow: the main window of ZANT Pai Gow.
//
// A thin main window over three parts: the rules' paigow::Table, which
// decides play (wallet, tiles, available commands, rank lines,
// descriptions); the game's actions and menus (GameActions); and the table
// view (TableView), which shows the table and asks for pairings. The window
// wires them: each action runs its command on the table, and the table tells
// the window of every change, which then shows it once. It also keeps what
// is remembered between runs (Settings), its zoom, and the game's other
// windows and dialogs.
//
// The window can be resized, maximised and zoomed (View > Zoom In, Zoom Out,
// Actual Size): zooming resizes the window, within its screen; a window
// resized by hand shows the largest table that fits. When the table reports
// that the game has ended the window says so with gameEnded(); ending the
// program is the application's decision.
#pragma once

#include "analysis/round_review.h"
#include "analysis/statistics.h"
#include "rules/table.h"
#include "tablescale.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <type_traits>

class AboutDialog;
class GameActions;
class HandHistory;
class HelpWindow;
class HistoryRecorder;
class HistoryWindow;
class Settings;
class StatisticsWindow;
class TableView;

class TableWindow : public QMainWindow
{
    Q_OBJECT

public:
    TableWindow(paigow::PieceSource &shoe, paigow::Dialogue &dialogue, QWidget *parent = nullptr);
    ~TableWindow() override;

    // What the window remembers between runs: View > Tile Rank and Ranking
    // Tips, its zoom and geometry, the help window's page and geometry, and
    // whether and where the statistics window was open. Given before
    // open(); without it nothing is kept from one window to the next.
    void useSettings(Settings &settings);
    // The hand history View > Hand History... lists, where a round can be
    // played again by its deal number or reviewed again, whose figures of all
    // sessions View > Statistics... shows and Game > Reset Statistics...
    // starts afresh. Without it those commands are not offered. The history
    // must outlive the window.
    void useHistory(HandHistory &history);
    // Every round the table settles is written by `recorder`; the first
    // write the history refuses is told over the table. The recorder must
    // outlive the window.
    void keepRoundsWith(HistoryRecorder &recorder);
    // What the player is told of the hand history (a file set aside, one
    // only read, a write refused), in the game's message box over the
    // table, once the events at hand are done.
    void tellHistoryProblem(const QString &message);

    // Lays out the table where it was left and starts play. Show the window
    // after it returns.
    void open();
    // The About box with its text, centred over `owner` (on the screen
    // without one). The program shows it at start-up before the table
    // exists, Help > About over the table.
    static std::unique_ptr<AboutDialog> createAboutBox(QWidget *owner);

    const paigow::Table &table() const { return *m_table; }
    // For tests: a table put into a given state (see Table::setWalletForTesting).
    paigow::Table &table() { return *m_table; }
    // The felt of the whole client area, at its device pixels.
    const QImage &background() const;
    // How far the table is magnified now: 1 at the classic size.
    qreal zoom() const;
    // The player's tile box picked as the first of a pair, or -1.
    int pickedTile() const;
    // The help and statistics windows, built when first asked for (null
    // before).
    HelpWindow *helpWindow() const;
    StatisticsWindow *statisticsWindow() const;
    HistoryWindow *historyWindow() const;
    // This session's results, counted from every round the table settles.
    const paigow::SessionStatistics &sessionStatistics() const { return m_sessionStatistics; }
    // What Game > Copy Deal Number said last (empty before).
    const QString &dealNumberCopied() const { return m_dealNumberCopied; }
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
    void createView();
    void connectActions();
    void followTable();

    void applySettings();
    void keepSettings();
    void sizeAndCentre();
    void placeOnScreen();

    // Zooming: the window takes the size that shows the table at `zoom`,
    // within its screen.
    void zoomIn();
    void zoomTo(qreal zoom);
    // The largest client area the window can have on its screen.
    QSize largestArea();
    // The menu bar and whatever else lies around the client area.
    QSize aroundTable();
    void enableZoom();

    void showAbout();
    void showHelp();
    void showStatistics();
    void showHistory();
    // Asks first, then starts the figures of all sessions afresh.
    void resetStatistics();
    // A round from the history: its deal is the next one dealt.
    void replayFromHistory(quint32 dealNumber);
    // The hint: the exact value of each pairing, and arranging to the one
    // the player picks. Only while arranging.
    void showHint();
    void chooseDealNumber();
    void reviewLastRound();
    // Game > Copy Deal Number: the number on the clipboard, said so.
    void copyDealNumber();
    void showDetail();
    void takeKeyboard();
    void explainMissingDealNumbers();

    // Shows where the table stands, once per change the table tells of.
    void tableChanged();

    // Runs one command of the table; the table tells of what changed.
    template <typename... Args>
    void run(void (paigow::Table::*command)(Args...), std::type_identity_t<Args>... args);

    paigow::SessionStatistics m_sessionStatistics;
    paigow::Coach m_coach;
    std::unique_ptr<paigow::Table> m_table;
    std::unique_ptr<Settings> m_unkept; // used until settings are given
    Settings *m_settings = nullptr;

    GameActions *m_actions = nullptr;
    TableView *m_view = nullptr;
    QPointer<HelpWindow> m_help;
    QPointer<StatisticsWindow> m_statistics;
    QPointer<HistoryWindow> m_history;
    HandHistory *m_handHistory = nullptr;
    QString m_dealNumberCopied;
    bool m_shownOnce = false;
    bool m_geometryRestored = false; // placed by Qt, as it was left
};
