#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ludo {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

/// Where a picked picture is handed over.
struct PicturePick {
    /// Receives the picture as an upright, square JPEG.
    std::filesystem::path picture;
    /// Written last: "ok" when the picture was saved, something else when the player backed out or it was unreadable.
    std::filesystem::path marker;
};

/// What only a phone's operating system offers. No call blocks or throws.
/// Tests derive from `DesktopBridge` and put theirs in place with a `BridgeOverride`.
class Bridge {
public:
    /// The `DesktopBridge`, unless overridden.
    static Bridge& Current();
    virtual ~Bridge() = default;

    /// The system's locale tag; empty where `Device::Locale` is the one to ask.
    virtual std::string LocaleTag() = 0;
    /// Lets the screen turn between the two landscape orientations only.
    virtual void AllowLandscapeOnly() = 0;
    /// The height of the on-screen keyboard in pixels; 0 while it is hidden.
    virtual float KeyboardHeight() = 0;

    virtual bool HasPermission(std::string_view permission) = 0;
    /// `answered` runs on the main thread, at once or in a later frame.
    virtual void RequestPermission(std::string_view permission, std::function<void(PermissionAnswer)> answered) = 0;
    /// Opens the system's screen of the app's permissions, or failing that of its details.
    virtual void OpenPermissionSettings() = 0;

    /// Hides the web view that can stand behind the game.
    virtual void HideBackdrop() = 0;

    /// Lets the player choose a picture, ending a pick that is still open. False when it cannot be started.
    virtual bool PickPicture(const PicturePick& pick) = 0;
    /// A file was dropped on the window.
    virtual void OnFileDropped(const std::filesystem::path& file) = 0;
};

/// Makes `bridge` the current one while it lives.
class BridgeOverride {
public:
    explicit BridgeOverride(Bridge& bridge);
    ~BridgeOverride();
    BridgeOverride(const BridgeOverride&) = delete;
    BridgeOverride& operator=(const BridgeOverride&) = delete;

private:
    Bridge* previous;
};

}  // namespace ludo
