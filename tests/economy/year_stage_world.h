// A small world for testing the stages of a nation's year one by one: two settled regions of
// player 1, "Dolina" (region 1) and the capital "Gród" (region 2), and a region of player 2.
// Player 1 is human and is the current player; the screen is blank with the cursor at the
// top-left corner, so whatever a stage tells the player starts on row 1.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/scripted_platform.h"
#include "economy/year_context.h"
#include "economy/year_stages.h"
#include "shell/game_state.h"

class YearStageWorld : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 2;
        GRANICASWIATA = 3;
        I = 1;
        GRACZ[1].IMIE = "Bolko";
        GRACZ[1].STOLICA = 2;
        GRACZ[2].IMIE = "Mieszko";
        GRACZ[2].CCK = 2;
        GRACZ[2].STOLICA = 3;
        settle(1, 1, "Dolina");
        settle(2, 1, "Gród");
        settle(3, 2, "Krańce");
        // Tests that run several cases call SetUp again for each: the year and the screen
        // start afresh too.
        y = YearContext{};
        y.PROCENT = 1;
        screen().reset();
        delayAtSetUp_ = console.totalDelayMs();
    }
    static void settle(WORD n, BYTE owner, std::string_view utf8Name) {
        MAPA[n].NRGRACZA = owner;
        MAPA[n].OSADA = 1;
        MAPA[n].NAZWAREGIONU = cp852::fromUtf8(utf8Name);
    }
    // Every non-blank row of the screen, top to bottom.
    std::string shown() const {
        std::string all;
        for (int row = 1; row <= 50; ++row)
            if (!console.row(row).empty()) all += console.row(row) + "\n";
        return all;
    }

    // A line typed with WRITELND takes 18 ms a character; a line written at once takes none.
    static std::uint64_t typingMs(std::initializer_list<std::string_view> utf8Lines) {
        std::uint64_t ms = 0;
        for (std::string_view line : utf8Lines) ms += 18 * cp852::fromUtf8(line).size();
        return ms;
    }
    std::uint64_t msSinceSetUp() const { return console.totalDelayMs() - delayAtSetUp_; }

    ScriptedConsole console;
    YearContext y;

private:
    std::uint64_t delayAtSetUp_ = 0;
};
