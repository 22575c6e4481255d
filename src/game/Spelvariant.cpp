/*
 * Keeps the five game variants in one fixed table and hands out references to its rows; variant(n)
 * maps the 1-based number n to array index n - 1.
 */
#include "game/Spelvariant.h"

#include <array>
#include <stdexcept>

namespace zarvel {

namespace {
// Rows follow Spelvariant's field order: the board rows are L + 2 and the cells are rows x L, so
// variant 4 has 7 x 5 = 35.
const std::array<Spelvariant, aantalVarianten> varianten{{
    {1, 3, 5, 15, 247, 30, "woorden3.txt", "scores1.dat",
     "   ZARVEL  -  WOORDEN  MET  3  LETTERS",
     "  ZARVEL  MET  3  LETTERS  -  DE  TOP  10", "met 3 letters", true},
    {2, 4, 6, 24, 675, 60, "woorden4klein.txt", "scores2.dat",
     "   ZARVEL  -  WOORDEN  MET  4  LETTERS  -  ( KLEIN )",
     "  ZARVEL  MET  4  LETTERS  (KLEIN)  -  DE  TOP  10", "met 4 letters (KLEIN)", false},
    {3, 4, 6, 24, 863, 60, "woorden4groot.txt", "scores3.dat",
     "   ZARVEL  -  WOORDEN  MET  4  LETTERS  -  ( GROOT )",
     "  ZARVEL  MET  4  LETTERS  (GROOT)  -  DE  TOP  10", "met 4 letters (GROOT)", false},
    {4, 5, 7, 35, 813, 60, "woorden5klein.txt", "scores4.dat",
     "   ZARVEL  -  WOORDEN  MET  5  LETTERS  -  ( KLEIN )",
     "  ZARVEL  MET  5  LETTERS  (KLEIN)  -  DE  TOP  10", "met 5 letters (KLEIN)", true},
    {5, 5, 7, 35, 1237, 60, "woorden5groot.txt", "scores5.dat",
     "   ZARVEL  -  WOORDEN  MET  5  LETTERS  -  ( GROOT )",
     "  ZARVEL  MET  5  LETTERS  (GROOT)  -  DE  TOP  10", "met 5 letters (GROOT)", true},
}};
} // namespace

const Spelvariant& variant(int n) {
    // Outside 1 to aantalVarianten it throws std::out_of_range, and variant(1) is index 0. The
    // table lives for the whole run, so the references it returns stay valid.
    if (n < 1 || n > aantalVarianten) throw std::out_of_range("variant");
    return varianten[static_cast<std::size_t>(n - 1)];
}

} // namespace zarvel
