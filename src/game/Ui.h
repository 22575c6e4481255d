#pragma once
// What the game asks of the world around it: modal boxes, sounds, the music
// player and the end of the program. The Qt layer implements it; tests use a
// scripted fake. Before a modal box opens, an implementation shows the
// current state of every window, so the player sees what the box is about.
#include <string>

namespace zarvel {

class Ui {
public:
    virtual ~Ui() = default;

    // Modal box with one OK button; style 48 (exclamation) or 64 (information).
    // Text may hold CR LF line breaks. Returns when OK is pressed.
    virtual void MsgBox(const std::string& text, int style, const std::string& title) = 0;

    // Modal input box with OK and Cancel and no default text. Cancel, and OK
    // on an empty field, return an empty text.
    virtual std::string InputBox(const std::string& prompt, const std::string& title) = 0;

    // Starts a wave file and returns at once; a missing or unplayable file,
    // or no audio device, plays nothing and says nothing.
    virtual void PlaySoundAsync(const std::string& path) = 0;

    // Ends the program: every window closes and the music stops.
    virtual void Quit() = 0;
};

// The background music player. Play states as the original control reported
// them: 2 playing, 0 halted; any other value is neither.
class MediaPlayer {
public:
    static constexpr int statePlaying = 2;
    static constexpr int stateHalted = 0;

    virtual ~MediaPlayer() = default;
    virtual void SetFile(const std::string& path) = 0;
    virtual void Play() = 0;
    virtual void Halt() = 0;
    virtual int PlayState() = 0;
};

// Where the files are: the program's folder and the current directory, both
// without a trailing separator.
struct Places {
    std::string programFolder;
    std::string currentDir;

    std::string inProgram(const std::string& folder, const std::string& file) const {
        return programFolder + "/" + folder + "/" + file;
    }
    std::string inCurrent(const std::string& folder, const std::string& file) const {
        return currentDir + "/" + folder + "/" + file;
    }
};

} // namespace zarvel
