#include "aboutdialog.h"

#include "aboutpictures.h"
#include "appinfo.h"
#include "assets/assets.h"
#include "assets/windowframe.h"
#include "messagedialog/messagedialog.h"
#include "picturebutton.h"
#include "words/gamewords.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QUrl>

namespace {

constexpr double kTitleShare = 0.9; // the title may take 90 % of the width

QImage bannerLook(PictureButton::Look look, qreal ratio)
{
    QImage picture = aboutpictures::banner(look != PictureButton::Look::Plain, ratio);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QImage okLook(PictureButton::Look look, qreal ratio)
{
    switch (look) {
    case PictureButton::Look::Plain: return aboutpictures::button(aboutpictures::ButtonLook::Up, ratio);
    case PictureButton::Look::Lit: return aboutpictures::button(aboutpictures::ButtonLook::Over, ratio);
    case PictureButton::Look::Pressed: return aboutpictures::button(aboutpictures::ButtonLook::Down, ratio);
    }
    return {};
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AboutDialog"));
    // Not drawn (the window has no title bar), but what the window system,
    // the task switcher and assistive tools call it.
    setWindowTitle(tr("About %1").arg(GameWords::gameTitle()));
    setFixedSize(aboutpictures::kWindowSize);
    createTitle();
    createButtons();
    windowframe::openCentredOverParent(this);
    // On a screen of another ratio the background is drawn again at that ratio.
    windowframe::followScreen(this, [this] {
        if (!m_background.isNull() && m_background.devicePixelRatio() != devicePixelRatioF()) {
            m_background = QImage();
            update();
        }
    });
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::createTitle()
{
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("title"));
    //: the About box title: %1 the game's name, then its version
    m_title->setText(tr("%1 v%2.%3.%4")
                         .arg(GameWords::gameTitle())
                         .arg(appinfo::kVersionMajor)
                         .arg(appinfo::kVersionMinor)
                         .arg(appinfo::kVersionRevision));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setGeometry(rect());
    QFont font = gameFont(QStringLiteral("Arial"), kTitleLargestPoints, true);
    font.setPointSize(fitTitlePointSize(m_title->text(), font, static_cast<int>(kTitleShare * width())));
    m_title->setFont(font);
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Screen readers announce a dialog with its description: what it says.
    setAccessibleDescription(m_title->text());
}

void AboutDialog::createButtons()
{
    // The banner's picture spans the window's width; the maker's name in it
    // is what presses.
    m_link = new PictureButton(QString::fromLatin1(aboutpictures::kMakerName),
                               QRect(kLinkArea.topLeft(), kLinkArea.size()), &bannerLook, this);
    m_link->setObjectName(QStringLiteral("makerLink"));
    m_link->setGeometry(QRect(QPoint(0, 0), aboutpictures::kBannerSize));
    m_link->setAccessibleDescription(tr("Opens %1").arg(QString::fromLatin1(appinfo::kMakerWebPage)));
    m_link->setToolTip(QString::fromLatin1(appinfo::kMakerWebPage));
    connect(m_link, &QAbstractButton::clicked, this, &AboutDialog::openMakerWebPage);

    m_okButton = new PictureButton(tr("OK"), kOkArea.translated(-aboutpictures::kButtonPos), &okLook, this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(QRect(aboutpictures::kButtonPos, aboutpictures::kButtonSize));
    m_okButton->setAccessibleDescription(tr("Closes this window"));
    connect(m_okButton, &QAbstractButton::clicked, this, &QDialog::accept);
    m_okButton->setFocus(Qt::OtherFocusReason);
}

QString AboutDialog::titleText() const
{
    return m_title->text();
}

QFont AboutDialog::titleFont() const
{
    return m_title->font();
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

void AboutDialog::addText(const QString &s, int l, int t, int w, int h, const QString &fontName,
                          float fontSize, bool fontBold, bool fontItalic)
{
    auto *text = new QLabel(s, this);
    text->setObjectName(QStringLiteral("addedText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setFont(fontName.isEmpty() ? titleFont() : gameFont(fontName, fontSize, fontBold, fontItalic));
    text->setGeometry(l, t, w, h);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Below the buttons, as the title is, so that they keep the mouse.
    text->stackUnder(m_link);
    text->show();
    setAccessibleDescription(accessibleDescription() + QLatin1Char('\n') + s);
}

const QImage &AboutDialog::background()
{
    if (m_background.isNull()) {
        const qreal ratio = devicePixelRatioF();
        m_background = aboutpictures::background(ratio);
        m_background.setDevicePixelRatio(ratio);
    }
    return m_background;
}

void AboutDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), background());
    if (!m_painted) {
        m_painted = true;
        emit firstPainted();
    }
}

void AboutDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_O) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event); // Escape closes, as in any dialog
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
