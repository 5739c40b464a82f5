/*
 * Looks great persons up in kRoster by roster number. It refuses numbers outside 1..MAXLUDZIE,
 * kRosterEmptyNumber and entries with an empty name. For a found person it copies the fields
 * either into separate variables or into one SLAWA record.
 */
#include "shell/roster.h"

#include "data/roster.h"

bool rosterHasPerson(WORD a) {
    return a >= 1 && a <= MAXLUDZIE && a != kRosterEmptyNumber && !kRoster[a].name.empty();
}

bool PRZYPISZDANE(WORD a, ShortString<58>& NAZWA, WORD& RANGA, WORD& UIW, WORD& PPIW, WORD& FS,
                  WORD& PR, WORD& AIP, WORD& ODKR, WORD& PRZ, BYTE& NARODOWOSC) {
    if (!rosterHasPerson(a)) return false;
    const RosterEntry& e = kRoster[a];
    NAZWA = e.name;
    RANGA = e.ranga;
    UIW = e.uiw;
    PPIW = e.ppiw;
    FS = e.fs;
    PR = e.pr;
    AIP = e.aip;
    ODKR = e.odkr;
    PRZ = e.prz;
    NARODOWOSC = e.narodowosc;
    return true;
}

bool PRZYPISZDANE(WORD a, SLAWA& osoba) {
    return PRZYPISZDANE(a, osoba.NAZWA, osoba.RANGA, osoba.UIW, osoba.PPIW, osoba.FS, osoba.PR,
                        osoba.AIP, osoba.ODKR, osoba.PRZ, osoba.NARODOWOSC);
}
