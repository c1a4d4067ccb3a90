// A short, fixed share of the monkey's random play: on every platform from a new save, and from a save that the bot
// played into the game. The long runs are the tool's.
#include "monkey/monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bot/campaign/campaign.h"
#include "drive/temporary_directory.h"
#include "model/record_check.h"
#include "model/save/save_file.h"

namespace monkey {
namespace {

// expectSound compares the report with this number, so a run that ends early fails even when it
// names no fault.
constexpr std::int64_t shareOfActions = 1'500;

// The seed is passed in so that each test plays its own fixed sequence, which can be repeated when
// it fails.
MonkeyOptions share(platform::SystemOs os, std::uint64_t seed, const std::filesystem::path& saves = {}) {
    MonkeyOptions options{.actions = shareOfActions, .roundLength = 300};
    options.driver.game.os = os;
    options.driver.game.saveDirectory = saves;
    options.driver.seed = seed;
    return options;
}

/// The run has to get around, or its passing says little.
void expectSound(const MonkeyReport& report) {
    EXPECT_EQ(report.fault, std::nullopt);
    EXPECT_EQ(report.actions, shareOfActions);
    EXPECT_GT(report.restarts, 0);
    EXPECT_GT(report.savesChecked, 0);
    EXPECT_GT(report.rounds, 0);
    // The keys are scene names such as code.backpack, so this asks for actions on at least four
    // different scenes.
    EXPECT_GE(report.actionsOn.size(), 4U);
}

class FromANewSave : public testing::TestWithParam<platform::SystemOs> {};

TEST_P(FromANewSave, NothingBreaks) {
    expectSound(Monkey(share(GetParam(), 11)).run());
}

// GoogleTest appends the returned name to the test's name, so it has to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Platforms, FromANewSave, testing::ValuesIn(platform::allSystemOs),
                         [](const auto& os) { return std::string(platform::nameOf(os.param)); });

TEST(FromAPlayedSave, NothingBreaksOnAPhoneOrTheDesktop) {
    drive::TemporaryDirectory played;
    {
        // The inner scope ends the bot's game before its save is copied, while the directory,
        // declared outside, stays.
        drive::DriverOptions options;
        options.game.saveDirectory = played.path();
        drive::Driver driver(options);
        driver.app().start();
        // Stops the test here, because the runs below would otherwise start from a save that was
        // not played far enough.
        ASSERT_EQ(bot::Campaign(driver, {.untilDungeon = 4}).play(), std::nullopt);
    }
    for (const platform::SystemOs os : {platform::SystemOs::android, platform::SystemOs::mac}) {
        drive::TemporaryDirectory saves;
        // Each platform gets its own copy, since a run writes to its save and would change where
        // the next one starts.
        std::filesystem::copy_file(played.path() / model::saveFileName, saves.path() / model::saveFileName);
        const MonkeyReport report = Monkey(share(os, 12, saves.path())).run();
        expectSound(report);
        EXPECT_TRUE(report.actionsOn.contains("code.backpack"));
    }
}

TEST(FromAPlayedSave, AStaleRecordIsPutRightAsItLoadsAndKeptAside) {
    drive::TemporaryDirectory saves;
    expectSound(Monkey(share(platform::SystemOs::win, 13, saves.path())).run());
    drive::DriverOptions options;
    options.game.saveDirectory = saves.path();
    std::string stale;
    {
        drive::Driver game(options);
        model::SaveFile& saveFile = game.app().ui().saveFile;
        model::PlayerInfo record = saveFile.loadTable(model::saveFileName).value();
        // Raising the total alone puts it out of step with the gear it is derived from. Saving
        // through saveTable keeps the file itself well formed, so the record's content is what has
        // to be caught.
        ++record.gearLevel;
        ASSERT_TRUE(saveFile.saveTable(record, model::saveFileName));
        // The raw text is kept for comparison, as the next game replaces the record when it loads.
        stale = game.app().ui().services.files.read(model::saveFileName).value();
    }
    drive::Driver game(options);
    // The driver above was never started, so this is the first start that meets the altered
    // record.
    game.app().start({});
    game.wait(1s);
    EXPECT_EQ(model::findBrokenInvariant(game.app().ui().playerInfo), std::nullopt);
    EXPECT_EQ(game.app().ui().services.files.read("upLink.dat.unreadable1"), stale);
}

}  // namespace
}  // namespace monkey
