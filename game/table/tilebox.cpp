#include "tilebox.h"

#include "tablesurface.h"

#include "assets/focusframe.h"

#include "piecelibrary/piecelibrary.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDrag>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstring>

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

ZANT_Surface surfaceOf(QImage &image)
{
    // bits() detaches the image, so the library writes into this one alone.
    return {reinterpret_cast<uint32_t *>(image.bits()), image.width(), image.height(),
            static_cast<int32_t>(image.bytesPerLine())};
}

int16_t drawAt(QImage &image, QPoint at, int16_t orientation, bool face, int16_t low, int16_t high, int scale)
{
    const ZANT_Surface target = surfaceOf(image);
    PieceLibrary &library = PieceLibrary::instance();
    return face ? library.drawChineseDominoAt(low, high, &target, at.x(), at.y(), orientation, scale)
                : library.drawDominoBackingAt(&target, at.x(), at.y(), orientation, scale);
}

// Draws a tile (its face, or its back) filling `piece` of `image`, whose
// pixels there are the felt beneath. The library draws it at that size when
// it can. A library without drawing at any size draws the nearest larger
// scale it has over the felt magnified to it, and the whole is reduced
// smoothly; past the largest scale there is no larger art, and the largest
// is magnified.
void drawTile(QImage &image, const QRect &piece, int16_t orientation, bool face, int16_t low, int16_t high)
{
    PieceLibrary &library = PieceLibrary::instance();
    const bool upright = piece.width() < piece.height();
    const int width = upright ? piece.width() : piece.height();
    const int largest = library.largestScale();
    if (library.canDrawSized() && width >= ZANT_DOMINO_WIDTH && width <= ZANT_DOMINO_WIDTH * largest) {
        const ZANT_Surface target = surfaceOf(image);
        if (face)
            library.drawChineseDominoSized(low, high, &target, piece.x(), piece.y(), orientation, width);
        else
            library.drawDominoBackingSized(&target, piece.x(), piece.y(), orientation, width);
        return;
    }
    const int scale = std::clamp((width + ZANT_DOMINO_WIDTH - 1) / ZANT_DOMINO_WIDTH, 1, largest);
    if (width == ZANT_DOMINO_WIDTH * scale) {
        drawAt(image, piece.topLeft(), orientation, face, low, high, scale);
        return;
    }
    const QSize artSize = upright ? QSize(ZANT_DOMINO_WIDTH, ZANT_DOMINO_HEIGHT) * scale
                                  : QSize(ZANT_DOMINO_HEIGHT, ZANT_DOMINO_WIDTH) * scale;
    QImage art = image.copy(piece).scaled(artSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    art = art.convertToFormat(QImage::Format_RGB32);
    drawAt(art, QPoint(0, 0), orientation, face, low, high, scale);
    const QImage fitted = art.scaled(piece.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < fitted.height(); ++row)
        std::memcpy(image.scanLine(piece.y() + row) + piece.x() * sizeof(QRgb), fitted.constScanLine(row),
                    static_cast<size_t>(fitted.width()) * sizeof(QRgb));
}

} // namespace

TileBox::TileBox(int16_t orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    // The surface covers every pixel of the box, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    makeSurface();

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
    m_table = table;
    m_shown = Shown::Felt;
    makeSurface();
    update();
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

QSize TileBox::pixelSize() const
{
    const qreal ratio = devicePixelRatioF();
    return QSize(static_cast<int>(std::lround(width() * ratio)),
                 static_cast<int>(std::lround(height() * ratio)));
}

void TileBox::makeSurface()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = pixelSize();
    if (m_table) {
        const QPoint at(static_cast<int>(std::lround(x() * ratio)),
                        static_cast<int>(std::lround(y() * ratio)));
        m_surface = m_table->feltUnder(QRect(at, pixels));
    } else {
        // The system's window colour shows until the box lies on the felt.
        m_surface = QImage(pixels, QImage::Format_RGB32);
        m_surface.fill(palette().color(QPalette::Base));
    }
    m_surface.setDevicePixelRatio(ratio);
    drawPiece();
}

void TileBox::drawPiece()
{
    if (m_shown == Shown::Felt || m_surface.isNull())
        return;
    // The largest tile the surface holds, centred.
    const bool upright = m_orientation == ZANT_Upright || m_orientation == ZANT_HalfTurn;
    const int across = upright ? m_surface.width() : m_surface.height();
    const int along = upright ? m_surface.height() : m_surface.width();
    const int width = std::min(across, along / 2);
    if (width <= 0)
        return;
    const QRect piece = upright ? QRect(0, 0, width, 2 * width) : QRect(0, 0, 2 * width, width);
    const QPoint at((m_surface.width() - piece.width()) / 2, (m_surface.height() - piece.height()) / 2);
    drawTile(m_surface, piece.translated(at), m_orientation, m_shown == Shown::Face, m_low, m_high);
}

void TileBox::redraw(Shown shown, int16_t low, int16_t high)
{
    hideOwnToolTip();
    m_shown = shown;
    m_low = low;
    m_high = high;
    makeSurface();
    // Painted with the rest of the command's changes, in one pass.
    update();
}

void TileBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    // The box may have been resized, or moved to a screen of another ratio,
    // since it drew.
    if (m_surface.size() != pixelSize() || m_surface.devicePixelRatio() != devicePixelRatioF())
        makeSurface();
    QPainter painter(this);
    painter.drawImage(rect(), m_surface);
    // The frames grow with the table, as everything on it does.
    constexpr int kClassicFrame = 3;
    const int frame = std::max(kClassicFrame,
                               static_cast<int>(std::lround(qreal(kClassicFrame) * std::min(width(), height())
                                                            / ZANT_DOMINO_WIDTH)));
    if (hasFocus() && m_showFocus) {
        // Inside the pick's frame, as wide as it: plain on the tile's face,
        // its back and the felt alike.
        const qreal inset = m_picked ? frame * 1.5 : frame / 2.0;
        focusframe::paint(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), frame);
    }
    if (m_picked || m_dropTarget) {
        QPen pen(palette().color(QPalette::Highlight), frame);
        // Where a dragged tile would land: the pick's frame, dashed.
        if (!m_picked)
            pen.setStyle(Qt::DashLine);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(frame / 2.0, frame / 2.0, -frame / 2.0, -frame / 2.0));
    }
}

void TileBox::setPicked(bool picked)
{
    if (m_picked == picked)
        return;
    m_picked = picked;
    update();
}

namespace {
// A dragged tile names the box it was dragged from.
const QString kTileBoxMime = QStringLiteral("application/x-zantpaigow-tile-box");
} // namespace

void TileBox::setPairable(bool pairable)
{
    m_pairable = pairable;
    setFocusPolicy(pairable ? Qt::StrongFocus : Qt::NoFocus);
    setAcceptDrops(pairable);
    if (!pairable && hasFocus())
        clearFocus();
}

TileBox *TileBox::dragSource(const QMimeData *data) const
{
    if (!data || !data->hasFormat(kTileBoxMime) || !parentWidget())
        return nullptr;
    const QString name = QString::fromUtf8(data->data(kTileBoxMime));
    auto *source = parentWidget()->findChild<TileBox *>(name, Qt::FindDirectChildrenOnly);
    return source && source != this && source->isPairable() ? source : nullptr;
}

void TileBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_pairable || !dragSource(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_dropTarget = true;
    update();
}

void TileBox::dragLeaveEvent(QDragLeaveEvent *event)
{
    QWidget::dragLeaveEvent(event);
    m_dropTarget = false;
    update();
}

void TileBox::dropEvent(QDropEvent *event)
{
    m_dropTarget = false;
    update();
    TileBox *source = m_pairable ? dragSource(event->mimeData()) : nullptr;
    if (!source) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit droppedOn(source);
}

void TileBox::startDrag()
{
    // The tile's own picture follows the pointer, held where it was taken.
    auto *data = new QMimeData;
    data->setData(kTileBoxMime, objectName().toUtf8());
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(m_surface));
    drag->setHotSpot(m_pressedAt);
    m_pressed = false;
    m_dragging = false;
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    emit dragEnded();
}

void TileBox::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_showFocus = true;
    update();
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: emit clicked(); break;
    case Qt::Key_Right:
    case Qt::Key_Down: emit stepFocus(1); break;
    case Qt::Key_Left:
    case Qt::Key_Up: emit stepFocus(-1); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void TileBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_showFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
}

void TileBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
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
        if (m_pairable) {
            startDrag();
            return;
        }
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
