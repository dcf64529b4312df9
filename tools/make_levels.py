#!/usr/bin/env python3
"""Writes the hand-built levels: content/levels/<Name>.json, one Level template each, and
their shared materials and pieces. Each level is laid out below as a list of sections
along +z (the run's forward axis); the builder places the runway, rails, coins,
obstacles, zones, checkpoints, the finish and the bounds, and records the bot's route
(a waypoint and the size to hold there) as it goes. Run from the repository root; the
generated files are committed."""
from contentgen import write

CUBE = "assets/meshes/cube.json"
CYL = "assets/meshes/cylinder.json"
SHADOW = "assets/materials/level_shadow.json"
LAYER_WALL = 12
LAYER_THIN_PASS = 16  # content/settings/physics.json: ignores the player




def r(v):
    return round(v, 3)


def vec(v):
    return [r(c) for c in v]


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
                 {"type": "BotRoute", "reachDistance": 0.5, "waypoints": self.route},
                 {"type": "LevelProgressSender", "endTransform": "@" + self.finish_id}]
        env = {"id": "env", "name": "Environment",
               "components": [{"type": "RenderEnvironment", "skybox": f"assets/materials/level_{self.theme}_sky.json",
                               "ambientSkyColor": [0.55, 0.55, 0.65, 1], "ambientGroundColor": [0.42, 0.36, 0.44, 1],
                               "fog": True, "fogColor": THEMES[self.theme][5], "fogStartDistance": 30,
                               "fogEndDistance": 90}]}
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


if __name__ == "__main__":
    main()
