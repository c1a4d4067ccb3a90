/*
 * Builds the frame that menu screens share and takes it through showing and hiding, running the
 * derived screen's hook after the frame's own step in each phase. Construction order matters: the
 * crest and the banner are both built into `background_`, so it has to exist first.
 */
#include "kit/menu_scene.h"

namespace kit {
namespace {

constexpr Millis crestFadeInTime = 2000ms;
constexpr Millis crestFadeOutTime = 500ms;

}  // namespace

MenuScene::MenuScene(GameUi& context, const MenuSceneOptions& options)
    : Screen(context),
      background_(createBackground(ui, view(), menuWallArea(ui.screen))),
      crest_(createBackgroundForeground(ui, *background_)),
      banner_(createMenuBanner(ui, *background_, options.title, options.titleSize)),
      statusBar_(view().add<StatusBar>(ui)),
      topButtons_(createTopMenuButtons(ui, view(), options.topButtons)),
      keepsPreviousScene_(options.keepsPreviousScene) {
    crest_->isVisible = false;
}

void MenuScene::willShow() {
    showMemoryText();
    crest_->isVisible = true;
    // Kept in a member so that `willHide` can cancel it. A screen left within these 2000 ms would
    // otherwise have two transitions pulling at the crest's alpha.
    crestFade_ = scope().transitionFrom(crest_, {.alpha = 0, .time = crestFadeInTime, .easing = engine::Ease::outExpo});
    onWillShow();
}

void MenuScene::didShow() {
    if (!keepsPreviousScene_) {
        ui.removePreviousScene();
    }
    onDidShow();
}

void MenuScene::willHide() {
    topButtons_->setEnabled(false);
    topButtons_->removeKeyHandler();
    onWillHide();
    // After the hook, which may cancel every transition.
    crestFade_.cancel();
    scope().transition(crest_, {.alpha = 0, .time = crestFadeOutTime, .easing = engine::Ease::outExpo});
}

}  // namespace kit
