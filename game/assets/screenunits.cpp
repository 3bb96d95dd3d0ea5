/*
 * Converts a screen's logical dots per inch into twips per pixel, rounds layout figures and
 * measures screens and window frames. The functions keep no state, so each call reads the screen
 * or window as it stands then. A null screen falls back to the primary one, and when there is none
 * either, to fixed figures.
 */
#include "screenunits.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace screenunits {
namespace {

const QScreen *orPrimary(const QScreen *screen)
{
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

double twipsPerPixelX(const QScreen *screen)
{
    const QScreen *s = orPrimary(screen);
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    // 96 dots per inch give 1440 / 96 = 15 twips, 144 give 10; a reported 0 counts as 96, so
    // nothing is divided by zero.
    return kTwipsPerInch / (dpi > 0 ? dpi : 96.0);
}

double twipsPerPixelY(const QScreen *screen)
{
    const QScreen *s = orPrimary(screen);
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return kTwipsPerInch / (dpi > 0 ? dpi : 96.0);
}

long long roundHalfEven(double v)
{
    // So 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long long>(std::nearbyint(v)); // the default mode rounds halves to even
}

QRect screenGeometry(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : nullptr;
    screen = orPrimary(screen);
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

} // namespace screenunits
