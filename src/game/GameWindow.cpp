// The game window's flow: a new game, the level, the menu, the paintings,
// the bonus and the end of a game.
#include "game/GameWindow.h"

#include <cstdio>

#include "game/App.h"
#include "files/Items.h"
#include "game/Texts.h"
#include "scores/ScoreWindow.h"

namespace zarvel {

// variant throws std::out_of_range outside 1 to 5, so no window is built for a number without a
// variant; the caption starts as its game title.
GameWindow::GameWindow(App& a, int variantNumber)
    : var(variant(variantNumber)), app(a), caption(var.strSpelTitel) {
    // The vectors are sized count + 1 for the 1-based indices: 3 letters give 4 labels, with index
    // 0 unused.
    lblLetterVerborgen.assign(static_cast<std::size_t>(var.intLetters) + 1, Label{"", kleurVrij, true, false});
    lblLetter.assign(static_cast<std::size_t>(var.intVakjes) + 1, Label{});
    lblInvoer.assign(static_cast<std::size_t>(var.intLetters) + 1, Label{});
    lblNummer.fill(Label{});
}

std::vector<int> GameWindow::andereVarianten() const {
    std::vector<int> out;
    for (int n = 1; n <= aantalVarianten; ++n)
        if (n != var.intNummer) out.push_back(n);
    return out;
}

// The nine labels of the information block, shown in a game and hidden at its end.
std::array<Label*, 9> GameWindow::informatieLabels() {
    return {&lblSpeler, &lblAantalBeurten, &lblAantalBeurten2, &lblBeurt, &lblBeurt2,
            &lblPunten, &lblPunten2, &lblTijd, &lblTijd2};
}

// ---------------------------------------------------------------- new game

void GameWindow::FormLoad() {
    // This is set first because Unload returns at once only while loaded and visible are both
    // false.
    loaded = true;
    // FormLoad also serves 'Nieuwe Zarvel', so a countdown left from the last game is stopped.
    tmrTijd.setEnabled(false);
    VraagNaam();
    imgZarvel1.load(app.places.inProgram("Beeld", "zarvel.gif"));
    // Draw(25) gives 1 to 25, the number of the first painting.
    intAfbeelding = static_cast<std::int16_t>(app.rng.Draw(25));
    ToonAfbeelding();
    imgZarvel3.load(app.places.inProgram("Beeld", "zarvel2.gif"));
    imgZarvel3.visible = false;
    imgZarvel2.visible = true;
    shp01.visible = true;
    txtStarten.text = "0";
    intBonusFase = 1;
    intBeurt = 1;
    lblBeurt.caption = "1";
    intPunten = 0;
    lblPunten.caption = "0";
    txtScore.text = "0";
    // The card is shown and the letter board hidden, so woordZoektocht is false; the information
    // labels hidden by ControleerEinde come back.
    fraBallen.visible = true;
    fraLetters.visible = false;
    for (Label* l : informatieLabels()) l->visible = true;
    NummersVerdelen();
    cmd10Nummers.offer();
    cmd1Nummer.withdraw();
    cmd2Nummers.withdraw();
    cmdStart.withdraw();
    mnuNiveau.enabled = true;
    // This reads txtNiveau as it stands, so the last chosen level carries into the new game and
    // sets varAantalBeurten for ControleerEinde.
    StelNiveauIn();
}

void GameWindow::VraagNaam() {
    varSpeler = app.ui.InputBox("Vul a.u.b. even je naam in - ", "DE NAAM VAN DE SPELER");
    // The cut counts the elements Utf8Characters returns, not bytes, and keeps the first
    // longestName of them.
    const std::vector<std::string> tekens = Utf8Characters(varSpeler);
    if (tekens.size() > longestName) {
        varSpeler.clear();
        for (std::size_t i = 0; i < longestName; ++i) varSpeler += tekens[i];
    }
    if (varSpeler.empty()) varSpeler = "Speler 1";
    lblSpeler.caption = varSpeler;
}

// ---------------------------------------------------------------- level

void GameWindow::mnuGemakkelijkClick() {
    mnuGemakkelijk.checked = true;
    mnuMoeilijk.checked = false;
    txtNiveau.text = "0";
    StelNiveauIn();
}

void GameWindow::mnuMoeilijkClick() {
    mnuMoeilijk.checked = true;
    mnuGemakkelijk.checked = false;
    txtNiveau.text = "1";
    StelNiveauIn();
}

void GameWindow::StelNiveauIn() {
    int beurten;
    // Only 1 means Moeilijk; any other value plays Gemakkelijk. The time counts 600 ms ticks: 30
    // for 3 letters is 18 seconds, and 60 is 36 seconds.
    if (Val(txtNiveau.text) == 1) {
        varAntwoordTijd = var.intTijdslimiet;
        lblTijd.caption = std::to_string(varAntwoordTijd);
        lblTijd.visible = true;
        lblTijd2.visible = true;
        beurten = 15;
    } else {
        lblTijd.visible = false;
        lblTijd2.visible = false;
        beurten = 10;
    }
    varAantalBeurten = beurten;
    lblAantalBeurten.caption = std::to_string(varAantalBeurten);
    tmrTijd.setEnabled(false);
}

// ---------------------------------------------------------------- paintings

void GameWindow::ToonAfbeelding() {
    // This wraps 26 to 1, so stepping past the last painting starts again at orv01.jpg.
    if (intAfbeelding == 26) intAfbeelding = 1;
    char name[16];
    // %02d pads to two digits: 7 gives orv07.jpg, nine characters in a 16-byte buffer.
    std::snprintf(name, sizeof name, "orv%02d.jpg", static_cast<int>(intAfbeelding));
    imgZarvel2.load(app.places.inProgram("Beeld", name));
}

void GameWindow::mnuOrvanekClick() {
    app.ui.MsgBox(teksten::painterText, vbInformation, "OVER SILLO ORVANEK");
}

// The painting and its frame shp01 always switch against the letter board, and woordZoektocht
// reads fraLetters.visible.
void GameWindow::ToonSchilderij() {
    fraLetters.visible = false;
    imgZarvel2.visible = true;
    shp01.visible = true;
}

void GameWindow::ToonLetterbord() {
    fraLetters.visible = true;
    imgZarvel2.visible = false;
    shp01.visible = false;
}

// ---------------------------------------------------------------- menu

void GameWindow::mnuNieuwClick() { FormLoad(); }

void GameWindow::mnuAnderClick(int variantNumber) {
    if (variantNumber == var.intNummer) return; // the menu never lists the window's own
    // The countdown stops before the other window opens, and this one unloads last.
    tmrTijd.setEnabled(false);
    app.OpenGameWindow(variantNumber);
    Unload();
}

void GameWindow::mnuHelpClick() {
    SideScreen& s = app.OpenSideScreen(SideScreen::Kind::Regels);
    // The variant number goes to the side screen as text; the game window is only hidden, so its
    // game stays.
    s.txtKeuze.text = std::to_string(var.intNummer);
    Hide();
}

void GameWindow::mnuInfoClick() {
    SideScreen& s = app.OpenSideScreen(SideScreen::Kind::Gebruik);
    s.txtKeuze.text = std::to_string(var.intNummer);
    Hide();
}

void GameWindow::mnuMuziekClick() { app.WisselMuziek(); }

void GameWindow::mnuStoppenClick() { app.Stoppen(*this); }

void GameWindow::mnuScoresClick() { app.scoreWindow(var.intNummer).Show(); }

// ---------------------------------------------------------------- bonus, end

void GameWindow::ControleerBonus() {
    // The test is equality, so the bonus fires only on a call at turn 5. It empties board cells 1
    // to intVakjes, sets phase 2, deals the card again and offers only the 10-number button.
    if (intBeurt == 5) {
        app.ui.MsgBox("Vanaf nu is een Zarvel 100 punten waard !", vbExclamation, "BONUS");
        for (int i = 1; i <= var.intVakjes; ++i) {
            lblLetter[static_cast<std::size_t>(i)].caption.clear();
            lblLetter[static_cast<std::size_t>(i)].backColor = kleurVrij;
        }
        intBonusFase = 2;
        NummersVerdelen();
        cmd2Nummers.withdraw();
        cmd1Nummer.withdraw();
        cmd10Nummers.offer();
    }
    ControleerEinde();
}

void GameWindow::ControleerEinde() {
    // Play goes on while intBeurt is at most varAantalBeurten: at Gemakkelijk the end comes with
    // intBeurt 11, and lblBeurt then shows 10.
    if (intBeurt <= varAantalBeurten) return;
    lblBeurt.caption = std::to_string(varAantalBeurten);
    // The score is stored before the sound and the closing box, and the sound plays while the box
    // waits.
    BewaarScore();
    app.ui.PlaySoundAsync(app.places.inProgram("Geluid", "applaus2.wav"));
    const std::string crlf = "\r\n";
    app.ui.MsgBox("Je totaalscore is " + std::to_string(intPunten) + " punten !" + crlf + crlf +
                      "Kijk bij 'Hoogste Scores' in het Menu" + crlf +
                      "   of je een TOP-score haalde" + crlf + crlf +
                      "Je kan in het Menu een 'Nieuwe Zarvel' kiezen" + crlf +
                      "   of 'Stoppen' met Zarvel.",
                  vbExclamation, "EINDE VAN DEZE ZARVEL");
    fraBallen.visible = false;
    fraLetters.visible = false;
    for (Label* l : informatieLabels()) l->visible = false;
    imgZarvel3.visible = true;
}

// ---------------------------------------------------------------- window

void GameWindow::Show() {
    visible = true;
    ++raiseRequests;
}

void GameWindow::Hide() { visible = false; }

void GameWindow::Unload() {
    // A second Unload does nothing once both flags are false.
    if (!loaded && !visible) return;
    // No tick reaches a closed window, and the app is told last.
    tmrTijd.setEnabled(false);
    loaded = false;
    visible = false;
    app.WindowUnloaded(*this);
}

} // namespace zarvel
