#!/usr/bin/env python3
"""Writes the combat content: the enemies (a knife chaser, a gunner, a patrolling guard, a
circling trio) with their animator and ragdoll, the enemy bullet, the two punch weapons
(bare fists and boxing gloves) with their hand models, the weapon pickup, the pop-up's
scenarios, the level scene's combat services, and the weapon pop-up and bonus-offer screens.

Enemies are chunky block figures in a loud red with a dark mask, so they read against every
level theme from the run camera; a dead one turns grey. The figure's whole body is one loose
rigid body (Enemy_Ragdoll) that rides with the animation while alive and is launched by a
push. Run from the repository root; the generated files are committed."""
import contentgen
from contentgen import CAPSULE, CUBE, CYL, LAYER_TRIGGER, PARTICLE, SHADOW, SPHERE, mesh_shape, obj, r, t, vec, write

LAYER_ENEMY = 14


def m(name):
    return f"assets/combat/{name}.json"


def lit(color, rim=(1, 1, 1, 0.3), gloss=0.3, emission=None):
    return contentgen.lit(color, rim, gloss, emission)


MATERIALS = {
    "enemy_body": lit("#E8374F", gloss=0.35),
    "enemy_dark": lit("#2B2D42", gloss=0.5),
    "enemy_skin": lit("#FFC9A3", gloss=0.2),
    "enemy_dead": lit("#8D93A6", rim=(1, 1, 1, 0.1), gloss=0.05),
    "enemy_eye": lit("#FFFFFF", gloss=0.6),
    "knife": lit("#E6ECF2", rim=(1, 1, 1, 0.6), gloss=0.9),
    "gun": lit("#3D405B", gloss=0.7),
    "bullet": {"type": "Material", "shader": "Unlit", "colors": {"_Color": [1.0, 0.78, 0.2, 1]}},
    "fist": lit("#FFC9A3", gloss=0.25),
    "glove": lit("#FF3B3B", rim=(1, 1, 1, 0.5), gloss=0.75),
    "glove_cuff": lit("#FFFFFF", gloss=0.3),
    "pickup_pad": lit("#5B6CFF", gloss=0.3),
    "pickup_ring": {"type": "Material", "shader": "Unlit", "colors": {"_Color": [0.55, 0.95, 1.0, 1]}},
    "patrol_post": lit("#FFD166", gloss=0.3),
    "circle_hub": lit("#7FE0C8", gloss=0.3),
}


def shape(oid, name, mesh, mat, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), extra=None, **more):
    return mesh_shape(oid, name, mesh, m(mat), pos, rot, scale, extra or [], **more)


# ---- the enemy's animations ----------------------------------------------------------
# Curves animate the limbs' pivots under Body (shoulders and hips), in degrees about x:
# negative raises an arm forward.

def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[r(k), r(v)] for k, v in keys]}


def clip(length, loop, curves, events=None):
    c = {"type": "AnimationClip", "length": length, "loop": loop, "curves": curves}
    if events:
        c["events"] = events
    return c


def swing(path, length, a, b):
    return curve(path, "localEulerAngles.x", [(0, a), (length / 2, b), (length, a)])


def hold(path, value, length):
    return curve(path, "localEulerAngles.x", [(0, value), (length, value)])


def limbs(length, arm_l, arm_r, leg_l, leg_r):
    return [hold_or_swing("Body/ArmL", length, arm_l), hold_or_swing("Body/ArmR", length, arm_r),
            hold_or_swing("Body/LegL", length, leg_l), hold_or_swing("Body/LegR", length, leg_r)]


def hold_or_swing(path, length, v):
    return swing(path, length, v[0], v[1]) if isinstance(v, tuple) else hold(path, v, length)


CLIPS = {
    "idle": clip(1.6, True, limbs(1.6, (4, -4), (-4, 4), 0, 0)),
    "melee_idle": clip(1.2, True, limbs(1.2, (6, -2), (-45, -55), 0, 0)),
    "ranged_idle": clip(1.4, True, limbs(1.4, (-60, -66), (-86, -90), 0, 0)),
    "walk": clip(0.7, True, limbs(0.7, (28, -28), (-28, 28), (-30, 30), (30, -30))),
    "scare_run": clip(0.45, True, limbs(0.45, (-165, -150), (-150, -165), (-45, 45), (45, -45))),
    "stab": clip(0.6, False, [curve("Body/ArmR", "localEulerAngles.x", [(0, -45), (0.15, -20), (0.28, -105), (0.6, -45)]),
                              hold("Body/ArmL", 10, 0.6), hold("Body/LegL", -15, 0.6), hold("Body/LegR", 10, 0.6)]),
    "stomp": clip(0.7, False, [curve("Body/LegR", "localEulerAngles.x", [(0, 0), (0.25, -80), (0.4, 5), (0.7, 0)]),
                               hold("Body/ArmL", -60, 0.7), hold("Body/ArmR", -60, 0.7), hold("Body/LegL", 0, 0.7)]),
    "shoot": clip(0.5, False, [curve("Body/ArmR", "localEulerAngles.x", [(0, -88), (0.08, -110), (0.5, -88)]),
                               hold("Body/ArmL", -63, 0.5), hold("Body/LegL", 0, 0.5), hold("Body/LegR", 0, 0.5)],
                  events=[{"time": 0.08, "function": "Shoot"}]),
}


def clip_path(name):
    return f"assets/combat/clips/enemy_{name}.json"


def to(state, conditions, duration=0.15, exit_time=None):
    tr = {"to": state, "conditions": conditions, "duration": duration}
    if exit_time is not None:
        tr["hasExitTime"] = True
        tr["exitTime"] = exit_time
    return tr


def cond(p, mode):
    return {"parameter": p, "mode": mode}


def controller():
    walk = to("Walk", [cond("Walking", "if")], 0.15)
    shoot = to("Shooting", [cond("Shoot", "if")], 0.08)
    back = [to("Walk", [cond("Walking", "if")], 0.15, exit_time=0.95), to("Melee Idle", [], 0.15, exit_time=0.95)]
    states = [
        {"name": "Idle", "motion": clip_path("idle"), "transitions": [walk, shoot]},
        {"name": "Melee Idle", "motion": clip_path("melee_idle"), "transitions": [walk]},
        {"name": "Ranged Idle", "motion": clip_path("ranged_idle"), "transitions": [shoot, walk]},
        {"name": "Walk", "motion": clip_path("walk"),
         "transitions": [to("Scare Run", [cond("Scare Run", "if")], 0.1), shoot]},
        {"name": "Scare Run", "motion": clip_path("scare_run"),
         "transitions": [to("Walk", [cond("Scare Run", "ifNot")], 0.15)]},
        {"name": "Melee Stab", "motion": clip_path("stab"), "transitions": back},
        {"name": "Melee Stomp", "motion": clip_path("stomp"), "transitions": back},
        {"name": "Shooting", "motion": clip_path("shoot"),
         "transitions": [to("Walk", [cond("Walking", "if")], 0.1, exit_time=0.9),
                         to("Ranged Idle", [], 0.1, exit_time=0.9)]},
    ]
    params = [{"name": "Walking", "type": "bool", "default": False}, {"name": "Scare Run", "type": "bool", "default": False},
              {"name": "Shoot", "type": "bool", "default": False}]
    return {"type": "AnimatorController", "parameters": params,
            "layers": [{"name": "Base", "defaultState": "Idle", "states": states}]}


# ---- the enemy figure ----------------------------------------------------------------

def arm(side, hand_children=()):
    sx = -1 if side == "L" else 1
    return obj(f"arm{side}", f"Arm{side}", (0.36 * sx, 1.12, 0), children=[
        shape(f"arm{side}_sleeve", "Sleeve", CAPSULE, "enemy_body", (0, -0.22, 0), scale=(0.17, 0.24, 0.17)),
        shape(f"arm{side}_hand", "Hand", SPHERE, "enemy_skin", (0, -0.47, 0), scale=(0.15, 0.15, 0.15),
              children=list(hand_children))])


def leg(side):
    sx = -1 if side == "L" else 1
    return obj(f"leg{side}", f"Leg{side}", (0.14 * sx, 0.55, 0), children=[
        shape(f"leg{side}_pant", "Leg", CAPSULE, "enemy_dark", (0, -0.26, 0), scale=(0.19, 0.27, 0.19)),
        shape(f"leg{side}_boot", "Boot", CUBE, "enemy_dark", (0, -0.5, 0.05), scale=(0.18, 0.1, 0.28))])


def knife():
    """The blade in the right hand: a trigger of its own (kinematic), armed by the chaser."""
    return obj("knife", "Knife", (0, -0.05, 0.05), (90, 0, 0), layer=LAYER_ENEMY, comps=[
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.3, 0], "size": [0.14, 0.6, 0.2]},
        {"type": "Enemy_Knife"}], children=[
        shape("knife_grip", "Grip", CUBE, "enemy_dark", (0, 0.06, 0), scale=(0.07, 0.16, 0.08)),
        shape("knife_guard", "Guard", CUBE, "enemy_dark", (0, 0.15, 0), scale=(0.16, 0.03, 0.1)),
        shape("knife_blade", "Blade", CUBE, "knife", (0, 0.36, 0), scale=(0.05, 0.4, 0.11))])


def gun():
    return obj("gun", "Gun", (0, -0.05, 0.02), (90, 0, 0), children=[
        shape("gun_body", "Body", CUBE, "gun", (0, 0.12, 0), scale=(0.12, 0.34, 0.16)),
        shape("gun_grip", "Grip", CUBE, "gun", (0, -0.02, -0.1), rot=(-20, 0, 0), scale=(0.1, 0.12, 0.16))])


def body(hand):
    torso_extra = []
    return obj("body", "Body", layer=LAYER_ENEMY, tag="Enemy", comps=[
        {"type": "Rigidbody", "mass": 1.5, "useGravity": False, "detectCollisions": False, "angularDrag": 0.5},
        {"type": "BoxCollider", "center": [0, 0.85, 0], "size": [0.62, 1.5, 0.4]}], children=[
        shape("torso", "Torso", CAPSULE, "enemy_body", (0, 0.92, 0), scale=(0.56, 0.4, 0.38), extra=torso_extra),
        shape("belt", "Belt", CYL, "enemy_dark", (0, 0.66, 0), scale=(0.5, 0.05, 0.36)),
        shape("head", "Head", SPHERE, "enemy_skin", (0, 1.5, 0), scale=(0.44, 0.44, 0.44), children=[
            shape("mask", "Mask", CUBE, "enemy_dark", (0, 0.12, 0.33), scale=(1.02, 0.3, 0.42)),
            shape("eyeL", "EyeL", SPHERE, "enemy_eye", (-0.2, 0.12, 0.5), scale=(0.2, 0.14, 0.1)),
            shape("eyeR", "EyeR", SPHERE, "enemy_eye", (0.2, 0.12, 0.5), scale=(0.2, 0.14, 0.1)),
            shape("cap", "Cap", CYL, "enemy_body", (0, 0.42, 0), scale=(0.92, 0.12, 0.92))]),
        arm("L"), arm("R", hand), leg("L"), leg("R")])


def enemy(name, kind, extra_comps=(), extra_children=(), walk=False):
    """kind: "melee" (knife) or "ranged" (gun)."""
    hand = [knife()] if kind == "melee" else [gun()]
    comps = [
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "CapsuleCollider", "center": [0, 0.85, 0], "height": 1.7, "radius": 0.38},
        {"type": "Animator", "controller": "assets/combat/enemy_controller.json"},
        {"type": "Enemy", "Melee": kind == "melee", "Ranged": kind == "ranged", "WalkOnGameStart": walk,
         "myAnimator": "@enemy/Animator", "myBody": "@enemy/Rigidbody", "myCollider": "@enemy/CapsuleCollider",
         "effect": "@puff/ParticleSystem", "myRenderer": "@torso/MeshRenderer",
         "DeadMaterials": [m("enemy_dead")], "kickForce": 15, "upForce": 1},
        {"type": "Enemy_Ragdoll", "enemy": "@enemy/Enemy", "bodies": ["@body/Rigidbody"]},
    ] + list(extra_comps)
    children = [
        body(hand),
        obj("puff", "DeathPuff", (0, 1.0, 0), comps=[
            {"type": "ParticleSystem", "materials": [PARTICLE], "playOnAwake": False, "loop": False, "duration": 0.4,
             "startLifetime": [0.35, 0.7], "startSpeed": [3, 6], "startSize": [0.12, 0.3],
             "startColor": [[1, 0.85, 0.3, 1], [1, 0.4, 0.45, 1]], "gravityModifier": 0.6,
             "simulationSpace": "World", "maxParticles": 60, "rateOverTime": 0,
             "bursts": [{"time": 0, "count": 30}], "shape": "Sphere", "radius": 0.35}]),
        obj("shadow", "Shadow", (0, 0.02, 0), comps=[
            {"type": "BlobShadow", "materials": [SHADOW], "size": [1.0, 1.0], "opacity": 0.45}]),
    ] + list(extra_children)
    return [obj("enemy", name, comps=comps, children=children, tag="Enemy", layer=LAYER_ENEMY)]


def bonus(prefab):
    """The same enemy counted by the bonus mode."""
    prefab[0]["components"].append({"type": "GameMode_KillAllEnemies_Enemy", "enemy": "@enemy/Enemy"})
    prefab[0]["name"] = "Bonus" + prefab[0]["name"]
    return prefab


def melee_enemy():
    chase = {"type": "Enemy_ChasePlayer", "enemy": "@enemy/Enemy", "agent": "@enemy/NavMeshAgent",
             "knife": "@knife/Enemy_Knife", "ChaseRange": 8, "StabDistance": 1.3, "RunValue": 0.75,
             "StompValue": 0.25, "Distance": 0.5}
    agent = {"type": "NavMeshAgent", "speed": 2, "angularSpeed": 540, "acceleration": 10, "stoppingDistance": 0.1,
             "radius": 0.35, "height": 1.7}
    return enemy("EnemyChaser", "melee", [agent, chase])


def bullet_template():
    return obj("bullet", "Bullet", active=False, layer=LAYER_TRIGGER, comps=[
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.16},
        {"type": "Enemy_Bullet", "Speed": 6}], children=[
        shape("bullet_ball", "Ball", SPHERE, "bullet", scale=(0.22, 0.22, 0.34)),
        shape("bullet_tail", "Tail", CAPSULE, "bullet", (0, 0, -0.22), (90, 0, 0), scale=(0.1, 0.16, 0.1))])


def ranged_enemy(rate=2.2):
    shooting = {"type": "Enemy_Shooting", "enemy": "@enemy/Enemy", "ShootingPoint": "@muzzle",
                "Bullet": "@bullet", "fireRate": rate}
    # The muzzle rides on the root, not on the animated arm: shots go straight ahead at hand
    # height, down the lane of the gun hand (the figure's right), whatever the arm does.
    muzzle = obj("muzzle", "Muzzle", (0.36, 1.12, 0.95))
    return enemy("EnemyGunner", "ranged", [shooting], [bullet_template(), muzzle])


def patrol():
    """A knife guard walking back and forth between two posts (the level moves the posts)."""
    guard = enemy("Guard", "melee", walk=True)[0]
    guard["id"] = "guard"
    # The guard's own references point at the copy inside this prefab.
    for c in guard["components"]:
        for k, v in list(c.items()):
            if isinstance(v, str) and v.startswith("@enemy/"):
                c[k] = "@guard/" + v[len("@enemy/"):]
    guard["components"][4]["enemy"] = "@guard/Enemy"
    posts = [shape("from", "From", CYL, "patrol_post", (-1.6, 0.05, 0), scale=(0.5, 0.05, 0.5)),
             shape("to", "To", CYL, "patrol_post", (1.6, 0.05, 0), scale=(0.5, 0.05, 0.5))]
    return [obj("patrol", "EnemyPatrol", comps=[
        {"type": "Enemy_MoveBetweenTwoPoints", "From": "@from", "To": "@to", "MovementTransform": "@guard",
         "MovementLerp": {"Timer": {"duration": 2.2}}}], children=posts + [guard])]


def circle(count=3, radius=1.6):
    """Knife guards carried round a hub; the hub switches off when the last of them dies."""
    import math
    kids, ids = [], []
    for i in range(count):
        a = 2 * math.pi * i / count
        pid = f"e{i}"
        ids.append(f"@{pid}/Enemy")
        kids.append({"id": pid, "prefab": "prefabs/combat/EnemyWalker.json", "name": f"Walker{i}",
                     "transform": {"localPosition": vec((radius * math.cos(a), 0, radius * math.sin(a))),
                                   "localRotation": vec((0, -math.degrees(a), 0))}})
    hub = shape("hub", "Hub", CYL, "circle_hub", (0, 0.04, 0), scale=(0.7, 0.04, 0.7))
    return [obj("circle", "EnemyCircle", comps=[
        {"type": "Enemy_WalkAroundPoint", "rotationSpeed": 50, "enemiesRotating": ids},
        {"type": "InvokeEventOnMessage", "MsgName": "Game_GameStarted", "OneTime": True,
         "eventToInvoke": [{"target": "@circle/Enemy_WalkAroundPoint", "method": "ListenToEnemiesDeath"}]}],
        children=[hub] + kids)]


def walker():
    """A knife guard that only walks (carried by a circle): no chase, no agent."""
    return enemy("EnemyWalker", "melee", walk=True)


# ---- weapons ---------------------------------------------------------------------------

def fist(oid, side, glove):
    sx = -1 if side == "L" else 1
    if glove:
        parts = [shape(f"{oid}_ball", "Glove", SPHERE, "glove", (0, -0.06, 0.02), scale=(0.2, 0.22, 0.24)),
                 shape(f"{oid}_thumb", "Thumb", SPHERE, "glove", (0.08 * -sx, -0.02, 0.08), scale=(0.08, 0.1, 0.1)),
                 shape(f"{oid}_cuff", "Cuff", CYL, "glove_cuff", (0, 0.06, 0), scale=(0.17, 0.05, 0.17))]
    else:
        parts = [shape(f"{oid}_wrap", "Wrap", CYL, "glove_cuff", (0, 0.02, 0), scale=(0.13, 0.05, 0.13)),
                 shape(f"{oid}_knuckles", "Knuckles", CUBE, "fist", (0, -0.07, 0.01), scale=(0.14, 0.1, 0.15))]
    return [obj(oid, f"{'Glove' if glove else 'Fist'}{side}", children=parts)]


def display(oid, glove):
    """The model on the pickup: the pair, floating and turning."""
    pair = []
    for side, x in (("L", -0.22), ("R", 0.22)):
        p = fist(f"{oid}{side}", side, glove)[0]
        p["transform"] = t((x, 0, 0), (0, 0, 180), (1.8, 1.8, 1.8))
        pair.append(p)
    return [obj(oid, "Display", (0, 1.3, 0), comps=[{"type": "RotateObject", "Speed": [0, 120, 0]}], children=pair)]


def weapon_asset(name, title, prefix):
    return {"type": "WeaponSystem_Weapon_Punch", "WeaponName": name, "Title": title,
            "WeaponPrefab": f"prefabs/combat/{prefix}Display.json",
            "LeftHand": f"prefabs/combat/{prefix}Left.json", "RightHand": f"prefabs/combat/{prefix}Right.json",
            "AnimatorAttackType": 0, "weaponImage": "prefabs/ui/sprites/circle.json"}


def scenario(slots, can_skip=True):
    return {"type": "WeaponSystem_PopUp_Scenario", "CanSkip": can_skip,
            "Scenarios": [{"weapon": f"assets/combat/weapon_{w}.json", "Rv": kind == "rv", "Free": kind == "free"}
                          for w, kind in slots]}


SCENARIOS = [
    [("fists", "free"), ("gloves", "rv")],
    [("gloves", "free"), ("fists", "coins")],
    [("fists", "rv"), ("gloves", "free")],
]


def pickup():
    """Stand on the pad a moment: the weapon pop-up opens (or, without it, the weapon is yours)."""
    ring = [shape(f"ring{i}", "Ring", CUBE, "pickup_ring", (0, 0.12, 0), (0, i * 45, 0), scale=(2.0, 0.04, 0.08))
            for i in range(4)]
    return [obj("pickup", "WeaponPickup", layer=LAYER_TRIGGER, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [2.0, 2.0, 1.6]},
        {"type": "CollectibleItem_PopUp", "FullTime": 0.5, "FullTimeAfterFirstUse": 3},
        {"type": "WeaponSystem_Prefab", "collectibleItem": "@pickup/CollectibleItem_PopUp"}], children=[
        shape("pad", "Pad", CYL, "pickup_pad", (0, 0.05, 0), scale=(2.0, 0.05, 2.0)),
        obj("ring", "Ring", comps=[{"type": "RotateObject", "Speed": [0, 60, 0]}], children=ring)])]


def services():
    """The level scene's combat services: the weapon catalogue, the bonus mode's counter and
    the pointer the chasers aim with."""
    return [obj("combat", "Combat", comps=[
        {"type": "WeaponSystem_Manager", "weapons": ["assets/combat/weapon_fists.json", "assets/combat/weapon_gloves.json"],
         "emptyWeapon": "assets/combat/weapon_empty.json"},
        {"type": "GameMode_KillAllEnemies_Manager"}], children=[
        obj("chasePoint", "ChasePoint", comps=[{"type": "Enemy_ChasePoint", "ChildPoint": "@chaseChild"}],
            children=[obj("chaseChild", "ChildPoint")])])]


# ---- screens ---------------------------------------------------------------------------

rect = contentgen.rect_transform


def fill():
    return rect((0, 0), (1, 1))


def image(color, sprite="rounded", raycast=False, sliced=True):
    i = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        i["sprite"] = f"prefabs/ui/sprites/{sprite}.json"
        if sliced:
            i["imageType"] = "Sliced"
    return i


def text(value, size, color="#FFFFFF", align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False,
            "horizontalOverflow": "Overflow"}


def ui(oid, name, comps, children=None, active=None):
    o = {"id": oid, "name": name, "components": comps}
    if children:
        o["children"] = children
    if active is not None:
        o["active"] = active
    return o


def button(oid, name, r_, face, edge, label, on_click, label_size=62, children=()):
    """A chunky button: a face with a darker lip and a label; `name` is what the bot answers with."""
    return ui(oid, name, [r_, image(face, raycast=True), {"type": "Shadow", "effectColor": edge, "effectDistance": [0, -12]},
                          {"type": "Button", "targetGraphic": f"@{oid}/Image",
                           "colors": {"pressedColor": "#D0D0D0", "highlightedColor": "#F5F5F5", "disabledColor": "#C4C4C4"},
                           "onClick": on_click}],
              [ui(f"{oid}_label", "Label", [fill(), text(label, label_size), {"type": "Shadow", "effectColor": "#00000040",
                                                                                 "effectDistance": [0, -4]}])] + list(children))


def slot(i, x):
    sid = f"slot{i}"
    ctrl = f"@{sid}/WeaponSystem_PopUp_WeaponUI"
    return ui(sid, f"Slot{i}", [rect(pos=(x, 40), size=(420, 700)), image("#FFFFFF"),
                                {"type": "Shadow", "effectColor": "#0B153340", "effectDistance": [0, -14]},
                                {"type": "WeaponSystem_PopUp_WeaponUI", "weaponImage": f"@{sid}_pic/Image",
                                 "weaponPrice": f"@{sid}_price_amount/Text", "weaponTitle": f"@{sid}_title/Text",
                                 "PriceView": f"@{sid}_price", "RvView": f"@{sid}_rv", "FreeView": f"@{sid}_free"}], [
        ui(f"{sid}_halo", "Halo", [rect(pos=(0, 110), size=(300, 300)), image("#FFE08A", "circle", sliced=False)]),
        # The weapon's picture (the catalogue's sprite) behind a drawn fist: four knuckles
        # over the back of the hand and the thumb across, so the slot reads as a punch.
        ui(f"{sid}_pic", "Picture", [rect(pos=(0, 110), size=(230, 230)), image("#FF5C8A", "circle", sliced=False)], [
            ui(f"{sid}_palm", "Hand", [rect(pos=(0, -12), size=(132, 112)), image("#FFC9A3")]),
            *[ui(f"{sid}_k{k}", "Knuckle", [rect(pos=(-48 + 32 * k, 44), size=(40, 44)), image("#FFB68A", "circle", sliced=False)])
              for k in range(4)],
            ui(f"{sid}_thumb", "Thumb", [rect(pos=(-10, -6), size=(96, 34)), image("#F2A57E")]),
            ui(f"{sid}_cuff", "Cuff", [rect(pos=(0, -78), size=(120, 30)), image("#FFFFFF")])]),
        ui(f"{sid}_title", "Title", [rect((0, 1), (1, 1), (0, -60), (-40, 90)), text("Fists", 64, "#2B3A67")]),
        button(f"{sid}_price", "WeaponPopUp_Coins", rect((0.5, 0), (0.5, 0), (0, 110), (340, 140)), "#FFC83D", "#C98F12",
               "", [{"target": ctrl, "method": "BuyWithCoins"}], children=[
                   ui(f"{sid}_price_amount", "Price", [rect(pos=(30, 0), size=(220, 120)), text("100", 66)]),
                   ui(f"{sid}_price_coin", "Coin", [rect(pos=(-90, 0), size=(70, 70)), image("#FFE9A0", "circle", sliced=False)])]),
        button(f"{sid}_rv", "WeaponPopUp_Rv", rect((0.5, 0), (0.5, 0), (0, 110), (340, 140)), "#A66BFF", "#6F3FC4",
               "WATCH", [{"target": ctrl, "method": "BuyWithRv"}]),
        button(f"{sid}_free", "WeaponPopUp_Free", rect((0.5, 0), (0.5, 0), (0, 110), (340, 140)), "#4CD964", "#2E9E48",
               "FREE", [{"target": ctrl, "method": "FreeGet"}]),
    ])


def weapon_popup():
    view = "@popup/WeaponSystem_PopUp_View"
    return [ui("popup", "WeaponPopUp", [fill(),
            {"type": "WeaponSystem_PopUp_View",
             "Scenarios": [f"assets/combat/popup_scenario_{i}.json" for i in range(len(SCENARIOS))],
             "PopUpViews": ["@slot0/WeaponSystem_PopUp_WeaponUI", "@slot1/WeaponSystem_PopUp_WeaponUI"],
             "SkipButton": "@popup_skip", "rvVideo": "@popup_rv/RvVideo", "ViewObject": "@popup_view"}], [
        ui("popup_rv", "Video", [fill(), {"type": "RvVideo", "RvAdType": "SkipLevelRV"}]),
        ui("popup_view", "View", [fill()], [
            ui("popup_dim", "Dim", [fill(), image("#0B1533B0", None, raycast=True)]),
            ui("popup_title", "Title", [rect(pos=(0, 560), size=(1000, 160)), text("PICK A WEAPON!", 96, "#FFFFFF"),
                                        {"type": "Shadow", "effectColor": "#0B153380", "effectDistance": [0, -8]}]),
            ui("popup_sub", "Subtitle", [rect(pos=(0, 450), size=(1000, 90)), text("Punch every enemy out of the way", 46, "#FFE08A")]),
            slot(0, -230), slot(1, 230),
            button("popup_skip", "WeaponPopUp_Skip", rect((0.5, 0), (0.5, 0), (0, 330), (360, 120)), "#8D93A6", "#5F6478",
                   "NO, THANKS", [{"target": view, "method": "OnSkipButtonPressed"}], label_size=48),
        ], active=False)])]


def bonus_offer():
    ctrl = "@bonus/GameMode_KillAllEnemies_UI"
    return [ui("bonus", "BonusOffer", [fill(),
            {"type": "GameMode_KillAllEnemies_UI", "RvView": "@bonus_offer", "ViewObject": "@bonus_counter",
             "rvVideo": "@bonus_offer/RvVideo", "CountText": "@bonus_count/Text", "CoinText": "@bonus_coin_amount/Text",
             "PayWithRV": "@bonus_rv", "PayWithCoin": "@bonus_coin"}], [
        ui("bonus_offer", "Offer", [fill(), {"type": "RvVideo", "RvButton": "@bonus_rv/Button",
                                             "LoseItButton": "@bonus_no/Button", "RvAdType": "SkipLevelRV"}], [
            ui("bonus_dim", "Dim", [fill(), image("#0B1533B8", None, raycast=True)]),
            ui("bonus_panel", "Panel", [rect(pos=(0, 80), size=(900, 1000)), image("#FFFFFF"),
                                        {"type": "Shadow", "effectColor": "#0B153340", "effectDistance": [0, -16]}], [
                ui("bonus_ribbon", "Ribbon", [rect((0, 1), (1, 1), (0, -20), (80, 190), (0.5, 1)), image("#FF5C8A"),
                                              {"type": "Shadow", "effectColor": "#C43A66", "effectDistance": [0, -12]}], [
                    ui("bonus_title", "Title", [fill(), text("BONUS LEVEL!", 92)])]),
                ui("bonus_sub", "Subtitle", [rect((0, 1), (1, 1), (0, -290), (-80, 120)),
                                             text("Knock out every enemy", 56, "#2B3A67")]),
                ui("bonus_badge", "Badge", [rect(pos=(0, -20), size=(300, 300)), image("#FFE08A", "circle", sliced=False)], [
                    ui("bonus_badge_in", "Fist", [rect(size=(190, 190)), image("#E8374F", "circle", sliced=False)]),
                    ui("bonus_badge_x", "Count", [fill(), text("x3", 84)])]),
                button("bonus_rv", "BonusOffer_Rv", rect((0.5, 0), (0.5, 0), (0, 200), (660, 160)), "#A66BFF", "#6F3FC4",
                       "PLAY FOR A VIDEO", [], label_size=52),
                button("bonus_coin", "BonusOffer_Coins", rect((0.5, 0), (0.5, 0), (0, 200), (560, 160)), "#FFC83D", "#C98F12",
                       "", [{"target": ctrl, "method": "CoinButtonPressed"}], children=[
                           ui("bonus_coin_amount", "Price", [rect(pos=(40, 0), size=(360, 140)), text("0", 66)]),
                           ui("bonus_coin_icon", "Coin", [rect(pos=(-130, 0), size=(80, 80)), image("#FFE9A0", "circle", sliced=False)])]),
            ]),
            button("bonus_no", "BonusOffer_NoThanks", rect((0.5, 0.5), (0.5, 0.5), (0, -560), (380, 110)), "#8D93A6",
                   "#5F6478", "NO, THANKS", [], label_size=46),
        ], active=False),
        ui("bonus_counter", "Counter", [rect((0.5, 1), (0.5, 1), (0, -420), (420, 130)), image("#0B153399"),
                                        {"type": "Shadow", "effectColor": "#0B153340", "effectDistance": [0, -8]}], [
            ui("bonus_counter_icon", "Icon", [rect((0, 0.5), (0, 0.5), (75, 0), (84, 84)), image("#E8374F", "circle", sliced=False)]),
            ui("bonus_count", "Count", [rect(pos=(45, 0), size=(300, 120)), text("0/0", 72)])], active=False)])]


def fix_bonus_buttons(screen):
    # Pay buttons start hidden: the offer shows the one that applies.
    def walk(o):
        if o.get("id") in ("bonus_rv", "bonus_coin"):
            o["active"] = False
        for c in o.get("children", []):
            walk(c)
    walk(screen[0])
    return screen


def main():
    for name, mat in MATERIALS.items():
        write(f"assets/combat/{name}.json", mat)
    for name, c in CLIPS.items():
        write(clip_path(name), c)
    write("assets/combat/enemy_controller.json", controller())
    write("prefabs/combat/EnemyChaser.json", melee_enemy())
    write("prefabs/combat/EnemyGunner.json", ranged_enemy())
    write("prefabs/combat/EnemyWalker.json", walker())
    write("prefabs/combat/BonusChaser.json", bonus(melee_enemy()))
    write("prefabs/combat/BonusGunner.json", bonus(ranged_enemy()))
    write("prefabs/combat/EnemyPatrol.json", patrol())
    write("prefabs/combat/EnemyCircle.json", circle())
    for prefix, glove in (("Fists", False), ("Gloves", True)):
        write(f"prefabs/combat/{prefix}Left.json", fist("hand", "L", glove))
        write(f"prefabs/combat/{prefix}Right.json", fist("hand", "R", glove))
        write(f"prefabs/combat/{prefix}Display.json", display("display", glove))
    write("prefabs/combat/EmptyHand.json", [obj("hand", "EmptyHand")])
    write("assets/combat/weapon_fists.json", weapon_asset("Fists", "Fists", "Fists"))
    write("assets/combat/weapon_gloves.json", weapon_asset("Gloves", "Gloves", "Gloves"))
    write("assets/combat/weapon_empty.json", {"type": "WeaponSystem_Weapon_Empty", "WeaponName": "Empty",
                                              "WeaponPrefab": "prefabs/combat/EmptyHand.json",
                                              "LeftHand": "prefabs/combat/EmptyHand.json",
                                              "RightHand": "prefabs/combat/EmptyHand.json"})
    for i, s in enumerate(SCENARIOS):
        write(f"assets/combat/popup_scenario_{i}.json", scenario(s))
    write("prefabs/combat/WeaponPickup.json", pickup())
    write("prefabs/combat/CombatServices.json", services())
    write("prefabs/ui/screens/weapon_popup.json", weapon_popup())
    write("prefabs/ui/screens/bonus_offer.json", fix_bonus_buttons(bonus_offer()))


if __name__ == "__main__":
    main()
