/*
 * Lights the classic board and keeps its background current from two sources, a polling task and
 * pushed messages. Push only fills a slot behind a mutex; Update copies a new entry out and hands
 * it to Apply, as Poll does with a reply. Apply ignores a background that is already shown or
 * loading, and otherwise shows the built-in picture, with or without pilots, or starts a download.
 * A push made before Build waits in the slot for the first Update.
 */
#include "board/ludo_scenery.h"

#include <mutex>

#include "board/board_parts.h"
#include "board/ludo_sea_glass.h"
#include "engine/core/log.h"
#include "engine/net/json.h"
#include "engine/platform/bridge.h"
#include "engine/render/environment.h"
#include "look/pictures.h"
#include "session/api.h"

namespace ludo {
namespace {

constexpr double PollSeconds = 4;
constexpr Color NightColor{0.07f, 0.09f, 0.14f};
constexpr Ambient NightAmbient{
    .sky = {0.78f, 0.82f, 0.96f}, .equator = {0.63f, 0.61f, 0.67f}, .ground = {0.32f, 0.22f, 0.17f}};

/// The latest pushed background.
struct PushSlot {
    // Guards all the other fields. The generation tells a new push from one already taken, even if
    // the texts are equal.
    std::mutex gate;
    std::string kind;
    std::string url;
    std::uint32_t generation = 0;
} pushed;

void ClearToNight() {
    if (Camera* camera = Camera::Main()) {
        camera->background = Background::Color;
        camera->backgroundColor = NightColor;
    }
}

/// The backdrop takes the place of any sea and base plate that the board came with.
void HideSea(Object& board) {
    const auto shown = [&](std::string_view name) {
        const Object* part = BoardParts::Find(board, name);
        return part ? part->Get<Renderer>() : nullptr;
    };
    if (Renderer* sea = shown("海面")) sea->SetEnabled(false);
    // A plate that hangs directly under the dressing stays visible.
    if (Renderer* plate = shown("底板"); plate && plate->Owner().Parent()->Name() != BoardParts::Dressing) {
        plate->SetEnabled(false);
    }
    for (LudoSeaGlass* glass : LudoSeaGlass::All()) glass->SwitchOff();
}

}  // namespace

/// A background as the server sends it.
struct LudoScenery::BoardBg {
    std::string kind;
    std::string url;

    void ReadJson(JsonReader& json) { JSON_FIELDS(json, kind, url); }
};

LudoScenery& LudoScenery::Build(Object& board) {
    HideSea(board);
    ClearToNight();
    Environment::Current().ambient = NightAmbient;
    // Comes after the change of ambient light, so that the probes take it in.
    for (ReflectionProbe* probe : ReflectionProbe::All()) probe->Refresh();

    auto& scenery = Object::Create("夜空宿主").Add<LudoScenery>();
    // Must be set before ShowBuiltIn, which falls back to the login picture when there is no deck.
    scenery.deck = LudoHomeArt::Named("Riziviraz/Deck");
    scenery.ShowBuiltIn();
    return scenery;
}

void LudoScenery::PushJson(std::string_view text) {
    if (auto background = ParseJson<BoardBg>(text)) Push(std::move(background->kind), std::move(background->url));
}

void LudoScenery::Push(std::string kind, std::string url) {
    const std::scoped_lock lock{pushed.gate};
    pushed.kind = std::move(kind);
    pushed.url = std::move(url);
    ++pushed.generation;
}

void LudoScenery::OnEnable() {
    poll = Run(Poll());
}

void LudoScenery::OnDisable() {
    poll.Stop();
    // A download cut short has shown nothing, so its key must go, or the next poll would take the
    // picture for shown. Test this before stopping the download.
    if (download.Running()) shownKey.clear();
    download.Stop();
}

void LudoScenery::Update() {
    std::unique_lock lock{pushed.gate};
    if (pushed.generation == seenGen) return;
    seenGen = pushed.generation;
    BoardBg background{pushed.kind, pushed.url};
    // The lock is released before Apply, so that a pushing thread never waits for pictures to be
    // set up.
    lock.unlock();
    Apply(std::move(background));
}

void LudoScenery::LateUpdate() {
    if (const Camera* camera = Camera::Main()) {
        backdrop.Place(*camera);
        pilots.Place(*camera);
    }
}

void LudoScenery::OnDestroy() {
    Bridge::Current().HideBackdrop();
}

Task LudoScenery::Poll() {
    for (;;) {
        // The time keeps the reply from being cached.
        const std::string path = fmt::format("/api/board-bg?t={}", static_cast<std::int64_t>(Clock::RealNow() * 10));
        // Counts only pushes that Update has taken. One still in the slot needs no check here, as
        // the next Update applies it over this reply.
        const std::uint32_t genBefore = seenGen;
        const Reply reply = co_await Api::Get(path, Api::Anonymous);
        auto background = reply.ok ? ParseJson<BoardBg>(reply.body) : std::nullopt;
        // A push that came meanwhile is the fresher news.
        if (background && seenGen == genBefore) Apply(std::move(*background));
        co_await RealSeconds(PollSeconds);
    }
}

void LudoScenery::Apply(BoardBg background) {
    // Unknown kinds all get the same key, so a change from one to another does not redraw the
    // picture.
    if (background.kind != "image" && background.kind != "html") background = {"builtin", ""};
    std::string key = background.kind + "\n" + background.url;
    if (key == shownKey) return;
    shownKey = std::move(key);
    // Otherwise an older picture that arrives late would replace the newer background.
    download.Stop();

    if (background.url.empty()) {
        ShowBuiltIn();
    } else if (background.kind == "html") {
        // This order matters: ShowPicture hides the pilots, so they can be shown only afterwards.
        ShowBuiltIn();
        pilots.Show(Owner());
    } else {
        // What is on show, pilots included, stays until the new picture has been decoded.
        download = Run(Download(std::move(background.url)));
    }
}

Task LudoScenery::Download(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    const HttpResponse response = co_await Fetch(std::move(request));
    if (TexturePtr picture = response.ok ? Texture::Decode(response.body) : nullptr) {
        ShowPicture(std::move(picture), Backdrop::Fit::Cover);
    } else {
        Log::Warn("The board's background could not be loaded: {}", response.ok ? "not a picture" : response.error);
        // Lets the next poll try the same address again; the previous background stays meanwhile.
        shownKey.clear();
    }
}

void LudoScenery::ShowBuiltIn() {
    ShowPicture(deck ? deck : LudoLoginArt::Bg(), deck ? Backdrop::Fit::Stretch : Backdrop::Fit::Cover);
}

void LudoScenery::ShowPicture(TexturePtr picture, Backdrop::Fit fit) {
    pilots.Hide();
    if (!picture) return;
    Bridge::Current().HideBackdrop();
    backdrop.Show(Owner(), std::move(picture), fit);
    ClearToNight();
}

}  // namespace ludo
