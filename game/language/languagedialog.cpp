#include "languagedialog.h"

#include "language.h"
#include "messagedialog/messagedialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

LanguageDialog::LanguageDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("LanguageDialog"));
    setWindowTitle(tr("Switch Application Language"));
    auto *layout = new QVBoxLayout(this);
    auto *label
        = new QLabel(tr("Please choose the &language which should be used for this application:"), this);
    label->setWordWrap(true);
    layout->addWidget(label);
    m_languages = new QComboBox(this);
    m_languages->setObjectName(QStringLiteral("languageBox"));
    m_languages->setAccessibleName(tr("Language"));
    for (const QString &code : Language::codes())
        m_languages->addItem(Language::nativeName(code), code);
    const int current
        = m_languages->findData(Language::hasRemembered() ? Language::remembered() : Language::current());
    m_languages->setCurrentIndex(current < 0 ? 0 : current);
    label->setBuddy(m_languages);
    layout->addWidget(m_languages);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString LanguageDialog::chosenCode() const
{
    return m_languages->currentData().toString();
}

bool LanguageDialog::chooseForNextStart(QWidget *parent)
{
    LanguageDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString code = dialog.chosenCode();
    Language::remember(code);
    //: %1 the language chosen, named in itself (English, 繁體中文, 简体中文)
    MessageDialog::ask(tr("The game will speak %1 from its next start.").arg(Language::nativeName(code)),
                       MessageDialog::kIconInformation, QString(), parent);
    return true;
}
