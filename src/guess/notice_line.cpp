/*
 * Shows a note on a label and hides it again once a per-frame check passes its deadline.
 */
#include "guess/notice_line.h"

namespace ludo {
namespace {

constexpr double NoteSeconds = 5;

}  // namespace

void NoticeLine::Show(std::string_view note) {
    until = Clock::RealNow() + NoteSeconds;
    line->SetText(note).SetVisible(!note.empty());
}

void NoticeLine::Update() {
    if (Clock::RealNow() >= until) Clear();
}

}  // namespace ludo
