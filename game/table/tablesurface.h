// TableSurface: the client area of the table window. It paints the felt for
// where the table lies on it (TableScale) at the pixels the screen has,
// straight from the felt's texture; the buttons, labels and tile boxes lie
// on top of it.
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
    // The felt at `pixels` of that picture, made without the whole of it
    // (for what lies on the felt and needs it beneath).
    QImage feltUnder(const QRect &pixels) const;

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
