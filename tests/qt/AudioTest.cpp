// The game's sounds as the program plays them: the tune through FluidSynth
// with the program's soundfont, the applause as a wave file, and the music
// player on a machine that may have no audio device at all.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtTest>

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "qt/Audio.h"

namespace {

const QString sounds = QStringLiteral(ZARVEL_SOURCE_DIR "/assets/Geluid");

double dbfs(double rms) { return 20.0 * std::log10(std::max(rms, 1e-9) / 32768.0); }

double rmsOf(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(std::max<size_t>(1, to - from)));
}

struct Wave {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int format = 0;
    std::vector<int16_t> mono; // channels averaged
};

// Reads a RIFF/WAVE file chunk by chunk, as a player would: an odd-sized
// chunk is padded, unknown chunks are skipped.
bool readWave(const QString& path, Wave& w) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray b = f.readAll();
    auto u16 = [&](qsizetype at) { return int(uint8_t(b[at])) | int(uint8_t(b[at + 1])) << 8; };
    auto u32 = [&](qsizetype at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return false;
    QByteArray data;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = u32(at + 4);
        if (at + 8 + size > b.size()) return false;
        if (id == "fmt " && size >= 16) {
            w.format = u16(at + 8);
            w.channels = u16(at + 10);
            w.rate = int(u32(at + 12));
            w.bits = u16(at + 22);
        } else if (id == "data") {
            data = b.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    if (w.format != 1 || w.bits != 16 || w.channels < 1 || w.channels > 2 || data.isEmpty()) return false;
    const auto* s = reinterpret_cast<const int16_t*>(data.constData());
    const size_t frames = size_t(data.size()) / (2 * size_t(w.channels));
    for (size_t i = 0; i < frames; ++i) {
        int sum = 0;
        for (int c = 0; c < w.channels; ++c) sum += s[i * size_t(w.channels) + size_t(c)];
        w.mono.push_back(int16_t(sum / w.channels));
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// A format 0 MIDI file of one track, 96 ticks to the quarter note.
QByteArray midiFile(const QByteArray& track) {
    QByteArray b = "MThd" + QByteArray::fromHex("00000006 0000 0001 0060") + "MTrk";
    const auto n = uint32_t(track.size());
    for (int shift : {24, 16, 8, 0}) b.append(char((n >> shift) & 0xff));
    return b + track;
}

} // namespace

class AudioTest : public QObject {
    Q_OBJECT
private slots:
    void tuneRendersThroughTheProgramsSoundFont();
    void applauseIsACrowdThatSwellsAndFades();
    void applauseLoadsOnlyWhatItCanFinish_data();
    void applauseLoadsOnlyWhatItCanFinish();
    void playerWithoutPlayableMusicReportsHalted_data();
    void playerWithoutPlayableMusicReportsHalted();
    void playerLoopsTheMusicUntilHalted();
    void playerOnThisMachinesAudioFollowsPlayAndHalt();
};

void AudioTest::tuneRendersThroughTheProgramsSoundFont() {
    const std::string soundFont = zarvel::FluidSynthPlayer::findSoundFont();
    QVERIFY2(!soundFont.empty(), "no General MIDI soundfont installed (tools/install-deps.sh)");

    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(settings, "synth.gain", zarvel::FluidSynthPlayer::gain);
    fluid_synth_t* synth = new_fluid_synth(settings);
    QVERIFY(fluid_synth_sfload(synth, soundFont.c_str(), 1) != FLUID_FAILED);
    fluid_player_t* player = new_fluid_player(synth);
    QCOMPARE(fluid_player_add(player, (sounds + "/tamorel.mid").toLocal8Bit().constData()), FLUID_OK);
    QCOMPARE(fluid_player_play(player), FLUID_OK);

    const int rate = 44100;
    const int block = 1024;
    std::vector<int16_t> left;
    std::vector<int16_t> right(block);
    std::vector<int16_t> l(block);
    int clipped = 0;
    // Ten minutes of sound at most: a tune that never ends is a fault too.
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && left.size() < size_t(rate) * 600) {
        fluid_synth_write_s16(synth, block, l.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < block; ++i) {
            if (std::abs(int(l[i])) >= 32767 || std::abs(int(right[i])) >= 32767) ++clipped;
        }
        left.insert(left.end(), l.begin(), l.end());
    }
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    const double seconds = double(left.size()) / rate;
    QVERIFY2(seconds >= 60 && seconds <= 180, qPrintable(QString("the tune lasts %1 s").arg(seconds)));
    QCOMPARE(clipped, 0);
    const double level = dbfs(rmsOf(left, 0, left.size()));
    QVERIFY2(level > -35 && level < -12, qPrintable(QString("overall level %1 dBFS").arg(level)));
    // Music all the way through: no stretch of five seconds falls silent
    // (a missing instrument or a broken track would leave one).
    const size_t window = size_t(rate) * 5;
    for (size_t at = 0; at + window <= left.size(); at += window) {
        const double part = dbfs(rmsOf(left, at, at + window));
        QVERIFY2(part > -45, qPrintable(QString("%1 dBFS at %2 s").arg(part).arg(at / rate)));
    }
}

void AudioTest::applauseIsACrowdThatSwellsAndFades() {
    Wave w;
    QVERIFY(readWave(sounds + "/applaus2.wav", w));
    QVERIFY(w.rate == 22050 || w.rate == 44100);
    const double seconds = double(w.mono.size()) / w.rate;
    QVERIFY2(seconds >= 3 && seconds <= 5, qPrintable(QString("%1 s").arg(seconds)));

    const auto peak = std::abs(int(*std::max_element(w.mono.begin(), w.mono.end(),
                                                       [](int16_t a, int16_t b) { return std::abs(int(a)) < std::abs(int(b)); })));
    QVERIFY(peak < 32767);
    QVERIFY(dbfs(rmsOf(w.mono, 0, w.mono.size())) > -32);

    // Claps, not a hiss: in windows of 5 ms, steady noise hardly varies,
    // separate claps leave loud and quiet moments.
    const size_t ms5 = size_t(w.rate) / 200;
    std::vector<double> windows;
    for (size_t at = 0; at + ms5 <= w.mono.size(); at += ms5) windows.push_back(rmsOf(w.mono, at, at + ms5));
    std::vector<double> sorted = windows;
    std::sort(sorted.begin(), sorted.end());
    const double loud = sorted[sorted.size() * 9 / 10];
    const double middling = sorted[sorted.size() / 2];
    QVERIFY2(loud > 2.0 * middling, qPrintable(QString("loud %1, median %2").arg(loud).arg(middling)));

    // It swells at the start and dies away at the end.
    const size_t n = w.mono.size();
    const size_t tenth = n / 10;
    const double start = rmsOf(w.mono, 0, size_t(w.rate) / 20);
    const double middle = rmsOf(w.mono, 3 * tenth, 6 * tenth);
    const double end = rmsOf(w.mono, n - size_t(w.rate) / 10, n);
    QVERIFY(start < middle);
    QVERIFY(end < middle / 10);
}

void AudioTest::applauseLoadsOnlyWhatItCanFinish_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("plays");
    QFile good(sounds + "/applaus2.wav");
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray wave = good.readAll();
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);

    QTest::newRow("the applause") << true << wave << true;
    QTest::newRow("missing") << false << QByteArray() << false;
    // The next three leave Qt's sample loader waiting for data that never
    // comes, and a sound effect released in that state waits with it.
    QTest::newRow("empty") << true << QByteArray() << false;
    QTest::newRow("cut short") << true << wave.left(4000) << false;
    QTest::newRow("header only") << true << wave.left(44) << false;
    QTest::newRow("noise") << true << noise << false;
    QTest::newRow("not a wave") << true << QByteArray("RIFF this is no sound at all") << false;
}

void AudioTest::applauseLoadsOnlyWhatItCanFinish() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(bool, plays);
    QTemporaryDir dir;
    const QString path = dir.filePath("applaus2.wav");
    if (exists) QVERIFY(writeFile(path, content));

    QElapsedTimer clock;
    clock.start();
    {
        zarvel::QtApplause applause;
        // Twice, as at the end of two games: the second call finds the first
        // sound ready, failed or never started.
        for (int round = 0; round < 2; ++round) {
            QElapsedTimer call;
            call.start();
            applause.play(path);
            QVERIFY2(call.elapsed() < 500, "the game waits for its applause");
            QTRY_VERIFY_WITH_TIMEOUT(applause.status() != QSoundEffect::Loading, 3000);
            // Ready also where no audio device is: the sound loaded, and
            // Qt then has nowhere to play it.
            QCOMPARE(applause.status() == QSoundEffect::Ready, plays);
        }
    }
    QVERIFY(clock.elapsed() < 5000);
}

void AudioTest::playerWithoutPlayableMusicReportsHalted_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QFile tune(sounds + "/tamorel.mid");
    QVERIFY(tune.open(QIODevice::ReadOnly));
    const QByteArray midi = tune.readAll();
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty file") << true << QByteArray();
    QTest::newRow("text") << true << QByteArray("X:1\nT:not a MIDI file\n");
    // These two would make a looping FluidSynth player retry without end.
    QTest::newRow("truncated") << true << midi.left(300);
    QTest::newRow("no length") << true << midiFile(QByteArray::fromHex("00ff2f00"));
}

void AudioTest::playerWithoutPlayableMusicReportsHalted() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("tamorel.mid");
    if (exists) QVERIFY(writeFile(path, content));
    const QString wave = dir.filePath("out.wav");

    QElapsedTimer clock;
    clock.start();
    {
        zarvel::FluidSynthPlayer player(wave.toStdString());
        QCOMPARE(player.PlayState(), zarvel::MediaPlayer::stateHalted);
        player.SetFile(path.toStdString());
        // Each click on "Muziek aan / uit" finds the music halted and tries
        // again; nothing ever plays.
        for (int i = 0; i < 3; ++i) {
            player.Play();
            QVERIFY(player.waitIdle(10000));
            QCOMPARE(player.PlayState(), zarvel::MediaPlayer::stateHalted);
        }
        player.Halt();
        QVERIFY(player.waitIdle(10000));
        QCOMPARE(player.PlayState(), zarvel::MediaPlayer::stateHalted);
    }
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY2(!QFile::exists(wave), "an output was opened for music that cannot play");
}

void AudioTest::playerLoopsTheMusicUntilHalted() {
    QTemporaryDir dir;
    // Half a second: one short note and a rest, so a player that stopped at
    // the end would leave most of the output silent.
    const QString path = dir.filePath("kort.mid");
    QVERIFY(writeFile(path, midiFile(QByteArray::fromHex("00c049 00904864 30804840 30ff2f00"))));
    const QString wave = dir.filePath("out.wav");

    zarvel::FluidSynthPlayer player(wave.toStdString());
    player.SetFile(path.toStdString());
    QElapsedTimer call;
    call.start();
    player.Play();
    QVERIFY2(call.elapsed() < 50, "Play waits for the synthesiser");
    QVERIFY(player.waitIdle(10000));
    QCOMPARE(player.PlayState(), zarvel::MediaPlayer::statePlaying);
    // 16-bit stereo at 44.1 kHz: wait for 1.6 s of output, whatever the load.
    const auto written = [&wave](double seconds) { return QFileInfo(wave).size() > 44 + qint64(seconds * 44100 * 4); };
    QTRY_VERIFY_WITH_TIMEOUT(written(1.6), 10000);
    QCOMPARE(player.PlayState(), zarvel::MediaPlayer::statePlaying);
    player.Halt();
    QVERIFY(player.waitIdle(10000));
    QCOMPARE(player.PlayState(), zarvel::MediaPlayer::stateHalted);

    Wave w;
    QVERIFY(readWave(wave, w));
    const size_t half = size_t(w.rate) / 2;
    QVERIFY2(w.mono.size() >= 3 * half, qPrintable(QString("%1 frames").arg(w.mono.size())));
    for (size_t at = 0; at + half <= 3 * half; at += half) {
        const double part = dbfs(rmsOf(w.mono, at, at + half));
        QVERIFY2(part > -50, qPrintable(QString("%1 dBFS at frame %2").arg(part).arg(at)));
    }

    // Halted, then on again ("Muziek aan / uit" twice): the music sounds
    // again.
    QVERIFY(QFile::remove(wave));
    player.Play();
    QVERIFY(player.waitIdle(10000));
    QCOMPARE(player.PlayState(), zarvel::MediaPlayer::statePlaying);
    QTRY_VERIFY_WITH_TIMEOUT(written(0.6), 10000);
    player.Halt();
    QVERIFY(player.waitIdle(10000));
    Wave again;
    QVERIFY(readWave(wave, again));
    QVERIFY2(again.mono.size() >= half, qPrintable(QString("%1 frames").arg(again.mono.size())));
    QVERIFY(dbfs(rmsOf(again.mono, 0, half)) > -50);
}

void AudioTest::playerOnThisMachinesAudioFollowsPlayAndHalt() {
    QElapsedTimer clock;
    clock.start();
    {
        zarvel::FluidSynthPlayer player;
        player.Halt(); // before anything played: nothing to do
        QCOMPARE(player.PlayState(), zarvel::MediaPlayer::stateHalted);

        player.SetFile((sounds + "/tamorel.mid").toStdString());
        player.Play();
        QVERIFY(player.waitIdle(10000));
        // 2 where this machine has an audio device, 0 where it has none.
        const int first = player.PlayState();
        QVERIFY2(first == zarvel::MediaPlayer::statePlaying || first == zarvel::MediaPlayer::stateHalted,
                 qPrintable(QString::number(first)));

        player.Halt();
        QVERIFY(player.waitIdle(10000));
        QCOMPARE(player.PlayState(), zarvel::MediaPlayer::stateHalted);

        player.Play();
        QVERIFY(player.waitIdle(10000));
        QCOMPARE(player.PlayState(), first);
        // Destroyed while playing: the music stops with it, in good time.
    }
    QVERIFY(clock.elapsed() < 15000);
}

QTEST_MAIN(AudioTest)
#include "AudioTest.moc"
