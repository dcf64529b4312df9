#!/usr/bin/env python3
"""Writes the player character: its skinned body mesh (19 bones, a "Fat" blend shape),
materials and palettes, hand-keyed clips, the animator controller, the model prefab with
its hidden ragdoll, a stand-alone ragdoll prefab and content/scenes/character_demo.json.
Run from anywhere; the generated files are committed.

The body is built from smooth parametric parts (torso, head, limbs as tubes, mitten
hands, shoes, eyes) in a bind pose with unrotated bones. The fat shape is the same
parts built again with fat proportions, so both share one topology and the deltas
(positions and normals) come out exact.

Conventions: metres, left-handed (x right, y up, z forward: the face looks along +z),
Euler degrees. A positive x rotation swings a hanging limb backwards."""
import json
import math
import os

from contentgen import ROOT, write





def r4(v):
    return round(v, 4)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def norm(a):
    n = length(a)
    return (a[0] / n, a[1] / n, a[2] / n) if n > 1e-12 else (0.0, 0.0, 0.0)


def lerp(a, b, t):
    return a + (b - a) * t


def lerp3(a, b, t):
    return (lerp(a[0], b[0], t), lerp(a[1], b[1], t), lerp(a[2], b[2], t))


def smooth(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


# ---------------------------------------------------------------- rig

# name, parent, bind position (model space). Bones are unrotated in the bind pose.
BONES = [
    ("Hips", None, (0.0, 0.78, 0.0)),
    ("Spine", "Hips", (0.0, 0.95, 0.0)),
    ("Chest", "Spine", (0.0, 1.12, 0.0)),
    ("Neck", "Chest", (0.0, 1.32, 0.0)),
    ("Head", "Neck", (0.0, 1.40, 0.0)),
]
for side, sx in (("L", -1.0), ("R", 1.0)):
    BONES += [
        ("Shoulder." + side, "Chest", (0.10 * sx, 1.26, 0.0)),
        ("UpperArm." + side, "Shoulder." + side, (0.17 * sx, 1.26, 0.0)),
        ("ForeArm." + side, "UpperArm." + side, (0.30 * sx, 1.02, 0.0)),
        ("Hand." + side, "ForeArm." + side, (0.36 * sx, 0.82, 0.0)),
        ("Thigh." + side, "Hips", (0.105 * sx, 0.72, 0.0)),
        ("Shin." + side, "Thigh." + side, (0.105 * sx, 0.42, 0.0)),
        ("Foot." + side, "Shin." + side, (0.105 * sx, 0.12, 0.0)),
    ]
BONE_INDEX = {b[0]: i for i, b in enumerate(BONES)}
BONE_POS = {b[0]: b[2] for b in BONES}
BONE_PARENT = {b[0]: b[1] for b in BONES}


def bone_path(name):
    parts = []
    n = name
    while n:
        parts.append(n)
        n = BONE_PARENT[n]
    return "Armature/" + "/".join(reversed(parts))


def local_pos(name):
    p = BONE_POS[name]
    parent = BONE_PARENT[name]
    return sub(p, BONE_POS[parent]) if parent else p


# ---------------------------------------------------------------- mesh building

SUBMESHES = ["pants", "body", "salopette", "eyes", "shine", "cheeks", "shoes"]
SUB = {n: i for i, n in enumerate(SUBMESHES)}


class Part:
    """A grid surface (rows x cols, u wrapping) with per-vertex weights."""

    def __init__(self, rows, cols, weight_fn, sub_fn):
        self.rows, self.cols = rows, cols
        self.weight_fn = weight_fn  # (i, j, thin position) -> {bone: weight}
        self.sub_fn = sub_fn        # (i, j, thin centre of the quad) -> submesh name


def grid_positions(rows, cols, fn):
    return [[fn(i / rows, j / cols) for j in range(cols + 1)] for i in range(rows + 1)]


class Body:
    def __init__(self):
        self.parts = []  # (Part, positions thin, positions fat)

    def add(self, part, thin, fat):
        self.parts.append((part, thin, fat))

    def build(self):
        verts_t, verts_f, weights = [], [], []
        tris = {n: [] for n in SUBMESHES}
        part_ranges = []
        for part, thin, fat in self.parts:
            base = len(verts_t)
            rows, cols = part.rows, part.cols
            for i in range(rows + 1):
                for j in range(cols + 1):
                    verts_t.append(thin[i][j])
                    verts_f.append(fat[i][j])
                    weights.append(part.weight_fn(i, j, thin[i][j]))
            # Orientation: front faces have cross(b - a, c - a) pointing out; a part whose
            # signed volume comes out negative is wound the other way.
            quads = []
            vol = 0.0
            for i in range(rows):
                for j in range(cols):
                    a = base + i * (cols + 1) + j
                    b = a + cols + 1
                    quads.append((i, j, a, b, a + 1, b + 1))
                    for t in ((a, b, a + 1), (a + 1, b, b + 1)):
                        vol += dot(verts_t[t[0]], cross(verts_t[t[1]], verts_t[t[2]]))
            flip = vol < 0
            for (i, j, a, b, c, d) in quads:
                centre = mul(add(add(verts_t[a], verts_t[b]), add(verts_t[c], verts_t[d])), 0.25)
                s = part.sub_fn(i, j, centre)
                t1, t2 = (a, b, c), (c, b, d)
                if flip:
                    t1, t2 = (a, c, b), (c, d, b)
                tris[s] += list(t1) + list(t2)
            part_ranges.append((base, len(verts_t)))
        normals_t = smooth_normals(verts_t, tris, part_ranges)
        normals_f = smooth_normals(verts_f, tris, part_ranges)
        return verts_t, verts_f, normals_t, normals_f, weights, tris


def smooth_normals(verts, tris, part_ranges):
    """Area-weighted face normals, welded by position inside each part (seams and poles
    come out smooth)."""
    acc = [(0.0, 0.0, 0.0)] * len(verts)
    for lst in tris.values():
        for k in range(0, len(lst), 3):
            a, b, c = lst[k], lst[k + 1], lst[k + 2]
            n = cross(sub(verts[b], verts[a]), sub(verts[c], verts[a]))
            for v in (a, b, c):
                acc[v] = add(acc[v], n)
    out = [None] * len(verts)
    for lo, hi in part_ranges:
        groups = {}
        for v in range(lo, hi):
            key = tuple(round(c * 2e4) for c in verts[v])
            groups.setdefault(key, []).append(v)
        for members in groups.values():
            total = (0.0, 0.0, 0.0)
            for v in members:
                total = add(total, acc[v])
            n = norm(total)
            for v in members:
                out[v] = n
    return out


# ---------------------------------------------------------------- the parts


def ellipsoid_fn(centre, radii, flatten_below=None):
    def fn(u, v):
        a = -math.pi / 2 + math.pi * u
        th = 2 * math.pi * v
        ca = math.cos(a)
        p = (centre[0] + radii[0] * ca * math.cos(th), centre[1] + radii[1] * math.sin(a),
             centre[2] + radii[2] * ca * math.sin(th))
        if flatten_below is not None and p[1] < flatten_below:
            p = (p[0], flatten_below, p[2])
        return p
    return fn


def one_bone(name):
    w = {name: 1.0}
    return lambda i, j, p: w


def constant_sub(name):
    return lambda i, j, c: name


def torso_shape(f, u):
    """Height, half-width, half-depth and ring size k of the torso ring at u (0 bottom, 1 top)."""
    a = -math.pi / 2 + math.pi * u
    sa = math.sin(a)
    k = max(math.cos(a), 0.0) ** 0.75
    y = lerp(0.985, 0.95, f) + lerp(0.385, 0.46, f) * sa
    rx = lerp(0.2 + 0.025 * sa, 0.49 - 0.07 * sa, f)
    rz = lerp(0.155 + 0.01 * sa, 0.45 - 0.08 * sa, f)
    return y, rx, rz, k, sa


def torso_fn(f):
    def fn(u, v):
        y, rx, rz, k, sa = torso_shape(f, u)
        th = 2 * math.pi * v
        st = math.sin(th)
        # A fat belly bulges forward more than it grows backwards.
        front = 1.0 + 0.16 * f * max(0.0, st) * (1.0 - max(0.0, sa))
        return (rx * k * math.cos(th), y, rz * k * st * front + 0.02 * f)
    return fn


def torso_weights(i, j, p):
    y = p[1]
    hips, spine, chest = BONE_POS["Hips"][1], BONE_POS["Spine"][1], BONE_POS["Chest"][1]
    if y <= hips:
        return {"Hips": 1.0}
    if y <= spine:
        t = smooth(hips, spine, y)
        return {"Hips": 1 - t, "Spine": t}
    if y <= chest:
        t = smooth(spine, chest, y)
        return {"Spine": 1 - t, "Chest": t}
    return {"Chest": 1.0}


TORSO_ROWS, TORSO_COLS = 30, 48


def torso_sub(i, j, c):
    # The overall: trousers part up to the waist, a bib in front up to the chest. Edges
    # follow the grid so they stay clean.
    y = c[1]
    th = 360.0 * (j + 0.5) / TORSO_COLS
    if y < 1.05:
        return "salopette"
    if abs(th - 90.0) < 34.0 and y < 1.215:
        return "salopette"
    if abs(th - 270.0) < 30.0 and y < 1.2:  # the back panel, a little lower, where the straps end
        return "salopette"
    return "body"


def tube_fn(points, radii, cols_unused=None):
    """A tube along a polyline with hemispherical caps; u runs cap, body, cap."""
    segs = [sub(points[k + 1], points[k]) for k in range(len(points) - 1)]
    seg_len = [length(s) for s in segs]
    total = sum(seg_len)

    def at(s):  # point, radius, tangent at arc length s
        s = min(max(s, 0.0), total)
        acc = 0.0
        for k, L in enumerate(seg_len):
            if s <= acc + L or k == len(seg_len) - 1:
                t = (s - acc) / L if L > 0 else 0.0
                # Tangent blended near the joints so the elbow bends smoothly.
                tan = norm(segs[k])
                return lerp3(points[k], points[k + 1], t), lerp(radii[k], radii[k + 1], t), tan
            acc += L
        return points[-1], radii[-1], norm(segs[-1])

    def frame(tan):
        ref = (0.0, 0.0, 1.0) if abs(tan[2]) < 0.9 else (1.0, 0.0, 0.0)
        n1 = norm(cross(tan, ref))
        n2 = norm(cross(n1, tan))
        return n1, n2

    cap = 0.25  # share of u for each cap

    def fn(u, v):
        th = 2 * math.pi * v
        if u < cap:
            ang = (u / cap) * math.pi / 2  # 0 at the pole
            c, r, tan = at(0.0)
            n1, n2 = frame(tan)
            centre = sub(c, mul(tan, r * math.cos(ang)))
            rr = r * math.sin(ang)
        elif u > 1 - cap:
            ang = ((1 - u) / cap) * math.pi / 2
            c, r, tan = at(total)
            n1, n2 = frame(tan)
            centre = add(c, mul(tan, r * math.cos(ang)))
            rr = r * math.sin(ang)
        else:
            s = (u - cap) / (1 - 2 * cap) * total
            centre, rr, tan = at(s)
            # Average the tangents of neighbouring samples for a rounder bend.
            _, _, t0 = at(s - 0.04)
            _, _, t1 = at(s + 0.04)
            tan = norm(add(t0, t1))
            n1, n2 = frame(tan)
        return add(centre, add(mul(n1, rr * math.cos(th)), mul(n2, rr * math.sin(th))))
    return fn, total


def tube_weights(bones_along, rows, joint_u, blend):
    """Rows before joint_u belong to bones_along[0], after to bones_along[1], blended."""
    def fn(i, j, p):
        u = i / rows
        t = smooth(joint_u - blend, joint_u + blend, u)
        if t <= 0.0:
            return {bones_along[0]: 1.0}
        if t >= 1.0:
            return {bones_along[1]: 1.0}
        return {bones_along[0]: 1 - t, bones_along[1]: t}
    return fn


def surface_point(fn, u, v, offset, centre):
    """A point `offset` out from the surface fn(u, v) (the side facing away from centre)."""
    e = 1e-3
    p = fn(u, v)
    du = sub(fn(min(u + e, 1.0), v), fn(max(u - e, 0.0), v))
    dv = sub(fn(u, v + e), fn(u, v - e))
    n = norm(cross(du, dv))
    if dot(n, sub(p, centre)) < 0:
        n = mul(n, -1)
    return add(p, mul(n, offset))


STRAP_FRONT_U, STRAP_BACK_U = 0.7, 0.62


def strap_theta(f, u, x):
    """The angle around the torso ring at u where the surface reaches x on the front
    (degrees; 90 is straight ahead); None above the ring that is narrower than x."""
    _, rx, _, k, _ = torso_shape(f, u)
    c = x / (rx * k) if rx * k > 1e-6 else 2.0
    if abs(c) > 0.97:
        return None
    return math.degrees(math.acos(c))


def strap_points(f, sx):
    """An overall strap: from the bib's top straight up over the shoulder and down the back
    to the waist, following the torso's surface."""
    fn = torso_fn(f)
    centre = (0.0, lerp(0.985, 0.95, f), 0.0)
    x = sx * lerp(0.085, 0.15, f)
    top = STRAP_FRONT_U
    while strap_theta(f, top + 0.005, x) is not None:
        top += 0.005
    uv = []
    n = 7
    for k in range(n + 1):
        u = lerp(STRAP_FRONT_U, top, k / n)
        uv.append((u, strap_theta(f, u, x)))
    uv.append((top + 0.008, 180.0 if sx < 0 else 0.0))  # over the shoulder
    for k in range(n, -1, -1):
        u = lerp(STRAP_BACK_U, top, k / n)
        uv.append((u, 360.0 - strap_theta(f, u, x)))
    return [surface_point(fn, u, th / 360.0, 0.01, centre) for u, th in uv], fn, centre


def build_body():
    body = Body()
    # Torso.
    tr, tc = TORSO_ROWS, TORSO_COLS
    body.add(Part(tr, tc, torso_weights, torso_sub),
             grid_positions(tr, tc, torso_fn(0.0)), grid_positions(tr, tc, torso_fn(1.0)))

    # Head: a big round head, a little chubbier at the cheeks when fat.
    def head(f):
        c = (0.0, lerp(1.64, 1.70, f), 0.0)
        rad = (lerp(0.30, 0.335, f), lerp(0.285, 0.31, f), lerp(0.28, 0.31, f))

        def fn(u, v):
            a = -math.pi / 2 + math.pi * u
            th = 2 * math.pi * v
            ca, sa = math.cos(a), math.sin(a)
            cheek = 1.0 + 0.07 * f * max(0.0, -sa) * ca
            return (c[0] + rad[0] * ca * math.cos(th) * cheek, c[1] + rad[1] * sa,
                    c[2] + rad[2] * ca * math.sin(th) * cheek)
        return fn, c, rad
    hr, hc = 28, 44
    body.add(Part(hr, hc, one_bone("Head"), constant_sub("body")),
             grid_positions(hr, hc, head(0.0)[0]), grid_positions(hr, hc, head(1.0)[0]))

    def on_head(f, yaw, pitch, inset):
        # The head's own surface point in that direction (cheeks included), pulled in.
        yw, pt = math.radians(yaw), math.radians(pitch)
        d = (math.sin(yw) * math.cos(pt), math.sin(pt), math.cos(yw) * math.cos(pt))
        u = (pt + math.pi / 2) / math.pi
        v = (math.atan2(d[2], d[0]) / (2 * math.pi)) % 1.0
        p = head(f)[0](u, v)
        return sub(p, mul(d, inset)), d

    # Face: two big eyes with a shine, rosy cheeks and a small smile.
    for sx in (-1, 1):
        def eye(f, sx=sx):
            p, _ = on_head(f, 21 * sx, 6, 0.012)
            return ellipsoid_fn(p, (0.046, 0.066, 0.03))

        def shine(f, sx=sx):
            p, _ = on_head(f, 21 * sx, 6, 0.012)
            return ellipsoid_fn(add(p, (0.014 * sx, 0.024, 0.024)), (0.015, 0.017, 0.01))

        def cheek(f, sx=sx):
            p, _ = on_head(f, 40 * sx, -12, 0.008)
            return ellipsoid_fn(p, (0.05, 0.03, 0.02))
        for fn, rows, cols, s in ((eye, 12, 18, "eyes"), (shine, 8, 12, "shine"), (cheek, 8, 14, "cheeks")):
            body.add(Part(rows, cols, one_bone("Head"), constant_sub(s)),
                     grid_positions(rows, cols, fn(0.0)), grid_positions(rows, cols, fn(1.0)))

    def mouth(f):
        p, _ = on_head(f, 0, -16, 0.008)
        base = ellipsoid_fn(p, (0.045, 0.012, 0.012))

        def fn(u, v):
            q = base(u, v)
            dx = q[0] - p[0]
            return (q[0], q[1] + 9.0 * dx * dx, q[2])  # a smile: the corners turn up
        return fn
    body.add(Part(8, 16, one_bone("Head"), constant_sub("eyes")),
             grid_positions(8, 16, mouth(0.0)), grid_positions(8, 16, mouth(1.0)))

    # A little curl of hair on top, tipped forward.
    def tuft(f, k):
        _, c, rad = head(f)
        top = (c[0] + 0.02 * k, c[1] + rad[1] - 0.01, c[2] + 0.06 - 0.05 * k)
        return ellipsoid_fn(top, (0.05 - 0.012 * k, 0.07 - 0.015 * k, 0.05 - 0.01 * k))
    for k in range(2):
        body.add(Part(10, 14, one_bone("Head"), constant_sub("pants")),
                 grid_positions(10, 14, tuft(0.0, k)), grid_positions(10, 14, tuft(1.0, k)))

    # Overall straps with a button where each meets the bib.
    for sx in (-1, 1):
        def strap(f, sx=sx):
            pts, _, _ = strap_points(f, sx)
            return tube_fn(pts, [0.022] * len(pts))[0]
        sr, sc = 40, 8
        body.add(Part(sr, sc, lambda i, j, p: torso_weights(i, j, p), constant_sub("salopette")),
                 grid_positions(sr, sc, strap(0.0)), grid_positions(sr, sc, strap(1.0)))

        def button(f, sx=sx):
            pts, fn, centre = strap_points(f, sx)
            p = surface_point(fn, STRAP_FRONT_U, strap_theta(f, STRAP_FRONT_U, sx * lerp(0.085, 0.15, f)) / 360.0,
                              0.014, centre)
            return ellipsoid_fn(p, (0.028, 0.028, 0.016))
        body.add(Part(8, 12, lambda i, j, p: torso_weights(i, j, p), constant_sub("shoes")),
                 grid_positions(8, 12, button(0.0)), grid_positions(8, 12, button(1.0)))

    # Arms, hands, legs, shoes.
    for side, sx in (("L", -1.0), ("R", 1.0)):
        def arm(f, sx=sx):
            pts = [lerp3((0.14 * sx, 1.27, 0.0), (0.30 * sx, 1.22, 0.0), f),
                   lerp3((0.29 * sx, 1.03, 0.0), (0.55 * sx, 1.00, 0.02), f),
                   lerp3((0.35 * sx, 0.84, 0.0), (0.62 * sx, 0.80, 0.03), f)]
            rad = [lerp(0.064, 0.15, f), lerp(0.054, 0.12, f), lerp(0.048, 0.09, f)]
            return tube_fn(pts, rad)
        ar, ac = 30, 18
        fn_t, total = arm(0.0)
        fn_f, _ = arm(1.0)
        # The elbow sits at the end of the first segment, in u.
        first = length(sub((0.29, 1.03, 0.0), (0.14, 1.27, 0.0)))
        elbow_u = 0.25 + 0.5 * first / total
        body.add(Part(ar, ac, tube_weights(["UpperArm." + side, "ForeArm." + side], ar, elbow_u, 0.08),
                      constant_sub("body")),
                 grid_positions(ar, ac, fn_t), grid_positions(ar, ac, fn_f))

        def hand(f, sx=sx):
            return ellipsoid_fn(lerp3((0.37 * sx, 0.78, 0.01), (0.645 * sx, 0.735, 0.04), f),
                                (lerp(0.066, 0.092, f), lerp(0.072, 0.095, f), lerp(0.062, 0.088, f)))
        body.add(Part(12, 18, one_bone("Hand." + side), constant_sub("body")),
                 grid_positions(12, 18, hand(0.0)), grid_positions(12, 18, hand(1.0)))

        def leg(f, sx=sx):
            pts = [lerp3((0.105 * sx, 0.76, 0.0), (0.20 * sx, 0.72, 0.0), f),
                   lerp3((0.105 * sx, 0.42, 0.0), (0.205 * sx, 0.40, 0.0), f),
                   lerp3((0.105 * sx, 0.15, 0.0), (0.205 * sx, 0.15, 0.0), f)]
            rad = [lerp(0.088, 0.195, f), lerp(0.072, 0.15, f), lerp(0.064, 0.11, f)]
            return tube_fn(pts, rad)
        lr, lc = 30, 20
        fn_t, total = leg(0.0)
        fn_f, _ = leg(1.0)
        knee_u = 0.25 + 0.5 * 0.34 / total
        body.add(Part(lr, lc, tube_weights(["Thigh." + side, "Shin." + side], lr, knee_u, 0.07),
                      constant_sub("pants")),
                 grid_positions(lr, lc, fn_t), grid_positions(lr, lc, fn_f))

        def shoe(f, sx=sx):
            return ellipsoid_fn(lerp3((0.105 * sx, 0.075, 0.045), (0.205 * sx, 0.08, 0.055), f),
                                (lerp(0.078, 0.105, f), lerp(0.075, 0.085, f), lerp(0.125, 0.145, f)),
                                flatten_below=0.005)
        body.add(Part(12, 20, one_bone("Foot." + side), constant_sub("shoes")),
                 grid_positions(12, 20, shoe(0.0)), grid_positions(12, 20, shoe(1.0)))
    return body


def body_mesh():
    vt, vf, nt, nf, weights, tris = build_body().build()
    bone_weights = []
    for w in weights:
        items = sorted(((BONE_INDEX[b], x) for b, x in w.items() if x > 1e-4), key=lambda e: -e[1])[:4]
        s = sum(x for _, x in items)
        bone_weights.append({"bones": [b for b, _ in items], "weights": [r4(x / s) for _, x in items]})
    bindposes = []
    for name, _, p in BONES:
        bindposes.append([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, r4(-p[0]), r4(-p[1]), r4(-p[2]), 1])
    return {
        "type": "Mesh",
        "vertices": [[r4(c) for c in v] for v in vt],
        "normals": [[r4(c) for c in n] for n in nt],
        "submeshes": [tris[s] for s in SUBMESHES],
        "boneWeights": bone_weights,
        "bindposes": bindposes,
        "blendShapes": [{"name": "Fat", "frames": [{
            "weight": 100,
            "deltaVertices": [[r4(b[k] - a[k]) for k in range(3)] for a, b in zip(vt, vf)],
            "deltaNormals": [[r4(b[k] - a[k]) for k in range(3)] for a, b in zip(nt, nf)]}]}],
    }, len(vt)


# ---------------------------------------------------------------- materials and palettes


def lit(color, rim=None, gloss=0.25, rim_power=3.0, emission=None):
    m = {"type": "Material", "shader": "Lit", "colors": {"_Color": color}, "floats": {"_Glossiness": gloss}}
    if rim:
        m["colors"]["_RimColor"] = rim
        m["floats"]["_RimPower"] = rim_power
    if emission:
        m["colors"]["_EmissionColor"] = emission
    return m


# pants, body, salopette: soft, saturated triples that read well on pastel levels.
PALETTES = [
    ("#3B4CCA", "#F7B48E", "#FFB627"),  # navy legs, peach skin, sunflower overall
    ("#2D3A4A", "#FFC9A8", "#FF5E7E"),  # slate, peach, watermelon
    ("#4A2C82", "#F7D6BF", "#2EC4B6"),  # grape, cream, teal
    ("#1F6FEB", "#FFE0C2", "#FF8C42"),  # cobalt, light peach, tangerine
    ("#37474F", "#C99A78", "#8BD346"),  # charcoal, tan, lime
]

MATERIALS = {
    "player_pants": lit(PALETTES[0][0], rim=[0.8, 0.85, 1.0, 0.25], gloss=0.12),
    "player_body": lit(PALETTES[0][1], rim=[1.0, 0.9, 0.85, 0.3], gloss=0.18, rim_power=2.5),
    "player_salopette": lit(PALETTES[0][2], rim=[1.0, 0.95, 0.8, 0.3], gloss=0.2),
    "player_eyes": lit("#1E1A2E", gloss=0.9),
    "player_shine": {"type": "Material", "shader": "Unlit", "colors": {"_Color": "#FFFFFF"}},
    "player_cheeks": lit("#FF8FA3", gloss=0.05, emission=[0.12, 0.03, 0.05, 1]),
    "player_shoes": lit("#FAFAFF", rim=[0.8, 0.85, 1.0, 0.3], gloss=0.35),
    "player_shadow": {"type": "Material", "shader": "BlobShadow", "colors": {"_Color": [0.25, 0.12, 0.4, 1]}},
    "player_magnet": lit("#E53950", rim=[1, 0.9, 0.9, 0.4], gloss=0.5),
    "player_magnet_tip": lit("#D8DEE9", gloss=0.7),
    "player_revive": lit("#B8C0D8", gloss=0.05),
}

SUB_MATERIAL = {"pants": "player_pants", "body": "player_body", "salopette": "player_salopette",
                "eyes": "player_eyes", "shine": "player_shine", "cheeks": "player_cheeks", "shoes": "player_shoes"}


def mat(name):
    return "assets/player/materials/%s.json" % name


def hex_color(h):
    h = h.lstrip("#")
    return [r4(int(h[k:k + 2], 16) / 255.0) for k in (0, 2, 4)] + [1]


# ---------------------------------------------------------------- clips


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[r4(t), r4(v)] for t, v in keys]}


def cyc(length, values):
    """Evenly spaced keys over one loop; the last key repeats the first."""
    n = len(values)
    return [(length * k / n, v) for k, v in enumerate(values)] + [(length, values[0])]


def rot(bone, axis, keys):
    return curve(bone_path(bone), "localEulerAngles." + axis, keys)


def pos(bone, axis, keys):
    return curve(bone_path(bone), "localPosition." + axis, keys)


def hold(bone, axis, value, length=1.0):
    return rot(bone, axis, [(0, value), (length, value)])


HIPS_Y = BONE_POS["Hips"][1]


def clip(length, loop, curves, events=None):
    c = {"type": "AnimationClip", "length": length, "loop": loop, "curves": curves}
    if events:
        c["events"] = events
    return c


def idle_clip():
    L = 2.4
    return clip(L, True, [
        pos("Hips", "y", cyc(L, [HIPS_Y, HIPS_Y - 0.006])),
        rot("Spine", "x", cyc(L, [0, 2.5])),
        rot("Chest", "x", cyc(L, [0, -1.5])),
        rot("Head", "x", cyc(L, [0, -2.0])),
        rot("Head", "z", cyc(L, [1.5, -1.5])),
        rot("UpperArm.L", "z", cyc(L, [-4, -7])),
        rot("UpperArm.R", "z", cyc(L, [4, 7])),
        rot("ForeArm.L", "x", cyc(L, [-8, -12])),
        rot("ForeArm.R", "x", cyc(L, [-8, -12])),
    ])


def gait(L, thigh, knee, arm, elbow, lean, bob, twist, hips_y=HIPS_Y):
    """One step cycle: left leg forward at 0, right at L/2. Negative x swings forward."""
    q = [0.0, 0.25, 0.5, 0.75]

    def keys(vals):
        return [(L * t, v) for t, v in zip(q, vals)] + [(L, vals[0])]
    return [
        rot("Thigh.L", "x", keys([-thigh, 0, thigh, 0])),
        rot("Thigh.R", "x", keys([thigh, 0, -thigh, 0])),
        # The knee bends most while the leg swings through.
        rot("Shin.L", "x", keys([knee * 0.25, knee * 0.15, knee * 0.5, knee])),
        rot("Shin.R", "x", keys([knee * 0.5, knee, knee * 0.25, knee * 0.15])),
        rot("Foot.L", "x", keys([-10, 0, 15, 5])),
        rot("Foot.R", "x", keys([15, 5, -10, 0])),
        rot("UpperArm.L", "x", keys([arm, 0, -arm, 0])),
        rot("UpperArm.R", "x", keys([-arm, 0, arm, 0])),
        rot("UpperArm.L", "z", keys([-6, -8, -6, -8])),
        rot("UpperArm.R", "z", keys([6, 8, 6, 8])),
        rot("ForeArm.L", "x", keys([-elbow, -elbow * 0.8, -elbow, -elbow * 0.8])),
        rot("ForeArm.R", "x", keys([-elbow, -elbow * 0.8, -elbow, -elbow * 0.8])),
        pos("Hips", "y", keys([hips_y - bob, hips_y + bob, hips_y - bob, hips_y + bob])),
        rot("Hips", "y", keys([twist, 0, -twist, 0])),
        rot("Chest", "y", keys([-twist * 1.4, 0, twist * 1.4, 0])),
        rot("Spine", "x", keys([lean, lean + 2, lean, lean + 2])),
        rot("Head", "x", keys([-lean * 0.6, -lean * 0.6 - 2, -lean * 0.6, -lean * 0.6 - 2])),
    ]


def walk_clip():
    return clip(1.0, True, gait(1.0, thigh=24, knee=40, arm=24, elbow=18, lean=4, bob=0.012, twist=6))


def run_clip():
    return clip(0.62, True, gait(0.62, thigh=48, knee=95, arm=55, elbow=75, lean=14, bob=0.03, twist=10,
                                 hips_y=HIPS_Y - 0.02))


def push_back_clip():
    L = 0.7
    return clip(L, False, [
        rot("Spine", "x", [(0, 0), (0.12, -22), (0.35, -14), (L, 0)]),
        rot("Chest", "x", [(0, 0), (0.12, -10), (0.35, -6), (L, 0)]),
        rot("Head", "x", [(0, 0), (0.1, 18), (0.3, 8), (L, 0)]),
        rot("UpperArm.L", "x", [(0, 0), (0.12, -55), (0.4, -35), (L, 0)]),
        rot("UpperArm.R", "x", [(0, 0), (0.12, -55), (0.4, -35), (L, 0)]),
        rot("UpperArm.L", "z", [(0, -5), (0.12, -45), (0.4, -30), (L, -5)]),
        rot("UpperArm.R", "z", [(0, 5), (0.12, 45), (0.4, 30), (L, 5)]),
        rot("ForeArm.L", "x", [(0, -10), (0.15, -30), (L, -10)]),
        rot("ForeArm.R", "x", [(0, -10), (0.15, -30), (L, -10)]),
        rot("Thigh.L", "x", [(0, 0), (0.15, -25), (0.4, -10), (L, 0)]),
        rot("Shin.L", "x", [(0, 0), (0.15, 30), (0.4, 10), (L, 0)]),
        rot("Thigh.R", "x", [(0, 0), (0.2, 15), (L, 0)]),
        pos("Hips", "z", [(0, 0), (0.15, -0.06), (L, 0)]),
        pos("Hips", "y", [(0, HIPS_Y), (0.15, HIPS_Y - 0.03), (L, HIPS_Y)]),
    ])


def fall_clip():
    L = 0.8
    return clip(L, True, [
        rot("UpperArm.L", "z", cyc(L, [-108, -122])),
        rot("UpperArm.R", "z", cyc(L, [122, 108])),
        rot("ForeArm.L", "z", cyc(L, [-15, -5])),
        rot("ForeArm.R", "z", cyc(L, [5, 15])),
        rot("Thigh.L", "x", cyc(L, [-30, -10])),
        rot("Thigh.R", "x", cyc(L, [-10, -30])),
        rot("Shin.L", "x", cyc(L, [40, 20])),
        rot("Shin.R", "x", cyc(L, [20, 40])),
        rot("Spine", "x", cyc(L, [-6, -3])),
        rot("Head", "x", cyc(L, [-8, -5])),
    ])


def fly_clip():
    L = 1.4
    return clip(L, True, [
        rot("UpperArm.L", "z", cyc(L, [-75, -90])),
        rot("UpperArm.R", "z", cyc(L, [75, 90])),
        rot("ForeArm.L", "z", cyc(L, [-10, 5])),
        rot("ForeArm.R", "z", cyc(L, [10, -5])),
        rot("Thigh.L", "x", cyc(L, [-8, 6])),
        rot("Thigh.R", "x", cyc(L, [6, -8])),
        rot("Shin.L", "x", cyc(L, [20, 10])),
        rot("Shin.R", "x", cyc(L, [10, 20])),
        pos("Hips", "y", cyc(L, [HIPS_Y, HIPS_Y + 0.03])),
        rot("Head", "x", cyc(L, [-10, -6])),
    ])


def pose_clip(rotations, hips=None, length=1.0, loop=True):
    curves = [hold(b, a, v, length) for (b, a, v) in rotations]
    if hips:
        curves += [pos("Hips", k, [(0, v), (length, v)]) for k, v in hips.items()]
    return clip(length, loop, curves)


def crouch_clip():  # getting into the cannon
    return pose_clip([("Spine", "x", 35), ("Chest", "x", 10), ("Head", "x", -20),
                      ("Thigh.L", "x", -85), ("Thigh.R", "x", -85), ("Shin.L", "x", 110), ("Shin.R", "x", 110),
                      ("UpperArm.L", "x", -70), ("UpperArm.R", "x", -70),
                      ("ForeArm.L", "x", -40), ("ForeArm.R", "x", -40)], hips={"y": HIPS_Y - 0.3})


def superhero_clip():  # flying out of the cannon
    return pose_clip([("UpperArm.L", "x", -165), ("UpperArm.R", "x", -165),
                      ("UpperArm.L", "z", 10), ("UpperArm.R", "z", -10),
                      ("Thigh.L", "x", 12), ("Thigh.R", "x", 4), ("Shin.L", "x", 25), ("Shin.R", "x", 10),
                      ("Head", "x", -15)])


def sit_clip(lean):  # on a car seat, hands on the wheel; lean -1 left .. 1 right
    return pose_clip([("Thigh.L", "x", -88), ("Thigh.R", "x", -88), ("Shin.L", "x", 85), ("Shin.R", "x", 85),
                      ("UpperArm.L", "x", -55), ("UpperArm.R", "x", -55),
                      ("ForeArm.L", "x", -35), ("ForeArm.R", "x", -35),
                      ("UpperArm.L", "z", 12), ("UpperArm.R", "z", -12),
                      ("Spine", "z", -14 * lean), ("Head", "z", -8 * lean)], hips={"y": HIPS_Y - 0.3})


def ride_clip():  # astride the cat
    return pose_clip([("Thigh.L", "x", -65), ("Thigh.R", "x", -65), ("Thigh.L", "z", -28), ("Thigh.R", "z", 28),
                      ("Shin.L", "x", 55), ("Shin.R", "x", 55),
                      ("UpperArm.L", "x", -45), ("UpperArm.R", "x", -45),
                      ("ForeArm.L", "x", -45), ("ForeArm.R", "x", -45), ("Spine", "x", 10)])


def attack_clip():
    L = 0.55
    return clip(L, True, [
        rot("UpperArm.R", "x", [(0, -20), (0.18, -40), (0.27, -88), (0.4, -70), (L, -20)]),
        rot("ForeArm.R", "x", [(0, -80), (0.18, -90), (0.27, -5), (0.4, -20), (L, -80)]),
        rot("UpperArm.L", "x", cyc(L, [-30, -40])),
        rot("ForeArm.L", "x", cyc(L, [-70, -80])),
        rot("Chest", "y", [(0, 0), (0.18, 15), (0.27, -20), (L, 0)]),
        rot("Spine", "x", [(0, 4), (0.27, 10), (L, 4)]),
    ])


CLIPS = {
    "idle": idle_clip, "walk": walk_clip, "run": run_clip, "push_back": push_back_clip, "fall": fall_clip,
    "fly": fly_clip, "crouch": crouch_clip, "superhero": superhero_clip, "sit": lambda: sit_clip(0),
    "sit_left": lambda: sit_clip(-1), "sit_right": lambda: sit_clip(1), "ride": ride_clip, "attack": attack_clip,
}


def clip_path(name):
    return "assets/player/clips/%s.json" % name


# ---------------------------------------------------------------- animator controller


def param(name, kind, default=None):
    p = {"name": name, "type": kind}
    if default is not None:
        p["default"] = default
    return p


PARAMETERS = [
    param("Speed", "float", 0), param("Grounded", "bool", True), param("Flying", "bool", False),
    param("Slider", "float", 0.5), param("AnimationSpeed", "float", 1), param("AttackType", "int", 0),
    param("Attacking", "bool", False), param("DirectionX", "float", 0), param("DirectionY", "float", 0),
    param("PushBack", "trigger"), param("HamsterStart", "trigger"), param("HamsterDone", "trigger"),
    param("EnterCanon", "trigger"), param("CanonShot", "trigger"), param("PathStart", "trigger"),
    param("PathDone", "trigger"), param("CatStart", "trigger"), param("CatDone", "trigger"),
]


def cond(p, mode=None, threshold=None):
    c = {"parameter": p}
    if mode:
        c["mode"] = mode
    if threshold is not None:
        c["threshold"] = threshold
    return c


def to(state, conditions, duration=0.15, exit_time=None, offset=None):
    t = {"to": state, "conditions": conditions, "duration": duration}
    if offset is not None:
        t["offset"] = offset
    if exit_time is not None:
        t["hasExitTime"] = True
        t["exitTime"] = exit_time
    return t


def run_tree():
    return {"parameter": "Speed", "children": [
        {"motion": clip_path("idle"), "threshold": 0}, {"motion": clip_path("walk"), "threshold": 0.45},
        {"motion": clip_path("run"), "threshold": 1}]}


def state(name, motion=None, tree=None, transitions=(), behaviours=()):
    s = {"name": name, "speedParameter": "AnimationSpeed"}
    if tree:
        s["blendTree"] = tree
    else:
        s["motion"] = clip_path(motion)
    if transitions:
        s["transitions"] = list(transitions)
    if behaviours:
        s["behaviours"] = list(behaviours)
    return s


def controller(defaults=None, run_offset=None):
    airborne = [to("Flying", [cond("Flying", "if")], 0.2), to("Falling", [cond("Grounded", "ifNot")], 0.2)]
    attack = [to("Attack", [cond("Attacking", "if")], 0.1)]
    states = [
        state("Idle", "idle", transitions=[to("Run", [cond("Speed", "greater", 0.05)], 0.15 if run_offset is None else 0,
                                              offset=run_offset)] + airborne + attack),
        state("Run", tree=run_tree(), transitions=[to("Idle", [cond("Speed", "less", 0.05)], 0.2)] + airborne + attack),
        state("PushBack", "push_back", transitions=[to("Idle", [], 0.2, exit_time=0.95)]),
        state("Falling", "fall", transitions=[to("Flying", [cond("Flying", "if")], 0.2),
                                               to("Idle", [cond("Grounded", "if")], 0.12)]),
        state("Flying", "fly", transitions=[to("Falling", [cond("Flying", "ifNot")], 0.25)]),
        state("Attack", "attack", transitions=[to("Idle", [cond("Attacking", "ifNot")], 0.15)],
              behaviours=[{"type": "AnimationEvent", "NormalizedTime": 0.3, "eventName": "Check_Started"},
                          {"type": "AnimationEvent", "NormalizedTime": 0.75, "eventName": "Check_Finished"}]),
        state("HamsterRun", tree=run_tree(), transitions=[to("Idle", [cond("HamsterDone")], 0.2)]),
        state("CanonEnter", "crouch"),
        state("CanonFly", "superhero"),
        state("CarSit", tree={"parameter": "DirectionX", "children": [
            {"motion": clip_path("sit_left"), "threshold": -1}, {"motion": clip_path("sit"), "threshold": 0},
            {"motion": clip_path("sit_right"), "threshold": 1}]},
            transitions=[to("Idle", [cond("PathDone")], 0.2)]),
        state("CatRide", "ride", transitions=[to("Idle", [cond("CatDone")], 0.2)]),
    ]
    anys = [to("PushBack", [cond("PushBack")], 0.05), to("HamsterRun", [cond("HamsterStart")], 0.15),
            to("CanonEnter", [cond("EnterCanon")], 0.1), to("CanonFly", [cond("CanonShot")], 0.05),
            to("CarSit", [cond("PathStart")], 0.15), to("CatRide", [cond("CatStart")], 0.15)]
    params = [dict(p) for p in PARAMETERS]
    if defaults and os.environ.get("CHAR_DEFAULTS"):
        defaults = dict(defaults, **json.loads(os.environ["CHAR_DEFAULTS"]))
    for p in params:
        if defaults and p["name"] in defaults:
            p["default"] = defaults[p["name"]]
    first = os.environ.get("CHAR_POSE", "Idle") if defaults else "Idle"  # a state to look at while tuning
    return {"type": "AnimatorController", "parameters": params,
            "layers": [{"name": "Base", "defaultState": first, "states": states, "anyStateTransitions": anys}]}


# ---------------------------------------------------------------- prefabs


def obj(oid, name, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), components=(), children=(), layer=None,
        active=None):
    o = {"id": oid, "name": name,
         "transform": {"localPosition": [r4(c) for c in pos], "localRotation": list(rot), "localScale": list(scale)},
         "components": list(components)}
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if children:
        o["children"] = list(children)
    return o


def armature(prefix, bone_components=None):
    """The bone hierarchy with ids prefix + bone name; bone_components(name) adds components
    and extra children (collider holders) to a bone."""
    def node(name):
        kids = [node(b[0]) for b in BONES if b[1] == name]
        comps, extra = bone_components(name) if bone_components else ([], [])
        return obj(prefix + name, name, local_pos(name), components=comps, children=kids + extra)
    return obj(prefix + "armature", "Armature", children=[node("Hips")])


def skinned(oid, name, prefix, materials, fat=0):
    return obj(oid, name, components=[{
        "type": "SkinnedMeshRenderer", "mesh": "assets/player/meshes/body.json",
        "materials": [mat(m) for m in materials], "bones": ["@" + prefix + b[0] for b in BONES],
        "rootBone": "@" + prefix + "Hips", "blendShapeWeights": [fat]}])


BODY_MATERIALS = [SUB_MATERIAL[s] for s in SUBMESHES]

# Ragdoll bodies: bone -> (mass, collider, joint parent, joint limits (low, high, swing1, swing2), twist axis)
RAGDOLL = {
    "Hips": (3.0, ("box", (0, -0.01, 0), (0.36, 0.3, 0.28)), None, None, None),
    "Chest": (2.5, ("box", (0, 0.04, 0), (0.36, 0.36, 0.28)), "Hips", (-20, 20, 15, 15), (0, 1, 0)),
    "Head": (1.5, ("sphere", (0, 0.24, 0), 0.27), "Chest", (-30, 30, 30, 20), (0, 1, 0)),
}
for side, sx in (("L", -1.0), ("R", 1.0)):
    RAGDOLL["UpperArm." + side] = (0.6, ("capsule", "ForeArm." + side, 0.06), "Chest", (-60, 60, 80, 40), None)
    RAGDOLL["ForeArm." + side] = (0.5, ("capsule", "Hand." + side, 0.058, 0.07), "UpperArm." + side,
                                  (-90, 0, 20, 10), None)
    RAGDOLL["Thigh." + side] = (1.2, ("capsule", "Shin." + side, 0.085), "Hips", (-50, 80, 30, 20), None)
    RAGDOLL["Shin." + side] = (0.9, ("capsule", "Foot." + side, 0.075, 0.08), "Thigh." + side,
                               (-90, 0, 10, 10), None)


def capsule_holder(prefix, bone, target, radius, extra):
    """A child of the bone, turned so its y axis runs to the next bone, holding a capsule
    from the bone to a little past the next one."""
    a, b = BONE_POS[bone], BONE_POS[target]
    d = sub(b, a)
    L = length(d) + extra
    # Roll about z so local y points along d (the limbs lie in the x-y plane).
    angle = math.degrees(math.atan2(-d[0], d[1]))
    return obj(prefix + bone + "_col", bone + " Collider", rot=(0, 0, r4(angle)), layer=9, components=[
        {"type": "CapsuleCollider", "center": [0, r4(L / 2), 0], "radius": radius, "height": r4(L + 2 * radius),
         "direction": 1}])


def ragdoll_root(prefix, with_marker=True):
    def comps(bone):
        if bone not in RAGDOLL:
            return [], []
        mass, col, parent, limits, _ = RAGDOLL[bone]
        c = [{"type": "Rigidbody", "mass": mass, "drag": 0.05, "angularDrag": 0.5,
              "collisionDetectionMode": "ContinuousSpeculative"}]
        extra = []
        if col[0] == "box":
            c.append({"type": "BoxCollider", "center": list(col[1]), "size": list(col[2])})
        elif col[0] == "sphere":
            c.append({"type": "SphereCollider", "center": list(col[1]), "radius": col[2]})
        else:
            extra.append(capsule_holder(prefix, bone, col[1], col[2], col[3] if len(col) > 3 else 0.0))
        if parent:
            lo, hi, s1, s2 = limits
            c.append({"type": "CharacterJoint", "connectedBody": "@" + prefix + parent + "/Rigidbody",
                      "axis": [1, 0, 0], "swingAxis": [0, 0, 1],
                      "lowTwistLimit": {"limit": lo}, "highTwistLimit": {"limit": hi},
                      "swing1Limit": {"limit": s1}, "swing2Limit": {"limit": s2}})
            c.append({"type": "Player_BodyPart", "joint": "@" + prefix + bone + "/CharacterJoint"})
        else:
            c.append({"type": "Player_BodyPart"})
        return c, extra
    arm = armature(prefix, comps)
    set_layer(arm, 9)
    root_comps = [{"type": "Player_SetAsRagdolTransform"}] if with_marker else []
    return obj(prefix + "root", "Ragdoll", layer=9, components=root_comps, children=[
        skinned(prefix + "mesh", "Ragdoll Body", prefix, BODY_MATERIALS), arm])


def set_layer(o, layer):
    o["layer"] = layer
    for c in o.get("children", []):
        set_layer(c, layer)


def ragdoll_bodies(prefix):
    return ["@%s%s/Rigidbody" % (prefix, b) for b in RAGDOLL]


def magnet_visual():
    # A small horseshoe magnet over the head, shown while the magnet power-up runs.
    parts = []
    for k, (x, y, sx, sy, m) in enumerate(((-0.09, 0.0, 0.06, 0.16, "player_magnet"),
                                          (0.09, 0.0, 0.06, 0.16, "player_magnet"),
                                          (0.0, 0.09, 0.24, 0.06, "player_magnet"),
                                          (-0.09, -0.1, 0.062, 0.05, "player_magnet_tip"),
                                          (0.09, -0.1, 0.062, 0.05, "player_magnet_tip"))):
        parts.append(obj("magnet_%d" % k, "Part %d" % k, (x, y, 0), scale=(sx, sy, 0.06), components=[
            {"type": "MeshFilter", "mesh": "assets/meshes/cube.json"},
            {"type": "MeshRenderer", "materials": [mat(m)]}]))
    return obj("magnet", "Magnet", (0, 2.25, 0), active=False, children=parts)


def model_prefab():
    palettes = [{"playerPants": hex_color(p), "playerBody": hex_color(b), "playerSalupette": hex_color(s)}
                for p, b, s in PALETTES]
    pairs = [{"originalPart": "@bone_" + b[0], "shadow": "@rag_" + b[0]} for b in BONES]
    root = obj("model", "PlayerModel", components=[
        {"type": "Animator", "controller": "assets/player/animator/player.json"},
        {"type": "AnimatorEventsListener"},
        {"type": "PlayerAnimator", "animator": "@model/Animator", "eventsListener": "@model/AnimatorEventsListener"},
        {"type": "PlayerRagdol", "rigidbodies": ragdoll_bodies("rag_"), "bodyParts": pairs,
         "originalMesh": "@body/SkinnedMeshRenderer", "shadowMesh": "@rag_mesh/SkinnedMeshRenderer"},
        {"type": "PlayerColorManager", "playerPants": mat("player_pants"), "playerBody": mat("player_body"),
         "playerSalupette": mat("player_salopette"), "palettes": palettes, "Index": 0},
        {"type": "Player_ModelInitializer", "Magnet": "@magnet"},
    ], children=[
        # The body starts as the default size (0.5) shows it, before any size change.
        skinned("body", "Body", "bone_", BODY_MATERIALS, fat=50),
        armature("bone_"),
        obj("shadow", "Shadow", (0, 0.01, 0), components=[
            {"type": "BlobShadow", "materials": [mat("player_shadow")], "size": [1.1, 1.1], "opacity": 0.5}]),
        magnet_visual(),
        ragdoll_root("rag_"),
    ])
    return [root]


def ragdoll_prefab():
    return [ragdoll_root("rag_")]


# ---------------------------------------------------------------- demo scene


CAMERA = ((0, 3.3, -7.9), (17, 0, 0))
if os.environ.get("CHAR_CAMERA"):  # a close look while tuning: "x,y,z,pitch,yaw"
    _c = [float(x) for x in os.environ["CHAR_CAMERA"].split(",")]
    CAMERA = ((_c[0], _c[1], _c[2]), (_c[3], _c[4], 0))


def demo_scene():
    objs = []
    objs.append(obj("env", "Environment", components=[
        {"type": "RenderEnvironment", "skybox": "assets/materials/demo_sky.json",
         "ambientSkyColor": [0.55, 0.56, 0.66, 1], "ambientGroundColor": [0.42, 0.34, 0.42, 1], "fog": True,
         "fogColor": [1.0, 0.86, 0.92, 1], "fogStartDistance": 18, "fogEndDistance": 60},
        {"type": "PostProcessVolume", "profile": "assets/settings/demo_post.json"}]))
    objs.append(obj("camera", "Main Camera", CAMERA[0], CAMERA[1], components=[
        {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.3, "farClipPlane": 200}]))
    objs[-1]["tag"] = "MainCamera"
    objs.append(obj("sun", "Directional Light", (0, 10, 0), (42, -30, 0), components=[
        {"type": "Light", "color": [1.0, 0.96, 0.9, 1], "intensity": 0.75}]))
    objs.append(obj("ground", "Ground", (0, -0.25, 18), scale=(9, 0.5, 60), components=[
        {"type": "MeshFilter", "mesh": "assets/meshes/cube.json"},
        {"type": "MeshRenderer", "materials": ["assets/materials/demo_ground.json"]},
        {"type": "BoxCollider"}]))
    for side, x in (("L", -4.75), ("R", 4.75)):
        objs.append(obj("border" + side, "Border " + side, (x, 0.0, 18), scale=(0.5, 0.5, 60), components=[
            {"type": "MeshFilter", "mesh": "assets/meshes/cube.json"},
            {"type": "MeshRenderer", "materials": ["assets/materials/demo_ground_border.json"]}]))
    # Thin, medium and fat, running towards the camera; each shows another palette.
    for k, (x, fat, pal) in enumerate(((-1.3, 0, 2), (0.0, 50, 1), (1.38, 100, 0))):
        objs.append({"id": "char%d" % k, "prefab": "prefabs/player/PlayerModel.json", "name": "Character %d" % k,
                     "overrides": {"model": {"transform": {"localPosition": [x, 0, 0], "localRotation": [0, 148, 0]},
                                             "Animator": {"controller": "assets/player/animator/demo_run.json"},
                                             "PlayerColorManager": {"Index": pal}},
                                   "body": {"SkinnedMeshRenderer": {"blendShapeWeights": [fat]}}}})
    # Each instance recolours the shared materials; the last one wins, so the demo shows
    # one palette. The ragdoll lies thrown in front of them, waiting to settle.
    objs.append({"id": "ragdoll", "prefab": "prefabs/player/PlayerRagdoll.json", "name": "Thrown Ragdoll",
                 "overrides": {"rag_root": {"transform": {"localPosition": [1.0, 0.3, -2.9],
                                                          "localRotation": [-90, 100, 0]},
                                            "Player_SetAsRagdolTransform": {"enabled": False}},
                               "rag_mesh": {"SkinnedMeshRenderer": {"blendShapeWeights": [60]}},
                               "rag_UpperArm.L": {"transform": {"localRotation": [0, 0, -70]}},
                               "rag_UpperArm.R": {"transform": {"localRotation": [-30, 0, 100]}},
                               "rag_Thigh.L": {"transform": {"localRotation": [-40, 0, -15]}},
                               "rag_Shin.L": {"transform": {"localRotation": [50, 0, 0]}}}})
    return objs


def main():
    mesh, nverts = body_mesh()
    write("assets/player/meshes/body.json", mesh, compact=True)
    for name, m in MATERIALS.items():
        write("assets/player/materials/%s.json" % name, m)
    for name, fn in CLIPS.items():
        write("assets/player/clips/%s.json" % name, fn())
    write("assets/player/animator/player.json", controller())
    # The demo's characters run from the first frame, mid-stride at frame 30.
    write("assets/player/animator/demo_run.json", controller({"Speed": 1.0}, run_offset=0.2))
    write("prefabs/player/PlayerModel.json", model_prefab())
    write("prefabs/player/PlayerRagdoll.json", ragdoll_prefab())
    write("scenes/character_demo.json", demo_scene())
    print("body: %d vertices, %d bones" % (nverts, len(BONES)))


if __name__ == "__main__":
    main()
