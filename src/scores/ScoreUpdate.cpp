// The top-10 update at the end of a game: operations of the game window.
#include <cmath>

#include "files/Items.h"
#include "files/Replace.h"
#include "game/App.h"
#include "game/GameWindow.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreWindow.h"

namespace zarvel {

namespace {
std::string scorePath(const GameWindow& w) {
    return w.app.places.inProgram("Data", w.var.strScorebestand);
}
} // namespace

void GameWindow::BewaarScore() {
    scoreLock = FileLock(scorePath(*this), scoreLockWait);
    LeesScores();
    VoegScoreIn();
    SchrijfScores();
    scoreLock = FileLock();
    LeesScores();
}

void GameWindow::LeesScores() {
    ScoreWindow& sw = app.scoreWindow(var.intNummer);
    sw.EnsureLoaded();
    sw.lstScores.clear();
    scoresGelezen = ReadScoreTable(scorePath(*this), scores).state();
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
    // A file that is there but could not be read may hold every record the
    // player had: it is never replaced. One that did not read cleanly is
    // only replaced once it is kept aside.
    if (scoresGelezen == ScoreFileState::Unreadable) {
        scores = scoresVoorInvoegen;
        const std::string crlf = "\r\n";
        app.ui.MsgBox("De hoogste scores konden niet gelezen worden uit het bestand '" + var.strScorebestand +
                          "', dus je score is niet bewaard." + crlf + crlf +
                          "Kijk of dat bestand in de map Data naast het programma een gewoon bestand is dat je mag lezen.",
                      vbExclamation, "HOOGSTE SCORES");
        return;
    }
    // Another copy of the game that keeps the lock (one that hangs) is not
    // waited for any longer: this game's score is not stored.
    const FileLock::State lock = scoreLock.state();
    if (lock == FileLock::State::Busy ||
        !ReplaceFile(scorePath(*this), FormatScoreFile(scores),
                     {.keepOriginal = scoresGelezen == ScoreFileState::Garbled,
                      .exclusive = lock == FileLock::State::Held}))
        ScoreNietBewaard();
}

// The table goes back to what the file holds, and the player is told.
void GameWindow::ScoreNietBewaard() {
    scores = scoresVoorInvoegen;
    const std::string crlf = "\r\n";
    app.ui.MsgBox("De hoogste scores konden niet bewaard worden in het bestand '" + var.strScorebestand + "'." +
                      crlf + crlf + "Kijk of de map Data naast het programma bestaat en of je in die map en in dat bestand mag schrijven.",
                  vbExclamation, "HOOGSTE SCORES");
}

} // namespace zarvel
