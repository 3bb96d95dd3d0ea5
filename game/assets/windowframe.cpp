/*
 * Places top-level windows and reports changes of their screen. The placing functions share one
 * path: frameMargins() gives the frame, real or estimated, the client size grown by it is the
 * outer size, and moveFrameTo() turns the wanted frame corner back into a client rectangle. They
 * use the window's size as it is at the call, so a window must be sized before it is placed. The
 * helper objects behind openCentredOverParent() and followScreen() are children of the window they
 * watch and are deleted with it.
 */
#include "windowframe.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace windowframe {

QRect screenGeometry(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 800, 600);
}

int titleBarWidth(const QWidget *window)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const qreal text = QFontMetricsF(font).horizontalAdvance(window->windowTitle());
    // The room for icon and buttons is counted in title bar heights, so it grows with the style: a
    // title 200 pixels wide on a 30-pixel bar asks for 200 + 5 * 30 = 350.
    return static_cast<int>(std::ceil(text)) + 5 * window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

QMargins frameMargins(QWidget *window)
{
    if (window->testAttribute(Qt::WA_WState_Created) && window->windowHandle()) {
        const QMargins real = window->windowHandle()->frameMargins();
        // All-zero margins before the window is visible may only mean that no frame has been
        // reported yet, so they are passed over for the estimate; from a visible window they are
        // taken as they are.
        if (!real.isNull() || window->isVisible())
            return real;
    }
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    // Not yet framed by the window system: estimate from the style.
    const QStyle *style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int caption = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    // The top holds both caption and border: a border of 4 and a caption of 30 give 34 above and 4
    // on the other sides.
    return QMargins(border, caption + border, border, border);
}

QSize largestSize(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : screenGeometry(window);
    // A frame larger than the area would leave a negative size; expandedTo() raises it to 0.
    return area.size().shrunkBy(frameMargins(window)).expandedTo(QSize(0, 0));
}

namespace {

// Places the client area so that the frame's top-left corner lands on `at`.
void moveFrameTo(QWidget *window, const QMargins &frame, const QPoint &at)
{
    window->setGeometry(QRect(at + QPoint(frame.left(), frame.top()), window->size()));
}

} // namespace

void centreOnScreen(QWidget *window)
{
    const QRect screen = screenGeometry(window);
    const QMargins frame = frameMargins(window);
    const QSize outer = window->size().grownBy(frame);
    moveFrameTo(window, frame,
                QPoint(screen.x() + (screen.width() - outer.width()) / 2,
                       screen.y() + (screen.height() - outer.height()) / 2));
}

void centreOver(QWidget *window, const QWidget *owner)
{
    const QWidget *ownerWindow = owner ? owner->window() : nullptr;
    if (!ownerWindow || !ownerWindow->isVisible()) {
        centreOnScreen(window);
        return;
    }
    const QRect over = ownerWindow->frameGeometry();
    const QScreen *screen = ownerWindow->screen();
    const QRect area = screen ? screen->availableGeometry() : over;
    const QMargins frame = frameMargins(window);
    const QSize outer = window->size().grownBy(frame);
    const int left = over.x() + (over.width() - outer.width()) / 2;
    const int top = over.y() + (over.height() - outer.height()) / 2;
    // right() and bottom() name the last pixel inside, hence the + 1. When the window is larger
    // than the area, the qMax keeps the upper bound from falling below the lower one, as qBound
    // needs; the window then starts at the area's left or top edge and runs over the opposite one.
    moveFrameTo(window, frame,
                QPoint(qBound(area.left(), left, qMax(area.left(), area.right() + 1 - outer.width())),
                       qBound(area.top(), top, qMax(area.top(), area.bottom() + 1 - outer.height()))));
}

namespace {

class ParentCentring : public QObject
{
public:
    explicit ParentCentring(QWidget *dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Spontaneous show events come from the window system, as when a minimised window is
        // restored; the dialog then stays where the user had it.
        if (watched == m_dialog && event->type() == QEvent::Show && !event->spontaneous())
            centreOver(m_dialog, m_dialog->parentWidget());
        return false;
    }

private:
    QWidget *m_dialog;
};

} // namespace

void openCentredOverParent(QWidget *dialog)
{
    new ParentCentring(dialog);
}

QPoint besideFrame(QRect neighbourFrame, const QRect &neighbourInside, QSize outer, const QRect &area)
{
    // While the window system frames the neighbour anew, Qt can report a
    // frame that does not even hold the window inside it: then the window
    // is what stands there.
    if (!neighbourFrame.contains(neighbourInside))
        neighbourFrame = neighbourInside;
    int left = neighbourFrame.right() + 1;
    // The left side is taken only when the right overflows and the left fits. In an area 1920 wide
    // from 0, a neighbour from 1000 to 1599 and an outer width of 400 would end at 2000, so left
    // becomes 1000 - 400 = 600. When neither side fits, the bound below pushes the window back
    // from the right, over the neighbour.
    if (left + outer.width() > area.right() + 1 && neighbourFrame.left() - outer.width() >= area.left())
        left = neighbourFrame.left() - outer.width();
    left = qBound(area.left(), left, qMax(area.left(), area.right() + 1 - outer.width()));
    const int top
        = qBound(area.top(), neighbourFrame.top(), qMax(area.top(), area.bottom() + 1 - outer.height()));
    return QPoint(left, top);
}

void placeBeside(QWidget *window, const QWidget *neighbour)
{
    const QRect next = neighbour->frameGeometry();
    const QScreen *screen = neighbour->screen();
    const QRect area = screen ? screen->availableGeometry() : next;
    const QMargins frame = frameMargins(window);
    const QSize outer = window->size().grownBy(frame);
    moveFrameTo(window, frame, besideFrame(next, neighbour->geometry(), outer, area));
}

bool placeAt(QWidget *window, const QPoint &frameTopLeft)
{
    const QMargins frame = frameMargins(window);
    // The middle of the title bar (or of the top edge of a frameless
    // window) must be on a screen, so the window can be taken and moved.
    const QPoint grip = frameTopLeft + QPoint(window->width() / 2 + frame.left(), qMax(frame.top() / 2, 1));
    // Tested before anything moves: on false the window is where it was, and the caller can place
    // it another way.
    if (!QGuiApplication::screenAt(grip))
        return false;
    moveFrameTo(window, frame, frameTopLeft);
    return true;
}

namespace {

// Ties a window's screen to a callback: QWindow tells of another screen,
// the screen tells of another ratio (as dots per inch), and, where Qt has
// it, the widget is told of a new device pixel ratio.
class ScreenFollower : public QObject
{
public:
    ScreenFollower(QWidget *window, std::function<void()> changed)
        : QObject(window)
        , m_window(window)
        , m_changed(std::move(changed))
    {
        window->installEventFilter(this);
        // The window may have no native handle yet; follow() then does nothing, and a later
        // WinIdChange or Show event tries again.
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            switch (event->type()) {
            case QEvent::WinIdChange:
            case QEvent::Show: follow(); break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
            // One move between screens can arrive both here and through screenChanged, so the
            // callback must bear being called more than once for it.
            case QEvent::DevicePixelRatioChange: m_changed(); break;
#endif
            default: break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow()
    {
        QWindow *handle = m_window->windowHandle();
        // A handle already followed is left alone, or every Show would add another connection and
        // another call of m_changed. As a QPointer, m_handle turns null when its window is
        // destroyed, so a recreated handle is taken as new.
        if (!handle || handle == m_handle)
            return;
        m_handle = handle;
        connect(handle, &QWindow::screenChanged, this, [this](QScreen *screen) {
            followScreen(screen);
            m_changed();
        });
        followScreen(handle->screen());
    }

    void followScreen(QScreen *screen)
    {
        // Cuts the link to the screen just left, whose later changes no longer concern this
        // window. With a null screen nothing is linked until the next screenChanged.
        if (m_screenLink)
            disconnect(m_screenLink);
        if (screen)
            m_screenLink
                = connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { m_changed(); });
    }

    QWidget *m_window;
    QPointer<QWindow> m_handle;
    QMetaObject::Connection m_screenLink;
    std::function<void()> m_changed;
};

} // namespace

void followScreen(QWidget *window, std::function<void()> changed)
{
    new ScreenFollower(window, std::move(changed));
}

} // namespace windowframe
