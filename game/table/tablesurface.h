// TableSurface: the client area of the table window. It keeps the tiled felt
// as a persistent picture and repaints from it; the buttons, labels and tile
// boxes lie on top of it.
#pragma once

#include <QImage>
#include <QWidget>

class TableSurface : public QWidget
{
    Q_OBJECT

public:
    explicit TableSurface(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
