// The least that a Qt program can be, as a yardstick: one label, where the home window opens.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QLabel label("Bienvenue");
    label.setGeometry(412, 310, 163, 358);
    label.show();
    return QApplication::exec();
}
