#include "qt/Audio.h"

#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <fluidsynth.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

namespace zarvel {

namespace {

// Wake-ups are what an idle program with music on spends its CPU on, in the
// synthesiser's thread, in the sound library's thread and in the sound
// server alike; rendering the tune itself costs a fraction of one percent.
// FluidSynth's default period of 64 frames wakes them thousands of times a
// second. A period of 8192 frames (0.19 s at 44.1 kHz) brings that down to
// a few dozen, whatever the number of periods; four of them are ample
// cushion for a tune nobody plays along with. A halt does not wait for
// them: it closes the device.
constexpr int periodSize = 8192;
constexpr int periods = 4;

// No real background tune is this big; a larger file is not read into memory.
constexpr std::streamoff largestMidiFile = 16 * 1024 * 1024;

// A desktop's sound server first, then the plain ALSA device (which on most
// desktops is routed to the same server anyway). JACK is left out: asking for
// it where no JACK server runs can try to start one.
constexpr const char* audioDrivers[] = {"pipewire", "pulseaudio", "alsa"};

void quietenFluidSynth() {
    static std::once_flag once;
    std::call_once(once, [] {
        // A child playing the game never sees a console; what FluidSynth
        // reports as an error (no device, a bad file) still reaches stderr
        // for a developer, its chatter does not.
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    });
}

std::vector<char> readSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0 || size > largestMidiFile) return {};
    in.seekg(0);
    std::vector<char> data(static_cast<size_t>(size));
    if (!in.read(data.data(), size)) return {};
    return data;
}

bool driverAvailable(fluid_settings_t* settings, const char* name) {
    struct Search {
        const char* name;
        bool found = false;
    } search{name};
    fluid_settings_foreach_option(settings, "audio.driver", &search,
        [](void* data, const char*, const char* option) {
            auto* s = static_cast<Search*>(data);
            if (std::string(option) == s->name) s->found = true;
        });
    return search.found;
}

} // namespace

// Requests travel from the UI thread to the worker under the mutex; the
// FluidSynth objects are touched by the worker alone. The worker owns a share
// of this state, so a player that gives up waiting for a stuck audio device
// can leave the thread behind without it touching freed memory.
struct FluidSynthPlayer::Worker {
    std::mutex mutex;
    std::condition_variable wake;    // a new request, or quit
    std::condition_variable settled; // a request applied, or finished
    std::thread thread;
    std::string waveFile; // set once, before the thread starts

    // Guarded by mutex.
    std::string file;
    bool wantPlaying = false;
    bool quit = false;
    bool finished = false;
    uint64_t requested = 0;
    uint64_t applied = 0;
    int achieved = stateHalted;

    // The worker's own.
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    bool soundFontLoaded = false;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    std::string playerFile;
    bool rewind = false;

    void run();
    int start(const std::string& path);
    void halt();
    void teardown();
    bool ensureSynth();
    bool loadPlayer(const std::string& path);
    void dropPlayer();
    fluid_audio_driver_t* openDriver();
};

void FluidSynthPlayer::Worker::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return quit || applied != requested; });
        if (quit) break;
        const uint64_t serial = requested;
        const bool play = wantPlaying;
        const std::string path = file;
        lock.unlock();
        int result = stateHalted;
        if (play) {
            result = start(path);
        } else {
            halt();
        }
        lock.lock();
        applied = serial;
        achieved = result;
        settled.notify_all();
    }
    lock.unlock();
    halt();
    teardown();
    lock.lock();
    finished = true;
    settled.notify_all();
}

int FluidSynthPlayer::Worker::start(const std::string& path) {
    if (!ensureSynth()) return stateHalted;
    if (!player || path != playerFile) {
        halt();
        dropPlayer();
        if (!loadPlayer(path)) return stateHalted;
    }
    if (!driver) driver = openDriver();
    if (!driver) return stateHalted;
    if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) {
        // After a halt the tune starts again from its beginning: resuming in
        // the middle of a phrase, with its held notes cut off, sounds broken.
        if (rewind) fluid_player_seek(player, 0);
        fluid_player_play(player);
    }
    rewind = false;
    return fluid_player_get_status(player) == FLUID_PLAYER_PLAYING ? statePlaying : stateHalted;
}

void FluidSynthPlayer::Worker::halt() {
    if (player && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) {
        fluid_player_stop(player);
        rewind = true;
    }
    if (synth) fluid_synth_all_sounds_off(synth, -1);
    // Closing the device rather than feeding it silence keeps a halted
    // player from costing any CPU, here or in the sound server.
    if (driver) {
        delete_fluid_audio_driver(driver);
        driver = nullptr;
    }
}

void FluidSynthPlayer::Worker::teardown() {
    dropPlayer();
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
    synth = nullptr;
    settings = nullptr;
    soundFontLoaded = false;
}

bool FluidSynthPlayer::Worker::ensureSynth() {
    if (!synth) {
        quietenFluidSynth();
        settings = new_fluid_settings();
        if (!settings) return false;
        // Only the samples of the instruments the tune uses are read: a few
        // MiB instead of the whole soundfont.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setnum(settings, "synth.gain", gain);
        fluid_settings_setint(settings, "audio.period-size", periodSize);
        fluid_settings_setint(settings, "audio.periods", periods);
        synth = new_fluid_synth(settings);
        if (!synth) {
            delete_fluid_settings(settings);
            settings = nullptr;
            return false;
        }
    }
    if (!soundFontLoaded) {
        // Tried again on a later Play: the soundfont may have been installed.
        const std::string soundFont = findSoundFont();
        soundFontLoaded = !soundFont.empty() && fluid_synth_sfload(synth, soundFont.c_str(), 1) != FLUID_FAILED;
    }
    return soundFontLoaded;
}

bool FluidSynthPlayer::Worker::loadPlayer(const std::string& path) {
    // The tune is read once and played from memory. A file that FluidSynth
    // cannot parse, or one of no length, would make a looping player retry
    // it without end inside the audio thread, so one block is rendered first
    // to let the player load it, and only a tune that then plays is looped.
    const std::vector<char> data = readSmallFile(path);
    if (data.empty()) return false;
    player = new_fluid_player(synth);
    if (!player) return false;
    bool ok = fluid_player_add_mem(player, data.data(), data.size()) == FLUID_OK &&
              fluid_player_play(player) == FLUID_OK;
    if (ok) {
        float left[64];
        float right[64];
        fluid_synth_write_float(synth, 64, left, 0, 1, right, 0, 1);
        ok = fluid_player_get_status(player) == FLUID_PLAYER_PLAYING &&
             fluid_player_get_total_ticks(player) > 0;
    }
    if (!ok) {
        dropPlayer();
        return false;
    }
    fluid_player_set_loop(player, -1);
    playerFile = path;
    rewind = false;
    return true;
}

void FluidSynthPlayer::Worker::dropPlayer() {
    if (player) {
        fluid_player_stop(player);
        delete_fluid_player(player);
    }
    player = nullptr;
    playerFile.clear();
    if (synth) fluid_synth_system_reset(synth);
}

fluid_audio_driver_t* FluidSynthPlayer::Worker::openDriver() {
    if (!waveFile.empty()) {
        fluid_settings_setstr(settings, "audio.driver", "file");
        fluid_settings_setstr(settings, "audio.file.name", waveFile.c_str());
        return new_fluid_audio_driver(settings, synth);
    }
    for (const char* name : audioDrivers) {
        if (!driverAvailable(settings, name)) continue;
        fluid_settings_setstr(settings, "audio.driver", name);
        if (fluid_audio_driver_t* d = new_fluid_audio_driver(settings, synth)) return d;
    }
    return nullptr;
}

FluidSynthPlayer::FluidSynthPlayer() : worker_(std::make_shared<Worker>()) {}

FluidSynthPlayer::FluidSynthPlayer(const std::string& waveFile) : FluidSynthPlayer() {
    worker_->waveFile = waveFile;
}

FluidSynthPlayer::~FluidSynthPlayer() {
    Worker& w = *worker_;
    if (!w.thread.joinable()) return;
    std::unique_lock lock(w.mutex);
    w.quit = true;
    w.wake.notify_all();
    // A sound server that never answers must not keep the program from
    // ending: after a while the worker is left to the end of the process.
    const bool done = w.settled.wait_for(lock, std::chrono::seconds(2), [&w] { return w.finished; });
    lock.unlock();
    if (done) {
        w.thread.join();
    } else {
        w.thread.detach();
    }
}

void FluidSynthPlayer::SetFile(const std::string& path) {
    std::lock_guard lock(worker_->mutex);
    worker_->file = path;
    // A new file while the music plays takes effect at once.
    if (worker_->wantPlaying && worker_->thread.joinable()) {
        ++worker_->requested;
        worker_->wake.notify_all();
    }
}

void FluidSynthPlayer::Play() {
    Worker& w = *worker_;
    std::lock_guard lock(w.mutex);
    if (!w.thread.joinable()) {
        w.thread = std::thread([keep = worker_] { keep->run(); });
    }
    w.wantPlaying = true;
    ++w.requested;
    w.wake.notify_all();
}

void FluidSynthPlayer::Halt() {
    Worker& w = *worker_;
    std::lock_guard lock(w.mutex);
    w.wantPlaying = false;
    if (!w.thread.joinable()) return; // nothing ever played
    ++w.requested;
    w.wake.notify_all();
}

int FluidSynthPlayer::PlayState() {
    Worker& w = *worker_;
    std::lock_guard lock(w.mutex);
    if (w.applied != w.requested) return w.wantPlaying ? statePlaying : stateHalted;
    return w.achieved;
}

bool FluidSynthPlayer::waitIdle(int timeoutMs) {
    Worker& w = *worker_;
    std::unique_lock lock(w.mutex);
    return w.settled.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&w] { return w.applied == w.requested; });
}

std::string FluidSynthPlayer::findSoundFont() {
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        if (QFileInfo(QString::fromLatin1(path)).isFile()) return path;
    }
    return {};
}

namespace {

quint32 littleEndian(const QByteArray& b, int at, int bytes) {
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | quint8(b[at + i]);
    return v;
}

// Qt's sample loader waits for the sound data a wave file promises; when
// the file ends before that, or has no data at all, the load never finishes,
// and whatever then releases the sound effect (a new source, its
// destruction) waits for it for ever. So only a file whose chunks add up,
// with a PCM format before a data chunk that lies wholly inside the file,
// is handed on. Reads a few bytes per chunk, not the sound itself.
bool waveAddsUp(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 size = f.size();
    const QByteArray riff = f.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") return false;
    bool format = false;
    qint64 frame = 1;
    for (qint64 at = 12; at + 8 <= size;) {
        if (!f.seek(at)) return false;
        const QByteArray head = f.read(8);
        if (head.size() != 8) return false;
        const qint64 length = littleEndian(head, 4, 4);
        if (at + 8 + length > size) return false;
        if (head.startsWith("fmt ")) {
            const QByteArray fmt = f.read(16);
            if (length < 16 || fmt.size() != 16) return false;
            const quint32 tag = littleEndian(fmt, 0, 2);
            const quint32 channels = littleEndian(fmt, 2, 2);
            const quint32 rate = littleEndian(fmt, 4, 4);
            const quint32 bits = littleEndian(fmt, 14, 2);
            format = tag == 1 && channels >= 1 && channels <= 2 && rate >= 8000 && rate <= 192000 &&
                     (bits == 8 || bits == 16);
            if (!format) return false;
            frame = channels * bits / 8;
        } else if (head.startsWith("data")) {
            return format && length > 0 && length % frame == 0;
        }
        at += 8 + length + (length & 1);
    }
    return false;
}

} // namespace

QtApplause::QtApplause(QObject* parent) : QObject(parent) {}

QtApplause::~QtApplause() {
    // A load that is somehow still under way would hold up the end of the
    // program (see waveAddsUp): rather leave the effect to the process's end.
    if (effect_ && effect_->status() == QSoundEffect::Loading) effect_->setParent(nullptr);
}

int QtApplause::status() const { return effect_ ? effect_->status() : QSoundEffect::Null; }

void QtApplause::play(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !waveAddsUp(info.absoluteFilePath())) return;
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());

    if (!effect_) {
        // Created on first use: opening Qt's audio output costs a moment that
        // the start of the program should not pay for a sound at a game's end.
        effect_ = new QSoundEffect(this);
        connect(effect_, &QSoundEffect::statusChanged, this, [this] {
            if (effect_->status() == QSoundEffect::Ready && pending_) {
                pending_ = false;
                effect_->play();
            } else if (effect_->status() == QSoundEffect::Error) {
                pending_ = false;
            }
        });
    }

    if (effect_->status() == QSoundEffect::Loading) {
        // Changing the source now would wait for the load to end; the sound
        // asked for first plays as soon as it is in.
        if (effect_->source() == url) pending_ = true;
        return;
    }
    if (effect_->source() == url && effect_->status() == QSoundEffect::Ready) {
        effect_->stop();
        effect_->play();
        return;
    }
    // A new file, or one that failed before and may have been mended since.
    effect_->stop();
    pending_ = true;
    effect_->setSource(QUrl());
    effect_->setSource(url);
}

} // namespace zarvel
