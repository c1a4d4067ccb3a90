// Whatever happens to the game or its disk while it saves, a save that loads is left behind.
#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "kit/popup.h"
#include "model/record_check.h"
#include "support/screen_test.h"

namespace app {
namespace {

const std::filesystem::path driverProgram =
    std::filesystem::read_symlink("/proc/self/exe").replace_filename("dunmarrow-drive");

/// From the title to the main menu, then this many visits to the settings, each of which saves as it is left.
std::string commandsSaving(int saves) {
    std::string commands = "wait 3000\ntap 192 578\nwait 3000\n";
    for (int save = 0; save < saves; ++save) {
        commands += "tap 268 475\nwait 1500\ntap 48 20\nwait 1500\n";
    }
    return commands + "look\nquit\n";
}

struct Ending {
    /// The signal that ended the driver, or 0 when it ended by itself.
    int signal = 0;
    std::string output;
    std::vector<std::string> errorLines;

    [[nodiscard]] long errorLinesWith(std::string_view text) const {
        return std::ranges::count_if(errorLines,
                                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

struct Child {
    std::optional<rlim_t> fileSizeLimit;
    /// Then writing past the limit fails, as on a full disk, where otherwise the signal ends the program.
    bool ignoresFileSizeSignal = false;
    /// Called with the driver's process id as the driver starts to write each save.
    std::function<void(pid_t, int)> onSave;
    bool verbose = false;
};

/// Runs the driver on the save directory, fed with the commands, as a program of its own.
Ending runDriver(const std::filesystem::path& saves, const std::string& commands, const Child& child = {}) {
    const std::filesystem::path input = saves.parent_path() / (saves.filename().string() + ".commands");
    const std::filesystem::path errors = saves.parent_path() / (saves.filename().string() + ".errors");
    std::ofstream(input) << commands;
    const int watch = ::inotify_init1(IN_CLOEXEC);
    // Each save opens its file anew, also where a killed one left it. Two openings in a row would reach a slow reader
    // as one event; the move that ends each save stands between them.
    ::inotify_add_watch(watch, saves.c_str(), IN_OPEN | IN_MOVED_TO);
    int output[2];
    EXPECT_EQ(::pipe2(output, O_CLOEXEC), 0);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(::open(input.c_str(), O_RDONLY), STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        if (child.fileSizeLimit) {
            const rlimit limit{.rlim_cur = *child.fileSizeLimit, .rlim_max = RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::signal(SIGXFSZ, child.ignoresFileSizeSignal ? SIG_IGN : SIG_DFL);
        ::execl(driverProgram.c_str(), driverProgram.c_str(), "--save-dir", saves.c_str(),
                child.verbose ? "--verbose" : nullptr, nullptr);
        ::_exit(127);
    }
    ::close(output[1]);
    Ending ending;
    int saveNumber = 0;
    for (pollfd ready[2] = {{.fd = output[0], .events = POLLIN}, {.fd = watch, .events = POLLIN}};
         ::poll(ready, 2, -1) > 0;) {
        alignas(inotify_event) char block[4096];
        if (ready[1].revents != 0) {
            const ssize_t length = ::read(watch, block, sizeof block);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(block + at);
                if ((event->mask & IN_OPEN) != 0 && event->len > 0 &&
                    std::string_view(event->name) == "upLink.dat.tmp" && child.onSave) {
                    child.onSave(pid, saveNumber++);
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        if (ready[0].revents != 0) {
            const ssize_t count = ::read(output[0], block, sizeof block);
            if (count <= 0) {
                break;
            }
            ending.output.append(block, static_cast<std::size_t>(count));
        }
    }
    ::close(output[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(watch);
    ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    std::ifstream errorStream(errors);
    for (std::string line; std::getline(errorStream, line);) {
        ending.errorLines.push_back(line);
    }
    return ending;
}

/// Takes away the power of this thread, if it has it, to write where the permissions forbid it, and gives it back.
class WithoutOverride {
public:
    WithoutOverride() {
        ::syscall(SYS_capget, &header_, data_);
        auto lowered = data_;
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &header_, lowered);
    }
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;
    ~WithoutOverride() { ::syscall(SYS_capset, &header_, data_); }

private:
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct data_[_LINUX_CAPABILITY_U32S_3]{};
};

class SaveRobustness : public support::ScreenTest {
protected:
    void SetUp() override {
        prepareSave([](model::PlayerInfo& record) {
            for (const model::Tutorial flag : base::allOf<model::Tutorial>) {
                record.tutorials.markDone(flag);
            }
            record.inventory.gold = 100;
        });
        firstSave = contentOfSave();
    }

    [[nodiscard]] std::filesystem::path saves() const { return options.game.saveDirectory; }

    [[nodiscard]] std::string contentOfSave() const {
        std::ifstream file(saves() / model::saveFileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    /// The save that the next start would find, checked as the game checks it.
    testing::AssertionResult saveLoads() {
        const std::optional<model::PlayerInfo> saved = savedPlayer();
        if (!saved) {
            return testing::AssertionFailure() << "the save does not load";
        }
        if (auto broken = model::findBrokenInvariant(*saved)) {
            return testing::AssertionFailure() << "the save is broken: " << *broken;
        }
        return testing::AssertionSuccess();
    }

    /// Taken away, only a thread without the power to override permissions is kept from writing.
    void setSavesWritable(bool writable) const {
        using std::filesystem::perms;
        std::filesystem::permissions(
            saves(), writable ? perms::owner_write : perms::owner_write | perms::group_write | perms::others_write,
            writable ? std::filesystem::perm_options::add : std::filesystem::perm_options::remove);
    }

    void visitSettings() {
        tapText("Settings");
        ASSERT_TRUE(waitForScene("code.settingsMenuA"));
        wait(1s);
        tapText("BACK");
        ASSERT_TRUE(waitForScene("code.mainMenu"));
    }

    void reachMainMenu() {
        launch();
        ASSERT_TRUE(waitForScene("code.titleScreen"));
        tap({192, 578});
        ASSERT_TRUE(waitForScene("code.mainMenu"));
    }

    std::string firstSave;
};

TEST_F(SaveRobustness, TheDriverProgramSavesAtEachVisitToTheSettings) {
    const Ending ending = runDriver(saves(), commandsSaving(2));
    EXPECT_EQ(ending.signal, 0);
    EXPECT_THAT(ending.output, testing::HasSubstr("\"scene\":\"code.mainMenu\""));
    EXPECT_NE(contentOfSave(), firstSave);
    EXPECT_TRUE(saveLoads());
}

TEST_F(SaveRobustness, AGameKilledWhileItSavesLeavesALoadableSave) {
    // Each time at a later save, at the moment its file is created.
    int killsDuringAWrite = 0;
    for (int killAt = 0; killAt < 6; ++killAt) {
        const Ending ending = runDriver(saves(), commandsSaving(8), {.onSave = [killAt](pid_t pid, int save) {
                                            if (save == killAt) {
                                                ::kill(pid, SIGKILL);
                                            }
                                        }});
        EXPECT_EQ(ending.signal, SIGKILL) << killAt;
        EXPECT_TRUE(saveLoads()) << killAt;
        killsDuringAWrite += std::filesystem::exists(saves() / "upLink.dat.tmp") ? 1 : 0;
    }
    // The game starts from the last whole save, and its next save replaces what a killed one left.
    reachMainMenu();
    EXPECT_FALSE(logged("not usable"));
    visitSettings();
    EXPECT_TRUE(saveLoads());
    EXPECT_FALSE(std::filesystem::exists(saves() / "upLink.dat.tmp"));
    EXPECT_GT(killsDuringAWrite, 0) << "every kill came after its save was whole";
}

TEST_F(SaveRobustness, AGameStoppedByTheFileSizeLimitHalfwayThroughASaveKeepsTheLastOne) {
    const Ending ending = runDriver(saves(), commandsSaving(1), {.fileSizeLimit = 4096});
    EXPECT_EQ(ending.signal, SIGXFSZ);
    EXPECT_EQ(std::filesystem::file_size(saves() / "upLink.dat.tmp"), 4096U) << "it stopped in the middle";
    EXPECT_EQ(contentOfSave(), firstSave);
    EXPECT_TRUE(saveLoads());
}

TEST_F(SaveRobustness, OnAFullDiskTheGameKeepsTheLastSaveAndPlaysOnAfterOneNoticeAndALineForEachFailure) {
    // Two saves fail; the notice comes after the first and is closed with its OK.
    const std::string visit = "tap 268 475\nwait 1500\ntap 48 20\nwait 1500\n";
    const Ending ending = runDriver(
        saves(),
        "wait 3000\ntap 192 578\nwait 3000\n" + visit + "look\ntap 192 385\nwait 1000\n" + visit + "look\nquit\n",
        {.fileSizeLimit = 4096, .ignoresFileSizeSignal = true});
    EXPECT_EQ(ending.signal, 0);
    EXPECT_EQ(ending.errorLinesWith("dunmarrow: the game could not be saved to"), 2);
    EXPECT_EQ(ending.errorLinesWith("File too large"), 2);
    EXPECT_EQ(ending.errorLines.size(), 2U);
    const std::string firstLook = ending.output.substr(0, ending.output.rfind("{\"scene\""));
    EXPECT_THAT(firstLook, testing::HasSubstr("Not Saved"));
    EXPECT_THAT(ending.output.substr(firstLook.size()),
                testing::AllOf(testing::HasSubstr("\"scene\":\"code.mainMenu\""),
                               testing::Not(testing::HasSubstr("Not Saved"))));
    EXPECT_EQ(contentOfSave(), firstSave);
    EXPECT_FALSE(std::filesystem::exists(saves() / "upLink.dat.tmp"));
    EXPECT_TRUE(saveLoads());
}

TEST_F(SaveRobustness, AnUnreadableSaveIsSetAsideWithOneLineOnTheErrorStreamWhateverTheLog) {
    for (const bool verbose : {false, true}) {
        std::ofstream(saves() / model::saveFileName) << "{\"gameSaveVersion\": 35, \"inventory\": ";
        const Ending ending =
            runDriver(saves(), "wait 3000\ntap 192 578\nwait 1000\nlook\nquit\n", {.verbose = verbose});
        EXPECT_EQ(ending.errorLinesWith("could not be read"), 1) << verbose;
        EXPECT_EQ(ending.errorLinesWith("is kept as " + (saves() / "upLink.dat.unreadable").string()), 1) << verbose;
        EXPECT_THAT(ending.output, testing::HasSubstr("Cannot Load")) << verbose;
        if (!verbose) {
            EXPECT_EQ(ending.errorLines.size(), 1U);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(saves() / "upLink.dat.unreadable2"));
}

TEST_F(SaveRobustness, ASaveDirectoryThatCannotBeWrittenKeepsTheLastSaveAndThePlayerPlaysOn) {
    reachMainMenu();
    player().inventory.gold = 250;
    {
        const WithoutOverride asAnyUser;
        setSavesWritable(false);
        visitSettings();
        ASSERT_TRUE(waitForText("Not Saved"));
        wait(500ms);
        tapText("OK");
        wait(500ms);
        visitSettings();
        setSavesWritable(true);
    }
    EXPECT_TRUE(logged("upLink.dat could not be saved"));
    EXPECT_EQ(contentOfSave(), firstSave);
    EXPECT_TRUE(saveLoads());

    visitSettings();
    EXPECT_EQ(savedPlayer().value().inventory.gold, 250);
}

TEST_F(SaveRobustness, ASavePutRightStaysInItsPlaceWhileTheDiskRefusesItsReplacementAndIsKeptAsideOnceItTakesIt) {
    nlohmann::json damaged = nlohmann::json::parse(firstSave);
    damaged["inventory"]["gold"] = -50;
    const std::string text = damaged.dump();
    std::ofstream(saves() / model::saveFileName) << text;
    const std::filesystem::path aside = saves() / "upLink.dat.unreadable1";

    // A folder where the replacement is written first, then a folder that takes no file at all.
    std::filesystem::create_directory(saves() / "upLink.dat.tmp");
    Ending ending = runDriver(saves(), "wait 3000\ntap 192 578\nwait 1000\nlook\nquit\n");
    EXPECT_EQ(ending.errorLinesWith("stays as it was as " + (saves() / model::saveFileName).string()), 1);
    EXPECT_THAT(ending.output, testing::HasSubstr("Not replaced yet"));
    EXPECT_EQ(contentOfSave(), text);
    EXPECT_FALSE(std::filesystem::exists(aside));
    std::filesystem::remove(saves() / "upLink.dat.tmp");
    {
        const WithoutOverride asAnyUser;
        setSavesWritable(false);
        launch();
        ASSERT_TRUE(waitForScene("code.titleScreen"));
        tap({192, 578});
        ASSERT_TRUE(waitForText("Not replaced yet"));
        wait(500ms);
        tapText("OK");
        ASSERT_TRUE(waitForScene("code.mainMenu"));
        visitSettings();
        ASSERT_TRUE(waitForText("Not Saved")) << "the save point fails too";
        wait(500ms);
        tapText("OK");
        wait(500ms);
        setSavesWritable(true);
    }
    EXPECT_EQ(contentOfSave(), text);
    EXPECT_FALSE(std::filesystem::exists(aside));

    // Once the disk takes files again, the next save point keeps the original aside before it replaces it.
    visitSettings();
    std::ifstream keptFile(aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(keptFile), std::istreambuf_iterator<char>()), text);
    EXPECT_TRUE(saveLoads());
    EXPECT_EQ(savedPlayer().value().inventory.gold, 0);
}

TEST_F(SaveRobustness, AFailedSaveIsToldOnceWhenNoPopupIsOpenAndTheNoticeLocksNothing) {
    reachMainMenu();
    const std::filesystem::path away = saves().string() + ".away";
    std::filesystem::rename(saves(), away);
    std::ofstream(saves()) << "a file where the folder was";

    // A lesson: a popup, and then an arrow that points into the menu.
    engine::Scene& menu = *engine().scenes().current();
    kit::buildTutorialPopup(ui(), menu.overlay(), {.popupToBuild = "dataWipe1"});
    wait(500ms);
    ui().savePlayerInfo();
    wait(1s);
    EXPECT_TRUE(logged("dunmarrow: the game could not be saved to"));
    EXPECT_FALSE(hasText("Not Saved")) << "not over another popup";
    const engine::Ref<engine::Group> arrow = kit::buildTutorialArrow(ui(), menu.view(), {.position = {116, 130}});
    tapText("OK");
    wait(1s);
    EXPECT_FALSE(hasText("Not Saved")) << "not while a lesson points somewhere";
    arrow.remove();
    ASSERT_TRUE(waitForText("Not Saved"));

    // Its veil keeps the menu from the finger, and the back key closes it.
    tapText("Settings");
    wait(1s);
    EXPECT_EQ(driver().scene(), "code.mainMenu");
    driver().key(engine::Key::back);
    wait(1s);
    EXPECT_FALSE(hasText("Not Saved"));
    EXPECT_EQ(driver().scene(), "code.mainMenu");

    ui().savePlayerInfo();
    wait(1s);
    EXPECT_FALSE(hasText("Not Saved")) << "once a run";
    visitSettings();

    std::filesystem::remove(saves());
    std::filesystem::rename(away, saves());
    EXPECT_EQ(contentOfSave(), firstSave);
    const auto errorLines = [&] {
        return std::ranges::count_if(driver().logLines(),
                                     [](std::string_view line) { return line.starts_with("dunmarrow:"); });
    };
    EXPECT_EQ(errorLines(), 3) << "one for each failed save";
    visitSettings();
    EXPECT_TRUE(saveLoads());
    EXPECT_NE(contentOfSave(), firstSave);
    EXPECT_EQ(errorLines(), 3) << "a save that works says nothing";
    EXPECT_FALSE(hasText("Not Saved"));
}

TEST_F(SaveRobustness, ASaveThatWorksBeforeTheNoticeCouldBeShownTakesTheNoticeBack) {
    reachMainMenu();
    const std::filesystem::path away = saves().string() + ".away";
    const auto breakFolder = [&] {
        std::filesystem::rename(saves(), away);
        std::ofstream(saves()) << "a file where the folder was";
    };
    const auto mendFolder = [&] {
        std::filesystem::remove(saves());
        std::filesystem::rename(away, saves());
    };
    engine::Scene& menu = *engine().scenes().current();
    kit::buildTutorialPopup(ui(), menu.overlay(), {.popupToBuild = "dataWipe1"});
    wait(500ms);
    breakFolder();
    ui().savePlayerInfo();
    mendFolder();
    ui().savePlayerInfo();
    tapText("OK");
    wait(1s);
    EXPECT_FALSE(hasText("Not Saved")) << "the progress is on the disk";

    // The player has still not been told, so the next failure is.
    breakFolder();
    ui().savePlayerInfo();
    ASSERT_TRUE(waitForText("Not Saved"));
    mendFolder();
}

}  // namespace
}  // namespace app
