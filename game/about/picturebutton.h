// PictureButton: a button drawn as pictures, for the About box's banner link
// and its "OK": a plain look, a lit look while the mouse is over its hot
// area and a pressed look. Only the hot area inside the picture presses; the
// keyboard reaches it with Tab and presses it with Space, and it shows a
// focus frame around the hot area while it has the keyboard.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QRect>

#include <array>
#include <functional>

class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Look { Plain, Lit, Pressed };
    // `picture` draws a look at a device pixel ratio; `hotArea` is in the
    // button's own pixels, both corners included.
    PictureButton(const QString &text, const QRect &hotArea, std::function<QImage(Look, qreal)> picture,
                  QWidget *parent);

    Look look() const;
    QRect hotArea() const { return m_hotArea; }

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHot(bool hot);

    QRect m_hotArea;
    std::function<QImage(Look, qreal)> m_picture;
    bool m_hot = false;
    // The looks as last drawn, at m_ratio.
    std::array<QImage, 3> m_looks;
    qreal m_ratio = 0;
};
