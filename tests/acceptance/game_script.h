// Plays the program headless: a scripted console fed one step at a time. Whenever the program
// waits for input and nothing is queued, the next step queues it, so a step can look at the
// game as it stands (which candidates are still free, what the screen shows) before answering.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "shell/game_state.h"
#include "shell/main_program.h"

class GameScript : public ScriptedConsole {
public:
    using Step = std::function<void(GameScript&)>;

    explicit GameScript(std::uint32_t seed = kDefaultSeed) : ScriptedConsole(seed) {}

    GameScript& step(Step s) {
        steps_.push_back(std::move(s));
        return *this;
    }
    // A typed line (UTF-8 in the test, CP852 to the program).
    GameScript& line(std::string_view utf8) {
        std::string text = cp852::fromUtf8(utf8);
        return step([text](GameScript& g) { g.pushLine(text); });
    }
    GameScript& lines(std::initializer_list<std::string_view> utf8) {
        for (std::string_view l : utf8) line(l);
        return *this;
    }
    GameScript& enter(int times = 1) {
        for (int k = 0; k < times; ++k) line("");
        return *this;
    }
    GameScript& key(char c) {
        return step([c](GameScript& g) { g.pushKey(static_cast<unsigned char>(c)); });
    }
    // A human's year and turn in the conquest game: Enter at every line read before the turn
    // panel (the year report or a nation's notices, the event report), then the given key.
    // How many lines a year reads depends on what happened to the nation (a lost capital, a
    // victory), so the script answers by what the screen shows.
    GameScript& conquestTurn(char keyAtPanel) {
        return step([keyAtPanel](GameScript& g) {
            if (!g.screenShows("[0]/[spacja]- dalej")) {
                g.pushLine("");
                g.repeatStep();
                return;
            }
            g.pushKey(static_cast<unsigned char>(keyAtPanel));
        });
    }
    // A human's quiz pick: the digit of the first free candidate.
    GameScript& pick() {
        return step([](GameScript& g) { g.pushPick(); });
    }
    void pushPick() {
        if (I < 1 || I > 6 || X < 1 || GRACZ[I].CCK != 0) {
            ADD_FAILURE() << "a pick was scripted where no human picks; screen:\n" << screen().dump();
            pushLine("");
            return;
        }
        for (int s = 1; s <= 9; ++s)
            if (JUZBYLI[JUZBYLIMAIN[s]] == kMarkDrawnNotTaken) {
                pushLine(std::string(1, static_cast<char>('0' + s)));
                return;
            }
        ADD_FAILURE() << "no free candidate left";
    }
    GameScript& picks(int count) {
        for (int k = 0; k < count; ++k) pick();
        return *this;
    }
    // The screen at this point, kept for later checks; queues nothing.
    GameScript& snapshot(std::vector<std::string>& rows) {
        return step([&rows](GameScript& g) {
            rows = g.screenRows();
            g.feedNext();
        });
    }
    // After the script: every further line read gets an empty line, counted.
    GameScript& thenEnterForever() {
        enterForever_ = true;
        return *this;
    }

    unsigned char readKey() override {
        if (pendingKeys() == 0) feedNext();
        return ScriptedConsole::readKey();
    }

    // Runs the program from a zeroed game state; the exit code, or -1 when it returned.
    int run() {
        resetGameState();
        try {
            runProgram();
        } catch (const ProgramExit& e) {
            return e.code;
        }
        return -1;
    }

    // Keeps the whole screen at every point where the program waits for input.
    void traceScreens() { tracing_ = true; }
    const std::vector<std::string>& screens() const { return screens_; }

    // Called inside a step: the same step answers the next wait too (a step that answers until
    // the game reaches a screen it is looking for).
    void repeatStep() {
        if (next_ > 0) --next_;
    }

    bool allStepsUsed() const { return next_ == steps_.size(); }
    int extraEnters() const { return extraEnters_; }

    std::vector<std::string> screenRows() const {
        std::vector<std::string> rows;
        for (int y = 1; y <= ScreenModel::kHeight; ++y) rows.push_back(row(y));
        return rows;
    }
    bool screenShows(std::string_view utf8) const {
        for (const std::string& r : screenRows())
            if (r.find(utf8) != std::string::npos) return true;
        return false;
    }
    // The text of row y from column x on.
    std::string textAt(int x, int y) const {
        std::string r = row(y);
        // Rows are UTF-8: walk x - 1 characters.
        std::size_t i = 0;
        for (int c = 1; c < x && i < r.size(); ++c) {
            ++i;
            while (i < r.size() && (static_cast<unsigned char>(r[i]) & 0xC0) == 0x80) ++i;
        }
        return i < r.size() ? r.substr(i) : std::string();
    }

private:
    void feedNext() {
        if (tracing_) screens_.push_back(screen().dump());
        if (next_ < steps_.size()) {
            std::size_t k = next_++;
            steps_[k](*this);
        } else if (enterForever_) {
            ++extraEnters_;
            pushLine("");
        }
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool enterForever_ = false;
    int extraEnters_ = 0;
    bool tracing_ = false;
    std::vector<std::string> screens_;
};
