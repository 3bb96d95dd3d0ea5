// TableView: the table itself, the client area of the table window.
//
// Eight command buttons down the left edge, the dealer's four tile boxes at
// the top, the dealer's rank line, the wallet line and the player's rank
// line across the middle, the player's four tile boxes at the bottom, all
// over the felt (TableSurface). The whole table scales as one picture from
// its classic size, centred on felt that fills the rest of the area
// (TableScale).
//
// The view shows a paigow::Table and holds no game logic: showTable() draws
// what the table holds now, and the buttons run the game's actions. While
// the player arranges, the view turns clicks, drags and keys on the player's
// tiles into requests to pair two of them (pairRequested): a click (or Space
// or Enter on the tile with the keyboard) picks a tile, one on another asks
// to pair the two, one on the same tile drops the pick; a tile dragged onto
// another asks at once. Escape, a click on the felt or any change of the
// pairing drops the pick. With Ranking Tips on, each rank line's tool tip
// says what the names of its hands mean.
#pragma once

#include "rules/table.h"
#include "tablesurface.h"

#include <QFont>

#include <array>
#include <cstdint>

class GameActions;
class QLabel;
class QPushButton;
class TileBox;

class TableView : public TableSurface
{
    Q_OBJECT

public:
    // What the View menu chooses to show.
    struct Detail {
        bool tileRank = true;    // the hands' names while the round is played
        bool rankingTips = true; // each hand's description as a tool tip
    };

    TableView(const paigow::Table &table, const GameActions &actions, QWidget *parent = nullptr);

    void setDetail(Detail detail);
    Detail detail() const { return m_detail; }

    // Shows the table as it stands now.
    void showTable();

    // How far the table is magnified now: 1 at the classic size.
    qreal zoom() const { return tableScale().zoom(); }
    // The player's tile box picked as the first of a pair, or -1.
    int pickedTile() const { return m_pickedTile; }
    void dropPick();

signals:
    // The player asks to make the tiles in boxes `box` and `other` one hand.
    void pairRequested(int box, int other);
    // The table has been laid out over a new size.
    void laidOut();

private:
    void createButtons(const GameActions &actions);
    void createLines();
    void createTileBoxes();

    void layOut();
    void placeButtons(const TableScale &scale);
    void placeLines(const TableScale &scale);
    void placeTileBoxes(const TableScale &scale);

    void tileClicked(int box);
    void tileDropped(int box, const QPoint &where);
    void pairWith(int box, int other);
    void pickTile(int box);

    void showTiles(paigow::Side side);
    void showLine(QLabel *label, const QString &text);
    QString shownRankLine(paigow::Side side) const;
    // What assistive tools read for a tile box: where it is and its tile,
    // and the description of the hand it belongs to.
    QString spokenName(paigow::Side side, int box) const;
    QString handDescription(paigow::Side side, int box) const;

    const paigow::Table &m_table;
    QAction *m_dropPickAction;
    Detail m_detail;

    std::array<QPushButton *, paigow::kStakes.size()> m_betButtons{};
    QPushButton *m_dealButton = nullptr;
    QPushButton *m_arrangeButton = nullptr;
    QPushButton *m_doneButton = nullptr;
    QLabel *m_dealerLine = nullptr;
    QLabel *m_walletLine = nullptr;
    QLabel *m_playerLine = nullptr;
    std::array<TileBox *, paigow::kTilesPerSide> m_dealerTiles{};
    std::array<TileBox *, paigow::kTilesPerSide> m_playerTiles{};
    QFont m_buttonFont; // the buttons' font at the classic size

    int m_pickedTile = -1;
    int16_t m_pickedArrangement = 0;
    bool m_tilesTakeKeyboard = false;
};
