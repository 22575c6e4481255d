// The number card: the deal, the draws, the line check and the line score.
// Operations of the game window; the card's state lives in its 25 cells.
#include "card/LineCheck.h"
#include "game/App.h"
#include "game/GameWindow.h"
#include "files/Items.h"

namespace zarvel {

namespace {
// Cells are numbered 1 to 25 throughout, and this turns such a number into an index of lblNummer.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A free cell is an enabled one: ControleerRijen and KiesEenNummer both read enabled as free, so
// the colour can be left as it is when ookKleur is false.
void maakVrij(Label& cell, bool ookKleur) {
    cell.enabled = true;
    if (ookKleur) cell.backColor = kleurVrij;
}

// Disabling the cell is what marks it as taken for ControleerRijen and keeps KiesEenNummer from
// drawing it again.
void neem(Label& cell) {
    cell.backColor = kleurGetrokken;
    cell.enabled = false;
}
} // namespace

void GameWindow::NummersVerdelen() {
    // Cleared here because ControleerRijen only ever sets it, so a line from the last card would
    // otherwise carry over.
    blnVolleRij = false;
    for (int k = 1; k <= 25; ++k) lblNummer[at(k)].caption.clear();
    for (int n = 1; n <= 25; ++n) {
        // Each number is redrawn until it lands on a cell with no caption yet, so all 25 numbers
        // end up on distinct cells.
        int k = app.rng.Draw(25);
        while (!lblNummer[at(k)].caption.empty()) k = app.rng.Draw(25);
        lblNummer[at(k)].caption = std::to_string(n);
    }
    for (int k = 1; k <= 25; ++k) lblNummer[at(k)].enabled = true;
}

void GameWindow::KiesTienNummers() {
    // Frees every cell first, then redraws until ten distinct enabled cells are taken.
    for (int k = 1; k <= 25; ++k) maakVrij(lblNummer[at(k)], true);
    int genomen = 0;
    while (genomen < 10) {
        Label& cell = lblNummer[at(app.rng.Draw(25))];
        if (cell.enabled) {
            neem(cell);
            ++genomen;
        }
    }
    ControleerRijen();
    // Ten taken cells can already hold a five-cell line; unless txtStarten reads 1, that deal
    // counts as a failure and the form is loaded again.
    if (Val(txtStarten.text) != 1 && blnVolleRij) {
        for (int k = 1; k <= 25; ++k) maakVrij(lblNummer[at(k)], true);
        app.ui.MsgBox("Er is een fout opgetreden ! Even opnieuw starten.", vbExclamation, "OEPS ! EEN FOUTJE !");
        FormLoad();
    }
}

void GameWindow::KiesEenNummer() {
    bool vrij = false;
    for (int k = 1; k <= 25; ++k) vrij = vrij || lblNummer[at(k)].enabled;
    // Without this check the redraw loop below would never end on a card with no free cell.
    if (!vrij) return; // a card without a free cell has a line and is never drawn on
    int k = app.rng.Draw(25);
    while (!lblNummer[at(k)].enabled) k = app.rng.Draw(25);
    neem(lblNummer[at(k)]);
}

void GameWindow::cmd10NummersClick() {
    cmd10Nummers.withdraw();
    cmdStart.offer();
    KiesTienNummers();
}

void GameWindow::NummerKnoppenNaDraw(Button& knop, int trekkingen) {
    for (int i = 0; i < trekkingen; ++i) KiesEenNummer();
    // Checked after all draws, so with two draws a line finishes only once, after both.
    ControleerRijen();
    if (blnVolleRij) {
        VolleRijGehaald();
        tmrTijd.setEnabled(false);
    } else {
        StartWoordronde();
    }
    lblPunten.caption = std::to_string(intPunten);
    txtScore.text = lblPunten.caption;
    knop.withdraw();
}

void GameWindow::cmd1NummerClick() { NummerKnoppenNaDraw(cmd1Nummer, 1); }

void GameWindow::cmd2NummersClick() { NummerKnoppenNaDraw(cmd2Nummers, 2); }

// Disabled cell k sets bit k-1; with cells 1 to 5 taken the set is 0x1F, the first row's mask, so
// blnVolleRij becomes true.
void GameWindow::ControleerRijen() {
    std::uint32_t genomen = 0;
    for (int k = 1; k <= 25; ++k)
        if (!lblNummer[at(k)].enabled) genomen |= 1u << (k - 1);
    if (HeeftVolleLijn(genomen)) blnVolleRij = true;
    const std::uint32_t kansen = Kansen(genomen);
    // Only cells that would complete a line are recoloured; other cells keep their colour.
    for (int k = 1; k <= 25; ++k)
        if (kansen & (1u << (k - 1))) lblNummer[at(k)].backColor = kleurKans;
}

void GameWindow::VolleRijGehaald() {
    app.ui.MsgBox("Je haalde een ZARVEL !", vbInformation, "PROFICIAT !");
    // Bonus phase 1 adds 50, any other phase 100: 120 points become 170 in phase 1.
    intPunten = static_cast<std::int16_t>(intPunten + (intBonusFase == 1 ? 50 : 100));
    lblPunten.caption = std::to_string(intPunten);
    txtScore.text = lblPunten.caption;
    // Every cell is emptied and freed before the new word and the new deal, and the ten-number
    // button is offered again.
    for (int k = 1; k <= 25; ++k) {
        lblNummer[at(k)].caption.clear();
        maakVrij(lblNummer[at(k)], true);
    }
    KiesNieuwWoord();
    NummersVerdelen();
    cmd10Nummers.offer();
}

} // namespace zarvel
