/*
 * Paints the unread count on the keys of two names. A badge is a child of its key and is found
 * again by its name, so painting repeatedly updates one badge instead of piling up more.
 */
#include "account/unread_badges.h"

#include "account/account_style.h"

namespace ludo {
namespace {

constexpr std::string_view BadgeName = "未读";
constexpr int HighestCount = 99;

Object& MakeBadge(Object& key) {
    Image& badge = Kit::Plate(key, std::string{BadgeName}, {}, AccountStyle::Rounded({0.86f, 0.22f, 0.18f}));
    Kit::PlainText(badge, "", Place::Fill(), {.size = 16, .bold = true, .overflow = true});
    return badge.Owner();
}

void PaintBadge(Button& key, int unread) {
    Object* found = key.Owner().Find(BadgeName);
    if (found) found->SetActive(unread > 0);
    // A key without a badge gets none until something is unread.
    if (unread <= 0) return;

    Object& badge = found ? *found : MakeBadge(key.Owner());
    // A key 60 high gets a badge 25.2 high, which widens to 36.54 from a count of 10 on, to hold
    // two digits.
    const float height = Clamp(0.42f * key.Area().Height(), 22, 34);
    const float width = unread >= 10 ? 1.45f * height : height;
    Put(badge, Place::Pin(Anchor::TopRight, {-2, -2}, {width, height}).Pivoted(Anchor::Center));
    badge.GetInChildren<Label>()->SetText(std::to_string(std::min(unread, HighestCount)));
}

}  // namespace

void PaintFeedbackBadges(int unread) {
    for (Button* key : Button::All()) {
        const std::string& name = key->Owner().Name();
        if (!key->ActiveAndEnabled() || key->Doomed()) continue;
        if (name == "我的" || name == "意见反馈") PaintBadge(*key, unread);
    }
}

}  // namespace ludo
