#pragma once

#include <string>
#include <string_view>

namespace ludo {

/// Facts about the device and this run. One that is not known is empty. For the display see `Screen`.
namespace Device {

const std::string& Model();
const std::string& OperatingSystem();
/// A random identifier kept in the profile; it says nothing about the hardware.
std::string Identifier();
std::string_view AppVersion();
/// The user's interface language as a tag such as "zh-TW", from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
std::string Locale();

/// The address that the app was opened with, such as an invite link.
const std::string& LaunchAddress();
void SetLaunchAddress(std::string address);

}  // namespace Device

/// The system clipboard; without a window, one that only this program sees.
namespace Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace Clipboard

}  // namespace ludo
