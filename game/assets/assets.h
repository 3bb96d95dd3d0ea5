// The game's pictures and fonts.
//
// The pictures are a Qt resource inside the static window library: the
// program calls initGameAssets() once, after the QApplication exists and
// before any window is built.
#pragma once

#include <QFont>
#include <QString>

// Registers the resource (":/assets/...") and the font substitutions.
void initGamePicturesAndFonts();
// Gives the program its icon, which every window takes, including those
// already shown. Seven pictures are decoded, which the program does once its
// first window is up.
void initGameIcon();
// Both of the above.
void initGameAssets();

// The face that stands in for a face the pictures were designed with:
// "Arial" is drawn with Liberation Sans (metric compatible). Other names are
// returned unchanged.
QString gameFontFamily(const QString &family);

// A font by the original desktop's face name, its size in points.
QFont gameFont(const QString &family, qreal pointSize, bool bold = false, bool italic = false);
