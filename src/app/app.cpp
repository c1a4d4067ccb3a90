#include "app/app.h"

#include "app/data_directory.h"
#include "host/disk_files.h"
#include "host/settings_file.h"
#include "screens/backpack/scenes.h"
#include "screens/battle/scenes.h"
#include "screens/loot/scenes.h"
#include "screens/menus/scenes.h"
#include "screens/shop/scenes.h"
#include "screens/title/scenes.h"

namespace app {
namespace {

/// The log goes to the error stream, which leaves the output free for the driver's answers.
base::Log makeLog(bool verbose, const base::Log::Sink& listener) {
    if (!verbose) {
        return base::Log(listener);
    }
    return base::Log([listener](std::string_view line) {
        fmt::print(stderr, "{}\n", line);
        if (listener) {
            listener(line);
        }
    });
}

/// From the broadest phone to the slenderest. A window of another shape shows the nearest of them, with bars.
constexpr engine::ShapeRange phoneShapes{.widest = {3, 4}, .narrowest = {9, 21}};

engine::Box visibleAreaOf(host::PixelSize screen) {
    return engine::letterbox(kit::contentSize, {static_cast<double>(screen.width), static_cast<double>(screen.height)},
                             phoneShapes);
}

/// Made now, so that a directory that can never hold a save stops the start with its reason.
std::filesystem::path saveDirectoryOf(const Options& options) {
    std::filesystem::path directory = options.saveDirectory.empty() ? host::userDataDirectory() : options.saveDirectory;
    host::makeSaveDirectory(directory);
    return directory;
}

host::Device::Setup deviceSetup(const Options& options, const std::filesystem::path& dataDirectory,
                                const std::filesystem::path& saveDirectory, bool audible) {
    platform::Settings settings = host::readSettings(dataDirectory / "content/settings.json");
    if (!options.settingsFile.empty()) {
        settings = host::readSettings(options.settingsFile, std::move(settings));
    }
    return {.os = options.os,
            .settings = std::move(settings),
            .dataDirectory = dataDirectory,
            .saveDirectory = saveDirectory,
            .audible = audible};
}

}  // namespace

App::App(const Options& options, const Surroundings& surroundings)
    : dataDirectory_(findDataDirectory()),
      saveDirectory_(saveDirectoryOf(options)),
      logIsPrinted_(options.verbose),
      log_(makeLog(options.verbose, surroundings.logListener)),
      random_(surroundings.seed),
      fonts_(dataDirectory_ / "fonts"),
      engine_(fonts_, log_, visibleAreaOf(options.size.value_or(plainScreen))),
      device_(deviceSetup(options, dataDirectory_, saveDirectory_, surroundings.audible), surroundings.clock, log_),
      ui_({.engine = engine_,
           .services = device_.services,
           .log = log_,
           .random = random_,
           .tuning = tuning_,
           .contentDirectory = dataDirectory_ / "content"}),
      storeAccess_(ui_),
      saveTrouble_(ui_, saveDirectory_, [this](std::string_view line) { tellErrorStream(line); }) {
    tuning_.inputVars.drawDebugButtons = options.debugPanel;
    ui_.saveFile.setTroubleListener([this](const model::SaveTrouble& trouble) { saveTrouble_.heard(trouble); });
    battle::registerScenes(ui_);
    backpack::registerScenes(ui_);
    loot::registerScenes(ui_);
    title::registerScenes(ui_);
    menus::registerScenes(ui_);
    shop::registerScenes(ui_, storeAccess_);
}

App::~App() {
    // While everything that the scenes use is still there.
    engine_.scenes().clear();
}

void App::start(const platform::LaunchArgs& launchArgs) {
    ui_.start(launchArgs);
}

void App::frame(engine::Millis elapsed) {
    device_.poll();
    engine_.frame(elapsed);
    saveTrouble_.afterFrame();
}

void App::tellErrorStream(std::string_view line) const {
    const std::string said = fmt::format("dunmarrow: {}", line);
    // A printed log writes it there already.
    if (!logIsPrinted_) {
        fmt::print(stderr, "{}\n", said);
    }
    log_.line("{}", said);
}

}  // namespace app
