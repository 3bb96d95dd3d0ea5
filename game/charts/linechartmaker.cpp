#include "linechartmaker.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A chart of one line, which keeps its line and how its values are ranged.
class LineChartView : public QChartView
{
public:
    LineChartView(const charts::LineChartStyle &style, QWidget *parent);

    QLineSeries *series() const { return m_series; }
    QValueAxis *xAxis() const { return m_x; }
    QValueAxis *yAxis() const { return m_y; }
    charts::Scale scale() const { return m_scale; }

private:
    QLineSeries *m_series;
    QValueAxis *m_x;
    QValueAxis *m_y;
    charts::Scale m_scale;
};

LineChartView::LineChartView(const charts::LineChartStyle &style, QWidget *parent)
    : QChartView(new QChart, parent)
    , m_scale(style.scale)
{
    QChart *lines = chart();
    lines->setTitle(style.title);
    lines->legend()->hide();
    QFont titleFont = style.font;
    titleFont.setBold(true);
    lines->setTitleFont(titleFont);
    m_series = new QLineSeries(lines);
    m_series->setPointsVisible(true);
    lines->addSeries(m_series);
    m_x = new QValueAxis(lines);
    m_y = new QValueAxis(lines);
    m_x->setTitleText(style.xTitle);
    m_y->setTitleText(style.yTitle);
    m_x->setLabelFormat(QStringLiteral("%d"));
    m_y->setLabelFormat(style.yFormat);
    for (QValueAxis *axis : {m_x, m_y}) {
        axis->setLabelsFont(style.font);
        axis->setTitleFont(style.font);
    }
    lines->addAxis(m_x, Qt::AlignBottom);
    lines->addAxis(m_y, Qt::AlignLeft);
    m_series->attachAxis(m_x);
    m_series->attachAxis(m_y);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(style.minimumSize);
    setAccessibleName(style.title);
}

} // namespace

QWidget *LineChartMaker::createLineChart(const charts::LineChartStyle &style, QWidget *parent)
{
    return new LineChartView(style, parent);
}

void LineChartMaker::showPoints(QWidget *chart, const QList<QPointF> &points)
{
    auto *view = dynamic_cast<LineChartView *>(chart);
    if (!view)
        return;
    view->series()->replace(points);
    const charts::Scale scale = view->scale();
    const bool wallet = scale == charts::Scale::Wallet;
    const double xLow = wallet ? 0.0 : 1.0;
    double xHigh = xLow + 1.0;
    double yLow = wallet && !points.isEmpty() ? std::numeric_limits<double>::max() : 0.0;
    double yHigh = 0.0;
    for (const QPointF &p : points) {
        xHigh = std::max(xHigh, p.x());
        yLow = std::min(yLow, p.y());
        yHigh = std::max(yHigh, p.y());
    }
    QValueAxis *x = view->xAxis();
    x->setRange(xLow, xHigh);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(xLow);
    // Whole rounds and sessions, never more than about eight ticks.
    x->setTickInterval(std::max(1.0, std::ceil((xHigh - xLow) / 8.0)));

    QValueAxis *y = view->yAxis();
    switch (scale) {
    case charts::Scale::Percent: y->setRange(0.0, 100.0); break;
    case charts::Scale::Wallet: {
        const double margin = std::max(1.0, (yHigh - yLow) * 0.1);
        y->setRange(yLow - margin, yHigh + margin);
        y->applyNiceNumbers();
        break;
    }
    case charts::Scale::Dollars:
        y->setRange(0.0, std::max(1.0, yHigh * 1.1));
        y->applyNiceNumbers();
        break;
    }
}

QList<QPointF> LineChartMaker::points(const QWidget *chart) const
{
    const auto *view = dynamic_cast<const LineChartView *>(chart);
    return view ? view->series()->points() : QList<QPointF>();
}
