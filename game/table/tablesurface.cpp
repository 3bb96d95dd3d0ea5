#include "tablesurface.h"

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
    update();
}

void TableSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Whatever the picture does not cover (none once laid out) stays the
    // window's own colour rather than garbage.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.drawImage(event->rect(), m_picture, event->rect());
}
