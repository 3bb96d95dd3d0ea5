// Prints the tiles of the set, one kind a line with its copies ("6/6 2"), for
// checks outside C++ that need the set.
#include "tile_catalogue.h"

#include <cstdio>

int main()
{
    for (const paigow::TileKind &kind : paigow::ChineseSet())
        std::printf("%s %d\n", kind.tile.text().c_str(), kind.copies);
    return 0;
}
