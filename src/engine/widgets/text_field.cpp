/*
 * Keeps the typed text and shows it with a placeholder and a blinking caret. The stage knows which
 * field is being edited, and isEditing asks it instead of keeping a flag here. Typing, backspace
 * and the start and end of editing go through changed, which lays the field out and then tells
 * onEdit. The stage therefore has to be updated before changed is called.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>

#include "engine/scope.h"
#include "engine/stage.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr double sideMargin = 14;
constexpr double caretWidth = 1.5;
constexpr double placeholderAlpha = 0.45;
constexpr auto blinkPeriod = 500ms;

}  // namespace

TextField::TextField(Group& parent, TextFieldOptions options) : Group(parent), options_(std::move(options)) {
    add<Rect>(options_.size, Color::grey(0, 0));
    const TextStyle style{.face = options_.face, .fontSize = options_.fontSize, .isOneLine = true};
    placeholder_ = add<Text>(options_.placeholder, style);
    placeholder_->fill = options_.color.withAlpha(placeholderAlpha);
    const Ref<Group> window = addGroup();
    window->clip = Box::around({}, options_.size - Vec2{2 * sideMargin, 0});
    label_ = window->add<Text>("", style);
    label_->fill = options_.color;
    caret_ = add<Rect>(Vec2{caretWidth, label_->height}, options_.color);
    caret_->isVisible = false;
}

bool TextField::isEditing() const {
    return stage().editedField() == this;
}

void TextField::beginEditing() {
    if (!isEditing()) {
        stage().setEditedField(this);
        changed(EditPhase::began);
    }
}

void TextField::endEditing(EditPhase how) {
    if (isEditing()) {
        stage().setEditedField({});
        changed(how);
    }
}

void TextField::type(std::string_view typed) {
    std::string refused;
    while (!typed.empty()) {
        const std::string_view from = typed;
        const char32_t character = takeCharacter(typed);
        // takeCharacter has shortened typed from the front, so the difference in size is this
        // character's bytes.
        const std::string_view bytes = from.substr(0, from.size() - typed.size());
        // Control characters and the replacement character U+FFFD are dropped without being
        // reported as refused.
        if (character < U' ' || character == U'\x7F' || character == U'\uFFFD') {
            continue;
        }
        if (stage().fonts().canDraw(character)) {
            text_ += bytes;
        } else {
            refused += bytes;
        }
    }
    changed(EditPhase::editing);
    if (!refused.empty() && options_.onRefused) {
        options_.onRefused(refused);
    }
}

void TextField::press(Key key) {
    if (key == Key::backspace) {
        dropLastCharacter(text_);
        changed(EditPhase::editing);
    } else {
        endEditing(key == Key::enter ? EditPhase::submitted : EditPhase::ended);
    }
}

bool TextField::handleTouch(const TouchEvent& event) {
    if (event.phase != TouchPhase::began) {
        return stage().hasFocus(*this);
    }
    stage().setFocus(this);
    beginEditing();
    return true;
}

void TextField::changed(EditPhase phase) {
    label_->setText(text_);
    placeholder_->isVisible = text_.empty() && !isEditing();
    // With a width of 200 there is room for 172. A label of 212 hangs over by 40, so it moves to x
    // = -20 while edited, which puts its right end at 86, the window's edge, and to x = 20
    // otherwise.
    const double overhang = std::max(label_->width - (options_.size.x - 2 * sideMargin), 0.0);
    label_->x = isEditing() ? -overhang / 2 : overhang / 2;
    caret_->x = label_->x + (label_->width + caretWidth) / 2;
    caret_->isVisible = isEditing();
    // Starting the blinking anew keeps the caret visible for a full period after each change.
    blink_.cancel();
    if (isEditing()) {
        blink_ = scope().every(blinkPeriod, [this] { caret_->isVisible = !caret_->isVisible; });
    }
    if (options_.onEdit) {
        options_.onEdit(phase);
    }
}

void TextField::dispose() {
    Group::dispose();
    options_.onEdit = nullptr;
    options_.onRefused = nullptr;
}

}  // namespace engine
