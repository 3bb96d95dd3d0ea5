#include "dealnumberdialog.h"

#include "assets/assets.h"
#include "assets/windowframe.h"
#include "rules/deal_numbers.h"
#include "words/gamewords.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Nine digits hold every number; a few more let a wrong one be typed and
// refused with its reason rather than cut short without one.
constexpr int kMaximumTyped = 20;
// Half the prompt's width, and room for a word's worth of uneven break.
constexpr double kTwoLineShare = 0.6;

} // namespace

DealNumberDialog::DealNumberDialog(uint32_t suggested, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DealNumberDialog"));
    windowframe::openCentredOverParent(this);
    setWindowTitle(tr("Play Deal Number"));
    createControls(suggested);
}

DealNumberDialog::~DealNumberDialog() = default;

std::optional<uint32_t> DealNumberDialog::askDealNumber(uint32_t suggested, QWidget *parent)
{
    DealNumberDialog dialog(suggested, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.dealNumber();
}

void DealNumberDialog::createControls(uint32_t suggested)
{
    auto *layout = new QVBoxLayout(this);
    // The dialog takes the size its texts need, and takes it again whenever
    // a refusal comes or goes: nothing is cut off at any scale.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *prompt = new QLabel(tr("&Deal number (1 to 999999999). The same number always deals "
                                 "the same tiles."),
                              this);
    prompt->setWordWrap(true);
    // Wide enough for two lines of about even length, so that the prompt
    // does not wrap onto a lone last word.
    const QString shown = QString(prompt->text()).remove(QLatin1Char('&'));
    prompt->setMinimumWidth(
        static_cast<int>(std::ceil(kTwoLineShare * prompt->fontMetrics().horizontalAdvance(shown))));
    layout->addWidget(prompt);

    m_numberEdit = new QLineEdit(this);
    m_numberEdit->setObjectName(QStringLiteral("numberEdit"));
    m_numberEdit->setMaxLength(kMaximumTyped);
    m_numberEdit->setInputMethodHints(Qt::ImhDigitsOnly);
    if (paigow::IsDealNumber(suggested))
        m_numberEdit->setText(QString::number(suggested));
    m_numberEdit->selectAll();
    prompt->setBuddy(m_numberEdit);
    layout->addWidget(m_numberEdit);

    m_problemLabel = new QLabel(this);
    m_problemLabel->setObjectName(QStringLiteral("problemLabel"));
    m_problemLabel->setWordWrap(true);
    QPalette palette = m_problemLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::darkRed);
    m_problemLabel->setPalette(palette);
    m_problemLabel->hide();
    layout->addWidget(m_problemLabel);
    // A new try clears the last complaint.
    connect(m_numberEdit, &QLineEdit::textEdited, this, [this] {
        m_problemLabel->clear();
        m_problemLabel->hide();
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DealNumberDialog::tryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void DealNumberDialog::tryAccept()
{
    const paigow::ParsedDealNumber parsed = paigow::ParseDealNumber(m_numberEdit->text().toStdString());
    if (parsed.problem != paigow::DealNumberProblem::None) {
        m_problemLabel->setText(GameWords::dealNumberProblem(parsed.problem));
        m_problemLabel->show();
        m_numberEdit->setFocus();
        m_numberEdit->selectAll();
        return;
    }
    m_number = parsed.number;
    accept();
}

QString DealNumberDialog::problemText() const
{
    return m_problemLabel->text();
}
