// The details of a new region that follow from its climate: areas, forest, soil, water,
// shipyard and port slots, defensiveness, natural bonuses and mineral deposits.
#include "console/console.h"
#include "shell/game_state.h"
#include "world/region_creation.h"

namespace {

// Water yield per area unit of each code (index 1..8) of sea, rivers, rainfall, groundwater.
constexpr long double kSeaWater[] = {0, 1.0L, 0.25L, 0.05L, 0, 0, 0, 0, 0};
// Each table is indexed by the code itself, with slot 0 unused. Sea code 1 with rivers, rainfall
// and groundwater at 8 gives 1.0 + 1.5 + 0.85 + 2.0 = 5.35 before the random part.
constexpr long double kRiverWater[] = {0, 0, 0.1L, 0.2L, 0.4L, 0.65L, 0.9L, 1.25L, 1.5L};
constexpr long double kRainfallWater[] = {0, 0, 0.05L, 0.1L, 0.1L, 0.25L, 0.45L, 0.65L, 0.85L};
constexpr long double kGroundwaterWater[] = {0, 0, 0.05L, 0.1L, 0.2L, 0.4L, 0.9L, 1.4L, 2.0L};

// Soil penalties of each code (index 1..8).
constexpr int kRiverSoilPenalty[] = {0, 13, 10, 6, 0, 0, 0, 4, 0};
constexpr int kRainfallSoilPenalty[] = {0, 25, 20, 15, 10, 0, 0, 18, 0};
constexpr int kGroundwaterSoilPenalty[] = {0, 15, 12, 10, 0, 0, 0, 0, 0};
// The temperature and terrain tables stop at index 7, their highest code. Terrain code 7, the ice
// sheet, takes 115 off the soil.
constexpr int kTemperatureSoilPenalty[] = {0, 60, 50, 40, 0, 0, 20, 45};
constexpr int kTerrainSoilPenalty[] = {0, 0, 0, 0, 0, 0, 25, 115};

// A mineral deposit: its own draw c := random(50) hits within [hitLow, hitHigh]; the reserve is
// random(bound) + 500, plus a second random(bound) for oil and gas.
struct DepositDraw {
    int bonus;
    double DANEPOLA::*reserve;
    // hitLow..hitHigh is compared with a draw of 0..49, so a width of 5 hits in 5 of 50 draws, and
    // coal's 21..27 hits in 7.
    WORD hitLow;
    WORD hitHigh;
    // With a bound of 25000 and two draws, oil or gas ends up between 500 and 50498. With one
    // draw, coal ends up between 500 and 70499.
    LONGWORD bound;
    bool twoDraws;
};

// Oil and gas are drawn for every region, the ice sheet included.
constexpr DepositDraw kOilAndGas[] = {
    {33, &DANEPOLA::ZASROPY, 0, 4, 25000, true},
    {34, &DANEPOLA::ZASGAZU, 11, 15, 25000, true},
};

// Drawn only off the ice sheet, all twelve, in this order.
constexpr DepositDraw kMinerals[] = {
    {35, &DANEPOLA::ZASWEGLA, 21, 27, 70000, false},
    {36, &DANEPOLA::ZASZELAZA, 31, 37, 60000, false},
    {37, &DANEPOLA::ZASMIEDZI, 0, 4, 50000, false},
    {38, &DANEPOLA::ZASOLOWIU, 0, 4, 50000, false},
    {39, &DANEPOLA::ZASCYNKU, 0, 4, 50000, false},
    {40, &DANEPOLA::ZASCYNY, 0, 4, 50000, false},
    {41, &DANEPOLA::ZASZLOTA, 0, 4, 50000, false},
    {42, &DANEPOLA::ZASSREBRA, 0, 4, 50000, false},
    {43, &DANEPOLA::ZASPLATYNY, 0, 4, 40000, false},
    {44, &DANEPOLA::ZASKAMIENIE, 0, 3, 40000, false},
    {45, &DANEPOLA::ZASMZZ, 0, 2, 40000, false},
    {46, &DANEPOLA::ZASURANU, 0, 2, 40000, false},
};

// Every deposit uses one random(50) draw even when it misses, and a hit uses one or two more, so
// the order of the tables fixes every draw that follows.
void drawDeposit(DANEPOLA& region, const DepositDraw& d) {
    WORD c = static_cast<WORD>(randomBelow(50));
    // A miss leaves the bonus flag and the reserve as they were.
    if (c < d.hitLow || c > d.hitHigh) return;
    region.BONUSY[d.bonus] = 1;
    // The draws are taken one after the other, first to last.
    long double reserve = randomBelow(d.bound);
    reserve += 500;
    if (d.twoDraws) reserve += randomBelow(d.bound);
    region.*d.reserve = static_cast<double>(reserve);
}

// A draw of 0..n-1 as a whole number of 64 bits; a bound of 0 or below gives 0.
WORD drawBelow64(long long bound) { return static_cast<WORD>(randomBelow64(bound)); }

}  // namespace

// Returns null for any number outside 33..46, the only bonuses these two tables hold.
double DANEPOLA::*depositReserve(int bonus) {
    for (const DepositDraw& d : kOilAndGas)
        if (d.bonus == bonus) return d.reserve;
    for (const DepositDraw& d : kMinerals)
        if (d.bonus == bonus) return d.reserve;
    return nullptr;
}

// Reads the six climate codes that KLIMATISUROWCE has just stored, so it must run after them. Each
// section below takes its draws in a fixed order, and reordering them changes every region a given
// generator state produces.
void LOSUJSZCZEGOLYREGIONU() {
    DANEPOLA& region = MAPA[GRANICASWIATA];
    const int T = region.TEREN.KOD;
    const int Tm = region.TEMPERATURA.KOD;
    const int M = region.MORZE.KOD;
    const int R = region.RZEKI.KOD;
    const int O = region.OPADY.KOD;
    const int G = region.WODAPODZIEMNA.KOD;
    const bool iceSheet = region.TEREN.NAZWA == "lądolód"_cp;
    const bool highMountains = region.TEREN.NAZWA == "góry wysokie"_cp;
    const bool mountains = region.TEREN.NAZWA == "góry"_cp;

    // Area and inaccessible area.
    region.OBSZARREGIONU = static_cast<WORD>(randomBelow(1000) + 1000);
    // A is between 1000 and 1999.
    const WORD A = region.OBSZARREGIONU;
    // Starts from the stored value. At most one of the three terrain cases can match, because
    // their names differ: mountains with A = 1500 draw 0..824 and add 250.
    long long inaccessible = region.OBSZARNIEDOSTEPNY;
    if (iceSheet) inaccessible = drawBelow64(roundHalfEven(A * 0.7L)) + 400;
    if (highMountains) inaccessible = drawBelow64(roundHalfEven(A * 0.85L)) + 600;
    if (mountains) inaccessible = drawBelow64(roundHalfEven(A * 0.55L)) + 250;
    // Every region gets another 2..102 units of inaccessible area.
    inaccessible += randomBelow(101) + 2;
    // When the sum passes the area, for example high mountains with A = 1000 reaching 1300, the
    // whole region becomes inaccessible and nothing is left to build on.
    if (A >= inaccessible) {
        region.OBSZARNIEDOSTEPNY = static_cast<WORD>(inaccessible);
        region.OBSZARBUDOWY = static_cast<WORD>(A - inaccessible);
    } else {
        region.OBSZARNIEDOSTEPNY = A;
        region.OBSZARBUDOWY = 0;
    }

    // Forest: by temperature, then thinned by ice and drought, thickened by rain.
    long long F = 0;
    // Forest is first drawn against the whole area and only later clamped to what is left to build
    // on.
    if (Tm >= 2 && Tm <= 4) F = randomBelow(A);
    else if (Tm == 5) F = drawBelow64(roundHalfEven(A * 0.6L));
    else if (Tm == 6) F = drawBelow64(roundHalfEven(A * 0.4L));
    else if (Tm == 1 || Tm == 7) F = drawBelow64(roundHalfEven(A * 0.12L));
    // The ice sheet still takes its forest draw before dropping it, which keeps the sequence of
    // draws unchanged.
    if (iceSheet) F = 0;
    // Drought and dry ground both divide the forest: rainfall 1 with groundwater 1 leaves F/25/20,
    // and each step is rounded half to even.
    if (O == 1) F = roundHalfEven(F / 25.0L);
    if (O == 2) F = roundHalfEven(F / 15.0L);
    if (G == 1) F = roundHalfEven(F / 20.0L);
    if (G == 2) F = roundHalfEven(F / 10.0L);
    // Heavy rain multiplies after the thinning, so rainfall 6..8 can combine with groundwater 1 or
    // 2.
    if (O == 6 || O == 7 || O == 8) F = roundHalfEven(F * 2.2L);
    // The clamp keeps the subtraction below from going under zero.
    if (F > region.OBSZARBUDOWY) F = region.OBSZARBUDOWY;
    region.TERENLESNY = static_cast<WORD>(F);
    region.OBSZARBUDOWY = static_cast<WORD>(region.OBSZARBUDOWY - F);

    // Soil quality.
    long long soil = 100 - 2 * T * T + M + 5 * R + O * O + 15 * G + 11 * Tm;
    // Example: terrain 2, temperature 4, sea 3, and rivers, rainfall and groundwater at 5 give 100
    // − 8 + 3 + 25 + 25 + 75 + 44 = 264. Every penalty is 0 for these codes.
    soil -= kRiverSoilPenalty[R] + kRainfallSoilPenalty[O] + kGroundwaterSoilPenalty[G] +
            kTemperatureSoilPenalty[Tm] + kTerrainSoilPenalty[T];
    const long long sixth = roundHalfEven(soil / 6.0L);
    const std::uint64_t extra = randomBelow64(sixth);  // drawn even when it cannot count
    // For 264 the sixth is 44, so 0..43 is added. When the sixth is below 1, the draw is
    // discarded.
    if (sixth >= 1) soil += static_cast<long long>(extra);
    if (soil < 0) soil = 0;
    region.WARUNKIGLEBOWE = static_cast<double>(soil);
    // The bonus thresholds below compare against this stored soil value.
    const double W = region.WARUNKIGLEBOWE;

    // Water yield per area unit.
    BYTE PLOSU = static_cast<BYTE>(randomBelow(4) + 1);
    long double water = kSeaWater[M];
    water += kRiverWater[R];
    water += kRainfallWater[O];
    water += kGroundwaterWater[G];
    // PLOSU, between 1 and 4, adds 0.05 to 0.2.
    water += PLOSU * 0.05L;
    region.WODAPOLA = static_cast<double>(water);

    // Shipyard and port slots: the sea first, near the sea also the rivers.
    BYTE shipyards = 0;
    WORD ports = 0;
    // Sea codes 1 and 2 set the slots from the sea alone. Code 3 gives slots only through large
    // rivers.
    if (M == 1) { shipyards = 200; ports = 500; }
    if (M == 2) { shipyards = 100; ports = 210; }
    if (M == 3) {
        if (R == 5) { shipyards = 10; ports = 40; }
        if (R == 6) { shipyards = 15; ports = 65; }
        if (R == 7) { shipyards = 20; ports = 85; }
        if (R == 8) { shipyards = 30; ports = 100; }
    }
    // Rivers 7 and 8 add on top of any sea. Sea 1 with rivers 8 gives 210 shipyards and 510 ports;
    // sea 3 with rivers 8 gives 40 and 110.
    if (R == 7) { shipyards += 5; ports += 5; }
    if (R == 8) { shipyards += 10; ports += 10; }
    region.MAXSTOCZNIE = shipyards;
    region.MAXPORTY = ports;

    // Defensiveness.
    long double defence = 2 * T + R;
    // Example: terrain 5, rivers 3 and forest over half the area give 10 + 3 + 10 + 10 = 33.
    if (F > A / 3.0L) defence += 10;
    if (F > A / 2.0L) defence += 10;
    region.OBRONNOSC = static_cast<double>(defence);

    // Natural bonuses 1..32.
    auto& BONUSY = region.BONUSY;
    WORD C2 = 0;
    // The forest bonuses need forest on more than a quarter of the area.
    if (F > A * 0.25L) {
        if (W > 150) {
            // PLOSU is reused as a counter, since its water value is already stored. Of the 12
            // outcomes, 0..3 give berries or mushrooms, and on soil above 200 so do 4..7. Outcomes
            // 8..11 give nothing.
            for (PLOSU = 1; PLOSU <= 2; ++PLOSU) {
                C2 = static_cast<WORD>(randomBelow(12));
                if (C2 <= 1) BONUSY[1] = 1;
                if (C2 >= 2 && C2 <= 3) BONUSY[2] = 1;
                if (W > 200) {
                    if (C2 >= 4 && C2 <= 5) BONUSY[1] = 1;
                    if (C2 >= 6 && C2 <= 7) BONUSY[2] = 1;
                }
            }
        }
        if (O > 4 && Tm > 4) {
            static constexpr int kTropical[] = {3, 4, 5, 6, 16};
            for (PLOSU = 1; PLOSU <= 5; ++PLOSU) {
                C2 = static_cast<WORD>(randomBelow(15));
                // C2 / 2 maps 0..9 onto the five entries in pairs, so 0–1 gives 3 and 8–9 gives
                // 16. Outcomes 10..14 give nothing.
                if (C2 <= 9) BONUSY[kTropical[C2 / 2]] = 1;
            }
        }
        if (F > A * 0.5L) {
            // Each draw joined by && is taken only when the conditions before it hold, so the
            // number of draws consumed depends on the climate.
            if (randomBelow(15) > 4) BONUSY[17] = 1;
            if (Tm > 4 && randomBelow(10) > 4) BONUSY[18] = 1;
        }
    }
    // Bonus 17 can come from this check as well as from the dense forest one.
    if (Tm > 1 && Tm < 7 && R > 2 && W > 140 && randomBelow(10) < 4) BONUSY[17] = 1;
    if (W > 210 && Tm > 4 && O < 7 && T < 6) {
        static constexpr int kCrops[] = {7, 8, 9, 10, 11, 12};
        for (PLOSU = 1; PLOSU <= 6; ++PLOSU) {
            C2 = static_cast<WORD>(randomBelow(17));
            // Outcomes 0..11 pick one of the six crops in pairs; 12..16 miss.
            if (C2 <= 11) BONUSY[kCrops[C2 / 2]] = 1;
        }
    }
    if (Tm > 4 && O > 5 && randomBelow(10) > 5) BONUSY[13] = 1;
    if (Tm >= 4 && randomBelow(10) > 5) BONUSY[14] = 1;
    if (Tm >= 4 && T < 5 && randomBelow(10) > 5) BONUSY[15] = 1;
    if (T < 7 && M < 3 && randomBelow(10) > 5) BONUSY[19] = 1;
    if (T == 7 && M < 3 && randomBelow(10) < 3) BONUSY[20] = 1;
    if (M == 1 && randomBelow(10) > 4) BONUSY[21] = 1;
    if (M == 2 && randomBelow(7) > 4) BONUSY[21] = 1;
    // random(R) gives 0..R−1, so rivers 6 hit in 1 of 6 draws and rivers 8 in 3 of 8.
    if (R > 5 && randomBelow(static_cast<std::uint32_t>(R)) > 4) BONUSY[21] = 1;
    if (T > 1 && T < 7 && Tm > 1 && Tm < 5) {
        C2 = static_cast<WORD>(randomBelow(10));
        if (C2 <= 1) BONUSY[22] = 1;
        if (C2 >= 2 && C2 <= 3) BONUSY[23] = 1;
    }
    if (Tm > 2 && W > 175 && randomBelow(8) < 3) BONUSY[24] = 1;
    if (Tm > 2 && randomBelow(7) < 2) BONUSY[25] = 1;
    if (Tm > 4 && T < 5 && randomBelow(7) < 2) BONUSY[26] = 1;
    if (Tm > 3 && randomBelow(7) < 2) BONUSY[27] = 1;
    if ((Tm == 4 || Tm == 5) && W > 190 && randomBelow(6) < 2) BONUSY[28] = 1;
    if ((Tm == 5 || Tm == 6) && W > 160 && randomBelow(6) < 2) BONUSY[29] = 1;
    if ((Tm == 5 || Tm == 6) && W > 145 && randomBelow(7) < 2) BONUSY[30] = 1;
    if (Tm >= 3 && Tm <= 6 && W > 180 && R > 2 && randomBelow(6) < 2) BONUSY[31] = 1;
    if (Tm >= 4 && Tm <= 6 && W > 180 && R > 3 && O > 2 && randomBelow(6) < 2) BONUSY[32] = 1;

    // Mineral deposits 33..46.
    for (const DepositDraw& d : kOilAndGas) drawDeposit(region, d);
    // Terrain code 7 is the ice sheet, which gets no minerals.
    if (T < 7)
        for (const DepositDraw& d : kMinerals) drawDeposit(region, d);

    // The last bonuses.
    if (randomBelow(60) < 4) BONUSY[47] = 1;
    // Bonuses 48 and 49 split at temperature 4/5, so a region gets at most one of them.
    if (T < 7 && Tm < 5 && randomBelow(20) < 5) BONUSY[48] = 1;
    if (T < 7 && Tm > 4 && randomBelow(20) < 4) BONUSY[49] = 1;
}
