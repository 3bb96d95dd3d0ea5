// frmHelp: the modeless help window with the ranking pictures and the rules.
//
// Built hidden when the table window loads; showHelp() shows it on the page
// last chosen; its close box only hides it; unload() closes it for good when
// the program ends. Five page buttons (optHelp0..optHelp4, one exclusive
// group) switch between the four pictures (picHelp0..picHelp3) and the How
// To Play text (txtHowToPlay), all over the tiled felt.
#pragma once

#include <QImage>
#include <QMargins>
#include <QWidget>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmHelp : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPages = 5;
    static constexpr int kPictures = 4;
    static constexpr int kHowToPlayPage = 4;
    static constexpr int kOuterWidth = 640;
    static constexpr int kOuterHeight = 480;

    explicit frmHelp(QWidget *parent = nullptr);
    ~frmHelp() override;

    // Shows the window, without blocking, on the page last chosen.
    void showHelp();
    // Closes the window for good (the program is ending).
    void unload();

    // The text of the How To Play page.
    static QString howToPlayText();

    int currentPage() const { return m_page; }
    // What the window's background shows: the tiled felt.
    const QImage &background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void load();
    void createControls();
    void layOut();
    void tileBackground();
    void drawPictures();
    void showPage(int page);
    void adjustToRealFrame();

    std::array<QPushButton *, kPages> optHelp{};
    std::array<QLabel *, kPictures> picHelp{};
    QPlainTextEdit *txtHowToPlay = nullptr;
    QButtonGroup *m_pageGroup = nullptr;

    QImage m_background;
    QMargins m_frame;
    int m_page = 0;
    bool m_unloading = false;
};
