/*
 * Shows a list of placeholder rows at once and fills it in two steps as the loader answers: ranks
 * and times first, names second. The first step stores each row's player id, and the second uses
 * it to find the name, so they must run in that order. Until the names arrive the list stays
 * locked and the cover's badge stays on it.
 */
#include "screens/battle/leaderboard_window.h"

#include <algorithm>

#include "base/text.h"
#include "kit/game_ui.h"
#include "kit/popup_parts.h"
#include "model/time_format.h"

namespace battle {
namespace {

namespace colors = kit::colors;
using platform::SystemOs;

constexpr Vec2 listInset{10, 10};
constexpr double rowHeight = 30;
constexpr double rankX = 5;
constexpr double aliasX = 90;
constexpr double scoreX = 205;
constexpr double fontSize = 25;
constexpr int aliasLength = 11;
constexpr Millis hourGlassTime = 15s;

}  // namespace

std::optional<std::string> leaderboardOf(const kit::GameUi& ui, int dungeon) {
    // Every platform but the iPhone signs in to the Android service.
    const SystemOs service = ui.systemOs == SystemOs::iPhone ? SystemOs::iPhone : SystemOs::android;
    const auto& gameCenterVars = ui.services.settings.gameCenterVars;
    const auto found = gameCenterVars.find(std::string(platform::nameOf(service)));
    // Dungeons count from 1, so with 12 entries number 12 is the last valid one and reads index
    // 11. Callers must not pass 0.
    if (found == gameCenterVars.end() || dungeon > std::ssize(found->second.dungeons)) {
        return std::nullopt;
    }
    // The test board replaces the dungeon's own one, but only after the range check above has
    // passed.
    return ui.tuning.inputVars.testLeaderBoards ? found->second.testLeaderBoard : found->second.dungeons[dungeon - 1];
}

LeaderboardWindow::LeaderboardWindow(Group& parent, kit::GameUi& ui, Ref<BoardCover> cover, Vec2 size,
                                     const std::string& leaderboard, const model::VictoryTimes& times)
    : Group(parent), cover_(std::move(cover)) {
    kit::buildDialogueWindow(ui, *this, {.size = size});
    buildList(ui, size - listInset);

    cover_->showPhased();
    cover_->moveBadgeInto(*list_, {});
    // The loader reports no errors to this window, so this timer is what ends the hourglass when
    // the chain breaks off or takes too long.
    scope().after(hourGlassTime, [this] { cover_->fadeHourGlass(); });

    const bool isPhone = ui.systemOs == SystemOs::android || ui.systemOs == SystemOs::iPhone;
    // Started last, because its callbacks write to the list, the rows and the cover. A record is
    // posted from the two phone systems only; elsewhere the scores are just read. The total is
    // dereferenced only when newRecord is set, so a new record must come with a total.
    loader_.emplace(ui.services.gameServices, scope(), ui.log,
                    LeaderboardLoader::Request{
                        .leaderboard = leaderboard,
                        .newRecord = times.newRecord && isPhone ? std::optional(times.total->count()) : std::nullopt,
                        .checksOwnEntry = ui.systemOs == SystemOs::iPhone,
                        .onScores = [this](const auto& scores) { showScores(scores); },
                        .onAliases = [this](const auto& local, const auto& aliases) { showAliases(local, aliases); },
                    });
}

void LeaderboardWindow::buildList(kit::GameUi& ui, Vec2 size) {
    list_ = add<engine::ScrollView>(
        engine::ScrollViewOptions{.size = size, .scrollBar = ui.art.sheet("dungeonMenu", "scrollBar")});
    list_->setLocked(true);
    list_->mask = ui.art.mask("menus", "scrollViewMask");
    list_->mask->size = size;

    for (int number = 0; number < LeaderboardLoader::rowCount; ++number) {
        // Rows are placed by their middle line: the first at 15, the second at 45.
        const Ref<Group> row = list_->content().addGroup({0, (number + 0.5) * rowHeight});
        const auto column = [&](const char* placeholder, double left) {
            return kit::textWithEffects(ui, *row,
                                        {.text = placeholder,
                                         .position = {left, 0},
                                         .fontSize = fontSize,
                                         .color = colors::greyDarkText,
                                         .isOneLine = true,
                                         .anchor = {0, 0.5}});
        };
        // The dashes hold each column's place until the answers come. A name that never arrives
        // leaves its dashes standing.
        rows_.push_back({row, column("------", rankX), column("-----------", aliasX), column("--:--:--.---", scoreX)});
    }
    fitScrollHeight(rows_.size());
}

void LeaderboardWindow::fitScrollHeight(std::size_t rows) {
    // 25 rows need 25.5 * 30 = 765. The height never falls below that of the view, even for a
    // short list.
    list_->setScrollHeight(std::max((static_cast<double>(rows) + 0.5) * rowHeight, list_->size().y));
}

void LeaderboardWindow::showScores(const std::vector<platform::Score>& scores) {
    // With 10 scores the last 15 rows go. Each group is removed from the display before its
    // handles are dropped.
    for (; rows_.size() > scores.size(); rows_.pop_back()) {
        rows_.back().group.remove();
    }
    // After the trimming there are at least as many scores as rows, so the index stays in range,
    // and surplus scores are ignored.
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        Row& row = rows_[index];
        const platform::Score& score = scores[index];
        row.playerId = score.playerId;
        row.rank->setText(std::to_string(score.rank));
        row.score->setText(model::formatScoreToTime(model::Milliseconds(score.value), model::ScoreFormat::noSpaces));
        row.rank->setColor(colors::greyText);
        row.score->setColor(colors::greyText);
    }
}

void LeaderboardWindow::showAliases(const platform::Player& local, const std::vector<platform::Player>& aliases) {
    for (const Row& row : rows_) {
        // This may be the end iterator, which is why it is read only after the check in the second
        // branch. The player's own row takes its name from local and needs no match here.
        const auto other = std::ranges::find(aliases, row.playerId, &platform::Player::playerId);
        if (row.playerId == local.playerId) {
            row.alias->setText(base::shortenText(local.alias, aliasLength));
            for (const Ref<kit::Label>& text : {row.rank, row.alias, row.score}) {
                text->setColor(colors::whiteText);
            }
        } else if (other != aliases.end()) {
            row.alias->setText(base::shortenText(other->alias, aliasLength));
            row.alias->setColor(colors::greyText);
        }
    }
    fitScrollHeight(aliases.size());
    list_->setLocked(false);
    cover_->hideBadge();
}

}  // namespace battle
