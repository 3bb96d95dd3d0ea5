#include "pixelratio.h"

#include <QWidget>

int artScaleFor(qreal devicePixelRatio)
{
    // Halfway between the two scales: at 150 % the 2x art, shrunk by the
    // window system's smoothing, looks better than the 1x art magnified.
    return devicePixelRatio >= 1.5 ? 2 : 1;
}

int artScaleOf(const QWidget *widget)
{
    return artScaleFor(widget ? widget->devicePixelRatioF() : 1.0);
}
