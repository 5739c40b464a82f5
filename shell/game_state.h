// The whole state of a game: one object with static storage, zero at program start.
//
// Its saved part, REKORDRESZTY, has exactly the byte layout of a saved game, so saving is
// writing those bytes and loading is reading them, checking them and copying them in. Beside
// it live the globals that no saved game holds.
//
// The game's code uses the globals by their own names: GRACZ[I].ZLOTO, MAPA[c].OSADA, ROK.
// Each name below is a reference into the one state object; there are no copies.
#pragma once
#include <cstddef>

#include "console/fixed_array.h"
#include "console/short_string.h"
#include "console/types.h"
#include "inventions/invention_record.h"
#include "shell/player_record.h"
#include "shell/roster.h"
#include "world/region_record.h"

// 9,817,080 bytes. NAGLOWEK is the header a save writes for the slot list; DBOOLEAN, DBYTE,
// DWORD and MAGWEGIEL are written and read by nothing and have no global behind them.
struct REKORDRESZTY {
    ShortString<255> NAGLOWEK;
    FixedArray<BOOLEAN, 1, 5> DBOOLEAN;
    FixedArray<BYTE, 1, 20> DBYTE;
    BYTE gap281[1];
    FixedArray<WORD, 1, 20> DWORD;
    BYTE LICZBAGRACZY;
    FixedArray<ShortString<255>, 1, 20> COSIESTALO;
    BYTE COSIESTALOLINIA;
    LONGWORD NRRAPORTU;
    ShortString<255> ROKSTR;
    BOOLEAN CALYSWIATODKRYTY;
    BYTE gap5705[7];
    QWORD MAGZYWNOSCI;
    QWORD MAGZELAZO;
    QWORD MAGMIEDZ;
    QWORD MAGURAN;
    QWORD MAGWEGIEL;
    QWORD MAGKAMIENIE;
    QWORD MAGZLOTO;
    QWORD MAGMZZ;
    QWORD MAGCYNA;
    QWORD MAGCYNK;
    QWORD MAGOLOW;
    QWORD MAGPLATYNA;
    QWORD MAGSREBRO;
    QWORD MAGROPA;
    QWORD MAGGAZ;
    FixedArray<DANEGRACZA, 1, 6> GRACZ;
    WORD MAXTUR;
    WORD RUNDA;
    WORD LGK;
    WORD I;
    BYTE KATEGORIA;
    ShortString<255> KATEGORIANAZWA;
    BYTE gap31777[3];
    LONGWORD ROK;
    FixedArray<FixedArray<BYTE, 1, 6>, 1, 2000> TBADANKUPIONYCH;
    CHAR IC;
    BYTE gap43785[7];
    FixedArray<DANEPOLA, 1, 3000> MAPA;
    WORD B;
    WORD C;
    WORD C1;
    WORD X;
    WORD Y;
    WORD III;
    WORD GRANICASWIATA;
    CHAR Z;
    BYTE gap9811807[1];
    WORD J;
    WORD JMAIN;
    BYTE WYBOR;
    BYTE JJ;
    BYTE NRLIDERA;
    BYTE JPOD;
    BYTE FWYBORKOMPA;
    BYTE gap9811817[1];
    WORD K;
    FixedArray<WORD, 1, 9> JUZBYLIMAIN;
    BYTE CZYPYTACZAWSZE;
    BYTE DZWIEK;
    BYTE TYLKORAZPOSTAC;
    BYTE DACZAPOMNIANYCH;
    WORD THEBEST;
    WORD THEBESTCHWILOWE;
    WORD THEWORST;
    WORD THEWORSTCHWILOWE;
    FixedArray<ShortString<58>, 1, 9> BEST;
    FixedArray<ShortString<58>, 1, 9> WORST;
    FixedArray<SLAWA, 0, 30> LUDZIE;
    FixedArray<BYTE, 1, 1750> JUZBYLI;
};

inline constexpr std::size_t kSavedRecordSize = 9817080;

struct GameState {
    REKORDRESZTY saved;
    // Not saved.
    WORD A;                     // loop cursor of the event report and of the yearly processing
    BYTE SAVEMOZLIWY;           // 1: the results offer to save
    BOOLEAN FIRSTTLOAD;         // set after a load
    BYTE VB;                    // answer buffers of single screens
    CHAR JCH;
    ShortString<4> JSTRING;
    ShortString<1> CN;
    ShortString<1> TCN;
    TWYNALAZEK JEDENWYNALAZEK;  // the catalogue lookup's result
    REKORDRESZTY DANEW;         // the record last saved or loaded in this run
};

extern GameState gameState;

// Sets every byte of the state to zero, as at program start.
void resetGameState();

// The saved globals.
constinit inline auto& LICZBAGRACZY     = gameState.saved.LICZBAGRACZY;
constinit inline auto& COSIESTALO       = gameState.saved.COSIESTALO;
constinit inline auto& COSIESTALOLINIA  = gameState.saved.COSIESTALOLINIA;
constinit inline auto& NRRAPORTU        = gameState.saved.NRRAPORTU;
constinit inline auto& ROKSTR           = gameState.saved.ROKSTR;
constinit inline auto& CALYSWIATODKRYTY = gameState.saved.CALYSWIATODKRYTY;
constinit inline auto& MAGZYWNOSCI      = gameState.saved.MAGZYWNOSCI;
constinit inline auto& MAGZELAZO        = gameState.saved.MAGZELAZO;
constinit inline auto& MAGMIEDZ         = gameState.saved.MAGMIEDZ;
constinit inline auto& MAGURAN          = gameState.saved.MAGURAN;
constinit inline auto& MAGKAMIENIE      = gameState.saved.MAGKAMIENIE;
constinit inline auto& MAGZLOTO         = gameState.saved.MAGZLOTO;
constinit inline auto& MAGMZZ           = gameState.saved.MAGMZZ;
constinit inline auto& MAGCYNA          = gameState.saved.MAGCYNA;
constinit inline auto& MAGCYNK          = gameState.saved.MAGCYNK;
constinit inline auto& MAGOLOW          = gameState.saved.MAGOLOW;
constinit inline auto& MAGPLATYNA       = gameState.saved.MAGPLATYNA;
constinit inline auto& MAGSREBRO        = gameState.saved.MAGSREBRO;
constinit inline auto& MAGROPA          = gameState.saved.MAGROPA;
constinit inline auto& MAGGAZ           = gameState.saved.MAGGAZ;
constinit inline auto& GRACZ            = gameState.saved.GRACZ;
constinit inline auto& MAXTUR           = gameState.saved.MAXTUR;
constinit inline auto& RUNDA            = gameState.saved.RUNDA;
constinit inline auto& LGK              = gameState.saved.LGK;
constinit inline auto& I                = gameState.saved.I;
constinit inline auto& KATEGORIA        = gameState.saved.KATEGORIA;
constinit inline auto& KATEGORIANAZWA   = gameState.saved.KATEGORIANAZWA;
constinit inline auto& ROK              = gameState.saved.ROK;
constinit inline auto& TBADANKUPIONYCH  = gameState.saved.TBADANKUPIONYCH;
constinit inline auto& IC               = gameState.saved.IC;
constinit inline auto& MAPA             = gameState.saved.MAPA;
constinit inline auto& B                = gameState.saved.B;
constinit inline auto& C                = gameState.saved.C;
constinit inline auto& C1               = gameState.saved.C1;
constinit inline auto& X                = gameState.saved.X;
constinit inline auto& Y                = gameState.saved.Y;
constinit inline auto& III              = gameState.saved.III;
constinit inline auto& GRANICASWIATA    = gameState.saved.GRANICASWIATA;
constinit inline auto& Z                = gameState.saved.Z;
constinit inline auto& J                = gameState.saved.J;
constinit inline auto& JMAIN            = gameState.saved.JMAIN;
constinit inline auto& WYBOR            = gameState.saved.WYBOR;
constinit inline auto& JJ               = gameState.saved.JJ;
constinit inline auto& NRLIDERA         = gameState.saved.NRLIDERA;
constinit inline auto& JPOD             = gameState.saved.JPOD;
constinit inline auto& FWYBORKOMPA      = gameState.saved.FWYBORKOMPA;
constinit inline auto& K                = gameState.saved.K;
constinit inline auto& JUZBYLIMAIN      = gameState.saved.JUZBYLIMAIN;
constinit inline auto& CZYPYTACZAWSZE   = gameState.saved.CZYPYTACZAWSZE;
constinit inline auto& DZWIEK           = gameState.saved.DZWIEK;
constinit inline auto& TYLKORAZPOSTAC   = gameState.saved.TYLKORAZPOSTAC;
constinit inline auto& DACZAPOMNIANYCH  = gameState.saved.DACZAPOMNIANYCH;
constinit inline auto& THEBEST          = gameState.saved.THEBEST;
constinit inline auto& THEBESTCHWILOWE  = gameState.saved.THEBESTCHWILOWE;
constinit inline auto& THEWORST         = gameState.saved.THEWORST;
constinit inline auto& THEWORSTCHWILOWE = gameState.saved.THEWORSTCHWILOWE;
constinit inline auto& BEST             = gameState.saved.BEST;
constinit inline auto& WORST            = gameState.saved.WORST;
constinit inline auto& LUDZIE           = gameState.saved.LUDZIE;
constinit inline auto& JUZBYLI          = gameState.saved.JUZBYLI;

// The globals that no saved game holds.
constinit inline auto& A                = gameState.A;
constinit inline auto& SAVEMOZLIWY      = gameState.SAVEMOZLIWY;
constinit inline auto& FIRSTTLOAD       = gameState.FIRSTTLOAD;
constinit inline auto& VB               = gameState.VB;
constinit inline auto& JCH              = gameState.JCH;
constinit inline auto& JSTRING          = gameState.JSTRING;
constinit inline auto& CN               = gameState.CN;
constinit inline auto& TCN              = gameState.TCN;
constinit inline auto& JEDENWYNALAZEK   = gameState.JEDENWYNALAZEK;
constinit inline auto& DANEW            = gameState.DANEW;
