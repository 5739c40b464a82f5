// Shared set-up of the inventions screen's tests: a console that keeps the whole screen at
// every pause, and a state of four named players in year 12.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/scripted_platform.h"
#include "inventions/inventions.h"
#include "shell/game_state.h"

class PausingConsole : public ScriptedConsole {
public:
    struct Pause {
        unsigned ms;
        std::vector<std::string> rows;  // rows 1 to 50 as UTF-8, trailing blanks cut
    };
    std::vector<Pause> pauses;

    void delay(unsigned ms) override {
        Pause p{ms, {}};
        for (int y = 1; y <= 50; ++y) p.rows.push_back(row(y));
        pauses.push_back(p);
        ScriptedPlatform::delay(ms);
    }
    // Tones as their frequencies in order, 0 for a stop.
    std::vector<unsigned> toneSteps() const {
        std::vector<unsigned> steps;
        for (const ToneEvent& t : tones()) steps.push_back(t.on ? t.hertz : 0);
        return steps;
    }
};

class InventionScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        LICZBAGRACZY = 4;
        I = 1;
        ROK = 12;
        ROKSTR = "12";
        GRACZ[1].IMIE = "Ala";
        GRACZ[2].IMIE = "Olek";
        GRACZ[3].IMIE = "Ewa";
        GRACZ[4].IMIE = "Bartłomiej";
    }

    // The screen with the given typed lines (UTF-8); true when it was left, false when it
    // waited for more input than was given.
    bool visit(std::initializer_list<std::string_view> lines) {
        for (std::string_view l : lines) con.pushLine(cp852::fromUtf8(l));
        try {
            WYNAJDUJ();
        } catch (const ScriptExhausted&) {
            return false;
        }
        return true;
    }

    PausingConsole con;
};
