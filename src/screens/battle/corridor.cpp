/*
 * Fakes depth with flat pictures: six rings of four panels are stretched between a far point and
 * the screen's edges. A timer advances the rings' step counts, crossSection turns a count into a
 * box, and place pins the panels' corners to the boxes of the ring's near and far edges. A ring
 * that has left the screen starts over near the far point. setWalking pauses and resumes that
 * timer together with the walking sound.
 */
#include "screens/battle/corridor.h"

#include "base/easing.h"
#include "kit/game_ui.h"
#include "kit/images.h"

namespace battle {
namespace {

constexpr double farPointHeight = 0.335;
constexpr double stillFarPointY = 117.25;
constexpr Vec2 panelSize{128, 128};
constexpr int stepsPerSlice = 50;
/// From the far point to the edge of the screen.
constexpr int stepsToScreenEdge = 300;
constexpr Millis stepPeriod = 33ms;
constexpr double lintelHeight = 112;

/// The corners are those of the screen: top-left, bottom-left, bottom-right, top-right.
void stretchPanel(Image& panel, const std::array<Vec2, 4>& corners) {
    // Offsets are counted from the panel's corners at rest, while its position stays at the far
    // point. A rest box centred on x = 160 has its left edge at 96, so a corner wanted at x = 60
    // gets an offset of -36.
    const Box rest = Box::around(panel.position(), panelSize);
    panel.cornerOffsets = {corners[0] - Vec2{rest.left, rest.top}, corners[1] - Vec2{rest.left, rest.bottom},
                           corners[2] - Vec2{rest.right, rest.bottom}, corners[3] - Vec2{rest.right, rest.top}};
}

}  // namespace

Corridor::Corridor(Group& parent, const Context& context) : Group(parent), context_(context) {
    kit::GameUi& ui = context.ui;
    const Box& area = context.geometry.corridorArea;
    span_ = {area.left, 0, area.right, area.bottom};
    const bool moves = ui.tuning.inputVars.useAdvancedGraphicsFeatures;
    // The span starts at y = 0, so a fraction of its height is already a y coordinate.
    farPoint_ = {span_.centre().x, moves ? farPointHeight * span_.height() : stillFarPointY};
    clip = area;

    add<engine::Rect>(area.size(), Color::grey(0))->setPosition(area.centre());
    layer_ = addGroup();
    const model::CorridorArt& art = context.state.currentLevel().dungeonType;
    const auto panel = [&](const std::string& path) {
        return kit::buildPicture(ui, *layer_, path, {.position = farPoint_, .size = panelSize});
    };
    int steps = 0;
    for (Slice& slice : slices_) {
        // The rings start at 50, 100 and so on up to 300 steps, so the far edge of one lies on the
        // near edge of the ring behind it.
        slice = {{panel(art.wallLeft), panel(art.wallRight), panel(art.ceiling), panel(art.floor)},
                 steps += stepsPerSlice};
        place(slice);
    }
    kit::buildPicture(ui, *layer_, "art/environment/tomb/tomb_depthBurn.png",
                      {.position = span_.centre(), .size = span_.size(), .blendMode = engine::BlendMode::multiply});

    // A screen taller than the content shows more above the corridor than its panels always cover.
    if (area.top < span_.top) {
        // Added to the corridor itself and after layer_, so sending panels to the back of layer_
        // does not disturb it. Its bottom edge rests on the top of the span.
        kit::buildPicture(
            ui, *this, "art/environment/tomb/tomb_lintel.png",
            {.position = {span_.centre().x, span_.top}, .size = Vec2{span_.width(), lintelHeight}, .anchor = {0.5, 1}});
    }

    if (moves) {
        walk_ = scope().every(stepPeriod, [this] { step(); });
        ui.sound.startWalking(kit::Fade::yes);
    }
}

void Corridor::setWalking(bool walking) {
    // Goes on only for a real change: walking asked for while paused, or a stop while running.
    // With the advanced graphics off, walk_ was never started, so neither the panels nor the sound
    // are touched.
    if (!walk_.isPending() || walking != walk_.isPaused()) {
        return;
    }
    if (walking) {
        walk_.resume();
        context_.ui.sound.startWalking(kit::Fade::no);
    } else {
        walk_.pause();
        context_.ui.sound.stopWalking(kit::Fade::yes);
    }
}

void Corridor::step() {
    for (Slice& slice : slices_) {
        // Once its far edge has passed the screen's, a slice comes round again from the far point.
        if (slice.steps > stepsToScreenEdge + stepsPerSlice) {
            // The increment below follows at once, so a ring that stood at 351 is placed at 51.
            slice.steps = stepsPerSlice;
        }
        ++slice.steps;
        place(slice);
        // Behind everything else, so that the darkening stays in front of every panel.
        for (const Ref<Image>& panel : slice.panels) {
            panel->toBack();
        }
    }
}

// The left wall has its left corners on the near box and its right corners on the far one, and the
// right wall mirrors it. Ceiling and floor likewise have their outer edge on the near box and
// their inner edge on the far one.
void Corridor::place(const Slice& slice) {
    const Box near = crossSection(slice.steps);
    const Box far = crossSection(slice.steps - stepsPerSlice);
    const auto& [wallLeft, wallRight, ceiling, floor] = slice.panels;
    stretchPanel(*wallLeft,
                 {{{near.left, near.top}, {near.left, near.bottom}, {far.left, far.bottom}, {far.left, far.top}}});
    stretchPanel(*wallRight,
                 {{{far.right, far.top}, {far.right, far.bottom}, {near.right, near.bottom}, {near.right, near.top}}});
    stretchPanel(*ceiling,
                 {{{near.left, near.top}, {far.left, far.top}, {far.right, far.top}, {near.right, near.top}}});
    stretchPanel(
        *floor,
        {{{far.left, far.bottom}, {near.left, near.bottom}, {near.right, near.bottom}, {far.right, far.bottom}}});
}

Box Corridor::crossSection(int steps) const {
    // A depth of 0 shrinks the box into the far point, and 1 makes it the whole span. At 0.5 it
    // has half the span's size, with its top-left corner halfway there. The exponential easing
    // lets rings creep at first and rush past at the end.
    const double depth = base::easeInExpo(steps, 0, 1, stepsToScreenEdge);
    return Box::at(farPoint_ + (span_.topLeft() - farPoint_) * depth, span_.size() * depth);
}

}  // namespace battle
