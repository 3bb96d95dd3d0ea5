/*
 * Shows one session's results as a form of captions and selectable text labels. The constructor
 * builds the labels and then fills them; from then on showFigures() rewrites them from the
 * statistics object, which is held by reference and so must outlive the window. The labels do not
 * follow the statistics by themselves: a newly counted round appears after the next showFigures()
 * or showStatistics(), and figureText() gives back whatever was last written.
 */
#include "frmstatistics.h"

#include "assets/assets.h"

#include <QFormLayout>
#include <QLabel>

#include <cmath>

namespace {

constexpr int kReturnDecimals = 3;
constexpr int kShareDecimals = 1;
constexpr int kCentDecimals = 2;

// Indexed by Figure, so the order here must match the enum; a figure added there without a caption
// here would leave a null pointer. The macro marks the texts for translation, and createControls()
// looks them up with tr().
const char *const kFigureCaptions[frmStatistics::FigureCount] = {
    QT_TRANSLATE_NOOP("frmStatistics", "Rounds played:"),
    QT_TRANSLATE_NOOP("frmStatistics", "Wins:"),
    QT_TRANSLATE_NOOP("frmStatistics", "Pushes:"),
    QT_TRANSLATE_NOOP("frmStatistics", "Losses:"),
    QT_TRANSLATE_NOOP("frmStatistics", "Money won:"),
    QT_TRANSLATE_NOOP("frmStatistics", "Money lost:"),
    QT_TRANSLATE_NOOP("frmStatistics", "Net:"),
    QT_TRANSLATE_NOOP("frmStatistics", "Biggest win:"),
    QT_TRANSLATE_NOOP("frmStatistics", "Money staked:"),
    QT_TRANSLATE_NOOP("frmStatistics", "Return per dollar staked:"),
    QT_TRANSLATE_NOOP("frmStatistics", "Best pairing played:"),
    QT_TRANSLATE_NOOP("frmStatistics", "Expected dollars given away:"),
    QT_TRANSLATE_NOOP("frmStatistics", "Last deal number:"),
};

// The minus goes before the dollar sign: -25 gives "-$25" and 0 gives "$0".
QString dollars(int64_t amount)
{
    return amount < 0 ? QStringLiteral("-$%1").arg(-amount) : QStringLiteral("$%1").arg(amount);
}

} // namespace

frmStatistics::frmStatistics(const paigow::SessionStatistics &statistics, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_statistics(statistics)
{
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr("ZANT(tm) Pai Gow Statistics"));
    setWindowIcon(gameIcon());
    // The labels must exist before showFigures() writes to them.
    createControls();
    showFigures();
}

frmStatistics::~frmStatistics() = default;

void frmStatistics::createControls()
{
    auto *layout = new QFormLayout(this);
    layout->setLabelAlignment(Qt::AlignRight);
    for (int i = 0; i < FigureCount; ++i) {
        lblFigure[i] = new QLabel(this);
        lblFigure[i]->setObjectName(QStringLiteral("lblFigure%1").arg(i));
        // The figure reads as its text; the description says what it counts.
        QString caption = tr(kFigureCaptions[i]);
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        lblFigure[i]->setAccessibleDescription(caption);
        lblFigure[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addRow(tr(kFigureCaptions[i]), lblFigure[i]);
    }
}

void frmStatistics::showStatistics()
{
    showFigures();
    show();
    raise();
    activateWindow();
}

QString frmStatistics::figureText(Figure figure) const
{
    // FigureCount is itself a value of the enum, so the range is checked before the array is
    // indexed.
    if (figure < 0 || figure >= FigureCount)
        return QString();
    return lblFigure[figure]->text();
}

void frmStatistics::showFigures()
{
    const paigow::SessionStatistics &s = m_statistics;
    // Adds the share of all rounds: 3 wins in 8 rounds give "3 (37.5%)". Before the first round
    // the count stands alone, as there is nothing to divide by.
    const auto counted = [&s](int32_t count) {
        if (s.rounds() == 0)
            return QString::number(count);
        return tr("%1 (%2%)").arg(count).arg(100.0 * count / s.rounds(), 0, 'f', kShareDecimals);
    };
    lblFigure[FigureRounds]->setText(QString::number(s.rounds()));
    lblFigure[FigureWins]->setText(counted(s.wins()));
    lblFigure[FigurePushes]->setText(counted(s.pushes()));
    lblFigure[FigureLosses]->setText(counted(s.losses()));
    lblFigure[FigureMoneyWon]->setText(dollars(s.moneyWon()));
    lblFigure[FigureMoneyLost]->setText(dollars(s.moneyLost()));
    lblFigure[FigureNet]->setText(dollars(s.net()));
    lblFigure[FigureBiggestWin]->setText(dollars(s.biggestWin()));
    lblFigure[FigureStaked]->setText(dollars(s.staked()));
    if (s.staked() == 0) {
        lblFigure[FigureReturn]->setText(tr("none yet"));
    } else {
        const double perDollar = s.returnPerDollar();
        // The sign is part of the translated wording, so the number is written without it: -0.052
        // gives "-$0.052 per $1", and exactly zero takes the plus form.
        const QString amount = QString::number(std::abs(perDollar), 'f', kReturnDecimals);
        lblFigure[FigureReturn]->setText(
            perDollar < 0 ? tr("-$%1 per $1").arg(amount) : tr("+$%1 per $1").arg(amount));
    }
    showCoachFigures();
}

void frmStatistics::showCoachFigures()
{
    const paigow::SessionStatistics &s = m_statistics;
    // The share is of the reviewed rounds, not of all rounds played, so this count needs its own
    // check for zero.
    if (s.reviewedRounds() == 0) {
        lblFigure[FigureBestPairing]->setText(tr("none yet"));
    } else {
        lblFigure[FigureBestPairing]->setText(
            tr("%1 of %2 rounds (%3%)")
                .arg(s.bestPairingRounds())
                .arg(s.reviewedRounds())
                .arg(100.0 * s.bestPairingRounds() / s.reviewedRounds(), 0, 'f', kShareDecimals));
    }
    lblFigure[FigureGivenAway]->setText(
        QStringLiteral("$%1").arg(s.expectedGivenAway(), 0, 'f', kCentDecimals));
    // A deal number of 0 stands for no deal yet.
    lblFigure[FigureDealNumber]->setText(s.lastDealNumber() != 0 ? QString::number(s.lastDealNumber())
                                                                 : tr("none yet"));
}
