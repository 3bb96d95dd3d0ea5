/*
 * Passes showing and closing straight to QWidget; showing starts no nested event loop.
 */
#include "frmhelp.h"

frmHelp::frmHelp(QWidget *parent) : QWidget(parent) {}
frmHelp::~frmHelp() = default;

void frmHelp::showHelp() { show(); }
void frmHelp::unload() { close(); }
