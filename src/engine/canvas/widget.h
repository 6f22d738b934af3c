#pragma once

#include "engine/canvas/ui_rect.h"

namespace ludo {

/// A component that lives in its object's rectangle, which it adds when there is none.
/// A subclass that overrides Wake, OnEnable or OnDisable calls the base's too.
class Widget : public Component {
public:
    ~Widget() override;

    UiRect& Area() const;

    /// Activates or deactivates its object.
    void SetVisible(bool visible) { Owner().SetActive(visible); }

protected:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// At once when the rectangle's size has changed, through its own values or a parent's.
    virtual void OnResized() {}

private:
    friend class UiRect;

    mutable UiRect* area = nullptr;
};

}  // namespace ludo
