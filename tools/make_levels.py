#!/usr/bin/env python3
"""Writes the hand-built levels: content/levels/<Name>.json, one Level template each, and
their shared materials and pieces. Each level is laid out below as a list of sections
along +z (the run's forward axis); the builder places the runway, rails, coins,
obstacles, zones, checkpoints, the finish and the bounds, and records the bot's route
(a waypoint and the size to hold there) as it goes. Run from the repository root; the
generated files are committed."""
import contentgen
from contentgen import write
from make_palettes import color_manager, write_palettes

CUBE = "assets/meshes/cube.json"
CYL = "assets/meshes/cylinder.json"
SHADOW = "assets/materials/level_shadow.json"
LAYER_WALL = 12
LAYER_THIN_PASS = 16  # content/settings/physics.json: ignores the player




def r(v):
    return contentgen.r(v, 3)


def vec(v):
    return contentgen.vec(v, 3)


def lit(color, rim=(1, 1, 1, 0.18), gloss=0.15, extra=None):
    m = {"type": "Material", "shader": "Lit",
         "colors": {"_Color": color, "_RimColor": list(rim)},
         "floats": {"_Glossiness": gloss, "_RimPower": 3.0}}
    if extra:
        m.update(extra)
    return m


# Colour themes: ground top, ground side, rails, decor, sky (top, middle, bottom), fog.
THEMES = {
    "lilac": ("#C9B8F0", "#9C86D6", "#FFFFFF", "#FF9EC4", ("#7FA7FF", "#D6E4FF", "#FFDDEB"), [1.0, 0.88, 0.94, 1]),
    "mint": ("#A8E6CF", "#6CC3A0", "#FFFFFF", "#FFD36E", ("#5FC1FF", "#CFF3FF", "#E9FFF1"), [0.86, 0.97, 0.95, 1]),
    "peach": ("#FFD3B5", "#F2A07B", "#FFFFFF", "#7FC8F8", ("#FF9A8B", "#FFD5C2", "#FFF1E0"), [1.0, 0.9, 0.84, 1]),
    "sky": ("#B5DEFF", "#7DB3E8", "#FFFFFF", "#FFB5E8", ("#4E8DF5", "#BFD9FF", "#F0F6FF"), [0.88, 0.93, 1.0, 1]),
    "lemon": ("#FFF1A8", "#E8C95C", "#FFFFFF", "#B39DFF", ("#6EC6FF", "#DFF5FF", "#FFF9DB"), [0.98, 0.97, 0.88, 1]),
    "berry": ("#F6B3D0", "#D77BA8", "#FFFFFF", "#8FE3CF", ("#8E7CFF", "#E2D9FF", "#FFE3F1"), [0.97, 0.88, 0.96, 1]),
}


def write_materials():
    for name, (top, side, rail, decor, sky, fog) in THEMES.items():
        write(f"assets/materials/level_{name}_ground.json", lit(top, gloss=0.05))
        write(f"assets/materials/level_{name}_side.json", lit(side, gloss=0.05))
        write(f"assets/materials/level_{name}_decor.json", lit(decor, gloss=0.3))
        write(f"assets/materials/level_{name}_sky.json", {
            "type": "Material", "shader": "Sky",
            "colors": {"Top_Color": sky[0], "Middle_Color": sky[1], "Bottom_Color": sky[2]},
            "floats": {"Top_Position": 0.25, "Top_Blend_Amount": 0.45, "Bottom_Position": -0.05,
                       "Bottom_Blend_Amount": 0.25}})
    write("assets/materials/level_speed.json", lit("#7CF7FF", rim=(1, 1, 1, 0.6), gloss=0.8))
    write("assets/materials/level_rail.json", lit("#FFFFFF", gloss=0.3))
    write("assets/materials/level_finish.json", lit("#FFFFFF", gloss=0.1, extra={"textures": {"_BaseMap": {"texture": "builtin/checker", "scale": [3, 1]}}}))
    write("assets/materials/level_finish_arch.json", lit("#FF5C8A", gloss=0.4))
    write("assets/materials/level_coin.json", lit("#FFC83D", rim=(1, 0.95, 0.6, 0.6), gloss=0.7))
    write("assets/materials/level_zone_small.json", {"type": "Material", "shader": "Transparent",
                                                     "colors": {"_Color": [0.45, 0.8, 1.0, 0.28]}})
    write("assets/materials/level_zone_big.json", {"type": "Material", "shader": "Transparent",
                                                   "colors": {"_Color": [1.0, 0.55, 0.3, 0.28]}})
    write(SHADOW, {"type": "Material", "shader": "BlobShadow", "colors": {"_Color": [0.25, 0.12, 0.4, 1]}})


class Level:
    """Accumulates the objects of one level template; z grows along the run."""

    def __init__(self, name, theme, width=4.0):
        self.name = name
        self.theme = theme
        self.width = width
        self.objects = []
        self.route = []
        self.offers = {}  # the bot's answers to the run's offers: watchRevive, watchMultiplier
        self.n = 0
        self.z = 0.0
        self.checkpoints = 0

    def uid(self, prefix):
        self.n += 1
        return f"{prefix}{self.n}"

    def add(self, obj):
        self.objects.append(obj)
        return obj

    def box(self, name, pos, scale, material, collider=True, rot=(0, 0, 0), layer=None, extra=None, tag=None):
        comps = [{"type": "MeshFilter", "mesh": CUBE}, {"type": "MeshRenderer", "materials": [material]}]
        if collider:
            comps.append({"type": "BoxCollider"})
        comps += extra or []
        o = {"id": self.uid("b"), "name": name,
             "transform": {"localPosition": vec(pos), "localRotation": vec(rot), "localScale": vec(scale)},
             "components": comps}
        if layer:
            o["layer"] = layer
        if tag:
            o["tag"] = tag
        return self.add(o)

    def trigger(self, name, pos, size, components, tag=None, layer=15):
        o = {"id": self.uid("t"), "name": name, "layer": layer,
             "transform": {"localPosition": vec(pos), "localScale": [1, 1, 1]},
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": vec(size)}] + components}
        if tag:
            o["tag"] = tag
        return self.add(o)

    def instance(self, prefab, pos, rot=(0, 0, 0), name=None, overrides=None, scale=None):
        o = {"id": self.uid("p"), "prefab": prefab,
             "transform": {"localPosition": vec(pos), "localRotation": vec(rot)}}
        if scale:
            o["transform"]["localScale"] = vec(scale)
        if name:
            o["name"] = name
        if overrides:
            o["overrides"] = overrides
        return self.add(o)

    def waypoint(self, x, z, size, wait=0.0):
        w = {"position": [r(x), 0, r(z)], "size": r(size)}  # size below 0: keep the size held
        if wait:
            w["wait"] = wait
        self.route.append(w)

    # ---- sections -------------------------------------------------------------

    def runway(self, length, width=None, x=0.0, rails=True):
        """Solid floor from the current z; 1 m thick, top at y = 0."""
        w = width or self.width
        t = self.theme
        self.box("Ground", (x, -0.5, self.z + length / 2), (w, 1, length), f"assets/materials/level_{t}_ground.json",
                 layer=0)
        self.box("GroundSide", (x, -1.6, self.z + length / 2), (w - 0.2, 1.2, length - 0.2),
                 f"assets/materials/level_{t}_side.json", collider=False)
        if rails:
            for side in (-1, 1):
                self.box("Rail", (x + side * (w / 2 + 0.15), 0.12, self.z + length / 2), (0.3, 0.24, length),
                         "assets/materials/level_rail.json", layer=12)
        self.z += length

    def gap(self, length):
        self.z += length

    def coins(self, count, spacing=1.4, x=0.0, start=1.0):
        for i in range(count):
            self.instance("prefabs/level/Coin.json", (x, 0.8, self.z - start - i * spacing), name="Coin")

    def checkpoint(self):
        self.checkpoints += 1
        self.trigger("CheckPoint", (0, 1, self.z), (self.width, 2, 0.5),
                     [{"type": "CheckPoint_Trigger", "msg": f"Checkpoint_{self.checkpoints}"}])

    def size_limit(self, limit, length):
        """A zone that caps the size while the player is inside (drawn as a tinted volume)."""
        self.trigger("SizeLimit", (0, 1.5, self.z + length / 2), (self.width, 3, length),
                     [{"type": "Player_SizeLimit", "Limit": limit}])

    def camera_zone(self, kind, length):
        self.trigger("CameraZone", (0, 1.5, self.z + length / 2), (self.width, 3, length), [{"type": kind}])

    def start(self):
        """Ground behind the start; the player stands at the origin."""
        self.z = -5.0
        self.runway(5)

    def bridge(self, length, width=2.0):
        """A narrow span without rails: steering off it is a fall."""
        self.runway(length, width=width, rails=False)

    def wall_box(self, name, pos, scale, material=None, layer=12, extra=None, see_through=False):
        material = material or f"assets/materials/level_{self.theme}_decor.json"
        o = self.box(name, pos, scale, material, layer=layer, extra=extra)
        if see_through:
            # Tall walls turn to ghost glass while they stand between the camera and the player.
            o["components"].append({"type": "WallHider", "myRenderer": "@" + o["id"] + "/MeshRenderer",
                                    "NormalMats": [material], "HideableMats": ["assets/obstacles/wall_ghost.json"]})
        return o

    def size_hint(self, value, z):
        """Tutorial: the slider shows where to move it when the player gets here."""
        self.trigger("SizeHint", (0, 1.5, z), (self.width, 3, 1),
                     [{"type": "Player_RequestFTUE", "FTUEValue": value}, {"type": "Level_RemoveTutorial"}])

    def gap_wall(self, z, gap_x, gap=0.75, height=2.8):
        """A wall across the runway with one slot only a thin body fits through."""
        half = self.width / 2
        left_w = gap_x - gap / 2 + half
        right_w = half - (gap_x + gap / 2)
        if left_w > 0.05:
            self.wall_box("GapWall", (-half + left_w / 2, height / 2, z), (left_w, height, 0.6), see_through=True)
        if right_w > 0.05:
            self.wall_box("GapWall", (half - right_w / 2, height / 2, z), (right_w, height, 0.6), see_through=True)
        self.wall_box("GapLintel", (0, height + 0.2, z), (self.width + 0.6, 0.4, 0.7), see_through=True)
        self.waypoint(gap_x, z - 2.2, 0.0)
        self.waypoint(gap_x, z - 0.8, 0.0)
        self.waypoint(gap_x, z + 1.2, 0.0)

    def camera_zone(self, kind, z, length, fields=None, children=None):
        o = self.trigger("CameraZone", (0, 1.5, z + length / 2), (self.width, 3, length), [dict({"type": kind}, **(fields or {}))])
        if children:
            o["children"] = children
        return o

    def closeup_zone(self, z, length):
        self.camera_zone("Camera_ChangeCloseUpToThird", z, length)

    def fixed_camera_zone(self, z, length):
        """A side view over a stretch: the camera point drifts after the player."""
        base, cam = self.uid("base"), self.uid("cam")
        children = [{"id": base, "name": "BasePoint", "transform": {"localPosition": [0, 0, -length / 2 + 2]},
                     "children": [{"id": cam, "name": "CamPoint",
                                   "transform": {"localPosition": [-5.0, 6.0, -2.0], "localRotation": [34, 32, 0]}}]}]
        self.camera_zone("Camera_ChangeCameraToFixed", z, length,
                         {"CamPoint": "@" + cam, "BasePoint": "@" + base, "MoveBasePoint": True,
                          "ChangeFOV": True, "TargetFOV": 55}, children)

    def speed_strip(self, z, length, speed):
        """A glowing strip that sets a fixed running speed while the player is on it."""
        self.box("SpeedStrip", (0, 0.02, z + length / 2), (1.6, 0.04, length), "assets/materials/level_speed.json",
                 collider=False)
        self.trigger("SpeedZone", (0, 1.5, z + length / 2), (self.width, 3, length),
                     [{"type": "Player_ChangeMinSpeed", "Speed": speed}])

    def size_limit_gate(self, z, limit, length):
        """While inside, the size is capped: the tinted volume shows where."""
        self.box("LimitVolume", (0, 1.5, z + length / 2), (self.width, 3, length), "assets/materials/level_zone_small.json",
                 collider=False)
        self.trigger("SizeLimit", (0, 1.5, z + length / 2), (self.width, 3, length),
                     [{"type": "Player_SizeLimit", "Limit": limit}])

    def limited_area(self, z, max_size):
        """A soft membrane: only a body no bigger than max_size gets through."""
        wid = self.uid("m")
        self.add({"id": wid, "name": "Membrane", "layer": 12,
                  "transform": {"localPosition": [0, 1.25, z], "localScale": [self.width, 2.5, 0.3]},
                  "components": [{"type": "MeshFilter", "mesh": CUBE},
                                 {"type": "MeshRenderer", "materials": ["assets/materials/level_zone_small.json"]},
                                 {"type": "BoxCollider"},
                                 {"type": "Player_LimitedArea", "myCollider": "@" + wid + "/BoxCollider",
                                  "MaxSlider": max_size}]})
        self.waypoint(0, z - 2.5, 0.0)
        self.waypoint(0, z + 1.5, 0.0)

    def thin_fence(self, z, limit):
        """A light fence on a layer the player passes only while thin."""
        self.box("LightFence", (0, 1.1, z), (self.width, 2.2, 0.25), "assets/materials/level_zone_small.json",
                 layer=12, extra=[{"type": "ObstacleChangeLayerOnSizeLimit", "Limit": limit,
                                       "belowLimitLayer": LAYER_THIN_PASS, "aboveLimitLayer": LAYER_WALL}])
        self.waypoint(0, z - 2.5, 0.0)
        self.waypoint(0, z + 1.5, 0.0)

    # ---- obstacles (prefabs of content/prefabs/obstacles) ---------------------------

    def fill_sides(self, z, inner_half, height=3.0, depth=0.5):
        """Posts that close the runway beside an obstacle narrower than it."""
        w = self.width / 2 + 0.3 - inner_half
        if w <= 0.02:
            return
        for side in (-1, 1):
            self.wall_box("SidePost", (side * (inner_half + w / 2), height / 2, z), (w, height, depth))

    def obstacle(self, prefab, z, x=0.0, rot=(0, 0, 0), overrides=None, name=None):
        return self.instance(f"prefabs/obstacles/{prefab}.json", (x, 0, z), rot=rot, overrides=overrides, name=name)

    def glass(self, z, route_x=0.0, need=0.7):
        """Glass a fat body shatters; a thin one bounces off it."""
        self.obstacle("GlassWall", z, overrides={"glass": {"GlassWall": {"minRequiredSize": need}}})
        self.fill_sides(z, 1.74, 2.76)
        self.waypoint(route_x, z - 4.0, 0.95)
        self.waypoint(route_x, z + 1.5, 0.95)

    def brick_wall(self, z):
        """A brick wall that bursts for a big body and throws a small one back."""
        self.obstacle("BrickWall", z)
        self.fill_sides(z, 1.48, 2.2)
        self.waypoint(0, z - 4.0, 0.95)
        self.waypoint(0, z + 1.5, 0.95)

    def key_pickup(self, x, z):
        self.obstacle("Key", z, x=x)
        self.waypoint(x, z, -1)

    def key_door(self, z):
        self.obstacle("KeyDoor", z)
        self.fill_sides(z, 1.85, 4.1)
        self.waypoint(0, z - 1.5, -1)
        self.waypoint(0, z + 1.5, -1)

    def size_door(self, z, target):
        """Opens once the size matches its percentage, shown above it."""
        self.obstacle("SizeDoor", z, overrides={"sizedoor": {"Scale_Door": {"TargetScale": target}}})
        self.fill_sides(z, 1.85, 4.1)
        self.waypoint(0, z - 1.6, target, wait=1.0)
        self.waypoint(0, z + 1.5, -1)

    def crates(self, z):
        """Crates in the way: a big enough body shoves them aside."""
        for x, dz in ((-0.9, 0.0), (0.9, 1.6)):
            self.instance("prefabs/obstacles/PushableCrate.json", (x, 0, z + dz), name="Crate")
        self.waypoint(0, z - 3.0, 0.9)
        self.waypoint(0, z + 3.5, -1)

    def crates_blocked(self, z):
        """Crates a capped body cannot move: go round them through the open lane."""
        for x in (-1.3, 0.0):
            self.instance("prefabs/obstacles/PushableCrate.json", (x, 0, z), name="Crate")
        self.waypoint(1.35, z - 2.5, -1)
        self.waypoint(1.35, z + 1.5, -1)
        self.waypoint(0, z + 3.0, -1)

    def bar_wall(self, z, button_x):
        """Bars that rise while the floor button before them is pressed."""
        self.obstacle("BarredWall", z, overrides={"button": {"transform": {"localPosition": [button_x, 0, -5.5]}}})
        self.fill_sides(z, 1.83, 2.85)
        self.waypoint(button_x, z - 5.5, -1)
        self.waypoint(0, z - 1.8, -1)
        self.waypoint(0, z + 1.5, -1)

    def tunnel(self, z, length):
        """A covered stretch: the roof turns see-through while it hides the player."""
        for i in range(int(length / 4)):
            zz = z + 2 + i * 4
            self.instance("prefabs/obstacles/SeeThroughWall.json", (0, 3.3, zz - 0.2), rot=(90, 0, 0), name="Roof")
            for side in (-1, 1):
                self.wall_box("TunnelSide", (side * (self.width / 2 + 0.2), 1.65, zz), (0.4, 3.3, 4))

    def coin_pot(self, z, x=0.0):
        """A pot in the way: burst it with a big body for a spray of coins."""
        self.instance("prefabs/level/CoinPot.json", (x, 0, z), name="CoinPot")
        self.waypoint(x, z - 3.0, 0.9)
        self.waypoint(x, z + 1.5, -1)

    def tutorial_hand(self):
        """Level 1 shows the steering hand on its own canvas for the first seconds of the run
        (the start screen has its own tap hint)."""
        cid, hid = self.uid("tutorial"), self.uid("hand")
        self.add({"id": cid, "name": "MovementTutorial",
                  "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
                                 {"type": "Canvas", "sortingOrder": 5},
                                 {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
                                 {"type": "Level_RemoveTutorial"},
                                 {"type": "InvokeEventOnMessage", "MsgName": "Game_GameStarted", "OneTime": True,
                                  "eventToInvoke": [{"target": "@" + hid, "method": "SetActive", "arg": True}]}],
                  # Above the ad banner's strip at the bottom of the screen.
                  "children": [{"id": hid, "prefab": "prefabs/ui/player/MovementFTUE.json", "active": False,
                                "overrides": {"movementFtue": {"RectTransform": {"anchoredPosition": [0, 720]}}},
                                "components": [{"type": "DisableAfterOnEnable", "minRange": 3.5, "maxRange": 3.5}]}]})

    def decor(self):
        """Pastel pillars beside the runway, purely visual."""
        t = self.theme
        for i, zz in enumerate(range(6, int(self.z), 9)):
            side = -1 if i % 2 == 0 else 1
            h = 1.2 + (i % 3) * 0.7
            self.box("Decor", (side * (self.width / 2 + 2.2), h / 2 - 1, zz), (1.1, h + 2, 1.1),
                     f"assets/materials/level_{t}_decor.json", collider=False)

    def finish(self):
        z = self.z
        self.runway(8)
        self.box("FinishFloor", (0, 0.01, z + 2.5), (self.width, 0.02, 2), "assets/materials/level_finish.json",
                 collider=False)
        for side in (-1, 1):
            self.box("ArchPillar", (side * (self.width / 2 + 0.1), 1.6, z + 2.5), (0.5, 3.2, 0.5),
                     "assets/materials/level_finish_arch.json", collider=False)
        self.box("ArchTop", (0, 3.3, z + 2.5), (self.width + 0.7, 0.45, 0.5), "assets/materials/level_finish_arch.json",
                 collider=False)
        fin = self.trigger("FinishLine", (0, 1.5, z + 3.0), (self.width, 3, 1), [], tag="FinishLine")
        self.finish_id = fin["id"]
        # Confetti from both pillars when the player crosses the line.
        cannons = []
        for side in (-1, 1):
            cid = self.uid("confetti")
            cannons.append(cid)
            self.add({"id": cid, "name": "Confetti",
                      "transform": {"localPosition": [side * (self.width / 2 + 0.1), 3.2, z + 2.5],
                                    "localRotation": [-70, 0, -side * 25]},
                      "components": [{"type": "ParticleSystem", "materials": ["assets/materials/demo_particles.json"],
                                      "playOnAwake": False, "loop": False, "duration": 1.2,
                                      "startLifetime": [1.4, 2.2], "startSpeed": [6, 10], "startSize": [0.12, 0.26],
                                      "startColor": [[1.0, 0.45, 0.6, 1], [0.45, 0.85, 1.0, 1]],
                                      "gravityModifier": 0.55, "simulationSpace": "World", "maxParticles": 300,
                                      "rateOverTime": 0, "bursts": [{"time": 0, "count": 120}],
                                      "shape": "Cone", "radius": 0.2, "angle": 25}]})
        self.add({"id": self.uid("cheer"), "name": "FinishCheer",
                  "components": [{"type": "InvokeEventOnMessage", "MsgName": "Player_Msg_FinishLine", "OneTime": True,
                                  "eventToInvoke": [{"target": f"@{c}/ParticleSystem", "method": "Play"}
                                                    for c in cannons]}]})
        self.waypoint(0, z + 5.5, 0.5)

    def build(self, start_size=None):
        self.decor()
        span = self.z + 40
        self.trigger("Bounds", (0, -8, span / 2 - 10), (200, 2, span + 40), [], tag="Bounds")
        comps = [{"type": "Level"},
                 {"type": "BotRoute", "reachDistance": 0.5, "waypoints": self.route, **self.offers},
                 {"type": "LevelProgressSender", "endTransform": "@" + self.finish_id}]
        if getattr(self, "answers", None):  # the bot's answers to screens (combat levels)
            comps[1]["answers"] = self.answers
        comps += getattr(self, "extra_root", [])
        env = {"id": "env", "name": "Environment",
               "components": [{"type": "RenderEnvironment", "skybox": f"assets/materials/level_{self.theme}_sky.json",
                               "ambientSkyColor": [0.55, 0.55, 0.65, 1], "ambientGroundColor": [0.42, 0.36, 0.44, 1],
                               "fog": True, "fogColor": THEMES[self.theme][5], "fogStartDistance": 30,
                               "fogEndDistance": 90},
                              color_manager(THEMES, self.theme, f"assets/materials/level_{self.theme}_ground.json")]}
        root = {"id": "root", "name": self.name, "components": comps, "children": [env] + self.objects}
        if start_size is not None:
            comps.append({"type": "Player_StartSize", "size": start_size})
        write(f"levels/{self.name}.json", [root])


def write_pieces():
    write("prefabs/level/CoinPot.json", coin_pot())
    write("prefabs/level/Coin.json", [{
        "id": "coin", "name": "Coin", "layer": 13,
        "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.6},
                       {"type": "ResourceManager_Coin"},
                       {"type": "PowerUps_Magnet_Coin"},
                       {"type": "RotateObject", "Speed": [0, 160, 0]}],
        "children": [{"id": "disc", "name": "Disc",
                      "transform": {"localRotation": [90, 0, 0], "localScale": [0.62, 0.07, 0.62]},
                      "components": [{"type": "MeshFilter", "mesh": CYL},
                                     {"type": "MeshRenderer", "materials": ["assets/materials/level_coin.json"]}]}]}])


def coin_pot():
    """A fat body bursts the pot into shards and a spray of coin pluses."""
    shards = []
    for i in range(8):
        ang = i * 45
        shards.append({"id": f"shard{i}", "name": "Shard", "layer": 9,
                       "transform": {"localPosition": [round(0.32 * ((i % 4) - 1.5) / 1.5, 3), 0.3 + 0.35 * (i // 4), 0],
                                     "localRotation": [0, ang, 0], "localScale": [0.3, 0.32, 0.3]},
                       "components": [{"type": "MeshFilter", "mesh": CUBE},
                                      {"type": "MeshRenderer", "materials": ["assets/obstacles/brick_a.json"]},
                                      {"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 0.3}]})
    return [{"id": "pot", "name": "CoinPot", "layer": 10,
             "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                            {"type": "BoxCollider", "center": [0, 0.55, 0], "size": [0.9, 1.1, 0.9]},
                            {"type": "Obstacle_Breakable", "BreakByPlayer": True, "MinPlayerSlider": 0.6,
                             "BreakableParent": "@pieces", "OriginalObject": "@whole",
                             "myCollider": "@pot/BoxCollider", "BreakableParts": [f"@shard{i}/Rigidbody" for i in range(8)],
                             "ForceMultiplier": 6, "ExplosionRadius": 2, "UpwardModifier": 1,
                             "Effect": "@burst/ParticleSystem", "Vibrate": True, "Vibration": 40,
                             "GivePluse": True, "ScreenShake": True}],
             "children": [
                 {"id": "whole", "name": "Pot",
                  "children": [
                      {"id": "belly", "name": "Belly", "transform": {"localPosition": [0, 0.45, 0], "localScale": [0.85, 0.9, 0.85]},
                       "components": [{"type": "MeshFilter", "mesh": "assets/meshes/sphere.json"},
                                      {"type": "MeshRenderer", "materials": ["assets/obstacles/brick_a.json"]}]},
                      {"id": "neck", "name": "Neck", "transform": {"localPosition": [0, 0.92, 0], "localScale": [0.45, 0.12, 0.45]},
                       "components": [{"type": "MeshFilter", "mesh": CYL},
                                      {"type": "MeshRenderer", "materials": ["assets/obstacles/brick_b.json"]}]},
                      {"id": "band", "name": "Band", "transform": {"localPosition": [0, 0.5, 0], "localScale": [0.88, 0.05, 0.88]},
                       "components": [{"type": "MeshFilter", "mesh": CYL},
                                      {"type": "MeshRenderer", "materials": ["assets/obstacles/gold.json"]}]},
                      {"id": "potCoin", "name": "Coin", "transform": {"localPosition": [0, 1.25, 0], "localRotation": [90, 0, 0],
                                                                   "localScale": [0.4, 0.05, 0.4]},
                       "components": [{"type": "MeshFilter", "mesh": CYL},
                                      {"type": "MeshRenderer", "materials": ["assets/materials/level_coin.json"]}]}]},
                 {"id": "pieces", "name": "Pieces", "active": False, "children": shards},
                 {"id": "burst", "name": "Burst", "transform": {"localPosition": [0, 0.6, 0]},
                  "components": [{"type": "ParticleSystem", "materials": ["assets/materials/demo_particles.json"],
                                  "playOnAwake": False, "loop": False, "duration": 0.5, "startLifetime": [0.4, 0.8],
                                  "startSpeed": [3, 6], "startSize": [0.1, 0.22],
                                  "startColor": [[1, 0.8, 0.3, 1], [1, 0.55, 0.35, 1]], "gravityModifier": 0.8,
                                  "simulationSpace": "World", "maxParticles": 80, "rateOverTime": 0,
                                  "bursts": [{"time": 0, "count": 40}], "shape": "Sphere", "radius": 0.3}]},
                 {"id": "potShadow", "name": "Shadow",
                  "components": [{"type": "BlobShadow", "materials": [SHADOW], "size": [1.2, 1.2], "opacity": 0.45}]}]}]


# ---- the levels ----------------------------------------------------------------
# Each function lays out one level along +z. Sizes on the bot's route: 0 thin .. 1 fat.

def level_first_steps():
    """Tutorial: steer, collect, grow to smash glass, shrink to slip through a gap."""
    lv = Level("FirstSteps", "lilac")
    lv.offers = {"watchMultiplier": True}  # the first finish shows the doubled coins
    lv.start()
    lv.tutorial_hand()
    lv.runway(16)
    lv.coins(5, start=3)
    lv.waypoint(0, 10, 0.5)
    lv.checkpoint()
    lv.runway(10)
    lv.coins(4, x=-1.6, start=2)
    lv.waypoint(-1.6, lv.z - 3, 0.5)
    lv.size_hint(1.0, lv.z - 1)
    lv.runway(10)
    lv.glass(lv.z - 5, route_x=-1.0)
    lv.coins(3, start=1.5)
    lv.checkpoint()
    lv.runway(12)
    lv.size_hint(0.0, lv.z - 10)
    lv.gap_wall(lv.z - 5, gap_x=1.2)
    lv.coins(3, x=1.2, start=1)
    lv.bridge(10)
    lv.waypoint(0, lv.z - 1, 0.5)
    lv.finish()
    return lv


def level_glass_run():
    """Glass panes and tight gaps in turn, over a narrow bridge."""
    lv = Level("GlassRun", "mint")
    lv.start()
    lv.runway(14)
    lv.coins(5, start=2)
    lv.waypoint(0, lv.z - 3, 0.5)
    lv.glass(lv.z - 1, route_x=0)
    lv.runway(10)
    lv.gap_wall(lv.z - 4, gap_x=-1.5)
    lv.checkpoint()
    lv.bridge(12, width=2.4)
    lv.coins(6, start=1)
    lv.runway(12)
    lv.glass(lv.z - 8, route_x=1.2)
    lv.glass(lv.z - 3, route_x=1.2)
    lv.checkpoint()
    lv.runway(12)
    lv.gap_wall(lv.z - 8, gap_x=1.6)
    lv.gap_wall(lv.z - 3, gap_x=-1.6)
    lv.coins(4, start=1)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


def level_keys_and_doors():
    """A key off to the side opens the key door; size doors open at their percentage."""
    lv = Level("KeysAndDoors", "peach")
    lv.start()
    lv.runway(16)
    lv.coins(4, start=2)
    lv.key_pickup(-2.0, lv.z - 5)
    lv.runway(8)
    lv.key_door(lv.z - 3)
    lv.checkpoint()
    lv.runway(14)
    lv.size_door(lv.z - 6, 0.3)
    lv.coins(4, start=1)
    lv.checkpoint()
    lv.bridge(10, width=3.0)
    lv.runway(14)
    coin_helix(lv, lv.z - 13)
    lv.size_door(lv.z - 6, 0.8)
    lv.coins(4, start=1)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


def level_bricks_and_crates():
    """Smash brick walls when big; shove crates aside; a cap zone keeps you small."""
    lv = Level("BricksAndCrates", "sky")
    lv.start()
    lv.runway(14)
    lv.coins(5, start=2)
    lv.brick_wall(lv.z - 2)
    lv.runway(14)
    lv.crates(lv.z - 9)
    lv.coin_pot(lv.z - 2)
    lv.checkpoint()
    lv.runway(16)
    lv.size_limit_gate(lv.z - 14, 0.4, 10)
    lv.crates_blocked(lv.z - 9)
    lv.coins(4, start=1)
    lv.checkpoint()
    lv.runway(12)
    lv.brick_wall(lv.z - 6)
    lv.brick_wall(lv.z - 2)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


def level_bars_and_buttons():
    """Step on the floor button to lift the bars; thin bodies slip through the light fence."""
    lv = Level("BarsAndButtons", "lemon")
    lv.start()
    lv.runway(18)
    lv.coins(5, start=2)
    lv.bar_wall(lv.z - 2, 1.2)
    lv.checkpoint()
    lv.runway(14)
    lv.fixed_camera_zone(lv.z - 14, 14)
    lv.thin_fence(lv.z - 7, 0.35)
    lv.coins(4, start=1)
    lv.checkpoint()
    lv.runway(18)
    lv.bar_wall(lv.z - 8, -1.2)
    lv.glass(lv.z - 3, route_x=0)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


def level_grand_tour():
    """Everything together, a tunnel with see-through walls, a boost strip and close-ups."""
    lv = Level("GrandTour", "berry")
    lv.start()
    lv.runway(12)
    lv.coins(4, start=2)
    lv.closeup_zone(lv.z - 10, 8)
    lv.glass(lv.z - 1.5, route_x=0)
    lv.runway(16)
    lv.tunnel(lv.z - 14, 10)
    lv.gap_wall(lv.z - 2, gap_x=0)
    lv.checkpoint()
    lv.runway(12)
    lv.speed_strip(lv.z - 11, 8, 7.0)
    lv.coins(6, start=2)
    lv.key_pickup(2.0, lv.z - 4)
    lv.runway(10)
    lv.key_door(lv.z - 4)
    lv.checkpoint()
    lv.bridge(10, width=2.6)
    lv.runway(16)
    lv.limited_area(lv.z - 12, 0.3)
    lv.size_door(lv.z - 4, 0.6)
    lv.runway(14)
    lv.coin_pot(lv.z - 11)
    lv.brick_wall(lv.z - 5)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


LEVELS = [level_first_steps, level_glass_run, level_keys_and_doors, level_bricks_and_crates,
          level_bars_and_buttons, level_grand_tour]


def main():
    write_materials()
    write_palettes(THEMES)
    write_pieces()
    for make in LEVELS:
        make().build()


# ---- set pieces: the hamster wheel, the hamster ball, the cannon and the cat ---------------
# Prefabs of content/prefabs/setpieces (tools/make_setpieces.py); each helper places one on
# the runway at `z` (the runway must already run under it) and records the bot's route,
# with `ride` waypoints where a set piece takes the character over.

WHEEL_X = -0.9  # the wheel stands on the left half of the runway (make_setpieces.py)


def set_piece(lv, name, z, overrides=None):
    return lv.instance(f"prefabs/setpieces/{name}.json", (0, 0, z), overrides=overrides, name=name)


def hamster_wheel(lv, z):
    """A thin enough runner climbs into the wheel and taps it to charge; the charged wheel
    lowers the gate 3 m ahead."""
    set_piece(lv, "HamsterWheel", z)
    lv.waypoint(WHEEL_X, z - 3.2, 0.3)
    w = {"position": [WHEEL_X, 0, r(z - 1.8)], "size": 0.3, "ride": True, "tapEvery": 0.2}
    lv.route.append(w)
    lv.waypoint(0, z + 2.6, -1)
    lv.waypoint(0, z + 4.5, -1)


def ball_walls(lv, z, length):
    """Low glass walls beside the runway keep a rolling ball on it."""
    for side in (-1, 1):
        lv.box("BallWall", (side * (lv.width / 2 + 0.35), 0.6, z + length / 2), (0.3, 1.2, length),
               "assets/obstacles/glass.json", layer=12)


def hamster_ball(lv, z, length):
    """Climb into the ball and roll it `length` m to its exit zone, where it pops."""
    set_piece(lv, "HamsterBall", z, overrides={"exit": {"transform": {"localPosition": [0, 1.5, length]}}})
    ball_walls(lv, z - 2, length + 4)
    lv.waypoint(0, z - 3.0, 0.5)
    lv.waypoint(0, z, -1)
    lv.waypoint(0, z + length + 1.5, -1)
    lv.waypoint(0, z + length + 3.5, -1)


def canon(lv, z, landing):
    """The cannon fires the runner `landing` m ahead, over what lies between."""
    set_piece(lv, "Canon", z, overrides={"landing": {"transform": {"localPosition": [0, 0, landing]}}})
    lv.waypoint(0, z - 3.6, -1)
    lv.route.append({"position": [0, 0, r(z - 1.9)], "size": -1, "ride": True})
    lv.waypoint(0, z + landing + 2.0, -1)


def rideable_cat(lv, z, length):
    """A thin runner mounts the cat and rides it `length` m to the dismount zone."""
    set_piece(lv, "RideableCat", z, overrides={"dismount": {"transform": {"localPosition": [0, 1.5, length]}}})
    lv.waypoint(0, z - 3.5, 0.25)
    lv.waypoint(0, z, -1)
    lv.waypoint(0, z + length + 1.5, -1)
    lv.waypoint(0, z + length + 3.5, 0.5)


def pet(lv, pos):
    """A pet that runs after the player over the navigation mesh of the level's floor."""
    lv.instance("prefabs/setpieces/Pet.json", pos, name="Pet")
    lv.add({"id": lv.uid("nav"), "name": "NavMesh",
            "components": [{"type": "NavMeshSurface", "layerMask": (1 << 0) | (1 << LAYER_WALL)}]})


def level_wheel_works():
    """Tutorial for the wheel: stay thin, climb in, tap to charge it, and the gate opens."""
    lv = Level("WheelWorks", "lemon")
    lv.start()
    lv.runway(14)
    lv.coins(5, start=2)
    lv.waypoint(0, lv.z - 4, 0.3)
    lv.runway(12)
    hamster_wheel(lv, lv.z - 8)
    lv.runway(10)
    lv.coins(4, start=2)
    lv.checkpoint()
    lv.runway(8)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


def level_rolling_ball():
    """Tutorial for the ball: climb in, steer it down the track, and it pops at the end."""
    lv = Level("RollingBall", "mint")
    lv.start()
    lv.runway(12)
    lv.coins(4, start=2)
    lv.runway(30)
    hamster_ball(lv, lv.z - 26, 18)
    lv.checkpoint()
    lv.runway(10)
    lv.coins(4, start=2)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


def level_cannon_shot():
    """Tutorial for the cannon: climb in, it aims and fires you over the gap, coins on the way."""
    lv = Level("CannonShot", "sky")
    lv.start()
    lv.runway(16)
    lv.coins(4, start=7)
    canon(lv, lv.z - 4, 22)
    lv.gap(14)
    lv.runway(14)
    lv.coins(4, start=2)
    lv.checkpoint()
    lv.runway(6)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


def level_cat_ride():
    """Tutorial for the cat: a thin runner rides it down the track; a pet runs after you."""
    lv = Level("CatRide", "peach")
    lv.start()
    pet(lv, (-1.2, 0, -2.0))
    lv.runway(12)
    lv.coins(4, start=2)
    lv.runway(28)
    rideable_cat(lv, lv.z - 25, 18)
    lv.coins(5, start=8)
    lv.checkpoint()
    lv.runway(10)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


def level_set_piece_parade():
    """Every set piece between the size gates: grow for the glass, shrink for the wheel and
    the slot, roll the ball, then the cannon over the gap."""
    lv = Level("SetPieceParade", "berry")
    lv.start()
    lv.runway(12)
    lv.coins(4, start=2)
    lv.glass(lv.z - 2, route_x=0)
    lv.runway(14)
    hamster_wheel(lv, lv.z - 9)
    lv.checkpoint()
    lv.runway(12)
    lv.gap_wall(lv.z - 6, gap_x=1.2)
    lv.runway(28)
    hamster_ball(lv, lv.z - 24, 16)
    lv.checkpoint()
    lv.runway(10)
    lv.size_door(lv.z - 6, 0.8)
    lv.runway(12)
    canon(lv, lv.z - 4, 20)
    lv.gap(12)
    lv.runway(12)
    lv.coins(4, start=2)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


LEVELS += [level_wheel_works, level_rolling_ball, level_cannon_shot, level_cat_ride, level_set_piece_parade]


# ---- interactable levels: dominoes, a pillar, bowling, football, the piano, a rat, fans ----
# Props from content/prefabs/interactables (written by tools/make_interactables.py); each
# helper places one and records the bot's way through it.

def prop(lv, name, pos, rot=(0, 0, 0), overrides=None, label=None):
    return lv.instance(f"prefabs/interactables/{name}.json", pos, rot=rot, overrides=overrides, name=label or name)


def domino_chain(lv, z, count, spacing=1.7, x=-1.0, lane=1.9, size=0.8):
    """Giant dominoes down the left half: a big enough body tips the first, the rest follow
    while the runner passes beside them on the right (the chain stays clear of the slider)."""
    for i in range(count):
        prop(lv, "GiantDomino", (x, 0, z + i * spacing), label=f"Domino{i + 1}")
    lv.waypoint(x, z - 2.5, size)
    lv.waypoint(x, z - 0.1, size)
    lv.waypoint(lane, z - 0.6, -1)
    lv.waypoint(lane, z + count * spacing + 1.5, -1)
    lv.waypoint(0, z + count * spacing + 3.5, -1)


def falling_pillar(lv, z, size=0.8):
    """A column in the way: a fat runner heading at it tips it over and it bursts."""
    prop(lv, "FallingPillar", (0, 0, z))
    lv.waypoint(0, z - 2.5, size)
    lv.waypoint(0, z + 3.0, -1)


def fan_gap(lv, length=6.0):
    """A gap with fans in it: a thin body floats across on their air."""
    z = lv.z
    lv.waypoint(0, z - 3.0, 0.15)
    lv.gap(length)
    prop(lv, "FanLift", (0, 0, z + length / 2))
    lv.waypoint(0, z + length + 1.5, -1)


def bowling(lv, z, size=0.9):
    """The alley's ball needs a body of 0.6 or more; the runner bowls it by walking behind it."""
    prop(lv, "BowlingAlley", (0, 0, z))
    lv.waypoint(0, z - 0.8, size)
    lv.waypoint(0, z + 11.5, -1)


def football_pitch(lv, z, size=0.5):
    """Dribble the ball into the goal and run on through its mouth."""
    prop(lv, "FootballGoal", (0, 0, z))
    lv.waypoint(0, z - 0.5, size)
    lv.waypoint(0, z + 11.0, -1)


def piano_bridge(lv, x=0.6):
    """A keyboard across a gap: the keys play the scale as the runner crosses, and the tune
    lifts the gate at the far end."""
    z = lv.z
    lv.waypoint(x, z - 1.5, 0.4)
    lv.gap(7.2)
    prop(lv, "PianoBridge", (0, 0, z))
    lv.waypoint(x, z + 7.6, -1)


def sleeping_rat(lv, x, z):
    lv.instance("prefabs/interactables/SleepingRat.json", (x, 0, z), name="SleepingRat", scale=(1.5, 1.5, 1.5))


def level_domino_dash():
    """Tip a chain of giant dominoes, topple a pillar, then float over a gap on the fans."""
    lv = Level("DominoDash", "lemon", width=6.0)
    lv.start()
    lv.runway(10)
    lv.coins(4, start=2)
    lv.size_hint(0.8, lv.z - 4)
    lv.runway(20)
    domino_chain(lv, lv.z - 17, 7)
    lv.checkpoint()
    lv.runway(12)
    falling_pillar(lv, lv.z - 7)
    lv.coins(3, start=1)
    lv.size_hint(0.1, lv.z - 1)
    fan_gap(lv)
    lv.runway(10)
    lv.coins(4, start=2)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


def level_strike_and_goal():
    """Bowl a strike with a fat body, then dribble a football into the goal."""
    lv = Level("StrikeAndGoal", "sky", width=4.0)
    lv.start()
    lv.runway(8)
    lv.coins(3, start=2)
    lv.size_hint(0.9, lv.z - 3)
    lv.runway(16)
    bowling(lv, lv.z - 15)
    lv.checkpoint()
    lv.runway(14)
    football_pitch(lv, lv.z - 13)
    lv.runway(8)
    lv.coins(3, start=2)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


def level_piano_bridge():
    """Play the piano bridge to lift its gate, past a rat the music wakes, and over the fans."""
    lv = Level("PianoBridge", "berry", width=4.0)
    lv.start()
    lv.runway(10)
    lv.coins(4, start=2)
    piano_bridge(lv)
    lv.runway(12)
    sleeping_rat(lv, -1.3, lv.z - 8)
    lv.waypoint(0, lv.z - 5, -1)
    lv.checkpoint()
    lv.coins(3, start=2)
    lv.size_hint(0.1, lv.z - 1)
    fan_gap(lv)
    lv.runway(10)
    lv.coins(3, start=2)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.finish()
    return lv


LEVELS += [level_domino_dash, level_strike_and_goal, level_piano_bridge]



# ---- runner levels ----------------------------------------------------------------
# Levels on the generated runner track: a track manager picks section templates in order,
# joins them end to end into one spline and builds the road, its borders and the
# obstacles from it at level load. The templates lie in an inactive holder of the level;
# the bot's route is filled from the built track (PathBotRoute).
import math

JOIN_HANDLE = 2.0  # every section meets the next with handles this long
ROAD_HALF_WIDTH = 2.0


def bp(pos, h1, h2, mode="Aligned", road=True):
    return {"position": vec(pos), "handle1": vec(h1), "handle2": vec(h2), "handleMode": mode, "usableForRoad": road}


def straight_points(length):
    h = JOIN_HANDLE
    return [bp((0, 0, 0), (0, 0, -h), (0, 0, h), "Mirrored"), bp((0, 0, length), (0, 0, -h), (0, 0, h), "Mirrored")]


def turn_points(degrees, radius, lead=4.0):
    """A straight lead-in, a circular arc (positive degrees turn right) and a lead-out."""
    a = math.radians(abs(degrees))
    sgn = 1 if degrees > 0 else -1
    k = 4.0 / 3.0 * math.tan(a / 4) * radius
    h = JOIN_HANDLE
    end = (sgn * radius * (1 - math.cos(a)), 0, lead + radius * math.sin(a))
    t = (sgn * math.sin(a), 0, math.cos(a))
    out = tuple(end[i] + lead * t[i] for i in range(3))
    pts = [bp((0, 0, 0), (0, 0, -h), (0, 0, h), "Mirrored"),
           bp((0, 0, lead), (0, 0, -h), (0, 0, k)),
           bp(end, tuple(-k * c for c in t), tuple(h * c for c in t)),
           bp(out, tuple(-h * c for c in t), tuple(h * c for c in t), "Mirrored")]
    arc = radius * a
    total = 2 * lead + arc
    return pts, (lead / total, (lead + arc) / total), out


def box(oid, name, pos, scale, material, collider=True, layer=None, rot=(0, 0, 0), extra=None):
    comps = [{"type": "MeshFilter", "mesh": CUBE}, {"type": "MeshRenderer", "materials": [material]}]
    if collider:
        comps.append({"type": "BoxCollider"})
    o = {"id": oid, "name": name, "transform": {"localPosition": vec(pos), "localRotation": vec(rot),
                                                "localScale": vec(scale)}, "components": comps + (extra or [])}
    if layer is not None:
        o["layer"] = layer
    return o


class RunnerLevel:
    """One runner level: section and obstacle templates, the track manager, the finish."""

    def __init__(self, name, theme):
        self.name = name
        self.theme = theme
        self.templates = []
        self.n = 0
        self.pool = []      # ordinary sections, in order
        self.specials = []  # (percentage, section id)
        self.ends = {}      # section id -> (end point, turn degrees) in its own frame

    def uid(self, prefix):
        self.n += 1
        return f"{prefix}{self.n}"

    def mat(self, part):
        return f"assets/materials/level_{self.theme}_{part}.json"

    # ---- obstacles ------------------------------------------------------------

    def obstacle(self, name, tag, children, hint, depth=1.0):
        oid = self.uid("obs")
        end = self.uid("end")
        comps = [{"type": "RunnerSystem.Obstacle", "obstacleTag": tag, "endPoint": "@" + end},
                 dict({"type": "PathBotHint"}, **hint)]
        o = {"id": oid, "name": name, "components": comps,
             "children": children + [{"id": end, "name": "EndPoint", "transform": {"localPosition": [0, 0, depth]}}]}
        self.templates.append(o)
        return oid

    def side_posts(self, inner_half, height):
        w = ROAD_HALF_WIDTH + 0.1 - inner_half
        return [box(self.uid("post"), "SidePost", (side * (inner_half + w / 2), height / 2, 0), (w, height, 0.5),
                    self.mat("decor"), layer=LAYER_WALL) for side in (-1, 1)]

    def glass_obstacle(self):
        """A pane only a fat body shatters: on straights."""
        kids = [{"id": self.uid("glass"), "prefab": "prefabs/obstacles/GlassWall.json"}] + self.side_posts(1.74, 2.76)
        return self.obstacle("GlassGate", "Straight", kids, {"size": 0.95, "before": 4.5, "after": 1.5, "afterSize": 0.5})

    def brick_obstacle(self):
        """A brick wall that bursts for a fat body: fits the curved stretches."""
        kids = [{"id": self.uid("brick"), "prefab": "prefabs/obstacles/BrickWall.json"}] + self.side_posts(1.48, 2.2)
        return self.obstacle("BrickGate", "Curve", kids, {"size": 0.95, "before": 4.5, "after": 1.5, "afterSize": 0.5})

    def slot_obstacle(self, gap_x, gap=0.75, height=2.8):
        """A wall with one slot only a thin body fits through: on straights."""
        half = ROAD_HALF_WIDTH + 0.1
        left_w = gap_x - gap / 2 + half
        right_w = half - (gap_x + gap / 2)
        kids = []
        for w, x in ((left_w, -half + left_w / 2), (right_w, half - right_w / 2)):
            kids.append(box(self.uid("slot"), "SlotWall", (x, height / 2, 0), (w, height, 0.6), self.mat("decor"),
                            layer=LAYER_WALL))
        kids.append(box(self.uid("lintel"), "SlotLintel", (0, height + 0.2, 0), (2 * half + 0.4, 0.4, 0.7),
                        self.mat("decor"), layer=LAYER_WALL))
        mark = self.uid("slotmark")
        kids.append({"id": mark, "name": "Slot", "transform": {"localPosition": [r(gap_x), 0, 0]}})
        return self.obstacle("SlotWall", "Straight", kids,
                             {"target": "@" + mark, "size": 0.0, "before": 2.4, "after": 1.4, "afterSize": 0.5})

    # ---- sections -------------------------------------------------------------

    def section(self, name, points, end, tag="Road", kind="RunnerSystem.NormalSection", obstacles=(), spacing=9.0,
                curves=(), extra_children=(), extra_fields=None, trigger_width=6.0, road_children=None):
        sid = self.uid("sec")
        kids = []
        fields = {"type": kind, "curve": "@" + sid + "/BezierSpline", "cursor": "@" + sid + "/SplineCursor",
                  "spacing": spacing, "obstaclesPrefabs": ["@" + o for o in obstacles], "sectionTag": tag,
                  "curvesDistanceRatios": [{"startDistanceRatio": r(a), "endDistanceRatio": r(b)} for a, b in curves]}
        # The leave trigger reaches back from the section's end and the enter trigger forward
        # from its start, so one section is left before the next is entered.
        for field, kindname, dz in (("enterTrigger", "Enter", 0.6), ("finshedEnteringTrigger", "FinishedEntering", 0),
                                    ("willLeaveTrigger", "WillLeave", 0), ("lefttrigger", "Left", -0.6)):
            tid = self.uid("trig")
            fields[field] = "@" + tid
            kids.append({"id": tid, "name": kindname + "Trigger", "layer": 15,
                         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1.5, dz],
                                         "size": [trigger_width, 3, 1.0]},
                                        {"type": "RunnerSystem.SectionTrigger", "section": "@" + sid, "kind": kindname}]})
        obs_parent, spawn = self.uid("obsParent"), self.uid("spawn")
        kids.append({"id": obs_parent, "name": "Obstacles"})
        kids.append({"id": spawn, "name": "SpawnPoint"})
        fields["obstaclesParent"] = "@" + obs_parent
        fields["obstacleSpawnPosition"] = "@" + spawn
        fields.update(extra_fields or {})
        o = {"id": sid, "name": name,
             "components": [{"type": "BezierSpline", "points": points},
                            {"type": "SplineCursor", "spline": "@" + sid + "/BezierSpline"}, fields],
             "children": kids + list(extra_children)}
        self.templates.append(o)
        self.ends[sid] = end
        return sid

    def straight(self, length, obstacles):
        return self.section("Straight", straight_points(length), ((0, 0, length), 0), obstacles=obstacles)

    def turn(self, degrees, radius, obstacles):
        pts, (a, b), end = turn_points(degrees, radius)
        return self.section("Turn" + ("Right" if degrees > 0 else "Left"), pts, (end, degrees), obstacles=obstacles,
                            curves=[(a, b)])

    def bridge(self, length, width=2.2):
        """A stretch without road: a narrow plank bridge of its own, no borders."""
        kids = [box(self.uid("plank"), "Bridge", (0, -0.3, length / 2), (width, 0.6, length), self.mat("decor")),
                box(self.uid("beam"), "BridgeBeam", (0, -0.9, length / 2), (width * 0.5, 0.6, length - 1),
                    self.mat("side"), collider=False)]
        return self.section("Bridge", straight_points(length), ((0, 0, length), 0), tag="NonRoad", extra_children=kids)

    def split(self, length=24.0, bow=4.5):
        """A fork: route one bows right, route two left; each gets its own road."""
        h = JOIN_HANDLE

        def route(sign):
            return [bp((0, 0, 0), (0, 0, -h), (0, 0, h), "Mirrored"),
                    bp((sign * bow, 0, length / 3), (0, 0, -2.5), (0, 0, 2.5), "Mirrored"),
                    bp((sign * bow, 0, 2 * length / 3), (0, 0, -2.5), (0, 0, 2.5), "Mirrored"),
                    bp((0, 0, length), (0, 0, -h), (0, 0, h), "Mirrored")]

        two = self.uid("routeTwo")
        kids = [{"id": two, "name": "RouteTwo",
                 "components": [{"type": "BezierSpline", "points": route(-1)},
                                {"type": "SplineCursor", "spline": "@" + two + "/BezierSpline"}]}]
        for sign, kind in ((1, "ChoiceOne"), (-1, "ChoiceTwo")):
            kids.append({"id": self.uid("choice"), "name": kind + "Trigger", "layer": 15,
                         "transform": {"localPosition": [sign * bow, 0, length / 2]},
                         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1.5, 0],
                                         "size": [3.6, 3, 1.0]},
                                        {"type": "RunnerSystem.SectionTrigger", "section": "@SELF", "kind": kind}]})
            for i in range(4):
                kids.append({"id": self.uid("coin"), "prefab": "prefabs/level/Coin.json", "name": "Coin",
                             "transform": {"localPosition": [sign * bow, 0.8, r(length / 3 + 1.5 + i * 1.6)]}})
        sid = self.section("Split", route(1), ((0, 0, length), 0), tag="NonRoad", kind="RunnerSystem.SplitSection",
                           extra_children=kids, trigger_width=16.0,
                           extra_fields={"curveTwo": "@" + two + "/BezierSpline", "cursorTwo": "@" + two + "/SplineCursor"})
        for k in self.templates[-1]["children"]:
            for c in k.get("components", []):
                if c.get("section") == "@SELF":
                    c["section"] = "@" + sid
        return sid

    def finish(self, length=14.0, pad=10.0):
        """The last section: road up to its end, then a pad with the finish line past it."""
        kids = [box(self.uid("pad"), "FinishPad", (0, -0.5, length + pad / 2), (2 * ROAD_HALF_WIDTH + 0.6, 1, pad),
                    self.mat("ground"), layer=0),
                box(self.uid("padside"), "FinishPadSide", (0, -1.6, length + pad / 2), (2 * ROAD_HALF_WIDTH, 1.2, pad - 0.2),
                    self.mat("side"), collider=False),
                box(self.uid("floor"), "FinishFloor", (0, 0.01, length + 3), (2 * ROAD_HALF_WIDTH, 0.02, 2),
                    "assets/materials/level_finish.json", collider=False)]
        for side in (-1, 1):
            kids.append(box(self.uid("pillar"), "ArchPillar", (side * (ROAD_HALF_WIDTH + 0.2), 1.6, length + 3),
                            (0.5, 3.2, 0.5), "assets/materials/level_finish_arch.json", collider=False))
            kids.append(box(self.uid("rail"), "Rail", (side * (ROAD_HALF_WIDTH + 0.45), 0.15, length + pad / 2),
                            (0.3, 0.3, pad), "assets/materials/level_rail.json", layer=LAYER_WALL))
        kids.append(box(self.uid("archtop"), "ArchTop", (0, 3.3, length + 3), (2 * ROAD_HALF_WIDTH + 0.9, 0.45, 0.5),
                        "assets/materials/level_finish_arch.json", collider=False))
        # Confetti from both pillars as the player runs off the end of the track.
        cannons = []
        for side in (-1, 1):
            cid = self.uid("confetti")
            cannons.append(cid)
            kids.append({"id": cid, "name": "Confetti",
                         "transform": {"localPosition": [side * (ROAD_HALF_WIDTH + 0.2), 3.2, length + 3],
                                       "localRotation": [-70, 0, -side * 25]},
                         "components": [{"type": "ParticleSystem", "materials": ["assets/materials/demo_particles.json"],
                                         "playOnAwake": False, "loop": False, "duration": 1.2,
                                         "startLifetime": [1.4, 2.2], "startSpeed": [6, 10], "startSize": [0.12, 0.26],
                                         "startColor": [[1.0, 0.45, 0.6, 1], [0.45, 0.85, 1.0, 1]],
                                         "gravityModifier": 0.55, "simulationSpace": "World", "maxParticles": 300,
                                         "rateOverTime": 0, "bursts": [{"time": 0, "count": 120}],
                                         "shape": "Cone", "radius": 0.2, "angle": 25}]})
        kids.append({"id": self.uid("cheer"), "name": "EndCheer",
                     "components": [{"type": "InvokeEventOnMessage", "MsgName": "RunnerSystem.PathManager_PlayerAtEndMsg",
                                     "OneTime": True,
                                     "eventToInvoke": [{"target": f"@{c}/ParticleSystem", "method": "Play"} for c in cannons]}]})
        kids.append({"id": self.uid("finishLine"), "name": "FinishLine", "tag": "FinishLine", "layer": 15,
                     "transform": {"localPosition": [0, 1.5, r(length + 3.5)]},
                     "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2 * ROAD_HALF_WIDTH, 3, 1]}]})
        return self.section("Finish", straight_points(length), ((0, 0, length), 0), extra_children=kids)

    # ---- the level ------------------------------------------------------------

    def order(self):
        """The sections as the spawner will place them (Constant count, Ordered pool)."""
        n = len(self.pool) + len(self.specials)
        specials = list(self.specials)
        out, k = [], 0
        for i in range(n):
            lo, hi = i / n * 100, (i + 1) / n * 100
            hit = next((s for s in specials if lo <= s[0] <= hi), None)
            if hit:
                specials.remove(hit)
                out.append(hit[1])
            else:
                out.append(self.pool[k % len(self.pool)])
                k += 1
        return out

    def track_end(self):
        """Where the track ends: each section's end pose composed in order."""
        x = z = 0.0
        heading = 0.0
        for sid in self.order():
            (ex, _, ez), turn = self.ends[sid]
            c, s = math.cos(math.radians(heading)), math.sin(math.radians(heading))
            x, z = x + ex * c + ez * s, z - ex * s + ez * c
            heading += turn
        return (x, 0, z), heading

    def build(self):
        t = self.theme
        write(self.mat("road"), lit(THEMES[t][0], gloss=0.05,
                                    extra={"textures": {"_MainTex": {"texture": "builtin/checker", "scale": [1, 1]}}}))
        end, heading = self.track_end()
        n = len(self.pool) + len(self.specials)
        track, spawner_parent, border = "track", "sections", "border"
        objects = []
        objects.append({"id": "templates", "name": "Templates", "active": False, "children": self.templates})
        objects.append(box("startPad", "StartPad", (0, -0.5, -2.5), (2 * ROAD_HALF_WIDTH + 0.6, 1, 5),
                           self.mat("ground"), layer=0))
        objects.append({"id": track, "name": "PathManager",
                        "components": [
                            {"type": "BezierSpline"},
                            {"type": "M_RoadMeshCreator", "parent": "@roads", "textureTilingY": 10},
                            {"type": "CreatePathFromSpline", "roadMeshCreator": "@" + track + "/M_RoadMeshCreator",
                             "sampleSpacing": 0.5},
                            {"type": "RunnerSystem.SectionSpawner", "sectionsParent": "@" + spawner_parent,
                             "spawningType": "Constant", "sectionsToSpawn": n, "selectionType": "Ordered",
                             "sectionsPrefab": ["@" + s for s in self.pool],
                             "specialRoads": [{"locationPercentage": p, "section": "@" + s} for p, s in self.specials]},
                            {"type": "RunnerSystem.PathManager", "curve": "@" + track + "/BezierSpline",
                             "sectionSpawner": "@" + track + "/RunnerSystem.SectionSpawner",
                             "roadGenerator": "@" + track + "/CreatePathFromSpline",
                             "roadMat": self.mat("road"), "undersideMat": self.mat("side"),
                             "roadWidth": ROAD_HALF_WIDTH, "roadThickness": 1.0,
                             "pathBorderGenerator": "@" + border + "/PathBorderGenerator"},
                            {"type": "PathBotRoute", "route": "@root/BotRoute", "step": 3.0, "startSize": 0.5}],
                        "children": [
                            {"id": spawner_parent, "name": "Sections"},
                            {"id": "roads", "name": "Roads"},
                            {"id": border, "name": "Border",
                             "components": [{"type": "PathBorderGenerator", "placeHolder": "@borderPlace", "width": 0.15,
                                             "thickness": 0.45, "height": 0.3,
                                             "material": "assets/materials/level_rail.json",
                                             "rightBorder": "@rightBorder/BezierSpline",
                                             "leftBorder": "@leftBorder/BezierSpline"}],
                             "children": [{"id": "borderPlace", "name": "PlaceHolder"},
                                          {"id": "rightBorder", "name": "RightBorder", "components": [{"type": "BezierSpline"}]},
                                          {"id": "leftBorder", "name": "LeftBorder", "components": [{"type": "BezierSpline"}]}]}]})
        # A pace-setter: a glowing orb that runs the track ahead of the player once the run starts.
        objects.append({"id": "pacer", "name": "Pacer",
                        "components": [{"type": "RunnerSystem.GamePlayRunner", "speed": 3.0, "updateType": "FixedUpdate"}],
                        "children": [{"id": "orb", "name": "Orb", "transform": {"localPosition": [0, 3.6, 0],
                                                                                 "localScale": [0.5, 0.5, 0.5]},
                                      "components": [{"type": "MeshFilter", "mesh": "assets/meshes/sphere.json"},
                                                     {"type": "MeshRenderer", "materials": ["assets/materials/level_speed.json"]}]}]})
        objects.append({"id": "trackEnd", "name": "TrackEnd",
                        "transform": {"localPosition": vec(end), "localRotation": [0, r(heading), 0]}})
        objects.append({"id": "bounds", "name": "Bounds", "tag": "Bounds", "layer": 15,
                        "transform": {"localPosition": [r(end[0] / 2), -8, r(end[2] / 2)]},
                        "components": [{"type": "BoxCollider", "isTrigger": True, "size": [400, 2, 400]}]})
        env = {"id": "env", "name": "Environment",
               "components": [{"type": "RenderEnvironment", "skybox": self.mat("sky"),
                               "ambientSkyColor": [0.55, 0.55, 0.65, 1], "ambientGroundColor": [0.42, 0.36, 0.44, 1],
                               "fog": True, "fogColor": THEMES[t][5], "fogStartDistance": 30, "fogEndDistance": 90},
                              color_manager(THEMES, t, self.mat("road"))]}
        comps = [{"type": "Level"},
                 {"type": "BotRoute", "reachDistance": 0.6, "waypoints": []},
                 {"type": "LevelProgressSender", "endTransform": "@trackEnd"}]
        root = {"id": "root", "name": self.name, "components": comps, "children": [env] + objects}
        write(f"levels/{self.name}.json", [root])


def level_runner_bends():
    """The generated track: a right bend, a plank bridge without road, a left bend; glass,
    slot walls and brick walls spawned along it."""
    lv = RunnerLevel("RunnerBends", "mint")
    glass, slot_l, slot_r, brick = lv.glass_obstacle(), lv.slot_obstacle(-1.2), lv.slot_obstacle(1.2), lv.brick_obstacle()
    lv.pool = [lv.straight(22, [glass, slot_l, slot_r]), lv.turn(30, 16, [brick, glass]), lv.bridge(12),
               lv.turn(-30, 16, [brick, glass]), lv.straight(22, [slot_r, glass])]
    lv.specials = [(100, lv.finish())]
    return lv


def level_runner_fork():
    """The generated track with a fork: two routes with their own roads meet again."""
    lv = RunnerLevel("RunnerFork", "peach")
    glass, slot_l, slot_r, brick = lv.glass_obstacle(), lv.slot_obstacle(-1.2), lv.slot_obstacle(1.2), lv.brick_obstacle()
    lv.pool = [lv.straight(22, [glass, slot_r]), lv.turn(-30, 16, [brick, glass]), lv.turn(30, 16, [brick, glass]),
               lv.straight(22, [slot_l, glass])]
    lv.specials = [(50, lv.split()), (100, lv.finish())]
    return lv


RUNNER_LEVELS = [level_runner_bends, level_runner_fork]
LEVELS += RUNNER_LEVELS


# ---- track pickups: the magnet pickup and coin helices ------------------------------------
# The magnet pickup (a stay-in-zone item, free the first time, a video after) and a coin
# helix laid out by CoinSpawner on the level's first frame.

MAGNET_FREE_KEY = "PowerUps_Magnet_FreeFirstTime"


def write_pickup_pieces():
    red, grey = "assets/materials/level_finish.json", "assets/materials/level_rail.json"
    parts = [("ArmL", (-0.35, 0.9, 0), (0.22, 0.7, 0.22), red), ("ArmR", (0.35, 0.9, 0), (0.22, 0.7, 0.22), red),
             ("Bend", (0, 0.5, 0), (0.92, 0.22, 0.22), red), ("TipL", (-0.35, 1.3, 0), (0.24, 0.16, 0.24), grey),
             ("TipR", (0.35, 1.3, 0), (0.24, 0.16, 0.24), grey)]
    visual = [{"id": "mag" + n, "name": n, "transform": {"localPosition": vec(p), "localScale": vec(sc)},
               "components": [{"type": "MeshFilter", "mesh": CUBE}, {"type": "MeshRenderer", "materials": [m]}]}
              for n, p, sc, m in parts]
    write("prefabs/level/MagnetPickup.json", [{
        "id": "mp", "name": "MagnetPickup", "layer": 15,
        "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2.4, 2, 2.4], "center": [0, 1, 0]},
                       {"type": "RvVideo", "RvAdType": "MagnetRv"},
                       {"type": "RvPrefab", "FreeFirstTime": True, "FreeFirstTimeName": MAGNET_FREE_KEY,
                        "FullTime": 1.0, "rvVideo": "@mp/RvVideo"},
                       {"type": "PowerUps_Magnet_Prefab", "collectibleItem": "@mp/RvPrefab"}],
        "children": [{"id": "magSpin", "name": "Magnet", "components": [{"type": "RotateObject", "Speed": [0, 90, 0]}],
                      "children": visual},
                     {"id": "magPad", "name": "Pad", "transform": {"localPosition": [0, 0.03, 0], "localScale": [2.2, 0.04, 2.2]},
                      "components": [{"type": "MeshFilter", "mesh": CYL},
                                     {"type": "MeshRenderer", "materials": ["assets/materials/level_coin.json"]}]}]}])
    write("prefabs/level/CoinHelix.json", [{
        "id": "helix", "name": "CoinHelix",
        "components": [{"type": "CoinSpawner", "CreateOnStart": True, "CoinPrefab": "prefabs/level/Coin.json",
                        "MidPoint": "@helixMid", "MidPointPosition": [0, 1.3, 0], "RadiusTransform": "@helixRadius",
                        "RadiusMin": 0.6, "RadiusMax": 1.0, "ZIncrease": 0.9, "MinCount": 8, "MaxCount": 11,
                        "Angle": 40, "RandomizeAngle": True, "MinAngle": 30, "MaxAngle": 50}],
        "children": [{"id": "helixMid", "name": "MidPoint", "transform": {"localPosition": [0, 1.3, 0]},
                      "children": [{"id": "helixRadius", "name": "Radius", "transform": {"localPosition": [0.6, 0, 0]}}]}]}])


def magnet_pickup(lv, z, wait=1.6):
    """The bot stands on the pickup's pad long enough to take it (when it is shown): the
    fill time alone for a free pickup; with the video after it (5 s test ads) where the
    free first use may already be spent."""
    lv.instance("prefabs/level/MagnetPickup.json", (0, 0, z), name="MagnetPickup")
    lv.waypoint(0, z, -1, wait=wait)


def coin_helix(lv, z, x=0.0):
    lv.instance("prefabs/level/CoinHelix.json", (x, 0, z), name="CoinHelix")


def level_magnet_mile():
    """The magnet pickup, then coins to either side and in helices for the magnet to pull in."""
    lv = Level("MagnetMile", "peach")
    lv.start()
    lv.runway(14)
    lv.coins(3, start=2)
    lv.waypoint(0, lv.z - 6, 0.5)
    magnet_pickup(lv, lv.z - 3, wait=7.5)
    lv.checkpoint()
    lv.runway(16)
    lv.coins(5, x=-1.5, start=2)
    lv.coins(5, x=1.5, start=2)
    coin_helix(lv, lv.z - 14)
    lv.waypoint(0, lv.z - 1, 0.5)
    lv.runway(12)
    coin_helix(lv, lv.z - 11)
    lv.checkpoint()
    lv.waypoint(0, lv.z - 1, 0.5)
    lv.finish()
    return lv


_main_before_pickups = main


def main():  # noqa: F811 - the pickup pieces join the shared pieces
    _main_before_pickups()
    write_pickup_pieces()


LEVELS += [level_magnet_mile]
# ---- arcade rides and the guided size step (tools/make_arcade_levels.py) ------------------
import make_arcade_levels  # noqa: E402  (it builds on Level, defined above)

LEVELS += make_arcade_levels.levels(Level)


import make_combat_levels  # noqa: E402
from make_combat_levels import combat_levels  # noqa: E402  (the combat block, after the Level class)

LEVELS += combat_levels(Level)


# ---- the finale: what the order has taught, in one run ------------------------------------
# Each piece here has a level of its own earlier in the order (the magnet in MagnetMile, the
# size door in KeysAndDoors, glass in GlassRun, the weapon and the patrol in FirstPunch and
# GlassAndGuards, the cannon in CannonShot, bricks in BricksAndCrates); the finale strings
# them together.

def level_grand_finale():
    """The magnet, then coins and a helix beside the glass, a size door, the weapon and a
    patrolling guard, the cannon over a gap, a brick wall and a slot before the finish."""
    lv = Level("GrandFinale", "berry")
    lv.answers = [make_combat_levels.WEAPON_ANSWER]
    lv.start()
    lv.runway(14)
    lv.coins(3, start=2)
    lv.waypoint(0, lv.z - 6, 0.5)
    magnet_pickup(lv, lv.z - 3, wait=7.5)  # its free first use is spent by now: the video
    lv.checkpoint()
    lv.runway(16)
    lv.coins(4, x=-1.5, start=3)
    lv.coins(4, x=1.5, start=3)
    coin_helix(lv, lv.z - 15)
    lv.glass(lv.z - 2, route_x=0)
    lv.checkpoint()
    lv.runway(14)
    lv.size_door(lv.z - 6, 0.3)
    lv.coins(3, start=1)
    lv.checkpoint()
    # The weapon, then the guard pacing across the road (taught in FirstPunch and GlassAndGuards).
    lv.runway(12)
    lv.instance(make_combat_levels.PICKUP, (0, 0, lv.z - 5), name="WeaponPickup")
    lv.waypoint(0, lv.z - 7.5, 0.5)
    lv.waypoint(0, lv.z - 5, 0.5, wait=1.5)  # the pop-up opens after 0.5 s on the pad
    lv.runway(14)
    patrol = lv.instance("prefabs/combat/EnemyPatrol.json", (0, 0, lv.z - 6), name="EnemyPatrol")["id"]
    lv.waypoint(0, lv.z - 10, 0.5)
    lv.route.append({"target": "@" + patrol, "attack": True})
    lv.checkpoint()
    lv.runway(16)
    lv.coins(3, start=9)
    canon(lv, lv.z - 4, 22)
    lv.gap(14)
    lv.runway(14)
    lv.coins(4, start=2)
    lv.checkpoint()
    lv.runway(18)
    lv.brick_wall(lv.z - 13)
    lv.gap_wall(lv.z - 4, gap_x=-1.2)
    lv.waypoint(0, lv.z - 0.5, 0.5)
    lv.add({"id": lv.uid("nav"), "name": "NavMesh",  # the guard walks the floor's navigation mesh
            "components": [{"type": "NavMeshSurface", "layerMask": (1 << 0) | (1 << LAYER_WALL)}]})
    lv.finish()
    return lv


LEVELS += [level_grand_finale]

if __name__ == "__main__":
    main()
