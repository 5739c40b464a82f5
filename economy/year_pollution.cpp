// Stage 19 of the walk: the garbage of a populated own region, then its air pollution: the
// burden of people, garbage and the nation's transport, less what nature and care take back.
#include <cstddef>
#include <limits>

#include "economy/economy.h"
#include "economy/year_stages.h"
#include "economy/young_forest.h"
#include "shell/game_state.h"

namespace {

// The young-forest slots (2 KB, read last) are asked of memory now, to arrive while the
// garbage is summed; it changes nothing but the wait.
template <class Slots>
void fetchAhead(const Slots& slots) {
    constexpr std::size_t kLine = 64;
    const char* bytes = reinterpret_cast<const char*>(slots.begin());
    for (std::size_t at = 0; at < sizeof slots; at += kLine) __builtin_prefetch(bytes + at);
    __builtin_prefetch(bytes + sizeof slots - 1);
}

// The region's pollution after one step, kept as the stored 64-bit value before the next.
void add(double& air, long double change) { air = static_cast<double>(air + change); }

}  // namespace

void garbageAndPollutionStage(YearContext&, WORD c) {
    DANEPOLA& r = MAPA[c];
    if (r.LUDNOSCREGIONU <= 0) return;
    fetchAhead(r.MLODYLAS);
    OGARNIJSMIECI(c);
    const DANEGRACZA& g = GRACZ[I];
    if (g.LUDNOSC <= 0) return;

    double& air = r.ZANPOWIETRZA;
    // The region's share of the nation's transport: its people against the nation's.
    const long double share = static_cast<long double>(g.LUDNOSC) / static_cast<long double>(r.LUDNOSCREGIONU);

    add(air, 0.0005L * r.LUDNOSCREGIONU);
    add(air, 0.0035L * r.SMIECI);
    const long double landfills = 3000.0L * r.NWYSYPISKA + 1000.0L * r.WYSYPISKA;
    if (r.SMIECI > landfills) add(air, 0.02L * (r.SMIECI - landfills));
    constexpr QWORD kMax = std::numeric_limits<QWORD>::max();
    const QWORD planes = g.SAMOLOTY > kMax / 20 ? kMax : 20 * g.SAMOLOTY;
    const QWORD regions = g.OBSZAR == kMax ? kMax : g.OBSZAR + 1;
    add(air, static_cast<long double>(planes) / static_cast<long double>(regions));
    add(air, 0.5L * g.SAMOCHODY / share);
    add(air, 3.0L * g.STATKIPAROWCE / share);
    add(air, 2.0L * g.STATKINOWOCZESNE / share);
    if (r.KOLEJ > 0) add(air, 1.0L + 1.2L * g.POCIAGI / share);
    add(air, -(7.7L * g.EKOLOGIA + 0.4L));
    add(air, -2.758L * r.TERENLESNY);
    add(air, -2.29L * r.MAXPORTY);
    add(air, -0.44L * r.OBSZARBUDOWY);
    add(air, -0.79L * r.PARKI);
    add(air, -0.001L * PLUCASWIATA());
    noteYoungForestBlocks(c, forEachYoungForest(r.MLODYLAS, [&](WORD, WORD age) { add(air, -0.154L * age); }));
    if (air < 0) air = 0;
}
