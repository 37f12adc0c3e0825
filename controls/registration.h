#pragma once

namespace forms {
class TPalette;
}

namespace controls {

// The palette pages on which each unit's `Register...` function puts its classes.
constexpr char StPage[] = "STComponents";
constexpr char PdPage[] = "PDComponents";

} // namespace controls
