/*
 * Turns trouble with the save file into lines for the error stream and, for a failed save, one
 * popup in the game. `heard` writes the line at once but only marks the notice as owed, since the
 * screen may be busy at that moment. `afterFrame` then asks `freeScene` in each frame until a
 * scene can take the popup. Two flags carry the state between them: `noticeOwed_` is the waiting
 * notice, and `told_` bars a second one for the rest of the run.
 */
#include "app/save_trouble.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/shapes.h"
#include "kit/popup.h"

namespace app {
namespace {

constexpr double noticeTitleSize = 50;

/// Whether anything in it that `counts` is drawn.
bool shows(engine::Node& node, const std::function<bool(const engine::Node&)>& counts) {
    // A hidden or fully transparent node ends the search here, so its children do not count,
    // whatever their own state.
    if (node.isRemoved() || !node.isVisible || node.alpha <= 0) {
        return false;
    }
    const engine::Group* group = node.asGroup();
    // Only leaves are put to `counts`. A visible group with nothing drawn inside it shows nothing.
    if (group == nullptr) {
        return counts(node);
    }
    return std::ranges::any_of(group->children(),
                               [&](const engine::Ref<engine::Node>& child) { return shows(*child, counts); });
}

}  // namespace

SaveTroubleReport::SaveTroubleReport(kit::GameUi& ui, std::filesystem::path saveDirectory,
                                     std::function<void(std::string_view)> errorLine)
    : ui_(ui), saveDirectory_(std::move(saveDirectory)), errorLine_(std::move(errorLine)) {}

void SaveTroubleReport::heard(const model::SaveTrouble& trouble) {
    if (trouble.kind == model::SaveTrouble::Kind::savedAgain) {
        // The progress is on the disk after all, so a notice that is still owed would only alarm.
        noticeOwed_ = false;
        return;
    }
    const std::string file = (saveDirectory_ / trouble.fileName).string();
    // Brings its own leading space and brackets, so that a trouble without a reason leaves no gap
    // in the sentence.
    const std::string reason = trouble.reason.empty() ? "" : fmt::format(" ({})", trouble.reason);
    if (trouble.kind == model::SaveTrouble::Kind::notSaved) {
        errorLine_(
            fmt::format("the game could not be saved to {}{}; the last save is kept whole, and the game tries "
                        "again at its next save",
                        file, reason));
        // Owed again if a save fails, works and fails once more before the notice was shown,
        // because `told_` is still false. After the notice has been shown, this stays false.
        noticeOwed_ = !told_;
    } else if (trouble.kind == model::SaveTrouble::Kind::mended) {
        // For a mended save, `fileName` is the copy that is kept as it was, so the path of the
        // save itself is built separately.
        const std::string save = (saveDirectory_ / model::saveFileName).string();
        errorLine_(trouble.replaced
                       ? fmt::format("the saved game {} was put right, changing {}; it is kept as it was as {}", save,
                                     trouble.reason, file)
                       : fmt::format("the saved game {} needed putting right, changing {}; it stays as it was as {}, "
                                     "and is kept aside before the game saves over it",
                                     save, trouble.reason, file));
    } else if (trouble.fileName == model::saveFileName) {
        // The trouble names the save file itself here, which means that it was not moved aside. In
        // the last branch the name is that of the kept copy.
        errorLine_(
            fmt::format("the saved game {} could not be read{} nor moved aside; a new party starts, and the "
                        "game will not save over it",
                        file, reason));
    } else {
        errorLine_(fmt::format("the saved game {} could not be read{}; it is kept as {}, and a new party starts",
                               (saveDirectory_ / model::saveFileName).string(), reason, file));
    }
}

void SaveTroubleReport::afterFrame() {
    if (!noticeOwed_) {
        return;
    }
    if (engine::Scene* scene = freeScene()) {
        // Both flags change before the popup is built, so the next frame finds nothing owed.
        noticeOwed_ = false;
        told_ = true;
        showNotice(*scene);
    }
}

// Gives the current scene if a notice may open on it now, and null if it has to wait. The answer
// holds for this frame only.
engine::Scene* SaveTroubleReport::freeScene() const {
    engine::Scene* scene = ui_.scenes.current();
    const bool fighting = ui_.scenes.currentName() == kit::scenes::enterDungeon.name;
    if (scene == nullptr || ui_.scenes.isChanging() || fighting) {
        return nullptr;
    }
    // Popups, veils and lessons stand in the overlay; a lesson may also point into the screen with its arrow.
    const std::string arrow = ui_.art.frame({"global", "arrow"}).picture;
    const auto isArrow = [&arrow](const engine::Node& node) {
        const auto* image = dynamic_cast<const engine::Image*>(&node);
        return image != nullptr && image->picture() == arrow;
    };
    // Anything drawn in the overlay makes the scene busy, but in the view only the arrow does, as
    // the view holds the screen's ordinary pictures.
    const bool busy =
        shows(scene->overlay(), [](const engine::Node&) { return true; }) || shows(scene->view(), isArrow);
    return busy ? nullptr : scene;
}

void SaveTroubleReport::showNotice(engine::Scene& scene) {
    kit::Popup& popup = *kit::buildTutorialPopup(
        ui_, scene.overlay(),
        {.popupToBuild = "saveFailed1", .style = kit::PopupStyle::tutorialShort, .titleSize = noticeTitleSize});
    // It locks nothing of the screen beneath, which is as it was once the notice has gone. Until then the veil takes
    // every touch, and the back key closes the notice.
    popup.blackOut->onTouch = [](const engine::TouchEvent&) { return true; };
    // The handler sits in the popup's own scope and holds a reference to the popup. Other keys are
    // passed on.
    popup.scope().onKey([&popup](const engine::KeyEvent& event) {
        if (event.key != engine::Key::back) {
            return false;
        }
        // Only the press closes the notice, but the key's other phases are taken as well, so they
        // do not reach the screen beneath.
        if (event.phase == engine::KeyPhase::down) {
            popup.cancelPopUpNotice();
        }
        return true;
    });
}

}  // namespace app
