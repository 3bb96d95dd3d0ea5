// DealNumberDialog: asks which numbered deal to play next.
//
// One line for the number, digits only, 1 to 999,999,999. OK with anything
// else keeps the dialog open and says under the line what is wrong; Cancel
// chooses nothing. The dialog changes nothing itself: the caller queues the
// number it hands back.
#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class DealNumberDialog : public QDialog
{
    Q_OBJECT

public:
    // suggested: the number the line starts with, selected (the last deal);
    // 0 starts it empty.
    explicit DealNumberDialog(uint32_t suggested, QWidget *parent = nullptr);
    ~DealNumberDialog() override;

    // Shows the dialog modally; the number chosen, or nothing when cancelled.
    static std::optional<uint32_t> askDealNumber(uint32_t suggested, QWidget *parent = nullptr);

    // After exec(): the number accepted, 0 when none.
    uint32_t dealNumber() const { return m_number; }
    // What the dialog says is wrong with the number typed, empty when nothing.
    QString problemText() const;

    // OK: accepts a good number, else says what is wrong and stays open.
    void tryAccept();

private:
    void createControls(uint32_t suggested);

    uint32_t m_number = 0;
    QLineEdit *m_numberEdit = nullptr;
    QLabel *m_problemLabel = nullptr;
    QPushButton *m_okButton = nullptr;
};
