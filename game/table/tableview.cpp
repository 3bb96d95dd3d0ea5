#include "tableview.h"

#include "assets/focusframe.h"
#include "gameactions.h"
#include "tilebox.h"
#include "words/gamewords.h"
#include "zantcard.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

using paigow::Command;
using paigow::Side;

// Places on the classic table, in its pixels.
constexpr int kButtonLeft = 5;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 25;
constexpr std::array<int, GameActions::kStakes> kBetTops{5, 30, 55, 80, 105};
constexpr int kDealTop = 155;
constexpr int kArrangeTop = 225;
constexpr int kDoneTop = 275;

constexpr int kLabelLeft = 75;
constexpr qreal kLabelPoints = 9.6;

constexpr int kUprightWidth = ZANT_DOMINO_WIDTH;
constexpr int kFirstUprightLeft = 100;
constexpr int kUprightSpacing = 55;
constexpr int kDealerUprightTop = 17;
constexpr int kLyingLeft = 248;
constexpr int kFirstLyingTop = 10;
constexpr int kSecondLyingTop = 65;

} // namespace

TableView::TableView(const paigow::Table &table, const GameActions &actions, QWidget *parent)
    : TableSurface(parent)
    , m_table(table)
    , m_dropPickAction(actions.dropPick)
{
    setObjectName(QStringLiteral("tableArea"));
    setAccessibleName(tr("Table"));
    createButtons(actions);
    createLines();
    createTileBoxes();
    connect(this, &TableSurface::resized, this, &TableView::layOut);
    connect(this, &TableSurface::feltClicked, this, &TableView::dropPick);
    connect(m_dropPickAction, &QAction::triggered, this, &TableView::dropPick);
}

void TableView::createButtons(const GameActions &actions)
{
    const std::array<QString, GameActions::kStakes> captions{tr("Bet $&5"), tr("Bet $1&0"), tr("Bet $&15"),
                                                             tr("Bet $&20"), tr("Bet $25")};
    for (int i = 0; i < GameActions::kStakes; ++i) {
        m_betButtons[i] = new FeltButton(captions[i], this);
        m_betButtons[i]->setObjectName(QStringLiteral("betButton%1").arg(i));
        GameActions::bind(m_betButtons[i], actions.bet[i]);
    }
    m_buttonFont = m_betButtons[0]->font();
    const auto button = [this](const QString &caption, const char *name, QAction *action) {
        auto *created = new FeltButton(caption, this);
        created->setObjectName(QString::fromLatin1(name));
        GameActions::bind(created, action);
        return created;
    };
    m_dealButton = button(tr("&Deal"), "dealButton", actions.deal);
    m_arrangeButton = button(tr("&Arrange"), "arrangeButton", actions.arrange);
    m_doneButton = button(tr("&Done"), "doneButton", actions.done);
}

void TableView::createLines()
{
    for (QLabel **label : {&m_dealerLine, &m_walletLine, &m_playerLine}) {
        *label = new QLabel(this);
        (*label)->setTextFormat(Qt::PlainText);
        (*label)->setAlignment(Qt::AlignCenter);
        // Transparent: the felt shows through around the white text.
        (*label)->setAutoFillBackground(false);
        QPalette palette = (*label)->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        (*label)->setPalette(palette);
    }
    m_dealerLine->setObjectName(QStringLiteral("dealerLine"));
    m_walletLine->setObjectName(QStringLiteral("walletLine"));
    m_playerLine->setObjectName(QStringLiteral("playerLine"));
    // Each line reads as its own text; the description says which line it is.
    m_dealerLine->setAccessibleDescription(tr("The dealer's hands"));
    m_walletLine->setAccessibleDescription(tr("Your wallet and bet"));
    m_playerLine->setAccessibleDescription(tr("Your hands"));
}

void TableView::createTileBoxes()
{
    for (int i = 0; i < paigow::kTilesPerSide; ++i) {
        // Boxes 0 and 1 hold the first hand upright, 2 and 3 the second lying.
        const int16_t orientation = i < 2 ? ZANT_Upright : ZANT_QuarterClockwise;
        m_dealerTiles[i] = new TileBox(orientation, this);
        m_dealerTiles[i]->setObjectName(QStringLiteral("dealerTile%1").arg(i));
        m_playerTiles[i] = new TileBox(orientation, this);
        m_playerTiles[i]->setObjectName(QStringLiteral("playerTile%1").arg(i));
        TileBox *box = m_playerTiles[i];
        connect(box, &TileBox::clicked, this, [this, i] { tileClicked(i); });
        connect(box, &TileBox::dropped, this, [this, i](const QPoint &where) { tileDropped(i, where); });
        connect(box, &TileBox::droppedOn, this, [this, i](TileBox *from) {
            const auto source = std::find(m_playerTiles.begin(), m_playerTiles.end(), from);
            if (source != m_playerTiles.end())
                pairWith(static_cast<int>(source - m_playerTiles.begin()), i);
        });
        // Let go anywhere but on another tile: nothing is paired, and no
        // tile stays picked.
        connect(box, &TileBox::dragEnded, this, &TableView::dropPick);
        connect(box, &TileBox::stepFocus, this, [this, i](int step) {
            m_playerTiles[(i + step + paigow::kTilesPerSide) % paigow::kTilesPerSide]->setFocus(
                Qt::TabFocusReason);
        });
    }
    // A tile's rounded corners blend into the felt that lies beneath its box.
    for (int i = 0; i < paigow::kTilesPerSide; ++i) {
        m_dealerTiles[i]->lieOn(this);
        m_playerTiles[i]->lieOn(this);
    }
    // Tab goes through the player's tiles, then the buttons that finish the
    // pairing.
    for (int i = 0; i + 1 < paigow::kTilesPerSide; ++i)
        setTabOrder(m_playerTiles[i], m_playerTiles[i + 1]);
    setTabOrder(m_playerTiles[paigow::kTilesPerSide - 1], m_arrangeButton);
    setTabOrder(m_arrangeButton, m_doneButton);
}

void TableView::setDetail(Detail detail)
{
    m_detail = detail;
    showTable();
}

void TableView::layOut()
{
    const TableScale scale = TableScale::fitting(size());
    setTableScale(scale);
    placeButtons(scale);
    placeLines(scale);
    placeTileBoxes(scale);
    emit laidOut();
}

void TableView::placeButtons(const TableScale &scale)
{
    // At the classic size the buttons keep the system's own font.
    QFont font = m_buttonFont;
    if (scale.zoom() != 1.0) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale.zoom());
        else
            font.setPixelSize(scale.length(font.pixelSize()));
    }
    const auto place = [&](QPushButton *button, int top) {
        button->setGeometry(scale.place(QRect(kButtonLeft, top, kButtonWidth, kButtonHeight)));
        button->setFont(font);
    };
    for (int i = 0; i < GameActions::kStakes; ++i)
        place(m_betButtons[i], kBetTops[i]);
    place(m_dealButton, kDealTop);
    place(m_arrangeButton, kArrangeTop);
    place(m_doneButton, kDoneTop);
}

void TableView::placeLines(const TableScale &scale)
{
    // The three lines hang off the Deal button: the dealer's above it, the
    // wallet beside it and the player's below it, in the application's font.
    QFont font = QApplication::font();
    font.setPointSizeF(kLabelPoints * scale.zoom());
    const int width = TableScale::kClassicSize.width() - kLabelLeft;
    const int tops[] = {kDealTop - kButtonHeight, kDealTop, kDealTop + kButtonHeight};
    QLabel *const labels[] = {m_dealerLine, m_walletLine, m_playerLine};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setGeometry(scale.place(QRect(kLabelLeft, tops[i], width, kButtonHeight)));
        labels[i]->setFont(font);
    }
}

void TableView::placeTileBoxes(const TableScale &scale)
{
    // A box is exactly twice as long as it is wide, so that its tile fills
    // it at every size.
    const int across = scale.length(kUprightWidth);
    const auto place = [&](const std::array<TileBox *, paigow::kTilesPerSide> &boxes, int uprightTop,
                           int lyingTop) {
        boxes[0]->setGeometry(scale.x(kFirstUprightLeft), scale.y(uprightTop), across, 2 * across);
        boxes[1]->setGeometry(scale.x(kFirstUprightLeft + kUprightSpacing), scale.y(uprightTop), across,
                              2 * across);
        boxes[2]->setGeometry(scale.x(kLyingLeft), scale.y(lyingTop + kFirstLyingTop), 2 * across, across);
        boxes[3]->setGeometry(scale.x(kLyingLeft), scale.y(lyingTop + kSecondLyingTop), 2 * across, across);
    };
    place(m_dealerTiles, kDealerUprightTop, 0);
    // The player's boxes are measured from the bottom of the player's line.
    const int bottom = kDealTop + 2 * kButtonHeight;
    place(m_playerTiles, bottom + kDealerUprightTop, bottom);
}

void TableView::tileClicked(int box)
{
    if (!m_table.isAvailable(Command::Arrange))
        return;
    if (m_pickedTile < 0)
        pickTile(box);
    else if (m_pickedTile == box)
        dropPick();
    else
        pairWith(m_pickedTile, box);
}

void TableView::tileDropped(int box, const QPoint &where)
{
    for (int other = 0; other < paigow::kTilesPerSide; ++other) {
        if (other != box && m_playerTiles[other]->geometry().contains(where)) {
            pairWith(box, other);
            return;
        }
    }
    dropPick();
}

void TableView::pairWith(int box, int other)
{
    dropPick();
    if (m_table.isAvailable(Command::Arrange))
        emit pairRequested(box, other);
}

void TableView::pickTile(int box)
{
    dropPick();
    m_pickedTile = box;
    m_pickedArrangement = m_table.arrangement(Side::Player);
    m_playerTiles[box]->setPicked(true);
    m_dropPickAction->setEnabled(true);
}

void TableView::dropPick()
{
    if (m_pickedTile >= 0)
        m_playerTiles[m_pickedTile]->setPicked(false);
    m_pickedTile = -1;
    m_dropPickAction->setEnabled(false);
}

void TableView::showTable()
{
    const bool arranging = m_table.isAvailable(Command::Arrange);
    // A pick names a box; once the pairing moved the tiles it would name
    // another tile.
    if (m_pickedTile >= 0 && (!arranging || m_table.arrangement(Side::Player) != m_pickedArrangement))
        dropPick();
    showTiles(Side::Dealer);
    showLine(m_dealerLine, shownRankLine(Side::Dealer));
    showLine(m_walletLine, GameWords::walletLine(m_table.wallet(), m_table.bet()));
    showLine(m_playerLine, shownRankLine(Side::Player));
    // What the hands' names mean ("*6*", "Bon 8"), where they are read.
    for (const Side side : {Side::Dealer, Side::Player}) {
        QLabel *line = side == Side::Player ? m_playerLine : m_dealerLine;
        const QString tip = m_detail.rankingTips && !line->text().isEmpty()
            ? GameWords::rankLineTip(m_table.rankLine(side))
            : QString();
        if (line->toolTip() != tip)
            line->setToolTip(tip);
    }
    showTiles(Side::Player);

    // While the player pairs tiles they take the keyboard, the first tile
    // first.
    for (TileBox *box : m_playerTiles)
        box->setPairable(arranging);
    if (arranging && !m_tilesTakeKeyboard)
        m_playerTiles[0]->setFocus(Qt::OtherFocusReason);
    m_tilesTakeKeyboard = arranging;
}

void TableView::showTiles(Side side)
{
    const auto &boxes = side == Side::Player ? m_playerTiles : m_dealerTiles;
    const paigow::SideTiles &tiles = m_table.tiles(side);
    const bool faceUp = m_table.faceUp(side);
    for (int i = 0; i < paigow::kTilesPerSide; ++i) {
        if (faceUp)
            boxes[i]->showFace(tiles[i].low, tiles[i].high);
        else
            boxes[i]->showBack();
        const QString tip = m_detail.rankingTips ? handDescription(side, i) : QString();
        if (boxes[i]->toolTip() != tip)
            boxes[i]->setToolTip(tip);
        // A screen-reader user cannot hover for the tool tip, so the hand's
        // description is always there while the tiles are up, whatever the
        // Ranking Tips setting.
        boxes[i]->setSpokenText(spokenName(side, i), handDescription(side, i));
    }
}

QString TableView::spokenName(Side side, int box) const
{
    const QString place
        = side == Side::Player ? tr("Player tile %1").arg(box + 1) : tr("Dealer tile %1").arg(box + 1);
    if (!m_table.faceUp(side))
        return tr("%1: face down").arg(place);
    const paigow::SideTiles &tiles = m_table.tiles(side);
    //: a tile's spoken name: %1 which tile (Player tile 2), %2 the tile (2/4)
    return tr("%1: %2").arg(place, GameWords::tile(tiles[box]));
}

QString TableView::handDescription(Side side, int box) const
{
    const std::optional<paigow::HandRanking> hand = m_table.handAt(side, box);
    return hand ? GameWords::handDescription(*hand) : QString();
}

QString TableView::shownRankLine(Side side) const
{
    // With Tile Rank off the hands are named only once the round is settled.
    const paigow::RankLine &line = m_table.rankLine(side);
    if (!m_detail.tileRank && !line.settled)
        return QString();
    return GameWords::rankLine(side, line);
}

void TableView::showLine(QLabel *label, const QString &text)
{
    // The label paints with the rest of the command's changes, in one pass.
    if (label->text() != text)
        label->setText(text);
}
