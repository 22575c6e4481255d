#pragma once
// A program folder of its own for every test (Data, Beeld, Geluid and a
// separate current directory), the program on top of a scripted toolkit,
// and the player's moves: typing, guessing, letting the time run out and
// making the draws the game offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/App.h"
#include "game/GameWindow.h"
#include "support/FakeUi.h"
#include "support/FileHelpers.h"
#include "support/ScriptedRandom.h"

namespace zarvel::testing {

namespace fs = std::filesystem;

// A freshly dealt number card: 1 to 25 once each, every cell free, no line.
inline void expectFreshDeal(const GameWindow& w) {
    std::set<std::string> numbers;
    for (int k = 1; k <= 25; ++k) {
        EXPECT_TRUE(w.lblNummer[std::size_t(k)].enabled) << "cell " << k;
        numbers.insert(w.lblNummer[std::size_t(k)].caption);
    }
    std::set<std::string> oneTo25;
    for (int n = 1; n <= 25; ++n) oneTo25.insert(std::to_string(n));
    EXPECT_EQ(numbers, oneTo25);
    EXPECT_FALSE(w.blnVolleRij);
}

class TempFolder {
public:
    TempFolder() {
        std::string templ = (fs::temp_directory_path() / "zarvel-test-XXXXXX").string();
        if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp");
        path = templ;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    fs::path path;
};

class GameTest : public ::testing::Test {
protected:
    static constexpr std::uint64_t kSeed = 20240517;

    TempFolder tmp;
    Places places;
    FakeUi ui;
    FakePlayer player;
    ScriptedRandom rng{kSeed};

    // The word of every word search with the standard lists, one per length.
    static std::string standardWord(int variantNumber) {
        switch (variant(variantNumber).intLetters) {
        case 3: return "kat";
        case 4: return "boom";
        default: return "boord";
        }
    }
    // A guess that shares no letter with the standard word.
    static std::string wrongGuess(int variantNumber) {
        return std::string(static_cast<std::size_t>(variant(variantNumber).intLetters), 'x');
    }

    // The letters of a word as the virtual-key codes of their keys.
    static void typeLetters(GameWindow& w, std::string_view letters) {
        for (const char c : letters) w.FormKeyDown(std::toupper(static_cast<unsigned char>(c)));
    }
    static void guess(GameWindow& w, std::string_view word) {
        typeLetters(w, word);
        w.cmdControleerClick();
    }

    static int takenCells(const GameWindow& w) {
        int n = 0;
        for (int k = 1; k <= 25; ++k) n += w.lblNummer[static_cast<std::size_t>(k)].enabled ? 0 : 1;
        return n;
    }

    static int cardButtonsOffered(const GameWindow& w) {
        return int(w.cmd10Nummers.offered()) + int(w.cmd1Nummer.offered()) + int(w.cmd2Nummers.offered()) +
               int(w.cmdStart.offered());
    }

    GameTest() {
        places.programFolder = (tmp.path / "programma").string();
        places.currentDir = (tmp.path / "elders").string();
        for (const char* f : {"Data", "Beeld", "Geluid"}) fs::create_directories(tmp.path / "programma" / f);
        fs::create_directories(tmp.path / "elders" / "Geluid");
        for (int v = 1; v <= aantalVarianten; ++v) fillWordList(v, standardWord(v));
    }

    App& app() {
        if (!app_) app_ = std::make_unique<App>(ui, player, rng, places);
        return *app_;
    }

    // A new game window of variant v, whose name prompt is answered with name.
    GameWindow& open(int v, const std::string& name = "Anna") {
        ui.names.push_back(name);
        return app().OpenGameWindow(v);
    }

    fs::path dataPath(const std::string& file) const { return fs::path(places.programFolder) / "Data" / file; }
    fs::path scorePath(int v) const { return dataPath(variant(v).strScorebestand); }

    void writeWordList(int v, const std::string& content) { writeBytes(dataPath(variant(v).strWoordenlijst), content); }
    // A list of exactly N items, all the same word.
    void fillWordList(int v, const std::string& word) {
        std::string content;
        for (int i = 0; i < variant(v).intWoorden; ++i) content += word + "\r\n";
        writeWordList(v, content);
    }

    int count(const std::string& title) const {
        int n = 0;
        for (const Box& b : ui.boxes) n += b.title == title ? 1 : 0;
        return n;
    }

    // " KIES      10 NUMMERS" until " WOORD ZOEKEN" is on offer: an opening
    // draw of the first card that holds a line starts the game again, under
    // the same name.
    void openCard(GameWindow& w) {
        for (int tries = 0; tries < 50 && !w.cmdStart.offered(); ++tries) {
            ASSERT_TRUE(w.cmd10Nummers.offered()) << "no card to open";
            const std::size_t names = ui.names.size();
            ui.names.push_back(w.varSpeler);
            w.cmd10NummersClick();
            if (ui.names.size() > names) ui.names.pop_back();
        }
        ASSERT_TRUE(w.cmdStart.offered());
    }

    void startSearch(GameWindow& w) {
        openCard(w);
        w.cmdStartClick();
        ASSERT_TRUE(w.woordZoektocht());
    }

    static std::string hiddenLetters(const GameWindow& w) {
        std::string s;
        for (int j = 1; j <= w.var.intLetters; ++j) s += w.lblLetterVerborgen[static_cast<std::size_t>(j)].caption;
        return s;
    }
    static void findWord(GameWindow& w) { guess(w, hiddenLetters(w)); }
    static void missWord(GameWindow& w) {
        for (int r = 0; r < w.var.intRijen && w.woordZoektocht(); ++r) guess(w, wrongGuess(w.var.intNummer));
    }
    // Ticks the countdown until it stops; returns the ticks it took.
    static int runOutOfTime(GameWindow& w) {
        int ticks = 0;
        while (w.tmrTijd.enabled && ticks < 1000) {
            w.tmrTijdTimer();
            ++ticks;
        }
        return ticks;
    }

    // After a word search has ended: the draw it earned (or the new card
    // after the bonus), any line it completes, and the next word search.
    // Returns the lines scored on the way.
    int nextSearch(GameWindow& w) {
        const int before = count("PROFICIAT !");
        if (!w.cmd10Nummers.offered()) {
            if (w.cmd2Nummers.offered()) w.cmd2NummersClick();
            else if (w.cmd1Nummer.offered()) w.cmd1NummerClick();
            else ADD_FAILURE() << "no draw is offered after the word search";
            if (w.woordZoektocht()) return count("PROFICIAT !") - before;
        }
        startSearch(w);
        return count("PROFICIAT !") - before;
    }

    static void announceSeed(std::uint64_t seed) {
        std::cout << "[ seed     ] " << seed << std::endl;
        RecordProperty("seed", std::to_string(seed));
    }

private:
    std::unique_ptr<App> app_;
};

} // namespace zarvel::testing
