// The wide buttons of the panels, with a boxed icon at one end, and the headings that the panels shout with.
#pragma once

#include "kit/item_card.h"
#include "screens/backpack/controls.h"
#include "screens/backpack/slots.h"

namespace backpack {

inline constexpr double smallIconSize = 50;
inline constexpr double dialogueButtonHeight = smallIconSize + 3;

struct DialogueButtonSpec {
    DescriptorAction action{};
    Vec2 size;
    Color tint;
    kit::ImageId icon;
    double iconScale = 0.9;
    bool iconOnLeft = false;
};

class DialogueButton : public Group {
public:
    DialogueButton(Group& parent, GameUi& ui, Controls& controls, const DialogueButtonSpec& spec);

    /// Two lines, centred on `centreX`.
    void addWords(const std::string& upper, const std::string& lower, double centreX);
    /// Over the lower part of the icon, centred on `centreX`.
    void addPrice(int price, double centreX);
    /// Moves it to the left end of the row under the card's caption.
    void placeUnderCaption(const kit::Card& card);

    Ref<kit::NineSlice> frame;
    /// Between the frame and the icon, for a picture behind the words.
    Ref<Group> backing;
    Ref<Image> icon;

protected:
    Ref<kit::Label> addLine(const std::string& text, Vec2 position, Vec2 textAnchor = {0.5, 0.5});

    GameUi& ui_;

private:
    Vec2 frameSize_;
};

/// Large and yellow, with a deep shadow.
Ref<kit::Label> buildHeading(GameUi& ui, Group& parent, std::string_view textKey, Vec2 position);

}  // namespace backpack
