#include "scores/ScoreWindow.h"

#include "game/App.h"
#include "scores/ScoreFile.h"

namespace zarvel {

ScoreWindow::ScoreWindow(App& a, int variantNumber)
    : var(variant(variantNumber)), app(a), caption(var.strScoreTitel) {}

void ScoreWindow::FormLoad() {
    loaded = true;
    ToonScores();
}

void ScoreWindow::ToonScores() {
    lstScores.clear();
    ReadScoreTable(app.places.inProgram("Data", var.strScorebestand), scores);
    lstScores = ListLines(scores);
}

void ScoreWindow::EnsureLoaded() {
    if (!loaded) FormLoad();
}

void ScoreWindow::Show() {
    EnsureLoaded();
    visible = true;
    ++raiseRequests;
}

void ScoreWindow::Unload() {
    loaded = false;
    visible = false;
    lstScores.clear();
    // Unloading ends the window's state: the next load starts again from ten
    // empty slots, so ranks a shorter file no longer has show empty.
    scores = ScoreTable{};
}

void ScoreWindow::cmdSluitenClick() {
    Unload();
    if (GameWindow* w = app.current()) w->Show();
}

} // namespace zarvel
