// A raider's portrait between its health and stamina meters, as the HUD and the lessons show it.
#pragma once

#include "screens/battle/context.h"
#include "screens/battle/missing_bar.h"

namespace battle {

class RaiderCard : public Group {
public:
    /// Of the stamina meter, on the right; the health meter lies opposite.
    static constexpr double meterX = 38;

    RaiderCard(Group& parent, kit::GameUi& ui, Raider raider);

    /// A fallen raider is a grey ghost with empty meters.
    void setFallen(bool fallen);

    Ref<Image> healthBase;
    Ref<Image> staminaBase;
    Ref<MissingBar> health;
    Ref<MissingBar> stamina;
    Ref<Image> portrait;

private:
    Color staminaColor_;
};

}  // namespace battle
