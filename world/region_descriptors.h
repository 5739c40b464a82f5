// The six climate descriptors of a region: for each kind, the text shown for each code.
// The code orders the values from least to most; text and code of a descriptor always agree.
#pragma once
#include <array>
#include <string_view>

#include "console/cp852.h"
#include "world/region_record.h"

enum class Descriptor { TEREN, TEMPERATURA, MORZE, RZEKI, WODAPODZIEMNA, OPADY };
inline constexpr int kDescriptorKinds = 6;
inline constexpr int kDescriptorMaxCode = 8;

// kDescriptorTexts[kind][code]; code 0 and codes past a kind's last are empty.
inline constexpr std::array<std::array<std::string_view, kDescriptorMaxCode + 1>, kDescriptorKinds>
    kDescriptorTexts{{
        {"", "depresje"_cp, "równiny"_cp, "pagórki"_cp, "wzgórza"_cp, "góry"_cp, "góry wysokie"_cp, "lądolód"_cp, ""},
        {"", "wybitnie zimno"_cp, "bardzo zimno"_cp, "zimno"_cp, "umiarkowanie"_cp, "ciepło"_cp, "bardzo ciepło"_cp, "wybitnie ciepło"_cp, ""},
        {"", "szeroki dostęp"_cp, "dostęp"_cp, "blisko"_cp, "średnio daleko"_cp, "daleko"_cp, "bardzo daleko"_cp, "wybitnie daleko"_cp, ""},
        {"", "brak"_cp, "wybitnie mało"_cp, "bardzo mało"_cp, "mało"_cp, "średnio"_cp, "dużo"_cp, "bardzo dużo"_cp, "wybitnie dużo"_cp},
        {"", "brak"_cp, "wybitnie mało"_cp, "bardzo mało"_cp, "mało"_cp, "średnio"_cp, "dużo"_cp, "bardzo dużo"_cp, "wybitnie dużo"_cp},
        {"", "brak"_cp, "wybitnie mało"_cp, "bardzo mało"_cp, "mało"_cp, "średnie"_cp, "duże"_cp, "bardzo duże"_cp, "wybitnie duże"_cp},
    }};

// Terrain, temperature and sea run to code 7; rivers, groundwater and rainfall to 8.
constexpr int descriptorHighestCode(Descriptor d) {
    return d == Descriptor::TEREN || d == Descriptor::TEMPERATURA || d == Descriptor::MORZE ? 7 : 8;
}

// The text of a code, empty for a code the kind does not have.
constexpr std::string_view descriptorText(Descriptor d, int kod) {
    if (kod < 1 || kod > descriptorHighestCode(d)) return {};
    return kDescriptorTexts[static_cast<int>(d)][kod];
}

// The descriptor of that kind in a region record.
POGODA& descriptorOf(DANEPOLA& region, Descriptor d);
const POGODA& descriptorOf(const DANEPOLA& region, Descriptor d);

// Stores code kod and its text; kod must be a code of the kind.
void setDescriptor(POGODA& p, Descriptor d, BYTE kod);
