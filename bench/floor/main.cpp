// The floor: what the bare toolkit costs to open a maximised window with a
// menu bar, labels and buttons. The game is measured against it on the same
// machine in the same run.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("floor");
    for (int m = 1; m <= 15; ++m) {
        QMenu* menu = window.menuBar()->addMenu(QString("Menu %1").arg(m));
        menu->addAction(QString("Item %1").arg(m));
    }
    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    for (int i = 0; i < 60; ++i) grid->addWidget(new QLabel(QString("Label %1").arg(i + 1)), i / 6, i % 6);
    for (int i = 0; i < 6; ++i) grid->addWidget(new QPushButton(QString("Button %1").arg(i + 1)), 10, i);
    window.setCentralWidget(central);
    // Without a window manager a maximised window is only as large as it
    // was made.
    if (QScreen* s = QGuiApplication::primaryScreen()) window.setGeometry(s->availableGeometry());
    window.showMaximized();
    return app.exec();
}
