// What a resize of the table window costs: the table laid out again at the
// new size and one frame painted (the felt, the buttons and lines, and the
// eight tiles drawn at their new size), as the window system asks while the
// player drags the window's edge. Each iteration resizes the window between
// two sizes near a zoom and paints the whole client area, so every frame is
// a new size and nothing is left from the frame before but what the game
// keeps on purpose.
#include "assets/assets.h"
#include "rules/dialogue.h"
#include "rules/shoe.h"
#include "table/tablewindow.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>

namespace {

// Deals the same round again and again: the player 5/5 2/5 1/2 1/4, the
// dealer 6/6 4/4 4/5 3/6.
class RepeatingShoe : public paigow::PieceSource
{
public:
    void addChineseDominoes() override { }
    void shuffle() override { }
    void dealDomino(int16_t *first, int16_t *second) override
    {
        static constexpr std::array<std::array<int16_t, 2>, 8> kRound{
            {{5, 5}, {6, 6}, {2, 5}, {4, 4}, {1, 2}, {4, 5}, {1, 4}, {3, 6}}};
        *first = kRound[m_next % kRound.size()][0];
        *second = kRound[m_next % kRound.size()][1];
        ++m_next;
    }

private:
    size_t m_next = 0;
};

class SilentDialogue : public paigow::Dialogue
{
public:
    bool confirmWalletReset() override { return false; }
    bool askGamblingQuestion() override { return false; }
    void showHelpLine() override { }
    void announceBrokeEnding() override { }
};

// A table shown with a round dealt: the player's tiles face up, the
// dealer's backs.
struct DealtTable {
    RepeatingShoe shoe;
    SilentDialogue dialogue;
    TableWindow window{shoe, dialogue};

    DealtTable()
    {
        window.open();
        window.show();
        window.findChild<QAction *>(QStringLiteral("betAction0"))->trigger();
        window.findChild<QAction *>(QStringLiteral("dealAction"))->trigger();
        QApplication::processEvents();
    }
};

// Gives the client area `area` and paints one whole frame of it into a
// picture at the screen's pixels.
void resizeAndPaint(TableWindow &window, QSize area, QImage &frame)
{
    QWidget *table = window.centralWidget();
    window.resize(area + (window.size() - table->size()));
    QApplication::sendPostedEvents();
    QPainter painter(&frame);
    table->render(&painter);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
}

QImage frameFor(const TableWindow &window, QSize largest)
{
    QImage frame(largest * window.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(window.devicePixelRatio());
    return frame;
}

// Resizes between the client area of the table at `percent` and one a few
// pixels off it (smaller, but for the classic table, the smallest), with the tiles dealt face up, painting a
// whole frame each time.
void BM_ResizeAndPaint(benchmark::State &state)
{
    DealtTable dealt;
    const double zoom = state.range(0) / 100.0;
    const int off = state.range(0) == 100 ? 1 : -1;
    const std::array<QSize, 2> sizes{QSize(qRound(385 * zoom), qRound(342 * zoom)),
                                     QSize(qRound(385 * zoom) + 7 * off, qRound(342 * zoom) + 6 * off)};
    QImage frame = frameFor(dealt.window, sizes[0].expandedTo(sizes[1]));
    size_t i = 0;
    for (auto _ : state)
        resizeAndPaint(dealt.window, sizes[i++ % 2], frame);
    state.counters["zoom %"] = zoom * 100;
}
BENCHMARK(BM_ResizeAndPaint)->Arg(100)->Arg(150)->Arg(200)->Arg(300)->Arg(400)->Unit(benchmark::kMillisecond);

// A drag of the window's corner from 400 % down to 200 % and back, a pixel
// of width a frame: nearly every frame has tiles of a width not drawn the
// frame before, many of them never drawn before in the run.
void BM_DragFrom400To200(benchmark::State &state)
{
    DealtTable dealt;
    constexpr int kWidest = 1540, kNarrowest = 770;
    QImage frame = frameFor(dealt.window, QSize(kWidest, 1368));
    int width = kWidest, step = -1;
    for (auto _ : state) {
        resizeAndPaint(dealt.window, QSize(width, qRound(width * 342.0 / 385)), frame);
        if (width + step < kNarrowest || width + step > kWidest)
            step = -step;
        width += step;
    }
}
BENCHMARK(BM_DragFrom400To200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    initGameAssets();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
