/*
 * Reorders quads so that neighbours share pictures, using the stage area of each to tell which may
 * swap.
 */
#include "engine/draw_order.h"

namespace engine {

Rect areaOf(const Quad& quad) {
    const Rect hull = quad.transform.hull(quad.box);
    return quad.clip ? hull.overlap(*quad.clip) : hull;
}

std::vector<const Quad*> batched(std::span<const Quad> quads) {
    std::vector<const Quad*> order;
    std::vector<Rect> areas;  // of those in `order`
    order.reserve(quads.size());
    areas.reserve(quads.size());
    for (const Quad& quad : quads) {
        const Rect area = areaOf(quad);
        size_t place = order.size();
        // For A, B, A with no two meeting, the search passes B, finds the first A and gives A, A,
        // B. Meeting a quad ends the search, and the new one goes last.
        for (size_t i = order.size(); i-- > 0 && !areas[i].intersects(area);) {
            if (order[i]->picture == quad.picture) {
                place = i + 1;
                break;
            }
        }
        order.insert(order.begin() + place, &quad);
        areas.insert(areas.begin() + place, area);
    }
    return order;
}

}  // namespace engine
