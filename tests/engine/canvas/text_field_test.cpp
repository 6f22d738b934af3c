/*
 * Checks typing into a field: focus, filtering, the caret, selection, secrets, compositions and
 * submitting. Keystrokes go in as input events, one frame each unless posted by hand, and reach
 * the field that is being edited. The tests keep apart the field's own text and what its label
 * shows, since the two differ for secrets and compositions.
 */
#include "engine/canvas/text_field.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_fixture.h"
#include "engine/platform/device.h"

namespace ludo {
namespace {

class Typing : public CanvasFixture {
protected:
    /// 200 wide and 50 high; a Han character is 20 wide.
    static TextField& Field(UiObject parent, float y = 0) {
        Image& plate = Plate(parent, {0, y, 200, 50});
        Label& text = Label::Create(plate, "text", "", 20, Align::MiddleLeft);
        Label& hint = Label::Create(plate, "hint", "hint");
        text.Area().Stretch();
        return plate.Owner().Add<TextField>(text, hint);
    }

    static void Type(std::string text) { Send(Keystroke{Key::Text, std::move(text)}); }
    static void Press(Key key, bool shift = false, bool control = false) { Send(Keystroke{key, "", shift, control}); }
};

TEST_F(Typing, ATapStartsItAndAPressElsewhereEndsIt) {
    bool clicked = false;
    TextField& field = Field(Button::On(Plate(*canvas, {0, 0, 500, 500}), [&] { clicked = true; }));
    Type("lost");
    EXPECT_TRUE(field.Placeholder().Enabled());
    // The field takes the tap itself, so the button around it is not clicked.
    Tap({100, 25}), Type("飞棋");
    EXPECT_FALSE(clicked);
    EXPECT_FALSE(field.Placeholder().Enabled());
    EXPECT_FLOAT_EQ(Input::GetTextCaret().value().foot.x, 40);

    // The boundary nearest to 22 is at 20, after the first character, so the new one goes in
    // between.
    Step(30), Tap({22, 25}), Type("行");
    Tap({900, 900}), Type("lost");
    EXPECT_FALSE(Input::GetTextCaret());
    // Text written to the label from outside must not stick: the field's own text is shown again.
    field.TextLabel().SetText("translated");
    EXPECT_EQ(field.Text(), "飞行棋");
    EXPECT_EQ(field.TextLabel().Text(), "飞行棋");

    field.SetInteractable(false);
    Tap({100, 25});
    EXPECT_FALSE(field.Editing());
}

TEST_F(Typing, KeepsOnlyWhatItsRulesAllow) {
    // Leading zeros stay, and digits of other scripts become plain ones. The emoji counts for more
    // than one, so with two of three used it is left out whole. A line break inside becomes one
    // space, while a control character and a final break leave nothing.
    const struct {
        TypingRules rules;
        const char *typed, *kept;
    } cases[] = {
        {{.digitsOnly = true}, "00a-7.", "007"},
        {{.limit = 3, .digitsOnly = true}, "٤２x19", "421"},
        {{.limit = 3}, "ab😀", "ab"},
        {{}, "one\r\ntwo\x01\n", "one two"},
    };
    for (const auto& each : cases) {
        TextField& field = Field(*canvas).SetLimit(each.rules.limit).SetDigitsOnly(each.rules.digitsOnly);
        field.Focus();
        Type(each.typed);
        EXPECT_EQ(field.Text(), each.kept);
    }
}

TEST_F(Typing, KeysMoveSelectAndEraseWholeCharacters) {
    TextField& field = Field(*canvas).SetText("one two e\u0301😀");
    field.Focus();
    // Backspace takes the emoji, Left steps over the e together with its accent, and Delete erases
    // both.
    Press(Key::End), Press(Key::Backspace), Press(Key::Left), Press(Key::Delete);
    EXPECT_EQ(field.Text(), "one two ");
    // Selects the last word with its space, "two ", and moves it to the front.
    Press(Key::Left, true, true), Press(Key::Cut), Press(Key::Home), Press(Key::Paste);
    EXPECT_EQ(field.Text(), "two one ");

    field.SetText("一二三四");
    // 19 and 61 snap to the boundaries at 20 and 60, so the drag selects the middle two
    // characters.
    Down({19, 25}), Move({61, 25}), Up({61, 25}), Type("x");
    EXPECT_EQ(field.Text(), "一x四");
}

TEST_F(Typing, ASecretIsNeitherShownNorCopied) {
    TextField& field = Field(*canvas).SetSecret(U'●').SetText("密a");
    Clipboard::SetText("before");
    field.Focus();
    // Has no effect at all: clipboard and text both stay as they were.
    Press(Key::Cut);
    EXPECT_EQ(Ui::VisibleLabels().at(0).text, "●●");
    EXPECT_EQ(Clipboard::Text(), "before");
    EXPECT_EQ(field.Text(), "密a");
}

TEST_F(Typing, CompositionShowsWithoutBeingTheText) {
    TextField& field = Field(*canvas);
    field.Focus();
    Send(Composition{"fei", 3});
    EXPECT_EQ(field.TextLabel().Text(), "fei");
    EXPECT_EQ(field.Text(), "");
    // Ends the composition, and is only posted, so that the finished character arrives in the same
    // frame.
    Input::Post(Composition{});
    Type("飞");
    EXPECT_EQ(field.TextLabel().Text(), "飞");
}

TEST_F(Typing, ALongLineScrollsToItsCaret) {
    Field(*canvas).Focus();
    Type(std::string(100, 'm'));
    // 100 letters are far wider than the field, so the text slides left and the caret stays near
    // the right edge.
    EXPECT_NEAR(Input::GetTextCaret().value().foot.x, 200, 3);
    Press(Key::Home);
    EXPECT_NEAR(Input::GetTextCaret().value().foot.x, 0, 0.01f);
}

TEST_F(Typing, AtRestALongLineEndsWithAWholeCharacter) {
    // Twelve marks of 20 need 240, and 210 has room for ten whole ones. While editing, the view
    // may cut a mark and so shows more than 200.
    TextField& field = Field(*canvas).SetSecret(U'密').SetText(std::string(12, 'x'));
    field.Area().SetSize({210, 50});
    Step();
    EXPECT_EQ(Ui::VisibleLabels().at(0).rect.width, 200);
    field.Focus();
    Press(Key::End);
    Step();
    EXPECT_GT(Ui::VisibleLabels().at(0).rect.width, 200);
}

TEST_F(Typing, TabGoesToTheNextShownFieldAndEnterSubmits) {
    TextField &first = Field(*canvas, 200), &hidden = Field(*canvas, 100);
    const Ref<TextField> last = Field(*canvas, 0);
    hidden.SetVisible(false);
    std::string submitted;
    last->onSubmit = [&] {
        submitted = first.Text() + "/" + last->Text();
        // Destroys the field while its own callback is still running.
        canvas->Owner().Destroy();
    };
    first.Focus();
    // All four are posted before a frame runs, so the text after Tab must reach the field that Tab
    // chose, past the hidden one.
    for (const Keystroke& stroke : {Keystroke{Key::Text, "me"}, {Key::Tab}, {Key::Text, "pass"}, {Key::Enter}}) {
        Input::Post(stroke);
    }
    Step(4);
    EXPECT_EQ(submitted, "me/pass");
    EXPECT_FALSE(last);
    EXPECT_FALSE(Input::GetTextCaret());
}

}  // namespace
}  // namespace ludo
