// One running game: owns the device, the engine and everything that stands on them.
#pragma once

#include <cstdint>

#include "app/options.h"
#include "app/save_trouble.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/engine.h"
#include "host/device.h"
#include "host/video/font_library.h"
#include "kit/game_ui.h"
#include "model/tuning.h"
#include "screens/shop/store_access.h"

namespace app {

/// The screen that shows the content area and no more, at one pixel a unit.
inline constexpr host::PixelSize plainScreen{static_cast<int>(kit::contentSize.x),
                                             static_cast<int>(kit::contentSize.y)};

/// What differs between a game that is played and one that is driven by a test.
struct Surroundings {
    platform::Clock& clock;
    std::uint64_t seed = 0;
    bool audible = false;
    /// Hears the console log, whether or not it is printed.
    base::Log::Sink logListener;
};

class App {
public:
    /// Loads the settings and the tables, and throws when one is missing or broken.
    App(const Options& options, const Surroundings& surroundings);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Prepares the device and opens the title screen.
    void start(const platform::LaunchArgs& launchArgs = {});

    /// Delivers the services' answers, then runs one frame.
    void frame(engine::Millis elapsed);

    [[nodiscard]] const std::filesystem::path& dataDirectory() const { return dataDirectory_; }
    [[nodiscard]] const base::Log& log() const { return log_; }
    [[nodiscard]] host::Device& device() { return device_; }
    [[nodiscard]] host::FontLibrary& fonts() { return fonts_; }
    [[nodiscard]] engine::Engine& engine() { return engine_; }
    [[nodiscard]] model::Tuning& tuning() { return tuning_; }
    [[nodiscard]] kit::GameUi& ui() { return ui_; }

private:
    /// One line on the error stream, and the same in the console log.
    void tellErrorStream(std::string_view line) const;

    std::filesystem::path dataDirectory_;
    std::filesystem::path saveDirectory_;
    bool logIsPrinted_;
    base::Log log_;
    base::Random random_;
    host::FontLibrary fonts_;
    engine::Engine engine_;
    host::Device device_;
    model::Tuning tuning_;
    kit::GameUi ui_;
    shop::StoreAccess storeAccess_;
    SaveTroubleReport saveTrouble_;
};

}  // namespace app
