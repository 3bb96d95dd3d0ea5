// TableScale: where the classic table lies in a window of any size.
//
// The table is one picture designed at 385 x 342 pixels. A larger client
// area shows it magnified by the largest zoom that fits, keeping its
// proportions, and centred; felt fills whatever is left around it. Every
// control is placed by scaling its classic rectangle, edges rounded to the
// nearest pixel, so neighbours that touch at the classic size still touch.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <iterator>

class TableScale
{
public:
    // The classic table: the client area below the menu bar, in pixels.
    static constexpr QSize kClassicSize{385, 342};
    // Zoom In and Zoom Out step through these; the window may stop short of
    // the largest where its screen is too small for it.
    static constexpr qreal kZoomSteps[] = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};
    static constexpr qreal kLargestStep = kZoomSteps[std::size(kZoomSteps) - 1];
    // Zooms closer than this are one: a window resized by hand to 150.2 %
    // zooms out to 125 %, not to 150 %.
    static constexpr qreal kSameZoom = 0.005;
    // Short of the next step, Zoom In still grows the window to the largest
    // table its screen holds when that is at least this much larger.
    static constexpr qreal kSmallestZoomIn = 0.1;

    TableScale() = default;
    // The largest table that fits `area`, centred in it; never below the
    // classic size (a smaller area shows the classic table from its corner).
    static TableScale fitting(QSize area);

    qreal zoom() const { return m_zoom; }
    // Where the classic table's top left corner lies.
    QPoint origin() const { return m_origin; }

    // A classic point, and a classic rectangle by its scaled edges.
    int x(qreal classicX) const;
    int y(qreal classicY) const;
    QRect place(const QRect &classic) const;
    // A length, rounded.
    int length(qreal classic) const;

    // The client area that shows the table at `zoom` and nothing more.
    static QSize areaFor(qreal zoom);
    // The next step of kZoomSteps above or below `zoom` (itself when there
    // is none), a step within kSameZoom counting as `zoom` itself.
    static qreal stepAbove(qreal zoom);
    static qreal stepBelow(qreal zoom);

    bool operator==(const TableScale &) const = default;

private:
    TableScale(qreal zoom, QPoint origin)
        : m_zoom(zoom)
        , m_origin(origin)
    {
    }

    qreal m_zoom = 1.0;
    QPoint m_origin;
};
