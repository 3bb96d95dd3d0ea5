// TileBox: one tile box of the table. It keeps its own pixel surface, which
// the piece library draws into and the box repaints from; nothing is drawn
// again when the box is merely exposed. Assistive tools see it as a picture
// whose name and description say what it shows (see setSpokenText).
// The surface has the pixels the box covers on its screen (its size times
// the device pixel ratio), and the library draws the tile at that size over
// the table's felt at that size: on a table zoomed to 150 % on a 200 %
// screen an upright tile is 150 pixels wide. A box resized, or moved to a
// screen of another ratio, makes its surface again at the next paint.
//
// A box tells of the player's mouse: a click on it, or a drag that started
// on it and was let go elsewhere. A picked box (the first tile of a pair the
// player is making) is framed until the pick is dropped. While the player
// pairs tiles the box also takes the keyboard: reached by the keyboard it
// shows a focus frame, and Space or Enter is a click.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class QMimeData;
class TableSurface;

class TileBox : public QWidget
{
    Q_OBJECT

public:
    // `orientation` is the library's code the box draws with: 0 upright
    // (50 x 100), 1 a quarter turn clockwise (100 x 50).
    TileBox(int16_t orientation, QWidget *parent = nullptr);
    ~TileBox() override;

    int16_t orientation() const { return m_orientation; }

    // Lays the box on the table's felt (the box must be a child of `table`):
    // a tile's rounded corners blend into the felt beneath the box, taken at
    // the box's pixels wherever the box is placed.
    void lieOn(TableSurface *table);

    // Draws a face-up tile or a back, unless the box already shows exactly
    // that, and repaints at once so the change shows while a command runs.
    void showFace(int16_t low, int16_t high);
    void showBack();

    // What assistive tools read for the box: its name ("Player tile 1: 2/4")
    // and description (the hand's). Tells them of each change.
    void setSpokenText(const QString &name, const QString &description);

    // What the box holds now, for views and tests: the box's size times
    // the device pixel ratio in pixels (rounded), marked with that ratio. The
    // tile fills it, upright width w and height 2w, centred where the box is
    // not exactly twice as high as wide (or wide as high, lying).
    const QImage &surface() const { return m_surface; }

    // Frames the box as the tile picked to pair, or drops the frame. The
    // frame is painted over the surface, never into it.
    void setPicked(bool picked);
    bool isPicked() const { return m_picked; }

    // Whether the player may pair this box's tile now: the box then takes
    // the keyboard focus (by Tab, an arrow key or a click), is dragged as a
    // picture of its tile and takes another pairable box's tile dropped on
    // it. The focus leaves a box that stops being pairable.
    void setPairable(bool pairable);
    bool isPairable() const { return m_pairable; }

signals:
    // The left button went down and up on the box without a drag.
    void clicked();
    // The left button went down on the box and, after a drag, up at `where`
    // (in the coordinates of the box's parent).
    void dropped(const QPoint &where);
    // Another box's tile was dragged onto this pairable box and let go.
    void droppedOn(TileBox *from);
    // A drag of this box's tile ended, on another box or not.
    void dragEnded();
    // An arrow key was pressed on the box: the focus should go `step` boxes
    // on (1: right or down, -1: left or up).
    void stepFocus(int step);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    enum class Shown { Felt, Back, Face };

    // A tool tip of this box still open would describe what the box no
    // longer holds.
    void hideOwnToolTip();

    void redraw(Shown shown, int16_t low, int16_t high);
    // The pixels the box covers now.
    QSize pixelSize() const;
    // The surface from the felt beneath, then what the box shows on it.
    void makeSurface();
    void drawPiece();

    int16_t m_orientation;
    QPointer<TableSurface> m_table; // the felt the box lies on, if any
    QImage m_surface;
    Shown m_shown = Shown::Felt;
    int16_t m_low = 0;
    int16_t m_high = 0;
    bool m_picked = false;
    // Where the left button went down, while it is down.
    QPoint m_pressedAt;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_pairable = false;
    // The focus frame shows once the player uses the keyboard on the tiles,
    // as focus cues do elsewhere: a tile given the focus by a click or by
    // the deal is not framed.
    bool m_showFocus = false;
    bool m_dropTarget = false; // a tile dragged over it would land here

    // The box a drag's data names, if it is a pairable box beside this one.
    TileBox *dragSource(const QMimeData *data) const;
    void startDrag();
};
