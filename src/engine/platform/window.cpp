#include "engine/platform/window.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <unistd.h>

#include "engine/core/screen.h"
#include "engine/core/utf.h"
#include "engine/platform/child_process.h"
#include "engine/platform/input.h"
#include "engine/platform/system_events.h"

namespace ludo {
namespace {

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using ContextHandle = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

constexpr Vec2i SmallestWindow{480, 270};
constexpr int FallbackRefreshRate = 60;

[[noreturn]] void Fail(std::string_view problem) {
    throw WindowError(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// The environment for the desktop's dialog program, which does not start at all in a locale that this system lacks:
/// this process's own, in which such a locale gives way to the UTF-8 one that every system has. The game's own
/// environment and locale stay as they are, since its other threads read them.
std::optional<Environment> DialogEnvironment() {
    constexpr std::string_view AllCategories = "LC_ALL=";
    if (const locale_t named = newlocale(LC_ALL_MASK, "", locale_t{})) {
        freelocale(named);
        return std::nullopt;
    }
    Environment environment;
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view{*variable}.starts_with(AllCategories)) environment.emplace_back(*variable);
    }
    environment.push_back(std::string{AllCategories} + "C.UTF-8");
    return environment;
}

/// Shows the box with the desktop's dialog program, which draws every script that the desktop has a font for: SDL's
/// own box on X11 draws Latin letters alone. False when the program cannot be run.
bool ShowDesktopBox(const std::string& title, const std::string& text, const std::string& button) {
    // It ends with 0 for the key and 1 for a box closed otherwise (or no display to show it on); more is a failure.
    constexpr int Closed = 1;
    constexpr auto Patience = std::chrono::milliseconds(50);
    ChildProcess dialog(
        {"zenity", "--error", "--no-markup", "--title=" + title, "--text=" + text, "--ok-label=" + button},
        DialogEnvironment());
    while (dialog.Running() && !dialog.Poll()) std::this_thread::sleep_for(Patience);
    return dialog.ExitCode() >= 0 && dialog.ExitCode() <= Closed;
}

bool OnOffscreenDriver() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

/// The system's video side, started for as long as this lives.
class Video {
public:
    explicit Video(bool headless) {
        constexpr const char* noDisplay = "Cannot open a window: there is no display";
        const bool driverChosen = headless || std::getenv("SDL_VIDEODRIVER");
        if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) throw WindowError(noDisplay);

        SetHints(headless);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(noDisplay);
        // Left to itself, SDL answers an unreachable display with a window that nobody can see.
        if (!driverChosen && OnOffscreenDriver()) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw WindowError(noDisplay);
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

private:
    static void SetHints(bool headless) {
        if (headless) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else {
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
            // Trying a Wayland display that is not there would print a misleading complaint.
            if (!std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        }
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    }
};

WindowHandle OpenWindow(const char* title, int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    WindowHandle window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                        SDL_DestroyWindow);
    if (!window) Fail("Cannot open a window for OpenGL ES 3");
    return window;
}

/// The graphics driver never frees its globals. Were it unloaded with the window, every window would leak them, and a
/// leak checker would report them with no name to tell them from ours.
void KeepGraphicsDriverLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& name : libraries) {
        if (Contains(name, "_dri.so") || Contains(name, "libEGL")) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    }
}

/// A touchpad is listed among the touch devices too, but it is not on the screen.
bool SystemHasTouchScreen() {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

/// Keeps frames from coming faster than the display shows them, as they would where its driver does not wait.
class FramePacer {
public:
    void Wait(int refreshRate) {
        // A little faster than the display, so that a driver that does wait is never held up.
        const std::chrono::nanoseconds beat{980'000'000 / refreshRate};
        next = std::max(next + beat, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(next);
    }

private:
    std::chrono::steady_clock::time_point next;
};

}  // namespace

struct Window::Native {
    explicit Native(const WindowOptions& options)
        : headless(options.headless),
          video(options.headless),
          window(OpenWindow(options.title.c_str(), options.width, options.height)),
          context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
        if (!context) Fail("The graphics driver has no OpenGL ES 3");
        KeepGraphicsDriverLoaded();
    }

    void Measure() {
        Vec2i pixels, points;
        SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        pixelsPerPoint = Vec2{pixels} / Vec2{glm::max(points, 1)};
        Screen::SetSize(pixels.x, pixels.y);
        if (headless) return;

        const int display = SDL_GetWindowDisplayIndex(window.get());
        float dpi = 0;
        Screen::SetDpi(SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 ? dpi : 0);
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(display, &mode);
        refreshRate = synced && mode.refresh_rate > 0 ? mode.refresh_rate : FallbackRefreshRate;
    }

    void FollowCaret() {
        const std::optional<TextCaret>& wanted = Input::GetTextCaret();
        if (wanted == caret) return;
        if (wanted) {
            const Vec2i top{Vec2{wanted->foot.x, Screen::Size().y - wanted->foot.y - wanted->height} / pixelsPerPoint};
            const SDL_Rect line{top.x, top.y, 1, static_cast<int>(wanted->height / pixelsPerPoint.y)};
            SDL_SetTextInputRect(&line);
            if (!caret) SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
        caret = wanted;
    }

    bool headless;
    Video video;
    WindowHandle window;
    ContextHandle context;
    SystemEvents events;
    FramePacer pacer;
    Vec2 pixelsPerPoint{1};
    std::optional<TextCaret> caret;
    bool synced = false;
    int refreshRate = FallbackRefreshRate;
    bool closeRequested = false;
    bool exposed = true;
};

Window::Window(const WindowOptions& options) : native(std::make_unique<Native>(options)) {
    if (!options.headless) {
        SDL_SetWindowMinimumSize(native->window.get(), SmallestWindow.x, SmallestWindow.y);
        native->synced = SDL_GL_SetSwapInterval(1) == 0;
    }
    SDL_StopTextInput();
    native->Measure();
    Input::SetSystemTouchScreen(SystemHasTouchScreen());
}

Window::~Window() {
    Input::SetSystemTouchScreen(false);
}

void Window::PumpEvents() {
    if (native->headless) return;
    native->FollowCaret();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) native->closeRequested = true;
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
            native->Measure();
        }
        // Whatever happened to the window, some systems have lost its picture.
        if (event.type == SDL_WINDOWEVENT) native->exposed = true;
        native->events.Post(event, native->pixelsPerPoint);
    }
}

bool Window::CloseRequested() const {
    return native->closeRequested;
}

bool Window::Visible() const {
    return !(SDL_GetWindowFlags(native->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

bool Window::TakeExposed() {
    return std::exchange(native->exposed, false);
}

void Window::Present(bool newFrame) {
    if (native->headless) return;
    if (newFrame && Visible()) SDL_GL_SwapWindow(native->window.get());
    native->pacer.Wait(native->refreshRate);
}

void Window::Resize(int width, int height) {
    if (OnOffscreenDriver()) {
        // An off-screen surface keeps the size it was made with, so the context moves to a new one.
        WindowHandle resized = OpenWindow(SDL_GetWindowTitle(native->window.get()), width, height);
        if (SDL_GL_MakeCurrent(resized.get(), native->context.get()) != 0) Fail("Cannot resize the window");
        native->window = std::move(resized);
    } else {
        SDL_SetWindowSize(native->window.get(), width, height);
    }
    native->Measure();
}

void ShowErrorBox(const std::string& title, const std::string& text, const std::string& button) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
    if (ShowDesktopBox(title, text, button)) return;

    const SDL_MessageBoxButtonData key{
        .flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
        .buttonid = 0,
        .text = button.c_str()};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_ERROR,
                                 .title = title.c_str(),
                                 .message = text.c_str(),
                                 .numbuttons = 1,
                                 .buttons = &key};
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}

}  // namespace ludo
