/*
 * Tries each frame to build the bot's waypoints and stops once it has. TryBuild waits for the
 * sections and their obstacles, gathers stops around the hints, fills the free stretches with
 * centre-line stops, then sorts them by distance and writes them to the route. The route stays
 * untouched until the readiness checks have passed.
 */
#include "game/runner/PathBotRoute.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/spline/BezierSpline.h"
#include "game/core/BotRoute.h"
#include "game/runner/PathBotHint.h"
#include "game/runner/PathManager.h"
#include "game/runner/PathSection.h"

namespace heft {

void PathBotRoute::Reflect(TypeBuilder<PathBotRoute>& t) {
    t.Base<Behaviour>()
        .Field("route", &PathBotRoute::route)
        .Field("step", &PathBotRoute::step)
        .Field("startSize", &PathBotRoute::startSize)
        .Field("runOut", &PathBotRoute::runOut);
}

void PathBotRoute::Update() {
    if (!built_) TryBuild();
}

bool PathBotRoute::TryBuild() {
    PathManager* m = PathManager::instance.Get();
    BotRoute* r = route.Get();
    if (!m || !r || m->SpawnedSections().empty()) return false;
    for (const Ref<PathSection>& s : m->SpawnedSections())
        if (s && !s->ObstaclesDone()) return false;
    const BezierSpline* main = m->curve.Get();
    const float length = m->GetMaxDistanceOnPath();
    if (!main || length <= 0.0f) return false;

    struct Stop {
        float d;
        Vector3 p;
        float size;
    };
    struct Keep {
        float from, to;
    };
    std::vector<Stop> stops;
    std::vector<Keep> kept;
    // The clamp affects the position but not the sort key: a hint at 2 with before = 3 sorts at -1
    // but stands at 0.
    auto at = [&](float d, float side) {
        d = std::clamp(d, 0.0f, length);
        return m->GetPositionOnPath(d) + main->GetNormalAtDistance(d) * side;
    };
    for (const Ref<PathSection>& s : m->SpawnedSections()) {
        if (!s) continue;
        for (PathBotHint* h : s->gameObject()->GetComponentsInChildren<PathBotHint>()) {
            const Transform* t = h->target ? h->target.Get() : h->transform();
            const Vector3 p = t->position();
            const float d = main->GetClosestDistance(p);
            // Signed offset from the centre along the normal, so the three stops line up with an
            // off-centre target.
            const float side = Vector3::Dot(p - m->GetPositionOnPath(d), main->GetNormalAtDistance(d));
            stops.push_back({d - h->before, at(d - h->before, side), h->size});
            stops.push_back({d - 0.8f, at(d - 0.8f, side), h->size});
            stops.push_back({d + h->after, at(d + h->after, side), h->afterSize});
            // A hint at 20 with before 3 and after 1.5 keeps centre-line stops out of 16 to 22.5.
            kept.push_back({d - h->before - 1.0f, d + h->after + 1.0f});
        }
    }
    // The floor keeps a zero or negative step from looping forever.
    const float spacing = std::max(step, 0.5f);
    for (float d = 0.0f; d < length; d += spacing) {
        const bool clear = std::none_of(kept.begin(), kept.end(), [d](const Keep& k) { return d >= k.from && d <= k.to; });
        if (clear) stops.push_back({d, at(d, 0.0f), d == 0.0f ? startSize : -1.0f});
    }
    // Stable, so stops at equal distances keep the order they were added in, such as a hint's
    // first two when before is 0.8.
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.d < b.d; });
    r->waypoints.clear();
    for (const Stop& s : stops) {
        BotRoute_Waypoint w;
        w.position = s.p;
        w.size = s.size;
        r->waypoints.push_back(w);
    }
    BotRoute_Waypoint end;
    end.position = m->lastPointOnPath() + m->GetTangent(length) * runOut;
    r->waypoints.push_back(end);
    built_ = true;
    return true;
}

}  // namespace heft
