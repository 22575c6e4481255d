// The synthesiser's share of the floor: FluidSynth set up as the game sets it
// up (samples loaded on demand, the same period), with every instrument of
// the tune loaded and the sound server's client open. Prints its peak
// resident memory, as /proc/self/status gives it, in KiB.
#include <fluidsynth.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

long statusKiB(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: synth_floor SOUNDFONT MIDIFILE [SECONDS]\n");
        return 2;
    }
    const char* driverName = "pulseaudio";
    const double seconds = argc > 3 ? std::atof(argv[3]) : 2.0;
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);

    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(settings, "synth.gain", 0.6);
    fluid_settings_setint(settings, "audio.period-size", 2048);
    fluid_settings_setint(settings, "audio.periods", 8);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (fluid_synth_sfload(synth, argv[1], 1) == FLUID_FAILED) {
        std::fprintf(stderr, "synth_floor: cannot load %s\n", argv[1]);
        return 1;
    }

    // The whole tune once, as fast as it renders: every instrument it uses
    // has its samples in memory afterwards, as after a game's worth of music.
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add(player, argv[2]);
    fluid_player_play(player);
    static float left[2048], right[2048];
    for (long frames = 0; fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < 44100L * 600;
         frames += 2048)
        fluid_synth_write_float(synth, 2048, left, 0, 1, right, 0, 1);
    delete_fluid_player(player);

    // Then played through the sound server for a moment.
    player = new_fluid_player(synth);
    fluid_player_add(player, argv[2]);
    fluid_settings_setstr(settings, "audio.driver", driverName);
    fluid_audio_driver_t* driver = new_fluid_audio_driver(settings, synth);
    if (!driver) std::fprintf(stderr, "synth_floor: no %s audio driver; counted without it\n", driverName);
    fluid_player_play(player);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));

    std::printf("hwm_kib %ld\nrss_kib %ld\n", statusKiB("VmHWM"), statusKiB("VmRSS"));
    if (driver) delete_fluid_audio_driver(driver);
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return 0;
}
