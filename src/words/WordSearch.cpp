// One word search: the word draw, its start and countdown, the input row and
// the check of a guess. Operations of the game window.
#include "game/App.h"
#include "game/GameWindow.h"
#include "files/Items.h"
#include "words/WordList.h"

namespace zarvel {

namespace {
std::size_t at(int i) { return static_cast<std::size_t>(i); }
} // namespace

// ---------------------------------------------------------------- word draw

bool GameWindow::KiesNieuwWoord() {
    ++intAfbeelding;
    ToonAfbeelding();
    for (int i = 1; i <= var.intVakjes; ++i) {
        lblLetter[at(i)].caption.clear();
        lblLetter[at(i)].backColor = kleurVrij;
    }
    for (int i = 1; i <= var.intLetters; ++i) lblInvoer[at(i)].caption.clear();
    cmdControleer.enabled = false;
    cmdWissen.withdraw();

    const std::string path = app.places.inProgram("Data", var.strWoordenlijst);
    WordListRead list = LoadWordList(path, var.intWoorden);
    if (list.items.empty()) {
        app.ui.MsgBox("De woordenlijst '" + var.strWoordenlijst + "' kan niet gelezen worden of bevat geen woorden." +
                          "\r\n\r\nZe hoort in de map Data naast het programma. Kies intussen een andere ZARVEL in het Menu.",
                      vbExclamation, "ZARVEL");
        return false;
    }
    if (list.status == WordListRead::Status::Short && !woordenlijstGemeld) {
        woordenlijstGemeld = true;
        app.ui.MsgBox("De woordenlijst '" + var.strWoordenlijst + "' bevat maar " +
                          std::to_string(list.items.size()) + " van de " + std::to_string(var.intWoorden) +
                          " woorden.\r\n\r\nEr wordt gespeeld met de woorden die er zijn.",
                      vbExclamation, "ZARVEL");
    }
    strWoorden.assign(1, std::string());
    for (auto& w : list.items) strWoorden.push_back(std::move(w));
    const int n = static_cast<int>(strWoorden.size()) - 1;
    const int k = app.rng.Draw(n);
    strWoord = LowerAscii(strWoorden[at(k)]);
    const std::vector<std::string> letters = Utf8Characters(strWoord);
    for (int j = 1; j <= var.intLetters; ++j)
        lblLetterVerborgen[at(j)].caption = at(j) <= letters.size() ? letters[at(j - 1)] : std::string();
    intPositie = 1;
    strVakje = 1;
    blnJuist = false;
    lblLetter[1].caption = lblLetterVerborgen[1].caption;
    return true;
}

// ---------------------------------------------------------------- start, countdown

void GameWindow::cmdStartClick() {
    txtStarten.text = "1";
    cmdStart.withdraw();
    mnuNiveau.enabled = false;
    StartWoordronde();
}

void GameWindow::StartWoordronde() {
    ToonLetterbord();
    // The countdown starts once the word is drawn: a message about the word
    // list would otherwise let it tick, and even run out, before there is a
    // word to time.
    if (!KiesNieuwWoord()) {
        GeenWoordGevonden();
        return;
    }
    if (Val(txtNiveau.text) == 1) {
        varAntwoordTijd = var.intTijdslimiet;
        lblTijd.caption = std::to_string(varAntwoordTijd);
        tmrTijd.setEnabled(true);
    }
}

// Without a word no search can run: back to the painting, and " WOORD
// ZOEKEN" stays on offer so the player can try again once the list is there.
void GameWindow::GeenWoordGevonden() {
    tmrTijd.setEnabled(false);
    ToonSchilderij();
    cmdStart.offer();
}

void GameWindow::tmrTijdTimer() {
    // A tick that was already on its way when the countdown stopped.
    if (!tmrTijd.enabled) return;
    --varAntwoordTijd;
    lblTijd.caption = std::to_string(varAntwoordTijd);
    if (varAntwoordTijd != 0) return;
    EindeZoektocht("Helaas ! Je haalde het niet binnen de tijd !\r\n\r\nHet woord was '" + strWoord + "'.",
                   vbExclamation, "OEPS ! DE TIJD IS OM.", false);
    ControleerEinde();
}

// What every end of a word search does, up to the button it offers: the
// countdown stops before the message, then the painting comes back and the
// turn counts.
void GameWindow::EindeZoektocht(const std::string& tekst, int stijl, const std::string& titel, bool gevonden) {
    tmrTijd.setEnabled(false);
    app.ui.MsgBox(tekst, stijl, titel);
    ToonSchilderij();
    ++intBeurt;
    lblBeurt.caption = std::to_string(intBeurt);
    if (gevonden) {
        cmd2Nummers.offer();
        cmd1Nummer.withdraw();
    } else {
        cmd2Nummers.withdraw();
        cmd1Nummer.offer();
    }
}

// ---------------------------------------------------------------- input row

void GameWindow::ZetInvoerKnoppen() {
    const bool vol = intPositie == var.intLetters + 1;
    cmdControleer.enabled = vol;
    cmdWissen.enabled = vol;
    cmdWissen.visible = vol;
}

void GameWindow::FormKeyDown(int keyCode) {
    if (!fraLetters.visible) return;
    blnGewist = false;
    if (keyCode >= vkA && keyCode <= vkZ) {
        varLetter = std::string(1, static_cast<char>('a' + (keyCode - vkA)));
    } else if (keyCode == vkBack) {
        if (intPositie > 1) --intPositie;
        lblInvoer[at(intPositie)].caption.clear();
        blnGewist = true;
    } else {
        return;
    }
    if (intPositie <= var.intLetters && !blnGewist) {
        lblInvoer[at(intPositie)].caption = varLetter;
        ++intPositie;
    }
    ZetInvoerKnoppen();
}

void GameWindow::cmdWissenClick() { MaakInvoerLeeg(); }

void GameWindow::MaakInvoerLeeg() {
    intPositie = 1;
    cmdControleer.enabled = false;
    cmdWissen.withdraw();
    for (int i = 1; i <= var.intLetters; ++i) lblInvoer[at(i)].caption.clear();
}

// ---------------------------------------------------------------- checking a guess

void GameWindow::KleurGeel() {
    Label& cell = lblLetter[at(strVakje)];
    for (int j = 1; j <= var.intLetters; ++j)
        if (cell.caption == lblLetterVerborgen[at(j)].caption) cell.backColor = kleurElders;
}

void GameWindow::ZoekGroeneRij() {
    blnJuist = false;
    for (int r = 1; r <= var.intRijen && !blnJuist; ++r) {
        bool groen = true;
        for (int c = 1; c <= var.intLetters; ++c)
            if (lblLetter[at((r - 1) * var.intLetters + c)].backColor != kleurOpPlaats) groen = false;
        if (groen) blnJuist = true;
    }
}

void GameWindow::cmdControleerClick() {
    // Only a full row in a running word search can be checked, and only
    // while a board row is left to write it into.
    if (!fraLetters.visible || intPositie != var.intLetters + 1 || strVakje + var.intLetters - 1 > var.intVakjes)
        return;
    for (int p = 1; p <= var.intLetters; ++p) {
        Label& cell = lblLetter[at(strVakje)];
        cell.caption = lblInvoer[at(p)].caption;
        KleurGeel();
        if (cell.caption == lblLetterVerborgen[at(p)].caption) cell.backColor = kleurOpPlaats;
        ++strVakje;
    }
    ZoekGroeneRij();

    if (blnJuist) {
        EindeZoektocht("Prima ! Het woord is juist !", vbInformation, "ZARVEL", true);
        intPunten = static_cast<std::int16_t>(intPunten + 20);
        lblPunten.caption = std::to_string(intPunten);
        txtScore.text = lblPunten.caption;
        ControleerBonus();
    }

    MaakInvoerLeeg();

    if (strVakje == var.intVakjes + 1 && !blnJuist) {
        EindeZoektocht("Fout ! Het woord was '" + strWoord + "'.", vbExclamation, "ZARVEL", false);
        ControleerBonus();
    }
}

} // namespace zarvel
