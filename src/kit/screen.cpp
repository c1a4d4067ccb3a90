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
    memoryUseageText_.remove();
    if (ui.tuning.inputVars.showMemory) {
        const double megabytes = static_cast<double>(ui.services.system.kilobytesInUse()) / 1000;
        memoryUseageText_ =
            view().add<engine::Text>("MemUsage: " + base::numberText(megabytes) + "MB", memoryTextStyle);
        memoryUseageText_->setPosition(memoryTextPosition);
    }
}

}  // namespace kit
