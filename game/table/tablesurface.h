// TableSurface: the client area of the table window. It keeps the tiled felt
// as a persistent picture and repaints from it; the buttons, labels and tile
// boxes lie on top of it. On a dense screen it paints the felt tiled again
// from the felt drawn at twice the size, in the same places.
#pragma once

#include <QImage>
#include <QWidget>

class TableSurface : public QWidget
{
    Q_OBJECT

public:
    explicit TableSurface(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

    // The picture at an art scale (pixelratio.h): at scale 1 the picture as
    // set; at 2 the felt tiled as the picture was, from the 2x texture, with
    // a device pixel ratio of 2. Kept until the picture or the scale changes.
    QImage pictureAt(int scale);

signals:
    // The felt itself was clicked (not a control lying on it).
    void feltClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    QImage m_sharp;
};
