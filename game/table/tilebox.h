// TileBox: one tile box of the table. It keeps its own pixel surface, which
// the piece library draws into and the box repaints from; nothing is drawn
// again when the box is merely exposed. Assistive tools see it as a picture
// whose name and description say what it shows (see setSpokenText).
// The surface is made at the art scale of the box's screen (pixelratio.h):
// on a 200 % screen the library draws the tile at twice the size over the
// felt at twice the size, and a move to a screen of another ratio makes it
// again at the next paint.
//
// A box tells of the player's mouse: a click on it, or a drag that started
// on it and was let go elsewhere. A picked box (the first tile of a pair the
// player is making) is framed until the pick is dropped.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <cstdint>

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

    // Gives the box the picture that lies beneath it (the felt of the table),
    // sized to the box; a tile's rounded corners blend into it.
    void setBackground(const QImage &beneath);
    // Lays the box on the table's felt at its place: a tile's rounded
    // corners blend into the felt, and on a dense screen the box takes the
    // table's own sharper felt rather than magnifying. Give the box its
    // place first.
    void lieOn(TableSurface *table);

    // Draws a face-up tile or a back, unless the box already shows exactly
    // that, and repaints at once so the change shows while a command runs.
    void showFace(int16_t low, int16_t high);
    void showBack();

    // What assistive tools read for the box: its name ("Player tile 1: 2/4")
    // and description (the hand's). Tells them of each change.
    void setSpokenText(const QString &name, const QString &description);

    // What the box holds now, for views and tests: the box's size times
    // the art scale in pixels, with that scale as its device pixel ratio.
    const QImage &surface() const { return m_surface; }

    // Frames the box as the tile picked to pair, or drops the frame. The
    // frame is painted over the surface, never into it.
    void setPicked(bool picked);
    bool isPicked() const { return m_picked; }

signals:
    // The left button went down and up on the box without a drag.
    void clicked();
    // The left button went down on the box and, after a drag, up at `where`
    // (in the coordinates of the box's parent).
    void dropped(const QPoint &where);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Shown { Felt, Back, Face };

    // A tool tip of this box still open would describe what the box no
    // longer holds.
    void hideOwnToolTip();

    void redraw(Shown shown, int16_t low, int16_t high);
    // The scale of the screen, as far as the library draws it.
    int drawingScale() const;
    // The surface at `scale` from the picture beneath, then what it shows.
    void makeSurface(int scale);
    void drawPiece();

    int16_t m_orientation;
    QImage m_beneath;               // as given, at scale 1
    QPointer<TableSurface> m_table; // the felt the box lies on, if any
    QImage m_surface;
    int m_scale = 1;
    Shown m_shown = Shown::Felt;
    int16_t m_low = 0;
    int16_t m_high = 0;
    bool m_picked = false;
    // Where the left button went down, while it is down.
    QPoint m_pressedAt;
    bool m_pressed = false;
    bool m_dragging = false;
};
