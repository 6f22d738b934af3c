#pragma once

#include "look/kit.h"

/// Each dialog is a canvas of its own under `parent`, above every screen. It is the caller's to destroy.
namespace ludo::AccountDialogs {

/// A short message with the one key "知道了".
Object& Notice(Object& parent, std::string_view text, Kit::Action dismiss);

/// Asks for the password before the account is deleted.
Object& Close(Object& parent, std::function<void(std::string pass)> confirm, Kit::Action cancel);

}  // namespace ludo::AccountDialogs
