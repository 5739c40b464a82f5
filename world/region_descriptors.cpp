/*
 * Finds a descriptor's field in a region record and stores a code together with its text, so the
 * two stay in agreement.
 */
#include "world/region_descriptors.h"

#include <cassert>

POGODA& descriptorOf(DANEPOLA& region, Descriptor d) {
    switch (d) {
    case Descriptor::TEREN: return region.TEREN;
    case Descriptor::TEMPERATURA: return region.TEMPERATURA;
    case Descriptor::MORZE: return region.MORZE;
    case Descriptor::RZEKI: return region.RZEKI;
    case Descriptor::WODAPODZIEMNA: return region.WODAPODZIEMNA;
    case Descriptor::OPADY: break;
    }
    // OPADY, and any value outside the six enumerators, lands on the rainfall field.
    return region.OPADY;
}

const POGODA& descriptorOf(const DANEPOLA& region, Descriptor d) {
    // Reuses the mutable overload, and the result is made const again.
    return descriptorOf(const_cast<DANEPOLA&>(region), d);
}

void setDescriptor(POGODA& p, Descriptor d, BYTE kod) {
    assert(kod >= 1 && kod <= descriptorHighestCode(d));
    p.NAZWA = descriptorText(d, kod);
    p.KOD = kod;
}
