/*
 * Draws a locked mission in two separate pieces, the panel and its button, each starting in its
 * waiting look and switched by its own showReady. Neither knows the clock or decides what a press
 * does: LockedMission feeds the panel the time left, switches both pieces when the wait is over,
 * and handles the press. Nothing here switches back to the waiting look, so a new wait needs newly
 * built pieces.
 */
#include "screens/menus/locked_mission_panel.h"

#include "kit/effects.h"
#include "kit/game_ui.h"
#include "model/formulas.h"
#include "model/time_format.h"

namespace menus {
namespace {

using namespace kit;

// From the panel's centre.
constexpr Vec2 windowSize{350, 200};
constexpr double windowY = -29;
// y grows downwards, so the top edge is -29 - 200 / 2 = -129. The heights below are counted from
// it, which puts the icons at -69 and the notice at 41.
constexpr double windowTop = windowY - windowSize.y / 2;
constexpr double crestScale = 1.6;
constexpr double headingSize = 45;
/// The heading stands left of the countdown, and moves over to where it was once the wait is over.
constexpr double headingX = -80;
constexpr double headingY = -85;
constexpr double readyHeadingX = 80;
constexpr Vec2 countdownPosition{65, -160};
constexpr double countdownWidth = 150;
constexpr Vec2 noticePosition{0, windowTop + 170};
constexpr double noticeWidth = windowSize.x - 25;
// Also the place of MissionButton, which is a sibling of the panel and not its child.
constexpr Vec2 buttonPosition{0, 133};

constexpr int missionsShown = 3;
// The three columns stand at -110, 0 and 110. Labels 100 wide leave a gap of 10 between
// neighbours.
constexpr double missionPitch = 110;
/// Icons and ticks stand a little left of their labels' centres, the icons with their alert marks to the right.
constexpr double iconShift = -21;
constexpr double iconY = windowTop + 60;
constexpr double iconScale = 0.85;
constexpr Vec2 alertOffset{25, -23};
constexpr double tickShift = -18;
constexpr double tickY = windowTop + 65;
constexpr double tickScale = 1.5;
constexpr double missionLabelY = windowTop + 120;
constexpr double missionLabelWidth = 100;
constexpr double dividerY = windowTop + 75;
constexpr double dividerStretch = 1.5;

// From the button's centre.
constexpr Vec2 buttonSize{190, 105};
constexpr double labelSize = 25;
// The first places are for the unlock offer, and those from playLabelPosition on are for the ready
// look.
constexpr Vec2 unlockLabelPosition{0, -35};
constexpr Vec2 pricePosition{-40, 14};
constexpr Vec2 goNowPosition{40, 14};
constexpr Vec2 goNowSize{64, 64};
constexpr Vec2 dividerPosition{0, 16};
constexpr Vec2 playLabelPosition{-40, -12};
constexpr double playLabelScale = 1.2;
constexpr Vec2 readyGoNowPosition{50, -10};
constexpr Vec2 readyDividerPosition{10, -10};
constexpr Vec2 staminaPosition{0, 36};

// Passed to PopupNotice as its layout adjustment. It overrides just these fields, and the others
// keep the values they come with.
void layOutPanel(PopupLayout& layout) {
    layout.background.height = 190;
    layout.foreground.x = 0;
    layout.foreground.y = windowY;
    layout.foreground.width = windowSize.x;
    layout.foreground.height = windowSize.y;
    layout.line1.x = headingX;
    layout.line1.y = headingY;
    layout.line1.width = -150;
    layout.line1.fontSize = headingSize;
    // Matches the place and height of MissionButton, although the panel itself is built without an
    // accept button.
    layout.button.y = buttonPosition.y;
    layout.button.height = buttonSize.y;
}

Ref<Image> addDivider(GameUi& ui, Group& parent, Vec2 position) {
    return buildImageObject(ui, parent, {"menus", "shortDivider"}, {.position = position});
}

}  // namespace

// Builds the parts of both looks at once, with the stamina line hidden. The action stays the same
// after showReady, so the owner has to work out which offer a press was meant for.
MissionButton::MissionButton(Group& parent, GameUi& ui, int staminaCost, Action onPress)
    : OneWordButton(parent, ui,
                    {.text = ui.texts["unlockAll"],
                     .position = buttonPosition,
                     .size = buttonSize,
                     .fontSize = labelSize,
                     .fontColor = colors::peachText,
                     .action = std::move(onPress)}),
      ui_(ui) {
    text->setPosition(unlockLabelPosition);
    // Icon and number form one element, so that showReady can hide them together and spendPrice
    // can animate both.
    price_ = buildElementIcon(ui, *this,
                              {.icon = imageOf(model::LootDrop::platinum),
                               .iconPositionXY = {2, 2},
                               .iconScale = 0.85,
                               .textPositionXY = Vec2{16, 18},
                               .textFontSize = 30,
                               .textColor = colors::whiteText},
                              SlotStyle::normal, std::to_string(ui.tuning.purchasedItemsVars.tollSkipPrice));
    price_->setPosition(pricePosition);
    goNow_ = buildOneWordButton(ui, *this,
                                {.text = ui.texts["goNow"],
                                 .position = goNowPosition,
                                 .size = goNowSize,
                                 .color = colors::popupBackgroundTint,
                                 .fontSize = labelSize});
    divider_ = addDivider(ui, *this, dividerPosition);

    // The record keeps stamina in stored units, which have to be converted before the player sees
    // them.
    const int shownCost = model::shownStamina(staminaCost, ui.tuning);
    staminaText_ = textWithEffects(ui, *this,
                                   {.text = std::to_string(shownCost) + ui.texts["staminaNeeded"],
                                    .position = staminaPosition,
                                    .fontSize = labelSize,
                                    .color = colors::greenDarkText,
                                    .width = buttonSize.x,
                                    .align = Align::center,
                                    .hasOutline = false,
                                    .hasShadow = false});
    staminaText_->isVisible = false;
    // Whatever lay in front of it would pass a touch up to the list.
    button->toFront();
}

// Rearranges the existing parts instead of building new ones. The price goes, the stamina cost
// appears, and the arrow button and divider move up beside the larger label.
void MissionButton::showReady() {
    text->setText(ui_.texts["playMission"]);
    text->setPosition(playLabelPosition);
    text->setScale(playLabelScale);
    staminaText_->isVisible = true;
    price_->isVisible = false;
    goNow_->setPosition(readyGoNowPosition);
    divider_->setPosition(readyDividerPosition);
}

// The platinum itself is taken by LockedMission, which waits for the returned time first. The
// count is the same tollSkipPrice that is charged then, so the two have to stay in step.
Millis MissionButton::spendPrice() {
    return spawnCurrencyReduction(ui_, *price_,
                                  {.count = ui_.tuning.purchasedItemsVars.tollSkipPrice,
                                   .icon = price_->elementIconObject,
                                   .text = price_->iconText});
}

// The mission marks are drawn here once from the levels' status, and later changes to the record
// don't reach them.
LockedMissionPanel::LockedMissionPanel(Group& parent, GameUi& ui, const model::DungeonEntry& entry)
    : PopupNotice(parent, ui,
                  {.popupToBuild = "readyIn",
                   .style = PopupStyle::starterPack,
                   .adjust = layOutPanel,
                   .accept = AcceptKind::none}),
      ui_(ui) {
    // Centred on its parent, so that positions counted from the panel's centre also hold for the
    // button in the same row.
    setPosition({});
    background->crestLogo->setScale(crestScale);
    // The first text is only a filler: LockedMission calls showTimeLeft or showReady as soon as
    // both pieces exist.
    countdown_ = textWithEffects(ui, *this,
                                 {.text = ui.texts["starterPackDescription3"],
                                  .position = countdownPosition,
                                  .fontSize = headingSize,
                                  .color = colors::peachText,
                                  .width = countdownWidth,
                                  .align = Align::center});
    notice_ = textWithEffects(ui, *this,
                              {.text = ui.texts["missionNotReady"],
                               .position = noticePosition,
                               .fontSize = 23,
                               .color = colors::greyText,
                               .width = noticeWidth,
                               .align = Align::center,
                               .hasShadow = false});

    // Behind the icons, which reach out to them.
    for (const double side : {-1, 1}) {
        // Halfway between the columns, at -55 and 55.
        addDivider(ui, *this, {side * missionPitch / 2, dividerY})->yScale = dividerStretch;
    }
    for (int number = 1; number <= missionsShown; ++number) {
        // The panel is gone once the last mission is won, so that one is never ticked.
        buildMission(number, number < missionsShown && number <= std::ssize(entry.levels) &&
                                 entry.levels[number - 1].status == model::ProgressStatus::clear);
    }
}

// Numbers count from 1, and mission 2 is the middle column: mission 1 gives (1 - 2) * 110 = -110.
void LockedMissionPanel::buildMission(int number, bool isWon) {
    const double column = (number - 2) * missionPitch;
    if (isWon) {
        buildImageObject(ui_, *this, {"inventory", "inventoryIconSmall", 3},
                         {.position = {column + tickShift, tickY}, .scale = tickScale});
    } else {
        // For mission 1 the icon lands at (-131, -69) and its alert mark at (-106, -92), up and to
        // the right.
        const Vec2 icon{column + iconShift, iconY};
        buildImageObject(ui_, *this, {"menus", "dungeonIcon"}, {.position = icon, .scale = iconScale});
        buildImageObject(ui_, *this, {"inventory", "inventoryIconSmall", 4},
                         {.position = icon + alertOffset, .scale = iconScale});
    }
    textWithEffects(ui_, *this,
                    {.text = isWon ? ui_.texts["complete"] : ui_.texts["mission"] + std::to_string(number),
                     .position = {column, missionLabelY},
                     .fontSize = labelSize,
                     .color = isWon ? colors::greyDarkText : colors::whiteText,
                     .width = missionLabelWidth,
                     .align = Align::center,
                     .hasShadow = false});
}

// The time is passed on unclamped. The tick that ends the wait comes here with a time below zero,
// and showReady hides the label within that same tick.
void LockedMissionPanel::showTimeLeft(model::Seconds timeLeft) {
    countdown_->setText(model::formatTime(timeLeft));
}

// The countdown is hidden rather than removed, and the heading moves from -80 to 80 to fill its
// place. The mission marks stay as they are.
void LockedMissionPanel::showReady() {
    textLine1->x = readyHeadingX;
    textLine1->setText(ui_.texts["readyNow"]);
    countdown_->isVisible = false;
    notice_->setText(ui_.texts["missionReady"]);
}

}  // namespace menus
