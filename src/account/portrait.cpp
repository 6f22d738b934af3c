/*
 * Keeps one portrait for the whole game and shows it on every watched mark. Use and Forget replace
 * the shared texture and repaint the existing slots, while a new slot paints itself on waking, so
 * watching and loading may come in either order.
 */
#include "account/portrait.h"

#include "engine/canvas/mask.h"
#include "look/skill_icon.h"

namespace ludo::Portrait {
namespace {

/// Shows where the picture is clear, as round the animal faces, in place of the white of the ring.
constexpr Color GroundColor{0.07f, 0.14f, 0.3f};

TexturePtr portrait;

class PortraitSlot final : public Component, public Instances<PortraitSlot> {
public:
    PortraitSlot(Image& markImage, Label* initial) : mark(markImage), letter(initial) {}

    void Paint() {
        // Built once, with the first portrait. Forgetting it later only empties the photo and
        // hides the ground, and the photo with it.
        if (portrait && !photo) {
            Kit::Dress(*mark, Skin::Art(LudoSkillIcon::Disc()));
            Owner().GetOrAdd<ShapeMask>();
            ground = Kit::Plate(*mark, "照片底", Place::Fill(), GroundColor);
            photo = Kit::Picture(*ground, "照片", Place::Fill(), portrait);
        }
        if (photo) {
            photo->SetTexture(portrait);
            ground->SetVisible(Loaded());
        }
        if (letter) letter->SetVisible(!Loaded());
    }

private:
    void Wake() override {
        // The mask would cut a child off, so the ring is the sibling right behind the mark.
        ring = Kit::Plate(*Owner().Parent(), "白边", {}, Color::White);
        // Taking the mark's own index pushes the mark one place up, which leaves the ring directly
        // behind it.
        ring->Owner().SetSiblingIndex(Owner().SiblingIndex());
        Paint();
        PlaceRing();
    }

    // Late, so that the ring follows wherever the mark was moved during the frame.
    void LateUpdate() override { PlaceRing(); }

    void OnDestroy() override {
        // Being a sibling, the ring would outlive the mark.
        if (ring) ring->Owner().Destroy();
    }

    void PlaceRing() {
        const UiRect& area = mark->Area();
        // A mark of 100 units gets a border of 3.5; below about 57 the minimum of 2 holds.
        const float border = std::max(2.f, 0.035f * std::min(area.Width(), area.Height()));
        const Place place{area.AnchorMin(), area.AnchorMax(), area.Pivot(), area.Position(), area.OwnSize()};
        Put(*ring, place.Inset(-border, -border, -border, -border));
        ring->SetSprite(mark->GetSprite()).SetSliced(mark->Sliced()).SetKeepAspect(mark->KeepsAspect());
    }

    Ref<Image> mark;
    Ref<Label> letter;
    Ref<Image> ring;
    Ref<Image> ground;
    Ref<RawImage> photo;
};

void Show(TexturePtr picture) {
    portrait = std::move(picture);
    for (PortraitSlot* slot : PortraitSlot::All()) {
        if (!slot->Doomed()) slot->Paint();
    }
}

}  // namespace

bool Loaded() {
    return portrait != nullptr;
}

void Use(std::string_view bytes) {
    // Too few bytes, like a picture that cannot be decoded, leave the present portrait in place.
    if (bytes.size() < SmallestPicture) return;
    if (TexturePtr picture = Texture::Decode(bytes)) Show(std::move(picture));
}

void Forget() {
    Show(nullptr);
}

void Watch(Image& mark, Label* letter, Kit::Action tapped) {
    Kit::OnSilentTap(mark, std::move(tapped));
    // A mark watched again keeps its slot, and with it the letter of the first call.
    if (!mark.Owner().Get<PortraitSlot>()) mark.Owner().Add<PortraitSlot>(mark, letter);
}

}  // namespace ludo::Portrait
