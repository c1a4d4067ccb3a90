#include "host/video/damage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace host {
namespace {

using engine::Box;

/// Rectangles that a union wastes no more than this much on, of their own area, are drawn as one.
constexpr double mergedWasteShare = 0.25;
/// And whatever they are, so many pixels: a pass of its own over every item costs about as much.
constexpr double mergedWastePixels = 48 * 48;

double areaOf(const Box& box) {
    return box.empty() ? 0 : box.width() * box.height();
}

bool overlap(const Box& a, const Box& b) {
    return !a.intersected(b).empty();
}

/// The pixels that painting the union paints beyond what painting the two would.
double wasteOf(const Box& a, const Box& b) {
    return areaOf(a.united(b)) - areaOf(a) - areaOf(b) + areaOf(a.intersected(b));
}

bool worthMerging(const Box& a, const Box& b) {
    return overlap(a, b) || wasteOf(a, b) <= mergedWasteShare * (areaOf(a) + areaOf(b)) + mergedWastePixels;
}

}  // namespace

void Damage::add(const Box& box) {
    Box joined{std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
    if (joined.empty()) {
        return;
    }
    for (;;) {
        auto partner = std::ranges::find_if(rectangles_, [&](const Box& other) { return worthMerging(joined, other); });
        if (partner == rectangles_.end() && rectangles_.size() >= mostRectangles_) {
            partner =
                std::ranges::min_element(rectangles_, {}, [&](const Box& other) { return wasteOf(joined, other); });
        }
        if (partner == rectangles_.end()) {
            rectangles_.push_back(joined);
            return;
        }
        joined = joined.united(*partner);
        rectangles_.erase(partner);
    }
}

double Damage::area() const {
    double area = 0;
    for (const Box& rectangle : rectangles_) {
        area += areaOf(rectangle);
    }
    return area;
}

std::vector<Box> Damage::rest(const Box& whole) const {
    // Bands between the rows where a rectangle starts or ends, and in each the runs that no rectangle holds.
    std::vector<double> rows{whole.top, whole.bottom};
    for (const Box& rectangle : rectangles_) {
        for (const double row : {rectangle.top, rectangle.bottom}) {
            if (row > whole.top && row < whole.bottom) {
                rows.push_back(row);
            }
        }
    }
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<Box> rest;
    for (std::size_t band = 0; band + 1 < rows.size(); ++band) {
        const double top = rows[band];
        const double bottom = rows[band + 1];
        std::vector<std::pair<double, double>> taken;
        for (const Box& rectangle : rectangles_) {
            if (rectangle.top <= top && rectangle.bottom >= bottom) {
                taken.emplace_back(rectangle.left, rectangle.right);
            }
        }
        std::ranges::sort(taken);
        double left = whole.left;
        for (const auto& [from, to] : taken) {
            if (from > left) {
                rest.push_back({left, top, std::min(from, whole.right), bottom});
            }
            left = std::max(left, to);
        }
        if (left < whole.right) {
            rest.push_back({left, top, whole.right, bottom});
        }
    }
    return rest;
}

void addChanges(std::span<const ItemTrace> before, std::span<const ItemTrace> after,
                const std::function<bool(std::size_t, std::size_t)>& same, Damage& damage) {
    // In increasing order for each digest.
    std::unordered_map<std::size_t, std::vector<std::size_t>> byDigest;
    byDigest.reserve(before.size());
    for (std::size_t index = 0; index < before.size(); ++index) {
        byDigest[before[index].digest].push_back(index);
    }
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    // The first old item from `from` on that draws what the new one does.
    const auto matchFor = [&](std::size_t newIndex, std::size_t from) {
        const auto found = byDigest.find(after[newIndex].digest);
        if (found == byDigest.end()) {
            return none;
        }
        const std::vector<std::size_t>& olds = found->second;
        for (auto old = std::ranges::lower_bound(olds, from); old != olds.end(); ++old) {
            if (same(*old, newIndex)) {
                return *old;
            }
        }
        return none;
    };

    std::vector<bool> matched(before.size());
    std::size_t nextOld = 0;
    for (std::size_t index = 0; index < after.size(); ++index) {
        std::size_t old = matchFor(index, nextOld);
        // An item that leaps over old ones that the next new item still has is one that has moved forwards: matching
        // it would cost the whole run that it leaps over.
        if (old != none && old > nextOld && index + 1 < after.size() && matchFor(index + 1, nextOld) < old) {
            old = none;
        }
        if (old == none) {
            damage.add(after[index].box);
        } else {
            matched[old] = true;
            nextOld = old + 1;
        }
    }
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (!matched[index]) {
            damage.add(before[index].box);
        }
    }
}

}  // namespace host
