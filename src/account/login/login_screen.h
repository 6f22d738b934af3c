#pragma once

#include "account/login/login_form.h"
#include "account/login/login_stage.h"

namespace ludo {

/// The canvas "登录画布": the form on the animated stage, or while that art is missing over a frosted picture of
/// whatever was on the screen.
class LoginScreen final : public Widget {
public:
    /// `withIntro` has the stage play its intro first, which a tap skips.
    static LoginScreen& Open(Object& parent, LoginForm::Actions actions, bool withIntro);

    LoginForm& Form() const { return *form; }
    /// Until the intro is over or skipped, the form is not shown in full.
    bool PlayingIntro() const { return intro.Running(); }

private:
    void Update() override;

    void BuildFrost(TexturePtr blurred);
    void BuildLanguageKey();
    void Fit();
    Task PlayIntro();
    void ShowPose(const IntroPose& shown);
    void FinishIntro();

    std::optional<LoginStage> stage;
    Ref<LoginForm> form;
    KeyWidget languageKey;

    LudoSideFit laidFor;
    bool laidRegistering = false;

    TaskHandle intro;
    OwnedObject introSkip;
    IntroPose pose;
    /// Rises from 0 once the intro is over, so that the planes do not jump into their bobbing.
    float sway = 1;
};

}  // namespace ludo
