// AboutDialog: the About box, shown at start-up and from Help > About.
//
// A 600 x 320 picture panel without title bar: the program's title fitted to
// the width, text blocks added by the caller, the maker's banner, which is a
// button that opens the maker's web page, and an "OK" picture button. The
// title and texts are labels and the banner and "OK" are buttons, so the
// keyboard (Tab, Space) and assistive tools reach them as they reach any
// widget. It closes by "OK", Escape, Enter or the letter O, and opens
// centred over the window it belongs to (on the screen without one).
#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QRect>

class PictureButton;
class QLabel;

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

    // Shows `s` word-wrapped in the rectangle (l, t, w, h) in window pixels,
    // left-aligned from the top and clipped to the rectangle. An empty
    // fontName shows it in the title's font and ignores the three font
    // arguments after it.
    void addText(const QString &s, int l, int t, int w, int h, const QString &fontName, float fontSize,
                 bool fontBold, bool fontItalic);

    // The point size, from 28 down to 8 at the least, at which `title` in
    // `font` is no wider than `available` pixels.
    static int fitTitlePointSize(const QString &title, QFont font, int available);

    QString titleText() const;
    QFont titleFont() const;
    // The background picture at the window's device pixel ratio.
    const QImage &background();

signals:
    // The box has been painted for the first time: it is on the screen and
    // the program can go on with its start while the player reads it.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createTitle();
    void createButtons();
    void openMakerWebPage();

    QLabel *m_title = nullptr;
    PictureButton *m_link = nullptr;
    PictureButton *m_okButton = nullptr;
    QImage m_background;
    bool m_painted = false;
};
