#pragma once

#include <array>

#include "account/account_requests.h"
#include "look/kit.h"
#include "look/login_marks.h"

namespace ludo {

/// The sheet "航站": the form that logs in or registers. It starts with the remembered login filled in.
class LoginForm final : public Widget {
public:
    enum class Look { Plain, Stage };

    struct Actions {
        std::function<void(const LoginEntry&)> submit;
        Kit::Action modeChanged;
        /// The box is being unticked while it remembers a guest that only this device knows: `forget` unticks it.
        std::function<void(Kit::Action forget)> forgetGuest;
    };

    LoginForm(Look formLook, Actions formActions) : look(formLook), actions(std::move(formActions)) {}

    bool Registering() const { return registerMode; }
    /// The remember box is ticked.
    bool Remembers() const { return rememberOn; }
    /// Back to login mode, with the passwords emptied.
    void AskToLogIn();

    /// The plain look: fits the rows to the sheet's height.
    void FitPlain();
    /// The stage look: rows and type at `scale` times their design size, `inset` from the sheet's edges.
    void FitStage(float scale, Vec2 inset);

private:
    enum Input { User, Phone, Pass, Again, InputCount };

    void Wake() override;

    void BuildPanel();
    void BuildField(Input input, std::string_view placeholder, LoginMarks::Mark mark);
    void BuildRemember();
    void BuildKeys();
    void DressForStage();

    void Submit() const;
    void SetMode(bool registering);
    void ToggleRemember();
    void SetRemembers(bool on);
    void PaintRemember();
    void PlaceRows();

    Look look;
    Actions actions;
    bool registerMode = false;
    bool rememberOn = true;
    float formScale = 1;

    Ref<UiRect> content;
    Ref<LudoText> brand, title, subtitle;
    std::array<Ref<TextField>, InputCount> fields;
    Ref<Image> rememberRow, rememberMark, rememberTick;
    Ref<LudoText> rememberLabel;
    KeyWidget submitKey, modeKey;
};

}  // namespace ludo
