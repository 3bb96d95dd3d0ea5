// LineChartMaker: the chart plugin's ChartMaker, on Qt Charts.
#pragma once

#include "chartmaker.h"

#include <QObject>

// Makes charts handed out as plain QWidgets and recognises its own by a dynamic cast: another
// widget is ignored, or yields an empty list.
class LineChartMaker : public QObject, public ChartMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ChartMaker_iid)
    Q_INTERFACES(ChartMaker)

public:
    QWidget *createLineChart(const charts::LineChartStyle &style, QWidget *parent) override;
    void showPoints(QWidget *chart, const QList<QPointF> &points) override;
    QList<QPointF> points(const QWidget *chart) const override;
};
