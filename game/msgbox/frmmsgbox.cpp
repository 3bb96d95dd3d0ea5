#include "frmmsgbox.h"

frmMsgBox::frmMsgBox(QWidget *parent) : QDialog(parent) {}
frmMsgBox::~frmMsgBox() = default;

int32_t frmMsgBox::ShowMsgBox(const QString &, int32_t, const QString &, QWidget *)
{
    return 0; // not yet written
}
