// A one-line text field without a background of its own.
#pragma once

#include "engine/text.h"

namespace engine {

enum class EditPhase {
    began,      ///< the field was touched and has the keyboard
    editing,    ///< the text changed
    submitted,  ///< Enter was pressed
    ended,      ///< the player touched elsewhere or pressed the back key
};

struct TextFieldOptions {
    Vec2 size;
    std::string placeholder;
    Face face = Face::system;
    double fontSize = 18;
    Color color = Color::grey(0);
    std::function<void(EditPhase)> onEdit;
    /// Hears of typed characters that no face can draw, which the field does not take.
    std::function<void(std::string_view refused)> onRefused;
};

/// Centred on its position, with its text centred. A text too long for it shows its end while it is edited, and
/// otherwise its beginning.
class TextField : public Group {
public:
    TextField(Group& parent, TextFieldOptions options);

    const std::string& text() const { return text_; }
    bool isEditing() const;
    void beginEditing();
    /// `how` is `submitted` or `ended`. Does nothing unless the field has the keyboard.
    void endEditing(EditPhase how = EditPhase::ended);

    void type(std::string_view typed);
    void press(Key key);

    bool takesTouches() const override { return true; }
    bool handleTouch(const TouchEvent& event) override;

protected:
    void dispose() override;

private:
    void changed(EditPhase phase);

    TextFieldOptions options_;
    std::string text_;
    Ref<Text> label_;
    Ref<Text> placeholder_;
    Ref<Rect> caret_;
    Task blink_;
};

}  // namespace engine
