// frmHelp: the modeless help window with the ranking pictures and the rules.
//
// Built hidden when the table window loads; showHelp() shows it on the page
// last chosen; its close box only hides it; unload() closes it for good when
// the program ends.
#pragma once

#include <QWidget>

class frmHelp : public QWidget
{
    Q_OBJECT

public:
    explicit frmHelp(QWidget *parent = nullptr);
    ~frmHelp() override;

    void showHelp();
    void unload();
};
