#include "tablesurface.h"

#include "assets/felt.h"
#include "assets/pixelratio.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TableSurface::TableSurface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableSurface::setPicture(const QImage &picture)
{
    m_picture = picture;
    m_sharp = QImage();
    update();
}

QImage TableSurface::pictureAt(int scale)
{
    if (scale < 2 || m_picture.isNull())
        return m_picture;
    if (m_sharp.isNull() || m_sharp.devicePixelRatio() != scale) {
        // The copies land where the table laid them at scale 1.
        m_sharp = tileFeltAt(m_picture.size(), scale);
    }
    return m_sharp;
}

void TableSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Whatever the picture does not cover (none once laid out) stays the
    // window's own colour rather than garbage.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    const int scale = artScaleOf(this);
    const QRect area = event->rect();
    painter.drawImage(area, pictureAt(scale), QRect(area.topLeft() * scale, area.size() * scale));
}

void TableSurface::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit feltClicked();
    QWidget::mousePressEvent(event);
}
