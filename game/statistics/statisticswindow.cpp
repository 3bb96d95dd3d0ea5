#include "statisticswindow.h"

#include "words/gamewords.h"

#include "assets/windowframe.h"

#include "assets/assets.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kReturnDecimals = 3;
constexpr int kShareDecimals = 1;
constexpr int kCentDecimals = 2;

const char *const kFigureCaptions[StatisticsWindow::FigureCount] = {
    QT_TRANSLATE_NOOP("StatisticsWindow", "Rounds played:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Wins:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Pushes:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Losses:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Money won:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Money lost:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Net:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Biggest win:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Money staked:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Return per dollar staked:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Best pairing played:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Expected dollars given away:"),
    QT_TRANSLATE_NOOP("StatisticsWindow", "Last deal number:"),
};

QString dollars(int64_t amount)
{
    return amount < 0 ? GameWords::money(QString::number(-amount), GameWords::Sign::Minus)
                      : GameWords::money(QString::number(amount));
}

} // namespace

StatisticsWindow::StatisticsWindow(const paigow::SessionStatistics &statistics, QObject *owner)
    : QMainWindow(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint)
    , m_statistics(statistics)
{
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(tr("ZANT(tm) Pai Gow Statistics"));
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { delete this; });
    createControls();
    showFigures();
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::createControls()
{
    auto *figures = new QWidget(this);
    setCentralWidget(figures);
    auto *layout = new QFormLayout(figures);
    layout->setLabelAlignment(Qt::AlignRight);
    for (int i = 0; i < FigureCount; ++i) {
        m_figureLabels[i] = new QLabel(figures);
        m_figureLabels[i]->setObjectName(QStringLiteral("figure%1").arg(i));
        // The figure reads as its text; the description says what it counts.
        QString caption = tr(kFigureCaptions[i]);
        // The colon ends a caption, not what it counts (a full-width one in Chinese).
        if (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A)))
            caption.chop(1);
        m_figureLabels[i]->setAccessibleDescription(caption);
        m_figureLabels[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addRow(tr(kFigureCaptions[i]), m_figureLabels[i]);
    }
}

void StatisticsWindow::showStatistics()
{
    showFigures();
    show();
    raise();
    activateWindow();
}

bool StatisticsWindow::restorePlace(const QByteArray &geometry)
{
    if (restoreGeometry(geometry))
        m_placed = true;
    return m_placed;
}

void StatisticsWindow::showBeside(const QWidget *neighbour)
{
    if (!m_placed && neighbour) {
        // Wide enough that the window system need not cut the title short.
        const int titleBar = windowframe::titleBarWidth(this);
        resize(qMax(sizeHint().width(), titleBar), sizeHint().height());
        placeBeside(neighbour);
    }
    showStatistics();
    if (!m_placed && neighbour) {
        m_placed = true;
        // Once shown, the frame the window system added is known.
        QPointer<const QWidget> guard(neighbour);
        QTimer::singleShot(0, this, [this, guard] {
            if (guard)
                placeBeside(guard);
        });
    }
}

void StatisticsWindow::placeBeside(const QWidget *neighbour)
{
    windowframe::placeBeside(this, neighbour);
}

void StatisticsWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape hides the window, as it closes a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

QString StatisticsWindow::figureText(Figure figure) const
{
    if (figure < 0 || figure >= FigureCount)
        return QString();
    return m_figureLabels[figure]->text();
}

void StatisticsWindow::showFigures()
{
    const paigow::SessionStatistics &s = m_statistics;
    const auto counted = [&s](int32_t count) {
        if (s.rounds() == 0)
            return QString::number(count);
        return tr("%1 (%2%)").arg(count).arg(100.0 * count / s.rounds(), 0, 'f', kShareDecimals);
    };
    m_figureLabels[FigureRounds]->setText(QString::number(s.rounds()));
    m_figureLabels[FigureWins]->setText(counted(s.wins()));
    m_figureLabels[FigurePushes]->setText(counted(s.pushes()));
    m_figureLabels[FigureLosses]->setText(counted(s.losses()));
    m_figureLabels[FigureMoneyWon]->setText(dollars(s.moneyWon()));
    m_figureLabels[FigureMoneyLost]->setText(dollars(s.moneyLost()));
    m_figureLabels[FigureNet]->setText(dollars(s.net()));
    m_figureLabels[FigureBiggestWin]->setText(dollars(s.biggestWin()));
    m_figureLabels[FigureStaked]->setText(dollars(s.staked()));
    if (s.staked() == 0) {
        m_figureLabels[FigureReturn]->setText(tr("none yet"));
    } else {
        const double perDollar = s.returnPerDollar();
        const QString amount = QString::number(std::abs(perDollar), 'f', kReturnDecimals);
        m_figureLabels[FigureReturn]->setText(perDollar < 0 ? tr("-$%1 per $1").arg(amount)
                                                            : tr("+$%1 per $1").arg(amount));
    }
    showCoachFigures();
}

void StatisticsWindow::showCoachFigures()
{
    const paigow::SessionStatistics &s = m_statistics;
    if (s.reviewedRounds() == 0) {
        m_figureLabels[FigureBestPairing]->setText(tr("none yet"));
    } else {
        // The count of rounds goes through %n, so that a language with
        // plural forms words "rounds" by it.
        m_figureLabels[FigureBestPairing]->setText(
            //: The rounds in which the best pairing was played, of the rounds reviewed, and their share
            tr("%1 of %n rounds (%2%)", nullptr, s.reviewedRounds())
                .arg(s.bestPairingRounds())
                .arg(100.0 * s.bestPairingRounds() / s.reviewedRounds(), 0, 'f', kShareDecimals));
    }
    m_figureLabels[FigureGivenAway]->setText(
        GameWords::money(QString::number(s.expectedGivenAway(), 'f', kCentDecimals)));
    m_figureLabels[FigureDealNumber]->setText(s.lastDealNumber() != 0 ? QString::number(s.lastDealNumber())
                                                                      : tr("none yet"));
}
