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
    const std::string first("with\0zero", 9);
    ASSERT_TRUE(files.replace("save.dat", first));
    EXPECT_FALSE(files.exists("save.dat.tmp"));

    std::filesystem::create_symlink("/dev/full", directory / "save.dat.tmp");
    EXPECT_FALSE(files.replace("save.dat", "second"));
    EXPECT_EQ(files.read("save.dat"), first);

    EXPECT_TRUE(files.replace("save.dat", "third"));
    EXPECT_EQ(files.read("save.dat"), "third");
}

TEST_F(FilesTest, TellsUnreadableFromMissingAndStaysInItsDirectory) {
    std::filesystem::create_directories(directory / "folder");
    EXPECT_TRUE(files.exists("folder"));
    EXPECT_EQ(files.read("folder"), std::nullopt);
    EXPECT_FALSE(files.exists("absent"));
    EXPECT_TRUE(files.remove("absent"));
    EXPECT_FALSE(files.write("../escaped", "x"));
    EXPECT_FALSE(files.write(root.path() / "escaped", "x"));
}

TEST_F(FilesTest, ASettingsFileChangesOnlyWhatItNames) {
    const platform::Settings settings = settingsWith(R"({"social": {"twitterWeb": "https://example.org"}})");
    EXPECT_EQ(settings.social.twitterWeb, "https://example.org");
    EXPECT_EQ(settings.androidAchievements.size(), 20);
}

TEST_F(FilesTest, ABrokenSettingsFileIsNamedInTheError) {
    for (const char* text :
         {"", "[]", R"({"appStoreId": 7})", R"({"social": {"twiterWeb": ""}})", R"({"social": 1})"}) {
        EXPECT_THAT([&] { settingsWith(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(directory)))
            << text;
    }
}

}  // namespace
}  // namespace host
