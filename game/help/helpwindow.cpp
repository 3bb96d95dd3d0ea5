#include "helpwindow.h"

#include "appinfo.h"
#include "assets/felt.h"
#include "assets/focusframe.h"
#include "assets/windowframe.h"
#include "helppictures.h"
#include "piecelibrary/piecelibrary.h"
#include "words/gamewords.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kPageButtonHeight = 25;
constexpr int kMargin = 5;           // pixels between controls and from the edges
constexpr int kTextTopExtra = 10;    // the text starts this far below the buttons' top edge
constexpr int kTextBottomExtra = 15; // and ends this far above the bottom
constexpr qreal kPageButtonPoints = 7.8;
constexpr qreal kTextPoints = 9;

const char *const kPageCaptions[HelpWindow::kPages] = {
    QT_TRANSLATE_NOOP("HelpWindow", "Pairs 1 - 8"), QT_TRANSLATE_NOOP("HelpWindow", "Pairs 9 - 16"),
    QT_TRANSLATE_NOOP("HelpWindow", "Wongs/Gongs"), QT_TRANSLATE_NOOP("HelpWindow", "Singles"),
    QT_TRANSLATE_NOOP("HelpWindow", "How To Play"),
};

// What a picture shows, for those who cannot see it: each group's caption
// and its tiles, row by row ("Gee Joon - 1: 1/2 2/4; Teen - 2: 6/6 6/6; ...",
// "Rank 1: 6/6; ..."), each piece a whole text for the translations to word.
QString pictureDescription(int page)
{
    QString description;
    for (const QList<helppictures::Group> &row : helppictures::rowsOf(page)) {
        for (const helppictures::Group &group : row) {
            QString said;
            if (group.tiles.size() == 1) {
                //: a single tile in a help picture's description: %1 its caption (its tile rank,
                //: or in a translation the tile's name and rank), %2 the tile ("Rank 1: 6/6")
                said = HelpWindow::tr("Rank %1: %2").arg(group.caption, GameWords::tile(group.tiles[0]));
            } else {
                //: a pair in a help picture's description: %1 its caption ("Teen - 2"), %2 and %3
                //: its tiles ("Teen - 2: 6/6 6/6")
                said = HelpWindow::tr("%1: %2 %3")
                           .arg(group.caption, GameWords::tile(group.tiles[0]),
                                GameWords::tile(group.tiles[1]));
            }
            //: two parts of a help picture's description, one after the other
            description = description.isEmpty() ? said : HelpWindow::tr("%1; %2").arg(description, said);
        }
    }
    return description;
}

} // namespace

HelpWindow::HelpWindow(QObject *owner)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("ZANT(tm) Pai Gow Help"));
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
    createControls();
    // On a screen of another ratio the felt and the pictures are made again.
    windowframe::followScreen(this, [this] {
        if (devicePixelRatioF() != m_background.devicePixelRatio())
            layOut();
    });
    m_frame = windowframe::frameMargins(this);
    setMinimumSize(classicClientSize());
    placeAtClassicSize();
    m_howToPlay->setPlainText(howToPlayText());
    for (QPushButton *button : m_pageButtons)
        button->show();
    m_pageButtons[0]->setChecked(true);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::createControls()
{
    // The page fills the whole client area and shows the felt.
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("helpPage"));
    m_content->setAutoFillBackground(true);
    setCentralWidget(m_content);

    m_pageGroup = new QButtonGroup(this);
    m_pageGroup->setExclusive(true);
    for (int i = 0; i < kPages; ++i) {
        auto *button = new FeltButton(tr(kPageCaptions[i]), m_content);
        button->setObjectName(QStringLiteral("pageButton%1").arg(i));
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->hide(); // until the window is built
        m_pageGroup->addButton(button, i);
        m_pageButtons[i] = button;
    }
    // Whatever checks a button (a click, a key, an assistive tool's toggle),
    // its page shows.
    connect(m_pageGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            showPage(id);
    });

    for (int i = 0; i < kPictures; ++i) {
        auto *picture = new QLabel(m_content);
        picture->setObjectName(QStringLiteral("picture%1").arg(i));
        picture->setFrameShape(QFrame::NoFrame);
        picture->setContentsMargins(0, 0, 0, 0);
        picture->resize(helppictures::pictureSize(i));
        picture->setAccessibleName(tr(kPageCaptions[i]));
        picture->setAccessibleDescription(pictureDescription(i));
        picture->hide();
        m_pictures[i] = picture;
    }

    m_howToPlay = new QPlainTextEdit(m_content);
    m_howToPlay->setObjectName(QStringLiteral("howToPlay"));
    m_howToPlay->setAccessibleName(tr(kPageCaptions[kHowToPlayPage]));
    m_howToPlay->setReadOnly(true);
    m_howToPlay->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_howToPlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_howToPlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_howToPlay->viewport()->setCursor(Qt::ArrowCursor);
    m_howToPlay->hide();
}

QSize HelpWindow::classicClientSize() const
{
    return {kOuterWidth - m_frame.left() - m_frame.right(), kOuterHeight - m_frame.top() - m_frame.bottom()};
}

qreal HelpWindow::zoom() const
{
    // The largest magnification of the classic window that the client area
    // holds, as the table's pages grow with the table.
    const QSize classic = classicClientSize();
    if (classic.isEmpty())
        return 1.0;
    return std::max(1.0, std::min(width() / qreal(classic.width()), height() / qreal(classic.height())));
}

void HelpWindow::placeAtClassicSize()
{
    // Opened for the first time: the classic 640 x 480, where it was left or
    // else centred on the screen. A window Qt put back where it was, or that
    // its user has sized, stays as it is.
    if (m_placeRestored)
        return;
    resize(classicClientSize());
    if (!m_place || !windowframe::placeAt(this, *m_place))
        windowframe::centreOnScreen(this);
    layOut();
}

void HelpWindow::layOut()
{
    const QSize client = size();
    m_content->resize(client);
    const qreal z = zoom();
    const auto scaled = [z](qreal classic) { return static_cast<int>(std::nearbyint(classic * z)); };

    tileBackground(z);

    // The five page buttons share the width in slots of whole pixels, each
    // button a margin narrower than its slot. Buttons and text are set in
    // the application's font, grown with the window.
    const int w = client.width(), h = client.height();
    const int margin = scaled(kMargin);
    const int b = scaled(kPageButtonHeight);
    const int slot = static_cast<int>(std::nearbyint((w - margin) / double(kPages)));
    QFont buttonFont = QApplication::font();
    buttonFont.setPointSizeF(kPageButtonPoints * z);
    buttonFont.setBold(true);
    for (int i = 0; i < kPages; ++i) {
        m_pageButtons[i]->setFont(buttonFont);
        m_pageButtons[i]->setGeometry(margin + i * slot, margin, slot - margin, b);
    }
    QFont textFont = QApplication::font();
    textFont.setPointSizeF(kTextPoints * z);
    m_howToPlay->setFont(textFont);
    m_howToPlay->setGeometry(margin, scaled(kTextTopExtra) + b, w - 2 * margin,
                             h - b - scaled(kTextBottomExtra));

    // Each picture is centred across the window and in the height below the
    // buttons, on the felt that the window shows around it.
    const int freeHeight = h - margin - b;
    for (int i = 0; i < kPictures; ++i) {
        const QSize classic = helppictures::pictureSize(i);
        const QSize size(scaled(classic.width()), scaled(classic.height()));
        m_pictures[i]->setGeometry((w - size.width()) / 2, (freeHeight - size.height()) / 2 + margin + b,
                                   size.width(), size.height());
        m_pictureDrawn[i] = false;
    }
    if (m_page < kPictures)
        drawPicture(m_page);
}

void HelpWindow::tileBackground(qreal zoom)
{
    // The felt grows with the pages, at the pixels the screen has.
    m_background = tableFelt(m_content->size(), devicePixelRatioF(), QPoint(0, 0), zoom);
    QPalette palette = m_content->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(m_background)));
    m_content->setPalette(palette);
}

void HelpWindow::drawPicture(int index)
{
    if (m_pictureDrawn[index])
        return;
    const qreal ratio = m_background.devicePixelRatio();
    const qreal scale = zoom() * ratio;
    const QSize classic = helppictures::pictureSize(index);
    const QSize pixels(static_cast<int>(std::nearbyint(classic.width() * scale)),
                       static_cast<int>(std::nearbyint(classic.height() * scale)));
    const QPoint corner = m_pictures[index]->pos();
    const QImage felt = m_background.copy(QRect(QPoint(static_cast<int>(std::nearbyint(corner.x() * ratio)),
                                                       static_cast<int>(std::nearbyint(corner.y() * ratio))),
                                                pixels));
    QImage picture = helppictures::render(index, felt, scale);
    // Shown at the screen's ratio, the picture fills its place pixel for pixel.
    picture.setDevicePixelRatio(ratio);
    m_pictures[index]->setPixmap(QPixmap::fromImage(picture));
    m_pictureDrawn[index] = true;
}

void HelpWindow::showPage(int page)
{
    if (page < 0 || page >= kPages)
        return;
    m_page = page;
    if (!m_pageButtons[page]->isChecked())
        m_pageButtons[page]->setChecked(true);
    if (page < kPictures)
        drawPicture(page);
    m_howToPlay->setVisible(page == kHowToPlayPage);
    for (int i = 0; i < kPictures; ++i)
        m_pictures[i]->setVisible(i == page);
}

void HelpWindow::setPlace(const QPoint &place)
{
    m_place = place;
    if (!windowframe::placeAt(this, place))
        m_place.reset();
}

bool HelpWindow::restorePlace(const QByteArray &geometry)
{
    m_placeRestored = restoreGeometry(geometry);
    return m_placeRestored;
}

void HelpWindow::showHelp()
{
    if (!isVisible())
        keepOutOfTaskBar();
    show();
    raise();
    activateWindow();
}

void HelpWindow::keepOutOfTaskBar()
{
    // No button of its own in the task bar, yet no transient of the table
    // (a window manager keeps a transient above its owner, and the table
    // must be able to come in front): on X11 the window asks to be left out
    // of the task bar and pager. Set on the window before each mapping,
    // which Qt keeps when it writes its own states; other window systems
    // have no such request.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(winId());
    const auto atom = [connection](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    };
    const xcb_atom_t state = atom("_NET_WM_STATE");
    if (state == XCB_ATOM_NONE)
        return;
    std::vector<xcb_atom_t> states;
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024), nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto *held = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            states.assign(held, held + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
        }
        free(reply);
    }
    for (const char *name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t wanted = atom(name);
        if (wanted != XCB_ATOM_NONE && std::find(states.begin(), states.end(), wanted) == states.end())
            states.push_back(wanted);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

void HelpWindow::closeForGood()
{
    m_closingForGood = true;
    close();
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    // The user's close only hides the window, keeping its page; the program
    // closes it for real when it ends.
    if (m_closingForGood) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape hides the window, as it closes a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void HelpWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window system tells the real frame only once the window is shown.
    QTimer::singleShot(0, this, &HelpWindow::adjustToRealFrame);
}

void HelpWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    layOut();
}

void HelpWindow::adjustToRealFrame()
{
    const QMargins real = windowframe::frameMargins(this);
    if (real == m_frame)
        return;
    // Still at the classic size its frame was guessed for: the classic size
    // for the real frame.
    const bool classic = size() == classicClientSize();
    m_frame = real;
    setMinimumSize(classicClientSize());
    if (classic)
        placeAtClassicSize();
    else
        layOut(); // the zoom is counted from the classic size
}

QString HelpWindow::howToPlayText()
{
    // One text a paragraph (a heading, a rule), so that a translator has whole
    // sentences to work with.
    const QString pageSeparator = QStringLiteral("\n\n");
    const QString lineBreak = QStringLiteral("\n");
    QString text;
    text += tr("Object") + pageSeparator;
    text += tr("Pai Gow is an ancient Chinese domino game similar to Baccarat. "
               "The object is to arrange your four dominoes in the best way to beat the banker.")
        + pageSeparator;
    text += tr("Game Play") + pageSeparator;
    text += tr("After a bet has been made, the banker shuffles a standard set of Chinese "
               "dominoes and deals four dominoes to each player, including the banker. "
               "A pair of dominoes signifies a \"hand\", therefore you have two \"hands\". "
               "The player arranges the four dominoes to make the two highest hands possible. "
               "The hand with the highest ranking is called the \"high hand\" and the other "
               "hand is called the \"low hand\". In order to win, the player's high hand must "
               "outrank the banker's high hand and the player's low hand must outrank the "
               "banker's low hand. If only the player's high hand OR the low hand outranks "
               "the banker's high hand OR low hand, then the hand is a push. If both the banker's "
               "hands outrank the player's hands, then banker wins. In the case of identical ranking "
               "hands, each domino also has a ranking. The hand with the highest ranking domino is "
               "the winner. If both hands are identical in rank and the highest ranking domino in "
               "both hands are identical, the banker wins. This is the only advantage to being the "
               "banker. Since the game is one of the most fair gambling games (odds-wise), "
               "the banker retains $1 of all wins, similar to Las Vegas rules.")
        + pageSeparator;
    text += tr("Ranking") + pageSeparator;
    text += tr("Hands are ranked by ancient symbolic patterns, shown on this help screen. "
               "The highest ranking hand you can have is Gee Joon (1/2 & 2/4). "
               "The next highest ranking hand is Teen (6/6 & 6/6), and so on. You'll notice "
               "that with the exception of Gee Joon, matched pairs (such as 6/6 & 6/6) are "
               "the highest hands you can make, followed by unmatched pairs (such as 3/6 and 4/5), "
               "followed by Wongs, followed by Gongs, then by the sum of all the dots on the pair "
               "of dominoes together. The highest ranking sum is 9, and the lowest ranking sum is 0. "
               "If the sum is greater than 9, subtract 10 and use this "
               "number as the sum. For example: if the sum is 17, you will use 7 as the sum. ")
        + pageSeparator;
    text += tr("Also note the two dominoes used to make Gee Joon (1/2 & 2/4) are wildcards, of "
               "sorts. A 1/2 or a 2/4 can be used interchangably. For example: "
               "If you have a 2/5 and 1/2, then sum could be 10 OR A 13. Since 10 would be a 0 "
               "and 13 would be a 3, you would make the 1/2 worth a 2/4, because 3 is a higher "
               "ranking hand than a zero.")
        + pageSeparator;
    text += tr("General Rules Of Play") + pageSeparator;
    text += tr("1) Play the pairs (Unmatched pairs are often overlooked)") + lineBreak;
    text += tr("2) Play the Wongs/Gongs (a 2 or a 12 with a 7, 8, or a 9)") + lineBreak;
    text += tr("3) Play two small dominoes that equal 7, 8, or 9") + lineBreak;
    text += tr("4) Play the biggest domino with the smallest, making the low hand as high as "
               "possible")
        + lineBreak;
    text += tr("5) These rules should cover about 80% of all hands. You'll have to come up with "
               "a strategy of your own for the other 20%.")
        + pageSeparator;
    text += tr("Computer Method of Play") + pageSeparator;
    text += tr("Yes, I know it's cheating, but after you play your hand, the computer checks to "
               "see if it is able to beat your hand. If not, it checks to see if it can push your "
               "hand. If it can't do either, the computer concedes. Since the game is free, I "
               "didn't feel the need to create a real strategy. If you feel you'd like to do better, "
               "then please download our ZANTCard.DLL programming pack from ");
    text += QString::fromLatin1(appinfo::kMakerWebPage);
    return text;
}
