#!/usr/bin/env python3
"""Writes the set pieces: content/prefabs/setpieces/<Name>.json (hamster wheel, hamster
ball, cannon, rideable cat, pet), their materials and the cannon's and the cats' animators
under content/assets/setpieces/. Each prefab's root stands on the runway's centre line;
the pieces the level moves (the ball's exit zone, the cannon's landing, the cat's
dismount zone) are children with ids the level overrides. Bright, chunky shapes with a
floating hint arrow over each entry: they read on a phone screen from the run camera.
Run from the repository root; the generated files are committed."""
import math

from contentgen import CAPSULE, CUBE, CYL, LAYER_TRIGGER, PARTICLE, SHADOW, SPHERE, clear_shell, lit, mesh_shape, obj, r, rect_transform, vec, write

LAYER_PLAYER = 8
LAYER_WALL = 12


def m(name):
    return f"assets/setpieces/{name}.json"


def unlit(color):
    return {"type": "Material", "shader": "Unlit", "colors": {"_Color": color}}


MATERIALS = {
    "wheel_rim": lit("#FF8A3D", gloss=0.45),
    "wheel_spoke": lit("#FFD166", gloss=0.4),
    "wheel_stand": lit("#5B6CFF", gloss=0.3),
    "wheel_electric": unlit([0.55, 0.95, 1.0, 1]),
    "bar_empty": lit("#3A3F58", gloss=0.2),
    "bar_fill": unlit([1.0, 0.85, 0.25, 1]),
    "bar_active": unlit([0.45, 1.0, 0.55, 1]),
    "bar_back": lit("#22263A", gloss=0.1),
    "hint": unlit([1.0, 0.92, 0.3, 1]),
    "gate": lit("#7FE0C8", gloss=0.35),
    "gate_frame": lit("#FFFFFF", gloss=0.3),
    "ball_shell": clear_shell((0.7, 0.9, 1.0, 0.38), 0.95, 1.4),
    "ball_dot": lit("#FF5C8A", gloss=0.6),
    "ball_pad": lit("#FFFFFF", gloss=0.2),
    "canon_body": lit("#3C3F63", rim=(0.8, 0.85, 1, 0.35), gloss=0.6),
    "canon_band": lit("#FFC83D", gloss=0.7),
    "canon_wheel": lit("#B5523B", gloss=0.2),
    "target_red": lit("#FF4D6D", gloss=0.2),
    "target_white": lit("#FFFFFF", gloss=0.2),
    "cat_fur": lit("#FFB36B", rim=(1, 0.95, 0.85, 0.35), gloss=0.15),
    "cat_belly": lit("#FFF1E0", gloss=0.1),
    "cat_dark": lit("#2B2233", gloss=0.8),
    "cat_pink": lit("#FF8FA3", gloss=0.2),
    "cat_saddle": lit("#E63964", gloss=0.4),
    "pet_fur": lit("#9AD0FF", rim=(1, 1, 1, 0.35), gloss=0.15),
}


def write_materials():
    for name, mat in MATERIALS.items():
        write(f"assets/setpieces/{name}.json", mat)


# ---- objects ------------------------------------------------------------------


def shape(oid, name, mesh, mat, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), collider=None, **extra):
    return mesh_shape(oid, name, mesh, m(mat) if "/" not in mat else mat, pos, rot, scale,
                      [collider] if collider else [], **extra)


def zone(oid, name, pos, size, target, method, children=None):
    """A trigger box whose contacts go to `target`'s `method` (a Collider entry point)."""
    return obj(oid, name, pos, comps=[
        {"type": "BoxCollider", "isTrigger": True, "size": vec(size)},
        {"type": "TriggerRelay", "OnEnter": [{"target": target, "method": method}]}], children=children,
        layer=LAYER_TRIGGER)


def hint_arrow(oid, pos, scale=1.0):
    """A turning arrow pointing down at where to go."""
    return obj(oid, "Hint", pos, scale=(scale, scale, scale), comps=[{"type": "RotateObject", "Speed": [0, 140, 0]}],
               children=[
        shape(oid + "_l", "ArrowL", CUBE, "hint", (-0.16, 0.12, 0), (0, 0, 45), (0.14, 0.5, 0.14)),
        shape(oid + "_r", "ArrowR", CUBE, "hint", (0.16, 0.12, 0), (0, 0, -45), (0.14, 0.5, 0.14)),
        shape(oid + "_s", "Stem", CUBE, "hint", (0, 0.55, 0), (0, 0, 0), (0.14, 0.6, 0.14))])


def burst(oid, name, pos, colors, count=40, speed=(3, 7), size=(0.12, 0.3), life=(0.4, 0.9), active=False,
          loop=False, rate=0, shape_kind="Sphere", radius=0.4, gravity=0.5):
    ps = {"type": "ParticleSystem", "materials": [PARTICLE], "playOnAwake": not loop, "loop": loop,
          "duration": 0.6 if not loop else 1.0, "startLifetime": list(life), "startSpeed": list(speed),
          "startSize": list(size), "startColor": colors, "gravityModifier": gravity,
          "simulationSpace": "World", "maxParticles": 200, "rateOverTime": rate,
          "bursts": [] if loop else [{"time": 0, "count": count}], "shape": shape_kind, "radius": radius}
    o = obj(oid, name, pos, comps=[ps])
    if not active:
        o["active"] = False
    return o


# ---- animations ---------------------------------------------------------------


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[r(a), r(b)] for a, b in keys], "tangents": "linear"}


def write_animations():
    # The cannon: a still idle, and a shot with a recoil of the barrel; the event fires it.
    write(m("canon_idle"), {"type": "AnimationClip", "length": 1.0, "loop": True,
                            "curves": [curve("Pivot/Barrel", "localPosition.z", [(0, 0.2), (1, 0.2)])]})
    write(m("canon_shoot"), {"type": "AnimationClip", "length": 0.6, "loop": False,
                             "curves": [curve("Pivot/Barrel", "localPosition.z", [(0, 0.2), (0.08, -0.25), (0.6, 0.2)]),
                                        curve("Pivot/Barrel", "localScale.x", [(0, 1), (0.08, 1.15), (0.3, 1)]),
                                        curve("Pivot/Barrel", "localScale.z", [(0, 1), (0.08, 1.15), (0.3, 1)])],
                             "events": [{"time": 0.08, "function": "Shoot", "int": 0}]})
    write(m("canon_controller"), {
        "type": "AnimatorController", "parameters": [{"name": "Shoot", "type": "trigger"}],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "motion": m("canon_idle"), "transitions": []},
            {"name": "Shoot", "motion": m("canon_shoot"),
             "transitions": [{"to": "Idle", "conditions": [], "duration": 0.1, "hasExitTime": True, "exitTime": 0.95}]}],
            "anyStateTransitions": [{"to": "Shoot", "conditions": [{"parameter": "Shoot"}], "duration": 0.02}]}]})
    # Cats (the rideable one and the pet share the body): a tail wag, and a trot.
    legs = {"LegFL": 0, "LegBR": 0, "LegFR": 1, "LegBL": 1}
    walk = [curve(leg, "localEulerAngles.x", [(0, 28 if ph == 0 else -28), (0.25, -28 if ph == 0 else 28),
                                               (0.5, 28 if ph == 0 else -28)]) for leg, ph in legs.items()]
    walk.append(curve("Body", "localPosition.y", [(0, 0.75), (0.125, 0.8), (0.25, 0.75), (0.375, 0.8), (0.5, 0.75)]))
    walk.append(curve("Tail", "localEulerAngles.z", [(0, -12), (0.25, 12), (0.5, -12)]))
    write(m("cat_walk"), {"type": "AnimationClip", "length": 0.5, "loop": True, "curves": walk})
    idle = [curve(leg, "localEulerAngles.x", [(0, 0), (1.6, 0)]) for leg in legs]
    idle.append(curve("Body", "localPosition.y", [(0, 0.75), (0.8, 0.73), (1.6, 0.75)]))
    idle.append(curve("Tail", "localEulerAngles.z", [(0, -25), (0.8, 25), (1.6, -25)]))
    write(m("cat_idle"), {"type": "AnimationClip", "length": 1.6, "loop": True, "curves": idle})
    write(m("cat_controller"), {
        "type": "AnimatorController",
        "parameters": [{"name": "Speed", "type": "float", "default": 0}, {"name": "Ride", "type": "bool", "default": False}],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": [
            {"name": "Idle", "motion": m("cat_idle"), "transitions": [
                {"to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}], "duration": 0.15}]},
            {"name": "Walk", "motion": m("cat_walk"), "transitions": [
                {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}], "duration": 0.2}]}]}]})


# ---- the hamster wheel ----------------------------------------------------------

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5)):
    return rect_transform(anchor, anchor, pos, size)


def tap_hint():
    """The blinking "TAP!" over the lower screen while the wheel wants taps (a canvas of its
    own, hidden until the wheel is taken)."""
    label = lambda oid, text, size, color, y: {
        "id": oid, "name": oid.capitalize(),
        "components": [rect((0, y), (900, 220)),
                       {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": "MiddleCenter",
                        "raycastTarget": False},
                       {"type": "Outline", "effectColor": "#1B2A5AB0", "effectDistance": [5, -5]}]}
    ring = {"id": "tapRing", "name": "Ring", "components": [
        rect((0, -40), (260, 260)),
        {"type": "Image", "color": "#FFFFFFC0", "sprite": "prefabs/ui/sprites/circle.json", "raycastTarget": False}]}
    blink = {"id": "tapBlink", "name": "Blink", "active": False,
             "components": [rect((0, 400), (900, 600), anchor=(0.5, 0))],
             "children": [ring, label("tap", "TAP!", 150, "#FFD23F", 190), label("tap2", "TAP!", 120, "#FFFFFF", 190)]}
    return {"id": "tapHint", "name": "TapHint",
            "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
                           {"type": "Canvas", "sortingOrder": 6},
                           {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
                           {"type": "FTUE_OnOff", "FTUEObject": "@tapBlink", "image": "@tapRing/Image",
                            "OnSprite": "prefabs/ui/sprites/circle.json", "OffSprite": "prefabs/ui/sprites/rounded.json",
                            "Tap": "@tap", "Tap2": "@tap2", "SkipFrames": 10}],
            "children": [blink]}



WHEEL_X = -0.9   # the wheel stands on the left half of the runway
WHEEL_R = 1.3
WHEEL_Y = 1.38


def hamster_wheel():
    rim = []
    n = 18
    seg = 2 * math.pi * WHEEL_R / n * 1.08
    for i in range(n):
        a = 2 * math.pi * i / n
        rim.append(shape(f"rim{i}", "Rim", CUBE, "wheel_rim", (WHEEL_R * math.cos(a), WHEEL_R * math.sin(a), 0),
                         (0, 0, math.degrees(a) + 90), (seg, 0.12, 0.9)))
        if i % 3 == 0:  # rungs across the running surface
            rim.append(shape(f"rung{i}", "Rung", CUBE, "wheel_spoke",
                             ((WHEEL_R - 0.08) * math.cos(a), (WHEEL_R - 0.08) * math.sin(a), 0),
                             (0, 0, math.degrees(a) + 90), (0.08, 0.06, 0.92)))
    for k in range(4):  # spokes on the far side
        rim.append(shape(f"spoke{k}", "Spoke", CUBE, "wheel_spoke", (0, 0, -0.45), (0, 0, k * 45), (2 * WHEEL_R, 0.09, 0.07)))
    rim.append(shape("hub", "Hub", CYL, "wheel_stand", (0, 0, -0.45), (90, 0, 0), (0.35, 0.08, 0.35)))
    drum = obj("drum", "Drum", (WHEEL_X, WHEEL_Y, 0), (0, 90, 0), children=rim)

    glow = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        glow.append(shape(f"spark{i}", "Glow", CUBE, "wheel_electric",
                          (0, WHEEL_Y + (WHEEL_R + 0.16) * math.sin(a), (WHEEL_R + 0.16) * math.cos(a)),
                          (math.degrees(-a), 0, 0), (0.95, 0.07, 0.3)))
    electric = obj("electric", "Electric", (WHEEL_X, 0, 0), children=glow, active=False)
    sparks = burst("sparks", "Sparks", (WHEEL_X, WHEEL_Y, 0), [[0.6, 1.0, 1.0, 1], [1.0, 1.0, 0.6, 1]],
                   speed=(2, 5), size=(0.06, 0.16), life=(0.2, 0.5), active=True, loop=True, rate=60,
                   radius=WHEEL_R, gravity=0.2)

    stand = [shape("base", "Base", CUBE, "wheel_stand", (WHEEL_X, 0.08, 0), scale=(1.5, 0.16, 2.9),
                   collider={"type": "BoxCollider"}, layer=LAYER_WALL)]
    for side in (-1, 1):
        x = WHEEL_X + side * 0.56
        for dz in (-1, 1):
            stand.append(shape(f"leg{side}{dz}", "Leg", CUBE, "wheel_stand", (x, 0.72, dz * 0.38), (dz * 22, 0, 0),
                               (0.08, 1.5, 0.1)))
    # The axle stub on the far side only: the runner's side of the drum stays open.
    stand.append(shape("axle", "Axle", CYL, "wheel_stand", (WHEEL_X - 0.6, WHEEL_Y, 0), (0, 0, 90), (0.2, 0.12, 0.2)))

    # The door across the runway ahead, and the charge bar on its lintel facing the player.
    gate = shape("gate", "Gate", CUBE, "gate", (0, 1.45, 0), scale=(4.0, 2.9, 0.25), collider={"type": "BoxCollider"},
                 layer=LAYER_WALL)
    gate["components"] += [{"type": "Manipulator", "LifeTime": 1.0},
                           {"type": "M_MoveTwoVector3OL", "space": "Self", "StartFromCurrent": True,
                            "To": [0, -1.55, 0], "StopAt": 1}]
    gate["children"] = [shape("stripe", "Stripe", CUBE, "gate_frame", (0, 0.18, -0.55), scale=(0.9, 0.06, 0.2))]
    door = [gate]
    for side in (-1, 1):
        door.append(shape(f"post{side}", "Post", CUBE, "gate_frame", (side * 2.25, 1.7, 0), scale=(0.5, 3.4, 0.5),
                          collider={"type": "BoxCollider"}, layer=LAYER_WALL))
    door.append(shape("lintel", "Lintel", CUBE, "gate_frame", (0, 3.55, 0), scale=(5.0, 0.5, 0.5)))
    segments = []
    for i in range(6):
        segments.append(shape(f"seg{i}", "Segment", CUBE, "bar_empty", (-1.3 + i * 0.52, 0, -0.05), scale=(0.44, 0.3, 0.06)))
    bar = obj("bar", "ChargeBar", (0, 3.55, -0.28), children=[
        shape("barBack", "Back", CUBE, "bar_back", (0, 0, 0.02), scale=(3.3, 0.46, 0.04))] + segments,
        comps=[{"type": "HamsterWheel_Filler", "fillers": [f"@seg{i}/MeshRenderer" for i in range(6)],
                "fillMaterial": m("bar_fill"), "emptyMaterial": m("bar_empty"), "activeMaterial": m("bar_active")}])
    door.append(bar)
    door_obj = obj("door", "Door", (0, 0, 3.0), children=door)

    children = [drum, electric, sparks] + stand + [
        door_obj,
        obj("seat", "Seat", (WHEEL_X, 0.12, 0)),
        obj("mid", "Mid", (-0.6, 3.0, 0.5)),
        obj("exit", "Exit", (0, 0.02, 1.7)),
        obj("camPoint", "CameraPoint", (3.0, 4.6, -7.6), (17, -21, 0)),
        zone("zone", "Zone", (WHEEL_X, 1, -1.9), (1.8, 2, 1.0), "@wheelset/HamsterWheel", "TriggerRelayEnter"),
        hint_arrow("hint", (WHEEL_X, 3.2, -1.9)),
        tap_hint(),
        obj("wheelShadow", "Shadow", (WHEEL_X, 0.17, 0),
            comps=[{"type": "BlobShadow", "materials": [SHADOW], "size": [2.0, 3.0], "opacity": 0.35}])]
    root = obj("wheelset", "HamsterWheel", comps=[{
        "type": "HamsterWheel", "wheel": "@drum", "CameraPoint": "@camPoint", "midPos": "@mid", "playerPos": "@seat",
        "exitPos": "@exit", "filler": "@bar/HamsterWheel_Filler", "doorOpen": "@gate/Manipulator",
        "effectInteract": "@hint", "electricEffect": "@electric", "electricParticle": "@sparks/ParticleSystem",
        "timeInWheel": 1.0, "maxSize": 0.6}], children=children)
    # The sparks only fly while the wheel turns fast: they start stopped.
    sparks["components"][0]["playOnAwake"] = False
    return [root]


# ---- the hamster ball ---------------------------------------------------------------

def hamster_ball():
    dots = []
    for i, (x, y, z) in enumerate([(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1),
                                   (0.7, 0.7, 0), (-0.7, -0.7, 0), (0, 0.7, 0.7), (0, -0.7, -0.7)]):
        dots.append(shape(f"dot{i}", "Dot", SPHERE, "ball_dot", (0.49 * x, 0.49 * y, 0.49 * z), scale=(0.1, 0.1, 0.1)))
    ball = obj("ball", "Ball", (0, 1.2, 0), scale=(2.4, 2.4, 2.4), comps=[
        {"type": "HamsterBall", "ball": "@ball/Rigidbody", "playerPos": "@ballSeat", "col": "@ball/SphereCollider",
         "puffEffect": "@puff", "enterCollider": "@enter", "exitCollider": "@exit",
         "minScale": [2.1, 2.1, 2.1], "maxScale": [2.7, 2.7, 2.7], "minSize": 0.0, "maxSize": 0.7},
        {"type": "Rigidbody", "isKinematic": True, "mass": 2.0, "drag": 0.6, "angularDrag": 1.5},
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.5}],
        children=[shape("shell", "Shell", SPHERE, "ball_shell", scale=(0.99, 0.99, 0.99))] + dots + [
            obj("ballSeat", "Seat", (0, -0.44, 0)),
            zone("enter", "EnterZone", (0, 0, 0), (1.3, 0.9, 1.3), "@ball/HamsterBall", "TriggerEnterEvent",
                 children=[hint_arrow("hint", (0, 1.0, 0), scale=1 / 2.4)])])
    return [obj("ballset", "HamsterBallSet", children=[
        ball,
        shape("pad", "Pad", CYL, "ball_pad", (0, 0.02, 0), scale=(3.0, 0.02, 3.0)),
        zone("exit", "ExitZone", (0, 1.5, 20), (4.4, 3, 1.0), "@ball/HamsterBall", "TriggerEnterEvent"),
        burst("puff", "Puff", (0, 0, 0), [[1, 1, 1, 1], [0.7, 0.9, 1, 1]], count=30, speed=(2, 4), size=(0.2, 0.45),
              life=(0.3, 0.6), radius=0.6, gravity=-0.1)])]


# ---- the cannon ---------------------------------------------------------------------

def canon():
    barrel = obj("barrel", "Barrel", (0, 0, 0.2), children=[
        shape("tube", "Tube", CYL, "canon_body", (0, 0, 0.4), (90, 0, 0), (0.95, 0.85, 0.95)),
        shape("muzzleRing", "MuzzleRing", CYL, "canon_band", (0, 0, 1.22), (90, 0, 0), (1.1, 0.08, 1.1)),
        shape("midRing", "Band", CYL, "canon_band", (0, 0, 0.3), (90, 0, 0), (1.02, 0.06, 1.02)),
        shape("breech", "Breech", SPHERE, "canon_body", (0, 0, -0.45), scale=(0.95, 0.95, 0.95)),
        obj("muzzle", "Muzzle", (0, 0, 1.4), children=[
            burst("smoke", "Smoke", (0, 0, 0.2), [[1, 1, 1, 1], [1, 0.7, 0.35, 1]], count=60,
                  speed=(3, 8), size=(0.25, 0.6), life=(0.4, 0.9), shape_kind="Cone", radius=0.3, gravity=-0.05)])])
    pivot = obj("pivot", "Pivot", (0, 1.25, 0), (-8, 0, 0), children=[barrel, obj("holder", "Seat", (0, 0.2, -0.2))],
                comps=[{"type": "Manipulator", "LifeTime": 1.1,
                        "OnFinished": [{"target": "@canon/Canon", "method": "StartShootAnimation"}]},
                       {"type": "M_RotateOL", "From": [-8, 0, 0], "To": [-38, 0, 0], "World": "Self"}])
    landing = obj("landing", "Landing", (0, 0, 18), children=[
        shape("ringOut", "Target", CYL, "target_red", (0, 0.015, 0), scale=(2.6, 0.01, 2.6)),
        shape("ringMid", "Target", CYL, "target_white", (0, 0.025, 0), scale=(1.8, 0.01, 1.8)),
        shape("ringIn", "Target", CYL, "target_red", (0, 0.035, 0), scale=(0.9, 0.01, 0.9)),
        burst("landPuff", "LandingPuff", (0, 0.2, 0), [[1, 1, 1, 1], [1, 0.8, 0.4, 1]], count=50, speed=(2, 5),
              size=(0.2, 0.4), life=(0.3, 0.7), radius=0.8, gravity=0.3)])
    wheels = [shape(f"cw{s}", "Wheel", CYL, "canon_wheel", (s * 0.78, 0.55, -0.1), (0, 0, 90), (1.1, 0.12, 1.1))
              for s in (-1, 1)]
    return [obj("canon", "Canon", comps=[
        {"type": "Canon", "moveLerp": {"Timer": {"duration": 1.5}}, "playerHolder": "@holder", "midEnterPos": "@midEnter",
         "animator": "@canon/Animator", "shootEffect": "@smoke", "interactEffect": "@hint", "arrivalEffect": "@landPuff",
         "canonAdjuster": "@pivot/Manipulator", "startPos": "@muzzle", "midAirPos": "@midAir", "endPos": "@landing",
         "spawnCoins": True, "numberOfCoins": 7, "coinPrefab": "@coinTemplate"},
        {"type": "Animator", "controller": m("canon_controller")}],
        children=[
            shape("base", "Base", CYL, "canon_body", (0, 0.15, 0), scale=(1.9, 0.15, 1.9),
                  collider={"type": "BoxCollider", "size": [1, 2, 1]}, layer=LAYER_WALL),
            shape("carriage", "Carriage", CUBE, "canon_wheel", (0, 0.62, -0.1), scale=(1.25, 0.65, 1.5)),
            pivot] + wheels + [
            obj("midEnter", "MidEnter", (0, 3.4, -1.0)),
            obj("midAir", "MidAir", (0, 9.5, 0)),
            landing,
            zone("zone", "Zone", (0, 1, -1.9), (3.2, 2, 1.0), "@canon/Canon", "TriggerRelay"),
            hint_arrow("hint", (0, 3.0, -1.9)),
            {"id": "coinTemplate", "prefab": "prefabs/level/Coin.json", "active": False},
            obj("canonShadow", "Shadow", (0, 0.31, 0),
                comps=[{"type": "BlobShadow", "materials": [SHADOW], "size": [2.2, 2.2], "opacity": 0.35}])])]


# ---- cats ---------------------------------------------------------------------------

def cat_body(prefix, fur, saddle=False):
    """The cat's parts below its animated root: Body, Head, four legs and the tail."""
    legs = []
    for name, x, z in (("LegFL", -0.2, 0.5), ("LegFR", 0.2, 0.5), ("LegBL", -0.2, -0.5), ("LegBR", 0.2, -0.5)):
        legs.append(obj(f"{prefix}{name}", name, (x, 0.6, z), children=[
            shape(f"{prefix}{name}m", "Paw", CAPSULE, fur, (0, -0.3, 0), scale=(0.2, 0.3, 0.2))]))
    head = obj(f"{prefix}head", "Head", (0, 1.2, 0.8), children=[
        shape(f"{prefix}skull", "Skull", SPHERE, fur, scale=(0.66, 0.6, 0.6)),
        shape(f"{prefix}muzzle", "Muzzle", SPHERE, "cat_belly", (0, -0.08, 0.24), scale=(0.34, 0.24, 0.2)),
        shape(f"{prefix}nose", "Nose", SPHERE, "cat_pink", (0, -0.02, 0.33), scale=(0.08, 0.06, 0.05)),
        shape(f"{prefix}eyeL", "Eye", SPHERE, "cat_dark", (-0.13, 0.08, 0.27), scale=(0.1, 0.12, 0.06)),
        shape(f"{prefix}eyeR", "Eye", SPHERE, "cat_dark", (0.13, 0.08, 0.27), scale=(0.1, 0.12, 0.06)),
        shape(f"{prefix}earL", "Ear", CUBE, fur, (-0.2, 0.3, 0), (0, 0, 30), (0.18, 0.22, 0.08)),
        shape(f"{prefix}earR", "Ear", CUBE, fur, (0.2, 0.3, 0), (0, 0, -30), (0.18, 0.22, 0.08)),
        shape(f"{prefix}earLi", "EarInside", CUBE, "cat_pink", (-0.2, 0.29, 0.04), (0, 0, 30), (0.1, 0.14, 0.02)),
        shape(f"{prefix}earRi", "EarInside", CUBE, "cat_pink", (0.2, 0.29, 0.04), (0, 0, -30), (0.1, 0.14, 0.02))])
    tail = obj(f"{prefix}tail", "Tail", (0, 0.9, -0.78), children=[
        shape(f"{prefix}tailm", "TailFur", CAPSULE, fur, (0, 0.32, -0.12), (-20, 0, 0), (0.14, 0.36, 0.14))])
    body = obj(f"{prefix}body", "Body", (0, 0.75, 0), children=[
        shape(f"{prefix}torso", "Torso", CAPSULE, fur, (0, 0, 0), (90, 0, 0), (0.72, 0.8, 0.64)),
        shape(f"{prefix}belly", "Belly", CAPSULE, "cat_belly", (0, -0.12, 0.05), (90, 0, 0), (0.5, 0.6, 0.46))]
        + ([shape(f"{prefix}saddle", "Saddle", CUBE, "cat_saddle", (0, 0.33, 0), scale=(0.62, 0.1, 0.6))] if saddle else []))
    return [body, head, tail] + legs


def rideable_cat():
    turn = obj("catTurn", "CatTurn", scale=(1.35, 1.35, 1.35),
               comps=[{"type": "Animator", "controller": m("cat_controller")}],
               children=cat_body("c", "cat_fur", saddle=True) + [obj("saddle", "SaddlePoint", (0, 0.82, 0))])
    cat = obj("cat", "Cat", children=[
        obj("catMover", "CatMover", comps=[{"type": "CharacterController", "center": [0, 0.75, 0], "height": 1.5,
                                            "radius": 0.55, "slopeLimit": 45, "stepOffset": 0.3, "skinWidth": 0.02}],
            layer=LAYER_PLAYER),
        obj("catGravity", "CatGravity"),
        turn,
        obj("catShadow", "Shadow", (0, 0.02, 0),
            comps=[{"type": "BlobShadow", "materials": [SHADOW], "size": [1.4, 2.4], "opacity": 0.4}])])
    return [obj("catset", "RideableCat", comps=[{
        "type": "PetRider",
        "petData": {"cat": "@cat", "catAnimator": "@catTurn/Animator", "catMovementTransform": "@catMover",
                    "catController": "@catMover/CharacterController", "catRotatingTransform": "@catTurn",
                    "catGravityTransform": "@catGravity", "walkSpeed": 6.5},
        "playerFollowPoint": "@saddle", "enterCollider": "@mount", "exitCollider": "@dismount",
        "minSize": 0.0, "maxSize": 0.45}], children=[
        cat,
        zone("mount", "MountZone", (0, 1, -0.2), (2.2, 2, 3.0), "@catset/PetRider", "TriggerEnterEvent",
             children=[hint_arrow("hint", (0, 2.9, 0.2))]),
        zone("dismount", "DismountZone", (0, 1.5, 20), (4.4, 3, 1.0), "@catset/PetRider", "TriggerEnterEvent")])]


def pet():
    body = obj("petBody", "PetBody", scale=(0.55, 0.55, 0.55),
               comps=[{"type": "Animator", "controller": m("cat_controller")}],
               children=cat_body("p", "pet_fur"))
    return [obj("pet", "Pet", comps=[
        {"type": "PetSystem_Pet", "animator": "@pet/PetSystem_Pet_Animator"},
        {"type": "NavMeshAgent", "speed": 5.5, "acceleration": 20, "angularSpeed": 540, "stoppingDistance": 0.3,
         "radius": 0.25, "height": 0.6},
        {"type": "PetSystem_Pet_Animator", "pet": "@pet/PetSystem_Pet", "myAnimator": "@petBody/Animator"},
        {"type": "PetSystem_Pet_Movement", "pet": "@pet/PetSystem_Pet", "agent": "@pet/NavMeshAgent",
         "MinSpeed": 5.0, "MidSpeed": 6.0, "MaxSpeed": 7.5},
        {"type": "PetSystem_Pet_Scaler", "pet": "@pet/PetSystem_Pet", "ScalingTransform": "@petBody",
         "agent": "@pet/NavMeshAgent", "MinScale": [0.42, 0.42, 0.42], "MidScale": [0.55, 0.55, 0.55],
         "MaxScale": [0.72, 0.72, 0.72], "AgentMinRadius": 0.2, "AgentMidRadius": 0.25, "AgentMaxRadius": 0.32,
         "AgentMinHeight": 0.5, "AgentMidHeight": 0.6, "AgentMaxHeight": 0.8}],
        children=[body, obj("petShadow", "Shadow", (0, 0.02, 0),
                            comps=[{"type": "BlobShadow", "materials": [SHADOW], "size": [0.6, 1.0], "opacity": 0.4}])])]


def main():
    write_materials()
    write_animations()
    write("prefabs/setpieces/HamsterWheel.json", hamster_wheel())
    write("prefabs/setpieces/HamsterBall.json", hamster_ball())
    write("prefabs/setpieces/Canon.json", canon())
    write("prefabs/setpieces/RideableCat.json", rideable_cat())
    write("prefabs/setpieces/Pet.json", pet())


if __name__ == "__main__":
    main()
