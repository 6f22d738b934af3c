/*
 * Answers permission requests at once and hands picture picks to a `PicturePicker`, which also
 * gets dropped files.
 */
#include "engine/platform/desktop_bridge.h"

#include <SDL_video.h>

#include "engine/platform/picture_picker.h"

namespace ludo {
namespace {

std::vector<ProgramCall> DesktopChoosers() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // Without a visible desktop the list of choosers is empty.
    if (!driver || std::string_view(driver) == "offscreen") return {};
    const std::string pictures = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
    return {{"zenity", "--file-selection", "--file-filter=PNG, JPEG | " + pictures},
            {"kdialog", "--getopenfilename", ".", "PNG, JPEG (" + pictures + ")"}};
}

}  // namespace

// Defined here, where `PicturePicker` is complete, as destroying the `unique_ptr` requires.
DesktopBridge::DesktopBridge() = default;
DesktopBridge::~DesktopBridge() = default;

void DesktopBridge::RequestPermission(std::string_view, std::function<void(PermissionAnswer)> answered) {
    answered(PermissionAnswer::Granted);
}

bool DesktopBridge::PickPicture(const PicturePick& pick) {
    // Ends the old pick before the new picker is constructed; assignment alone would do it
    // afterwards.
    picker.reset();
    picker = std::make_unique<PicturePicker>(pick, DesktopChoosers());
    return true;
}

void DesktopBridge::OnFileDropped(const std::filesystem::path& file) {
    if (picker) picker->Offer(file);
}

}  // namespace ludo
