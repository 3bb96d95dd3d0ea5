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
    m_felt = QImage();
    update();
}

const QImage &TableSurface::felt()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(width() * ratio)),
                       static_cast<int>(std::lround(height() * ratio)));
    if (m_felt.isNull() || m_felt.devicePixelRatio() != ratio || m_felt.size() != pixels)
        m_felt = tableFelt(size(), ratio, m_scale.origin(), m_scale.zoom());
    return m_felt;
}

void TableSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QImage &picture = felt();
    // The picture is made at the device's pixels: copied pixel for pixel.
    const QRect area = event->rect();
    const qreal ratio = picture.devicePixelRatio();
    const QRect source(static_cast<int>(std::floor(area.x() * ratio)),
                       static_cast<int>(std::floor(area.y() * ratio)),
                       static_cast<int>(std::ceil(area.width() * ratio)),
                       static_cast<int>(std::ceil(area.height() * ratio)));
    painter.drawImage(
        QRectF(source.x() / ratio, source.y() / ratio, source.width() / ratio, source.height() / ratio),
        picture, source);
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
