#pragma once
// frmScores: the top-10 window of one variant. It only reads the score file.
#include <string>
#include <vector>

#include "game/Spelvariant.h"
#include "game/Ui.h"
#include "scores/ScoreTypes.h"

namespace zarvel {

class App;

class ScoreWindow {
public:
    ScoreWindow(App& app, int variantNumber);

    const Spelvariant& var;
    App& app;

    std::string caption;
    bool loaded = false;
    bool visible = false;
    unsigned raiseRequests = 0;
    ScoreTable scores{};                 // the window's own table, ranks 1..10
    std::vector<std::string> lstScores;  // the list lines

    void FormLoad();       // frmScores.Form.Load
    void ToonScores();
    void cmdSluitenClick();

    // Loads the window when it is not loaded (without showing it).
    void EnsureLoaded();
    // Show, modeless: loads it first when needed, else brings it to the front.
    void Show();
    void Unload();
};

} // namespace zarvel
