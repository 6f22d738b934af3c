#pragma once

#include <memory>

#include "engine/platform/bridge.h"

namespace ludo {

class PicturePicker;

/// The desktop asks for no permissions and has no on-screen keyboard, settings screens or backdrop. A picture is picked
/// with the desktop's file chooser, or by dropping a file on the window while the pick is open. Headless, no chooser
/// is shown: post a `FileDropEvent`.
class DesktopBridge : public Bridge {
public:
    DesktopBridge();
    ~DesktopBridge() override;

    std::string LocaleTag() override { return {}; }
    void AllowLandscapeOnly() override {}
    float KeyboardHeight() override { return 0; }

    bool HasPermission(std::string_view) override { return true; }
    void RequestPermission(std::string_view permission, std::function<void(PermissionAnswer)> answered) override;
    void OpenPermissionSettings() override {}

    void HideBackdrop() override {}

    bool PickPicture(const PicturePick& pick) override;
    void OnFileDropped(const std::filesystem::path& file) override;

private:
    std::unique_ptr<PicturePicker> picker;
};

}  // namespace ludo
