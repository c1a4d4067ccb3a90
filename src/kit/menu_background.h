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
    /// wide for the room it has is drawn smaller.
    void setTitle(const std::string& title);

    /// Moves the title along the banner, between the same posts.
    void shiftTitle(double distance);
    /// Something that stands on the banner beside the title, given in content coordinates: the title keeps to
    /// its side of it.
    void keepTitleClearOf(const Box& neighbour);

    Ref<Image> titleBannerImage;
    Ref<Label> titleBannerTextGroup;

private:
    /// The title's size, and its place on the banner, are the screen's: only a title too wide for the room
    /// between its neighbours on either side is drawn smaller, and it stays where it is.
    void fitTitle();

    double fontSize_;
    /// Where the title's ink may reach, from the banner's centre.
    double roomLeft_;
    double roomRight_;
};

/// Placed as on a menu screen, between the first two separators. `titleSize` is passed through `nh`.
Ref<MenuBanner> createMenuBanner(GameUi& ui, Group& parent, const std::string& title, double titleSize);

}  // namespace kit
