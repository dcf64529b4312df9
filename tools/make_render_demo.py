#!/usr/bin/env python3
"""Writes the render demo content: its materials, the skinned body mesh (two bones and a
"Fat" blend shape), content/scenes/render_demo.json and its reduced-resolution copy
content/scenes/render_demo_half_resolution.json. Run from the repository root;
the generated files are committed."""
import math

from contentgen import write as _write


def write(rel, data, compact=False):
    _write(rel, data, compact, indent=2)





def r(v):
    return round(v, 4)


def body_mesh():
    # A rounded body of revolution, 1.8 m tall, feet at y = 0.
    rings, segs = 24, 32
    profile = []
    for i in range(rings + 1):
        t = i / rings
        a = -math.pi / 2 + math.pi * t
        y = 0.9 + 0.9 * math.sin(a)
        rad = 0.42 * math.cos(a) * (1.0 + 0.12 * math.sin(t * math.pi * 2.0))
        profile.append((max(rad, 0.0), y, t, math.cos(a), math.sin(a)))
    verts, norms, uvs, weights, fat = [], [], [], [], []
    for (rad, y, t, nx, ny) in profile:
        for s in range(segs + 1):
            ang = 2 * math.pi * s / segs
            ca, sa = math.cos(ang), math.sin(ang)
            verts.append([r(rad * ca), r(y), r(rad * sa)])
            n = [nx * ca, ny, nx * sa]
            ln = math.sqrt(sum(c * c for c in n)) or 1
            norms.append([r(c / ln) for c in n])
            uvs.append([r(s / segs), r(t)])
            # Lower half follows the hips, upper half the chest, blended in the middle.
            w_chest = min(1.0, max(0.0, (y - 0.6) / 0.6))
            weights.append({"bones": [0, 1], "weights": [r(1 - w_chest), r(w_chest)]})
            # Fat: the belly swells most, head and feet little.
            belly = math.exp(-((y - 0.8) ** 2) / 0.18)
            push = 0.38 * belly * (rad / 0.42)
            fat.append([r(ca * push), 0.0, r(sa * push)])
    tris = []
    stride = segs + 1
    for i in range(rings):
        for s in range(segs):
            a = i * stride + s
            b = a + stride
            tris += [a, b, a + 1, a + 1, b, b + 1]
    # Bind poses: hips at the origin, chest 1 m up (the inverse of each bone's pose).
    ident = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]
    chest = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1]
    return {
        "type": "Mesh",
        "vertices": verts,
        "normals": norms,
        "uv": uvs,
        "triangles": tris,
        "boneWeights": weights,
        "bindposes": [ident, chest],
        "blendShapes": [{"name": "Fat", "frames": [{"weight": 100, "deltaVertices": fat}]}],
    }


def lit(color, rim=None, gloss=0.25, rim_power=3.0):
    m = {"type": "Material", "shader": "Lit", "colors": {"_Color": color}, "floats": {"_Glossiness": gloss}}
    if rim:
        m["colors"]["_RimColor"] = rim
        m["floats"]["_RimPower"] = rim_power
    return m


MATERIALS = {
    "demo_ground": lit("#B9A3E8", rim=[1, 1, 1, 0.1], gloss=0.05),
    "demo_ground_border": lit("#8E6FE0", gloss=0.1),
    "demo_coral": lit("#FF7A85", rim=[1, 0.9, 0.9, 0.35]),
    "demo_mint": lit("#4FD6B0", rim=[0.9, 1, 1, 0.35]),
    "demo_sun": lit("#FFC94A", rim=[1, 1, 0.9, 0.4]),
    "demo_sky_blue": lit("#5AB8FF", rim=[0.9, 0.95, 1, 0.4]),
    "demo_body": lit("#FF9F43", rim=[1, 0.95, 0.8, 0.5], gloss=0.35),
    "demo_gem": {"type": "Material", "shader": "Transparent", "colors": {"_Color": [0.35, 0.75, 1.0, 0.7],
                 "_RimColor": [1, 1, 1, 0.8]}, "floats": {"_Glossiness": 0.8, "_RimPower": 2.0}},
    "demo_glow": {"type": "Material", "shader": "Unlit", "colors": {"_Color": [1.0, 0.96, 0.75, 1]}},
    "demo_particles": {"type": "Material", "shader": "Particle", "colors": {"_Color": "#FFFFFF"}},
    "demo_trail": {"type": "Material", "shader": "Particle", "colors": {"_Color": "#FFFFFF"}},
    "demo_text": {"type": "Material", "shader": "Text", "colors": {"_Color": "#FFFFFF"}},
    "demo_shadow": {"type": "Material", "shader": "BlobShadow", "colors": {"_Color": [0.25, 0.12, 0.4, 1]}},
    "demo_sky": {"type": "Material", "shader": "Sky", "colors": {
        "Top_Color": "#6FA8FF", "Middle_Color": "#CFE3FF", "Bottom_Color": "#FFD9E8"},
        "floats": {"Top_Position": 0.25, "Top_Blend_Amount": 0.45, "Bottom_Position": -0.05,
                   "Bottom_Blend_Amount": 0.25}},
}

MESHES = {"cube": "Cube", "sphere": "Sphere", "capsule": "Capsule", "cylinder": "Cylinder", "plane": "Plane",
          "quad": "Quad"}


def mat(name):
    return "assets/materials/%s.json" % name


def mesh(name):
    return "assets/meshes/%s.json" % name


def obj(oid, name, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), components=(), children=(), tag=None):
    o = {"id": oid, "name": name,
         "transform": {"localPosition": list(pos), "localRotation": list(rot), "localScale": list(scale)},
         "components": list(components)}
    if tag:
        o["tag"] = tag
    if children:
        o["children"] = list(children)
    return o


def shape(oid, name, m, material, pos, scale=(1, 1, 1), rot=(0, 0, 0), shadow=1.0):
    comps = [{"type": "MeshFilter", "mesh": mesh(m)}, {"type": "MeshRenderer", "materials": [mat(material)]}]
    kids = []
    if shadow:
        kids.append(obj(oid + "_shadow", "Shadow", components=[
            {"type": "BlobShadow", "materials": [mat("demo_shadow")], "size": [shadow * 1.5, shadow * 1.5],
             "opacity": 0.5}]))
    return obj(oid, name, pos, rot, scale, comps, kids)


def scene():
    objs = []
    objs.append(obj("env", "Environment", components=[
        {"type": "RenderEnvironment", "skybox": mat("demo_sky"), "ambientSkyColor": [0.50, 0.52, 0.62, 1],
         "ambientGroundColor": [0.40, 0.32, 0.40, 1], "fog": True, "fogColor": [1.0, 0.86, 0.92, 1],
         "fogStartDistance": 25, "fogEndDistance": 70},
        {"type": "PostProcessVolume", "profile": "assets/settings/demo_post.json"}]))
    objs.append(obj("camera", "Main Camera", (0, 4.6, -5.2), (27, 0, 0), tag="MainCamera", components=[
        {"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.3, "farClipPlane": 200}]))
    objs.append(obj("sun", "Directional Light", (0, 10, 0), (48, -35, 0), components=[
        {"type": "Light", "color": [1.0, 0.95, 0.88, 1], "intensity": 0.72}]))
    # The runway: a long platform with raised borders, receding into the fog.
    objs.append(obj("ground", "Ground", (0, -0.25, 22), scale=(7, 0.5, 64), components=[
        {"type": "MeshFilter", "mesh": mesh("cube")}, {"type": "MeshRenderer", "materials": [mat("demo_ground")]}]))
    for side, x in (("L", -3.75), ("R", 3.75)):
        objs.append(obj("border" + side, "Border " + side, (x, 0.0, 22), scale=(0.5, 0.5, 64), components=[
            {"type": "MeshFilter", "mesh": mesh("cube")},
            {"type": "MeshRenderer", "materials": [mat("demo_ground_border")]}]))
    # Soft lit shapes.
    objs.append(shape("cubeA", "Coral Cube", "cube", "demo_coral", (-1.9, 0.5, 3.0), rot=(0, 25, 0), shadow=1.1))
    objs.append(shape("sphereA", "Mint Sphere", "sphere", "demo_mint", (2.0, 0.6, 2.2), scale=(1.2, 1.2, 1.2),
                      shadow=1.0))
    objs.append(shape("cylA", "Sun Pillar", "cylinder", "demo_sun", (-2.2, 0.75, 8.0), scale=(0.9, 0.75, 0.9),
                      shadow=0.9))
    objs.append(shape("capA", "Blue Capsule", "capsule", "demo_sky_blue", (2.3, 1.0, 9.0), shadow=0.8))
    for i in range(6):
        z = 14 + i * 5
        x = -1.6 if i % 2 == 0 else 1.6
        m = ["demo_coral", "demo_mint", "demo_sun", "demo_sky_blue"][i % 4]
        objs.append(shape("far%d" % i, "Far %d" % i, "cube", m, (x, 0.6, z), scale=(1.2, 1.2, 1.2),
                          rot=(0, 15 * i, 0), shadow=1.2))
    objs.append(obj("gem", "Gem", (0.0, 1.7, 5.2), (35, 45, 0), (0.8, 0.8, 0.8), components=[
        {"type": "MeshFilter", "mesh": mesh("cube")}, {"type": "MeshRenderer", "materials": [mat("demo_gem")]}]))
    # The skinned body with its blend shape part way to fat.
    objs.append(obj("player", "Player", (0, 0, 1.2), (0, 180, 0), components=[
        {"type": "SkinnedMeshRenderer", "mesh": mesh("demo_body"), "materials": [mat("demo_body")],
         "bones": ["@hips", "@chest"], "blendShapeWeights": [55]}],
        children=[obj("hips", "Hips"), obj("chest", "Chest", (0, 1, 0), (0, 0, 8)),
                  obj("player_shadow", "Shadow", components=[
                      {"type": "BlobShadow", "materials": [mat("demo_shadow")], "size": [1.6, 1.6],
                       "opacity": 0.55}])]))
    # Confetti fountain behind the player.
    objs.append(obj("confetti", "Confetti", (0, 0.2, 6.5), (-90, 0, 0), components=[
        {"type": "ParticleSystem", "materials": [mat("demo_particles")], "duration": 2, "loop": True,
         "startLifetime": [1.4, 2.2], "startSpeed": [4.5, 7], "startSize": [0.12, 0.26],
         "startColor": [[1.0, 0.45, 0.6, 1], [0.45, 0.85, 1.0, 1]], "gravityModifier": 0.55,
         "simulationSpace": "World", "maxParticles": 400, "rateOverTime": 70, "shape": "Cone", "radius": 0.3,
         "angle": 22, "colorOverLifetimeEnabled": True,
         "colorOverLifetime": {"colorKeys": [{"color": [1, 1, 1, 1], "time": 0}, {"color": [1, 1, 1, 1], "time": 1}],
                               "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 1, "time": 0.7},
                                             {"alpha": 0, "time": 1}]},
         "bursts": [{"time": 0, "count": 40}]}]))
    # A glowing orb circling the player, drawing a trail.
    objs.append(obj("orb", "Orb", (0, 1.4, 1.2), scale=(0.28, 0.28, 0.28), components=[
        {"type": "MeshFilter", "mesh": mesh("sphere")}, {"type": "MeshRenderer", "materials": [mat("demo_glow")]},
        {"type": "Orbiter", "center": [0, 1.3, 1.2], "radius": 1.3, "degreesPerSecond": 150, "phase": 200,
         "bobHeight": 0.25, "bobPerSecond": 0.7},
        {"type": "TrailRenderer", "materials": [mat("demo_trail")], "time": 0.7, "startWidth": 0.22,
         "endWidth": 0.0, "minVertexDistance": 0.05,
         "colorGradient": {"colorKeys": [{"color": [1, 0.95, 0.6, 1], "time": 0},
                                         {"color": [1, 0.5, 0.8, 1], "time": 1}],
                           "alphaKeys": [{"alpha": 0.95, "time": 0}, {"alpha": 0, "time": 1}]}}]))
    # World text over the road, like a size gate.
    objs.append(obj("gateText", "Gate Text", (0, 3.35, 5.9), components=[
        {"type": "TextMesh", "materials": [mat("demo_text")], "text": "+25 SIZE", "fontSize": 128,
         "characterSize": 0.8, "color": [1, 1, 1, 1]}]))
    objs.append(obj("banner", "Banner", (0, 3.35, 6.05), scale=(4.9, 1.1, 0.2), components=[
        {"type": "MeshFilter", "mesh": mesh("cube")}, {"type": "MeshRenderer", "materials": [mat("demo_coral")]}]))
    objs.append(obj("gateL", "Gate L", (-2.6, 1.9, 6.0), scale=(0.3, 3.8, 0.3), components=[
        {"type": "MeshFilter", "mesh": mesh("cube")}, {"type": "MeshRenderer", "materials": [mat("demo_mint")]}]))
    objs.append(obj("gateR", "Gate R", (2.6, 1.9, 6.0), scale=(0.3, 3.8, 0.3), components=[
        {"type": "MeshFilter", "mesh": mesh("cube")}, {"type": "MeshRenderer", "materials": [mat("demo_mint")]}]))
    return objs


def half_resolution_scene():
    # The same scene with the boot scene's display setters, the resolution at half the
    # window's size: what a phone build with a reduced resolution shows, scaled up.
    return scene() + [obj("display", "Display", components=[
        {"type": "FrameRateSetter", "FrameRate": 60},
        {"type": "ResolutionSetter", "percentage": 0.5}])]


def main():
    for name, m in MATERIALS.items():
        write("assets/materials/%s.json" % name, m)
    for name, prim in MESHES.items():
        write("assets/meshes/%s.json" % name, {"type": "Mesh", "primitive": prim})
    write("assets/meshes/demo_body.json", body_mesh(), compact=True)
    write("assets/settings/demo_post.json", {"type": "PostProcessProfile", "bloomEnabled": True,
                                             "bloomIntensity": 0.7, "bloomThreshold": 0.93, "bloomSoftKnee": 0.5})
    write("scenes/render_demo.json", scene())
    write("scenes/render_demo_half_resolution.json", half_resolution_scene())


if __name__ == "__main__":
    main()
