"""Writes content/scenes/worker_catalogue.json: one scene with one object per manipulator
worker, each a Manipulator that plays on start with that worker and sensible values, so
every worker is shown loading from a scene file (WorkerCatalogueSceneTest plays it).

Add a worker as one line of WORKERS, kept sorted by name:
    ("M_Name", {field values as the scene file names them}, [extra components on its object]),
The shared objects (points, templates, bodies, the UI box, the coin wallet) are made by
shared_objects(); refer to them as "@p1", "@tpl", "@list/M_SceneListGetter", "@anim/Animator",
"@fx1/ParticleSystem", "@seq_a/Manipulator", "@ui_fade/Image" and so on.
"""
import contentgen

LIFE_TIME = 2.0

# Extra components for workers that act on a body or a collider of their own object.
BODY = [{"type": "Rigidbody", "useGravity": False}, {"type": "SphereCollider", "radius": 0.3}]
COLLIDER = [{"type": "BoxCollider"}]

# The sprites a sprite sequence steps through.
SPRITES = ["prefabs/ui/sprites/circle.json", "prefabs/ui/sprites/rounded.json", "prefabs/ui/sprites/check.json"]

WORKERS = [
    ("M_ActionInvokeOnStop", {}),
    ("M_AddResourceOnStop", {"Amount": 3}),
    ("M_AnimatorCrossFadeAtPlay", {"animator": "@anim/Animator", "StateName": "Run", "CrossFadeDuration": 0.2, "LayerIndex": 0, "CrossFadeOffset": 0}),
    ("M_AnimatorCrossFadeOnStop", {"animator": "@anim/Animator", "StateName": "Idle", "CrossFadeDuration": 0.2}),
    ("M_AnimatorLerpSpeedOL", {"animator": "@anim/Animator", "From": 0.5, "To": 1.5}),
    ("M_AnimatorPlayAtPlay", {"animator": "@anim/Animator", "StateName": "Idle"}),
    ("M_AnimatorSetLayerWeightOnUpdate", {"animator": "@anim/Animator", "LayerIndex": 0}),
    ("M_AnimatorSetRootMotionOnPlay", {"animator": "@anim/Animator", "setRootMotion": False}),
    ("M_AnimatorSetTriggerOnPlay", {"animator": "@anim/Animator", "TriggerName": "PushBack"}),
    ("M_CoinCreatePlus", {"NumberOfCoins": 2}),
    ("M_CoinCreatePlusOL", {"SpawnEvery": 0.5, "SpawnAtStart": True}),
    ("M_ColliderSetTriggerOnPlay", {"Value": True, "Collider": "@M_ColliderSetTriggerOnPlay/BoxCollider"}, COLLIDER),
    ("M_EventInvokeEvery", {"AtTime": 0.5, "MoreThanOnce": True, "Event": [{"target": "@seq_b/Manipulator", "method": "Play"}]}),
    ("M_EventInvokeOnPlay", {"EventToInvoke": [{"target": "@seq_a/Manipulator", "method": "Play"}]}),
    ("M_EventInvokeOnStop", {"EventToInvoke": [{"target": "@seq_a/Manipulator", "method": "OnReset"}]}),
    ("M_GameObjectSetActive", {"ObjectToSetStatus": "@toggled", "Status": True}),
    ("M_GameObjectSetActiveAt", {"At": 0.5, "ObjectToSetActive": "@toggled", "ActiveState": True}),
    ("M_GameObjectSetActiveOnStop", {"ObjectToChangeStatus": "@toggled", "Status": True}),
    ("M_GameObjectSetListActive", {"Objects": ["@toggled"], "Status": True}),
    ("M_ImageColorLerpOL", {"image": "@ui_fade/Image", "StartColor": [1, 1, 1, 0.2], "EndColor": [1, 1, 1, 1]}),
    ("M_ImageFillAmountLerpOL", {"image": "@ui_fade/Image", "FromCurrent": False, "From": 0, "To": 1}),
    ("M_ImageSpriteSequenceOL", {"image": "@ui_icon/Image", "sprites": SPRITES, "StopOnDone": False}),
    ("M_ImagesIncreaseAlphaBy", {"image": "@ui_fade/Image", "IncreaseBy": 0.1, "IncreaseEvery": 0.2}),
    ("M_ImagesIncreaseAlphaOnPlay", {"image": "@ui_fade/Image", "IncreaseBy": 0.1}),
    ("M_LerpFourVector3OL", {}),
    ("M_ManipulatorPlayOnStop", {"manipulators": ["@seq_a/Manipulator"]}),
    ("M_ManipulatorPlayRandom", {"Manipulators": ["@seq_a/Manipulator", "@seq_b/Manipulator"]}),
    ("M_ManipulatorPlayer", {"manipulators": ["@seq_b/Manipulator"], "StopOnStop": True}),
    ("M_ManipulatorStopOnPlay", {"manipulator": "@seq_b/Manipulator", "InvokeEvent": False}),
    ("M_ManipulatorStopOnStop", {"manipulator": "@seq_a/Manipulator"}),
    ("M_MatIncreaseHueOL", {"material": "assets/materials/worker_catalogue_hue.json", "ExtraIncreaseBy": 0, "IncreaseBy": 20}),
    ("M_MaterialSetRandomColorFromList", {"myMaterial": "assets/materials/worker_catalogue_pick.json", "Colors": [[1, 0.3, 0.3, 1], [0.3, 1, 0.3, 1]]}),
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
    ("M_PPLerpBloomOL", {"profile": "assets/settings/worker_catalogue_post.json", "From": 0.2, "To": 1.0}),
    ("M_PSLerpSimulationSpeedOL", {"ps": "@fx1/ParticleSystem", "From": 0.5, "To": 2}),
    ("M_PSListPlayParticleOnPlay", {"list": ["@fx1/ParticleSystem", "@fx2/ParticleSystem"]}),
    ("M_PSListStopParticleOnStop", {"list": ["@fx2/ParticleSystem"]}),
    ("M_PSPlayAfter", {"particleSystems": ["@fx2/ParticleSystem"], "PlayAfter": 0.5, "StopAfter": False, "RandomizePlayTime": False}),
    ("M_PSPlayOnStop", {"ps": "@fx1/ParticleSystem"}),
    ("M_PSPlayParticleAfterTime", {"system": "@fx2/ParticleSystem", "afterTime": 0.5}),
    ("M_PSPlayParticleOnPlay", {"ps": "@fx1/ParticleSystem"}),
    ("M_PSStopParticleOnPlay", {"ps": "@fx2/ParticleSystem", "Clear": False}),
    ("M_PSStopParticleOnStop", {"ps": "@fx1/ParticleSystem", "Clear": False}),
    ("M_ParticleSetStartColor", {}),
    ("M_ParticleSystemPlayer", {"particles": ["@fx1/ParticleSystem"], "StopOnEnd": False}),
    ("M_PlayManipulatorAfter", {"manipulator": "@seq_a/Manipulator", "After": 0.5}),
    ("M_PlayManipulatorAt", {"AtTime": 0.5, "manipulator": "@seq_b/Manipulator"}),
    ("M_RBAddForceToList", {"bodies": ["@M_RBAddForceToList/Rigidbody"], "Force": [0, 2, 0]}, BODY),
    ("M_RBDebugVelocity", {}, BODY),
    ("M_RBIncreaseDragOT", {"IncreaseBy": 0.5, "IncreaseEvery": 0.25}, BODY),
    ("M_RBVelocityOL", {"From": [0, 0, 0], "To": [0, 1, 0]}, BODY),
    ("M_RendChangeSurfaceTypeOnPlay", {}),
    ("M_RendLerpColor", {"ColorName": "_Color", "RepeatTime": 0.3, "FromColor": [1, 0.6, 0.3, 1], "ToColor": [0.3, 0.6, 1, 1]}),
    ("M_RendLerpColorOL", {"ColorName": "_Color", "FromColor": [1, 0.6, 0.3, 1], "ToColor": [0.3, 1, 0.6, 1]}),
    ("M_RendLerpColorOLFromCurrent", {"rendererToManipulate": "@M_RendLerpColorOLFromCurrent/MeshRenderer", "MaterialIndex": 0, "ToColor": [0.2, 0.4, 1, 1]}),
    ("M_RendLerpColorOLFromCurrentToCurrent", {"rendererToManipulate": "@M_RendLerpColorOLFromCurrentToCurrent/MeshRenderer", "MaterialIndex": 0, "ToColor": [1, 1, 1, 1]}),
    ("M_RendLerpFloatTwoOL", {"VectorName": "_Glossiness", "FromCurrent": False, "From": 0.1, "To": 0.9}),
    ("M_RendLerpHDRColorOL", {"ColorName": "_Color", "fromColor": [1, 1, 1, 1], "toColor": [2, 1.5, 1, 1]}),
    ("M_RendListLerpColorOL", {"renderers": ["@M_RendListLerpColorOL/MeshRenderer"], "fromColor": [1, 1, 1, 1], "toColor": [1, 0.2, 0.2, 1], "TimeBetweenSegmants": 0.5}),
    ("M_RendPLerpColorOL", {"rendererToManipulate": "@M_RendPLerpColorOL/MeshRenderer", "MaterialIndex": 0, "FromColor": [1, 1, 0.3, 1], "ToColor": [0.3, 1, 1, 1]}),
    ("M_RendSetFloatRandomBetweenOnPlay", {"FloatName": "_Glossiness", "From": 0.1, "To": 0.9, "RandomizeSign": False}),
    ("M_RendererChangeFloatOL", {"render": "@M_RendererChangeFloatOL/MeshRenderer", "materialIndex": 0, "from": 0.1, "to": 0.9, "floatName": "_Glossiness"}),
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
    ("M_SRendSetListEnabledOnPlay", {"Renderers": ["@srend/SpriteRenderer"], "Status": True}),
    ("M_ScaleThreeVector3OL", {"StartScale": [1, 1, 1], "MiddleScale": [1.5, 1.5, 1.5], "EndScale": [1, 1, 1]}),
    ("M_ScaleTwoVector3OL", {"StartScale": [0.5, 0.5, 0.5], "EndScale": [1, 1, 1], "StopAtStop": False}),
    ("M_SetTransformValueFromSceneOnPlay", {"FieldName": "Target"}),
    ("M_SpawnAtPosition", {"AtTime": 0.5, "ObjectToSpawn": "@tpl", "ObjectParent": "@p3"}),
    ("M_SpawnFromListEvery", {"list": ["@tpl"], "SpawnEvery": 0.5, "SpawnOnStart": True}),
    ("M_SpawnFromListOnPlay", {"Objects": ["@tpl"]}),
    ("M_SpawnFromListUsingListPosition", {"Points": [[-3, 0, 12], [-2, 0, 12]], "Objects": "@list/M_SceneListGetter", "Rotation": [0, 45, 0], "SpawnEvery": 0.5}),
    ("M_SpawnFromListUsingListTransform", {"Positions": ["@p1", "@p2"], "Objects": ["@tpl", "@tpl"], "SpawnEvery": 0.5, "SpawnPercentage": 50}),
    ("M_SpawnFromListUsingMinMaxPoints", {"Objects": ["@tpl"], "Min": "@p1", "Max": "@p2", "MinCount": 2, "MaxCount": 4, "Radius": 0.5}),
    ("M_SpawnOnPlay", {"ObjectToSpawn": "@tpl", "PositionToSpawn": "@p2", "PlayManipulator": True}),
    ("M_TextLerpColorOL", {"text": "@label3d/TextMesh", "From": [1, 1, 1, 1], "To": [1, 0.8, 0.2, 1]}),
    ("M_TextSetColorOnPlay", {"text": "@label3d/TextMesh", "color": [0.9, 0.9, 1, 1]}),
    ("M_TimeSlowMoOL", {"From": 1, "To": 0.75, "ChangeFixedDeltaTime": True}),
    ("M_TrailPlayer", {"trail": "@trail/TrailRenderer"}),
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
    ("M_UITextLerpColorOL", {"text": "@ui_label/Text", "From": [1, 1, 1, 1], "To": [1, 0.8, 0.2, 1]}),
    ("M_VibrateAt", {"At": 0.5, "Vibration": 30}),
    ("M_VibrateFromTo", {"From": 0.2, "To": 0.3, "Vibration": 10}),
    ("M_VibrateOnPlay", {"Vibration": 20}),
    ("M_VibrateOnStop", {"Vibration": 40}),
]

# Workers that are not components of their own (plain components such as
# M_LerpFourVector3OL) get no Manipulator beside them.
PLAIN_COMPONENTS = {"M_LerpFourVector3OL"}

COLUMNS = 8
SPACING = 2.0


def shared_objects():
    rect_full = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    return [
        {"id": "bus", "name": "Msg", "components": [{"type": "Msg"}]},
        {"id": "camera", "name": "Main Camera", "tag": "MainCamera",
         "transform": {"localPosition": [7, 42, -4], "localRotation": [72, 0, 0]},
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
         ] + presentation_ui()},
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
    ] + presentation_objects()


def ui_rect(x, y, size):
    return {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
            "anchoredPosition": [x, y], "sizeDelta": size}


def presentation_ui():
    """The images and the text that the UI workers change."""
    return [
        {"id": "ui_fade", "name": "FadeImage",
         "components": [ui_rect(-300, 80, [160, 160]), {"type": "Image", "color": [1, 1, 1, 0.2], "raycastTarget": False}]},
        {"id": "ui_icon", "name": "SequenceIcon",
         "components": [ui_rect(0, 80, [160, 160]), {"type": "Image", "sprite": SPRITES[0], "raycastTarget": False}]},
        {"id": "ui_label", "name": "UILabel",
         "components": [ui_rect(300, 80, [360, 120]), {"type": "Text", "text": "Workers", "fontSize": 56, "raycastTarget": False}]},
    ]


def presentation_objects():
    """What the animator, particle, trail, text and sequence workers act on."""
    return [
        {"id": "anim", "name": "Animated", "transform": {"localPosition": [-3, 0.5, -4]},
         "components": [{"type": "Animator", "controller": "assets/player/animator/player.json"}]},
        {"id": "seq_a", "name": "SequenceA", "components": [{"type": "Manipulator", "LifeTime": 1}]},
        {"id": "seq_b", "name": "SequenceB", "components": [{"type": "Manipulator", "LifeTime": 1}]},
        {"id": "toggled", "name": "Toggled", "active": False, "transform": {"localPosition": [-3, 0.5, -6], "localScale": [0.4, 0.4, 0.4]},
         "components": [{"type": "MeshFilter", "mesh": "assets/meshes/cube.json"},
                        {"type": "MeshRenderer", "materials": ["assets/materials/demo_sun.json"]}]},
        {"id": "fx1", "name": "Sparks", "transform": {"localPosition": [5, 1, -4]},
         "components": [{"type": "ParticleSystem", "playOnAwake": False, "startSpeed": 1, "startSize": 0.2, "startLifetime": 1}]},
        {"id": "fx2", "name": "Puffs", "transform": {"localPosition": [7, 1, -4]},
         "components": [{"type": "ParticleSystem", "playOnAwake": False, "startSpeed": 1, "startSize": 0.3, "startLifetime": 1}]},
        {"id": "trail", "name": "Trail", "transform": {"localPosition": [-1, 1, -6]}, "components": [{"type": "TrailRenderer"}]},
        {"id": "srend", "name": "Sprite", "transform": {"localPosition": [1, 1, -6]}, "components": [{"type": "SpriteRenderer"}]},
        {"id": "label3d", "name": "Label3D", "transform": {"localPosition": [3, 2, -6]},
         "components": [{"type": "TextMesh", "text": "heft", "characterSize": 0.6}]},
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


def catalogue_assets():
    """Materials and a profile of the catalogue's own, so the workers that change shared
    assets (hue, random colour, bloom) change nothing another scene uses."""
    body = {"type": "Material", "shader": "Lit", "colors": {"_Color": "#FF9F43"}, "floats": {"_Glossiness": 0.35}}
    return {
        "assets/materials/worker_catalogue_hue.json": dict(body),
        "assets/materials/worker_catalogue_pick.json": dict(body, colors={"_Color": "#5DADE2"}),
        "assets/settings/worker_catalogue_post.json": {"type": "PostProcessProfile", "bloomEnabled": True, "bloomIntensity": 0.5,
                                                        "bloomThreshold": 0.9, "bloomSoftKnee": 0.5},
    }


if __name__ == "__main__":
    for rel, data in catalogue_assets().items():
        contentgen.write(rel, data)
    contentgen.write("scenes/worker_catalogue.json", build())
