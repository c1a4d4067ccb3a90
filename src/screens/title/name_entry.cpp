/*
 * Shows the naming window and slides it up while the player types, then down again. The
 * constructor builds only the fixed parts; the owner then calls either `askForName`, which adds
 * the field, hint and arrow, or `playByItself`, which merely moves the window on a timer.
 * `takeName` belongs to the first path alone, since it reads the field and removes it. The hint
 * line is shared between instructions and refusals, and a cancellable task decides when a refusal
 * gives way.
 */
#include "screens/title/name_entry.h"

#include "kit/game_ui.h"
#include "kit/popup.h"

namespace title {
namespace {

using namespace kit;
using engine::EditPhase;

constexpr Vec2 windowSize{217, 344};
constexpr double restingY = 300;
/// Leaves room for a phone's keyboard.
constexpr double raisedY = 200;
constexpr Millis moveTime = 400ms;
// The unit of the timetable in `playByItself`: up after 1 s, down after 2 s, done after 4 s.
constexpr Millis pauseWithoutField = 1000ms;

// From the window's centre.
constexpr Vec2 welcomePosition{0, -102};
constexpr double tilesY = -27;
constexpr double tileGap = 7;
constexpr Vec2 chooseNamePosition{0, 39};
constexpr Vec2 fieldPosition{0, 116};
constexpr Vec2 textWindowSize{192, 42};
constexpr double fieldHeight = 50;
constexpr Vec2 arrowPosition{-108, fieldPosition.y};
constexpr Vec2 hintPosition{0, 198};
/// How long the word that a character was refused stands before the hint comes back.
constexpr Millis refusalTime = 2500ms;

}  // namespace

NameEntry::NameEntry(Group& parent, GameUi& ui) : Group(parent), ui_(ui) {
    buildBlackOut(ui, *this);
    window_ = addGroup({contentCentre.x, restingY});
    buildPopUp(ui, *window_, {.size = windowSize});
    textWithEffects(ui, *window_,
                    {.text = ui.texts["welcome"],
                     .position = welcomePosition,
                     .fontSize = 30,
                     .color = colors::greyText,
                     .align = Align::center});
    buildTiles();
    textWithEffects(ui, *window_,
                    {.text = ui.texts["chooseName"],
                     .position = chooseNamePosition,
                     .fontSize = 33,
                     .color = colors::whiteText,
                     .align = Align::center});
    buildImageObject(ui, *window_, {"menus", "textWindow"}, {.position = fieldPosition, .size = textWindowSize});
}

void NameEntry::buildTiles() {
    // The places -1.5, -0.5, 0.5 and 1.5 centre the four tiles on the window. Tiles 40 wide would
    // stand at x -70.5, -23.5, 23.5 and 70.5.
    for (double place = -1.5; const char* sheet : {"redTile", "blueTile", "greenTile", "yellowTile"}) {
        const Ref<Image> tile = buildImageObject(ui_, *window_, {"dungeonInterface", sheet});
        tile->setPosition({place++ * (tile->width + tileGap), tilesY});
    }
}

void NameEntry::askForName(Action onEdited) {
    field_ = window_->add<engine::TextField>(engine::TextFieldOptions{
        .size = {textWindowSize.x, fieldHeight},
        .placeholder = ui_.texts["namePlaceholder"],
        .face = engine::Face::systemBold,
        .onEdit = [this, onEdited = std::move(onEdited)](EditPhase phase) { onEdit(phase, onEdited); },
        .onRefused = [this](std::string_view) { showRefusal(); }});
    field_->setPosition(fieldPosition);

    hint_ = textWithEffects(ui_, *window_,
                            {.text = ui_.texts["nameHintClick"], .position = hintPosition, .color = colors::peachText});
    arrow_ = buildTutorialArrow(ui_, *window_, {.position = arrowPosition, .rotation = -90, .arrowRotation = 180});
    hint_->isVisible = ui_.isDesktop();
    arrow_->isVisible = ui_.isDesktop();
}

void NameEntry::showRefusal() {
    ui_.sound.play(Fx::touchFail01);
    // Gives each refusal its full time. After refusals at 0 and 2000 ms the word stands until 4500
    // ms; the first timer would have cleared it at 2500.
    refusal_.cancel();
    hint_->setText(ui_.texts["nameRefused"]);
    // A refusal shows on phones too, where the hint is otherwise hidden; the task hides it again.
    hint_->isVisible = true;
    refusal_ = scope().after(refusalTime, [this] {
        // The field may have been taken away during the wait, so it is tested before it is asked.
        hint_->setText(field_ && field_->isEditing() ? ui_.texts["nameHintEnter"] : "");
        hint_->isVisible = ui_.isDesktop();
    });
}

void NameEntry::onEdit(EditPhase phase, const Action& onEdited) {
    if (phase == EditPhase::began) {
        // The arrow goes at the first edit and is not built again for later ones.
        arrow_.remove();
        hint_->setText(ui_.texts["nameHintEnter"]);
        moveWindow(raisedY);
    } else if (phase != EditPhase::editing) {
        // A refusal still waiting would otherwise change the hint after editing has ended.
        refusal_.cancel();
        hint_->setText("");
        hint_->isVisible = ui_.isDesktop();
        moveWindow(restingY);
        // Comes last, so the hint is blank and the window on its way down before the owner reacts,
        // for instance by taking the name.
        onEdited();
    }
}

void NameEntry::playByItself(Action onDone) {
    scope().after(pauseWithoutField, [this] { moveWindow(raisedY); });
    scope().after(pauseWithoutField * 2, [this] { moveWindow(restingY); });
    scope().after(pauseWithoutField * 4, std::move(onDone));
}

std::string NameEntry::takeName() {
    // The text is copied out before the field that holds it is removed, so a second call needs a
    // new field first.
    std::string name = field_->text();
    field_.remove();
    return name;
}

void NameEntry::moveWindow(double y) {
    // Stops a slide still under way, so that a quick start and end of editing do not leave two
    // transitions pulling at `y`.
    window_->cancelTransitions();
    scope().transition(window_, {.y = y, .time = moveTime, .easing = engine::Ease::outCubic});
}

}  // namespace title
