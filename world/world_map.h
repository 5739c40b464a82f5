// The world map: region k is one cell of the 80 x 34 map at the top of the screen, filled
// row by row in region order.
#pragma once

inline constexpr int kMapColumns = 80;
inline constexpr int kMapRows = 34;

constexpr int regionColumn(int k) { return (k - 1) % kMapColumns + 1; }
constexpr int regionRow(int k) { return (k - 1) / kMapColumns + 1; }
// The region drawn in a cell of the map (which may lie beyond the regions in play).
constexpr int regionAtCell(int column, int row) { return (row - 1) * kMapColumns + column; }

// Window (1,1)-(80,34) cleared on black, then every region in play as its map character on its
// owner's colour. Leaves that window current. Steps the shared cursor III.
void drawWorldMap();
