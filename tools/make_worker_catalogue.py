"""Writes content/scenes/worker_catalogue.json: one scene with one object per manipulator
worker, each a Manipulator that plays on start with that worker and sensible values, so
every worker is shown loading from a scene file (WorkerCatalogueSceneTest plays it).

Add a worker as one line of WORKERS, kept sorted by name:
    ("M_Name", {field values as the scene file names them}, [extra components on its object]),
The shared objects (points, templates, bodies, the UI box, the coin wallet) are made by
shared_objects(); refer to them as "@p1", "@tpl", "@list/M_SceneListGetter" and so on.
"""
import contentgen

LIFE_TIME = 2.0

# Extra components for workers that act on a body or a collider of their own object.
BODY = [{"type": "Rigidbody", "useGravity": False}, {"type": "SphereCollider", "radius": 0.3}]
COLLIDER = [{"type": "BoxCollider"}]

WORKERS = [
    ("M_CoinCreatePlus", {"NumberOfCoins": 2}),
    ("M_CoinCreatePlusOL", {"SpawnEvery": 0.5, "SpawnAtStart": True}),
    ("M_ColliderSetTriggerOnPlay", {"Value": True, "Collider": "@M_ColliderSetTriggerOnPlay/BoxCollider"}, COLLIDER),
    ("M_LerpFourVector3OL", {}),
    ("M_MoveFollowPointsConstant", {"points": [[-1, 1, 8], [1, 1, 8], [1, 2, 8]], "TimeBetweenSegmants": 0.5, "StopOnEnd": False}),
    ("M_MoveFollowPointsOL", {"points": [[-1, 1, 9], [1, 1, 9], [1, 2, 9]], "StopOnEnd": False}),
    ("M_MoveFollowTransform", {"transformToFollow": "@p1"}),
    ("M_MoveFollowTransformListConstant", {"points": ["@p1", "@p2", "@p3"], "TimeBetweenSegmants": 0.5, "DeltaTimeMultiplier": 1}),
    ("M_MoveForward", {"Speed": 1, "space": "Self", "StartAt": 0, "StopAt": 1}),
    ("M_MoveFromCurrentToReverseOL", {"EndOffset": [0, 2, 0]}),
    ("M_MoveListTransformToInitialVector3", {"transforms": ["@p1"], "space": "World", "AddToPositions": [0, 1, 0]}),
    ("M_MoveMoveTowardsTrasform", {"Target": "@p2", "Speed": 2}),
    ("M_MoveSmoothDampTowardsTransform", {"TransformToFollow": "@p3", "Speed": 20}),
    ("M_MoveSmoothDampTowardsVector3", {"Vector3ToFollow": [0, 3, 6], "Speed": 20, "space": "World"}),
    ("M_MoveThreeVector3OL", {"From": [-2, 0, 4], "Middle": [0, 2, 4], "To": [2, 0, 4]}),
    ("M_MoveToward", {"Movement": [0, 1, 0], "Speed": 0.5, "StopAfter": 1}),
    ("M_MoveTwoTransformOL", {"From": "@p1", "To": "@p2"}),
    ("M_MoveTwoVector3OL", {"StartFromCurrent": True, "To": [0, 2, 14], "space": "World"}),
    ("M_RBAddForceToList", {"bodies": ["@M_RBAddForceToList/Rigidbody"], "Force": [0, 2, 0]}, BODY),
    ("M_RBDebugVelocity", {}, BODY),
    ("M_RBIncreaseDragOT", {"IncreaseBy": 0.5, "IncreaseEvery": 0.25}, BODY),
    ("M_RBVelocityOL", {"From": [0, 0, 0], "To": [0, 1, 0]}, BODY),
    ("M_RotateAsTransform", {"transformToRotateAs": "@p2"}),
    ("M_RotateGoBackToZeroOL", {"transformToRotate": "@M_RotateGoBackToZeroOL"}),
    ("M_RotateListSegmants", {"space": "World", "rotations": ["@p1", "@p2", "@p3"], "TimeBetweenSegmants": 0.5}),
    ("M_RotateLookAtOnUpdate", {"Target": "@p1"}),
    ("M_RotateLookAtVector3", {"target": [0, 0, 0], "StopAt": 1}),
    ("M_RotateOL", {"From": [0, 0, 0], "To": [0, 180, 0], "World": "Self"}),
    ("M_RotateOnAxis", {"Axis": [0, 1, 0], "Speed": 180}),
    ("M_RotateRandomOnPlay", {"space": "Self", "MinRotation": [0, 0, 0], "MaxRotation": [0, 360, 0]}),
    ("M_RotateThreeVector3OL", {"From": [0, 0, 0], "Middle": [0, 90, 0], "To": [0, 180, 0], "space": "Self"}),
    ("M_RotateTowards", {}),
    ("M_RotateTwoTransformOL", {"From": "@p1", "To": "@p2"}),
    ("M_ScaleThreeVector3OL", {"StartScale": [1, 1, 1], "MiddleScale": [1.5, 1.5, 1.5], "EndScale": [1, 1, 1]}),
    ("M_ScaleTwoVector3OL", {"StartScale": [0.5, 0.5, 0.5], "EndScale": [1, 1, 1], "StopAtStop": False}),
    ("M_SpawnAtPosition", {"AtTime": 0.5, "ObjectToSpawn": "@tpl", "ObjectParent": "@p3"}),
    ("M_SpawnFromListEvery", {"list": ["@tpl"], "SpawnEvery": 0.5, "SpawnOnStart": True}),
    ("M_SpawnFromListOnPlay", {"Objects": ["@tpl"]}),
    ("M_SpawnFromListUsingListPosition", {"Points": [[-3, 0, 12], [-2, 0, 12]], "Objects": "@list/M_SceneListGetter", "Rotation": [0, 45, 0], "SpawnEvery": 0.5}),
    ("M_SpawnFromListUsingListTransform", {"Positions": ["@p1", "@p2"], "Objects": ["@tpl", "@tpl"], "SpawnEvery": 0.5, "SpawnPercentage": 50}),
    ("M_SpawnFromListUsingMinMaxPoints", {"Objects": ["@tpl"], "Min": "@p1", "Max": "@p2", "MinCount": 2, "MaxCount": 4, "Radius": 0.5}),
    ("M_SpawnOnPlay", {"ObjectToSpawn": "@tpl", "PositionToSpawn": "@p2", "PlayManipulator": True}),
    ("M_TransformDetachParentAt", {"At": 0.5}),
    ("M_TransformSetParentAt", {"Parent": "@p3", "At": 0.5}),
    ("M_TransformSetParentOnPlay", {"Parent": "@p2"}),
    ("M_TransformSetPosition", {"position": [0, 1, 1], "space": "Self"}),
    ("M_TransformSetPositionAt", {"AtTime": 0.25, "MoreThanOnce": True, "transformToSet": "@p3", "PositionToSet": [3, 1, 10], "space": "World"}),
    ("M_TransformSetPositionOnStop", {"transformToSet": "@p3", "positionToSet": [3, 1, 10], "space": "World"}),
    ("M_TransformSetRandomPositionEvery", {"MinPoint": "@p1", "MaxPoint": "@p2", "RandomizeEvery": 0.5}),
    ("M_TransformSetRotation", {"rotation": [0, 45, 0], "space": "World"}),
    ("M_TransformSetScaleAt", {"ScaleToSet": [1.5, 1.5, 1.5], "At": 0.3}),
    ("M_UIMoveOL", {"TransformToMove": "@ui_box", "FromCurrent": False, "StartPosition": [0, -200, 0], "EndPosition": [0, 200, 0]}),
]

# Workers that are not components of their own (plain components such as
# M_LerpFourVector3OL) get no Manipulator beside them.
PLAIN_COMPONENTS = {"M_LerpFourVector3OL"}

COLUMNS = 5
SPACING = 2.0


def shared_objects():
    rect_full = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    return [
        {"id": "bus", "name": "Msg", "components": [{"type": "Msg"}]},
        {"id": "camera", "name": "Main Camera", "tag": "MainCamera",
         "transform": {"localPosition": [4, 22, -8], "localRotation": [58, 0, 0]},
         "components": [{"type": "Camera", "fieldOfView": 60}]},
        {"id": "sun", "name": "Directional Light", "transform": {"localRotation": [50, -30, 0]},
         "components": [{"type": "Light", "intensity": 1}]},
        {"id": "events", "name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"id": "canvas", "name": "Canvas",
         "components": [dict(rect_full), {"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1080, 1920]}],
         "children": [
             {"id": "ui_box", "name": "UIBox",
              "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                              "anchoredPosition": [0, 0], "sizeDelta": [120, 120]},
                             {"type": "Image", "color": "#3A7BD5", "raycastTarget": False}]},
             {"id": "coins_icon", "name": "CoinIcon",
              "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                              "anchoredPosition": [-40, -40], "sizeDelta": [112, 112]},
                             {"type": "Image", "color": "#E8A317", "sprite": "prefabs/ui/sprites/circle.json", "raycastTarget": False}]},
             {"id": "plus", "prefab": "prefabs/ui/effects/plus_layer.json"},
         ]},
        {"id": "wallet", "name": "ResourceManager",
         "components": [{"type": "ResourceManager", "dictionary": [{"key": "Coin", "value": {
             "Name": "Coins", "type": "Coin", "Prefab": "@plus/template", "Container": "@plus", "Destination": "@coins_icon"}}]}]},
        point("p1", [-1, 0.5, -2]),
        point("p2", [1, 1.5, -2]),
        point("p3", [3, 0.5, -2]),
        {"id": "tpl", "name": "SpawnTemplate", "transform": {"localPosition": [0, -100, 0], "localScale": [0.3, 0.3, 0.3]},
         "components": [
             {"type": "MeshFilter", "mesh": "assets/meshes/sphere.json"},
             {"type": "MeshRenderer", "materials": ["assets/materials/demo_sun.json"]},
             {"type": "Manipulator", "LifeTime": 1}]},
        {"id": "list", "name": "TemplateList", "components": [{"type": "M_SceneListGetter", "list": ["@tpl"]}]},
    ]


def point(pid, at):
    return {"id": pid, "name": pid.upper(), "transform": {"localPosition": at, "localRotation": [0, 45 * int(pid[1:]), 0]}}


def worker_object(index, name, fields, extras):
    x = (index % COLUMNS) * SPACING
    z = (index // COLUMNS) * SPACING
    components = []
    if name not in PLAIN_COMPONENTS:
        components.append({"type": "Manipulator", "PlayOnStart": True, "LifeTime": LIFE_TIME})
    components += [dict(c) for c in extras]
    components.append(dict({"type": name}, **fields))
    return {"id": name, "name": name, "transform": {"localPosition": [x, 0.5, z], "localScale": [0.5, 0.5, 0.5]},
            "components": [{"type": "MeshFilter", "mesh": "assets/meshes/cube.json"},
                           {"type": "MeshRenderer", "materials": ["assets/materials/demo_body.json"]}] + components}


def build():
    names = [w[0] for w in WORKERS]
    assert names == sorted(names), "keep WORKERS sorted by name"
    assert len(set(names)) == len(names), "a worker is listed twice"
    objects = shared_objects()
    for i, entry in enumerate(WORKERS):
        name, fields = entry[0], entry[1]
        extras = entry[2] if len(entry) > 2 else []
        objects.append(worker_object(i, name, fields, extras))
    return objects


if __name__ == "__main__":
    contentgen.write("scenes/worker_catalogue.json", build())
