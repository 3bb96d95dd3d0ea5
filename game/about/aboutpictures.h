// The About window's pictures, drawn in code: the 600 x 320 background, the
// 600 x 66 banner in its plain and lit looks, the 172 x 85 "OK" button in
// its raised, hovered and pressed looks.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace aboutpictures {

constexpr QSize kWindowSize{600, 320};
constexpr QSize kBannerSize{600, 66};
constexpr QSize kButtonSize{172, 85};
// Where the button pictures go on the window.
constexpr QPoint kButtonPos{418, 222};
// The pill inside a button picture; the window's hot area for the button
// is this rectangle moved to kButtonPos.
constexpr QRect kPillRect{22, 21, 131, 44};
// The maker's name the banner shows, which links to its web page.
constexpr const char *kMakerName = "Velmora, L.L.C.";

enum class ButtonLook { Up, Over, Down };

// Every picture is made at the given device pixel ratio and measures its
// size in window pixels.
QImage background(qreal ratio = 1.0); // banner plain, button raised
QImage banner(bool lit, qreal ratio = 1.0);
QImage button(ButtonLook look, qreal ratio = 1.0);

// The soft shadows' and glows' blur: three box passes of 2 * radius + 1
// pixels each way, on every channel of the premultiplied picture, the
// pixels beyond the edges counting as transparent black.
QImage blurred(const QImage &source, int radius);

} // namespace aboutpictures
