// frmAbout: the About window shown at start-up.
//
// A 600 x 320 picture panel without title bar: the program's title fitted to
// the width, text blocks added by the caller, a banner that links to the
// maker's web page and an "OK" picture button with hover and pressed looks.
// Closed by the OK picture, Escape, Enter or the letter O.
#pragma once

#include <QDialog>

class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;

    // Draws `s` word-wrapped into the rectangle (l, t, w, h), in window
    // pixels. An empty fontName draws with the window's current font and
    // ignores the three font arguments after it.
    void AddText(const QString &s, int l, int t, int w, int h, const QString &fontName,
                 float fontSize, bool fontBold, bool fontItalic);
};
