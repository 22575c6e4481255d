// Zarvel: the start-up screen first, then the game.
#include <QApplication>
#include <QDir>

#include <chrono>
#include <memory>

#include "game/App.h"
#include "game/Random.h"
#include "qt/Audio.h"
#include "qt/QtUi.h"
#include "qt/Setup.h"
#include "qt/View.h"

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    zarvel::qt::setUpProgram(qapp);

    zarvel::Random rng(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    const zarvel::Places places{QCoreApplication::applicationDirPath().toStdString(), QDir::currentPath().toStdString()};

    zarvel::qt::QtUi ui;
    // The sound effects' audio stack is opened at the first sound, long
    // after the start-up screen has painted.
    std::unique_ptr<zarvel::QtApplause> applause;
    ui.setSoundPlayer([&applause](const std::string& path) {
        if (!applause) applause = std::make_unique<zarvel::QtApplause>();
        applause->play(QString::fromStdString(path));
    });
    // Its soundfont and audio device are set up on a thread of its own.
    zarvel::FluidSynthPlayer player;
    zarvel::App app(ui, player, rng, places);
    zarvel::qt::View view(app);
    ui.setView(&view);

    app.Start();
    view.render();
    return QApplication::exec();
}
