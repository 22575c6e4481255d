// The top-10 update at the end of a game: operations of the game window.
#include <cmath>

#include "game/App.h"
#include "game/GameWindow.h"
#include "game/Items.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreWindow.h"

namespace zarvel {

namespace {
std::string scorePath(const GameWindow& w) {
    return w.app.places.inProgram("Data", w.var.strScorebestand);
}
} // namespace

void GameWindow::LeesScores() {
    ScoreWindow& sw = app.scoreWindow(var.intNummer);
    sw.EnsureLoaded();
    sw.lstScores.clear();
    const ScoreFileRead r = ReadScoreTable(scorePath(*this), scores);
    // A file that did not read cleanly is kept as it was before the update
    // writes over it, so nothing the player had is lost.
    scoresOrigineel = r.read.clean ? std::string() : r.bytes;
    scoresOnleesbaar = !r.read.clean;
    sw.lstScores = ListLines(scores);
}

void GameWindow::VoegScoreIn() {
    const double nieuweScore = std::trunc(Val(txtScore.text));
    const std::string nieuweNaam = lblSpeler.caption;
    const std::string nieuwNiveau = Val(txtNiveau.text) == 0 ? "G" : "M";
    scoresVoorInvoegen = scores;
    if (!(nieuweScore > scores[10].dblScore)) return;
    int plaats = 1;
    while (plaats < 10 && !(scores[static_cast<std::size_t>(plaats)].dblScore < nieuweScore)) ++plaats;
    for (int rank = 10; rank > plaats; --rank)
        scores[static_cast<std::size_t>(rank)] = scores[static_cast<std::size_t>(rank - 1)];
    scores[static_cast<std::size_t>(plaats)] = {nieuweNaam, nieuwNiveau, nieuweScore};
}

void GameWindow::SchrijfScores() {
    const std::string path = scorePath(*this);
    // A file that did not read cleanly is only replaced once its original is
    // kept beside it.
    const bool bewaard =
        !(scoresOnleesbaar && !scoresOrigineel.empty()) || WriteBytesAtomic(path + ".bak", scoresOrigineel);
    if (!bewaard || !WriteScoreFileAtomic(path, scores)) {
        scores = scoresVoorInvoegen;
        app.ui.MsgBox("De hoogste scores konden niet bewaard worden in het bestand '" +
                          var.strScorebestand + "'.\r\n\r\n"
                          "Kijk of de map Data naast het programma bestaat en of je erin mag schrijven.",
                      vbExclamation, "HOOGSTE SCORES");
    }
}

} // namespace zarvel
