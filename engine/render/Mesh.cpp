/*
 * Keeps mesh geometry on the CPU, builds it from primitive shapes or JSON, and uploads it to
 * OpenGL on demand. Code that changes geometry fills the vertex vectors and submesh index lists
 * and then marks the mesh modified; Bind compares version_ with the uploaded version and refills
 * the buffers when they differ. Submeshes share one set of vertices, and their index lists are
 * joined in order into one index buffer, which SubMeshOffset counts into. GL handles are stored
 * with the gpu generation they were created in, and neither the destructor nor Bind deletes
 * handles from another generation.
 */
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/math/Mathf.h"
#include "engine/render/Gpu.h"

namespace heft {

namespace {
// GetTriangles returns a reference, so its empty result must outlive the call.
const std::vector<uint32_t> kEmpty;

// Appends four vertices and two triangles for a rectangle centred at c. u and v are half edges, so
// a half edge of 0.5 gives a side of 1. The winding is fixed, so the caller has to pick u and v
// such that Cross(u, v) points opposite to n; otherwise the face is visible from the wrong side.
void AddQuad(Mesh& m, std::vector<uint32_t>& tris, Vector3 c, Vector3 u, Vector3 v, Vector3 n) {
    // Indices are relative to the vertices already present, which lets several quads share one
    // mesh.
    auto base = static_cast<uint32_t>(m.vertices.size());
    Vector3 corners[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
    Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back(corners[i]);
        m.normals.push_back(n);
        m.uv.push_back(uvs[i]);
    }
    // Left-handed, clockwise seen from the front (the side the normal points to).
    tris.insert(tris.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// A surface of revolution around y: rings from bottom to top, each (radius, y, normal y).
void Lathe(Mesh& m, std::vector<uint32_t>& tris, int segments, const std::vector<Vector3>& profile,
           const std::vector<Vector2>& profileNormals) {
    // In each profile entry x is the radius, y the height and z the texture v coordinate. The
    // normals come from profileNormals, which needs one (outward, up) pair per profile entry.
    auto base = static_cast<uint32_t>(m.vertices.size());
    int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
        // One vertex more than there are segments: the last one repeats the first position with u
        // = 1 instead of 0. Without it the final strip would squeeze the whole texture backwards
        // into one segment.
        for (int s = 0; s <= segments; ++s) {
            float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * Mathf::PI;
            float ca = std::cos(a), sa = std::sin(a);
            m.vertices.push_back({profile[static_cast<size_t>(r)].x * ca, profile[static_cast<size_t>(r)].y,
                                  profile[static_cast<size_t>(r)].x * sa});
            Vector2 pn = profileNormals[static_cast<size_t>(r)];
            m.normals.push_back(Vector3(pn.x * ca, pn.y, pn.x * sa).normalized());
            m.uv.push_back({static_cast<float>(s) / static_cast<float>(segments), profile[static_cast<size_t>(r)].z});
        }
    }
    auto stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a is a vertex on the lower ring and b the one above it. With 32 segments the stride
            // is 33, so ring 1, segment 2 gives a = base + 35 and b = base + 68.
            uint32_t a = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            uint32_t b = a + stride;
            tris.insert(tris.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
}
}  // namespace

Mesh::~Mesh() {
    // GL names are plain numbers that a new context can hand out again, so handles of another
    // generation are not deleted: the call could hit unrelated objects.
    if (gpu_.vao && gpu::available() && gpu_.generation == gpu::generation()) {
        GLuint vao = gpu_.vao, vbo = gpu_.vbo, ibo = gpu_.ibo;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
    }
}

// An index out of range gives an empty list instead of failing. The reference points into
// submeshes_, so it must not be kept across a SetTriangles call that adds submeshes.
const std::vector<uint32_t>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) return kEmpty;
    return submeshes_[static_cast<size_t>(submesh)];
}

void Mesh::SetTriangles(std::vector<uint32_t> t, int submesh) {
    if (submesh < 0) return;
    // Skipped submeshes are created empty: setting submesh 3 on a mesh that has one leaves 1 and 2
    // without indices.
    if (submesh >= subMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
    submeshes_[static_cast<size_t>(submesh)] = std::move(t);
    MarkModified();
}

size_t Mesh::indexCount() const {
    size_t n = 0;
    for (const auto& s : submeshes_) n += s.size();
    return n;
}

// Position of the submesh's first index in the joined index buffer, counted in indices, not bytes.
// Sizes of 36, 6 and 12 put submesh 2 at 42. The order must match the loop in Bind that joins the
// lists.
size_t Mesh::SubMeshOffset(int submesh) const {
    size_t n = 0;
    for (int i = 0; i < submesh && i < subMeshCount(); ++i) n += submeshes_[static_cast<size_t>(i)].size();
    return n;
}

int Mesh::GetBlendShapeIndex(const std::string& n) const {
    // Linear search; the first shape with the name wins, and -1 means there is none.
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == n) return static_cast<int>(i);
    return -1;
}

// Creates the shape when its first frame arrives, and later calls with the same name add to it.
// Frames stay in call order and are not sorted by weight.
void Mesh::AddBlendShapeFrame(const std::string& n, float weight, std::vector<Vector3> dv, std::vector<Vector3> dn) {
    int i = GetBlendShapeIndex(n);
    if (i < 0) {
        blendShapes.push_back({n, {}});
        i = static_cast<int>(blendShapes.size()) - 1;
    }
    blendShapes[static_cast<size_t>(i)].frames.push_back({weight, std::move(dv), std::move(dn)});
}

// Gives each vertex the normalised sum of the normals of the triangles using it. Shared vertices
// therefore look smooth, while duplicated ones, like a cube's corners, keep hard edges.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    for (const auto& s : submeshes_)
        for (size_t t = 0; t + 2 < s.size(); t += 3) {
            uint32_t a = s[t], b = s[t + 1], c = s[t + 2];
            // SetTriangles does not check indices against the vertex count, so triangles with an
            // index out of range are left out here.
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            // Clockwise winding in a left-handed world: (b-a) x (c-a) points out.
            Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            // The cross product is not normalised first. Its length is twice the triangle's area,
            // so larger triangles pull the shared normal more strongly.
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    for (auto& n : normals) n = n.normalized();
    MarkModified();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Start from a real vertex, not from zero, or the box of a mesh far from the origin would
    // stretch back to include the origin.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    boneWeights.clear();
    bindposes.clear();
    blendShapes.clear();
    // One empty submesh remains, and FromJson relies on it when it writes "triangles" into
    // submeshes_[0].
    submeshes_.assign(1, {});
    MarkModified();
}

// Builds a new mesh that the caller owns, with its triangles in submesh 0 and its bounds computed.
std::unique_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    auto m = std::make_unique<Mesh>();
    std::vector<uint32_t> tris;
    switch (type) {
        case PrimitiveType::Cube: {
            const float h = 0.5f;
            // Each face has its own four vertices, 24 in all, so that normals and texture
            // coordinates are not shared across edges. The signs of u and v differ per face to
            // keep the winding in line with the normal.
            AddQuad(*m, tris, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
            AddQuad(*m, tris, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});
            AddQuad(*m, tris, {h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
            AddQuad(*m, tris, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});
            AddQuad(*m, tris, {0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
            AddQuad(*m, tris, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
            m->SetName("Cube");
            break;
        }
        case PrimitiveType::Quad:
            AddQuad(*m, tris, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
            m->SetName("Quad");
            break;
        case PrimitiveType::Plane: {
            // 10 x 10 m, 10 x 10 cells, facing up.
            const int n = 10;
            // 11 x 11 vertices for 10 x 10 cells, with x and z running from -5 to 5.
            for (int z = 0; z <= n; ++z)
                for (int x = 0; x <= n; ++x) {
                    m->vertices.push_back({static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f});
                    m->normals.push_back({0, 1, 0});
                    m->uv.push_back({static_cast<float>(x) / n, static_cast<float>(z) / n});
                }
            for (int z = 0; z < n; ++z)
                for (int x = 0; x < n; ++x) {
                    // Rows are 11 vertices long: the cell at x = 3, z = 2 has a = 25 and b = 36,
                    // giving triangles (25, 36, 26) and (26, 36, 37).
                    auto a = static_cast<uint32_t>(z * (n + 1) + x), b = a + static_cast<uint32_t>(n + 1);
                    tris.insert(tris.end(), {a, b, a + 1, a + 1, b, b + 1});
                }
            m->SetName("Plane");
            break;
        }
        case PrimitiveType::Sphere: {
            std::vector<Vector3> prof;
            std::vector<Vector2> pn;
            const int rings = 16;
            // 17 rings from the south pole to the north pole: r = 0 is -90 degrees, r = 8 the
            // equator with radius 0.5, and r = 16 is +90 degrees. On a sphere the direction (cos,
            // sin) is already the unit normal.
            for (int r = 0; r <= rings; ++r) {
                float a = -Mathf::PI / 2 + Mathf::PI * static_cast<float>(r) / rings;
                prof.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), static_cast<float>(r) / rings});
                pn.push_back({std::cos(a), std::sin(a)});
            }
            Lathe(*m, tris, 32, prof, pn);
            m->SetName("Sphere");
            break;
        }
        case PrimitiveType::Capsule: {
            // Radius 0.5, height 2 (y from -1 to 1), as a physics capsule of the same size.
            std::vector<Vector3> prof;
            std::vector<Vector2> pn;
            const int cap = 8;
            // Lower half sphere around y = -0.5, ending in a ring at y = -0.5 with radius 0.5.
            for (int r = 0; r <= cap; ++r) {
                float a = -Mathf::PI / 2 + Mathf::PI / 2 * static_cast<float>(r) / cap;
                prof.push_back({0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a), 0});
                pn.push_back({std::cos(a), std::sin(a)});
            }
            // Upper half sphere around y = 0.5, starting with a ring of the same radius. Lathe
            // joins this ring to the last one of the lower half, and that strip is the straight
            // side, so no separate cylinder is needed.
            for (int r = 0; r <= cap; ++r) {
                float a = Mathf::PI / 2 * static_cast<float>(r) / cap;
                prof.push_back({0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a), 0});
                pn.push_back({std::cos(a), std::sin(a)});
            }
            // The texture v follows height: y = -1 gives 0, y = -0.5 gives 0.25 and y = 1 gives 1.
            for (auto& p : prof) p.z = (p.y + 1) / 2;
            Lathe(*m, tris, 32, prof, pn);
            m->SetName("Capsule");
            break;
        }
        case PrimitiveType::Cylinder: {
            // The side takes two rings with horizontal normals. The caps below add vertices of
            // their own with vertical normals, which keeps the rim sharp.
            Lathe(*m, tris, 32, {{0.5f, -1, 0}, {0.5f, 1, 1}}, {{1, 0}, {1, 0}});
            for (float y : {-1.0f, 1.0f}) {
                auto centre = static_cast<uint32_t>(m->vertices.size());
                m->vertices.push_back({0, y, 0});
                // y is -1 or 1, so it serves as both the height and the normal's direction.
                m->normals.push_back({0, y, 0});
                m->uv.push_back({0.5f, 0.5f});
                for (int s = 0; s <= 32; ++s) {
                    float a = static_cast<float>(s) / 32.0f * 2.0f * Mathf::PI;
                    m->vertices.push_back({0.5f * std::cos(a), y, 0.5f * std::sin(a)});
                    m->normals.push_back({0, y, 0});
                    m->uv.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
                }
                for (uint32_t s = 0; s < 32; ++s) {
                    uint32_t a = centre + 1 + s, b = a + 1;
                    // Seen from outside, the angle runs the opposite way on the two caps, so the
                    // order of a and b is swapped to keep both facing outwards.
                    if (y > 0) tris.insert(tris.end(), {centre, b, a});
                    else tris.insert(tris.end(), {centre, a, b});
                }
            }
            m->SetName("Cylinder");
            break;
        }
    }
    m->SetTriangles(std::move(tris), 0);
    m->RecalculateBounds();
    return m;
}

// Returns one shared mesh per name, built on first request and owned by the cache. Callers must
// not delete it, and a change made through the pointer shows up for everyone using that name.
// Names are case-sensitive; an unknown one gives null and is not cached.
Mesh* Mesh::Builtin(const std::string& n) {
    static std::map<std::string, std::unique_ptr<Mesh>> cache;
    auto it = cache.find(n);
    if (it != cache.end()) return it->second.get();
    static const std::pair<const char*, PrimitiveType> kinds[] = {
        {"Cube", PrimitiveType::Cube},         {"Sphere", PrimitiveType::Sphere}, {"Capsule", PrimitiveType::Capsule},
        {"Cylinder", PrimitiveType::Cylinder}, {"Plane", PrimitiveType::Plane},   {"Quad", PrimitiveType::Quad}};
    for (const auto& k : kinds)
        if (n == k.first) return cache.emplace(n, CreatePrimitive(k.second)).first->second.get();
    return nullptr;
}

namespace {
// Requires exactly n numbers. On failure, out may already hold the elements before the bad one.
bool ReadFloats(const nlohmann::json& a, size_t n, float* out) {
    if (!a.is_array() || a.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!a[i].is_number()) return false;
        out[i] = a[i].get<float>();
    }
    return true;
}
// Reads an array of N-number arrays into out. A missing field counts as success and leaves out
// alone, so callers pass in an empty vector when absent should mean empty. V needs a writable
// operator[] that takes the component index.
template <class V, size_t N>
bool ReadList(const nlohmann::json& j, const char* field, std::vector<V>& out, std::string& error) {
    if (!j.contains(field)) return true;
    const auto& a = j[field];
    if (!a.is_array()) {
        error = std::string(field) + ": expected an array";
        return false;
    }
    out.clear();
    out.reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        float f[N > 0 ? N : 1];
        if (!ReadFloats(a[i], N, f)) {
            error = std::string(field) + "[" + std::to_string(i) + "]: expected " + std::to_string(N) + " numbers";
            return false;
        }
        V v;
        for (size_t k = 0; k < N; ++k) v[static_cast<int>(k)] = f[k];
        out.push_back(v);
    }
    return true;
}
bool ReadIndices(const nlohmann::json& a, const std::string& field, size_t vertexCount, std::vector<uint32_t>& out,
                 std::string& error) {
    if (!a.is_array() || a.size() % 3 != 0) {
        error = field + ": expected an array of indices, three per triangle";
        return false;
    }
    out.clear();
    for (size_t i = 0; i < a.size(); ++i) {
        // The order matters: get() throws on a non-number, and the sign is checked before the
        // value is read as unsigned. With 4 vertices, 0 to 3 pass and 4 is rejected.
        if (!a[i].is_number_integer() || a[i].get<int64_t>() < 0 || a[i].get<uint64_t>() >= vertexCount) {
            error = field + "[" + std::to_string(i) + "]: not a vertex index below " + std::to_string(vertexCount);
            return false;
        }
        out.push_back(a[i].get<uint32_t>());
    }
    return true;
}
}  // namespace

// Replaces the whole mesh with the contents of j. Vertices are read first because later sections
// are checked against their count. On failure error names the field, and the mesh is not restored
// to what it held before.
bool Mesh::FromJson(const nlohmann::json& j, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object";
        return false;
    }
    Clear();
    if (!ReadList<Vector3, 3>(j, "vertices", vertices, error) || !ReadList<Vector3, 3>(j, "normals", normals, error) ||
        !ReadList<Vector2, 2>(j, "uv", uv, error))
        return false;
    if (j.contains("colors")) {
        std::vector<Vector4> c;
        if (!ReadList<Vector4, 4>(j, "colors", c, error)) return false;
        for (auto& v : c) colors.push_back({v.x, v.y, v.z, v.w});
    }
    const size_t n = vertices.size();
    // A count of zero means the attribute was not given, which is allowed: Bind fills in defaults
    // for uv and colours, and missing normals are computed at the end.
    auto sameCount = [&](size_t count, const char* field) {
        if (count != 0 && count != n) {
            error = std::string(field) + ": " + std::to_string(count) + " entries for " + std::to_string(n) + " vertices";
            return false;
        }
        return true;
    };
    if (!sameCount(normals.size(), "normals") || !sameCount(uv.size(), "uv") || !sameCount(colors.size(), "colors"))
        return false;
    if (j.contains("submeshes")) {
        const auto& s = j["submeshes"];
        if (!s.is_array() || s.empty()) {
            error = "submeshes: expected a non-empty array of index arrays";
            return false;
        }
        // Sized up front so that submeshes_[i] exists for ReadIndices to fill. If "submeshes" is
        // present, "triangles" is not read.
        submeshes_.assign(s.size(), {});
        for (size_t i = 0; i < s.size(); ++i)
            if (!ReadIndices(s[i], "submeshes[" + std::to_string(i) + "]", n, submeshes_[i], error)) return false;
    } else if (j.contains("triangles")) {
        if (!ReadIndices(j["triangles"], "triangles", n, submeshes_[0], error)) return false;
    }
    if (j.contains("boneWeights")) {
        const auto& b = j["boneWeights"];
        // Unlike normals or uv, the list may not be empty when there are vertices: once the field
        // is present, every vertex needs an entry.
        if (!b.is_array() || b.size() != n) {
            error = "boneWeights: expected one entry per vertex";
            return false;
        }
        for (size_t i = 0; i < b.size(); ++i) {
            const auto& e = b[i];
            // Slots that the entry does not fill keep bone 0 with weight 0. Weights are stored as
            // given, without scaling them to a sum of 1.
            BoneWeight w{0, 0, 0, 0, 0, 0, 0, 0};
            // A missing field becomes a null json, which is not an array, so it ends in the same
            // error as a malformed one.
            const auto bones = e.is_object() && e.contains("bones") ? e["bones"] : nlohmann::json();
            const auto weights = e.is_object() && e.contains("weights") ? e["weights"] : nlohmann::json();
            if (!bones.is_array() || !weights.is_array() || bones.size() != weights.size() || bones.size() > 4 ||
                bones.empty()) {
                error = "boneWeights[" + std::to_string(i) + "]: expected 1 to 4 bones with as many weights";
                return false;
            }
            // Lets the loop reach the separately named fields by slot number.
            int* bi[4] = {&w.boneIndex0, &w.boneIndex1, &w.boneIndex2, &w.boneIndex3};
            float* wi[4] = {&w.weight0, &w.weight1, &w.weight2, &w.weight3};
            for (size_t k = 0; k < bones.size(); ++k) {
                if (!bones[k].is_number_integer() || bones[k].get<int>() < 0 || !weights[k].is_number()) {
                    error = "boneWeights[" + std::to_string(i) + "]: bones are indices, weights numbers";
                    return false;
                }
                *bi[k] = bones[k].get<int>();
                *wi[k] = weights[k].get<float>();
            }
            boneWeights.push_back(w);
        }
    }
    if (j.contains("bindposes")) {
        const auto& b = j["bindposes"];
        if (!b.is_array()) {
            error = "bindposes: expected an array of 16-number matrices";
            return false;
        }
        for (size_t i = 0; i < b.size(); ++i) {
            float f[16];
            if (!ReadFloats(b[i], 16, f)) {
                error = "bindposes[" + std::to_string(i) + "]: expected 16 numbers (column-major)";
                return false;
            }
            Matrix4x4 m;
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r) m.m[c][r] = f[c * 4 + r];
            bindposes.push_back(m);
        }
    }
    // Runs after both sections are read, since it compares one with the other. With 4 bind poses
    // the highest valid bone is 3. Unused slots hold bone 0, so a mesh with bone weights needs at
    // least one bind pose.
    for (const BoneWeight& w : boneWeights) {
        int mx = std::max(std::max(w.boneIndex0, w.boneIndex1), std::max(w.boneIndex2, w.boneIndex3));
        if (mx >= static_cast<int>(bindposes.size())) {
            error = "boneWeights: bone " + std::to_string(mx) + " has no bind pose";
            return false;
        }
    }
    if (j.contains("blendShapes")) {
        const auto& bs = j["blendShapes"];
        if (!bs.is_array()) {
            error = "blendShapes: expected an array";
            return false;
        }
        for (size_t i = 0; i < bs.size(); ++i) {
            std::string at = "blendShapes[" + std::to_string(i) + "]";
            const auto& s = bs[i];
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("frames") ||
                !s["frames"].is_array()) {
                error = at + ": expected {\"name\": string, \"frames\": [...]}";
                return false;
            }
            for (size_t f = 0; f < s["frames"].size(); ++f) {
                const auto& fr = s["frames"][f];
                std::string fat = at + ".frames[" + std::to_string(f) + "]";
                if (!fr.is_object()) {
                    error = fat + ": expected an object";
                    return false;
                }
                std::vector<Vector3> dv, dn;
                if (!ReadList<Vector3, 3>(fr, "deltaVertices", dv, error) ||
                    !ReadList<Vector3, 3>(fr, "deltaNormals", dn, error)) {
                    // ReadList names only its own field, so the path is put in front:
                    // "blendShapes[0].frames[1].deltaVertices[2]: expected 3 numbers".
                    error = fat + "." + error;
                    return false;
                }
                // Vertex deltas are required, one per vertex; normal deltas may be left out.
                if (dv.size() != n || (!dn.empty() && dn.size() != n)) {
                    error = fat + ": needs one delta per vertex";
                    return false;
                }
                // A frame without a numeric weight counts as 100.
                float w = fr.contains("weight") && fr["weight"].is_number() ? fr["weight"].get<float>() : 100.0f;
                // The shape comes into being with its first frame, so an entry with an empty
                // "frames" adds nothing, and two entries with the same name merge into one shape.
                AddBlendShapeFrame(s["name"].get<std::string>(), w, std::move(dv), std::move(dn));
            }
        }
    }
    // Has to wait until the index lists are in place, since the normals are derived from the
    // triangles.
    if (normals.empty() && !vertices.empty()) RecalculateNormals();
    RecalculateBounds();
    MarkModified();
    return true;
}

// Binds the vertex array, creating the GL objects and uploading the data if needed. Returns false
// when there is nothing to draw: no GPU, no vertices or no indices.
bool Mesh::Bind() {
    if (!gpu::available() || vertices.empty()) return false;
    // Handles from another generation are forgotten without a delete call, for the same reason as
    // in the destructor, and new objects are created below.
    if (gpu_.generation != gpu::generation()) gpu_ = Gpu{};
    if (!gpu_.vao) {
        GLuint vao, bufs[2];
        glGenVertexArrays(1, &vao);
        glGenBuffers(2, bufs);
        gpu_.vao = vao;
        gpu_.vbo = bufs[0];
        gpu_.ibo = bufs[1];
        gpu_.generation = gpu::generation();
        // The vertex array object records the attribute layout and the element buffer binding, so
        // later calls need to bind only the vertex array.
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, bufs[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, bufs[1]);
        // 12 floats, or 48 bytes, per vertex: position at byte 0, normal at 12, uv at 24 and
        // colour at 32. The fill loop below must write the same order.
        const GLsizei stride = 12 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    } else {
        glBindVertexArray(gpu_.vao);
    }
    // Editing the public vectors does not change version_ by itself; without a MarkModified call
    // the old data stays on the GPU.
    if (gpu_.version != version_) {
        const size_t n = vertices.size();
        staging_.resize(n * 12);
        for (size_t i = 0; i < n; ++i) {
            float* d = &staging_[i * 12];
            d[0] = vertices[i].x;
            d[1] = vertices[i].y;
            d[2] = vertices[i].z;
            // Attribute vectors may be shorter than vertices. The gaps are filled with an upward
            // normal, a default uv and white.
            Vector3 nn = i < normals.size() ? normals[i] : Vector3(0, 1, 0);
            d[3] = nn.x;
            d[4] = nn.y;
            d[5] = nn.z;
            Vector2 t = i < uv.size() ? uv[i] : Vector2();
            d[6] = t.x;
            d[7] = t.y;
            Color c = i < colors.size() ? colors[i] : Color::white();
            d[8] = c.r;
            d[9] = c.g;
            d[10] = c.b;
            d[11] = c.a;
        }
        stagingIndices_.clear();
        for (const auto& s : submeshes_)
            for (uint32_t idx : s) stagingIndices_.push_back(idx < n ? idx : 0);
        GLenum usage = dynamic_ ? GL_STREAM_DRAW : GL_STATIC_DRAW;
        // The array buffer binding is not part of the vertex array's state, so it is set again
        // here. The element buffer is part of it and is already bound.
        glBindBuffer(GL_ARRAY_BUFFER, gpu_.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(float)), staging_.data(), usage);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(stagingIndices_.size() * sizeof(uint32_t)),
                     stagingIndices_.data(), usage);
        gpu_.version = version_;
    }
    return !stagingIndices_.empty() || indexCount() > 0;
}

}  // namespace heft
