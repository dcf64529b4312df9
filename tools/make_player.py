#!/usr/bin/env python3
"""Writes content/prefabs/player/Player.json: the playable character assembled around the
model of make_character.py. The size-dependent triples (Min at size 0, Mid as the blend's
control point, Max at size 1) are the tuning of the game's feel; they are chosen here:

- walk 4 / 5 / 6 m/s and slide 7 / 8 / 9 m/s: the default shape (fat runs faster, 2 m/s
  spread) raised so a level of 80-120 m takes 20-25 s on a phone;
- scale 0.88 / 1 / 1.18, uniform so the ragdoll (inside the scaled body) is never
  skewed, and the "Fat" shape 0 / 50 / 100 for the width;
- capsule radius 0.25 / 0.38 / 0.7 with the 2 m body: a thin body (about 0.5 m wide)
  slips through the 0.75 m slots that block a medium (0.86 m) or fat (1.4 m) one;
- masses 1 / 2 / 4 and shove forces 2 / 4 / 8: a fat body clears crates, a thin one barely;
- camera 5.2 m behind and 4.9 m up when thin (above the door lintels), 6.8 / 5.6 at medium
  and 9.2 / 7.0 when fat,
  with a field of view of 55 / 60 / 66: the fat body fills no more of the screen than the
  thin one and the road ahead stays in sight.
Run from the repository root; the generated file is committed."""
from contentgen import write


# Layers of content/settings/physics.json that the ground probe sees.
GROUND_MASK = (1 << 0) | (1 << 10) | (1 << 11) | (1 << 12)


def t(pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1)):
    return {"localPosition": list(pos), "localRotation": list(rot), "localScale": list(scale)}


def camera_points(prefix, points):
    return [{"id": f"{prefix}_{k}", "name": f"{prefix}{k}", "transform": t(p, r)}
            for k, (p, r) in zip(("Min", "Mid", "Max"), points)]


def normal_state(prefix, fovs, speed=6.0):
    return {"CameraMinPoint": f"@{prefix}_Min", "CameraMiddlePoint": f"@{prefix}_Mid",
            "CameraMaxPoint": f"@{prefix}_Max", "PosSpeed": speed, "RotSpeed": speed,
            "MinFOV": fovs[0], "MidFOV": fovs[1], "MaxFOV": fovs[2]}


def player():
    run_points = [((0, 4.9, -5.2), (36, 0, 0)), ((0, 5.6, -6.8), (34, 0, 0)), ((0, 7.0, -9.2), (33, 0, 0))]
    close_points = [((0, 2.6, -3.6), (22, 0, 0)), ((0, 3.2, -4.6), (23, 0, 0)), ((0, 4.2, -6.2), (24, 0, 0))]
    top_points = [((0, 9.0, -2.5), (70, 0, 0)), ((0, 10.5, -3.0), (70, 0, 0)), ((0, 12.5, -3.6), (70, 0, 0))]
    components = [
        {"type": "Player", "movement": "@player/PlayerMovement", "animator": "@model/PlayerAnimator",
         "slider": "@player/PlayerSlider", "scaler": "@player/PlayerScaler", "camController": "@player/PlayerCamera",
         "coll": "@player/PlayerCollider", "model": "@player/PlayerModel", "body": "@player/PlayerRigidBody",
         "ragdol": "@model/PlayerRagdol", "gravity": "@gravity/Player_Gravity", "key": "@player/Player_Key",
         "pet": "@player/PetSystem_Player", "weapon": "@player/WeaponSystem_Player",
         "magnet": "@magnet/PowerUps_Magnet_Player"},
        {"type": "PlayerMovement", "player": "@player/Player", "MovementTransform": "@movement",
         "BaseTransform": "@player", "GravityTransform": "@gravity", "rotationTransform": "@rotation",
         "controller": "@movement/CharacterController", "myBody": "@player/Rigidbody",
         "groundRaycaster": {"layerMask": GROUND_MASK, "distance": 30},
         "GroundDistance": 0.35, "gravityCapsule": "@gravity/CapsuleCollider", "GroundShadow": "@groundShadow",
         "playerhead": "@head", "hitEffect": "@hitEffect",
         "normalImprovedMovement": {"MinWalkSpeed": 4, "MidWalkSpeed": 5, "MaxWalkSpeed": 6,
                                    "MinSlideSpeed": 7, "MidSlideSpeed": 8, "MaxSlideSpeed": 9,
                                    "Gravity": 30, "ExtraSizeGravity": 50},
         "playerMovement_push": {"timeBeingPushed": 0.35, "pushAmount": 6},
         # A drag across a sixth of the screen shifts the vehicle seat about half a metre.
         "playerMovement_Cart": {"sensitivity": 100}},
        {"type": "PlayerSlider", "player": "@player/Player", "FTUELerp": {"Timer": {"duration": 1.2}}},
        {"type": "PlayerScaler", "ScalingTransform": "@scaling", "MinScale": [0.88, 0.88, 0.88],
         "MidScale": [1, 1, 1], "MaxScale": [1.18, 1.18, 1.18], "ScaleSpeed": 8},
        {"type": "PlayerCollider", "controller": "@movement/CharacterController",
         "myColliders": ["@player/CapsuleCollider"],
         "MinCenter": [0, 0.95, 0], "MidCenter": [0, 1.0, 0], "MaxCenter": [0, 1.05, 0],
         "MinHeight": 1.9, "MidHeight": 2.0, "MaxHeight": 2.1,
         "MinRadius": 0.25, "MidRadius": 0.38, "MaxRadius": 0.7,
         "MinStepOffset": 0.3, "MidStepOffset": 0.3, "MaxStepOffset": 0.35},
        {"type": "PlayerModel", "mesh": "@model/body/SkinnedMeshRenderer", "rig": "@model/bone_armature",
         "shapeKeyIndex": 0, "useKey": True, "MinValue": 0, "MidValue": 50, "MaxValue": 100},
        {"type": "PlayerRigidBody", "body": ["@player/Rigidbody"], "MinMass": 1, "MidMass": 2, "MaxMass": 4},
        {"type": "Player_ObstaclePush", "player": "@player/Player", "MinForce": 2, "MidForce": 4, "MaxForce": 8},
        {"type": "Player_Key", "player": "@player/Player", "PlayerKey": "@carriedKey"},
        {"type": "PlayerCamera", "player": "@player/Player", "CameraFollowPoint": "@followPoint",
         "CameraFollowPointParent": "@cameraRig",
         "normalState": normal_state("Run", (55, 60, 66)),
         "minCloseUp": normal_state("Close", (52, 55, 60)),
         "topCloseUp": normal_state("Top", (55, 58, 62)),
         "fixedState": {"MoveSpeed": 12, "RotationSpeed": 12},
         "carCam": {"cameraPoint": "@carCamPoint", "MoveSpeed": 0.15, "RotationSpeed": 0.15}},
        # The set pieces' player side, one utility of each kind, and where a pet follows.
        {"type": "PlayerUtility_HamsterWheel", "player": "@player/Player", "enterAnimationDelay": 0.15,
         "enterAnimationTime": 0.8, "exitAnimationDelay": 0.35, "exitAnimationTime": 1.05, "wheelSpeed": 420},
        {"type": "PlayerUtility_HamsterBall", "player": "@player/Player"},
        {"type": "PlayerUtility_Canon", "player": "@player/Player", "enterAnimation": 0.85, "enterAnimationDelay": 0.25},
        {"type": "PlayerUtility_CatRiding", "player": "@player/Player"},
        {"type": "PlayerUtility_ArcadePath_Car", "player": "@player/Player", "enterDelay": 0.2, "enterLength": 0.85,
         "exitDelay": 0.25, "exitLength": 1.0},
        {"type": "PlayerUtility_ArcadePath_Plane", "player": "@player/Player"},
        {"type": "PlayerUtility_FtueControl", "player": "@player/Player"},
        {"type": "PetSystem_Player", "player": "@player/Player", "followPoint": "@petFollow"},
        # The weapon in the hands (tools/make_combat.py) and the range in front that makes
        # the character strike: 0.9 / 1.1 / 1.6 m ahead, wider and taller as the body grows.
        {"type": "WeaponSystem_Player", "player": "@player/Player", "myCollider": "@attackRange/WeaponSystem_Collider",
         "EquipLeft": "@model/bone_Hand.L", "EquipRight": "@model/bone_Hand.R"},
        # The equipped shop items: the skin's colours on the character, the trail's on the trail.
        {"type": "PlayerShopLooks", "Model": "@model", "Trail": "@shopTrail"},
        # Dynamic but frozen: the body goes where the movement puts it, and its capsule,
        # a little wider than the controller, reports touching walls, glass and crates.
        {"type": "Rigidbody", "isKinematic": False, "useGravity": False, "constraints": 126},
        {"type": "CapsuleCollider", "center": [0, 1.0, 0], "height": 2.0, "radius": 0.4},
    ]
    gold = "assets/obstacles/gold.json"
    children = [
        {"id": "movement", "name": "Movement", "tag": "Player", "layer": 8,
         "components": [{"type": "CharacterController", "center": [0, 1, 0], "height": 2, "radius": 0.36,
                         "slopeLimit": 45, "stepOffset": 0.3, "skinWidth": 0.01}]},
        {"id": "gravity", "name": "Gravity", "tag": "PlayerGravity", "layer": 8,
         "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                        {"type": "CapsuleCollider", "isTrigger": True, "center": [0, 1, 0], "height": 2, "radius": 0.4},
                        {"type": "Player_Gravity", "player": "@player/Player", "myBody": "@gravity/Rigidbody"}]},
        {"id": "rotation", "name": "Rotation",
         "children": [
             {"id": "scaling", "name": "Scaling",
              "children": [{"id": "model", "prefab": "prefabs/player/PlayerModel.json"}]},
             {"id": "shopTrail", "name": "ShopTrail", "transform": t((0, 0.35, -0.3)),
              "components": [{"type": "TrailRenderer", "materials": ["assets/materials/shop_trail.json"],
                              "time": 0.5, "startWidth": 0.35, "endWidth": 0.0, "minVertexDistance": 0.1}]},
             {"id": "carriedKey", "name": "CarriedKey", "active": False,
              "transform": t((0, 2.55, 0), (0, 0, 90), (0.5, 0.5, 0.5)),
              "components": [{"type": "RotateObject", "Speed": [0, 0, 120]}],
              "children": [
                  {"id": "keyBow", "name": "Bow", "transform": t((0.35, 0, 0), (90, 0, 0), (0.45, 0.08, 0.45)),
                   "components": [{"type": "MeshFilter", "mesh": "assets/meshes/cylinder.json"},
                                  {"type": "MeshRenderer", "materials": [gold]}]},
                  {"id": "keyShaft", "name": "Shaft", "transform": t((-0.1, 0, 0), (0, 0, 0), (0.6, 0.1, 0.1)),
                   "components": [{"type": "MeshFilter", "mesh": "assets/meshes/cube.json"},
                                  {"type": "MeshRenderer", "materials": [gold]}]},
                  {"id": "keyBit", "name": "Bit", "transform": t((-0.32, -0.1, 0), (0, 0, 0), (0.12, 0.16, 0.1)),
                   "components": [{"type": "MeshFilter", "mesh": "assets/meshes/cube.json"},
                                  {"type": "MeshRenderer", "materials": [gold]}]}]}]},
        {"id": "head", "name": "Head", "transform": t((0, 2.0, 0))},
        {"id": "attackRange", "name": "AttackRange", "layer": 15,
         "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                        {"type": "WeaponSystem_Collider", "player": "@player/WeaponSystem_Player",
                         "FollowTransform": "@rotation", "myCollider": "@attackCapsule/CapsuleCollider",
                         "MinDistance": 0.9, "MidDistance": 1.1, "MaxDistance": 1.6,
                         "MinCenter": [0, 1, 0], "MidCenter": [0, 1, 0], "MaxCenter": [0, 1.1, 0],
                         "MinRadius": 0.6, "MidRadius": 0.8, "MaxRadius": 1.2,
                         "MinHeight": 2.0, "MidHeight": 2.2, "MaxHeight": 2.8}],
         "children": [{"id": "attackCapsule", "name": "Capsule", "layer": 15,
                       "components": [{"type": "CapsuleCollider", "isTrigger": True, "center": [0, 1, 0],
                                       "height": 2.2, "radius": 0.8}]}]},
        # The magnet's catching zone: it leaves for the scene root and follows the player,
        # on only while a magnet is held.
        {"id": "magnet", "name": "Magnet", "tag": "Player_Magnet", "layer": 8,
         "components": [{"type": "PowerUps_Magnet_Player"},
                        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                        {"type": "SphereCollider", "isTrigger": True, "radius": 3.0, "center": [0, 0.8, 0]}]},
        {"id": "petFollow", "name": "PetFollowPoint", "transform": t((-1.1, 0, -1.4))},
        {"id": "hitEffect", "name": "HitEffect", "active": False,
         "components": [{"type": "ParticleSystem", "playOnAwake": True, "loop": False, "duration": 0.3,
                         "startLifetime": 0.45, "startSpeed": 4, "startSize": 0.22, "rateOverTime": 0,
                         "bursts": [{"time": 0, "count": 18}], "gravityModifier": 0.4,
                         "startColor": [1, 1, 1, 1], "shape": "Sphere", "radius": 0.2, "materials": ["assets/materials/demo_particles.json"]}]},
        {"id": "groundShadow", "name": "GroundShadow", "active": False,
         "components": [{"type": "BlobShadow", "materials": ["assets/player/materials/player_shadow.json"],
                         "size": [1.0, 1.0], "opacity": 0.35}]},
        {"id": "cameraRig", "name": "CameraRig",
         "children": [{"id": "followPoint", "name": "CameraFollowPoint", "transform": t(*run_points[1])}]
         + camera_points("Run", run_points) + camera_points("Close", close_points) + camera_points("Top", top_points)
         # Behind and above the seat while a vehicle carries the player.
         + [{"id": "carCamPoint", "name": "CarCamPoint", "transform": t((0, 5.2, -7.5), (24, 0, 0))}]},
    ]
    return [{"id": "player", "name": "Player", "tag": "Player", "layer": 8,
             "components": components, "children": children}]


def main():
    write("prefabs/player/Player.json", player())


if __name__ == "__main__":
    main()
