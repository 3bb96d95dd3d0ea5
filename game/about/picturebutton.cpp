/*
 * Draws a button from pictures and leaves clicking to QAbstractButton, which asks hitButton()
 * whether a position counts. Mouse moves and leaving set the hover flag, look() combines it with
 * the pressed state, and paintEvent() shows the picture for that look.
 */
#include "picturebutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

PictureButton::PictureButton(const QString &text, const QRect &hotArea,
                             std::function<QImage(Look, qreal)> picture, QWidget *parent)
    : QAbstractButton(parent)
    , m_hotArea(hotArea)
    , m_picture(std::move(picture))
{
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

PictureButton::Look PictureButton::look() const
{
    if (isDown())
        return Look::Pressed;
    return m_hot ? Look::Lit : Look::Plain;
}

bool PictureButton::hitButton(const QPoint &pos) const
{
    return m_hotArea.contains(pos);
}

void PictureButton::setHot(bool hot)
{
    if (hot == m_hot)
        return;
    m_hot = hot;
    if (hot)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void PictureButton::mouseMoveEvent(QMouseEvent *event)
{
    setHot(hitButton(event->position().toPoint()));
    QAbstractButton::mouseMoveEvent(event);
}

void PictureButton::leaveEvent(QEvent *event)
{
    // No move event follows once the mouse has left the widget, so the lit look is ended here.
    setHot(false);
    QAbstractButton::leaveEvent(event);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (ratio != m_ratio) {
        // Pictures made for another ratio are dropped. m_ratio starts at 0, so the first paint
        // passes here too; each look is then made when first shown.
        m_looks = {};
        m_ratio = ratio;
    }
    QImage &picture = m_looks[static_cast<size_t>(look())];
    if (picture.isNull())
        picture = m_picture(look(), ratio);
    painter.drawImage(QPoint(0, 0), picture);
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = m_hotArea.adjusted(-2, -2, 2, 2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
}
