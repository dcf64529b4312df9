"""What the content generators under tools/ share: where content lives and how a generated
JSON file is written (the output is committed, so the layout must stay stable)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def write(rel, data, compact=False, indent=1):
    """Writes content/<rel>; compact for large meshes and clips, else indented."""
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        if compact:
            json.dump(data, f, separators=(",", ":"))
        else:
            json.dump(data, f, indent=indent)
        f.write("\n")


# ---- the shared meshes and materials -----------------------------------------------------

CUBE = "assets/meshes/cube.json"
CYL = "assets/meshes/cylinder.json"
SPHERE = "assets/meshes/sphere.json"
CAPSULE = "assets/meshes/capsule.json"
PARTICLE = "assets/materials/demo_particles.json"
SHADOW = "assets/materials/level_shadow.json"
LAYER_TRIGGER = 15


def r(v, digits=4):
    return round(v, digits)


def vec(v, digits=4):
    return [r(c, digits) for c in v]


def rect_transform(amin=(0.5, 0.5), amax=(0.5, 0.5), pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    """A UI RectTransform: anchors and pivot as fractions, position and size in canvas units."""
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def lit(color, rim=(1, 1, 1, 0.25), gloss=0.3, emission=None, rim_power=2.5):
    """A Lit material; an emission colour is written only when given."""
    mat = {"type": "Material", "shader": "Lit", "colors": {"_Color": color, "_RimColor": list(rim)},
           "floats": {"_Glossiness": gloss, "_RimPower": rim_power}}
    if emission:
        mat["colors"]["_EmissionColor"] = emission
    return mat


def clear_shell(color, rim_alpha, rim_power, gloss=0.95):
    """A see-through shell (a ball, a windscreen): transparent colour, a bright rim."""
    return {"type": "Material", "shader": "Transparent",
            "colors": {"_Color": list(color), "_RimColor": [1, 1, 1, rim_alpha]},
            "floats": {"_Glossiness": gloss, "_RimPower": rim_power}}


# ---- scene objects ---------------------------------------------------------------------

def t(pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1)):
    return {"localPosition": vec(pos), "localRotation": vec(rot), "localScale": vec(scale)}


def obj(oid, name, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), comps=None, children=None, **extra):
    o = {"id": oid, "name": name, "transform": t(pos, rot, scale), "components": comps or []}
    if children:
        o["children"] = children
    o.update(extra)
    return o


def mesh_shape(oid, name, mesh, material, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), comps=(), **extra):
    """A mesh drawn with one material (a content path), then any further components."""
    return obj(oid, name, pos, rot, scale,
               [{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "materials": [material]}]
               + list(comps), **extra)
