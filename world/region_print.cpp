// A region's natural description as running text at the cursor.
#include <string_view>

#include "console/console.h"
#include "shell/game_state.h"
#include "world/region_creation.h"
#include "world/world.h"

namespace {

// The printed name of each natural bonus 1..49; a deposit's text is followed by its reserve.
constexpr std::string_view kBonusTexts[kLastNaturalBonus + 1] = {
    "",
    " jagody,"_cp,                    //  1
    " grzyby,"_cp,                    //  2
    " kawa,"_cp,                      //  3
    " kakao,"_cp,                     //  4
    " banany,"_cp,                    //  5
    " cytrusy,"_cp,                   //  6
    " bawelna,"_cp,                   //  7
    " oliwki,"_cp,                    //  8
    " winogrona,"_cp,                 //  9
    " barwniki,"_cp,                  // 10
    " tyton,"_cp,                     // 11
    " trzcina cukrowa,"_cp,           // 12
    " herbata,"_cp,                   // 13
    " przyprawy,"_cp,                 // 14
    " jedwabniki,"_cp,                // 15
    " drzewa egzotyczne,"_cp,         // 16
    " zwierzyna lowna,"_cp,           // 17
    " kauczuk,"_cp,                   // 18
    " bursztyn,"_cp,                  // 19
    " foki/morsy,"_cp,                // 20
    " ryby/owoce morza,"_cp,          // 21
    " owce,"_cp,                      // 22
    " renifery,"_cp,                  // 23
    " lamy,"_cp,                      // 24
    " wielblady,"_cp,                 // 25
    " osly,"_cp,                      // 26
    " kozy,"_cp,                      // 27
    " konie,"_cp,                     // 28
    " slonie,"_cp,                    // 29
    " strusie,"_cp,                   // 30
    " bydlo,"_cp,                     // 31
    " swinie,"_cp,                    // 32
    " ropa : "_cp,                    // 33
    " gaz : "_cp,                     // 34
    " wegiel : "_cp,                  // 35
    " zelazo : "_cp,                  // 36
    " miedz : "_cp,                   // 37
    " olow : "_cp,                    // 38
    " cynk : "_cp,                    // 39
    " cyna : "_cp,                    // 40
    " zloto : "_cp,                   // 41
    " srebro : "_cp,                  // 42
    " platyna : "_cp,                 // 43
    " kamienie szlachetne : "_cp,     // 44
    " mineraly ziem rzadkich : "_cp,  // 45
    " uran : "_cp,                    // 46
    " cuda natury,"_cp,               // 47
    " zwierzeta futerkowe,"_cp,       // 48
    " kadzidla"_cp,                   // 49
};

}  // namespace

// Any k outside 1..49 gets an empty view, the same as slot 0.
std::string_view bonusText(int k) { return k >= 1 && k <= kLastNaturalBonus ? kBonusTexts[k] : ""; }

// Writes at the cursor and sets no window or colour of its own. With CZYKLIMAT 0, as the region
// browser passes, only the bonus list is printed. Any other value first prints the six descriptor
// texts and the split of the area.
void WYPISZBONUSYPOLA(WORD NRM, BYTE CZYKLIMAT) {
    const DANEPOLA& region = MAPA[NRM];
    if (CZYKLIMAT != 0) {
        writeLn(" Klimat :"_cp);
        writeLn(" teren : "_cp, region.TEREN.NAZWA, "  opady : "_cp, region.OPADY.NAZWA,
                "  rzeki/jeziora : "_cp, region.RZEKI.NAZWA);
        writeLn(" woda podziemna : "_cp, region.WODAPODZIEMNA.NAZWA, "  ocean/morze : "_cp,
                region.MORZE.NAZWA);
        writeLn(" temperatura : "_cp, region.TEMPERATURA.NAZWA);
        // Forest and inaccessible area appear beside the total. The buildable area on the next
        // line is what remains after both are taken out.
        writeLn(" obszar regionu : "_cp, region.OBSZARREGIONU, "  lasy : "_cp, region.TERENLESNY,
                "  ob.niedostepny : "_cp, region.OBSZARNIEDOSTEPNY);
        writeLn(" obszar gotowy do zabudowy : "_cp, region.OBSZARBUDOWY);
    }
    writeLn(" bonusy naturalne :"_cp);
    // Bonuses come out in number order on one running line, with no line end after the last. Each
    // text carries its own comma, or a colon for deposits.
    for (int k = 1; k <= kLastNaturalBonus; ++k) {
        // Only a flag of exactly 1 counts.
        if (region.BONUSY[k] != 1) continue;
        write(kBonusTexts[k]);
        // depositReserve finds a field for every bonus from 33 to 46, because the two deposit
        // tables cover exactly that range. The reserve is printed with width 7 and one decimal,
        // followed by a comma.
        if (k >= kFirstDepositBonus && k <= kLastDepositBonus)
            write(realText(region.*depositReserve(k), 7, 1), ","_cp);
    }
}
