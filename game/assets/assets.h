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

// The face Chinese characters are drawn with before the system's own choice,
// for the language `code` ("", "zh_TW", "zh_CN"). Traditional Chinese takes
// a face with Taiwan's and Hong Kong's own forms (their ，。 centred in the
// character's box) where one is installed: left to itself the system may
// draw them with a face of the mainland's forms. Sets the application's font
// and the game's fonts to prefer it; returns the face, empty where the
// system's choice stands.
QString preferChineseFaceFor(const QString &code);
// The face preferred now; empty when none is.
QString chineseFace();
