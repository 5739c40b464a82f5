// Codes of the world overview's layers.
#include "world/map_layers.h"

#include "economy/economy.h"
#include "shell/game_state.h"

namespace {

unsigned char lowerLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

// Deposits in the order of positions 8..20 of the codes, with the mark each one shows.
struct Deposit {
    double DANEPOLA::*reserve;
    char mark;
};
constexpr Deposit kDeposits[] = {
    {&DANEPOLA::ZASURANU, '*'},    {&DANEPOLA::ZASMZZ, '#'},     {&DANEPOLA::ZASKAMIENIE, '$'},
    {&DANEPOLA::ZASWEGLA, 'w'},    {&DANEPOLA::ZASMIEDZI, 'm'},  {&DANEPOLA::ZASROPY, 'R'},
    {&DANEPOLA::ZASSREBRA, 's'},   {&DANEPOLA::ZASZLOTA, 'z'},   {&DANEPOLA::ZASGAZU, 'g'},
    {&DANEPOLA::ZASCYNY, 'c'},     {&DANEPOLA::ZASCYNKU, 'y'},   {&DANEPOLA::ZASOLOWIU, 'o'},
    {&DANEPOLA::ZASPLATYNY, 'p'},
};
static_assert(7 + std::size(kDeposits) == kLayerCount);

}  // namespace

int layerOfKey(unsigned char key) {
    const std::size_t at = kLayerKeys.find(static_cast<char>(lowerLetter(key)));
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

char soilCode(double soil) {
    // Bands of 30 above 20, open below and closed above.
    static constexpr std::string_view kCodes = "0123456789ABC";
    for (std::size_t k = 0; k < kCodes.size(); ++k)
        if (soil <= 20.0 + 30.0 * k) return kCodes[k];
    return 'D';
}

char bonusCode(BYTE bonuses) {
    if (bonuses == 0) return ' ';
    if (bonuses <= 9) return static_cast<char>('0' + bonuses);
    if (bonuses <= 18) return static_cast<char>('A' + bonuses - 10);
    return 'J';
}

char populationCode(INT64 p) {
    // Bands open below and closed above; the letters T and s are not used.
    if (p <= 0) return ' ';
    if (p <= 50) return '0';
    if (p <= 100) return '1';
    if (p <= 1000) return "23456789A"[(p - 101) / 100];
    if (p <= 10000) return "BCDEFGHIJ"[(p - 1001) / 1000];
    if (p <= 100000) return "KLMNOPQRS"[(p - 10001) / 10000];
    if (p <= 200000) return 'U';
    if (p <= 1000000) return "VWXYZabc"[(p - 200001) / 100000];
    if (p <= 23000000) return "defghijklmnopqrtuvwxyz"[(p - 1000001) / 1000000];
    if (p <= 28000000) return "%^*/["[(p - 23000001) / 1000000];
    return '#';
}

char happinessCode(double s, bool settled) {
    static constexpr std::string_view kCodes = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";  // from 10, by 10
    if (s <= -100.0) return '!';
    if (s < 0.0) return '-';
    if (s < 10.0) return settled ? '0' : ' ';
    for (std::size_t k = 0; k < kCodes.size(); ++k)
        if (s < 20.0 + 10.0 * k) return kCodes[k];
    return ')';
}

char airCode(double z) {
    // From 50, bands of 50 closed below; w is not used.
    static constexpr std::string_view kCodes =
        "23456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvxyz";
    static_assert(kCodes.size() * 50 + 50 == 3000);
    if (z == 0.0) return ' ';
    // A small negative residue the yearly decay can leave counts as the least pollution.
    if (z < 10.0) return '0';
    if (z < 50.0) return '1';
    for (std::size_t k = 0; k < kCodes.size(); ++k)
        if (z < 100.0 + 50.0 * k) return kCodes[k];
    return '!';
}

char waterCode(bool settled, LONGWORD supply, LONGWORD demand) {
    if (!settled) return ' ';
    const INT64 surplus = static_cast<INT64>(supply) - static_cast<INT64>(demand);
    if (surplus >= 1000) return 'A';
    if (surplus >= 500) return 'B';
    if (surplus >= 100) return 'C';
    if (surplus > 0) return 'D';
    if (surplus == 0) return 'E';
    return '!';
}

char powerCode(bool electrified, double e) {
    // From 5, bands of 5 closed below; 60 to below 65 shares C with the band under it, so
    // that the code never promises more supply than there is.
    static constexpr std::string_view kCodes = "23456789ABCCDEFGHIJ";
    static_assert(kCodes.size() * 5 + 5 == 100);
    if (!electrified) return ' ';
    if (e <= 0.0) return '0';
    if (e < 5.0) return '1';
    for (std::size_t k = 0; k < kCodes.size(); ++k)
        if (e < 10.0 + 5.0 * k) return kCodes[k];
    return 'K';
}

char depositCode(double reserve, char mark) { return reserve > 0.0 ? mark : ' '; }

std::string regionLayerCodes(WORD NRM) {
    const DANEPOLA& r = MAPA[NRM];
    const bool settled = r.OSADA > 0;
    std::string codes;
    codes.reserve(25);
    codes += soilCode(r.WARUNKIGLEBOWE);
    codes += bonusCode(ILOSCBONUSOWPOLA(NRM));
    codes += populationCode(r.LUDNOSCREGIONU);
    codes += happinessCode(SZCZESCIEREGION(NRM), settled);
    codes += airCode(r.ZANPOWIETRZA);
    codes += settled ? waterCode(true, WODAREGION(NRM), WODAREGIONZAP(NRM)) : ' ';
    codes += powerCode(r.ELEKTRYFIKACJA > 0, r.CVB);
    for (const Deposit& d : kDeposits) codes += depositCode(r.*d.reserve, d.mark);
    codes.append(5, ' ');
    return codes;
}

void computeLayerCodes() {
    for (WORD n = 1; n <= GRANICASWIATA; ++n) {
        C = n;  // the overview's region loop runs on the shared cursor, which the save carries
        MAPA[n].OPISDODATKOWY = regionLayerCodes(n);
    }
}
