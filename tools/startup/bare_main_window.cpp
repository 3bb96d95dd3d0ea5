// The least a Qt Widgets program shows: a main window with a menu bar. The
// yardstick the game's start-up is measured against.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu *menu = window.menuBar()->addMenu(QObject::tr("&Game"));
    menu->addAction(QObject::tr("E&xit"), &window, &QWidget::close);
    window.resize(385, 362);
    window.show();
    return app.exec();
}
