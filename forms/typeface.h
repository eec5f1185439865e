#pragma once

namespace kevora {

// The face every label of the game asks for, and the one each front end brings
// along, or asks the system for, where the first is not installed.
struct Typeface {
    static constexpr const char* kFamily = "Comic Sans MS";
    static constexpr const char* kSubstitute = "Comic Neue";
};

}  // namespace kevora
