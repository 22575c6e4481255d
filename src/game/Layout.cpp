/*
 * Computes twip rectangles for the game window's grids: board cells in rows of L, the input row
 * under R rows and the 5 x 5 number card, while letterBoard picks frame and button places for 3, 4
 * or any other word length.
 */
#include "game/Layout.h"

namespace zarvel {

Rect letterCell(int L, int k) {
    // With L = 4 and k = 6 this gives row 1 and column 1, so left 1440 and top 1320.
    const int r = (k - 1) / L;
    const int c = (k - 1) % L;
    return {240 + 1200 * c, 480 + 840 * r, 735, 615};
}

Rect inputCell(int /*L*/, int R, int k) {
    return {240 + 1200 * (k - 1), 600 + 840 * R, 735, 615};
}

LetterBoardLayout letterBoard(int L) {
    const int R = L + 2;
    switch (L) {
    case 3:
        return {{720, 240, 3615, 6735}, 480 + 840 * R, 1200 * L - 240,
                {480, 5520, 2655, 375}, {240, 6000, 1335, 615}, {2040, 6000, 1335, 615}};
    case 4:
        return {{720, 240, 4815, 7575}, 480 + 840 * R, 1200 * L - 240,
                {1200, 6360, 2655, 375}, {240, 6840, 1335, 615}, {3240, 6840, 1335, 615}};
    default:
        return {{720, 240, 6015, 7935}, 480 + 840 * R, 1200 * L - 240,
                {1680, 7320, 2655, 375}, {240, 7200, 1335, 615}, {4440, 7200, 1335, 615}};
    }
}

Rect numberCell(int k) {
    const int r = (k - 1) / 5;
    const int c = (k - 1) % 5;
    return {240 + 720 * c, 360 + 480 * r, 735, 495};
}

} // namespace zarvel
