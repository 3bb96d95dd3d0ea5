#include "tilebox.h"

#include "piecelibrary/piecelibrary.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

// A plain widget reads as a client area; a tile box is a picture.
QAccessibleInterface *tileBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TileBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

TileBox::TileBox(int16_t orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    // The surface covers every pixel of the box, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // The system's window colour shows until the felt is copied in.
    m_surface = QImage(orientation == ZANT_Upright ? QSize(ZANT_DOMINO_WIDTH, ZANT_DOMINO_HEIGHT)
                                                   : QSize(ZANT_DOMINO_HEIGHT, ZANT_DOMINO_WIDTH),
                       QImage::Format_RGB32);
    m_surface.fill(palette().color(QPalette::Base));

    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&tileBoxAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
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

void TileBox::setBackground(const QImage &beneath)
{
    m_surface = beneath.convertToFormat(QImage::Format_RGB32).copy();
    m_shown = Shown::Felt;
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

void TileBox::redraw(Shown shown, int16_t low, int16_t high)
{
    // bits() detaches the image, so the library writes into this box alone.
    const ZANT_Surface target{reinterpret_cast<uint32_t *>(m_surface.bits()), m_surface.width(),
                              m_surface.height(), static_cast<int32_t>(m_surface.bytesPerLine())};
    if (shown == Shown::Face)
        PieceLibrary::instance().drawChineseDomino(low, high, &target, 0, 0, m_orientation);
    else
        PieceLibrary::instance().drawDominoBacking(&target, 0, 0, m_orientation);
    m_shown = shown;
    m_low = low;
    m_high = high;
    repaint();
}

void TileBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.drawImage(rect(), m_surface);
}
