#include "dealnumberdialog.h"

#include "assets/assets.h"
#include "rules/deal_numbers.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Nine digits hold every number; a few more let a wrong one be typed and
// refused with its reason rather than cut short without one.
constexpr int kMaximumTyped = 20;

} // namespace

DealNumberDialog::DealNumberDialog(uint32_t suggested, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DealNumberDialog"));
    setWindowTitle(tr("Play Deal Number"));
    setWindowIcon(gameIcon());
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

    auto *prompt = new QLabel(tr("&Deal number (1 to 999999999). The same number always deals "
                                 "the same tiles."),
                              this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    edtNumber = new QLineEdit(this);
    edtNumber->setObjectName(QStringLiteral("edtNumber"));
    edtNumber->setMaxLength(kMaximumTyped);
    edtNumber->setInputMethodHints(Qt::ImhDigitsOnly);
    if (paigow::IsDealNumber(suggested))
        edtNumber->setText(QString::number(suggested));
    edtNumber->selectAll();
    prompt->setBuddy(edtNumber);
    layout->addWidget(edtNumber);

    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    QPalette palette = lblProblem->palette();
    palette.setColor(QPalette::WindowText, Qt::darkRed);
    lblProblem->setPalette(palette);
    lblProblem->hide();
    layout->addWidget(lblProblem);
    // A new try clears the last complaint.
    connect(edtNumber, &QLineEdit::textEdited, this, [this] {
        lblProblem->clear();
        lblProblem->hide();
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    cmdOk = buttons->button(QDialogButtonBox::Ok);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DealNumberDialog::tryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void DealNumberDialog::tryAccept()
{
    const paigow::ParsedDealNumber parsed = paigow::ParseDealNumber(edtNumber->text().toStdString());
    if (parsed.problem != paigow::DealNumberProblem::None) {
        lblProblem->setText(QString::fromUtf8(paigow::DealNumberProblemText(parsed.problem)));
        lblProblem->show();
        edtNumber->setFocus();
        edtNumber->selectAll();
        return;
    }
    m_number = parsed.number;
    accept();
}

QString DealNumberDialog::problemText() const
{
    return lblProblem->text();
}
