// Every file the program reads, missing, empty or full of garbage in turn,
// under a whole game played through the real windows offscreen, with the
// real music player and applause: no crash, the message the file calls for,
// and the score kept.
#include <QFile>
#include <QtTest>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "QtFixture.h"
#include "qt/Audio.h"
#include "scores/ScoreFile.h"
#include "support/FileHelpers.h"
#include "support/Within.h"

using namespace zarvel;
using zarvel::testing::readBytes;
using zarvel::testing::writeBytes;
namespace fs = std::filesystem;

namespace {

enum class Breakage { Missing, Empty, Garbage };

void breakFile(const fs::path& p, Breakage b) {
    switch (b) {
    case Breakage::Missing: fs::remove(p); break;
    case Breakage::Empty: writeBytes(p, ""); break;
    case Breakage::Garbage: {
        std::mt19937 bytes(static_cast<unsigned>(p.string().size()));
        std::string junk(4096, '\0');
        for (char& c : junk) c = static_cast<char>(bytes());
        writeBytes(p, junk);
        break;
    }
    }
}

// The whole program as main() builds it (but for the applause player, which
// outlives it), over a copy of the built program's
// folders, with the music played into a wave file instead of a device.
struct RealProgram {
    QTemporaryDir dir;
    fs::path root{dir.path().toStdString()};
    Random rng{11};
    qt::QtUi ui;
    QtApplause& applause;
    std::unique_ptr<FluidSynthPlayer> player;
    std::unique_ptr<App> app;
    std::unique_ptr<qt::View> view;
    qttest::BoxAnswerer boxes;

    explicit RealProgram(QtApplause& a) : applause(a) {
        for (const char* folder : {"Data", "Beeld", "Geluid"}) {
            fs::create_directories(root / folder);
            for (const auto& f : fs::directory_iterator(fs::path(ZARVEL_GAME_DIR) / folder))
                if (f.path().extension() != ".dat" && f.path().extension() != ".bak" && f.path().extension() != ".lock")
                    fs::copy_file(f.path(), root / folder / f.path().filename());
        }
    }
    void start() {
        ui.setSoundPlayer([this](const std::string& path) { applause.play(QString::fromStdString(path)); });
        player = std::make_unique<FluidSynthPlayer>((root / "muziek.wav").string());
        app = std::make_unique<App>(ui, *player, rng, Places{root.string(), root.string()});
        view = std::make_unique<qt::View>(*app);
        ui.setView(view.get());
        boxes.names.push_back(QStringLiteral("Anna"));
        app->Start();
        view->render();
        view->forward([this] { app->IntroTimerTick(); });
    }
    ~RealProgram() {
        if (view) view->shutdown();
        view.reset();
        app.reset();
        player.reset();
    }
    GameWindow& window() { return *app->current(); }
    void act(const std::function<void(GameWindow&)>& event) {
        view->forward([&] { event(window()); });
        qttest::Program::settle();
    }
    std::vector<qttest::SeenBox> reports() const {
        std::vector<qttest::SeenBox> out;
        for (const auto& b : boxes.seen)
            if (b.text.startsWith(QStringLiteral("De woordenlijst")) || b.title == QStringLiteral("HOOGSTE SCORES"))
                out.push_back(b);
        return out;
    }
};

bool over(const GameWindow& w) { return w.imgZarvel3.visible; }

// The game's turns: the offered draws, every word found when its letters
// can be typed, every row used otherwise.
void playToTheEnd(RealProgram& p) {
    for (int events = 0; events < 2000 && !over(p.window()); ++events) {
        GameWindow& w = p.window();
        if (w.woordZoektocht()) {
            std::string word;
            for (int j = 1; j <= w.var.intLetters; ++j) word += w.lblLetterVerborgen[std::size_t(j)].caption;
            bool typable = word.size() == std::size_t(w.var.intLetters);
            for (const char c : word) typable = typable && c >= 'a' && c <= 'z';
            if (!typable) word.assign(std::size_t(w.var.intLetters), 'q');
            for (const char c : word) p.act([c](GameWindow& g) { g.FormKeyDown(vkA + (c - 'a')); });
            p.act([](GameWindow& g) { g.cmdControleerClick(); });
        } else if (w.cmd10Nummers.offered()) {
            p.act([](GameWindow& g) { g.cmd10NummersClick(); });
        } else if (w.cmdStart.offered()) {
            p.act([](GameWindow& g) { g.cmdStartClick(); });
        } else if (w.cmd2Nummers.offered()) {
            p.act([](GameWindow& g) { g.cmd2NummersClick(); });
        } else if (w.cmd1Nummer.offered()) {
            p.act([](GameWindow& g) { g.cmd1NummerClick(); });
        } else {
            break;
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(Breakage)

class BrokenFilesTest : public QObject {
    Q_OBJECT

    // One applause player for every game, as the program has one for the
    // whole run.
    std::unique_ptr<QtApplause> applause_;

private slots:
    void initTestCase() {
        qt::setUpProgram(*qApp);
        applause_ = std::make_unique<QtApplause>();
    }
    void cleanupTestCase() {
        QTest::qWait(500); // the last applause has loaded
        applause_.reset();
    }

    void everyFileBroken_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<Breakage>("breakage");
        QStringList paintings;
        for (int k = 1; k <= 25; ++k) paintings << QStringLiteral("Beeld/orv%1.jpg").arg(k, 2, 10, QLatin1Char('0'));
        const std::vector<std::pair<const char*, QStringList>> files{
            {"word list", {"Data/woorden5klein.txt"}},
            {"score file", {"Data/scores4.dat"}},
            {"banner", {"Beeld/zarvel.gif"}},
            {"closing picture", {"Beeld/zarvel2.gif"}},
            {"logo", {"Beeld/quendal.gif"}},
            {"every painting", paintings},
            {"applause", {"Geluid/applaus2.wav"}},
            {"music", {"Geluid/tamorel.mid"}},
        };
        for (const auto& [name, list] : files) {
            QTest::newRow((std::string(name) + " missing").c_str()) << list << Breakage::Missing;
            QTest::newRow((std::string(name) + " empty").c_str()) << list << Breakage::Empty;
            QTest::newRow((std::string(name) + " garbage").c_str()) << list << Breakage::Garbage;
        }
    }

    void everyFileBroken() {
        QFETCH(QStringList, files);
        QFETCH(Breakage, breakage);
        RealProgram p(*applause_);
        const ScoreTable before = [] {
            ScoreTable t{};
            for (int r = 1; r <= 10; ++r) t[std::size_t(r)] = {"Oud " + std::to_string(r), "G", double(110 - 10 * r)};
            return t;
        }();
        writeBytes(p.root / "Data" / "scores4.dat", FormatScoreFile(before));
        std::string wholeList;
        for (const QString& f : files) {
            if (f.endsWith(".txt")) wholeList = readBytes(p.root / f.toStdString());
            breakFile(p.root / f.toStdString(), breakage);
        }
        const std::string brokenScores = readBytes(p.root / "Data" / "scores4.dat");

        p.start();
        QVERIFY(p.app->current());
        QCOMPARE(p.window().var.intNummer, 4);
        // The about screen shows the logo; its close button brings the game back.
        p.act([](GameWindow& g) { g.mnuInfoClick(); });
        QVERIFY(!p.window().visible);
        p.view->forward([&p] { p.app->CloseSideScreen(*p.app->sideScreens().back()); });
        qttest::Program::settle();
        QVERIFY(p.window().visible);

        const bool noWords = !wholeList.empty() && breakage != Breakage::Garbage;
        if (noWords) {
            p.act([](GameWindow& g) { g.cmd10NummersClick(); });
            p.act([](GameWindow& g) { if (g.cmdStart.offered()) g.cmdStartClick(); });
            QCOMPARE(p.reports().size(), std::size_t(1));
            QVERIFY2(p.reports()[0].text.contains(QStringLiteral("'woorden5klein.txt' kan niet gelezen worden")),
                     qPrintable(p.reports()[0].text));
            QVERIFY(!p.window().woordZoektocht());
            QVERIFY(p.window().cmdStart.offered() || p.window().cmd10Nummers.offered());
            writeBytes(p.root / "Data" / "woorden5klein.txt", wholeList);
        }
        playToTheEnd(p);
        QVERIFY2(over(p.window()), "the game never ended");

        // Only a broken word list gets a message; a garbage one is read as
        // far as it goes and named when it holds fewer words than the game reads.
        for (const auto& r : p.reports()) {
            QVERIFY2(!wholeList.empty(), qPrintable(r.title + ": " + r.text));
            QVERIFY2(r.text.contains(QStringLiteral("'woorden5klein.txt'")), qPrintable(r.text));
        }

        // Every score the file could give is kept, with the new game's.
        ScoreTable expected{};
        const ScoreRead read = ParseScoreFile(brokenScores, expected);
        const double points = p.window().intPunten;
        if (expected[10].dblScore < points) {
            std::size_t at = 1;
            while (!(expected[at].dblScore < points)) ++at;
            for (std::size_t r = 10; r > at; --r) expected[r] = expected[r - 1];
            expected[at] = {"Anna", "G", points};
        }
        QCOMPARE(readBytes(p.root / "Data" / "scores4.dat"), FormatScoreFile(expected));
        QCOMPARE(fs::exists(p.root / "Data" / "scores4.dat.bak"), !read.clean);

        // The music player stays usable, whether it can play or not.
        p.act([](GameWindow& g) { g.mnuMuziekClick(); });
        QVERIFY(p.player->waitIdle(5000));
        const int state = p.player->PlayState();
        QVERIFY(state == MediaPlayer::statePlaying || state == MediaPlayer::stateHalted);

        // And a new game starts.
        p.boxes.names.push_back(QStringLiteral("Bram"));
        p.act([](GameWindow& g) { g.mnuNieuwClick(); });
        QVERIFY(!over(p.window()));
        QVERIFY(p.window().cmd10Nummers.offered());
    }

    // A score file the disk left in a state no game can use: a whole game
    // through the real windows ends, the player hears the score was not
    // stored, whatever stands there is left as it was, and the next game
    // starts. Nothing makes the program wait.
    void scoreFileOnABadDisk_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("a pipe") << QStringLiteral("pipe");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("read-only") << QStringLiteral("read-only");
    }

    void scoreFileOnABadDisk() {
        QFETCH(QString, what);
        RealProgram p(*applause_);
        const fs::path scores = p.root / "Data" / "scores4.dat";
        const std::string old = "\"Oud\",\"G\",900\r\n";
        if (what == "pipe") QCOMPARE(::mkfifo(scores.c_str(), 0644), 0);
        if (what == "folder") fs::create_directory(scores);
        if (what == "read-only") {
            writeBytes(scores, old);
            fs::permissions(scores, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        p.start();
        // The score window opens at once and lists what it could read.
        p.act([](GameWindow& g) { g.mnuScoresClick(); });
        QVERIFY(p.app->scoreWindow(4).visible);
        // A whole game takes a few seconds; a pipe that made it wait is let go.
        QVERIFY2(zarvel::testing::returnsWithin(std::chrono::seconds(60), [&p] { playToTheEnd(p); },
                                                [&scores] { zarvel::testing::releasePipe(scores.string()); }),
                 "the game waited on what stands at the score file's place");
        QVERIFY2(over(p.window()), "the game never ended");

        QCOMPARE(p.reports().size(), std::size_t(1));
        const QString text = p.reports()[0].text;
        QVERIFY2(text.contains(what == "read-only" ? QStringLiteral("konden niet bewaard worden")
                                                   : QStringLiteral("konden niet gelezen worden")),
                 qPrintable(text));
        QCOMPARE(p.app->scoreWindow(4).lstScores, ListLines(p.window().scores));
        if (what == "pipe") QVERIFY(fs::is_fifo(scores));
        if (what == "folder") QVERIFY(fs::is_directory(scores));
        if (what == "read-only") QCOMPARE(readBytes(scores), old);
        // Nothing kept aside and no temporary file; the lock of the game end
        // stays beside it.
        QCOMPARE(zarvel::testing::namesIn(p.root / "Data", "scores4"),
                 (std::vector<std::string>{"scores4.dat", "scores4.dat.lock"}));

        p.boxes.names.push_back(QStringLiteral("Bram"));
        p.act([](GameWindow& g) { g.mnuNieuwClick(); });
        QVERIFY(p.window().cmd10Nummers.offered());
    }
};

QTEST_MAIN(BrokenFilesTest)
#include "BrokenFilesTest.moc"
