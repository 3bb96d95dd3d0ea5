#include "focusframe.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace focusframe {

void paint(QPainter &painter, const QRectF &around, qreal width)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // White beneath, black dashes over it: one of the two stands out on any
    // colour.
    QPen pen(Qt::white, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(around);
    pen.setColor(Qt::black);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawRect(around);
    painter.restore();
}

} // namespace focusframe

namespace {

// The classic button's height, and the frame's width on it.
constexpr int kClassicHeight = 25;
constexpr qreal kClassicWidth = 2.0;

} // namespace

FeltButton::FeltButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

bool FeltButton::showsFocusFrame() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return option.state.testFlag(QStyle::State_HasFocus)
        && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

void FeltButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!showsFocusFrame())
        return;
    const qreal width = std::max(kClassicWidth, std::round(kClassicWidth * height() / kClassicHeight));
    // Inside the button's own edge, clear of its caption.
    const qreal inset = width / 2 + std::max(1.0, width / 2);
    QPainter painter(this);
    focusframe::paint(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), width);
}
