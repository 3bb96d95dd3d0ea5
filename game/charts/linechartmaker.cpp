#include "linechartmaker.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The dots' size, in pixels across.
constexpr qreal kDotSize = 8.0;
// Room kept beyond a dot's edge, so that no dot touches the plot's border.
constexpr qreal kDotRoom = 2.0;
// Below this many pixels a point the dots would run into one line: only the
// line is drawn.
constexpr qreal kDotSpacing = 2.5 * kDotSize;

// Where an axis's ticks stand: every multiple of `step` from `low` to
// `high`, each labelled.
struct Ticks {
    double low = 0.0;
    double high = 1.0;
    double step = 1.0;
};

// The step that cuts `span` into at most `most` parts: 1, 2 or 5 times a
// power of ten, and never finer than `finest` (itself such a step), so that
// no two labels of the axis's format read alike.
double StepFor(double span, int most, double finest)
{
    for (double power = finest;; power *= 10.0) {
        for (const double times : {1.0, 2.0, 5.0}) {
            if (times * power * most >= span - 1e-9)
                return times * power;
        }
    }
}

// The ticks around values from `low` to `high`, from the multiple of the
// step at or below the least to the one at or above the most.
Ticks TicksAround(double low, double high, int most, double finest)
{
    Ticks ticks;
    ticks.step = StepFor(high - low, most, finest);
    ticks.low = std::floor(low / ticks.step + 1e-9) * ticks.step;
    ticks.high = std::ceil(high / ticks.step - 1e-9) * ticks.step;
    return ticks;
}

// A chart of one line, which keeps its line, how its values are ranged and
// where its ticks stand. Each axis reaches a little past its outer ticks, so
// that a dot on an outer tick is drawn whole.
class LineChartView : public QChartView
{
public:
    LineChartView(const charts::LineChartStyle &style, QWidget *parent);

    QLineSeries *series() const { return m_series; }
    void showPoints(const QList<QPointF> &points);

private:
    // Ranges the axes over the ticks with room for the dots at the plot's
    // size now, and shows the dots where there is room for them.
    void fit();

    QLineSeries *m_series;
    QValueAxis *m_x;
    QValueAxis *m_y;
    charts::Scale m_scale;
    Ticks m_xTicks;
    Ticks m_yTicks;
    // Across the plot, a lone point stands alone in the middle: no ticks
    // beside it.
    bool m_lonePoint = false;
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
    m_series->setMarkerSize(kDotSize);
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
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0.0);
    }
    lines->addAxis(m_x, Qt::AlignBottom);
    lines->addAxis(m_y, Qt::AlignLeft);
    m_series->attachAxis(m_x);
    m_series->attachAxis(m_y);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(style.minimumSize);
    setAccessibleName(style.title);
    // The labels' room changes the plot's size, and with it the room the
    // dots need in the axes' units.
    connect(lines, &QChart::plotAreaChanged, this, [this] { fit(); });
    showPoints({});
}

void LineChartView::showPoints(const QList<QPointF> &points)
{
    m_series->replace(points);
    const bool wallet = m_scale == charts::Scale::Wallet;
    // Rounds from 0 (the wallet before the first), sessions from 1.
    const double xFirst = wallet ? 0.0 : 1.0;
    double xLast = xFirst;
    double yLow = std::numeric_limits<double>::max();
    double yHigh = std::numeric_limits<double>::lowest();
    for (const QPointF &p : points) {
        xLast = std::max(xLast, p.x());
        yLow = std::min(yLow, p.y());
        yHigh = std::max(yHigh, p.y());
    }
    if (points.isEmpty())
        yLow = yHigh = 0.0;

    // The axis spans the rounds or sessions there are, labelled at whole
    // multiples of its step.
    m_lonePoint = xLast == xFirst;
    m_xTicks = {xFirst, xLast, StepFor(xLast - xFirst, 8, 1.0)};

    switch (m_scale) {
    case charts::Scale::Percent: m_yTicks = {0.0, 100.0, 20.0}; break;
    case charts::Scale::Wallet:
        // Whole dollars; a flat line sits on a middle tick, with one above
        // and one below.
        m_yTicks = TicksAround(yLow, yHigh, 5, 1.0);
        if (m_yTicks.high - m_yTicks.low < 2 * m_yTicks.step) {
            m_yTicks.low -= m_yTicks.step;
            m_yTicks.high += m_yTicks.step;
        }
        break;
    case charts::Scale::Dollars:
        // From nothing given away, in cents; up to a dollar while nothing
        // has been.
        m_yTicks = TicksAround(0.0, yHigh > 0.0 ? yHigh : 1.0, 5, 0.01);
        break;
    }
    m_x->setTickInterval(m_xTicks.step);
    m_y->setTickInterval(m_yTicks.step);
    fit();
}

void LineChartView::fit()
{
    const QRectF plot = chart()->plotArea();
    // The dot's half and its room, as a share of the plot's length taken by
    // the ticks' span.
    const auto room = [](double length) {
        const double edge = kDotSize / 2 + kDotRoom;
        return length > 4 * edge ? edge / (length - 2 * edge) : 0.05;
    };
    double xLow = m_xTicks.low;
    double xHigh = m_xTicks.high;
    if (m_lonePoint) {
        xLow -= 0.5;
        xHigh += 0.5;
    } else {
        const double pad = (xHigh - xLow) * room(plot.width());
        xLow -= pad;
        xHigh += pad;
    }
    const double yPad = (m_yTicks.high - m_yTicks.low) * room(plot.height());
    const double yLow = m_yTicks.low - yPad;
    const double yHigh = m_yTicks.high + yPad;
    // Set only when changed: a range set anew lays the chart out again.
    const auto differs
        = [](double a, double b) { return std::abs(a - b) > 1e-9 * std::max(1.0, std::abs(b)); };
    if (differs(m_x->min(), xLow) || differs(m_x->max(), xHigh))
        m_x->setRange(xLow, xHigh);
    if (differs(m_y->min(), yLow) || differs(m_y->max(), yHigh))
        m_y->setRange(yLow, yHigh);

    const qsizetype count = m_series->count();
    m_series->setPointsVisible(count <= 1 || plot.width() <= 0
                               || plot.width() / static_cast<qreal>(count - 1) >= kDotSpacing);
}

} // namespace

QWidget *LineChartMaker::createLineChart(const charts::LineChartStyle &style, QWidget *parent)
{
    return new LineChartView(style, parent);
}

void LineChartMaker::showPoints(QWidget *chart, const QList<QPointF> &points)
{
    if (auto *view = dynamic_cast<LineChartView *>(chart))
        view->showPoints(points);
}

QList<QPointF> LineChartMaker::points(const QWidget *chart) const
{
    const auto *view = dynamic_cast<const LineChartView *>(chart);
    return view ? view->series()->points() : QList<QPointF>();
}
