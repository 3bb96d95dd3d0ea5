#include "frmabout.h"

frmAbout::frmAbout(QWidget *parent) : QDialog(parent) {}
frmAbout::~frmAbout() = default;

void frmAbout::AddText(const QString &, int, int, int, int, const QString &, float, bool, bool) {}
