#include "tilebox.h"

#include "tablesurface.h"

#include "assets/pixelratio.h"
#include "piecelibrary/piecelibrary.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// A plain widget reads as a client area; a tile box is a picture.
QAccessibleInterface *tileBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TileBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

// The box whose tool tip was shown last: there is one tool tip at a time.
const TileBox *tipOwner = nullptr;

} // namespace

TileBox::TileBox(int16_t orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    // The surface covers every pixel of the box, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    makeSurface(artScaleOf(this));

    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&tileBoxAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

TileBox::~TileBox()
{
    if (tipOwner == this)
        tipOwner = nullptr;
}

bool TileBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip: tipOwner = this; break;
    case QEvent::ToolTipChange: hideOwnToolTip(); break;
    default: break;
    }
    return QWidget::event(event);
}

void TileBox::hideOwnToolTip()
{
    if (tipOwner == this && QToolTip::isVisible())
        QToolTip::hideText();
    if (tipOwner == this)
        tipOwner = nullptr;
}

void TileBox::setSpokenText(const QString &name, const QString &description)
{
    // QWidget tells assistive tools of each change; a refresh that changes
    // nothing must not make a screen reader repeat itself.
    if (accessibleName() != name)
        setAccessibleName(name);
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void TileBox::lieOn(TableSurface *table)
{
    setBackground(table->picture().copy(geometry()));
    m_table = table;
    makeSurface(artScaleOf(this));
}

void TileBox::setBackground(const QImage &beneath)
{
    m_table = nullptr;
    m_beneath = beneath.convertToFormat(QImage::Format_RGB32).copy();
    m_shown = Shown::Felt;
    makeSurface(artScaleOf(this));
    repaint();
}

void TileBox::showFace(int16_t low, int16_t high)
{
    if (m_shown != Shown::Face || m_low != low || m_high != high)
        redraw(Shown::Face, low, high);
}

void TileBox::showBack()
{
    if (m_shown != Shown::Back)
        redraw(Shown::Back, 0, 0);
}

int TileBox::drawingScale() const
{
    return std::min(artScaleOf(this), PieceLibrary::instance().largestScale());
}

void TileBox::makeSurface(int scale)
{
    const QSize size = m_orientation == ZANT_Upright ? QSize(ZANT_DOMINO_WIDTH, ZANT_DOMINO_HEIGHT)
                                                     : QSize(ZANT_DOMINO_HEIGHT, ZANT_DOMINO_WIDTH);
    if (m_beneath.isNull()) {
        // The system's window colour shows until the felt is copied in.
        m_surface = QImage(size * scale, QImage::Format_RGB32);
        m_surface.fill(palette().color(QPalette::Base));
    } else if (scale == 1) {
        m_surface = m_beneath;
    } else {
        // Beneath a box on the table lies the table's felt, which the table
        // makes at the scale too; anything else is magnified.
        if (m_table)
            m_surface = m_table->pictureAt(scale).copy(QRect(pos() * scale, m_beneath.size() * scale));
        else
            m_surface
                = m_beneath.scaled(m_beneath.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_surface = m_surface.convertToFormat(QImage::Format_RGB32);
    }
    m_surface.setDevicePixelRatio(scale);
    m_scale = scale;
}

void TileBox::drawPiece()
{
    // bits() detaches the image, so the library writes into this box alone.
    const ZANT_Surface target{reinterpret_cast<uint32_t *>(m_surface.bits()), m_surface.width(),
                              m_surface.height(), static_cast<int32_t>(m_surface.bytesPerLine())};
    if (m_shown == Shown::Face)
        PieceLibrary::instance().drawChineseDominoAt(m_low, m_high, &target, 0, 0, m_orientation, m_scale);
    else if (m_shown == Shown::Back)
        PieceLibrary::instance().drawDominoBackingAt(&target, 0, 0, m_orientation, m_scale);
}

void TileBox::redraw(Shown shown, int16_t low, int16_t high)
{
    hideOwnToolTip();
    m_shown = shown;
    m_low = low;
    m_high = high;
    const int scale = drawingScale();
    if (scale != m_scale)
        makeSurface(scale);
    drawPiece();
    repaint();
}

void TileBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // The box may have moved to a screen of another ratio since it drew.
    const int scale = m_shown == Shown::Felt ? artScaleOf(this) : drawingScale();
    if (scale != m_scale) {
        makeSurface(scale);
        drawPiece();
    }
    QPainter painter(this);
    painter.drawImage(rect(), m_surface);
    if (m_picked) {
        constexpr int kFrame = 3;
        QPen pen(palette().color(QPalette::Highlight), kFrame);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(kFrame / 2.0, kFrame / 2.0, -kFrame / 2.0, -kFrame / 2.0));
    }
}

void TileBox::setPicked(bool picked)
{
    if (m_picked == picked)
        return;
    m_picked = picked;
    update();
}

void TileBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_pressedAt = event->position().toPoint();
    event->accept();
}

void TileBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || m_dragging)
        return;
    if ((event->position().toPoint() - m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_dragging = true;
        setCursor(Qt::ClosedHandCursor);
    }
}

void TileBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // The box keeps the mouse while the button is down, so a release over
    // another box still comes here; a release far enough from the press is
    // a drag even when no move was reported in between.
    const bool drag = m_dragging || (at - m_pressedAt).manhattanLength() >= QApplication::startDragDistance()
        || !rect().contains(at);
    m_pressed = false;
    m_dragging = false;
    unsetCursor();
    event->accept();
    if (drag)
        emit dropped(mapToParent(at));
    else
        emit clicked();
}
