#include "languagedialog.h"

#include "assets/windowframe.h"
#include "language.h"
#include "messagedialog/messagedialog.h"
#include "settings/settings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

LanguageDialog::LanguageDialog(const QString &current, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("LanguageDialog"));
    windowframe::openCentredOverParent(this);
    setWindowTitle(tr("Switch Application Language"));
    auto *layout = new QVBoxLayout(this);
    auto *label
        = new QLabel(tr("Please choose the &language which should be used for this application:"), this);
    // One line, the dialog as wide as the prompt: wrapped, the prompt would
    // leave its last words (in Chinese the access key's "(L)：") on a line
    // of their own.
    label->setWordWrap(false);
    layout->addWidget(label);
    m_languages = new QComboBox(this);
    m_languages->setObjectName(QStringLiteral("languageBox"));
    m_languages->setAccessibleName(tr("Language"));
    for (const QString &code : Language::codes())
        m_languages->addItem(Language::nativeName(code), code);
    const int index = m_languages->findData(current);
    m_languages->setCurrentIndex(index < 0 ? 0 : index);
    label->setBuddy(m_languages);
    layout->addWidget(m_languages);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Wide enough for the window system to show the whole title, too.
    setMinimumWidth(windowframe::titleBarWidth(this));
}

QString LanguageDialog::chosenCode() const
{
    return m_languages->currentData().toString();
}

bool LanguageDialog::chooseForNextStart(Settings &settings, QWidget *parent)
{
    LanguageDialog dialog(settings.language().value_or(Language::current()), parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString code = dialog.chosenCode();
    settings.setLanguage(code);
    //: %1 the language chosen, named in itself (English, 繁體中文, 简体中文)
    MessageDialog::ask(tr("The game will speak %1 from its next start.").arg(Language::nativeName(code)),
                       MessageDialog::kIconInformation, QString(), parent);
    return true;
}
