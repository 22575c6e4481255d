#pragma once
// frmZarvel: the game window of one variant, with every control and variable
// of the one game played in it, and its operations, each defined beside the
// subsystem it belongs to: src/game (flow and shell), src/words (the word
// search), src/card (the number card) and src/scores (the top-10 update).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/FileLock.h"
#include "game/Controls.h"
#include "game/Spelvariant.h"
#include "scores/ScoreTypes.h"

namespace zarvel {

class App;

// Virtual-key codes the game reacts to.
inline constexpr int vkBack = 8;
inline constexpr int vkA = 65;
inline constexpr int vkZ = 90;

class GameWindow {
public:
    GameWindow(App& app, int variantNumber);

    const Spelvariant& var;
    App& app;

    // --- the window itself
    std::string caption;
    bool loaded = false;   // between Form.Load of the new instance and unload
    bool visible = false;
    unsigned raiseRequests = 0; // grows when the window is to come to the front

    // --- hidden controls that carry values
    TextBox txtStarten{"0"};
    TextBox txtNiveau{"0"};
    TextBox txtScore{"0"};
    Timer tmrTijd{600};
    // lblLetter1 .. lblLetterL: the letters of the hidden word (index 1..L).
    std::vector<Label> lblLetterVerborgen;

    // --- the letter board, inside fraLetters
    Frame fraLetters;
    std::vector<Label> lblLetter; // board cells 1..intVakjes (index 0 unused)
    std::vector<Label> lblInvoer; // input row 1..intLetters (index 0 unused)
    Button cmdControleer{"juist ?", false, true};
    Button cmdWissen{"wissen", false, true};

    // --- the number card, inside fraBallen
    Frame fraBallen;
    std::array<Label, 26> lblNummer; // cells 1..25 (index 0 unused)
    Button cmd10Nummers{" KIES      10 NUMMERS", true, false};
    Button cmd1Nummer{" KIES     1 NUMMER", false, false};
    Button cmd2Nummers{"KIES       2 NUMMERS", false, false};
    Button cmdStart{" WOORD ZOEKEN", false, false};

    // --- pictures
    Image imgZarvel1; // banner zarvel.gif, never hidden
    Image imgZarvel2; // the current painting
    Image imgZarvel3; // closing picture zarvel2.gif
    Frame shp01{false}; // the painting's frame, shown and hidden with imgZarvel2

    // --- information labels (value labels hold the numbers as text)
    Label lblSpeler{"Speler 1"};
    Label lblAantalBeurten2{"aantal beurten :"}, lblAantalBeurten{"0"};
    Label lblTijd2{"de antwoordtijd :"}, lblTijd{"0"};
    Label lblBeurt2{"Beurt :"}, lblBeurt{"0"};
    Label lblPunten2{"Punten :"}, lblPunten{"0"};

    // --- the menu items whose state changes
    MenuItem mnuNiveau{"Moeilijkheidsgraad", true, false};
    MenuItem mnuGemakkelijk{"Gemakkelijk", true, true};
    MenuItem mnuMoeilijk{"Moeilijk", true, false};
    // The variants listed under "Andere ZARVEL", in variant order.
    std::vector<int> andereVarianten() const;

    // --- game state
    std::int16_t intBeurt = 0;
    std::int16_t intPunten = 0;
    std::int16_t intBonusFase = 1;
    std::string varSpeler;
    int varAantalBeurten = 10;
    int varAntwoordTijd = 0;
    std::int16_t intAfbeelding = 0;
    bool blnVolleRij = false;
    std::string strWoord;
    std::vector<std::string> strWoorden; // 1-based, index 0 unused
    std::string strRegel;
    std::string varLetter;
    std::int16_t intPositie = 1;
    int strVakje = 1; // the next board cell; the window kept it as text
    bool blnGewist = false;
    bool blnJuist = false;
    ScoreTable scores{}; // strNaam, strNiveau, dblScore by rank
    // The table as it stood before the last insert: what it goes back to
    // when the file cannot be written, so that table, file and score window
    // agree again and no shifted-down row is ever stored twice.
    ScoreTable scoresVoorInvoegen{};

    // What the last reading of the score file found: a file that did not
    // read cleanly is kept aside before it is replaced; one that could not
    // be read at all is never replaced.
    ScoreFileState scoresGelezen = ScoreFileState::Clean;

    // Held by one game end from its reading of the score file to its
    // writing: another copy of the game ending at the same time would
    // otherwise insert into the same old table, and the later write drop
    // the other's record.
    FileLock scoreLock;

    // A short word list is reported once per window, not at every word.
    bool woordenlijstGemeld = false;

    // A word search is under way exactly while the letter board is shown.
    bool woordZoektocht() const { return fraLetters.visible; }

    // ---------------------------------------------------------------- 1: flow
    void mnuOrvanekClick();
    void mnuNieuwClick();
    void mnu3LettersClick() { mnuAnderClick(1); }
    void mnu4LettersAClick() { mnuAnderClick(2); }
    void mnu4LettersBClick() { mnuAnderClick(3); }
    void mnu5LettersAClick() { mnuAnderClick(4); }
    void mnu5LettersBClick() { mnuAnderClick(5); }
    void mnuAnderClick(int variantNumber);
    void mnuGemakkelijkClick();
    void mnuMoeilijkClick();
    void StelNiveauIn();
    void mnuHelpClick();
    void mnuInfoClick();
    void mnuMuziekClick();
    void mnuStoppenClick();
    void mnuScoresClick();
    void FormLoad();
    void ToonAfbeelding();
    void VraagNaam();
    void ControleerBonus();
    void ControleerEinde();
    // A close request from the window manager: the window has no close box,
    // so it acts as "Stoppen" and never leaves an invisible program running.
    void QueryUnload() { mnuStoppenClick(); }

    // ---------------------------------------------------------------- 2: words
    void FormKeyDown(int keyCode);
    void cmdStartClick();
    // Returns false when the word list gave no word at all.
    bool KiesNieuwWoord();
    void StartWoordronde();
    void cmdWissenClick();
    void cmdControleerClick();
    void ZoekGroeneRij();
    void KleurGeel();
    void tmrTijdTimer();

    // ---------------------------------------------------------------- 3: card
    void cmd10NummersClick();
    void KiesTienNummers();
    void cmd1NummerClick();
    void cmd2NummersClick();
    void KiesEenNummer();
    void VolleRijGehaald();
    void ControleerRijen();
    void NummersVerdelen();

    // ---------------------------------------------------------------- 4: scores
    // The finished game into the top 10: LeesScores, VoegScoreIn and
    // SchrijfScores under the score file's lock, then LeesScores again.
    void BewaarScore();
    void LeesScores();
    void SchrijfScores();
    void VoegScoreIn();

    // Unload: the window closes, its game and countdown end with it.
    void Unload();
    void Show();
    void Hide();

private:
    void ZetInvoerKnoppen();
    void ToonSchilderij();  // painting in place of the letter board
    void ToonLetterbord();  // letter board in place of the painting
    void NummerKnoppenNaDraw(Button& knop, int trekkingen);
    void GeenWoordGevonden();
    void EindeZoektocht(const std::string& tekst, int stijl, const std::string& titel, bool gevonden);
    void MaakInvoerLeeg();
    void ScoreNietBewaard();
    std::array<Label*, 9> informatieLabels();
};

} // namespace zarvel
