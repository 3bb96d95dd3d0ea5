// The game's pictures, kept as a Qt resource inside the static window
// library: call initGameAssets() once from the program (after the
// QApplication exists) before any window is built.
#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

void initGameAssets();

// The program's icon in all the sizes it is drawn at.
QIcon gameIcon();

// The face that stands in for a font name of the original desktop ("MS Sans
// Serif", "Arial"); other names are returned unchanged.
QString gameFontFamily(const QString &family);

// A font by the original desktop's name, size in points.
QFont gameFont(const QString &family, qreal pointSize, bool bold = false, bool italic = false);
