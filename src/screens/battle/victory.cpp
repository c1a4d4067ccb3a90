/*
 * Ends a won level: it records the result, brings up the banner and builds a popup with the times.
 * showVictory() saves the best time into the player's data first, and the times that come back
 * decide the title, the rows and the layout. Both layouts go through buildResultsPopup(), which
 * hands the popup's measures to an `arrange` callback, and then add the block of times to the
 * notice. The positions within the popup are relative to the notice's centre, with y growing
 * downwards. The leaderboard layout fits itself to the height of the screen, while the plain one
 * has fixed measures.
 */
#include "screens/battle/victory.h"

#include "kit/game_ui.h"
#include "kit/popup.h"
#include "model/battle/level_result.h"
#include "model/time_format.h"
#include "screens/battle/end_banner.h"
#include "screens/battle/leaderboard_window.h"

namespace battle {
namespace {

using model::VictoryTimes;

/// Totals and leaderboards are for players who have completed at most this dungeon.
constexpr int lastRankedProgress = 21;

constexpr double popupWidth = 340;
constexpr double titleSize = 40;
/// For a difference of more than an hour.
constexpr double longTitleSize = 35;

constexpr double timesFontSize = 25;
constexpr double labelX = -152;
constexpr double valueX = labelX + 190;
constexpr double fourRowSpacing = 28;
constexpr double threeRowSpacing = 38;

// The plain layout.
constexpr double plainDrop = 155;
constexpr double plainTimesY = -10;

// The layout with a leaderboard.
constexpr double bannerTopMargin = 10;
constexpr double timesPanelY = 133;
/// The times panel gets what the popup's other parts leave of the space below the banner.
constexpr double spaceBesideTimesPanel = 300;
constexpr double listHeight = 211;
constexpr double listGap = 7;
constexpr double buttonGap = 7;
constexpr double timesGap = 3;
constexpr double buttonHeight = 50;

Ref<kit::PopupNotice> buildResultsPopup(const Context& context, const VictoryTimes& times,
                                        const std::function<void(kit::PopupLayout&)>& arrange) {
    // Positive when the player was faster than par: a par of 60 s and a time of 50 s give a lead
    // of 10 s.
    const model::Milliseconds lead = times.par - times.shown;
    // Refers to locals of this call, so the popup has to apply it while it is being built.
    const auto adjust = [&](kit::PopupLayout& layout) {
        // Puts the difference in front of the title's text. On a tie there is none, and the title
        // stands alone.
        if (lead != 0ms) {
            layout.line1.text =
                model::formatScoreToTime(lead, model::ScoreFormat::roundedOff) + layout.line1.text.value_or("");
        }
        arrange(layout);
    };
    // The stems speak of the performance and not of the time: a time shorter than par is "above
    // par".
    const char* stem = lead > 0ms ? "aboveParPopup1" : lead == 0ms ? "onParPopup1" : "belowParPopup1";
    const Ref<kit::Popup> popup = kit::buildTutorialPopup(context.ui, context.view,
                                                          {.popupToBuild = stem,
                                                           .style = kit::PopupStyle::tutorialTall,
                                                           .titleSize = lead > 1h ? longTitleSize : titleSize,
                                                           .width = popupWidth,
                                                           .adjust = adjust});
    // Hides the popup's dark backing, so that the battle's view and the banner are not dimmed by
    // it.
    popup->blackOut->isVisible = false;
    return popup->notice;
}

/// Centred on the group's origin.
Ref<Group> buildTimesBlock(kit::GameUi& ui, Group& parent, const VictoryTimes& times, bool withTotal) {
    // A missing time is replaced by the text under the given key, such as "none" for a first
    // clear.
    const auto timeOr = [&](std::optional<model::Milliseconds> time, const char* key) {
        return time ? model::formatScoreToTime(*time) : ui.texts[key];
    };
    std::vector<std::pair<const char*, std::string>> rows{{"currentTime", model::formatScoreToTime(times.shown)},
                                                          {"previousTime", timeOr(times.previous, "none")},
                                                          {"parTime", model::formatScoreToTime(times.par)}};
    if (withTotal) {
        rows.emplace_back("dungeonTotals", timeOr(times.total, "incomplete"));
    }

    const Ref<Group> block = parent.addGroup();
    const double spacing = withTotal ? fourRowSpacing : threeRowSpacing;
    // Starts half the block's span above the origin, so that the rows are centred on it. Three
    // rows lie at -38, 0 and 38; four lie at -42, -14, 14 and 42.
    double y = -spacing * static_cast<double>(rows.size() - 1) / 2;
    for (const auto& [key, value] : rows) {
        // Each row is two labels anchored at their left edge, so that names and values form two
        // straight columns.
        for (const auto& [text, x] : {std::pair(ui.texts[key], labelX), std::pair(value + " ", valueX)}) {
            kit::textWithEffects(ui, *block,
                                 {.text = text,
                                  .position = {x, y},
                                  .fontSize = timesFontSize,
                                  .color = kit::colors::greyText,
                                  .anchor = {0, 0.5}});
        }
        y += spacing;
    }
    return block;
}

Ref<kit::PopupNotice> layOutPlain(const Context& context, const EndBanner& banner, const VictoryTimes& times,
                                  bool withTotal) {
    const Ref<kit::PopupNotice> notice = buildResultsPopup(context, times, [](kit::PopupLayout& layout) {
        layout.line1.y = -30;
        layout.background.height = 80;
        layout.foreground.y = 20;
        layout.foreground.height = 190;
        layout.button.y = 80;
    });
    // Drops the notice from the banner's lower half, so that a taller banner pushes it further
    // down.
    notice->y = banner.y + plainDrop + banner.restBounds().height() / 2;
    buildTimesBlock(context.ui, *notice, times, withTotal)->y = plainTimesY;
    return notice;
}

// Works from the outside in: the banner sets the space that is left, the space sets the height of
// the times panel, and the button, the times and the list are placed from the panel's edges. With
// the banner ending at 150 and the screen at 700, the panel is 250 high and runs from 8 to 258
// around its fixed middle, and the button's top is at 201.
Ref<kit::PopupNotice> layOutWithLeaderboard(const Context& context, const Views& views, EndBanner& banner,
                                            const VictoryTimes& times, const std::string& leaderboard) {
    kit::GameUi& ui = context.ui;
    const double screenBottom = ui.screen.visibleArea.bottom;
    // Near the content area's top, which a taller screen shows some way below its own.
    banner.y = bannerTopMargin - banner.restBounds().top;
    const double bannerBottom = banner.y + banner.restBounds().bottom;
    const Box timesPanel =
        Box::around({0, timesPanelY}, {popupWidth, screenBottom - bannerBottom - spaceBesideTimesPanel});
    const double buttonTop = timesPanel.bottom - buttonGap - buttonHeight;

    const Ref<kit::PopupNotice> notice = buildResultsPopup(context, times, [&](kit::PopupLayout& layout) {
        layout.line1.y = -130;
        layout.background.height = 280;
        layout.foreground.y = timesPanel.centre().y;
        layout.foreground.height = timesPanel.height();
        layout.button.y = buttonTop + buttonHeight / 2;
    });
    // Midway between the banner and the screen's bottom: 425 in the example above.
    notice->y = (bannerBottom + screenBottom) / 2;
    const Ref<Group> block = buildTimesBlock(ui, *notice, times, true);
    // Puts the block's lower edge 3 above the button. Its size is read after the rows have been
    // added, since they determine it.
    block->y = buttonTop - timesGap - block->size().y / 2;
    // The list's lower edge lies 7 above the panel, so with the panel's top at 8 its centre is at
    // -104.5.
    notice->add<LeaderboardWindow>(ui, views.cover, Vec2{popupWidth, listHeight}, leaderboard, times)->y =
        timesPanel.top - listGap - listHeight / 2;
    return notice;
}

}  // namespace

Ref<kit::OneWordButton> showVictory(const Context& context, const Views& views, Millis playTime) {
    kit::GameUi& ui = context.ui;
    model::PlayerInfo& player = ui.playerInfo;
    const model::LevelId& level = context.state.levelId;
    views.board->collapseBoard();
    if (model::advanceFirstClears(player.tutorials)) {
        ui.gameOnline.unlockAchievement(kit::AchievementKey::adventureBegun);
    }
    // Play time is rounded to the nearest millisecond, not cut off, before it is compared and
    // stored.
    const VictoryTimes times =
        model::recordBestTime(player, level, std::chrono::round<model::Milliseconds>(playTime), ui.log);

    ui.sound.play(kit::Fx::gameWin01);
    context.scope.transition(views.hud, {.alpha = 0, .time = 500ms});
    const Ref<EndBanner> banner = context.view.add<EndBanner>(context, EndBanner::Kind::clear);

    ui.log.line("playerInfo.highestNormalDungeonCompleted = {}", player.highestNormalDungeonCompleted);
    // Also decides whether the plain layout has a row for the total, which reads "incomplete"
    // while there is no total.
    const bool ranked =
        level.type == model::DungeonKind::normal && player.highestNormalDungeonCompleted <= lastRankedProgress;
    const std::optional<std::string> leaderboard = leaderboardOf(ui, level.dungeon);
    // The leaderboard needs all four: a ranked player, a connection, a complete total and a board
    // for this dungeon. Otherwise the plain layout takes over, so a player who is offline still
    // gets the times and the button.
    if (ranked && ui.gameOnline.isConnected() && times.total && leaderboard) {
        return layOutWithLeaderboard(context, views, *banner, times, *leaderboard)->buttonGroup;
    }
    views.cover->hideBadge();
    return layOutPlain(context, *banner, times, ranked)->buttonGroup;
}

}  // namespace battle
