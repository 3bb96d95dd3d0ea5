// Help > Switch Application Language...: the player picks the language for
// the game's next start, each language named in itself.
#pragma once

#include <QDialog>

class QComboBox;
class Settings;

class LanguageDialog : public QDialog
{
    Q_OBJECT

public:
    // Starts at `current` ("" for English).
    explicit LanguageDialog(const QString &current, QWidget *parent = nullptr);

    // The code picked ("" for English).
    QString chosenCode() const;

    // Asks, keeps the choice in `settings` for the next start and says so.
    // Returns whether a language was chosen.
    static bool chooseForNextStart(Settings &settings, QWidget *parent);

private:
    QComboBox *m_languages = nullptr;
};
