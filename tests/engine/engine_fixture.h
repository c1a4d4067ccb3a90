// An engine with even letters and no host, for the engine's own tests.
#pragma once

#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/engine.h"

namespace engine {

/// Every character is half its size wide.
class EvenFonts : public Fonts {
public:
    double advance(Face, char32_t) override { return 0.5; }
    double lineHeight(Face) override { return 1; }
};

class EngineTest : public testing::Test {
protected:
    void wait(Millis time) {
        for (; time > 0.001ms; time -= frameTime) {
            engine.frame();
        }
    }
    void drag(Vec2 from, Vec2 to) {
        engine.touch(TouchPhase::began, from);
        for (int step = 1; step <= 5; ++step) {
            engine.touch(TouchPhase::moved, from + (to - from) * (step / 5.0));
            engine.frame();
        }
        engine.touch(TouchPhase::ended, to);
    }
    void tap(Vec2 point) { drag(point, point); }
    auto note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    std::vector<std::string> notes;
    EvenFonts fonts;
    base::Log log;
    Engine engine{fonts, log, {0, 0, 384, 680}};
    Group& root = engine.stage().root();
    Scope scope{engine.scheduler()};
};

}  // namespace engine
