// The game's chart plugin, loaded once, when first asked for.
#pragma once

class ChartMaker;

namespace charts {

// The chart maker, or null when the plugin cannot be loaded (then a line
// saying why has gone to the error stream, once). Looked for in the build's
// plugin folder and the installed one, both relative to the program.
ChartMaker *maker();

} // namespace charts
