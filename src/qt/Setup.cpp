#include "qt/Setup.h"

#include <QApplication>

#include "qt/QtUi.h"
#include "qt/Widgets.h"
#include "qt/WindowRules.h"

namespace zarvel::qt {

bool setUpProgram(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Zarvel"));
    useGameStyle();
    describeFramesAsGroups();
    watchWindows();
    // The program ends through its closing screen, never because no window
    // happens to be shown.
    QApplication::setQuitOnLastWindowClosed(false);
    return installDutchTranslation(app);
}

} // namespace zarvel::qt
