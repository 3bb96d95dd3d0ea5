/*
 * Paints the felt and reports left clicks and size changes. A new scale drops the cached picture
 * and asks for a repaint, but painting goes straight to the texture; only felt() fills and reads
 * the cache.
 */
#include "tablesurface.h"

#include "assets/felt.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

TableSurface::TableSurface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableSurface::setTableScale(const TableScale &scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    // felt() compares size and pixel ratio only, so a moved origin or new zoom must empty the
    // cache here.
    m_felt = QImage();
    update();
}

const QImage &TableSurface::felt()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(width() * ratio)),
                       static_cast<int>(std::lround(height() * ratio)));
    // A resize or another screen's ratio can outdate the picture without a new scale.
    if (m_felt.isNull() || m_felt.devicePixelRatio() != ratio || m_felt.size() != pixels)
        m_felt = tableFelt(size(), ratio, m_scale.origin(), m_scale.zoom());
    return m_felt;
}

QImage TableSurface::feltUnder(const QRect &pixels) const
{
    return tableFeltPart(pixels, devicePixelRatioF(), m_scale.origin(), m_scale.zoom());
}

void TableSurface::paintEvent(QPaintEvent *event)
{
    // The felt is painted at the device's pixels straight from its texture:
    // a window dragged larger frame by frame makes no picture of its whole
    // size each frame.
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    // Undoes the painter's device scaling, so that one unit is one device pixel.
    painter.scale(1 / ratio, 1 / ratio);
    const QRect area = event->rect();
    // Rounded outwards to cover partly touched pixels: at ratio 1.5, x 1 to 3 becomes pixels 1 to
    // 5. QRect's corners are inclusive, hence the + 1 and - 1.
    const QRect pixels(QPoint(static_cast<int>(std::floor(area.x() * ratio)),
                              static_cast<int>(std::floor(area.y() * ratio))),
                       QPoint(static_cast<int>(std::ceil((area.right() + 1) * ratio)) - 1,
                              static_cast<int>(std::ceil((area.bottom() + 1) * ratio)) - 1));
    painter.setClipRect(pixels);
    paintTableFelt(painter, pixels, ratio, m_scale.origin(), m_scale.zoom());
}

void TableSurface::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit feltClicked();
    QWidget::mousePressEvent(event);
}

void TableSurface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized();
}
