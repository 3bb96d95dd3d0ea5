// The keyboard's focus on the felt: a frame of black and white dashes, thick
// enough to be seen at a glance on the felt, on a tile's face, on its back
// and on a button alike, at every zoom. The style's own thin frame is lost
// on the felt.
#pragma once

#include <QPushButton>

class QPainter;
class QRectF;

namespace focusframe {

// Draws the frame along `around`, `width` pixels wide (centred on it).
void paint(QPainter &painter, const QRectF &around, qreal width);

} // namespace focusframe

// A push button on the felt, whose keyboard focus shows as the frame above,
// grown with the button, inside its edge.
class FeltButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FeltButton(const QString &text, QWidget *parent = nullptr);

    // Whether the frame shows now: the button has the focus, and the
    // keyboard has been used in its window, as the style's own cue shows.
    bool showsFocusFrame() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
