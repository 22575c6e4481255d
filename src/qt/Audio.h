#pragma once
// The program's sound: the background music through FluidSynth and the short
// sound effects (the applause) through Qt Multimedia. Neither may ever hold
// up the window or complain: without a device, a file or a soundfont the game
// simply stays quiet.
#include "game/Ui.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QSoundEffect;

namespace zarvel {

// Plays a MIDI file in a loop. Every FluidSynth object lives on a worker
// thread of the player's own: loading the soundfont and opening the audio
// device happen there, on the first Play, so SetFile, Play, Halt and
// PlayState return at once on the UI thread.
//
// PlayState reports what the player is asked to do until the worker has
// tried it, then what it achieved: 2 while the music plays, 0 while halted,
// before the first Play, and when the music cannot play (no file, no
// soundfont, no device). A later Play tries again, so music comes back once
// a device appears.
class FluidSynthPlayer : public MediaPlayer {
public:
    // The synthesiser's output gain: loud enough to hear over a quiet room,
    // with headroom for the applause on top.
    static constexpr double gain = 0.6;

    FluidSynthPlayer();
    // Plays into this wave file (FluidSynth's file driver, paced like a
    // device) instead of the machine's audio device: for tests.
    explicit FluidSynthPlayer(const std::string& waveFile);
    ~FluidSynthPlayer() override; // stops the music

    FluidSynthPlayer(const FluidSynthPlayer&) = delete;
    FluidSynthPlayer& operator=(const FluidSynthPlayer&) = delete;

    void SetFile(const std::string& path) override;
    void Play() override;
    void Halt() override;
    int PlayState() override;

    // Waits until the worker has acted on every request made so far, at most
    // timeoutMs; true if it has. For tests and for an orderly end.
    bool waitIdle(int timeoutMs);

    // The General MIDI soundfont the music is played with: Debian's small
    // TimGM6mb first, then the system's default; empty if there is none.
    static std::string findSoundFont();

private:
    struct Worker;
    std::shared_ptr<Worker> worker_;
};

// Plays a wave file once, asynchronously, through QSoundEffect. Starting the
// same file again restarts it. A missing or unplayable file, or no audio
// device, plays nothing and says nothing. UI thread only.
class QtApplause : public QObject {
    Q_OBJECT
public:
    explicit QtApplause(QObject* parent = nullptr);
    ~QtApplause() override;

    void play(const QString& path);

    // Where the last sound stands: Null before any, Loading, Ready or Error.
    int status() const;

private:
    QSoundEffect* effect_ = nullptr;
    bool pending_ = false; // play as soon as the file has loaded
};

} // namespace zarvel
