#include "msgboxdialogue.h"

#include "messagedialog/messagedialog.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int32_t MsgBoxDialogue::showMsgBox(const std::string &prompt, int32_t style)
{
    // An empty title makes the message box show the program's title.
    return static_cast<int32_t>(MessageDialog::ask(QString::fromStdString(prompt), style, QString(), m_owner.data()));
}

void MsgBoxDialogue::endProgram()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QApplication::sync();
    std::fflush(nullptr);
    // Nothing of the game may run after this point, not even the close
    // handling of the windows or destructors that might draw.
    std::_Exit(EXIT_SUCCESS);
}
