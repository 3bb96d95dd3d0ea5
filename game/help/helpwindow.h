// HelpWindow: the modeless help window with the ranking pictures and the rules.
//
// An independent top-level window (the table can be raised above it) that
// the table window owns: it goes when its owner goes. It has no button of
// its own in the task bar. show() opens it on the
// page last chosen; its close box and Escape only hide it; closeForGood() closes
// it when the program ends. Five page buttons (one exclusive group)
// switch between the four pictures and the How To Play text, all over the
// tiled felt; a picture is drawn when its page is first shown. It opens at
// the classic 640 x 480 and can be made larger or maximised (never
// smaller): the pages grow with it as the table grows with its window,
// drawn afresh at every size.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QMargins>

#include <array>
#include <optional>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kPages = 5;
    static constexpr int kPictures = 4;
    static constexpr int kHowToPlayPage = 4;
    // The classic size of the window, frame included: its first and smallest.
    static constexpr int kOuterWidth = 640;
    static constexpr int kOuterHeight = 480;

    // `owner` (optional) takes the window with it when it is destroyed; the
    // window stays a window of its own, not the owner's child.
    explicit HelpWindow(QObject *owner = nullptr);
    ~HelpWindow() override;

    // Shows the window, without blocking, on the page last chosen.
    void showHelp();
    // Closes the window for good (the program is ending).
    void closeForGood();

    // The text of the How To Play page.
    static QString howToPlayText();

    int currentPage() const { return m_page; }
    // Opens on `page` (0 to kPages - 1; any other is ignored).
    void setPage(int page) { showPage(page); }
    // Puts the window's frame at `place` rather than centred on the screen,
    // when the window's title bar would be on a screen there.
    void setPlace(const QPoint &place);
    // Puts the window back where QWidget::saveGeometry() found it, onto a
    // screen should that one be gone; says whether the record was sound.
    bool restorePlace(const QByteArray &geometry);
    // What the window's background shows: the tiled felt, grown with the
    // window's pages, at the pixels of the window's screen.
    const QImage &background() const { return m_background; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    QSize classicClientSize() const;
    qreal zoom() const;
    void placeAtClassicSize();
    void layOut();
    void tileBackground(qreal zoom);
    void drawPicture(int index);
    void showPage(int page);
    void adjustToRealFrame();
    void keepOutOfTaskBar();

    QWidget *m_content = nullptr;
    std::array<QPushButton *, kPages> m_pageButtons{};
    std::array<QLabel *, kPictures> m_pictures{};
    std::array<bool, kPictures> m_pictureDrawn{};
    QPlainTextEdit *m_howToPlay = nullptr;
    QButtonGroup *m_pageGroup = nullptr;

    QImage m_background;
    QMargins m_frame;
    std::optional<QPoint> m_place;
    int m_page = 0;
    bool m_closingForGood = false;
    bool m_placeRestored = false;
};
