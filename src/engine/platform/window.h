#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace ludo {

struct WindowOptions {
    std::string title;
    /// In the desktop's points; a high-density display gives more pixels than that. Headless, they are pixels.
    int width = 1280;
    int height = 720;
    /// Draw off screen: no display is needed, no input arrives but what is posted, and frames are not paced.
    bool headless = false;
};

/// There is no display, or no OpenGL ES 3. `what()` is one line, fit for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The program's one window, with an OpenGL ES 3 context that is current on the creating thread for as long as the
/// window lives. Its default framebuffer is plain 8-bit colour (not sRGB, not multisampled) with depth and stencil.
/// The window keeps `Screen` up to date.
class Window {
public:
    /// Throws `WindowError`.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Posts what the system has reported since the last call to `Input`. Call it before `Input::BeginFrame`.
    void PumpEvents();
    /// The player has closed the window, or the process was asked to end.
    bool CloseRequested() const;
    /// False while minimised, when drawing is wasted.
    bool Visible() const;

    /// The system has lost what the window showed, which must be drawn again even if it has not changed.
    bool TakeExposed();

    /// Shows the frame and waits for the display's next refresh, or for a 60 Hz beat where the display does not wait.
    /// Without a new frame it only waits, and the last stays on the screen.
    void Present(bool newFrame = true);
    /// Everything made in the context survives. Throws `WindowError`.
    void Resize(int width, int height);

private:
    struct Native;
    std::unique_ptr<Native> native;
};

/// Shows `text` in a small window of the system's own, with the one key `button`, and returns when the player has
/// closed it. For what must be said when the game has no window to say it in: started from a launcher, it has no
/// terminal either. Does nothing where there is no display. The desktop's dialog program shows it where it is
/// installed, and reads the texts as UTF-8 whatever locale the environment names; else SDL does, in the environment as
/// it stands. Neither the game's environment nor its locale is changed for it, since other threads read them.
void ShowErrorBox(const std::string& title, const std::string& text, const std::string& button);

}  // namespace ludo
