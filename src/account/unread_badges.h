#pragma once

namespace ludo {

/// Puts the count of unread replies on every active key that leads to the chat, on whatever screen: those named "我的"
/// and "意见反馈". With nothing unread it hides the badges.
void PaintFeedbackBadges(int unread);

}  // namespace ludo
