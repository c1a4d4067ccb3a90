/*
 * Lays out the rows of the dungeon and level lists on their planks. Both builders append a row,
 * add the plank, the separators and the name, then place the info lines that the row_texts
 * functions have picked, and finish with the row's button. Positions are measured from the plank's
 * centre in unstretched units; the small helpers do the stretching, so callers must pass them raw
 * values.
 */
#include "screens/menus/board_rows.h"

#include "base/text.h"
#include "screens/menus/menu_screen.h"
#include "screens/menus/row_texts.h"

namespace menus {
namespace {

using namespace kit;

// From the plank's centre, before stretching.
constexpr Vec2 lampPosition{-90, -2};
constexpr double nameY = -4;
constexpr double nameSize = 34;
constexpr double infoSize = 20;
constexpr double infoPitch = 25;

constexpr Vec2 dungeonSeparatorPosition{35, -4};
constexpr double dungeonNameLineLength = 16;
constexpr Vec2 dungeonInfoCentre{102, -3};
constexpr double dungeonInfoWidth = 124;
// This comes to 30, against 25 for other line counts.
constexpr double twoLinePitch = 1.2 * infoPitch;

constexpr double levelNameLineLength = 13;
constexpr double labelColumnLeft = 0;
constexpr double labelColumnRight = 104;
constexpr double valueColumnLeft = 112;

Color lampColor(model::DifficultyLamp lamp) {
    switch (lamp) {
        case model::DifficultyLamp::red:
            return colors::difficultyIndicatorRed;
        case model::DifficultyLamp::yellow:
            return colors::difficultyIndicatorYellow;
        case model::DifficultyLamp::green:
            // Green leaves the switch and takes the return below, which also gives a value outside
            // the enumeration a colour. Without a default label, compilers can warn when a new
            // lamp is not handled.
            break;
    }
    return colors::difficultyIndicatorGreen;
}

void addSeparator(GameUi& ui, Group& row, Vec2 position) {
    buildImageObject(ui, row, {"dungeonMenu", "info_separator"},
                     {.position = ui.screen.stretch(position), .scaled = true});
}

void addName(GameUi& ui, Group& row, const std::string& name, double lineLength) {
    // The line length is scaled by nw and cut to whole characters, while the font size of the name
    // is not scaled. A result of 17.6 allows 17 characters.
    const int characters = static_cast<int>(ui.nw(lineLength));
    textWithEffects(ui, row,
                    {.text = base::addLineBreaksInTextString(name, characters, {.indent = true, .log = &ui.log}),
                     .position = ui.screen.stretch({plankTextLeft, nameY}),
                     .fontSize = nameSize,
                     .color = colors::whiteText,
                     .anchor = {0, 0.5},
                     .hasShadow = false});
}

/// `anchorX` is 0 for a text that starts at the position, 1 for one that ends there.
Ref<Label> addInfo(GameUi& ui, Group& row, const std::string& text, Color color, Vec2 position, double anchorX) {
    return textWithEffects(ui, row,
                           {.text = text,
                            .position = ui.screen.stretch(position),
                            .fontSize = ui.nw(infoSize),
                            .color = color,
                            .anchor = {anchorX, 0.5},
                            .hasShadow = false});
}

}  // namespace

Ref<Image> addLamp(GameUi& ui, Group& row, Color color) {
    return buildImageObject(ui, row, {"dungeonMenu", "difficultyIndicator_white"},
                            {.position = ui.screen.stretch(lampPosition), .scaled = true, .tint = color});
}

void buildDungeonRow(GameUi& ui, BoardList& list, const model::DungeonEntry& entry, model::DungeonKind kind,
                     Action onTap) {
    // The count is read before the row is added, so the first row gets the resting place of index
    // 0.
    Group& row = *list.addRow(restingY(ui, list.rowCount(), dungeonRowPitch));
    list.addPlank(row);
    addSeparator(ui, row, dungeonSeparatorPosition);
    addName(ui, row, entry.dungeon.name, dungeonNameLineLength);

    const std::vector<DungeonRowLine> lines = pickDungeonRowLines(entry, kind, ui.playerInfo, ui.texts, ui.log);
    const double pitch = lines.size() == 2 ? twoLinePitch : infoPitch;
    // Centres the block of lines on y = -3. One line sits at -3, two at -18 and 12, and three at
    // -28, -3 and 22.
    Vec2 position = dungeonInfoCentre - Vec2{0, pitch * (static_cast<double>(lines.size()) - 1) / 2};
    for (const DungeonRowLine& line : lines) {
        // Centred on x = 102 and at most 124 wide, a line reaches from 40 to 164 before scaling,
        // which keeps it clear of the separator at 35.
        addInfo(ui, row, line.text, line.color, position, 0.5)->shrinkToWidth(ui.nw(dungeonInfoWidth));
        position.y += pitch;
    }
    list.addRowButton(row, std::move(onTap));
}

void buildLevelRow(GameUi& ui, BoardList& list, const model::DungeonLevel& level, Action onTap) {
    Group& row = *list.addRow(restingY(ui, list.rowCount(), rowPitch));
    list.addPlank(row);
    addLamp(ui, row, lampColor(model::difficultyLamp(level, ui.playerInfo.gearLevel)));
    addSeparator(ui, row, {labelColumnLeft, 0});
    addSeparator(ui, row, {labelColumnRight, 0});
    addName(ui, row, level.name, levelNameLineLength);

    // Unlike in the dungeon row, the block is not centred by its line count: it starts one pitch
    // above the middle, so lines fall at -25, 0, 25 and so on.
    double y = -infoPitch;
    for (const LevelRowLine& line : pickLevelRowLines(level, ui.playerInfo, ui.tuning, ui.texts)) {
        // The label ends at the second separator, x = 104, and its value starts 8 units to the
        // right of it, so the pair reads as one line whatever the lengths of the two texts.
        addInfo(ui, row, line.label, line.color, {labelColumnRight, y}, 1);
        addInfo(ui, row, line.value, line.color, {valueColumnLeft, y}, 0);
        y += infoPitch;
    }
    list.addRowButton(row, std::move(onTap));
}

}  // namespace menus
