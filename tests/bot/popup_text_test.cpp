// The words of every popup that a player meets, read as they stand on the screen.
#include <map>

#include "bot/campaign/campaign.h"
#include "engine/stage.h"
#include "kit/popup.h"
#include "support/screen_test.h"

namespace bot {
namespace {

using engine::Box;
using engine::Group;
using engine::Ref;

// Boxes that meet at an edge, or overlap by no more than half a unit, do not count: with a.right =
// 10 and b.left = 9.6, the test 9.6 < 9.5 fails.
bool overlaps(const Box& a, const Box& b) {
    constexpr double touch = 0.5;
    return a.left < b.right - touch && b.left < a.right - touch && a.top < b.bottom - touch && b.top < a.bottom - touch;
}

/// What is wrong with the lines of a notice that stands open, if anything.
std::string misfit(const kit::PopupNotice& notice) {
    const Box frame = notice.background->contentBounds();
    std::string fault;
    // Starts at the frame's top, so the first line is also checked against the upper edge.
    double bottom = frame.top;
    int number = 0;
    for (const Ref<kit::Label>& line : {notice.textLine1, notice.textLine2, notice.textLine3}) {
        ++number;
        if (!line || !line->isVisible || line->textObject->text().empty()) {
            continue;
        }
        // The box of the ink is moved into content coordinates, the ones that the frame and the
        // buttons are measured in.
        const Box ink = line->textObject->toContent()(line->textObject->inkBounds());
        if (ink.top < bottom - 0.5) {
            fault += fmt::format(" line {} runs into the one above;", number);
        }
        if (ink.left < frame.left || ink.right > frame.right || ink.bottom > frame.bottom) {
            fault += fmt::format(" line {} leaves the frame;", number);
        }
        // The buttons may have different types, so both are viewed as groups to go through one
        // loop; either may be absent.
        for (const Ref<Group>& button : {notice.buttonGroup.as<Group>(), notice.closeGroup.as<Group>()}) {
            if (button && button->isVisible && overlaps(ink, button->contentBounds())) {
                fault += fmt::format(" line {} runs under a button;", number);
            }
        }
        bottom = ink.bottom;
    }
    return fault;
}

// Visits the notices in a tree, parents before children. A hidden node ends the search below it,
// so notices inside a closed group are not seen.
void forEachNotice(engine::Node& node, const std::function<void(const kit::PopupNotice&)>& visit) {
    if (!node.isVisible) {
        return;
    }
    if (const auto* notice = dynamic_cast<const kit::PopupNotice*>(&node)) {
        visit(*notice);
    }
    if (engine::Group* group = node.asGroup()) {
        for (const Ref<engine::Node>& child : group->children()) {
            forEachNotice(*child, visit);
        }
    }
}

class PopupTextTest : public support::ScreenTest {};

TEST_F(PopupTextTest, EveryPopupOnTheWayThroughTheFirstDungeonsKeepsItsLinesApartAndClearOfItsButtons) {
    std::map<std::string, std::string> notices;
    launch();
    const engine::Task watch = ui().stage.root().scope().onFrame([&] {
        forEachNotice(ui().stage.root(), [&](const kit::PopupNotice& notice) {
            // Only once it has zoomed in.
            if (notice.alpha > 0.99 && std::abs(notice.xScale - 1) < 1e-3 && notice.textLine1) {
                // The first finding for each opening line is kept; later frames, and other popups
                // that open with the same words, do not replace it.
                notices.try_emplace(notice.textLine1->text(), misfit(notice));
            }
        });
    });
    ASSERT_EQ(Campaign(driver(), {.pace = casualPace, .untilDungeon = 6}).play(), std::nullopt);

    // Without this, a watcher that saw few popups or none would let the loop below pass with
    // nothing checked.
    EXPECT_GT(notices.size(), 50u);
    for (const auto& [text, fault] : notices) {
        // misfit returns an empty text when the lines fit, so any other text is itself the report.
        EXPECT_EQ(fault, "") << text;
    }
}

}  // namespace
}  // namespace bot
