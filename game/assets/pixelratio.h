// Which art the game draws for a screen's device pixel ratio.
//
// The piece library and the felt come at scale 1 and 2. A window draws its
// pictures at the scale nearest its device pixel ratio and marks them with
// that ratio, so they keep their size in window pixels while a dense screen
// gets art drawn at its own size rather than magnified.
#pragma once

#include <QtGlobal>

class QWidget;

// 2 from a ratio of 1.5 up (150 % and denser screens), 1 below.
int artScaleFor(qreal devicePixelRatio);

// The scale for the screen a widget is on now.
int artScaleOf(const QWidget *widget);
