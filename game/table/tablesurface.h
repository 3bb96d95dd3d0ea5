// TableSurface: the client area of the table window. It keeps the felt as a
// persistent picture, made for where the table lies on it (TableScale) at
// the pixels the screen has, and repaints from it; the buttons, labels and
// tile boxes lie on top of it. A change of size, of where the table lies or
// of the screen's pixel ratio makes the felt again at the next paint.
#pragma once

#include "tablescale.h"

#include <QImage>
#include <QWidget>

class TableSurface : public QWidget
{
    Q_OBJECT

public:
    explicit TableSurface(QWidget *parent = nullptr);

    // Where the classic table lies on the surface; the felt follows it.
    void setTableScale(const TableScale &scale);
    const TableScale &tableScale() const { return m_scale; }

    // The felt of the whole surface at the device pixel ratio the surface is
    // painted at: its size times that ratio in pixels (rounded), marked with
    // the ratio. Made when first asked for after a change.
    const QImage &felt();

signals:
    // The felt itself was clicked (not a control lying on it).
    void feltClicked();
    // The surface has a new size: the table is laid out again over it.
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TableScale m_scale;
    QImage m_felt;
};
