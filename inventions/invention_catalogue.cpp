/*
 * Copies one catalogue entry, chosen by invention number, field by field into the shared record
 * JEDENWYNALAZEK, from which the invention window takes it. Numbers outside 1..kCatalogueEntries
 * change nothing.
 */
#include "inventions/invention_catalogue.h"

#include "shell/game_state.h"

void DAJWYNALAZEK(WORD JW) {
    if (JW < 1 || JW > kCatalogueEntries) return;
    const CatalogueEntry& e = kCatalogue[JW];
    TWYNALAZEK& w = JEDENWYNALAZEK;
    w.NAZWAW = e.NAZWAW;
    w.KUIW = e.KUIW;
    w.KZLOTO = e.KZLOTO;
    w.KPPIW = e.KPPIW;
    w.KPR = e.KPR;
    w.KAIP = e.KAIP;
    w.KPRZ = e.KPRZ;
    w.KODKR = e.KODKR;
    w.KFS = e.KFS;
    w.BNAUKA = e.BNAUKA;
    w.BWOJSKO = e.BWOJSKO;
    w.BROLNICTWO = e.BROLNICTWO;
    w.BROZWOJ = e.BROZWOJ;
    w.BFILOZOFIA = e.BFILOZOFIA;
    w.BRELIGIA = e.BRELIGIA;
    w.BKULTURA = e.BKULTURA;
    w.BZLOTO = e.BZLOTO;
    w.BODKRYCIA = e.BODKRYCIA;
    w.BMEDYCYNA = e.BMEDYCYNA;
    w.BEKOLOGIA = e.BEKOLOGIA;
}
