// A bare process that does what the designer's start does for the user with
// Qt's form loader: loads the form given on its command line into a window,
// shows it and ends at the first frame that paints the form.
#include "FirstFrame.h"

#include <QApplication>
#include <QFile>
#include <QUiLoader>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QWidget window;
    window.resize(800, 600);
    QUiLoader loader;
    QWidget* form = loader.load(&file, &window);
    if (!form) {
        std::fprintf(stderr, "%s\n", qPrintable(loader.errorString()));
        return 1;
    }
    new FirstFrame(form);
    window.show();
    return application.exec();
}
