/*
 * Defines the one zero-initialized game state; the assertion makes byte-wise zeroing and copying
 * valid.
 */
#include "shell/game_state.h"

#include <cstring>
#include <type_traits>

#include "shell/saved_record_layout.h"

static_assert(std::is_trivially_copyable_v<GameState>);

GameState gameState{};

void resetGameState() { std::memset(static_cast<void*>(&gameState), 0, sizeof gameState); }
