#pragma once
// Places and sizes of the game window's controls in twips (1/1440 inch),
// left and top of the outer edge, from the client area or, inside a frame,
// from the frame.
namespace zarvel {

struct Rect {
    int left, top, width, height;
    bool operator==(const Rect&) const = default;
};

struct LetterBoardLayout {
    Rect frame;          // fraLetters in the window
    int lineY;           // Line1, from left 240 to lineRight
    int lineRight;
    Rect label4;
    Rect cmdControleer;
    Rect cmdWissen;
};

// Board cell k (1-based) of the letter board for word length L and rows R.
Rect letterCell(int L, int k);
// Input cell k (1-based) under the board of R rows.
Rect inputCell(int L, int R, int k);
LetterBoardLayout letterBoard(int L);
// Number card cell k (1 to 25) inside fraBallen.
Rect numberCell(int k);

inline constexpr Rect fraBallenRect{7320, 240, 4095, 3855};
inline constexpr Rect cardButtonRect{1080, 2880, 1935, 855};
inline constexpr Rect imgZarvel2Rect{720, 120, 6015, 8055};
inline constexpr Rect imgZarvel3Rect{6840, 120, 5175, 6495};
inline constexpr Rect imgZarvel1Rect{6840, 6480, 5055, 1695};
// The windows shown maximised, when they are not: outer places and sizes
// from the screen's corner. The help and about screens stand centred, so
// only their sizes count.
inline constexpr Rect gameWindowNormal{150, 765, 16245, 14370};
inline constexpr Rect eindeNormal{60, 360, 13605, 11070};
inline constexpr Rect regelsNormal{60, 390, 16065, 11880};
inline constexpr Rect gebruikNormal{60, 360, 12180, 9525};

} // namespace zarvel
