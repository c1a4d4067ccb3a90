// What stands behind a menu screen: the base, the stone wall with its turning crest, and the title banner.
#pragma once

#include "kit/label.h"
#include "kit/screen_layout.h"

namespace kit {

/// The dark base and its edging, over the whole visible area but for the band that `wall` is going to cover.
Ref<Group> createBackground(GameUi& ui, Group& parent, const Box& wall);

/// Where `createBackgroundForeground` puts the wall.
[[nodiscard]] Box menuWallArea(const ScreenLayout& screen);

/// Adds the stone wall, the crest and the three separators, and returns the crest.
Ref<Image> createBackgroundForeground(GameUi& ui, Group& background);

/// A separator bar across the visible area, with its top edge at `top`.
Ref<Image> buildSeparator(GameUi& ui, Group& parent, double top);

/// Its origin is its centre.
class MenuBanner : public Group {
public:
    MenuBanner(Group& parent, GameUi& ui, const std::string& title, double titleSize);

    /// Keeps the font size that the first title was given. Two lines of title never fit the banner, so one too
    /// wide for it is drawn smaller.
    void setTitle(const std::string& title);

    Ref<Image> titleBannerImage;
    Ref<Label> titleBannerTextGroup;

private:
    double fontSize_;
    double room_;
};

/// Placed as on a menu screen, between the first two separators. `titleSize` is passed through `nh`.
Ref<MenuBanner> createMenuBanner(GameUi& ui, Group& parent, const std::string& title, double titleSize);

}  // namespace kit
