// The levels of one dungeon; a tap enters one, or brings the refusal that says why not.
#pragma once

#include "screens/menus/menu_screen.h"

namespace menus {

class LevelChoiceScreen : public MenuScreen {
public:
    /// The dungeon has to be in the record's cached lists.
    LevelChoiceScreen(kit::GameUi& context, const kit::LevelChoiceParams& params);

private:
    void onDidShow() override;
    void setControlsEnabled(bool enabled) override { list_->setEnabled(enabled); }

    void onLevelRowTap(const model::LevelId& id);
    void confirmRepeat(const model::LevelId& id);

    engine::Ref<kit::BoardList> list_;
    std::optional<std::size_t> guidedRow_;
};

}  // namespace menus
