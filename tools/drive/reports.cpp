/*
 * Turns what the driver sees into ordered JSON, whose keys keep the order in which they are set.
 * The screen report joins the driver's lists with the engine's counts; the record report goes
 * through the save encoder and is parsed back.
 */
#include "drive/reports.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "model/save/save_format.h"
#include "screens/battle/battle_scene.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

// Adds the box to its own copy of `fields`; an empty `{}` becomes an object at the first key.
// Rounding is to hundredths: 12.3456 becomes 1234.56, then 1235, and is given as 12.35.
Json withBox(Json fields, const engine::Box& box) {
    const auto hundredths = [](double value) { return std::round(value * 100) / 100; };
    fields["x"] = hundredths(box.centre().x);
    fields["y"] = hundredths(box.centre().y);
    fields["w"] = hundredths(box.width());
    fields["h"] = hundredths(box.height());
    return fields;
}

// Empty cells are left out, so a reader has to go by `row` and `column`, not by the place in the
// array. A tile without an effect has null there.
Json reportBoard(battle::BattleScene& scene) {
    Json cells = Json::array();
    for (const model::Cell cell : model::allCells) {
        const model::BoardCell& tile = scene.state().tileGrid[cell];
        if (!tile.isEmpty()) {
            cells.push_back(withBox({{"row", cell.row},
                                     {"column", cell.column},
                                     {"color", model::nameOf(tile.color)},
                                     {"effect", tile.effect ? Json(model::nameOf(tile.effect->kind)) : Json()}},
                                    engine::Box::around(scene.geometry().centreOf(cell), scene.geometry().tileSize)));
        }
    }
    return {{"paused", scene.isBoardPaused()}, {"cells", std::move(cells)}};
}

}  // namespace

Json reportScreen(Driver& driver) {
    Json report{{"scene", driver.scene()}, {"texts", Json::array()}, {"targets", Json::array()}};
    for (const auto& [text, box] : driver.texts()) {
        report["texts"].push_back(withBox({{"text", text}}, box));
    }
    for (const engine::Box& box : driver.targets()) {
        report["targets"].push_back(withBox({}, box));
    }
    report["objects"] = driver.app().engine().stage().objectCount();
    report["timers"] = driver.app().engine().scheduler().pendingCount();
    // Outside a battle the cast gives null, and the report has no `board` key.
    if (auto* scene = dynamic_cast<battle::BattleScene*>(driver.app().engine().scenes().current())) {
        report["board"] = reportBoard(*scene);
    }
    return report;
}

Json reportRecord(Driver& driver) {
    return Json::parse(model::encodePlayerInfo(driver.app().ui().playerInfo));
}

}  // namespace drive
