#pragma once
// The state that the window toolkit kept in its controls, held here so the
// rules run without one. The Qt layer renders these and never writes them.
#include <cstdint>
#include <string>

namespace zarvel {

// Colours as the toolkit stored them: &H00BBGGRR& (blue, green, red bytes).
using Kleur = std::uint32_t;
inline constexpr Kleur kleurVrij = 0x00C0FFFF;       // light yellow: free or unmarked cell
inline constexpr Kleur kleurElders = 0x0000FFFF;     // yellow: letter elsewhere in the word
inline constexpr Kleur kleurOpPlaats = 0x0000FF00;   // green: letter in its place
inline constexpr Kleur kleurGetrokken = 0x0000FF00;  // green: number cell drawn
inline constexpr Kleur kleurKans = 0x00FFFF00;       // cyan: free cell that completes a line
inline constexpr Kleur kleurAchtergrond = 0x00E0E0E0;
inline constexpr Kleur kleurMarine = 0x00800000;     // frame captions, cell text, caption labels
inline constexpr Kleur kleurDonkerrood = 0x000000C0; // value labels and the player's name
inline constexpr Kleur kleurRood = 0x000000FF;
inline constexpr Kleur kleurGroen = 0x0000FF00;
inline constexpr Kleur kleurGeel = 0x0000FFFF;
inline constexpr Kleur kleurLichtcyaan = 0x00FFFFC0;
inline constexpr Kleur kleurCyaan = 0x00FFFF00;
inline constexpr Kleur kleurOlijf = 0x0000C0C0;
inline constexpr Kleur kleurBlauw = 0x00FF0000;
inline constexpr Kleur kleurLijstBlauw = 0x00C00000;

struct Label {
    std::string caption;
    Kleur backColor = kleurVrij;
    bool enabled = true;
    bool visible = true;
};

struct Button {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    // Offered: enabled and shown; withdrawn: disabled and hidden.
    bool offered() const { return enabled && visible; }
    void offer() { enabled = true; visible = true; }
    void withdraw() { enabled = false; visible = false; }
};

struct TextBox {
    std::string text;
};

struct Frame {
    bool visible = true;
};

// An image control. The picture is the path last loaded into it; the view
// decodes the file whenever `loads` changes, so every load reads the file anew.
struct Image {
    std::string picture;
    unsigned loads = 0;
    bool visible = true;
    void load(const std::string& path) { picture = path; ++loads; }
};

struct MenuItem {
    std::string caption;
    bool enabled = true;
    bool checked = false;
};

// A timer of the toolkit. `starts` grows each time the timer is switched on
// from off, so the view knows to restart its interval.
struct Timer {
    int interval = 0;
    bool enabled = false;
    unsigned starts = 0;
    void setEnabled(bool on) {
        if (on && !enabled) ++starts;
        enabled = on;
    }
};

// Message box styles as the toolkit numbered them.
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;

} // namespace zarvel
