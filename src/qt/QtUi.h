#pragma once
// The game's modal boxes, sounds and end on Qt. Before a box opens every
// window shows its model as it stands, so the player sees what the box is
// about; timers keep ticking while it is open.
#include <functional>
#include <string>

#include "game/Ui.h"

class QCoreApplication;

namespace zarvel::qt {

class View;

class QtUi : public Ui {
public:
    void setView(View* view) { view_ = view; }
    // Plays a wave file without waiting for it; unset, sounds are silent.
    void setSoundPlayer(std::function<void(const std::string&)> play) { playSound_ = std::move(play); }

    void MsgBox(const std::string& text, int style, const std::string& title) override;
    std::string InputBox(const std::string& prompt, const std::string& title) override;
    void PlaySoundAsync(const std::string& path) override;
    void Quit() override;

private:
    void beforeBox();
    View* view_ = nullptr;
    std::function<void(const std::string&)> playSound_;
};

// Qt's own Dutch for the standard buttons ("OK", "Annuleren"). Returns false
// when the translation is not installed; the boxes then read in English.
bool installDutchTranslation(QCoreApplication& app);

} // namespace zarvel::qt
