// AboutDialog: the About window shown at start-up.
//
// A 600 x 320 picture panel without title bar: the program's title fitted to
// the width, text blocks added by the caller, a banner that links to the
// maker's web page and an "OK" picture button with hover and pressed looks.
// It closes by the OK picture, Escape, Enter or the letter O. The caller adds
// its text with addText and then shows the window with exec().
//
// Everything is drawn onto a picture the window keeps, so that what addText
// and the hover looks put there stays until it is drawn over. Two child
// widgets that draw nothing stand over the banner's link and the OK picture:
// assistive tools find them as a link and a button and press them; the mouse
// goes through them to the window, which draws their looks. Assistive tools
// read the title and texts as the window's description.
#pragma once

#include <QCursor>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

#include <optional>

class QAbstractButton;

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    // Hot areas in window pixels, both corners included.
    static constexpr QRect kLinkArea{QPoint(19, 21), QPoint(580, 54)};
    static constexpr QRect kOkArea{QPoint(440, 243), QPoint(570, 286)};
    static constexpr int kTitleLargestPoints = 28;
    static constexpr int kTitleSmallestPoints = 8;

    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    // Draws `s` word-wrapped into the rectangle (l, t, w, h) in window
    // pixels, left-aligned from the top and clipped to the rectangle. An
    // empty fontName draws with the window's current font and ignores the
    // three font arguments after it; otherwise the font is used for this
    // text only.
    void addText(const QString &s, int l, int t, int w, int h, const QString &fontName, float fontSize,
                 bool fontBold, bool fontItalic);

    // The point size, from 28 down to 8 at the least, at which `title` in
    // `font` is no wider than `available` pixels.
    static int fitTitlePointSize(const QString &title, QFont font, int available);

    QString titleText() const { return m_title; }
    bool linkHot() const { return m_linkHot; }
    bool okPressed() const { return m_okPressed; }
    bool okHot() const { return m_okHot; }
    // The picture the window shows, drawn when it is first needed.
    const QImage &surface();
    // The title and every text added, in order: what the window says to
    // assistive tools (its accessible description).
    QString spokenText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void load();
    void createHotAreas();
    void drawTitle();
    // Draws the background, the title, the added texts and the current
    // looks again at the window's device pixel ratio.
    void remakeSurface();
    void makeSurface();
    void fitTitle();
    void paintPicture(const QImage &picture, QPoint at);
    void drawAddedText(const QString &s, const QRect &box, const QFont &font);
    void centreOnScreen();
    void drawPicture(const QImage &picture, QPoint at);
    const QCursor &handCursor();
    void trackMouse(QPoint pos, Qt::MouseButtons buttons);
    void openMakerWebPage();

    QAbstractButton *m_link = nullptr;
    QAbstractButton *m_okButton = nullptr;
    QImage m_surface;
    std::optional<QCursor> m_handCursor;
    QString m_title;
    QStringList m_texts;
    struct AddedText {
        QString text;
        QRect box;
        QFont font;
    };
    QList<AddedText> m_added; // kept to draw them again at another ratio
    bool m_titleFitted = false;
    bool m_linkHot = false;
    bool m_okPressed = false;
    bool m_okHot = false;
};
