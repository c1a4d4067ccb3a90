// The press button: an invisible hit area that makes any display object look, sound and act like a button.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "kit/fx.h"
#include "kit/vocabulary.h"

namespace kit {

struct ButtonSound {
    std::optional<Fx> press;
    std::optional<Fx> release;
};

inline constexpr ButtonSound standardSound{Fx::buttonDown, Fx::buttonUp};
inline constexpr ButtonSound woodSound{Fx::woodButtonDown, Fx::woodButtonUp};
inline constexpr ButtonSound clicksSound{Fx::clicksDown, Fx::clicksUp};
inline constexpr ButtonSound noSound{};

struct ButtonOptions {
    Action action;
    /// What grows while pressed; the hit area's parent unless given.
    Ref<Node> visual;
    /// Of the hit area, in its parent. Unless given it covers the visual, which is that parent or a child of it.
    std::optional<Vec2> size;
    std::optional<Vec2> position;
    /// Shown only while pressed, and only at rest.
    Ref<Node> on;
    Ref<Node> off;
    ButtonSound sound = standardSound;
    double normalButtonSize = 1;
    double scaledUpButtonSize = 1.05;
    /// Takes the touch once the finger has moved farther than the tuning's finger precision.
    Ref<engine::ScrollView> scrollView;
    /// Takes the touch once the finger leaves the visual.
    Ref<Node> altTarget;
};

/// Fires when a touch that began on it ends, wherever the finger is by then, and stays disabled from then on until
/// its owner calls `setEnabled(true)`.
class PressButton : public engine::Button {
public:
    PressButton(Group& parent, GameUi& ui, ButtonOptions options);

    void setScrollView(Ref<engine::ScrollView> scrollView) { options_.scrollView = std::move(scrollView); }

protected:
    void dispose() override;

private:
    void follow(const engine::TouchEvent& event);
    void move(const engine::TouchEvent& event);
    void fire();
    void showPressed(bool pressed, bool audible = true);
    void play(std::optional<Fx> fx);

    GameUi& ui_;
    ButtonOptions options_;
};

/// Adds the hit area in front of what `parent` holds so far.
Ref<PressButton> makeButton(GameUi& ui, Group& parent, ButtonOptions options);

/// Switches off every button in or below `node`.
void disableButtonsIn(Node& node);

}  // namespace kit
