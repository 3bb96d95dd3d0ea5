/*
 * Builds the About window as one picture held in m_surface: load() starts it from the background,
 * drawTitle() and AddText() paint text into it, and the mouse handlers paint banner and button
 * looks over it through drawPicture(). paintEvent() copies the result to the window, so a change
 * shows once update() has brought a repaint. The title and texts are also kept as strings, from
 * which spokenText() makes the description for assistive tools.
 */
#include "frmabout.h"

#include "aboutaccessible.h"
#include "aboutpictures.h"
#include "appinfo.h"
#include "assets/assets.h"
#include "assets/screenunits.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace {

constexpr double kTitleShare = 0.9; // the title may take 90 % of the width
const QColor kTextColour(0, 0, 0);

bool inArea(QPoint p, const QRect &area)
{
    return area.contains(p); // both corners are part of a QRect
}

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setMouseTracking(true);
    m_handCursor = aboutpictures::handCursor();
    setFont(gameFont(QStringLiteral("MS Sans Serif"), 13.8, true));
    AboutAccessible::install();
    setAccessibleName(tr("About %1").arg(tr(appinfo::kTitle)));
    load();
}

frmAbout::~frmAbout() = default;

// The order matters: the size comes first because drawTitle() and centreOnScreen() use width(),
// and the title and font must be set before drawTitle() measures them. The fresh background drops
// whatever was painted earlier, so m_texts is emptied to match.
void frmAbout::load()
{
    setFixedSize(aboutpictures::kWindowSize);
    m_linkHot = m_okPressed = m_okHot = false;
    m_title = tr(appinfo::kTitle) + QStringLiteral(" v%1.%2.%3")
                                        .arg(appinfo::kVersionMajor)
                                        .arg(appinfo::kVersionMinor)
                                        .arg(appinfo::kVersionRevision);
    const qreal ratio = devicePixelRatioF();
    m_surface = aboutpictures::background(ratio);
    // With the ratio set, painters on the picture work in window pixels: at ratio 2 it holds 1200
    // x 640 pixels but is drawn on as 600 x 320.
    m_surface.setDevicePixelRatio(ratio);
    setFont(gameFont(QStringLiteral("Arial"), kTitleLargestPoints, true));
    drawTitle();
    m_texts.clear();
    setAccessibleDescription(spokenText());
    centreOnScreen();
}

QString frmAbout::spokenText() const
{
    QStringList parts{m_title};
    parts << m_texts;
    return parts.join(QLatin1Char('\n'));
}

// Measures from 28 points downwards and returns the first size that fits; a title that first fits
// at 20 takes nine measurements. When 9 is still too wide, 8 is returned unmeasured, so the title
// may still exceed `available`.
int frmAbout::fitTitlePointSize(const QString &title, QFont font, int available)
{
    int points = kTitleLargestPoints;
    auto tooWide = [&] {
        font.setPointSize(points);
        return QFontMetrics(font).horizontalAdvance(title) > available;
    };
    // One point smaller at a time, stopping once below 9: 8 is the least.
    while (tooWide()) {
        --points;
        if (points < kTitleSmallestPoints + 1)
            break;
    }
    return points;
}

void frmAbout::drawTitle()
{
    QFont titleFont = font();
    const int available = static_cast<int>(kTitleShare * width());
    titleFont.setPointSize(fitTitlePointSize(m_title, titleFont, available));
    // Kept as the window's font, so that AddText() with an empty fontName writes in the fitted
    // title size.
    setFont(titleFont);

    QPainter p(&m_surface);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(titleFont);
    p.setPen(kTextColour);
    p.drawText(QRect(0, 0, width() - 1, height() - 1), Qt::AlignCenter | Qt::TextSingleLine, m_title);
}

void frmAbout::AddText(const QString &s, int l, int t, int w, int h, const QString &fontName,
                       float fontSize, bool fontBold, bool fontItalic)
{
    const QFont textFont = fontName.isEmpty() ? font() : gameFont(fontName, fontSize, fontBold, fontItalic);
    QPainter p(&m_surface);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(textFont);
    p.setPen(kTextColour);
    const QRect box(l, t, w, h);
    // Text that wraps to more lines than the box holds is cut off here; drawText() alone would run
    // on past it.
    p.setClipRect(box);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, s);
    p.end();
    m_texts << s;
    setAccessibleDescription(spokenText());
    update();
}

void frmAbout::centreOnScreen()
{
    const QRect screen = screenunits::screenGeometry(this);
    // Adding the screen's origin keeps the window on a screen that does not start at 0, 0. On a
    // 1920 x 1080 screen at the origin it lands at 660, 380.
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

void frmAbout::drawPicture(const QImage &picture, QPoint at)
{
    QPainter p(&m_surface);
    p.drawImage(at, picture);
    p.end();
    update();
}

void frmAbout::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_surface);
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const QString text = event->text();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter
        || text == QLatin1String("o") || text == QLatin1String("O")) {
        accept();
        return;
    }
    event->accept(); // other keys do nothing
}

void frmAbout::mouseMoveEvent(QMouseEvent *event)
{
    trackMouse(event->position().toPoint(), event->buttons());
}

void frmAbout::mousePressEvent(QMouseEvent *event)
{
    trackMouse(event->position().toPoint(), event->buttons());
}

// Redraws only when a look has to change; the flags record which looks m_surface holds now.
// m_okHot and m_okPressed are never both true.
void frmAbout::trackMouse(QPoint pos, Qt::MouseButtons buttons)
{
    const qreal ratio = devicePixelRatioF();
    QCursor choice;
    if (inArea(pos, kLinkArea)) {
        if (!m_linkHot) {
            drawPicture(aboutpictures::banner(true, ratio), QPoint(0, 0));
            m_linkHot = true;
        }
        choice = m_handCursor;
    } else {
        if (m_linkHot) {
            drawPicture(aboutpictures::banner(false, ratio), QPoint(0, 0));
            m_linkHot = false;
        }
        choice = QCursor(Qt::ArrowCursor);
    }

    if (!inArea(pos, kOkArea)) {
        if (m_okPressed || m_okHot) {
            drawPicture(aboutpictures::button(aboutpictures::ButtonLook::Up, ratio), aboutpictures::kButtonPos);
            m_okPressed = m_okHot = false;
        }
        setCursor(choice);
    } else if (buttons == Qt::LeftButton) {
        // The left button held alone counts as pressing, even when dragged in from outside; left
        // and right together give the hover look.
        if (!m_okPressed) {
            drawPicture(aboutpictures::button(aboutpictures::ButtonLook::Down, ratio), aboutpictures::kButtonPos);
            m_okPressed = true;
            m_okHot = false;
        }
        setCursor(m_handCursor);
    } else {
        if (!m_okHot) {
            drawPicture(aboutpictures::button(aboutpictures::ButtonLook::Over, ratio), aboutpictures::kButtonPos);
            m_okHot = true;
            m_okPressed = false;
        }
        setCursor(m_handCursor);
    }
}

void frmAbout::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // The flags date from the last move or press, so OK closes the window only if it was showing
    // pressed.
    if (inArea(pos, kLinkArea) && m_linkHot)
        openMakerWebPage();
    else if (inArea(pos, kOkArea) && m_okPressed)
        accept();
}

void frmAbout::openMakerWebPage()
{
    // Only a web address is handed to the desktop: never a file or a program.
    const QUrl page(QString::fromLatin1(appinfo::kMakerWebPage));
    if (page.isValid() && page.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(page);
}
