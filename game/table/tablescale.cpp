/*
 * Fits the classic table into a client area as a zoom and an origin, then maps classic coordinates
 * through both. The static helpers deal in zooms alone and need no fitted scale.
 */
#include "tablescale.h"

#include <algorithm>
#include <cmath>

namespace {

int nearest(qreal v)
{
    return static_cast<int>(std::lround(v));
}

} // namespace

TableScale TableScale::fitting(QSize area)
{
    // The tighter direction decides: 770 x 513 allows 2.0 across but 1.5 down, so the zoom is 1.5
    // and the 192 spare pixels put the origin at x 96.
    const qreal zoom = std::max<qreal>(
        1.0,
        std::min(qreal(area.width()) / kClassicSize.width(), qreal(area.height()) / kClassicSize.height()));
    // Centred: the spare pixels split evenly, any odd one going right and
    // down. Only whole pixels, so that the classic table at its own size
    // sits exactly at the corner.
    const QPoint origin(std::max(0, (area.width() - nearest(kClassicSize.width() * zoom)) / 2),
                        std::max(0, (area.height() - nearest(kClassicSize.height() * zoom)) / 2));
    return TableScale(zoom, origin);
}

int TableScale::x(qreal classicX) const
{
    return m_origin.x() + nearest(classicX * m_zoom);
}

int TableScale::y(qreal classicY) const
{
    return m_origin.y() + nearest(classicY * m_zoom);
}

QRect TableScale::place(const QRect &classic) const
{
    // The size is the difference of rounded edges, not a rounded length: at zoom 1.25, x 5 and
    // width 25 give edges 6 and 38, so 32 wide where length() gives 31.
    const int left = x(classic.x()), top = y(classic.y());
    return QRect(left, top, x(classic.x() + classic.width()) - left, y(classic.y() + classic.height()) - top);
}

int TableScale::length(qreal classic) const
{
    return nearest(classic * m_zoom);
}

QSize TableScale::areaFor(qreal zoom)
{
    return QSize(nearest(kClassicSize.width() * zoom), nearest(kClassicSize.height() * zoom));
}

qreal TableScale::stepAbove(qreal zoom)
{
    for (qreal step : kZoomSteps)
        if (step > zoom + kSameZoom)
            return step;
    return zoom;
}

qreal TableScale::stepBelow(qreal zoom)
{
    qreal below = zoom;
    // The steps ascend, so the last match is the nearest one below.
    for (qreal step : kZoomSteps)
        if (step < zoom - kSameZoom)
            below = step;
    return below;
}
