// The shop's entry screen: the choice between the platinum list and the goods.
#pragma once

#include <array>

#include "kit/main_menu_button.h"
#include "kit/menu_scene.h"
#include "screens/shop/vocabulary.h"

namespace shop {

class StoreEntryScene final : public kit::MenuScene {
public:
    StoreEntryScene(GameUi& context, const kit::StoreEntryParams& params);

private:
    void onDidShow() override;
    void onWillHide() override;

    void buildStoreChoicePanel();
    void setChoiceEnabled(bool enabled);

    bool reloadCurrencyStore_;
    std::array<Ref<kit::MainMenuButton>, 2> choices_;
};

}  // namespace shop
