/*
 * Binds the title's scene name to the screen class that is built for it.
 */
#include "screens/title/scenes.h"

#include "screens/title/title_screen.h"

namespace title {

void registerScenes(kit::GameUi& ui) {
    kit::registerScene<TitleScreen>(ui, kit::scenes::titleScreen);
}

}  // namespace title
