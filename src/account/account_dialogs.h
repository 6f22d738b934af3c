#pragma once

#include "look/kit.h"

/// Each dialog is a canvas of its own under `parent`, above every screen. It is the caller's to destroy.
namespace ludo::AccountDialogs {

/// A short message with the one key "知道了".
Object& Notice(Object& parent, std::string_view text, Kit::Action dismiss);

/// Asks for the password before the account is deleted.
Object& Close(Object& parent, std::function<void(std::string pass)> confirm, Kit::Action cancel);

/// The ways out of ForgetGuest.
struct GuestChoices {
    /// Give the account an e-mail login first.
    Kit::Action bind;
    Kit::Action forget;
    Kit::Action keep;
};

/// Warns that the guest about to be forgotten, whose password only this device knows, is lost with its points and
/// portrait, and offers to give it a login first. Each key closes the dialog before it runs its choice.
Object& ForgetGuest(Object& parent, GuestChoices choices);

}  // namespace ludo::AccountDialogs
