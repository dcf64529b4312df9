#!/usr/bin/env python3
"""Writes the interactable props: content/prefabs/interactables/<Name>.json, their materials
(content/assets/interactables/) and their sounds (content/assets/sounds/). Each prefab stands
on its own origin at floor height and runs along +z, the way the player meets it. Run from the
repository root; the generated files are committed."""
import contentgen
from contentgen import CUBE, CYL, PARTICLE, SHADOW, SPHERE, write

PARTICLES = PARTICLE
MAT = "assets/interactables/"
SND = "assets/sounds/"
LAYER_OBSTACLE = 10


def r(v):
    return contentgen.r(v, 3)


def vec(v):
    return contentgen.vec(v, 3)


def lit(color, rim=(1, 1, 1, 0.2), gloss=0.2):
    return contentgen.lit(color, rim, gloss, rim_power=3.0)


MATERIALS = {
    "domino": lit("#FFF8EC", gloss=0.35),
    "domino_pip": lit("#2B2D42", gloss=0.5),
    "domino_line": lit("#FF5C8A", gloss=0.3),
    "lane": lit("#F3C98B", rim=(1, 1, 1, 0.1), gloss=0.45),
    "lane_arrow": lit("#D9534F", gloss=0.3),
    "gutter": lit("#5B5F97", gloss=0.3),
    "bowling_ball": lit("#7B3FE4", rim=(1, 0.8, 1, 0.6), gloss=0.9),
    "hole": lit("#1E1B2E", gloss=0.1),
    "pin": lit("#FFFFFF", rim=(1, 1, 1, 0.3), gloss=0.7),
    "pin_band": lit("#E63946", gloss=0.5),
    "football": lit("#FFFFFF", gloss=0.4),
    "football_patch": lit("#22223B", gloss=0.3),
    "goal_post": lit("#FFFFFF", rim=(1, 1, 1, 0.5), gloss=0.6),
    "pitch": lit("#7BD389", rim=(1, 1, 1, 0.1), gloss=0.05),
    "pitch_line": lit("#FFFFFF", gloss=0.05),
    "key_white": lit("#FFFFFF", rim=(0.8, 0.9, 1, 0.4), gloss=0.6),
    "key_seam": lit("#C9C3E6", gloss=0.2),
    "key_black": lit("#1F1D36", rim=(0.7, 0.6, 1, 0.5), gloss=0.8),
    "piano_wood": lit("#3D2C5E", rim=(0.9, 0.7, 1, 0.4), gloss=0.7),
    "rat_fur": lit("#9A98A8", gloss=0.1),
    "rat_pink": lit("#FFB3C6", gloss=0.2),
    "rat_eye": lit("#2B2D42", gloss=0.6),
    "fan_housing": lit("#5FA8D3", rim=(1, 1, 1, 0.5), gloss=0.6),
    "fan_blade": lit("#FFFFFF", gloss=0.5),
    "pillar": lit("#F1E3D3", gloss=0.2),
    "pillar_band": lit("#C9A66B", gloss=0.6),
    "frame_wood": lit("#B5835A", gloss=0.4),
    "gate_glow": {"type": "Material", "shader": "Transparent", "colors": {"_Color": [1.0, 0.45, 0.7, 0.45]}},
    "curtain": {"type": "Material", "shader": "Transparent", "colors": {"_Color": [0.22, 0.2, 0.42, 0.55]}},
    "net": {"type": "Material", "shader": "Transparent", "colors": {"_Color": [1.0, 1.0, 1.0, 0.35]}},
    "wind": {"type": "Material", "shader": "Transparent", "colors": {"_Color": [0.75, 0.92, 1.0, 0.16]}},
}


def env(a=0.003, d=0.1, s=0.0, rel=0.05):
    return {"attack": a, "decay": d, "sustain": s, "release": rel}


SOUNDS = {
    # A hollow wooden knock: a falling domino landing on the next.
    "knock": {"type": "SynthClip", "name": "knock", "duration": 0.25, "volume": 0.9, "envelope": env(0.002, 0.2),
              "layers": [{"wave": "sine", "frequency": 180, "frequencyEnd": 90},
                         {"wave": "triangle", "frequency": 420, "frequencyEnd": 260, "volume": 0.3, "duration": 0.06},
                         {"wave": "noise", "lowpass": 1800, "volume": 0.25, "duration": 0.04}]},
    # The clatter of a pin.
    "clack": {"type": "SynthClip", "name": "clack", "duration": 0.16, "volume": 0.8, "envelope": env(0.001, 0.12),
              "layers": [{"wave": "triangle", "frequency": 1250, "frequencyEnd": 900},
                         {"wave": "noise", "lowpass": 6000, "volume": 0.3, "duration": 0.03}]},
    # A heavy ball set rolling.
    "roll": {"type": "SynthClip", "name": "roll", "duration": 0.5, "volume": 0.8, "envelope": env(0.01, 0.45),
             "layers": [{"wave": "sine", "frequency": 70, "frequencyEnd": 55},
                        {"wave": "noise", "lowpass": 500, "volume": 0.4}]},
    # A boot on a football.
    "kick": {"type": "SynthClip", "name": "kick", "duration": 0.14, "volume": 0.9, "envelope": env(0.001, 0.12),
             "layers": [{"wave": "sine", "frequency": 150, "frequencyEnd": 60},
                        {"wave": "noise", "lowpass": 2500, "volume": 0.3, "duration": 0.02}]},
    # A startled squeak.
    "squeak": {"type": "SynthClip", "name": "squeak", "duration": 0.22, "volume": 0.6, "envelope": env(0.005, 0.18),
               "layers": [{"wave": "sine", "frequency": 2300, "frequencyEnd": 3400},
                          {"wave": "sine", "frequency": 3400, "frequencyEnd": 2600, "start": 0.1, "duration": 0.1}]},
    # A cheer for a strike or a goal: a bright rising chord over a crowd-like hiss.
    "cheer": {"type": "SynthClip", "name": "cheer", "duration": 0.9, "volume": 0.7, "envelope": env(0.02, 0.8, 0.2, 0.2),
              "layers": [{"wave": "triangle", "note": "C5", "volume": 0.5},
                         {"wave": "triangle", "note": "E5", "volume": 0.4, "start": 0.08},
                         {"wave": "triangle", "note": "G5", "volume": 0.4, "start": 0.16},
                         {"wave": "noise", "lowpass": 3000, "volume": 0.25}]},
    # The gate after the piano opening.
    "unlock": {"type": "SynthClip", "name": "unlock", "duration": 0.6, "volume": 0.7, "envelope": env(0.005, 0.5),
               "layers": [{"wave": "sine", "note": "G5", "volume": 0.5},
                          {"wave": "sine", "note": "C6", "volume": 0.5, "start": 0.12},
                          {"wave": "noise", "lowpass": 5000, "volume": 0.1, "duration": 0.05}]},
}


def m(name):
    return MAT + name + ".json"


def o(oid, name, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), comps=None, children=None, layer=None, tag=None,
      active=None):
    obj = {"id": oid, "name": name,
           "transform": {"localPosition": vec(pos), "localRotation": vec(rot), "localScale": vec(scale)},
           "components": comps or []}
    if children:
        obj["children"] = children
    if layer is not None:
        obj["layer"] = layer
    if tag:
        obj["tag"] = tag
    if active is not None:
        obj["active"] = active
    return obj


def mesh(mesh_path, material):
    return [{"type": "MeshFilter", "mesh": mesh_path}, {"type": "MeshRenderer", "materials": [m(material)]}]


def shape(oid, name, mesh_path, material, pos, scale, rot=(0, 0, 0), children=None):
    return o(oid, name, pos, rot, scale, mesh(mesh_path, material), children)


def burst(count, color_a, color_b, speed=(3, 6), size=(0.12, 0.26), life=(0.5, 1.0), gravity=0.6, shape_kind="Sphere",
          radius=0.3, angle=25, loop=False, rate=0, duration=0.6):
    p = {"type": "ParticleSystem", "materials": [PARTICLES], "playOnAwake": loop, "loop": loop,
         "duration": duration, "startLifetime": list(life), "startSpeed": list(speed), "startSize": list(size),
         "startColor": [color_a, color_b], "gravityModifier": gravity, "simulationSpace": "World",
         "maxParticles": max(60, count * 2 + int(rate * 2)), "rateOverTime": rate,
         "bursts": [{"time": 0, "count": count}] if count else [], "shape": shape_kind, "radius": radius}
    if shape_kind == "Cone":
        p["angle"] = angle
    return p


def feedback(clip, volume=0.7, ms=0, shake=False, gap=0.0):
    f = {"type": "HitFeedback", "volume": volume, "vibrateMilliseconds": ms}
    if gap:
        f["minGap"] = gap
    if clip:
        f["clip"] = SND + clip + ".json"
    if shake:
        f["lightShake"] = True
    return f


def blob(oid, size):
    return o(oid, "Shadow", (0, 0.02, 0),
             comps=[{"type": "BlobShadow", "materials": [SHADOW], "size": list(size), "opacity": 0.4}])


# ---- prefabs ----------------------------------------------------------------------

def giant_domino():
    """A domino taller than the runner: a big enough body tips it, and it tips the next one.
    A body too small for it meets its blocker and stays put."""
    w, h, d = 1.3, 2.6, 0.42
    pips = []
    # Two on the top half, five on the bottom, on both faces.
    spots = [(-0.3, 0.5), (0.3, 0.2)] + [(-0.32, -0.2), (0.32, -0.2), (0, -0.4), (-0.32, -0.6), (0.32, -0.6)]
    n = 0
    for face in (-1, 1):
        for (x, y) in spots:
            n += 1
            pips.append(shape(f"pip{n}", "Pip", CYL, "domino_pip", (x, h / 2 + y * h / 2 * 0.9, face * (d / 2 + 0.005)),
                              (0.22, 0.02, 0.22), rot=(90, 0, 0)))
        pips.append(shape(f"line{face + 1}", "Line", CUBE, "domino_line", (0, h / 2, face * (d / 2 + 0.005)),
                          (w * 0.86, 0.06, 0.02)))
    return [o("domino", "GiantDomino", layer=LAYER_OBSTACLE, comps=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 3, "angularDrag": 0.2},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, h / 2, 0], "size": [w, h, d]},
        {"type": "Interactable_GiantDomino", "body": "@domino/Rigidbody", "col": "@domino/BoxCollider",
         "playerBlocker": "@blocker/BoxCollider", "minSize": 0.5, "maxSize": 1.0, "extraForce": 150, "OnlyOnce": True,
         "forcePosition": "@top",
         "OnInteracted": [{"target": "@domino/HitFeedback", "method": "Play"}]},
        feedback("knock", 0.8)],
        children=[shape("body", "Body", CUBE, "domino", (0, h / 2, 0), (w, h, d))] + pips + [
            o("top", "ForcePoint", (0, h * 0.85, 0)),
            o("blocker", "Blocker", layer=LAYER_OBSTACLE,
              comps=[{"type": "BoxCollider", "center": [0, h / 2, -0.05], "size": [w + 0.1, h, d + 0.1]}])])]


def bowling_alley():
    """A lane with a giant ball at its head and ten pins at its foot: a body of at least 0.6
    rolls the ball, the pins fall and the last one down asks for the strike."""
    lane_len = 11.0
    pins, pin_ids = [], []
    rows = [(0.0,), (-0.28, 0.28), (-0.56, 0.0, 0.56), (-0.84, -0.28, 0.28, 0.84)]
    n = 0
    for i, row in enumerate(rows):
        for x in row:
            n += 1
            pid = f"pin{n}"
            pin_ids.append("@" + pid)
            pins.append(o(pid, "Pin", (x, 0, 8.6 + i * 0.5), layer=LAYER_OBSTACLE, comps=[
                {"type": "Rigidbody", "isKinematic": True, "mass": 0.4, "angularDrag": 0.3},
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.45, 0], "size": [0.34, 0.9, 0.34]},
                {"type": "Interactable_Neutral_BowlingPin", "body": f"@{pid}/Rigidbody", "col": f"@{pid}/BoxCollider",
                 "extraForce": 40, "OnlyOnce": True, "forcePosition": f"@{pid}top",
                 "interacted": [{"target": f"@{pid}/HitFeedback", "method": "Play"}]},
                feedback("clack", 0.5, ms=20)],
                children=[shape(f"{pid}b", "Belly", SPHERE, "pin", (0, 0.3, 0), (0.34, 0.5, 0.34)),
                          shape(f"{pid}n", "Neck", CYL, "pin", (0, 0.62, 0), (0.16, 0.14, 0.16)),
                          shape(f"{pid}h", "Head", SPHERE, "pin", (0, 0.8, 0), (0.2, 0.22, 0.2)),
                          shape(f"{pid}s", "Band", CYL, "pin_band", (0, 0.62, 0), (0.17, 0.03, 0.17)),
                          o(f"{pid}top", "ForcePoint", (0, 0.7, 0))]))
    holes = [shape(f"hole{i}", "Hole", SPHERE, "hole", p, (0.14, 0.14, 0.14))
             for i, p in enumerate([(-0.12, 0.36, -0.26), (0.12, 0.36, -0.26), (0, 0.2, -0.37)])]
    ball = o("ball", "BowlingBall", (0, 0.5, 1.6), layer=LAYER_OBSTACLE, comps=[
        {"type": "Rigidbody", "isKinematic": True, "mass": 8, "angularDrag": 0.1},
        {"type": "SphereCollider", "radius": 0.5},
        {"type": "Interactable_BowlingBall", "body": "@ball/Rigidbody", "col": "@ball/SphereCollider",
         "minSize": 0.6, "maxSize": 1.0, "extraForce": 160, "OnlyOnce": False,
         "interacted": [{"target": "@ball/HitFeedback", "method": "Play"}]},
        feedback("roll", 0.5, ms=15, gap=1.0)],
        children=[shape("ballBody", "Ball", SPHERE, "bowling_ball", (0, 0, 0), (1, 1, 1), children=holes)])
    arrows = [shape(f"arrow{i}", "Arrow", CUBE, "lane_arrow", (x, 0.03, 4.8 + abs(x) * 0.8), (0.12, 0.01, 0.5),
                    rot=(0, 0, 0)) for i, x in enumerate((-0.6, 0, 0.6))]
    return [o("alley", "BowlingAlley", comps=[
        {"type": "BowlingPinManager", "pins": pin_ids,
         "OnStrike": [{"target": "@confetti/ParticleSystem", "method": "Play"},
                      {"target": "@alley/HitFeedback", "method": "Play"}]},
        feedback("cheer", 0.8, ms=60, shake=True)],
        children=[shape("lane", "Lane", CUBE, "lane", (0, 0.01, lane_len / 2), (2.3, 0.02, lane_len)),
                  shape("gutterL", "Gutter", CUBE, "gutter", (-1.3, 0.015, lane_len / 2), (0.3, 0.03, lane_len)),
                  shape("gutterR", "Gutter", CUBE, "gutter", (1.3, 0.015, lane_len / 2), (0.3, 0.03, lane_len)),
                  ball] + arrows + pins + [
            # The pit curtain stops the ball and the pins; it is on the ragdoll layer, which the
            # player passes through.
            o("curtain", "PitCurtain", (0, 0, lane_len + 0.4), layer=9,
              comps=[{"type": "BoxCollider", "center": [0, 0.6, 0], "size": [2.9, 1.2, 0.4]}],
              children=[shape("curtainCloth", "Cushion", CUBE, "curtain", (0, 0.35, 0), (2.9, 0.7, 0.3))]),
            o("confetti", "StrikeConfetti", (0, 1.2, 9.4), rot=(-90, 0, 0),
              comps=[burst(160, [1, 0.85, 0.3, 1], [0.6, 0.4, 1, 1], speed=(5, 9), life=(1.2, 2.0), gravity=0.5,
                           shape_kind="Cone", angle=35, duration=1.0)])])]


def football():
    """A ball on a pitch and a goal at its end: run the ball into the goal."""
    patches = []
    for i, p in enumerate([(0, 0.5, 0), (0, -0.5, 0), (0.5, 0, 0), (-0.5, 0, 0), (0, 0, 0.5), (0, 0, -0.5)]):
        patches.append(shape(f"patch{i}", "Patch", SPHERE, "football_patch", vec([c * 0.82 for c in p]),
                             (0.32, 0.32, 0.32)))
    ball = o("football", "Football", (0, 0.38, 1.5), layer=LAYER_OBSTACLE, comps=[
        {"type": "Rigidbody", "mass": 0.45, "drag": 0.4, "angularDrag": 0.4},
        {"type": "SphereCollider", "radius": 0.38},
        {"type": "Props_Ball", "myBody": "@football/Rigidbody", "ImpulseForce": 2.2, "NormalForce": 4,
         "OnKicked": [{"target": "@football/HitFeedback", "method": "Play"}]},
        feedback("kick", 0.7, ms=25, gap=0.3)],
        children=[shape("footballBody", "Ball", SPHERE, "football", (0, 0, 0), (0.76, 0.76, 0.76), children=patches)])
    goal_z, half, height = 9.0, 1.7, 2.3
    frame = [shape("postL", "Post", CYL, "goal_post", (-half, height / 2, goal_z), (0.16, height / 2, 0.16)),
             shape("postR", "Post", CYL, "goal_post", (half, height / 2, goal_z), (0.16, height / 2, 0.16)),
             shape("bar", "Crossbar", CYL, "goal_post", (0, height, goal_z), (0.16, half, 0.16), rot=(0, 0, 90)),
             shape("netL", "Net", CUBE, "net", (-half, height / 2, goal_z + 0.8), (0.04, height, 1.6)),
             shape("netR", "Net", CUBE, "net", (half, height / 2, goal_z + 0.8), (0.04, height, 1.6)),
             shape("netTop", "Net", CUBE, "net", (0, height, goal_z + 0.8), (half * 2, 0.04, 1.6))]
    lines = [shape("pitchLine", "Line", CUBE, "pitch_line", (0, 0.025, goal_z - 0.02), (half * 2, 0.01, 0.1)),
             shape("spot", "Spot", CYL, "pitch_line", (0, 0.025, 1.5), (0.3, 0.005, 0.3))]
    return [o("pitch", "FootballGoal", children=[
        shape("pitchFloor", "Pitch", CUBE, "pitch", (0, 0.01, goal_z / 2 + 0.5), (3.9, 0.02, goal_z + 1)),
        ball, o("ballPoint", "BallPoint", (0, 0.38, 1.5))] + lines + frame + [
        o("goal", "Goal", (0, height / 2, goal_z + 0.9), layer=15, comps=[
            {"type": "BoxCollider", "isTrigger": True, "size": [half * 2 - 0.2, height, 1.4]},
            {"type": "Props_Goal", "Ball": "@football/Props_Ball", "BallPoint": "@ballPoint",
             "particle": "@goalConfetti/ParticleSystem",
             "OnScored": [{"target": "@goal/HitFeedback", "method": "Play"}]},
            feedback("cheer", 0.8, ms=60, shake=True)]),
        o("goalConfetti", "GoalConfetti", (0, height + 0.2, goal_z), rot=(-90, 0, 0),
          comps=[burst(160, [1, 1, 1, 1], [0.4, 0.9, 0.5, 1], speed=(5, 9), life=(1.2, 2.0), gravity=0.5,
                       shape_kind="Cone", angle=40, duration=1.0)])])]


NOTES = ["C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5"]


def piano_bridge():
    """A keyboard laid across a gap: each key the runner steps on plays its note; the tune
    lifts the gate at the far end."""
    key_depth, width = 0.9, 3.6
    keys, blacks = [], []
    for i, note in enumerate(NOTES):
        kid = f"key{i}"
        z = i * key_depth + key_depth / 2
        keys.append(o(kid, "Key_" + note, (0, -0.15, z), layer=0, comps=[
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "BoxCollider", "size": [width, 0.3, key_depth - 0.06]},
            {"type": "Piano_Key", "piano": "@piano/Piano", "Clip": f"{SND}piano_{note}.json",
             "PressedRotation": [4, 0, 0], "lerper": {"Timer": {"duration": 0.08}}}],
            children=[shape(kid + "v", "Top", CUBE, "key_white", (0, 0, 0), (width, 0.3, key_depth - 0.06)),
                      shape(kid + "s", "Seam", CUBE, "key_seam", (0, 0.151, key_depth / 2 - 0.05), (width, 0.01, 0.05))]))
        if i < len(NOTES) - 1 and note[0] not in "EB":
            blacks.append(shape(f"black{i}", "BlackKey", CUBE, "key_black", (-width / 2 + 0.55, 0.08, z + key_depth / 2),
                                (1.1, 0.18, 0.45)))
    length = key_depth * len(NOTES)
    gate_z = length + 0.7
    return [o("piano", "PianoBridge", comps=[
        {"type": "Piano", "source": "@piano/AudioSource", "notes": "@notes/ParticleSystem", "Block": "@gate",
         "TimeToRemoveBlock": 6, "OnNote": [{"target": "@piano/HitFeedback", "method": "Play"}],
         "OnBlockRemoved": [{"target": "@gateBurst/ParticleSystem", "method": "Play"},
                            {"target": "@gateBurst/HitFeedback", "method": "Play"}]},
        {"type": "AudioSource", "playOnAwake": False},
        feedback(None, ms=20)],
        children=keys + blacks + [
            shape("cheekL", "Cheek", CUBE, "piano_wood", (-width / 2 - 0.15, -0.05, length / 2), (0.3, 0.5, length + 0.2)),
            shape("cheekR", "Cheek", CUBE, "piano_wood", (width / 2 + 0.15, -0.05, length / 2), (0.3, 0.5, length + 0.2)),
            o("notes", "Notes", (0, 0.2, 0),
              comps=[burst(14, [1, 0.45, 0.75, 1], [0.45, 0.7, 1, 1], speed=(1.5, 3), size=(0.16, 0.3),
                           life=(0.8, 1.3), gravity=-0.3, shape_kind="Cone", angle=30, duration=0.3)]),
            o("gate", "Gate", (0, 0, gate_z), layer=12, comps=[{"type": "BoxCollider", "center": [0, 1.5, 0],
                                                                "size": [width + 0.6, 3, 0.4]}],
              children=[shape("gateGlow", "Glow", CUBE, "gate_glow", (0, 1.5, 0), (width + 0.6, 3, 0.3))] +
              [shape(f"gateBar{i}", "Bar", CYL, "key_black", (x, 1.5, 0), (0.16, 1.5, 0.16))
               for i, x in enumerate((-1.5, -0.75, 0, 0.75, 1.5))] +
              [shape("gateNote", "Note", SPHERE, "key_white", (0, 2.2, -0.2), (0.55, 0.4, 0.1)),
               shape("gateStem", "Stem", CUBE, "key_white", (0.24, 2.65, -0.2), (0.08, 0.9, 0.08))]),
            o("gateBurst", "GateBurst", (0, 1.5, gate_z),
              comps=[burst(90, [1, 0.5, 0.8, 1], [1, 1, 1, 1], speed=(3, 6), life=(0.6, 1.1), gravity=0.3),
                     feedback("unlock", 0.8, ms=40)])])]


def sleeping_rat():
    """A rat asleep beside the way. The fourth noise wakes it and it scurries off along its
    route and out of sight."""
    route = [(0, 0, 0), (-0.8, 0, 1.5), (-2.6, 0, 2.2), (-5.0, 0, 2.6)]
    points = []
    for i, p in enumerate(route):
        prev = route[max(0, i - 1)]
        nxt = route[min(len(route) - 1, i + 1)]
        t = [(nxt[k] - prev[k]) / 3.0 for k in range(3)]
        points.append({"position": vec(p), "handle1": vec([-c * 0.5 for c in t]), "handle2": vec([c * 0.5 for c in t])})
    rat_body = [
        shape("ratBody", "Body", SPHERE, "rat_fur", (0, 0.28, 0), (0.5, 0.45, 0.8)),
        shape("ratHead", "Head", SPHERE, "rat_fur", (0, 0.3, 0.45), (0.34, 0.32, 0.42)),
        shape("ratNose", "Nose", SPHERE, "rat_pink", (0, 0.3, 0.67), (0.08, 0.08, 0.08)),
        shape("earL", "Ear", SPHERE, "rat_pink", (-0.14, 0.5, 0.38), (0.18, 0.2, 0.05)),
        shape("earR", "Ear", SPHERE, "rat_pink", (0.14, 0.5, 0.38), (0.18, 0.2, 0.05)),
        shape("eyeL", "Eye", SPHERE, "rat_eye", (-0.1, 0.36, 0.6), (0.06, 0.02, 0.04)),
        shape("eyeR", "Eye", SPHERE, "rat_eye", (0.1, 0.36, 0.6), (0.06, 0.02, 0.04)),
        shape("tail", "Tail", CYL, "rat_pink", (0, 0.12, -0.75), (0.05, 0.4, 0.05), rot=(80, 0, 0)),
        blob("ratShadow", (0.9, 1.2))]
    return [o("ratRoot", "SleepingRat", children=[
        o("route", "Route", comps=[{"type": "BezierSpline", "points": points},
                                   {"type": "SplineCursor", "spline": "@route/BezierSpline", "autoAdvance": True,
                                    "speed": 0, "followers": ["@pathPoint"]}]),
        o("pathPoint", "PathPoint"),
        o("rat", "Rat", rot=(0, 70, 0), comps=[
            {"type": "Rat", "path": "@route/SplineCursor", "PathPoint": "@pathPoint",
             "sleepParticle": "@zzz/ParticleSystem", "scareParticle": "@scare/ParticleSystem",
             "OnRun": [{"target": "@rat/HitFeedback", "method": "Play"}]},
            feedback("squeak", 0.7, ms=30)], children=rat_body),
        o("zzz", "Sleep", (0, 0.8, 0.3),
          comps=[burst(0, [0.55, 0.7, 1, 1], [1, 1, 1, 1], speed=(0.3, 0.6), size=(0.1, 0.2), life=(1.2, 1.8),
                       gravity=-0.15, shape_kind="Cone", angle=15, loop=True, rate=3, duration=2)]),
        o("scare", "Scare", (0, 0.6, 0.3),
          comps=[burst(40, [1, 0.9, 0.4, 1], [1, 1, 1, 1], speed=(2, 4), life=(0.4, 0.7), gravity=0.2)])])]


def fan_lift(length=6.0):
    """Fans in a gap: their column of air lifts the runner up and carries it across. The
    column runs a metre past the gap at each end so the lift starts before the edge."""
    fans = []
    count = int(length // 2.5)
    for i in range(count):
        z = -length / 2 + (i + 0.5) * length / count
        fid = f"fan{i}"
        fans.append(o(fid, "Fan", (0, -1.4, z), children=[
            shape(fid + "h", "Housing", CYL, "fan_housing", (0, 0, 0), (2.4, 0.2, 2.4)),
            shape(fid + "g", "Grille", CYL, "fan_blade", (0, 0.22, 0), (0.5, 0.04, 0.5)),
            o(fid + "r", "Rotor", (0, 0.25, 0), comps=[{"type": "RotateObject", "Speed": [0, 720, 0]}],
              children=[shape(f"{fid}b{j}", "Blade", CUBE, "fan_blade", (0, 0, 0), (2.0, 0.04, 0.32), rot=(8, j * 60, 0))
                        for j in range(3)]),
            o(fid + "w", "Wind", (0, 0.3, 0), rot=(-90, 0, 0),
              comps=[burst(0, [0.85, 0.95, 1, 0.9], [1, 1, 1, 0.6], speed=(5, 7), size=(0.08, 0.16),
                           life=(0.6, 0.9), gravity=0, shape_kind="Cone", angle=8, loop=True, rate=30, duration=1)])]))
    return [o("fanLift", "FanLift", layer=15, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [3.8, 5.0, length + 2.0]},
        {"type": "Fan", "UpForce": 300, "DownForce": -150, "UpPoint": "@upPoint", "DownPoint": "@downPoint"}],
        children=fans + [o("upPoint", "UpPoint", (0, 1.7, 0)), o("downPoint", "DownPoint", (0, 1.0, 0)),
                         shape("column", "AirColumn", CUBE, "wind", (0, 0.8, 0), (3.4, 4.4, length))])]


def pillar():
    """A column a runner of the right size, heading at it, tips over; it falls the way the
    runner goes and bursts into chunks near the ground."""
    h = 3.2
    chunks, chunk_ids = [], []
    for i in range(6):
        cid = f"chunk{i}"
        chunk_ids.append(f"@{cid}/Rigidbody")
        chunks.append(o(cid, "Chunk", (((i % 2) - 0.5) * 0.4, 0.4 + (i // 2) * 1.1, 0), (0, i * 37, 0),
                        (0.45, 0.45, 0.45), layer=9,
                        comps=mesh(CUBE, "pillar") + [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 0.4}]))
    # The chunks wait inside the pivot, along the shaft, so they burst from where it lies.
    return [o("pillarRoot", "FallingPillar", children=[
        o("pillar", "Pillar", layer=LAYER_OBSTACLE, tag="Pillar", comps=[
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "BoxCollider", "center": [0, h / 2, 0], "size": [0.9, h, 0.9]},
            {"type": "Interactable_Pillar", "body": "@pillar/Rigidbody", "col": "@pillar/BoxCollider",
             "minSize": 0.6, "maxSize": 1.0, "pivot": "@pivot", "fallAxis": "zAxis", "minAngle": 60,
             "fallLerp": {"From": [0, 0, 0], "To": [85, 0, 0], "Timer": {"duration": 0.8},
                          "Curve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                                             {"time": 1, "value": 1, "inTangent": 2.5, "outTangent": 2.5}]}},
             "BreakableParent": "@pieces", "OriginalObject": "@shaftGroup", "BreakableParts": chunk_ids,
             "Effect": "@dust/ParticleSystem", "ExplosionRadius": 3, "ForceMultiplier": 6, "UpwardModifier": 1}],
          children=[o("pivot", "Pivot", children=[
              o("shaftGroup", "Column", children=[
                  shape("shaft", "Shaft", CYL, "pillar", (0, h / 2, 0), (0.8, h / 2, 0.8)),
                  shape("base", "Base", CUBE, "pillar_band", (0, 0.12, 0), (1.0, 0.24, 1.0)),
                  shape("capital", "Capital", CUBE, "pillar_band", (0, h - 0.12, 0), (1.0, 0.24, 1.0))]),
              o("pieces", "Pieces", active=False, children=chunks)])]),
        o("dust", "Dust", (0, 0.4, 0),
          comps=[burst(60, [0.95, 0.9, 0.82, 1], [0.8, 0.72, 0.6, 1], speed=(1.5, 4), size=(0.2, 0.45),
                       life=(0.6, 1.2), gravity=0.1, radius=2.0)])])]


def praise(word, color):
    """A praise word for the level canvas: grows in, holds, shrinks away (Feedback)."""
    return [{"id": "praise", "name": "Praise_" + word, "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
         "anchoredPosition": [0, 420], "sizeDelta": [900, 240]},
        {"type": "Feedback", "MyTransform": "@praise", "isRandom": False, "Speed": 4, "WaitTime": 0.9,
         "ScaleCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 3},
                                 {"time": 0.7, "value": 1.15, "inTangent": 0, "outTangent": 0},
                                 {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]},
        "ScaleDownCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1},
                                     {"time": 1, "value": 1, "inTangent": 1, "outTangent": 0}]}}],
        "transform": {"localScale": [0, 0, 1]},
        "children": [{"id": "word", "name": "Word", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
             "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
            {"type": "Text", "text": word, "fontSize": 170, "color": color, "alignment": "MiddleCenter",
             "raycastTarget": False, "horizontalOverflow": "Overflow"},
            {"type": "Outline", "effectColor": [1, 1, 1, 1], "effectDistance": [6, -6]},
            {"type": "Shadow", "effectColor": [0.17, 0.18, 0.4, 0.5], "effectDistance": [0, -14]}]}]}]


def main():
    for name, mat in MATERIALS.items():
        write(f"{MAT}{name}.json", mat)
    for name, clip in SOUNDS.items():
        write(f"{SND}{name}.json", clip, indent=2)
    prefabs = {"GiantDomino": giant_domino(), "BowlingAlley": bowling_alley(), "FootballGoal": football(),
               "PianoBridge": piano_bridge(), "SleepingRat": sleeping_rat(), "FanLift": fan_lift(),
               "FallingPillar": pillar()}
    for name, data in prefabs.items():
        write(f"prefabs/interactables/{name}.json", data)
    write("prefabs/ui/effects/praise_strike.json", praise("STRIKE!", "#FF5C8A"))
    write("prefabs/ui/effects/praise_goal.json", praise("GOAL!", "#2EC4B6"))
    # The general praise of the finish line.
    write("prefabs/ui/effects/praise_great.json", praise("GREAT!", "#FF7A3D"))


if __name__ == "__main__":
    main()
