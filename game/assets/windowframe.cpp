#include "windowframe.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace windowframe {

QRect screenGeometry(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 800, 600);
}

QMargins frameMargins(QWidget *window)
{
    if (window->testAttribute(Qt::WA_WState_Created) && window->windowHandle()) {
        const QMargins real = window->windowHandle()->frameMargins();
        if (!real.isNull() || window->isVisible())
            return real;
    }
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    // Not yet framed by the window system: estimate from the style.
    const QStyle *style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int caption = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(border, caption + border, border, border);
}

} // namespace windowframe
