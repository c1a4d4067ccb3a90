// Tells the player, and the error stream, when the save file lets the game down.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "kit/game_ui.h"

namespace app {

class SaveTroubleReport {
public:
    /// `errorLine` writes one line to the error stream.
    SaveTroubleReport(kit::GameUi& ui, std::filesystem::path saveDirectory,
                      std::function<void(std::string_view)> errorLine);

    /// Every trouble gets its line at once. The first failed save of a run is also owed a notice, which a save that
    /// works before the notice could be shown takes back.
    void heard(const model::SaveTrouble& trouble);

    /// Once a frame: shows the notice that is owed as soon as the screen is free for it, so that it never stands
    /// over another popup, a lesson or a running battle.
    void afterFrame();

private:
    [[nodiscard]] engine::Scene* freeScene() const;
    void showNotice(engine::Scene& scene);

    kit::GameUi& ui_;
    std::filesystem::path saveDirectory_;
    std::function<void(std::string_view)> errorLine_;
    bool noticeOwed_ = false;
    bool told_ = false;
};

}  // namespace app
