// The results: lists and their pauses, the averages, the world statistics, the offers and the
// farewell.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/game_texts.h"
#include "data/quotations.h"
#include "shell/game_state.h"
#include "shell/quiz.h"
#include "tests/acceptance/game_script.h"
#include "tests/shell/random_outputs.h"

namespace {

// Roster numbers of the persons great in a category, in increasing order.
std::vector<WORD> greatPersons(BYTE category) {
    const BYTE saved = KATEGORIA;
    KATEGORIA = category;
    std::vector<WORD> numbers;
    for (WORD k = 1; k <= MAXLUDZIE; ++k) {
        SLAWA s{};
        if (PRZYPISZDANE(k, s) && isGreatValue(categoryValue(s))) numbers.push_back(k);
    }
    KATEGORIA = saved;
    return numbers;
}

void twoPlayers(BYTE category) {
    resetGameState();
    LICZBAGRACZY = 2;
    GRACZ[1].IMIE = "Ala";
    GRACZ[2].IMIE = "Ola";
    KATEGORIA = category;
    KATEGORIANAZWA = categoryLabel(category);
    MAXTUR = 5;
    RUNDA = 5;
    IC = '1';
}

// Runs PKONIEC with Enter for every line it reads; the number of lines read. The farewell
// draw is scripted to 0, a one-line ending.
int linesReadByResults(GameScript& g) {
    scriptRandomOutputs({outputFor(10, 0)});
    g.thenEnterForever();
    PKONIEC();
    return g.extraEnters();
}

// Without pauses the results read five lines: scores, picked list, best, worst, farewell.
constexpr int kPlainReads = 5;

TEST(Results, PickedListPausesAfterThe35thAndThenEvery36th) {
    for (int listed : {34, 35, 70, 71}) {
        GameScript g;
        twoPlayers(1);
        const std::vector<WORD> great = greatPersons(1);
        ASSERT_EQ(great.size(), 224u);  // the roster's great persons overall
        for (int k = 0; k < listed; ++k) JUZBYLI[great[k]] = static_cast<BYTE>(1 + k % 2);
        GRACZ[1].ITRAFILWIELKICH = 1;
        const int expectedPauses = listed >= 71 ? 2 : listed >= 35 ? 1 : 0;
        EXPECT_EQ(linesReadByResults(g), kPlainReads + expectedPauses) << listed << " listed";
        EXPECT_EQ(IC, '3');
    }
}

TEST(Results, ForgottenListPausesAfterEvery36th) {
    // Every great person of the category but the forgotten ones is taken; categories are
    // chosen so that the list of the taken stays below its first pause.
    struct Case {
        BYTE category;
        int forgotten;
    };
    for (const Case& c : {Case{8, 35}, Case{8, 36}, Case{6, 71}, Case{6, 72}}) {
        GameScript g;
        twoPlayers(c.category);
        DACZAPOMNIANYCH = 1;
        const std::vector<WORD> great = greatPersons(c.category);
        const int taken = static_cast<int>(great.size()) - c.forgotten;
        ASSERT_TRUE(taken >= 0 && taken <= 34) << great.size() << " great persons in category " << int(c.category);
        for (std::size_t k = c.forgotten; k < great.size(); ++k) JUZBYLI[great[k]] = 2;
        // Half of the forgotten were drawn and not taken; they count as forgotten too.
        for (int k = 0; k < c.forgotten; k += 2) JUZBYLI[great[k]] = kMarkDrawnNotTaken;
        const int expectedPauses = c.forgotten >= 72 ? 2 : c.forgotten >= 36 ? 1 : 0;
        EXPECT_EQ(linesReadByResults(g), kPlainReads + expectedPauses) << c.forgotten << " forgotten";
        const std::string last = " " + std::to_string(c.forgotten) + "> ";
        EXPECT_TRUE(g.screenShows(last)) << last;
    }
}

TEST(Results, ForgottenListOnlyAfterAFullGameWithTheSwitchOn) {
    struct Case {
        BYTE flag;
        WORD round;
        bool shown;
    };
    for (const Case& c : {Case{1, 5, true}, Case{1, 4, false}, Case{0, 5, false}}) {
        GameScript g;
        twoPlayers(5);  // few great persons: the list needs no pause
        ASSERT_LE(greatPersons(5).size(), 35u);
        DACZAPOMNIANYCH = c.flag;
        RUNDA = c.round;
        bool listHeading = false;
        // The heading is on screen when the farewell's line is read.
        g.enter(4).step([&](GameScript& s) {
            listHeading = s.screenShows(" zapomnieni,nie wybrani w kategorii \"Przywódcy religijni\" :");
            s.pushLine("");
        });
        scriptRandomOutputs({outputFor(10, 0)});
        PKONIEC();
        EXPECT_EQ(listHeading, c.shown) << int(c.flag) << "/" << c.round;
    }
}

TEST(Results, SaveOfferAsksAgainUntilYesOrNo) {
    GameScript g;
    twoPlayers(9);
    IC = '3';
    SAVEMOZLIWY = 1;
    g.enter(4).lines({"", "x", "n"}).enter();
    scriptRandomOutputs({outputFor(10, 0)});
    PKONIEC();
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_EQ(g.pendingKeys(), 0u);
    int offers = 0;
    for (const std::string& r : g.screenRows()) offers += r == " Czy chcesz zapisać grę ? (t/n)";
    EXPECT_EQ(offers, 3);
}

TEST(Results, GoingOnRunsTheContinuationAndEndsThere) {
    GameScript g;
    twoPlayers(9);
    std::vector<std::string> offer;
    I = 1;
    // The list of the forgotten, in colour 8, comes last before the offer: going on must set
    // the text colour back to 7 for the years that follow.
    DACZAPOMNIANYCH = 1;
    const int forgottenPauses = static_cast<int>(greatPersons(9).size() / 36);
    std::string wanderColours;
    // Results, list, best, worst, the forgotten's pauses; "t" to go on; one conquest year, in
    // which the first player (after his year: a nation without land wanders, then the event
    // report) ends the game; then the continuation's own closing steps.
    g.enter(4 + forgottenPauses).snapshot(offer).line("t");
    g.step([&](GameScript& s) {
        // The text colour of every character of the wanderers' notice, the year's first text.
        const std::vector<std::string> rows = s.screenRows();
        for (int y = 1; y <= 50; ++y) {
            if (rows[y - 1] != "  Twój lud tuła się po Świecie...") continue;
            for (int x = 3; x <= 33; ++x) wanderColours += std::to_string(screen().at(x, y).attr & 15);
        }
        s.pushLine("");
    });
    g.enter(1).key('k').enter(2).key('0');
    g.line("n").enter();
    scriptRandomOutputs({outputFor(10, 0)});
    PKONIEC();
    EXPECT_TRUE(g.allStepsUsed());
    EXPECT_EQ(IC, '3');
    const std::vector<std::string> expected = {
        "  Wszystkie postacie wybrane...",
        "  Czy chcesz kontynułować grę ?  (T/N)",
        "",
        "  (Jeśli chcesz zapisać stan gry wybierz >t<",
        "   a następnie zakończ ew.grę przez >k<.)",
    };
    auto at = std::search(offer.begin(), offer.end(), expected.begin(), expected.end());
    EXPECT_NE(at, offer.end());
    EXPECT_EQ(wanderColours, std::string(31, '7'));
}

TEST(Farewell, TenEndings) {
    const std::string quotation = cp852::toUtf8(kQuotations[0].lines[0]);
    const std::vector<std::string> expected = {
        " Naciśnij Enter...",
        " To już jest koniec ... Naciśnij Enter...",
        cp852::toUtf8(kFarewellJokeLine),
        " Koniec i bomba... Naciśnij Enter...",
        cp852::toUtf8(kFarewellContactLine),
    };
    for (std::uint32_t draw = 0; draw < 10; ++draw) {
        GameScript g;
        resetGameState();
        scriptRandomOutputs({outputFor(10, draw), outputFor(kQuotationCount, 0)});
        g.enter();
        sayFarewell();
        EXPECT_EQ(J, draw);
        if (draw < 5) {
            EXPECT_EQ(g.row(3), expected[draw]) << draw;
        } else {
            EXPECT_EQ(g.row(4), quotation) << draw;
            EXPECT_TRUE(g.screenShows("  naciśnij Enter...")) << draw;
        }
        EXPECT_TRUE(g.allStepsUsed());
    }
}

// ---- The pages of the results, as the players see them at each line read ----

namespace pages {

struct ShownRow {
    std::string text;  // UTF-8
    int colour;        // text colour of its characters; -1 where the row holds none
};

struct Page {
    std::vector<ShownRow> rows;  // screen rows 1..50
    std::string answer;          // the line typed at this read
    bool checked;                // false: a read of another screen (the save's slot list)
};

// The results write line after line into the whole screen and scroll in it; this follows
// what stands on screen at each read.
class ExpectedPages {
public:
    explicit ExpectedPages(int colour) : colour_(colour) {}
    void colour(int c) { colour_ = c; }
    int colour() const { return colour_; }
    void line(const std::string& utf8) { written_.push_back({utf8, utf8.empty() ? -1 : colour_}); }
    void empty(int count = 1) {
        for (int k = 0; k < count; ++k) line("");
    }
    void read(const std::string& answer = "") {
        pages_.push_back({shown(), answer, true});
        line(answer);
    }
    void readElsewhere(const std::string& answer) { pages_.push_back({{}, answer, false}); }
    void clear() { written_.clear(); }
    const std::vector<Page>& pages() const { return pages_; }

private:
    std::vector<ShownRow> shown() const {
        // The cursor waits on the row after the last line; once it would pass row 50 the
        // screen has scrolled and row 50 is that empty cursor row.
        const std::size_t n = written_.size();
        const std::size_t first = n + 1 > 50 ? n + 1 - 50 : 0;
        std::vector<ShownRow> rows;
        for (std::size_t k = first; k < n; ++k) rows.push_back(written_[k]);
        while (rows.size() < 50) rows.push_back({"", -1});
        return rows;
    }
    int colour_;
    std::vector<ShownRow> written_;
    std::vector<Page> pages_;
};

std::string withoutTrailingBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The first difference between the screen and the expected page, or "" when they agree.
std::string differenceFrom(const Page& page) {
    for (int y = 1; y <= 50; ++y) {
        const ShownRow& want = page.rows[y - 1];
        const std::string shownText = screen().rowUtf8(y);
        if (shownText != withoutTrailingBlanks(want.text))
            return "row " + std::to_string(y) + ": \"" + shownText + "\", expected \"" + want.text + "\"";
        for (int x = 1; x <= 80; ++x) {
            const Cell& c = screen().at(x, y);
            if (((c.attr >> 4) & 7) != 0) return "row " + std::to_string(y) + ": background not black";
            if (c.ch != ' ' && want.colour >= 0 && (c.attr & 15) != want.colour)
                return "row " + std::to_string(y) + " column " + std::to_string(x) + ": colour " +
                       std::to_string(c.attr & 15) + ", expected " + std::to_string(want.colour);
        }
    }
    return "";
}

struct Person {
    WORD number;
    std::string name;  // UTF-8
};

// The persons of the roster, in roster order: those whose value in the given field is above 500,
// and those whose value is 1..500.
void rosterByValue(WORD SLAWA::*field, std::vector<Person>& great, std::vector<Person>& lesser) {
    for (WORD k = 1; k <= 1322; ++k) {
        SLAWA s{};
        if (!PRZYPISZDANE(k, s)) continue;
        Person p{k, cp852::toUtf8(s.NAZWA.view())};
        if (s.*field > 500) great.push_back(p);
        else if (s.*field > 0) lesser.push_back(p);
    }
}

struct Player {
    const char* name;
    LONGWORD points;
    WORD started, great;
    LONGWORD area;
    const char* areaShown;  // percentage of the world, category 9
};

struct Case {
    const char* title;
    BYTE category;
    const char* categoryName;
    std::vector<Player> players;
    WORD rounds, round;
    BYTE forgottenOn;
    char ic;
    BYTE savePossible;
    int takenGreat;   // this many great persons of the category taken, in turn by the players
    int drawnMarked;  // of the great persons left, every this-th drawn and not taken (0: none)
    WORD regions;
    const char* regionsShown;
    LONGWORD reports;
    std::vector<std::string> saveAnswers;  // at the save offer; after "t" the slot list gets "0"
    WORD best;
    const char* bestShown;  // the best nine's average
};

}  // namespace pages

TEST(ResultsPages, EveryLineReadShowsItsPageInItsColours) {
    using namespace pages;
    const std::vector<Case> cases = {
        {"category 2, every round played",
         2, "Uczeni i wynalazcy",
         {{"Ala", 12345, 3, 19, 0, ""}, {"Ola", 678, 2, 18, 0, ""}},
         30, 30, 1, '1', 0, 37, 3, 0, "", 0, {}, 4100, "455.55556"},
        {"category 2, only the last player took great persons",
         2, "Uczeni i wynalazcy",
         {{"Ala", 300, 2, 0, 0, ""}, {"Ola", 900, 1, 1, 0, ""}},
         30, 30, 0, '1', 0, 1, 0, 0, "", 0, {}, 4100, "455.55556"},
        {"category 2, six players, the sixth took great persons",
         2, "Uczeni i wynalazcy",
         {{"Ala", 100, 1, 1, 0, ""}, {"Ola", 200, 1, 1, 0, ""}, {"Komputer", 300, 1, 1, 0, ""},
          {"Ewa", 400, 1, 1, 0, ""}, {"Jan", 500, 1, 1, 0, ""}, {"Zenon", 600, 25, 2, 0, ""}},
         30, 30, 0, '1', 0, 7, 0, 0, "", 0, {}, 4100, "455.55556"},
        {"category 9, every round played, no going on",
         9, "Velkar Świata",
         {{"Ala", 5000, 4, 1, 40, "1.471"}, {"Ola", 4000, 3, 1, 0, ""}, {"Komputer", 3000, 3, 1, 7, "0.257"}},
         30, 30, 0, '1', 0, 3, 0, 100, "3.678", 12, {}, 9000, "1000.00000"},
        {"category 9, ended with k and saved",
         9, "Velkar Świata",
         {{"Ala", 10, 1, 0, 1500, "55.167"}, {"Ola", 20, 1, 0, 1219, "44.833"}},
         30, 4, 1, '3', 1, 0, 0, 2719, "100.000", 3, {"x", "t"}, 4100, "455.55556"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        GameScript g;
        resetGameState();
        LICZBAGRACZY = static_cast<BYTE>(c.players.size());
        for (std::size_t k = 0; k < c.players.size(); ++k) {
            DANEGRACZA& p = GRACZ[k + 1];
            p.IMIE = cp852::fromUtf8(c.players[k].name);
            p.PUNKTY = c.players[k].points;
            p.IRAZYZACZYNAL = c.players[k].started;
            p.ITRAFILWIELKICH = c.players[k].great;
            p.OBSZAR = c.players[k].area;
        }
        GRACZ[3].CCK = 2;
        KATEGORIA = c.category;
        KATEGORIANAZWA = cp852::fromUtf8(c.categoryName);
        MAXTUR = c.rounds;
        RUNDA = c.round;
        DACZAPOMNIANYCH = c.forgottenOn;
        IC = c.ic;
        SAVEMOZLIWY = c.savePossible;
        GRANICASWIATA = c.regions;
        NRRAPORTU = c.reports;
        THEBEST = c.best;
        THEWORST = 10;
        for (int k = 1; k <= 9; ++k) {
            BEST[k] = "Najlepszy " + std::to_string(k);
            WORST[k] = "Najgorszy " + std::to_string(k);
        }

        std::vector<Person> great, lesser;
        rosterByValue(c.category == 9 ? &SLAWA::RANGA : &SLAWA::UIW, great, lesser);
        ASSERT_GT(great.size(), static_cast<std::size_t>(c.takenGreat) + 40);
        ASSERT_GE(lesser.size(), 2u);
        const int playerCount = static_cast<int>(c.players.size());
        std::vector<std::pair<Person, int>> taken;  // in roster order, with the taker
        for (int k = 0; k < c.takenGreat; ++k) {
            const int taker = playerCount - k % playerCount;
            JUZBYLI[great[k].number] = static_cast<BYTE>(taker);
            taken.push_back({great[k], taker});
        }
        std::vector<Person> forgotten(great.begin() + c.takenGreat, great.end());
        for (std::size_t k = 0; c.drawnMarked > 0 && k < forgotten.size(); k += c.drawnMarked)
            JUZBYLI[forgotten[k].number] = 10;
        // Neither list shows these: persons not great in the category, a number without a person.
        JUZBYLI[lesser[0].number] = 1;
        JUZBYLI[lesser[1].number] = 10;
        JUZBYLI[1185] = 2;

        // What the players should see, step by step.
        ExpectedPages e(11);  // the results keep the colour they are called in until they set one
        e.empty();
        e.line("  Wyniki :");
        e.empty();
        for (int n = 1; n <= playerCount; ++n) {
            const Player& p = c.players[n - 1];
            e.colour(n);
            e.line(std::string("  ") + p.name + " : " + std::to_string(p.points) + "  ");
        }
        e.empty(2);
        e.colour(8);
        e.line("  Ile razy zaczynali rundę gracze :");
        for (int n = 1; n <= playerCount; ++n) {
            e.colour(n);
            e.line(std::string("  ") + c.players[n - 1].name + " : " + std::to_string(c.players[n - 1].started));
        }
        e.empty(2);
        e.colour(8);
        e.line("  Ilość trafionych wybitnych postaci w kategorii :");
        int greatSum = 0;
        for (int n = 1; n <= playerCount; ++n) {
            e.colour(n);
            e.line(std::string("  ") + c.players[n - 1].name + " : " + std::to_string(c.players[n - 1].great));
            greatSum += c.players[n - 1].great;
        }
        e.empty(2);
        e.colour(7);
        e.line(" naciśnij Enter");
        e.read();

        e.line(std::string(" najlepsi trafieni w kategorii \"") + c.categoryName + "\" :");
        e.empty();
        if (greatSum == 0) {
            e.empty();
            e.line(" brak");
        }
        int listed = 1;
        for (const auto& [person, taker] : taken) {
            e.colour(taker);
            e.line(" " + std::to_string(listed) + "> " + person.name);
            ++listed;
            if (listed % 36 == 0) {
                e.empty();
                e.line(" naciśnij Enter...");
                e.read();
            }
        }
        e.empty();
        e.line("  Naciśnij Enter");
        e.read();

        e.empty(2);
        e.line(std::string("  Najlepsza średnia 9 wylosowanych postaci : ") + c.bestShown);
        e.empty();
        for (int k = 1; k <= 9; ++k) e.line("  " + std::to_string(k) + "> Najlepszy " + std::to_string(k));
        e.empty(2);
        e.line(" Naciśnij Enter");
        e.read();
        e.empty(2);
        e.line("  Najgorsza średnia 9 wylosowanych postaci : 1.11111");
        e.empty();
        for (int k = 1; k <= 9; ++k) e.line("  " + std::to_string(k) + "> Najgorszy " + std::to_string(k));
        e.empty(2);
        e.line(" Naciśnij Enter");
        e.read();

        if (c.forgottenOn == 1 && c.round == c.rounds) {
            e.colour(8);
            e.empty();
            e.line(std::string(" zapomnieni,nie wybrani w kategorii \"") + c.categoryName + "\" :");
            e.empty();
            for (std::size_t k = 0; k < forgotten.size(); ++k) {
                e.line(" " + std::to_string(k + 1) + "> " + forgotten[k].name);
                if ((k + 1) % 36 == 0) {
                    e.empty();
                    e.line("  naciśnij Enter...");
                    e.read();
                }
            }
        }
        if (c.category == 9) {
            if (c.ic != '3') {
                e.empty();
                e.line("  Wszystkie postacie wybrane...");
                e.line("  Czy chcesz kontynułować grę ?  (T/N)");
                e.empty();
                e.line("  (Jeśli chcesz zapisać stan gry wybierz >t<");
                e.line("   a następnie zakończ ew.grę przez >k<.)");
                e.read("n");
            }
            e.empty(2);
            e.line(" Procent odkrytego Świata : ");
            e.line(std::string("  Wszyscy : ") + c.regionsShown + " %");
            e.empty();
            e.line(" Procent posiadanego terytorium :");
            for (const Player& p : c.players)
                e.line(std::string(" ") + p.name + " : " + (p.area > 0 ? p.areaShown : "0") + " %");
            e.empty();
            e.line(" Ilość raportów : " + std::to_string(c.reports));
            if (c.savePossible == 1) {
                for (const std::string& answer : c.saveAnswers) {
                    e.empty();
                    e.line(" Czy chcesz zapisać grę ? (t/n)");
                    e.read(answer);
                }
                e.readElsewhere("0");  // the slot list: no slot, nothing written
                e.clear();
                e.colour(9);
            }
        }
        e.empty(2);
        e.line(" Naciśnij Enter...");  // the farewell's draw 0
        e.read();

        int readNumber = 0;
        for (const Page& page : e.pages()) {
            g.step([&page, &readNumber](GameScript& s) {
                ++readNumber;
                if (page.checked) {
                    const std::string difference = differenceFrom(page);
                    EXPECT_EQ(difference, "") << "at read " << readNumber << "\n" << screen().dump();
                }
                s.pushLine(page.answer);
            });
        }
        textColor(11);
        scriptRandomOutputs({outputFor(10, 0)});
        startDrawLog();
        EXPECT_NO_THROW(PKONIEC());
        EXPECT_EQ(takeDrawLog(), (std::vector<DrawRecord>{{DrawRecord::Below32, 10}}));
        EXPECT_TRUE(g.allStepsUsed()) << readNumber << " of " << e.pages().size() << " reads";
        EXPECT_EQ(g.pendingKeys(), 0u);
        EXPECT_EQ(IC, '3');
    }
}

}  // namespace
