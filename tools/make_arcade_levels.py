"""The arcade rides and the guided size step, as levels for tools/make_levels.py:
CarRally (a thin runner boards a car that drives a route clip over a road with ramps and
jumps out at the finish; coins along the route laid by a TrackCoinSpawner), PlaneFlight
(a thin runner boards a plane that flies a spline over a gap and lets go above the landing
runway) and SizeSchool (two guided size steps: the character waits on a pad until the
slider is in the asked band). make_levels.py calls levels(Level) and builds what it
returns; each level writes its own route clip and materials when it is made. The
generated files are committed."""
import math

from contentgen import CUBE, CYL, LAYER_TRIGGER, SHADOW, SPHERE, clear_shell, lit, mesh_shape, obj, r, vec, write

ROAD_MASK = 1  # the default layer: every runway and ramp; the car's own parts have no colliders


def m(name):
    return f"assets/setpieces/arcade_{name}.json"


MATERIALS = {
    "car_body": lit("#FF4D6D", gloss=0.65),
    "car_cabin": lit("#FFE3EA", gloss=0.4),
    "car_glass": clear_shell((0.6, 0.85, 1.0, 0.55), 0.9, 1.5),
    "tyre": lit("#2B2233", gloss=0.1),
    "hub": lit("#FFD166", gloss=0.6),
    "ramp": lit("#FFB703", rim=(1, 0.95, 0.7, 0.35), gloss=0.3),
    "ramp_stripe": lit("#FFFFFF", gloss=0.2),
    "plane_body": lit("#4CC9F0", gloss=0.6),
    "plane_wing": lit("#F8F9FA", gloss=0.4),
    "plane_accent": lit("#F72585", gloss=0.5),
    "pad_big": lit("#FF8A3D", rim=(1, 0.9, 0.7, 0.5), gloss=0.3),
    "pad_small": lit("#4CC9F0", rim=(0.8, 1, 1, 0.5), gloss=0.3),
}


def shape(oid, name, mesh, mat, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1)):
    """A visual only: no collider, so the road rays never hit the vehicle itself."""
    return mesh_shape(oid, name, mesh, m(mat), pos, rot, scale)


def write_materials():
    for name, mat in MATERIALS.items():
        write(m(name), mat)


def zone(oid, pos, size, target, method):
    return obj(oid, "Zone", pos, comps=[
        {"type": "BoxCollider", "isTrigger": True, "size": vec(size)},
        {"type": "TriggerRelay", "OnEnter": [{"target": target, "method": method}]}], layer=LAYER_TRIGGER)


def hint_arrow(oid, pos):
    mat = "assets/setpieces/hint.json"
    part = lambda sid, name, p, rot, s: obj(sid, name, p, rot, s, [{"type": "MeshFilter", "mesh": CUBE},
                                                                   {"type": "MeshRenderer", "materials": [mat]}])
    return obj(oid, "Hint", pos, comps=[{"type": "RotateObject", "Speed": [0, 140, 0]}], children=[
        part(oid + "_l", "ArrowL", (-0.16, 0.12, 0), (0, 0, 45), (0.14, 0.5, 0.14)),
        part(oid + "_r", "ArrowR", (0.16, 0.12, 0), (0, 0, -45), (0.14, 0.5, 0.14)),
        part(oid + "_s", "Stem", (0, 0.55, 0), (0, 0, 0), (0.14, 0.6, 0.14))])


def screen_label(lv, text, color="#FFFFFF", y=580, active=False):
    """A line of big text over the screen, on a canvas of its own; returns the label's id."""
    cid, lid = lv.uid("labelCanvas"), lv.uid("label")
    lv.add({"id": cid, "name": "HintCanvas",
            "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
                           {"type": "Canvas", "sortingOrder": 5},
                           {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}],
            "children": [{"id": lid, "name": "Label", "active": active,
                          "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                          "pivot": [0.5, 0.5], "anchoredPosition": [0, y], "sizeDelta": [1000, 200]},
                                         {"type": "Text", "text": text, "fontSize": 68, "color": color,
                                          "alignment": "MiddleCenter", "raycastTarget": False},
                                         {"type": "Outline", "effectColor": "#1B2A5AC0", "effectDistance": [5, -5]}]}]})
    return lid


def steering_hint(lv):
    """The pop-up the cart state opens when a ride starts and closes at the first press."""
    cid, tid = lv.uid("arcadeHintCanvas"), lv.uid("steerHint")
    lv.add({"id": cid, "name": "ArcadeHint",
            "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]},
                           {"type": "Canvas", "sortingOrder": 6},
                           {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
                           {"type": "FtueArcadeManager", "parent": "@" + cid + "/RectTransform",
                            "arcadeFtuePrefab": "@" + tid + "/TextAlphaUIAnimation"}],
            "children": [{"id": tid, "name": "SteerHint", "active": False,
                          "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                          "pivot": [0.5, 0.5], "anchoredPosition": [0, -420], "sizeDelta": [1000, 220]},
                                         {"type": "Text", "text": "< DRAG TO STEER >", "fontSize": 86,
                                          "color": "#FFD23F", "alignment": "MiddleCenter", "raycastTarget": False},
                                         {"type": "Outline", "effectColor": "#1B2A5AC0", "effectDistance": [5, -5]},
                                         {"type": "TextAlphaUIAnimation", "text": "@" + tid + "/Text", "OpenAlha": 1,
                                          "CloseAlpha": 0, "alphaLerp": {"Timer": {"duration": 0.35}}}]}]})


# ---- the car ------------------------------------------------------------------------

CAR_SPEED = 5.0      # metres a second along the route
CAR_CLIP = 12.0      # seconds; the drive ends at CAR_CLIP - 0.6
CAR_SWAY = 1.2       # metres of the route's S to either side
CAR_SWAY_PERIOD = 6.0


def car_route(time):
    """The route object's position (local to the car's root) at a clip time."""
    return (CAR_SWAY * math.sin(2 * math.pi * time / CAR_SWAY_PERIOD), 0.0, CAR_SPEED * time)


def route_clip(path):
    keys_x, keys_z = [], []
    steps = int(CAR_CLIP / 0.25)
    for i in range(steps + 1):
        time = i * 0.25
        x, _, z = car_route(time)
        keys_x.append([r(time), r(x)])
        keys_z.append([r(time), r(z)])
    write(path, {"type": "AnimationClip", "length": CAR_CLIP, "loop": False,
                 "curves": [{"path": "", "property": "localPosition.x", "keys": keys_x, "tangents": "linear"},
                            {"path": "", "property": "localPosition.z", "keys": keys_z, "tangents": "linear"}]})


class Ramp:
    """A hump on the road: up `rise` m over `run` m, a flat top, and down again."""

    def __init__(self, z, rise=0.8, run=4.0, top=3.0):
        self.z, self.rise, self.run, self.top = z, rise, run, top

    def height(self, z):
        a = z - self.z
        if a < 0 or a > 2 * self.run + self.top:
            return 0.0
        if a < self.run:
            return self.rise * a / self.run
        if a < self.run + self.top:
            return self.rise
        return self.rise * (2 * self.run + self.top - a) / self.run

    def build(self, lv, width):
        slope = math.atan2(self.rise, self.run)
        length = math.hypot(self.rise, self.run)
        thick = 0.3
        n = (0, math.cos(slope), -math.sin(slope))  # the up slope's surface normal
        mid = (self.z + self.run / 2, self.rise / 2)
        lv.box("RampUp", (0, mid[1] - n[1] * thick / 2, mid[0] - n[2] * thick / 2), (width, thick, length),
               m("ramp"), rot=(-math.degrees(slope), 0, 0), layer=0)
        lv.box("RampTop", (0, self.rise / 2, self.z + self.run + self.top / 2), (width, self.rise, self.top),
               m("ramp"), layer=0)
        down = self.z + 1.5 * self.run + self.top
        lv.box("RampDown", (0, mid[1] - n[1] * thick / 2, down + n[2] * thick / 2), (width, thick, length),
               m("ramp"), rot=(math.degrees(slope), 0, 0), layer=0)
        for dx in (-width / 2 + 0.35, width / 2 - 0.35):
            lv.box("RampStripe", (dx, self.rise + 0.01, self.z + self.run + self.top / 2), (0.3, 0.02, self.top),
                   m("ramp_stripe"), collider=False)


def recorded_coin_points(car_z, ramps):
    """What the TrackCoinSpawner records on this route (its rule: after 0.5 s of the route
    clock, a point each time the car is more than 2 m from the last one; the first road hit
    is where it starts), with the car on the road surface and heading along the route."""
    def road(x, z):
        return max([0.0] + [rp.height(z) for rp in ramps])

    points = []
    x0, _, z0 = car_route(0)
    prev = (x0, road(x0, z0 + car_z), z0 + car_z)
    dt = 1.0 / 60.0
    time = 0.0
    while time <= CAR_CLIP - 0.6:
        time += dt
        x, _, z = car_route(time)
        pos = (x, road(x, z + car_z), z + car_z)
        if time > 0.5 and math.dist(pos, prev) > 2.0:
            ax, _, az = car_route(time + 0.025)
            yaw = math.degrees(math.atan2(ax - x, az - z))
            ahead = road(ax, az + car_z + 0.3) - road(x, z + car_z - 0.3)
            pitch = -math.degrees(math.atan2(ahead, 0.6))
            points.append({"position": vec(pos), "rotation": vec((pitch, yaw, 0))})
            prev = pos
    return points


def arcade_car(lv, car_z, clip, coin_points):
    """The car at `car_z` with its route objects, seat, jump points and boarding zone."""
    wheels = []
    for sx in (-1, 1):
        for sz in (-1, 1):
            wid = lv.uid("wheel")
            wheels.append(obj(wid, "Wheel", (sx * 0.82, 0.32, sz * 0.85), (0, 0, 90), children=[
                shape(wid + "t", "Tyre", CYL, "tyre", scale=(0.64, 0.18, 0.64)),
                shape(wid + "h", "Hub", CYL, "hub", (0, sx * 0.1, 0), scale=(0.3, 0.02, 0.3))]))
    ids = {k: lv.uid(k) for k in ("car", "body", "seat", "seatParent", "playerPos", "route", "routeRay",
                                  "ghost", "ghostRay", "forward", "midEnter", "midExit", "exit", "coins", "coinTpl",
                                  "carShadow")}
    body = obj(ids["body"], "Body", children=[
        shape(lv.uid("chassis"), "Chassis", CUBE, "car_body", (0, 0.5, 0), scale=(1.55, 0.42, 2.5)),
        shape(lv.uid("nose"), "Nose", CUBE, "car_body", (0, 0.42, 1.3), scale=(1.35, 0.3, 0.4)),
        shape(lv.uid("cabin"), "Backrest", CUBE, "car_cabin", (0, 0.95, -0.75), scale=(1.3, 0.55, 0.25)),
        shape(lv.uid("glass"), "Windscreen", CUBE, "car_glass", (0, 1.0, 0.55), (-25, 0, 0), (1.3, 0.5, 0.06)),
        shape(lv.uid("spoiler"), "Spoiler", CUBE, "hub", (0, 1.05, -1.2), scale=(1.5, 0.08, 0.3)),
        obj(ids["seat"], "Seat", (0, 0.45, -0.2), children=[obj(ids["seatParent"], "SeatParent")]),
        obj(ids["playerPos"], "PlayerPos", (0, 0.45, -0.2)),
        obj(ids["carShadow"], "Shadow", (0, 0.03, 0),
            comps=[{"type": "BlobShadow", "materials": [SHADOW], "size": [1.9, 3.0], "opacity": 0.45}])] + wheels)
    coin_tpl = {"id": ids["coinTpl"], "name": "CoinSpot", "active": False,
                "children": [{"id": lv.uid("coin"), "prefab": "prefabs/level/Coin.json", "name": "Coin",
                              "transform": {"localPosition": [0, 1.1, 0]}}]}
    x_end, _, z_end = car_route(CAR_CLIP - 0.6)
    car = {"id": ids["car"], "name": "ArcadeCar", "transform": {"localPosition": [0, 0, r(car_z)]},
           "components": [{"type": "CarArcade", "midEnterPos": "@" + ids["midEnter"], "playerPos": "@" + ids["playerPos"],
                           "midExitPos": "@" + ids["midExit"], "exit": "@" + ids["exit"],
                           "characterParent": "@" + ids["seatParent"], "characterHolder": "@" + ids["seat"],
                           "minX": -1.2, "maxX": 1.2, "speed": 1,
                           "raycastOrigin": "@" + ids["routeRay"], "ghostRaycastOrigin": "@" + ids["ghostRay"],
                           "car": "@" + ids["body"], "carForward": "@" + ids["forward"], "roadLayer": ROAD_MASK,
                           "clip": clip, "ghostClip": clip, "animatorObj": "@" + ids["route"],
                           "ghostAnimatorObj": "@" + ids["ghost"], "animtionTime": CAR_CLIP + 4,
                           "smoothTimeCarQ": 0.12}],
           "children": [
               body,
               obj(ids["route"], "Route", children=[obj(ids["routeRay"], "RayOrigin", (0, 4, 0))]),
               obj(ids["ghost"], "RouteAhead", children=[obj(ids["ghostRay"], "RayOrigin", (0, 4, 0))]),
               obj(ids["forward"], "Heading"),
               obj(ids["midEnter"], "MidEnter", (0, 2.8, -1.4)),
               obj(ids["midExit"], "MidExit", (r(x_end / 2), 3.4, r(z_end + 3.5))),
               obj(ids["exit"], "Exit", (0, 0, r(z_end + 7.5))),
               zone(lv.uid("carZone"), (0, 1, -2.3), (3.4, 2, 1.2), "@" + ids["car"] + "/CarArcade", "TriggerRelay"),
               hint_arrow(lv.uid("carHint"), (0, 2.4, -2.3)),
               # The coins along the route, from the recorder's points.
               obj(ids["coins"], "RouteCoins", (0, 0, r(-car_z)), children=[coin_tpl],
                   comps=[{"type": "TrackCoinSpawner", "spawnMode": True, "coinParent": "@" + ids["coins"],
                           "coinPrefab": "@" + ids["coinTpl"], "spawnPoints": coin_points,
                           "clip": clip, "ghostClip": clip, "animatorObj": "@" + ids["route"],
                           "ghostAnimatorObj": "@" + ids["ghost"], "raycastOrigin": "@" + ids["routeRay"],
                           "ghostRaycastOrigin": "@" + ids["ghostRay"], "car": "@" + ids["body"],
                           "carForward": "@" + ids["forward"], "roadLayer": ROAD_MASK,
                           "animtionTime": CAR_CLIP + 4}])]}
    lv.add(car)
    return z_end + car_z


def level_car_rally(Level):
    def make():
        write_materials()
        clip = "assets/setpieces/arcade_car_rally_route.json"
        route_clip(clip)
        lv = Level("CarRally", "peach", width=5.0)
        lv.start()
        lv.runway(14)
        lv.coins(4, start=2)
        lv.waypoint(0, 6, 0.0)  # only a thin runner fits in the car
        car_z = 17.0
        ramps = [Ramp(30.0), Ramp(47.0, rise=1.0), Ramp(62.0, rise=0.6, top=2.0)]
        stop = car_z + car_route(CAR_CLIP - 0.6)[2]
        lv.runway(stop + 2.0 - lv.z)  # the road, to just past where the car stops
        for rp in ramps:
            rp.build(lv, 5.0)
        arcade_car(lv, car_z, clip, recorded_coin_points(car_z, ramps))
        steering_hint(lv)
        # The car's zone lies before this point: the ride starts short of it, and the bot
        # steers the seat from side to side until the ride ends the level.
        lv.route.append({"position": [0, 0, r(car_z - 1.0)], "size": -1, "ride": True, "steer": 0.15})
        lv.finish()  # the jump out crosses the finish line; the exit lies beyond it
        return lv
    return make


# ---- the plane --------------------------------------------------------------------------

PLANE_Z = 14.0


def plane_points():
    """The flight (world): off the pad, up, a bank to the right and back, down over the
    landing runway. Each point's handles run along the flight; speeds in m/s."""
    pts = [((0, 0.9, PLANE_Z), 7), ((0, 4.5, 28), 11), ((3.5, 6.5, 44), 13), ((-2.5, 6.0, 58), 12),
           ((0, 3.0, 70), 10), ((0, 1.6, 80), 8)]
    out = []
    for i, (p, speed) in enumerate(pts):
        a = pts[max(i - 1, 0)][0]
        b = pts[min(i + 1, len(pts) - 1)][0]
        d = [(b[k] - a[k]) for k in range(3)]
        ln = math.sqrt(sum(c * c for c in d)) or 1.0
        h = 3.5
        d = [c / ln * h for c in d]
        out.append({"position": vec(p), "handle1": vec([-c for c in d]), "handle2": vec(d), "handleMode": "Aligned",
                    "usableForRoad": False, "fields": [speed]})
    return out


def arcade_plane(lv):
    ids = {k: lv.uid(k) for k in ("path", "holder", "seat", "seatParent", "forward", "normal", "ray", "body", "prop")}
    lv.add({"id": ids["path"], "name": "FlightPath",
            "components": [{"type": "BezierSpline", "points": plane_points(), "fieldNames": ["speed"]},
                           {"type": "SplineCursor", "spline": "@" + ids["path"] + "/BezierSpline", "autoAdvance": True,
                            "speed": 1},
                           {"type": "ArcadePath", "curve": "@" + ids["path"] + "/BezierSpline",
                            "trs": "@" + ids["path"] + "/SplineCursor", "defaultSpeed": 10}]})
    body = obj(ids["body"], "Body", children=[
        shape(lv.uid("fuselage"), "Fuselage", CYL, "plane_body", (0, 0.35, 0.2), (90, 0, 0), (0.9, 1.4, 0.8)),
        shape(lv.uid("noseCone"), "Nose", SPHERE, "plane_accent", (0, 0.35, 1.6), scale=(0.75, 0.7, 0.6)),
        shape(lv.uid("wing"), "Wing", CUBE, "plane_wing", (0, 0.2, 0.5), scale=(4.6, 0.1, 0.9)),
        shape(lv.uid("wingTipL"), "WingTip", CUBE, "plane_accent", (-2.3, 0.2, 0.5), scale=(0.3, 0.12, 0.92)),
        shape(lv.uid("wingTipR"), "WingTip", CUBE, "plane_accent", (2.3, 0.2, 0.5), scale=(0.3, 0.12, 0.92)),
        shape(lv.uid("tailWing"), "TailWing", CUBE, "plane_wing", (0, 0.4, -1.25), scale=(1.7, 0.08, 0.5)),
        shape(lv.uid("fin"), "Fin", CUBE, "plane_accent", (0, 0.85, -1.3), scale=(0.08, 0.8, 0.5)),
        obj(ids["prop"], "Propeller", (0, 0.35, 1.95), comps=[{"type": "RotateObject", "Speed": [0, 0, 900]}],
            children=[shape(lv.uid("blade"), "Blade", CUBE, "tyre", scale=(1.5, 0.12, 0.05))])])
    lv.add({"id": ids["holder"], "name": "ArcadePlane", "transform": {"localPosition": [0, 0.9, PLANE_Z]},
            "components": [{"type": "ArcadePlayerHolder", "pathType": "Plane", "forwardObj": "@" + ids["forward"],
                            "normalObj": "@" + ids["normal"], "characterHolder": "@" + ids["seat"],
                            "charcterParent": "@" + ids["seatParent"], "raycastOrigin": "@" + ids["ray"],
                            "roadlayer": ROAD_MASK, "minX": -1.0, "maxX": 1.0, "path": "@" + ids["path"]}],
            "children": [body,
                         obj(ids["seat"], "Seat", (0, 0.55, 0.1), children=[obj(ids["seatParent"], "SeatParent")]),
                         obj(ids["ray"], "RayOrigin", (0, 2, 0)),
                         zone(lv.uid("planeZone"), (0, 0.2, -2.0), (3.4, 2, 1.2), "@" + ids["holder"] + "/ArcadePlayerHolder",
                              "TriggerRelay")]})
    # Over the boarding zone, standing: it stays behind when the plane takes off.
    lv.add(hint_arrow(lv.uid("planeHint"), (0, 3.1, PLANE_Z - 2.0)))
    # The heading and surface markers follow the plane by code, not as its children.
    lv.add(obj(ids["forward"], "PlaneHeading", (0, 0.9, PLANE_Z)))
    lv.add(obj(ids["normal"], "PlaneUp", (0, 0.9, PLANE_Z)))
    # A launch pad under the plane.
    lv.box("LaunchPad", (0, 0.15, PLANE_Z - 0.5), (3.0, 0.3, 4.0), m("plane_accent"), collider=False)


def level_plane_flight(Level):
    def make():
        write_materials()
        lv = Level("PlaneFlight", "sky")
        lv.start()
        lv.runway(19)
        lv.coins(4, start=8)
        lv.waypoint(0, 5, 0.0)
        arcade_plane(lv)
        steering_hint(lv)
        lv.route.append({"position": [0, 0, r(PLANE_Z - 1.2)], "size": -1, "ride": True, "steer": 0.1})
        lv.gap(54)  # nothing under the flight but the sky
        lv.runway(16)  # the landing runway, under the flight's last stretch
        for i in range(5):
            lv.instance("prefabs/level/Coin.json", (0, 0.8, 82 + i * 1.4), name="Coin")
        lv.waypoint(0, lv.z - 2, 0.5)
        lv.finish()
        return lv
    return make


# ---- the guided size steps ---------------------------------------------------------------

def size_pad(lv, z, kind, text, material, checkpoint):
    """A pad that holds the character until the slider is in the asked band."""
    label = screen_label(lv, text, color="#FFD23F")
    start_cp, done_cp = lv.uid("cp"), lv.uid("cp")
    lv.add({"id": start_cp, "name": "StepStarted", "components": [{"type": "CheckPoint_Action", "msg": checkpoint + "_Start"}]})
    lv.add({"id": done_cp, "name": "StepDone", "components": [{"type": "CheckPoint_Action", "msg": checkpoint + "_Done"}]})
    lv.box("Pad", (0, 0.02, z), (lv.width - 0.4, 0.04, 1.6), m(material), collider=False)
    lv.trigger("SizePad", (0, 1, z), (lv.width, 2, 0.8), [
        {"type": "PlatformFtue", "ftueType": kind,
         "OnActivated": [{"target": "@" + label, "method": "SetActive", "arg": True},
                         {"target": "@" + start_cp + "/CheckPoint_Action", "method": "SendCheckPoint"}],
         "OnFinish": [{"target": "@" + label, "method": "SetActive", "arg": False},
                      {"target": "@" + done_cp + "/CheckPoint_Action", "method": "SendCheckPoint"}]}])


def level_size_school(Level):
    def make():
        write_materials()
        lv = Level("SizeSchool", "lemon")
        lv.start()
        lv.runway(14)
        lv.coins(4, start=6)
        lv.waypoint(0, 5, 0.5)
        size_pad(lv, 10.0, "GoBig", "SLIDE UP: GROW BIG!", "pad_big", "Ftue_GoBig")
        # The pad stops the character short of this point; the bot answers with the band's size.
        lv.route.append({"position": [0, 0, 11.0], "size": 1.0, "ride": True})
        lv.runway(10)
        lv.glass(lv.z - 4, route_x=0)
        lv.runway(12)
        size_pad(lv, lv.z - 10, "GoSmall", "SLIDE DOWN: GET THIN!", "pad_small", "Ftue_GoSmall")
        lv.route.append({"position": [0, 0, r(lv.z - 9)], "size": 0.0, "ride": True})
        lv.gap_wall(lv.z - 4, gap_x=0.0)
        lv.runway(8)
        lv.coins(3, start=2)
        lv.waypoint(0, lv.z - 0.5, 0.5)
        lv.finish()
        return lv
    return make


def levels(Level):
    """The level makers, in the order they join the predefined order."""
    return [level_car_rally(Level), level_plane_flight(Level), level_size_school(Level)]
