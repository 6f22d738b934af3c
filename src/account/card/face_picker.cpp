/*
 * Lays a portrait picker over a page and hands the choice to the session. Each way out goes
 * through the same `close`, and the session then runs the upload, so the work does not depend on
 * the picker that started it.
 */
#include "account/card/face_picker.h"

#include "account/account_session.h"
#include "account/portrait_upload.h"
#include "look/glaze.h"
#include "look/pictures.h"
#include "look/riziviraz.h"
#include "look/skill_icon.h"

namespace ludo {
namespace {

struct AnimalFace {
    const char* name;
    const char* resource;
};

constexpr std::array<AnimalFace, 4> Faces{{
    {"青蛙", "login-frog"},
    {"狐狸", "login-fox"},
    {"兔子", "login-rabbit"},
    {"仓鼠", "login-hamster"},
}};

}  // namespace

void OpenFacePick(UiObject page, AccountSession& session) {
    // Finds the picker by the name given to the shade below, so the two must match. A second call
    // finds nothing and does nothing.
    const auto close = [host = Ref{*page}] {
        if (Object* picker = host->Find("选头像")) picker->Destroy();
    };
    Image& shade = Kit::Shade(page, "选头像", {}, close);
    Kit::Dress(shade, {Riziviraz::Panel(), {0.02f, 0.04f, 0.08f, 0.78f}});
    Image& sheet = Kit::Sheet(shade, "选头像卡", Place::Centered(720, 300), LudoFinish::Glass());
    Kit::Deepen(sheet);
    Kit::Text(sheet, "选一个头像", Place::At(24, 18, 672, 40), {.size = 28, .bold = true});

    // Four discs of 108 at steps of 132 start at 108, 240, 372 and 504. The last ends at 612,
    // leaving 108 on the right as on the left of the 720 sheet.
    float x = 108;
    for (const AnimalFace& face : Faces) {
        Image& key = Kit::Card(sheet, face.name, Place::At(x, 72, 108, 108),
                               Skin::Art(LudoSkillIcon::Disc(), {0.07f, 0.14f, 0.3f}));
        Kit::Plate(key, "脸", Place::Centered(84, 84), Skin::Icon(LudoHomeArt::NamedSprite(face.resource)));
        Kit::OnTap(key, [close, &session, resource = face.resource] {
            close();
            session.Run(PortraitUpload::UseDefaultFace(resource));
        });
        x += 132;
    }
    Kit::Key(sheet, "从相册更换", Place::At(80, 210, 560, 64), {.skin = LudoFinish::Sapphire(), .size = 24},
             [close, &session] {
                 close();
                 session.PickFromAlbum();
             });
}

}  // namespace ludo
