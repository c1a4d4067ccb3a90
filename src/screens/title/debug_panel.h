// The column of sixteen test buttons that debug runs show on the title screen.
#pragma once

#include <vector>

#include "engine/text.h"
#include "engine/widgets/button.h"
#include "kit/vocabulary.h"
#include "screens/title/debug_actions.h"

namespace title {

class DebugPanel : public engine::Group {
public:
    DebugPanel(engine::Group& parent, kit::GameUi& ui);

    void setEnabled(bool enabled);

private:
    using Caption = std::function<std::string()>;

    struct Entry {
        Caption caption;
        engine::Ref<engine::Rect> backing;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Button> button;
    };

    /// `onEveryTouchEvent` comes before the action, and also while the finger is still down.
    void addButton(Caption caption, kit::Action action, kit::Action onEveryTouchEvent = {});
    void refreshDebugLabels();

    DebugActions actions_;
    std::vector<Entry> entries_;
};

}  // namespace title
