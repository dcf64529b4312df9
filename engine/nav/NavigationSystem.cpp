/*
 * Turns triangles into a Recast polygon mesh, loads it as a single Detour tile and steers a Detour
 * crowd over it. Adding a surface only marks a bake as pending; PreUpdate runs it, and Build swaps
 * in the new mesh, query and crowd together, then puts the registered agents on them. PostUpdate
 * feeds the agents' settings to the crowd, steps it and copies the result to the transforms. An
 * agent's crowdIndex_ is its slot in the current crowd, or -1, so code that frees the crowd must
 * also reset it.
 */
#include "engine/nav/NavigationSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace heft {

namespace {
constexpr int kMaxAgents = 256;
constexpr float kMaxAgentRadius = 3.0f;  // crowd look-up range; pets grow with the player
constexpr unsigned short kWalkFlag = 1;  // polygons with flags 0 are rejected by the default filter
// Lower limit of the arrival distance, so that an agent with a stopping distance of 0 can still
// arrive.
constexpr float kArrival = 0.05f;

// Frees Recast's intermediate results on every return path of BakeTile; a copy would free them
// twice.
struct RecastBuild {
    rcHeightfield* hf = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    RecastBuild() = default;
    RecastBuild(const RecastBuild&) = delete;
    RecastBuild& operator=(const RecastBuild&) = delete;
    ~RecastBuild() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

void ToArray(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromArray(const float* a) { return {a[0], a[1], a[2]}; }

// Recast's bake of one tile: the Detour tile data (dtAlloc'ed) and its polygon count.
bool BakeTile(const std::vector<float>& vertices, const std::vector<int>& triangles, const NavMeshBuildSettings& s,
              unsigned char*& data, int& size, int& polygons, std::string& error) {
    const int nv = static_cast<int>(vertices.size() / 3);
    const int nt = static_cast<int>(triangles.size() / 3);
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    // Recast compares the upward part of a triangle's normal with the cosine of this angle. Beyond
    // 90 degrees the cosine is negative, and walls and undersides would pass as floor.
    cfg.walkableSlopeAngle = Mathf::Clamp(s.agentSlope, 0.0f, 89.0f);
    // Whole cells, rounded to the strict side: height and radius go up, climb goes down. With
    // cells 0.3 high, a height of 2 (6.67 cells) becomes 7 and a climb of 0.4 (1.33 cells) becomes
    // 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(std::max(0.0f, s.agentClimb) / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // The setting is a world area but Recast counts cells: an area of 2 with cells of 0.5 gives 2
    // / 0.25 = 8.
    cfg.minRegionArea = static_cast<int>(std::max(0.0f, s.minRegionArea) / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(vertices.data(), nv, cfg.bmin, cfg.bmax);
    // A cell of margin, so flat or edge-on geometry still makes a grid.
    for (int k = 0; k < 3; ++k) {
        cfg.bmin[k] -= cfg.cs;
        cfg.bmax[k] += cfg.cs;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // A grid beyond a few thousand cells a side is a unit mistake, not a level.
    if (cfg.width <= 0 || cfg.height <= 0 || static_cast<long long>(cfg.width) * cfg.height > 16'000'000) {
        error = Str("the level is too large for cell size ", cfg.cs, " (", cfg.width, " x ", cfg.height, " cells)");
        return false;
    }

    rcContext ctx(false);
    RecastBuild b;
    // 0 is Recast's null area. The marking pass writes only triangles flat enough to walk on, so
    // steep ones still enter the grid, as obstacles.
    std::vector<unsigned char> areas(nt, 0);
    b.hf = rcAllocHeightfield();
    b.chf = rcAllocCompactHeightfield();
    b.cset = rcAllocContourSet();
    b.pmesh = rcAllocPolyMesh();
    b.dmesh = rcAllocPolyMeshDetail();
    if (!b.hf || !b.chf || !b.cset || !b.pmesh || !b.dmesh ||
        !rcCreateHeightfield(&ctx, *b.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the voxel grid";
        return false;
    }
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, vertices.data(), nv, triangles.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, vertices.data(), nv, triangles.data(), areas.data(), nt, *b.hf,
                              cfg.walkableClimb)) {
        error = "rasterising the geometry failed";
        return false;
    }
    // The order matters: the first filter makes low obstacles within the climb height walkable and
    // would undo the ledge filter if it ran after it. All three work on the solid spans, so they
    // must come before the compact field is built.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *b.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *b.hf);
    // Each stage reads what the one before it wrote, and the chain stops at the first failure.
    // Eroding by the agent's radius before the regions are built makes the mesh the area open to
    // an agent's centre, not to its outline.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.hf, *b.chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *b.chf) || !rcBuildDistanceField(&ctx, *b.chf) ||
        !rcBuildRegions(&ctx, *b.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&ctx, *b.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.cset) ||
        !rcBuildPolyMesh(&ctx, *b.cset, cfg.maxVertsPerPoly, *b.pmesh) ||
        !rcBuildPolyMeshDetail(&ctx, *b.pmesh, *b.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *b.dmesh)) {
        error = "building the mesh failed";
        return false;
    }
    if (b.pmesh->npolys == 0) {
        error = "no walkable surface (check the agent size, slope and the geometry's winding)";
        return false;
    }
    for (int i = 0; i < b.pmesh->npolys; ++i) b.pmesh->flags[i] = kWalkFlag;

    // The parameters only point into `b`, whose arrays must live until dtCreateNavMeshData has
    // copied them into the tile.
    dtNavMeshCreateParams p;
    std::memset(&p, 0, sizeof(p));
    p.verts = b.pmesh->verts;
    p.vertCount = b.pmesh->nverts;
    p.polys = b.pmesh->polys;
    p.polyAreas = b.pmesh->areas;
    p.polyFlags = b.pmesh->flags;
    p.polyCount = b.pmesh->npolys;
    p.nvp = b.pmesh->nvp;
    p.detailMeshes = b.dmesh->meshes;
    p.detailVerts = b.dmesh->verts;
    p.detailVertsCount = b.dmesh->nverts;
    p.detailTris = b.dmesh->tris;
    p.detailTriCount = b.dmesh->ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    rcVcopy(p.bmin, b.pmesh->bmin);
    rcVcopy(p.bmax, b.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    polygons = b.pmesh->npolys;
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        error = "too many vertices for one mesh tile";
        return false;
    }
    return true;
}

// Guards the reuse of the last tile in Build: a setting left out here could change and still get
// the old mesh. The comparison is exact, as a needless mismatch costs only another bake.
bool SameSettings(const NavMeshBuildSettings& a, const NavMeshBuildSettings& b) {
    return a.agentRadius == b.agentRadius && a.agentHeight == b.agentHeight && a.agentClimb == b.agentClimb &&
           a.agentSlope == b.agentSlope && a.cellSize == b.cellSize && a.cellHeight == b.cellHeight &&
           a.minRegionArea == b.minRegionArea;
}
}  // namespace

// Mesh, query and crowd are either all set or all null: Build assigns them together and Free
// clears them together.
struct NavigationSystem::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;
    int polygons = 0;
    // Inputs and result of the last successful bake.
    struct LastBake {
        std::vector<float> vertices;
        std::vector<int> triangles;
        NavMeshBuildSettings settings;
        std::vector<unsigned char> data;
        int polygons = 0;
    } last;
    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl() { Free(); }
    // The crowd and the query go first because both point to the mesh. `last` is kept, so a bake
    // after Clear can still reuse its tile.
    void Free() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        crowd = nullptr;
        query = nullptr;
        mesh = nullptr;
        polygons = 0;
    }
};

NavigationSystem::NavigationSystem() : impl_(std::make_unique<Impl>()) {}

NavigationSystem::~NavigationSystem() { Shutdown(); }

// Cuts the back pointers, so that agents and surfaces that outlive the system no longer reach it.
// A second run finds empty lists and null pointers, which is why the destructor can call it again.
void NavigationSystem::Shutdown() {
    for (NavMeshAgent* a : agents_) {
        a->system_ = nullptr;
        a->crowdIndex_ = -1;
    }
    for (NavMeshSurface* s : surfaces_) s->system_ = nullptr;
    agents_.clear();
    surfaces_.clear();
    impl_->Free();
}

NavigationSystem* NavigationSystem::Find() {
    Engine* e = Engine::current();
    return e ? e->GetSystem<NavigationSystem>() : nullptr;
}

// Both pointers are borrowed and null while there is no mesh. The next successful Build frees what
// they point to, so don't keep them across one.
dtNavMeshQuery* NavigationSystem::query() const { return impl_->query; }
dtCrowd* NavigationSystem::crowd() const { return impl_->crowd; }
bool NavigationSystem::built() const { return impl_->mesh != nullptr; }
int NavigationSystem::polygonCount() const { return impl_->polygons; }

// Agents stay registered and are placed again by the next Build, but without their paths.
void NavigationSystem::Clear() {
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1, a->hasPath_ = false;
    impl_->Free();
}

bool NavigationSystem::Build(const std::vector<float>& vertices, const std::vector<int>& triangles,
                             const NavMeshBuildSettings& s, std::string& error) {
    const int nv = static_cast<int>(vertices.size() / 3);
    const int nt = static_cast<int>(triangles.size() / 3);
    if (nv == 0 || nt == 0) {
        error = "no geometry to bake";
        return false;
    }
    for (int i : triangles) {
        if (i < 0 || i >= nv) {
            error = "a triangle index is out of range";
            return false;
        }
    }
    for (float v : vertices) {
        if (!std::isfinite(v)) {
            error = "a vertex is not a finite number";
            return false;
        }
    }
    // For the cell sizes and the height, !(x > 0) also rejects NaN, which `x <= 0` would let
    // through. BakeTile divides by both cell sizes. A radius of 0 is allowed.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || !(s.agentHeight > 0.0f) || s.agentRadius < 0.0f) {
        error = "cell sizes and agent height must be above 0";
        return false;
    }

    // A reload bakes the same level again: the tile of the last bake from the same geometry
    // and settings is reused (the bake is deterministic, so the mesh is the same).
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
    Impl::LastBake& last = impl_->last;
    if (!last.data.empty() && last.vertices == vertices && last.triangles == triangles && SameSettings(last.settings, s)) {
        size = static_cast<int>(last.data.size());
        // Must come from dtAlloc, since the mesh releases its tile with dtFree.
        data = static_cast<unsigned char*>(dtAlloc(last.data.size(), DT_ALLOC_PERM));
        if (!data) {
            error = "out of memory for the mesh tile";
            return false;
        }
        std::memcpy(data, last.data.data(), last.data.size());
        polygons = last.polygons;
    } else {
        if (!BakeTile(vertices, triangles, s, data, size, polygons, error)) return false;
        last.vertices = vertices;
        last.triangles = triangles;
        last.settings = s;
        // Copied before init, which hands the buffer to the mesh and writes links into it. A
        // failed bake returns earlier and leaves the record of the last good one intact.
        last.data.assign(data, data + size);
        last.polygons = polygons;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns `data` only once init has succeeded, so a failure here
    // frees it by hand. Further down, freeing the mesh frees the tile too.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        error = "the mesh tile was rejected";
        return false;
    }
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtCrowd* crowd = dtAllocCrowd();
    if (!query || !crowd || dtStatusFailed(query->init(mesh, 2048)) || !crowd->init(kMaxAgents, kMaxAgentRadius, mesh)) {
        dtFreeNavMeshQuery(query);
        dtFreeCrowd(crowd);
        dtFreeNavMesh(mesh);
        error = "could not start the crowd";
        return false;
    }
    // The steps that can reject the new mesh are over, so the old one can go. The indices belong
    // to the freed crowd and must be reset before PlaceAgent, which skips agents that hold one.
    impl_->Free();
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    impl_->mesh = mesh;
    impl_->query = query;
    impl_->crowd = crowd;
    impl_->polygons = polygons;
    for (NavMeshAgent* a : agents_) PlaceAgent(a);
    return true;
}

// Merges the geometry of the active surfaces into one mesh, baked with the settings of the first
// active one in the order they were added. The flag is cleared up front, so a failed bake is
// logged once and not tried again every frame. With no active surface the current mesh stays.
bool NavigationSystem::BakeSurfaces() {
    bakePending_ = false;
    std::vector<float> vertices;
    std::vector<int> triangles;
    const NavMeshSurface* first = nullptr;
    for (NavMeshSurface* s : surfaces_) {
        if (!s->isActiveAndEnabled()) continue;
        if (!first) first = s;
        s->CollectGeometry(vertices, triangles);
    }
    if (!first) return false;
    std::string error;
    if (!Build(vertices, triangles, first->settings, error)) {
        Debug::LogError(Str("NavMeshSurface on '", first->gameObject()->name(), "': bake failed: ", error));
        return false;
    }
    return true;
}

void NavigationSystem::AddSurface(NavMeshSurface* s) {
    if (std::find(surfaces_.begin(), surfaces_.end(), s) == surfaces_.end()) surfaces_.push_back(s);
    s->system_ = this;
    bakePending_ = true;
}

// Asks for no bake, so the surface's ground stays walkable until the next one.
void NavigationSystem::RemoveSurface(NavMeshSurface* s) {
    surfaces_.erase(std::remove(surfaces_.begin(), surfaces_.end(), s), surfaces_.end());
}

// Before the first bake there is no crowd: the agent only joins the list, and Build places it.
void NavigationSystem::AddAgent(NavMeshAgent* a) {
    if (std::find(agents_.begin(), agents_.end(), a) == agents_.end()) agents_.push_back(a);
    a->system_ = this;
    PlaceAgent(a);
}

void NavigationSystem::RemoveAgent(NavMeshAgent* a) {
    if (impl_->crowd && a->crowdIndex_ >= 0) impl_->crowd->removeAgent(a->crowdIndex_);
    a->crowdIndex_ = -1;
    a->hasPath_ = false;
    agents_.erase(std::remove(agents_.begin(), agents_.end(), a), agents_.end());
}

bool NavigationSystem::Nearest(Vector3 p, Vector3 halfExtents, Vector3& out, unsigned int* refOut) const {
    if (!impl_->query) return false;
    float pos[3], ext[3], nearest[3];
    ToArray(p, pos);
    ToArray(halfExtents, ext);
    dtPolyRef ref = 0;
    // Detour also reports success when no polygon lies in the box, and then leaves the reference
    // at 0.
    if (dtStatusFailed(impl_->query->findNearestPoly(pos, ext, &impl_->filter, &ref, nearest)) || ref == 0) return false;
    out = FromArray(nearest);
    if (refOut) *refOut = ref;
    return true;
}

// Needs a crowd and a valid crowdIndex_, which both callers ensure. PlaceAgent passes a dt of 0,
// which skips the braking.
void NavigationSystem::SyncParams(NavMeshAgent* a, float dt) {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = std::max(0.01f, a->radius);
    p.height = std::max(0.01f, a->height);
    p.maxAcceleration = std::max(0.0f, a->acceleration);
    float maxSpeed = std::max(0.0f, a->speed);
    if (a->autoBraking && a->hasPath_ && dt > 0.0f) {
        // Brake so as to stand still at the stopping distance.
        const float left = a->remainingDistance() - a->stoppingDistance;
        // sqrt(2 * a * d) is the speed from which a deceleration of a stops within d: with a = 8
        // and 1 unit left it is 4. One step's worth of acceleration is added (8 * 0.02 = 0.16), so
        // the limit doesn't sink to 0 just short of the goal.
        maxSpeed = std::min(maxSpeed, std::sqrt(2.0f * p.maxAcceleration * std::max(0.0f, left)) + p.maxAcceleration * dt);
    }
    p.maxSpeed = maxSpeed;
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 2.0f;
    impl_->crowd->updateAgentParameters(a->crowdIndex_, &p);
}

// Puts an agent without a slot on the nearest point of the mesh. If that fails the index stays -1
// and UpdateCrowd skips the agent until a later call, such as the one in Build, succeeds.
void NavigationSystem::PlaceAgent(NavMeshAgent* a) {
    if (!impl_->crowd || a->crowdIndex_ >= 0 || !a->gameObject()) return;
    // The transform sits baseOffset above the mesh; UpdateCrowd adds the offset back.
    Vector3 start = a->transform()->position() - Vector3{0, a->baseOffset, 0};
    Vector3 onMesh;
    const float reach = std::max(2.0f, a->radius * 2.0f);
    if (!Nearest(start, {reach, std::max(2.0f, a->height), reach}, onMesh)) {
        if (!a->warnedOffMesh_) {
            a->warnedOffMesh_ = true;
            Debug::LogWarning(Str("NavMeshAgent on '", a->gameObject()->name(), "': no navigation mesh near ",
                                  start.x, ", ", start.y, ", ", start.z));
        }
        return;
    }
    float pos[3];
    ToArray(onMesh, pos);
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = std::max(0.01f, a->radius);
    p.height = std::max(0.01f, a->height);
    p.maxSpeed = a->speed;
    p.maxAcceleration = a->acceleration;
    const int idx = impl_->crowd->addAgent(pos, &p);
    if (idx < 0) {
        Debug::LogWarning(Str("NavMeshAgent on '", a->gameObject()->name(), "': the crowd is full (", kMaxAgents, ")"));
        return;
    }
    a->crowdIndex_ = idx;
    // A new slot knows nothing of an earlier stop, so a stopped agent is halted again by the next
    // UpdateCrowd.
    a->stoppedApplied_ = false;
    SyncParams(a, 0.0f);
    // The path was lost with the old crowd. The flag is cleared before the destination is
    // requested again, so its old value can't pass for a new path.
    if (a->hasPath_) {
        a->hasPath_ = false;
        a->SetDestination(a->destination_);
    }
}

void NavigationSystem::PreUpdate() {
    if (bakePending_) BakeSurfaces();
}

void NavigationSystem::PostUpdate() { UpdateCrowd(Time::deltaTime()); }

// Settings and requests go in first, then the whole crowd moves in one step, and only then are
// transforms written.
void NavigationSystem::UpdateCrowd(float dt) {
    dtCrowd* crowd = impl_->crowd;
    if (!crowd || dt <= 0.0f) return;
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        SyncParams(a, dt);
        // Acts only on a change. The zero velocity request replaces the agent's move target, so
        // resuming has to ask for the destination again.
        if (a->isStopped != a->stoppedApplied_) {
            a->stoppedApplied_ = a->isStopped;
            if (a->isStopped) {
                const float zero[3] = {0, 0, 0};
                crowd->requestMoveVelocity(a->crowdIndex_, zero);
            } else if (a->hasPath_) {
                a->hasPath_ = false;
                a->SetDestination(a->destination_);
            }
        }
    }
    crowd->update(dt, nullptr);
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        dtCrowdAgent* ag = crowd->getEditableAgent(a->crowdIndex_);
        // Detour may need several steps to answer a move request, so arrival counts only once the
        // target is valid.
        if (a->hasPath_ && !a->isStopped && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
            a->remainingDistance() <= std::max(a->stoppingDistance, kArrival)) {
            // Arrived: stand still where we are.
            crowd->resetMoveTarget(a->crowdIndex_);
            // resetMoveTarget leaves the current velocity in place, and the agent would slide on
            // while it slows down.
            dtVset(ag->vel, 0, 0, 0);
            dtVset(ag->dvel, 0, 0, 0);
            dtVset(ag->nvel, 0, 0, 0);
            a->hasPath_ = false;
        } else if (a->hasPath_ && ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
            a->hasPath_ = false;
        }
        Transform* t = a->transform();
        if (a->updatePosition) t->SetPosition(FromArray(ag->npos) + Vector3{0, a->baseOffset, 0});
        if (a->updateRotation) {
            Vector3 v = FromArray(ag->vel);
            v.y = 0;
            // Below 0.01 units per second (the square root of 1e-4) the direction means little, so
            // the agent keeps its heading.
            if (v.sqrMagnitude() > 1e-4f) {
                const Quaternion target = Quaternion::LookRotation(v.normalized());
                t->SetRotation(Quaternion::RotateTowards(t->rotation(), target, a->angularSpeed * dt));
            }
        }
    }
}

}  // namespace heft
