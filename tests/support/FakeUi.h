#pragma once
// A scripted stand-in for the toolkit: records every box, answers the name
// prompt from a script, and can run a hook while a box is "open" (to play
// timer ticks that arrive during a modal box).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/Ui.h"

namespace zarvel::testing {

struct Box {
    enum class Kind { Msg, Input } kind;
    std::string text;  // message text or prompt
    int style = 0;     // 48 or 64 for message boxes
    std::string title;
};

class FakeUi : public Ui {
public:
    std::vector<Box> boxes;
    std::deque<std::string> names; // answers for the input box; empty text when none left
    std::vector<std::string> sounds;
    bool quitCalled = false;
    // Runs while a box is open, before it returns (for ticks during a modal box).
    std::function<void(const Box&)> whileOpen;

    void MsgBox(const std::string& text, int style, const std::string& title) override {
        boxes.push_back({Box::Kind::Msg, text, style, title});
        if (whileOpen) whileOpen(boxes.back());
    }
    std::string InputBox(const std::string& prompt, const std::string& title) override {
        boxes.push_back({Box::Kind::Input, prompt, 0, title});
        if (whileOpen) whileOpen(boxes.back());
        if (names.empty()) return {};
        std::string n = names.front();
        names.pop_front();
        return n;
    }
    void PlaySoundAsync(const std::string& path) override { sounds.push_back(path); }
    void Quit() override { quitCalled = true; }

    std::vector<Box> messages() const {
        std::vector<Box> out;
        for (const auto& b : boxes)
            if (b.kind == Box::Kind::Msg) out.push_back(b);
        return out;
    }
    void clear() { boxes.clear(); sounds.clear(); }
};

// A media player that only keeps its state; tests may set any play state.
class FakePlayer : public MediaPlayer {
public:
    std::string file;
    int state = 0;
    int plays = 0, halts = 0;
    void SetFile(const std::string& path) override { file = path; }
    void Play() override { ++plays; state = statePlaying; }
    void Halt() override { ++halts; state = stateHalted; }
    int PlayState() override { return state; }
};

} // namespace zarvel::testing
