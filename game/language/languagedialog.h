// Help > Switch Application Language...: the player picks the language for
// the game's next start, each language named in itself.
#pragma once

#include <QDialog>

class QComboBox;

class LanguageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LanguageDialog(QWidget *parent = nullptr);

    // The code picked ("" for English).
    QString chosenCode() const;

    // Asks, remembers the choice for the next start and says so. Returns
    // whether a language was chosen.
    static bool chooseForNextStart(QWidget *parent);

private:
    QComboBox *m_languages = nullptr;
};
