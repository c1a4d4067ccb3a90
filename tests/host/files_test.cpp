/*
 * Checks file storage, settings files and the choice of the user's data directory on the real disk
 * and environment. The fixture's directory does not exist at first, so the first write has to
 * create it. Settings come in two layers: the content's own file gives the defaults, and the text
 * under test is laid over them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/data_directory.h"
#include "drive/temporary_directory.h"
#include "host/disk_files.h"
#include "host/settings_file.h"

namespace host {
namespace {

class FilesTest : public testing::Test {
protected:
    platform::Settings settingsWith(const std::string& text) {
        EXPECT_TRUE(files.write("settings.json", text));
        return readSettings(directory / "settings.json",
                            readSettings(app::findDataDirectory() / "content/settings.json"));
    }

    drive::TemporaryDirectory root;
    std::filesystem::path directory = root.path() / "not/yet/there";
    DiskFiles files{directory};
};

TEST_F(FilesTest, AFailedReplaceKeepsTheOldContent) {
    // The length is given because a plain C string would end at the zero byte: 4 + 1 + 4 = 9.
    const std::string first("with\0zero", 9);
    ASSERT_TRUE(files.replace("save.dat", first));
    EXPECT_FALSE(files.exists("save.dat.tmp"));

    // Linux answers writes to /dev/full with a full disk, so the new content cannot be stored
    // under the temporary name.
    std::filesystem::create_symlink("/dev/full", directory / "save.dat.tmp");
    EXPECT_FALSE(files.replace("save.dat", "second"));
    EXPECT_EQ(files.read("save.dat"), first);

    // This works again, so the failed attempt must have cleared the link; a write through it would
    // fail too.
    EXPECT_TRUE(files.replace("save.dat", "third"));
    EXPECT_EQ(files.read("save.dat"), "third");
}

TEST_F(FilesTest, TellsUnreadableFromMissingAndStaysInItsDirectory) {
    std::filesystem::create_directories(directory / "folder");
    EXPECT_TRUE(files.exists("folder"));
    EXPECT_EQ(files.read("folder"), std::nullopt);
    EXPECT_FALSE(files.exists("absent"));
    // Removing what is not there counts as success.
    EXPECT_TRUE(files.remove("absent"));
    EXPECT_FALSE(files.write("../escaped", "x"));
    // Joining an absolute path to a directory with / yields the absolute path alone, so it has to
    // be refused as well.
    EXPECT_FALSE(files.write(root.path() / "escaped", "x"));
}

TEST_F(FilesTest, ASettingsFileChangesOnlyWhatItNames) {
    const platform::Settings settings = settingsWith(R"({"social": {"twitterWeb": "https://example.org"}})");
    EXPECT_EQ(settings.social.twitterWeb, "https://example.org");
    // The file does not name these, so they come from the defaults.
    EXPECT_EQ(settings.androidAchievements.size(), 20);
}

TEST_F(FilesTest, ABrokenSettingsFileIsNamedInTheError) {
    // A misspelt name is an error like a wrong type, and is not passed over.
    for (const char* text :
         {"", "[]", R"({"appStoreId": 7})", R"({"social": {"twiterWeb": ""}})", R"({"social": 1})"}) {
        EXPECT_THAT([&] { settingsWith(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(directory)))
            << text;
    }
}

TEST(UserDataDirectory, FollowsTheDesktopsRulesAndAsksForOneWithoutAHome) {
    // Copies the value, since a later setenv may invalidate the pointer from getenv; nullopt keeps
    // unset apart from empty.
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr ? std::nullopt : std::optional<std::string>(value);
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    };
    const std::optional<std::string> dataHome = saved("XDG_DATA_HOME");
    const std::optional<std::string> home = saved("HOME");
    // An empty or relative XDG_DATA_HOME gives way to HOME. An empty wanted path stands for an
    // exception.
    const struct {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        std::filesystem::path wanted;
    } cases[] = {
        {"/data", "/home/raider", "/data/dunmarrow"},
        {"relative/data", "/home/raider", "/home/raider/.local/share/dunmarrow"},
        {"", "/home/raider", "/home/raider/.local/share/dunmarrow"},
        {std::nullopt, "/home/raider", "/home/raider/.local/share/dunmarrow"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const auto& [givenDataHome, givenHome, wanted] : cases) {
        restore("XDG_DATA_HOME", givenDataHome);
        restore("HOME", givenHome);
        if (wanted.empty()) {
            EXPECT_THROW((void)userDataDirectory(), std::runtime_error);
        } else {
            EXPECT_EQ(userDataDirectory(), wanted) << givenDataHome.value_or("unset");
        }
    }
    // A failed EXPECT does not leave the test, so the process still gets its own environment back
    // for later tests.
    restore("XDG_DATA_HOME", dataHome);
    restore("HOME", home);
}

}  // namespace
}  // namespace host
