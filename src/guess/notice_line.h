#pragma once

#include <string_view>

#include "look/ludo_text.h"

namespace ludo {

/// The panel's one line of news. A note stands for 5 s, or until the next one.
class NoticeLine final : public Component {
public:
    explicit NoticeLine(LudoText& label) : line(label) {}

    void Show(std::string_view note);
    void Clear() { Show(""); }
    LudoText& Line() const { return *line; }

private:
    void Update() override;

    Ref<LudoText> line;
    double until = 0;
};

}  // namespace ludo
