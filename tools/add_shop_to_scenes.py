#!/usr/bin/env python3
"""Adds the shop to the level scene, once: the catalogue, the try-out (and its offer screen on
a canvas of its own) and the preview stage, appended at its end. Running it again changes nothing. (The boot scene's ShopSettings and
ShopEvents are written in boot.json itself.)"""
import glob
import json
import os

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def load(rel):
    with open(os.path.join(CONTENT, rel)) as f:
        return json.load(f)


def save(rel, value):
    with open(os.path.join(CONTENT, rel), "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def level_scene():
    scene = load("scenes/level.json")
    ids = {o.get("id") for o in scene}
    items = sorted("assets/shop/" + os.path.basename(p) for p in glob.glob(os.path.join(CONTENT, "assets/shop/*.json")))
    defaults = []
    for rel in items:
        item = load(rel)
        if item.get("Given"):
            defaults.append({"key": item["myType"], "value": rel})
    if "shop" not in ids:
        scene.append({"id": "shop", "name": "ShopItemsHolder", "components": [
            {"type": "ShopItemsHolder", "Items": items, "EquippedItems": defaults},
            {"type": "ShopTryout"},
        ]})
    if "tryoutCanvas" not in ids:
        # Its own canvas above the level's (tutorial hands, set-piece prompts): the offer
        # must never be covered while it waits for its answer.
        scene.append({"id": "tryoutCanvas", "name": "TryoutCanvas", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
             "anchoredPosition": [0, 0], "sizeDelta": [1080, 1920]},
            {"type": "Canvas", "sortingOrder": 20},
            {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
        ], "children": [{"id": "tryout_layer", "prefab": "prefabs/ui/screens/tryout_screen.json"}]})
    if "shopStage" not in ids:
        scene.append({"id": "shopStage", "prefab": "prefabs/shop/shop_stage.json"})
    save("scenes/level.json", scene)


if __name__ == "__main__":
    level_scene()
