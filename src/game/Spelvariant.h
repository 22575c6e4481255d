#pragma once
#include <string>

namespace zarvel {

struct Spelvariant {
    int intNummer;       // 1 to 5: the digit in frmZarvelN, frmScoresN, scoresN.dat
    int intLetters;      // word length L
    int intRijen;        // rows of the letter board (tries per word), L + 2
    int intVakjes;       // cells of the letter board, rows x L
    int intWoorden;      // N: words read from the word list
    int intTijdslimiet;  // answer ticks of 600 ms at "Moeilijk"
    std::string strWoordenlijst;
    std::string strScorebestand;
    std::string strSpelTitel;
    std::string strScoreTitel;
    std::string strMenuItem;
    bool scoreWindowCentred; // variants 1, 4, 5; 2 and 3 stand at 45,330
};

inline constexpr int aantalVarianten = 5;

// The variant record of variant n, 1 to 5.
const Spelvariant& variant(int n);

} // namespace zarvel
