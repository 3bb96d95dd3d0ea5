// ChartMaker: what the game's chart plugin offers, line charts drawn with Qt
// Charts.
//
// Qt Charts brings the OpenGL libraries with it, which cost the game's
// start-up a few milliseconds while no chart is shown yet: the charts are
// built by a plugin, loaded the first time the statistics are shown (see
// charts.h).
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QtPlugin>

class QWidget;

namespace charts {

// How a chart's value axis is ranged by its points.
enum class Scale {
    Wallet,  // dollars, from a little under the least to a little over the most
    Percent, // 0 to 100
    Dollars, // from 0 to a little over the most
};

struct LineChartStyle {
    QString title;
    QString xTitle;
    QString yTitle;
    // The value axis's numbers, as QValueAxis::setLabelFormat() takes them.
    QString yFormat;
    Scale scale = Scale::Dollars;
    // The caller's font, so that Chinese reads in the face that has it.
    QFont font;
    QSize minimumSize;
};

} // namespace charts

class ChartMaker
{
public:
    virtual ~ChartMaker() = default;
    // A chart of one line of points with no points yet: a widget owned by
    // `parent`, named for assistive tools by its title.
    virtual QWidget *createLineChart(const charts::LineChartStyle &style, QWidget *parent) = 0;
    // Draws `points` on a chart this maker made: the x axis over the rounds
    // (from 0, for the wallet) or the sessions (from 1), in whole steps, the
    // value axis by the chart's scale.
    virtual void showPoints(QWidget *chart, const QList<QPointF> &points) = 0;
    // The points a chart this maker made draws.
    virtual QList<QPointF> points(const QWidget *chart) const = 0;
};

#define ChartMaker_iid "org.zant.PaiGow.ChartMaker/1.0"
Q_DECLARE_INTERFACE(ChartMaker, ChartMaker_iid)
