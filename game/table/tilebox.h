// TileBox: one tile box of the table. It keeps its own pixel surface, which
// the piece library draws into and the box repaints from; nothing is drawn
// again when the box is merely exposed. Assistive tools see it as a picture
// whose name and description say what it shows (see setSpokenText).
// The surface is made at the art scale of the box's screen (pixelratio.h):
// on a 200 % screen the library draws the tile at twice the size over the
// felt at twice the size, and a move to a screen of another ratio makes it
// again at the next paint.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>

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

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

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
    QImage m_beneath; // as given, at scale 1
    QImage m_surface;
    int m_scale = 1;
    Shown m_shown = Shown::Felt;
    int16_t m_low = 0;
    int16_t m_high = 0;
};
