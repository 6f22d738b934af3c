#pragma once

#include <string_view>

#include "look/kit.h"

namespace ludo {

/// The size of the lobby's page and what follows from it, in canvas units.
struct PageFrame {
    float width = 0, height = 0;
    /// What notches and rounded corners take from the sides.
    float safeLeft = 0, safeRight = 0;

    float Usable() const { return width - safeLeft - safeRight; }
    /// The height of the top bar, by which most of a page is measured.
    float Bar() const { return std::min(0.119f * height, 0.084f * Usable()); }
    /// From the page's edges to its content.
    float LeftMargin() const { return safeLeft + 0.046f * Usable(); }
    float RightMargin() const { return safeRight + 0.046f * Usable(); }
    float LobbyUnit() const { return std::min(height / 720, std::max(width / 1280, 0.72f)); }
};

/// One page of the lobby, on an object stretched over the canvas. Its tasks end when another page takes its place, so
/// a late reply never draws on the wrong page.
class LobbyPage : public Widget {
public:
    /// The page has a noticeably different size, or the language has changed.
    virtual void Refit() {}
    /// The line on which the page shows a passing remark, if it has one.
    Label* Note() const { return note.Get(); }

protected:
    Ref<Label> note;
};

/// The lobby's canvas: a backdrop, and on it one page at a time. Sheets lie above both and outlive a page.
class LobbyShell {
public:
    enum class Backdrop { Arrival, Hall };

    explicit LobbyShell(Object& parent);

    /// Shows the canvas with a new page, constructed from `args`, in place of the one there is.
    template <class Page, class... Args>
    Page& Show(Backdrop backdrop, Args&&... args) {
        Page& shown = NewPage(backdrop).template Add<Page>(std::forward<Args>(args)...);
        current = shown;
        return shown;
    }
    /// The page that is shown, if it is a `Page`.
    template <class Page>
    Page* Showing() const {
        return dynamic_cast<Page*>(current.Get());
    }

    /// Ends the page, and leaves an empty canvas that keeps taps from the board.
    void ClearPage();
    /// Ends the page and gives the screen to a board.
    void Hide();

    /// Once a frame: lets the page refit when its size has changed by 8 units or more.
    void FitLobby();

    PageFrame Frame() const;
    /// The parent of sheets.
    Object& Root() const { return canvas->Owner(); }

    /// On the page's note line, or without one on the flash line.
    void Remark(std::string_view message);
    /// In red along the page's bottom, `rise` above its edge, until the page is drawn again.
    void Complain(std::string_view message, float rise);
    /// A banner at the top, for a moment.
    void FlashLine(std::string_view message);

    static constexpr Color RefusalInk{0.95f, 0.45f, 0.4f};

private:
    Object& NewPage(Backdrop backdrop);

    Ref<Canvas> canvas;
    Ref<RawImage> picture;
    /// Dims the top of the picture, so that the titles over it can be read.
    Ref<Image> headShade;
    Ref<UiRect> page;
    Ref<LobbyPage> current;
    Vec2 lobbyLaid{0};
    std::string_view laidLanguage;
};

}  // namespace ludo
