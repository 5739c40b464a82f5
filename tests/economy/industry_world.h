// A small world for the industry stages: player 1 is the nation whose year runs, with three
// settled regions; region 3 is the capital. Every test starts from a zeroed state and a fresh
// scripted console.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "economy/year_context.h"
#include "economy/year_stages.h"
#include "shell/game_state.h"

class IndustryWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // A test that starts over calls SetUp again: the old console goes first, so the new one
        // is the platform afterwards.
        console.reset();
        resetGameState();
        console = std::make_unique<ScriptedConsole>();
        setWindow(1, 1, 80, 50);
        LICZBAGRACZY = 2;
        I = 1;
        GRANICASWIATA = 4;
        for (int c = 1; c <= 3; ++c) {
            MAPA[c].NRGRACZA = 1;
            MAPA[c].OSADA = 1;
        }
        MAPA[1].NAZWAREGIONU = "Śląsk Cieszyński"_cp;
        MAPA[2].NAZWAREGIONU = "Żuławy"_cp;
        MAPA[3].NAZWAREGIONU = "Wielkopolska"_cp;
        GRACZ[1].STOLICA = 3;
        GRACZ[1].CCK = 1;  // a computer player unless a test says otherwise
        y.PROCENT = 1;
        y.PROCENTENRG = 1;
        y.PROCENTPALIWA = 1;
    }
    void TearDown() override {
        console.reset();
        resetGameState();
    }

    DANEGRACZA& nation() { return GRACZ[1]; }
    // Screen rows 1..n as UTF-8, trailing blanks dropped.
    std::string row(int r) const { return console->row(r); }

    std::unique_ptr<ScriptedConsole> console;
    YearContext y;
};
