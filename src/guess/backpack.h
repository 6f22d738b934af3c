#pragma once

#include <span>

#include "guess/guess_table.h"
#include "guess/notice_line.h"
#include "guess/pack_sheet.h"
#include "guess/records.h"
#include "look/kit.h"

namespace ludo {

/// The viewer's skill cards: the key with their count, and the sheet on which they are bound to the pieces of the board
/// in play. Its object covers the screen.
class Backpack final : public Component {
public:
    /// `match` must outlive it.
    Backpack(const GuessTable& match, NoticeLine& noticeLine) : table(match), notice(noticeLine) {}

    void ShowPack(std::span<const SkillCard> cards);
    /// Hands the cards of an accepted draw to the board, and shows them.
    void KeepDrawnPack(const SkillBody& drawn);
    void OpenPack();
    void ClosePack();

    UiRect& Key() const { return packKey->Area(); }
    /// Dresses the key for the settings sheet, which `shade` holds and a tap on the key then closes.
    void JoinSheet(Object& shade);

private:
    void Wake() override;
    void Update() override;

    void Refresh();
    PackView Look() const;
    void SetPack(const std::vector<SkillCard>& cards);
    void Bind(int local);
    Task Assign(int cardId, int local);

    const GuessTable& table;
    Ref<NoticeLine> notice;

    std::vector<SkillCard> pack;
    int packPage = 0;
    /// The card that is being bound, or 0.
    int pickingId = 0;
    TaskHandle assigning;

    Ref<Image> packKey;
    Ref<Image> packIcon;
    Ref<Image> packBadge;
    Ref<LudoText> packLabel;
    Ref<Object> extrasShade;
    OwnedObject packPanel;
    PackView shown;
};

}  // namespace ludo
