#include "aboutdialog.h"

#include "aboutpictures.h"
#include "appinfo.h"
#include "assets/assets.h"
#include "assets/windowframe.h"
#include "messagedialog/messagedialog.h"
#include "words/gamewords.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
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

// A place on the window that acts as a button: it draws nothing (the window
// draws its looks) and lets the mouse through to the window, but assistive
// tools find it, read it and press it.
class AboutHotArea : public QAbstractButton
{
    Q_OBJECT

public:
    AboutHotArea(const QString &name, const QRect &area, QWidget *parent)
        : QAbstractButton(parent)
    {
        setText(name);
        setGeometry(area);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override { }
};

// The banner's area: a link to the maker's web page.
class AboutLink : public AboutHotArea
{
    Q_OBJECT

public:
    using AboutHotArea::AboutHotArea;
};

namespace {

// Assistive tools read the banner's area as a link, which presses like a
// button; everything else is the widget's own.
class AboutLinkAccessible : public QAccessibleWidget
{
public:
    explicit AboutLinkAccessible(QWidget *link)
        : QAccessibleWidget(link, QAccessible::Link)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QAbstractButton *>(widget())->text();
        if (t == QAccessible::Value)
            return QString::fromLatin1(appinfo::kMakerWebPage);
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<QAbstractButton *>(widget())->click();
    }
};

QAccessibleInterface *aboutLinkFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("AboutLink") && object && object->isWidgetType())
        return new AboutLinkAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AboutDialog"));
    // Not drawn (the window has no title bar), but what the window system,
    // the task switcher and assistive tools call it.
    setWindowTitle(tr("About %1").arg(GameWords::gameTitle()));
    setMouseTracking(true);
    setFont(gameFont(QStringLiteral("MS Sans Serif"), 13.8, true));
    createHotAreas();
    load();
    // On a screen of another ratio every picture is drawn again at that ratio.
    windowframe::followScreen(this, [this] {
        if (!m_surface.isNull() && m_surface.devicePixelRatio() != devicePixelRatioF())
            remakeSurface();
    });
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::createHotAreas()
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&aboutLinkFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    m_link = new AboutLink(QString::fromLatin1(aboutpictures::kMakerName), kLinkArea, this);
    m_link->setObjectName(QStringLiteral("makerLink"));
    m_link->setAccessibleDescription(tr("Opens %1").arg(QString::fromLatin1(appinfo::kMakerWebPage)));
    connect(m_link, &QAbstractButton::clicked, this, &AboutDialog::openMakerWebPage);

    m_okButton = new AboutHotArea(tr("OK"), kOkArea, this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setAccessibleDescription(tr("Closes this window"));
    connect(m_okButton, &QAbstractButton::clicked, this, &QDialog::accept);
}

void AboutDialog::load()
{
    setFixedSize(aboutpictures::kWindowSize);
    m_linkHot = m_okPressed = m_okHot = false;
    //: the About box title: %1 the game's name, then its version
    m_title = tr("%1 v%2.%3.%4")
                  .arg(GameWords::gameTitle())
                  .arg(appinfo::kVersionMajor)
                  .arg(appinfo::kVersionMinor)
                  .arg(appinfo::kVersionRevision);
    // The pictures and the title's fitting (which loads the fonts) wait for
    // the first paint: the window is shown first, as any window is before
    // it paints.
    m_surface = QImage();
    setFont(gameFont(QStringLiteral("Arial"), kTitleLargestPoints, true));
    m_titleFitted = false;
    m_texts.clear();
    m_added.clear();
    setAccessibleDescription(spokenText());
    centreOnScreen();
}

QString AboutDialog::spokenText() const
{
    QStringList parts{m_title};
    parts << m_texts;
    return parts.join(QLatin1Char('\n'));
}

int AboutDialog::fitTitlePointSize(const QString &title, QFont font, int available)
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

void AboutDialog::fitTitle()
{
    if (m_titleFitted)
        return;
    QFont titleFont = font();
    const int available = static_cast<int>(kTitleShare * width());
    titleFont.setPointSize(fitTitlePointSize(m_title, titleFont, available));
    setFont(titleFont);
    m_titleFitted = true;
}

void AboutDialog::drawTitle()
{
    fitTitle();
    QPainter p(&m_surface);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(kTextColour);
    p.drawText(QRect(0, 0, width() - 1, height() - 1), Qt::AlignCenter | Qt::TextSingleLine, m_title);
}

void AboutDialog::addText(const QString &s, int l, int t, int w, int h, const QString &fontName,
                          float fontSize, bool fontBold, bool fontItalic)
{
    // Without a font of its own the text takes the window's, which is the
    // title's once fitted.
    if (fontName.isEmpty())
        fitTitle();
    const QFont textFont = fontName.isEmpty() ? font() : gameFont(fontName, fontSize, fontBold, fontItalic);
    const QRect box(l, t, w, h);
    if (!m_surface.isNull())
        drawAddedText(s, box, textFont);
    m_added.append({s, box, textFont});
    m_texts << s;
    setAccessibleDescription(spokenText());
    update();
}

void AboutDialog::drawAddedText(const QString &s, const QRect &box, const QFont &font)
{
    QPainter p(&m_surface);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(kTextColour);
    p.setClipRect(box);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, s);
}

const QImage &AboutDialog::surface()
{
    if (m_surface.isNull())
        makeSurface();
    return m_surface;
}

void AboutDialog::remakeSurface()
{
    makeSurface();
    update();
}

void AboutDialog::makeSurface()
{
    const qreal ratio = devicePixelRatioF();
    m_surface = aboutpictures::background(ratio);
    m_surface.setDevicePixelRatio(ratio);
    drawTitle();
    for (const AddedText &added : std::as_const(m_added))
        drawAddedText(added.text, added.box, added.font);
    if (m_linkHot)
        paintPicture(aboutpictures::banner(true, ratio), QPoint(0, 0));
    if (m_okPressed || m_okHot) {
        const auto look = m_okPressed ? aboutpictures::ButtonLook::Down : aboutpictures::ButtonLook::Over;
        paintPicture(aboutpictures::button(look, ratio), aboutpictures::kButtonPos);
    }
}

void AboutDialog::centreOnScreen()
{
    windowframe::centreOnScreen(this);
}

void AboutDialog::paintPicture(const QImage &picture, QPoint at)
{
    QPainter p(&m_surface);
    p.drawImage(at, picture);
}

void AboutDialog::drawPicture(const QImage &picture, QPoint at)
{
    surface(); // made first if not yet drawn
    paintPicture(picture, at);
    update();
}

void AboutDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, surface());
}

void AboutDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const QString text = event->text();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || text == QLatin1String("o")
        || text == QLatin1String("O")) {
        accept();
        return;
    }
    event->accept(); // other keys do nothing
}

void AboutDialog::mouseMoveEvent(QMouseEvent *event)
{
    trackMouse(event->position().toPoint(), event->buttons());
}

void AboutDialog::mousePressEvent(QMouseEvent *event)
{
    trackMouse(event->position().toPoint(), event->buttons());
}

const QCursor &AboutDialog::handCursor()
{
    // Drawn when the mouse first needs it rather than before the window shows.
    if (!m_handCursor)
        m_handCursor = aboutpictures::handCursor();
    return *m_handCursor;
}

void AboutDialog::trackMouse(QPoint pos, Qt::MouseButtons buttons)
{
    const qreal ratio = devicePixelRatioF();
    QCursor choice;
    if (inArea(pos, kLinkArea)) {
        if (!m_linkHot) {
            drawPicture(aboutpictures::banner(true, ratio), QPoint(0, 0));
            m_linkHot = true;
        }
        choice = handCursor();
    } else {
        if (m_linkHot) {
            drawPicture(aboutpictures::banner(false, ratio), QPoint(0, 0));
            m_linkHot = false;
        }
        choice = QCursor(Qt::ArrowCursor);
    }

    if (!inArea(pos, kOkArea)) {
        if (m_okPressed || m_okHot) {
            drawPicture(aboutpictures::button(aboutpictures::ButtonLook::Up, ratio),
                        aboutpictures::kButtonPos);
            m_okPressed = m_okHot = false;
        }
        setCursor(choice);
    } else if (buttons == Qt::LeftButton) {
        if (!m_okPressed) {
            drawPicture(aboutpictures::button(aboutpictures::ButtonLook::Down, ratio),
                        aboutpictures::kButtonPos);
            m_okPressed = true;
            m_okHot = false;
        }
        setCursor(handCursor());
    } else {
        if (!m_okHot) {
            drawPicture(aboutpictures::button(aboutpictures::ButtonLook::Over, ratio),
                        aboutpictures::kButtonPos);
            m_okHot = true;
            m_okPressed = false;
        }
        setCursor(handCursor());
    }
}

void AboutDialog::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (inArea(pos, kLinkArea) && m_linkHot)
        openMakerWebPage();
    else if (inArea(pos, kOkArea) && m_okPressed)
        accept();
}

void AboutDialog::openMakerWebPage()
{
    // Only a web address is handed to the desktop: never a file or a program.
    const QUrl page(QString::fromLatin1(appinfo::kMakerWebPage));
    if (!page.isValid() || page.scheme() != QLatin1String("https"))
        return;
    if (!QDesktopServices::openUrl(page)) {
        MessageDialog::ask(tr("No web browser could be started to show %1.").arg(page.toString()),
                           MessageDialog::kIconExclamation, QString(), this);
    }
}

#include "aboutdialog.moc"
