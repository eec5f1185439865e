#pragma once

namespace kevora {

// `Form2`, the About window: an in-page window beside the game, modeless, closed by
// its OK button or its close box. Only one is ever open.
class AboutWindow {
public:
    // Opens it, or brings the open one to the front; either way it becomes the
    // active window with OK focused.
    void show() const;
};

}  // namespace kevora
