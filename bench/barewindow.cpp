// tidewell_bare_window: an empty Qt Widgets window with the program's
// title, the floor that bench/startup.sh --reference measures the program's
// start-up against on the same machine.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tidewell 2.0"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
