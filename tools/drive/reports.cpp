#include "drive/reports.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "model/save/save_format.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

Json withBox(Json fields, const engine::Box& box) {
    const auto hundredths = [](double value) { return std::round(value * 100) / 100; };
    fields["x"] = hundredths(box.centre().x);
    fields["y"] = hundredths(box.centre().y);
    fields["w"] = hundredths(box.width());
    fields["h"] = hundredths(box.height());
    return fields;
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
    return report;
}

Json reportRecord(Driver& driver) {
    return Json::parse(model::encodePlayerInfo(driver.app().ui().playerInfo));
}

}  // namespace drive
