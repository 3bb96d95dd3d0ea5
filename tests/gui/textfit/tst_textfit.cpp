// Texts seen whole: in every language the game speaks, each text a window
// shows is measured with its own font against the widget that shows it. A
// caption that runs past its button's edges, a label cut short or wrapped
// into a lone last fragment, a column heading wider than its column, or a
// window title that a title bar must cut, is named with its window.
#include "analysis/round_review.h"
#include "dealnumber/dealnumberdialog.h"
#include "fakes.h"
#include "help/helppictures.h"
#include "help/helpwindow.h"
#include "hint/hintdialog.h"
#include "language/language.h"
#include "language/languagedialog.h"
#include "roundreview/roundreviewdialog.h"
#include "statistics/statisticswindow.h"
#include "table/tablewindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>

#include <cmath>

namespace {

using Tile = paigow::testing::Halves;
using ScriptedShoe = paigow::testing::ScriptedShoe;

// A round whose lines are long in every language: Gee Joon's wild tiles for
// the player, a Gong and an unmatched nine for the dealer.
const std::vector<Tile> kRound{{5, 5}, {6, 6}, {5, 2}, {4, 4}, {1, 2}, {5, 4}, {4, 1}, {3, 6}};

// What a caption shows: "&Deal" shows "Deal", "A && B" shows "A & B".
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

qreal advance(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

QString where(const QWidget *w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// A label that wraps: the lines it lays each paragraph of its text in at its
// width.
QList<QList<qreal>> wrappedLines(const QLabel *label)
{
    QList<QList<qreal>> paragraphs;
    const qreal width = label->contentsRect().width();
    for (const QString &paragraph : shownText(label->text()).split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<qreal> widths;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            widths << line.naturalTextWidth();
        }
        layout.endLayout();
        paragraphs << widths;
    }
    return paragraphs;
}

// The texts of a window and its visible children that do not fit.
QStringList unfitTexts(QWidget *window)
{
    QStringList faults;
    QStyle *style = window->style();

    // A title bar sets the title in bold between the window's icon and its
    // minimise, maximise and close buttons, each about as wide as the bar is
    // high, and its two ends; window managers show all three buttons even to
    // a window that asks only for some.
    if (!window->windowTitle().isEmpty()) {
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        const qreal controls = 5 * style->pixelMetric(QStyle::PM_TitleBarHeight);
        const qreal needed = advance(bold, window->windowTitle()) + controls;
        if (needed > window->width())
            faults << QStringLiteral("title \"%1\" needs %2 px, the window is %3 px wide")
                          .arg(window->windowTitle())
                          .arg(std::ceil(needed))
                          .arg(window->width());
    }

    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisibleTo(window) || w->width() <= 0)
            continue;
        if (auto *button = qobject_cast<QPushButton *>(w)) {
            const QString text = shownText(button->text());
            if (text.isEmpty())
                continue;
            // The text with the style's button margin clear on either side.
            const qreal needed = advance(button->font(), text)
                + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            if (needed > button->width())
                faults << QStringLiteral("%1 \"%2\" needs %3 px, it is %4 px wide")
                              .arg(where(button), text)
                              .arg(std::ceil(needed))
                              .arg(button->width());
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            const QString text = shownText(label->text());
            if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
                continue;
            const QRect room = label->contentsRect();
            const QFontMetricsF metrics(label->font());
            if (!label->wordWrap()) {
                qreal widest = 0;
                for (const QString &line : text.split(QLatin1Char('\n')))
                    widest = std::max(widest, metrics.horizontalAdvance(line));
                if (widest > room.width())
                    faults << QStringLiteral("%1 \"%2\" needs %3 px, it is %4 px wide")
                                  .arg(where(label), text)
                                  .arg(std::ceil(widest))
                                  .arg(room.width());
                continue;
            }
            const QList<QList<qreal>> paragraphs = wrappedLines(label);
            qsizetype lines = 0;
            for (const QList<qreal> &paragraph : paragraphs) {
                lines += paragraph.size();
                // A paragraph that wraps onto a last line of a few characters
                // under a wide label leaves a stray fragment (a lone "(L)：").
                if (paragraph.size() > 1 && paragraph.back() < room.width() / 4.0)
                    faults << QStringLiteral("%1 \"%2\" leaves a last line of %3 px under a %4 px label")
                                  .arg(where(label), text)
                                  .arg(std::ceil(paragraph.back()))
                                  .arg(room.width());
            }
            if (lines * metrics.lineSpacing() > room.height() + 1)
                faults << QStringLiteral("%1 \"%2\" needs %3 lines, it has room for fewer")
                              .arg(where(label), text)
                              .arg(lines);
        } else if (auto *box = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < box->count(); ++i) {
                const qreal needed = advance(box->font(), box->itemText(i))
                    + style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
                if (needed > box->width())
                    faults << QStringLiteral("%1 item \"%2\" needs %3 px, the box is %4 px wide")
                                  .arg(where(box), box->itemText(i))
                                  .arg(std::ceil(needed))
                                  .arg(box->width());
            }
        } else if (auto *table = qobject_cast<QTableWidget *>(w)) {
            const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table);
            for (int c = 0; c < table->columnCount(); ++c) {
                if (table->isColumnHidden(c))
                    continue;
                const int room = table->horizontalHeader()->sectionSize(c);
                QTableWidgetItem *heading = table->horizontalHeaderItem(c);
                if (heading && table->horizontalHeader()->isVisible()) {
                    const qreal needed
                        = advance(table->horizontalHeader()->font(), heading->text()) + 2 * margin;
                    if (needed > room)
                        faults << QStringLiteral("%1 heading \"%2\" needs %3 px, its column is %4 px wide")
                                      .arg(where(table), heading->text())
                                      .arg(std::ceil(needed))
                                      .arg(room);
                }
                for (int r = 0; r < table->rowCount(); ++r) {
                    QTableWidgetItem *item = table->item(r, c);
                    if (!item || item->text().isEmpty())
                        continue;
                    const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
                    const qreal needed = advance(font, item->text()) + 2 * margin;
                    if (needed > room)
                        faults << QStringLiteral("%1 cell \"%2\" needs %3 px, its column is %4 px wide")
                                      .arg(where(table), item->text())
                                      .arg(std::ceil(needed))
                                      .arg(room);
                }
            }
        }
    }
    return faults;
}

} // namespace

class tst_TextFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyTextFitsItsWidget_data();
    void everyTextFitsItsWidget();
    void singleTileCaptionsKeepTheirSize_data();
    void singleTileCaptionsKeepTheirSize();
};

void tst_TextFit::cleanup()
{
    Language::install(QString());
}

void tst_TextFit::everyTextFitsItsWidget_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("window");
    for (const char *code : {"", "zh_TW", "zh_CN"}) {
        for (const char *window :
             {"table", "table at 200 %", "hint", "review", "deal number", "statistics", "language", "help"})
            QTest::addRow("%s %s", *code ? code : "en", window) << code << window;
    }
}

void tst_TextFit::everyTextFitsItsWidget()
{
    QFETCH(QString, code);
    QFETCH(QString, window);
    QCOMPARE(Language::install(code), code);

    ScriptedShoe shoe;
    shoe.load(kRound);
    paigow::testing::ScriptedDialogue dialogue;
    TableWindow table(shoe, dialogue);
    table.open();
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Lines that name hands, and a settled round for the statistics.
    table.findChild<QAction *>(QStringLiteral("betAction4"))->trigger();

    QWidget *measured = &table;
    std::unique_ptr<QWidget> own;
    if (window == QLatin1String("table at 200 %")) {
        table.findChild<QAction *>(QStringLiteral("zoomInAction"))->trigger();
        while (table.zoom() < 2.0 - 1e-3) {
            const qreal before = table.zoom();
            table.findChild<QAction *>(QStringLiteral("zoomInAction"))->trigger();
            if (table.zoom() <= before)
                QSKIP("the screen holds no table at twice its size");
        }
    } else if (window == QLatin1String("hint")) {
        own = std::make_unique<HintDialog>(table.table().tiles(paigow::Side::Player), 0, 25);
    } else if (window == QLatin1String("review")) {
        // The longest review: a numbered deal of nine digits, lost with a
        // pairing that is not the best, with a wild hand.
        paigow::SettledRound round;
        round.stake = 25;
        round.dealNumber = 515285829;
        round.playerDealt = {paigow::Tile(5, 5), paigow::Tile(2, 5), paigow::Tile(1, 2), paigow::Tile(1, 4)};
        round.playerArrangement = 2;
        round.playerFinal = {paigow::Tile(2, 5), paigow::Tile(1, 2), paigow::Tile(5, 5), paigow::Tile(1, 4)};
        round.dealerFinal = {paigow::Tile(6, 6), paigow::Tile(4, 4), paigow::Tile(4, 5), paigow::Tile(3, 6)};
        round.play.result = paigow::DealerResult::Wins;
        own = std::make_unique<RoundReviewDialog>(paigow::ReviewRound(round));
    } else if (window == QLatin1String("deal number")) {
        own = std::make_unique<DealNumberDialog>(515285829);
    } else if (window == QLatin1String("statistics")) {
        table.findChild<QAction *>(QStringLiteral("doneAction"))->trigger();
        table.findChild<QAction *>(QStringLiteral("statisticsAction"))->trigger();
        measured = table.statisticsWindow();
    } else if (window == QLatin1String("language")) {
        own = std::make_unique<LanguageDialog>(code);
    } else if (window == QLatin1String("help")) {
        auto *help = new HelpWindow(&table);
        help->showHelp();
        measured = help;
    }
    if (own) {
        own->show();
        measured = own.get();
    }
    QVERIFY(measured);
    QVERIFY(QTest::qWaitForWindowExposed(measured));
    QApplication::processEvents();
    const QStringList faults = unfitTexts(measured);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_TextFit::singleTileCaptionsKeepTheirSize_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"", "zh_TW", "zh_CN"})
        QTest::addRow("%s", *code ? code : "en") << code;
}

// Each caption of the help pictures fits its slot in the captions' own font,
// so that none need be set smaller than the others.
void tst_TextFit::singleTileCaptionsKeepTheirSize()
{
    QFETCH(QString, code);
    QCOMPARE(Language::install(code), code);
    const QFont font = helppictures::captionFont();
    for (int page = 0; page < helppictures::kPictureCount; ++page) {
        int tiles = 0;
        for (const QList<helppictures::Group> &row : helppictures::rowsOf(page)) {
            for (const helppictures::Group &group : row) {
                tiles += static_cast<int>(group.tiles.size());
                const qreal width = advance(font, group.caption);
                QVERIFY2(width <= helppictures::captionWidth(page),
                         qPrintable(QStringLiteral("page %1: \"%2\" needs %3 px of %4")
                                        .arg(page)
                                        .arg(group.caption)
                                        .arg(width)
                                        .arg(helppictures::captionWidth(page))));
            }
        }
        // Every tile is still shown: 16 pairs on each of the first two
        // pictures, the ten Wongs and Gongs, the 21 single tiles.
        QCOMPARE(tiles, (QList<int>{16, 16, 20, 21}[page]));
    }
}

QTEST_MAIN(tst_TextFit)
#include "tst_textfit.moc"
