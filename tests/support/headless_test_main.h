#pragma once

#include <string>
#include <vector>

namespace kevora::test {

// Every warning Qt gave in this test program so far, apart from the headless
// platform's own notes about what it cannot pass on to a window manager.
const std::vector<std::string>& qtWarnings();

}  // namespace kevora::test
