/*
 * Gives scenes their shared context and an optional memory readout that grows by one figure with
 * each call.
 */
#include "kit/screen.h"

#include "base/text.h"
#include "engine/text.h"

namespace kit {
namespace {

constexpr Vec2 memoryTextPosition{contentCentre.x, contentSize.y * 0.98};
constexpr engine::TextStyle memoryTextStyle{.face = engine::Face::system, .fontSize = 16};

}  // namespace

Screen::Screen(GameUi& context) : Scene(context.scenes), ui(context) {}

void Screen::showMemoryText() {
    if (!ui.tuning.inputVars.showMemory) {
        return;
    }
    // Created on first use, so it costs nothing while the setting is off.
    if (!memoryUseageText_) {
        memoryUseageText_ = view().add<engine::Text>("MemUsage: ", memoryTextStyle);
        memoryUseageText_->setPosition(memoryTextPosition);
    }
    const double megabytes = static_cast<double>(ui.services.system.kilobytesInUse()) / 1000;
    // Appends to the text already there, which keeps earlier figures for comparison.
    memoryUseageText_->setText(memoryUseageText_->text() + base::numberText(megabytes) + "MB");
}

}  // namespace kit
