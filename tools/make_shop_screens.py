#!/usr/bin/env python3
"""Writes the shop's screens and preview stage:

- content/prefabs/ui/screens/shop_screen.json: the start screen's shop button and the shop
  (header with coins and close button, the preview window, tabs, item grids, purchase offer);
- content/prefabs/ui/shop/shop_cell.json: one cell of the grids;
- content/prefabs/ui/screens/tryout_screen.json: the try / claim offer at the level's end (on a
  canvas of its own in the level scene, above the level's own canvases);
- content/prefabs/shop/shop_stage.json: the shop camera's stage, far below the levels, with
  its world-space backdrop.

The preview window is a band of the screen that the shop's panels leave open; the shop
camera draws into exactly that band (PREVIEW_BOTTOM .. PREVIEW_TOP of the screen height).
"""
import json
import os

from contentgen import rect_transform

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

PREVIEW_BOTTOM = 0.58  # share of the screen height below the preview window
PREVIEW_TOP = 0.895    # share of the screen height below the header

NAVY = "#1B2A5A"
INK = "#2B3A67"
ORANGE = "#FF7A3D"
ORANGE_DARK = "#D9572A"
GREEN = "#4CD964"
GREEN_DARK = "#2E9E48"
BLUE = "#3D6FD6"
BLUE_DARK = "#2A4FA0"
PAPER = "#EEF2FA"

ROUNDED = "prefabs/ui/sprites/rounded.json"
CIRCLE = "prefabs/ui/sprites/circle.json"
SHADOW = "prefabs/ui/sprites/shadow.json"


def rect(amin, amax, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return rect_transform(amin, amax, pos, size, pivot)


def full(pos=(0, 0), size=(0, 0)):
    return rect((0, 0), (1, 1), (0.5, 0.5), pos, size)


def image(color, sprite=ROUNDED, raycast=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
        if sprite in (ROUNDED, SHADOW):
            c["imageType"] = "Sliced"
    return c


def text(value, size, color="#FFFFFF", align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}


def shade(color="#00000040", dy=-6):
    return {"type": "Shadow", "effectColor": color, "effectDistance": [0, dy]}


def node(id_, name, components, children=None, active=True, transform=None):
    n = {"id": id_, "name": name, "components": components}
    if transform:
        n["transform"] = transform
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def button_colors():
    return {"pressedColor": "#D0D0D0", "highlightedColor": "#F5F5F5", "disabledColor": "#C4C4C4"}


def pill_button(id_, name, placement, label, face, edge, target, method, font=64):
    """A rounded button with a drop shadow, a shine and a label."""
    return node(id_, name, [placement], [
        node(id_ + "_shadow", "Shadow", [full((0, -20), (40, 40)), image("#0B153340", SHADOW)]),
        node(id_ + "_face", "Face", [
            full(), image(face, ROUNDED, True), shade(edge, -12),
            {"type": "Button", "targetGraphic": "@%s_face/Image" % id_, "colors": button_colors(),
             "onClick": [{"target": target, "method": method}]}], [
            node(id_ + "_shine", "Shine", [rect((0, 1), (1, 1), (0.5, 1), (0, -8), (-36, 40)), image("#FFFFFF30")]),
            node(id_ + "_label", "Label", [full(), text(label, font), shade()]),
        ]),
    ])


def coin_icon(id_, placement, size):
    """The coin drawn as the counters draw it (rings of circles)."""
    return node(id_, "CoinIcon", [placement, image("#E8A317", CIRCLE), {"type": "Outline", "effectColor": "#B8750C",
                                                                        "effectDistance": [0, -size * 0.06]}], [
        node(id_ + "_face", "Face", [full(size=(-size * 0.16, -size * 0.16)), image("#FFC83D", CIRCLE)]),
        node(id_ + "_core", "Core", [full(size=(-size * 0.46, -size * 0.46)), image("#FFD760", CIRCLE)]),
    ])


# --- the cell -------------------------------------------------------------------------

CELL_W, CELL_H = 230, 260


def shop_cell():
    states = [
        ("SelectedStroke", ORANGE, (14, 14)),
        ("NotSelectedStroke", "#0B153322", (6, 6)),
        ("UseableBackground", "#FFFFFF", (0, 0)),
        ("UseableSelectedBackground", "#FFF1E6", (0, 0)),
        ("NotUseableBackground", "#D5DCEB", (0, 0)),
        ("NotUseableSelectedBackground", "#E6EAF4", (0, 0)),
    ]
    children = [node("cell_" + n.lower(), n, [full(size=s), image(c)]) for n, c, s in states]
    children += [
        node("cell_name", "Name", [rect((0, 1), (1, 1), (0.5, 1), (0, -14), (-16, 52)), text("Item", 38, INK)]),
        node("cell_swatch", "Swatch", [rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 12), (112, 112)),
                                       image("#8A96B8", CIRCLE), {"type": "Outline", "effectColor": "#0B153330",
                                                                  "effectDistance": [0, -5]}], [
            node("cell_shine", "Shine", [rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (-22, 22), (26, 26)),
                                         image("#FFFFFF90", CIRCLE)]),
        ]),
        node("cell_locked", "LockedText", [rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 12), (112, 112)),
                                           image("#0B153360", CIRCLE)], [
            node("cell_locked_label", "Label", [full(), text("?", 60, "#FFFFFF"), shade()]),
        ]),
        node("cell_equipped", "EquippedText", [rect((0, 0), (1, 0), (0.5, 0), (0, 14), (-28, 56)), image(GREEN)], [
            node("cell_equipped_label", "Label", [full(), text("EQUIPPED", 30), shade()]),
        ]),
        node("cell_use", "UseText", [rect((0, 0), (1, 0), (0.5, 0), (0, 14), (-28, 56)), image(BLUE)], [
            node("cell_use_label", "Label", [full(), text("USE", 32), shade()]),
        ]),
        # The row shows and hides with its number (PriceText), so the number's object is the row.
        node("cell_price", "Price", [rect((0, 0), (1, 0), (0.5, 0), (0, 14), (-28, 56))], [
            node("cell_price_back", "Back", [full(), image(INK)]),
            coin_icon("cell_coin", rect((0, 0.5), (0, 0.5), (0, 0.5), (8, 0), (42, 42)), 42),
            node("cell_price_amount", "Amount", [rect((0, 0), (1, 1), (0.5, 0.5), (22, 0), (-50, 0)),
                                                 text("0", 34, "#FFFFFF")]),
        ]),
    ]
    viewer = {"type": "ShopItemViewer", "shopImage": "@cell_swatch/Image",
              "SelectedStroke": "@cell_selectedstroke", "NotSelectedStroke": "@cell_notselectedstroke",
              "EquippedText": "@cell_equipped", "LockedText": "@cell_locked", "UseText": "@cell_use",
              "UseableBackground": "@cell_useablebackground",
              "UseableSelectedBackground": "@cell_useableselectedbackground",
              "NotUseableBackground": "@cell_notuseablebackground",
              "NotUseableSelectedBackground": "@cell_notuseableselectedbackground",
              "PriceText": "@cell_price_amount/Text", "PriceRow": "@cell_price", "NameText": "@cell_name/Text", "Swatch": "@cell_swatch/Image"}
    cell = node("cell", "ShopCell", [
        rect((0, 1), (0, 1), (0, 1), (0, 0), (CELL_W, CELL_H)),
        image("#FFFFFF00", None, True),
        {"type": "Button", "targetGraphic": "@cell/Image", "colors": button_colors(),
         "onClick": [{"target": "@cell/ShopItemViewer", "method": "OnButtonPressed"}]},
        viewer,
    ], children)
    return [cell]


# --- the shop screen -------------------------------------------------------------------

TABS = [
    ("skins", "SKINS", ["Skin"]),
    ("trails", "TRAILS", ["Trail"]),
    ("anims", "MOVES", ["AnimUp", "AnimDown", "AnimUpRightLeft", "AnimRightLeft", "AnimDownRightLeft"]),
]
COLUMNS = 4
SPACING = 20


def shop_screen():
    tabs, menus = [], []
    for i, (key, label, _) in enumerate(TABS):
        tid = "tab_" + key
        tabs.append(node(tid, "Tab_" + label.capitalize(), [
            rect((i / 3, 0), ((i + 1) / 3, 1), (0.5, 0.5), (0, 0), (-24, 0)),
            image("#FFFFFF", ROUNDED, True), shade("#0B153326", -8),
            {"type": "Tab", "OpenScale": [1, 1, 1], "CloseScale": [0.92, 0.92, 1], "line": "@%s_line" % tid},
            {"type": "Button", "targetGraphic": "@%s/Image" % tid, "colors": button_colors(),
             "onClick": [{"target": "@%s/Tab" % tid, "method": "OnButtonPressed"}]},
        ], [
            node(tid + "_label", "Label", [full(), text(label, 50, INK)]),
            node(tid + "_line", "Line", [rect((0, 0), (1, 0), (0.5, 0), (0, 12), (-60, 12)), image(ORANGE)],
                 active=False),
        ]))
    grid_w = COLUMNS * CELL_W + (COLUMNS - 1) * SPACING
    for key, label, types in TABS:
        mid = "menu_" + key
        menus.append(node(mid, "Menu_" + label.capitalize(), [
            rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -190), (grid_w, 2 * CELL_H + SPACING)),
            {"type": "TabMenu"},
            {"type": "ShopItemGrid", "Types": types, "Columns": COLUMNS, "CellSize": [CELL_W, CELL_H],
             "Spacing": [SPACING, SPACING]},
        ], active=False))

    header = node("shop_header", "Header", [rect((0, PREVIEW_TOP), (1, 1)), image(NAVY, None, True)], [
        node("shop_title", "Title", [full(), text("SHOP", 96), shade("#00000060", -8)]),
        node("shop_coins", "Coins", [rect((0, 0.5), (0, 0.5), (0, 0.5), (36, 0), (300, 110)),
                                     {"type": "ResourceUI", "resourceType": "Coin",
                                      "resourceText": "@shop_coins_amount/Text"}], [
            node("shop_coins_back", "Back", [full(), image("#0B153380")]),
            coin_icon("shop_coins_icon", rect((0, 0.5), (0, 0.5), (0, 0.5), (12, 0), (86, 86)), 86),
            node("shop_coins_amount", "Amount", [rect((0, 0), (1, 1), (0.5, 0.5), (48, 0), (-116, 0)),
                                                 text("0", 60)]),
        ]),
        pill_button("shop_close", "ShopClose", rect((1, 0.5), (1, 0.5), (1, 0.5), (-36, 4), (130, 130)), "X",
                    "#FF5E5E", "#C93C3C", "@shop/ShopManager", "CloseShop", 70),
    ])
    # The preview band takes taps too, so none reaches the level behind the shop.
    window = node("shop_window", "PreviewWindow", [rect((0, PREVIEW_BOTTOM), (1, PREVIEW_TOP)),
                                                   image("#00000000", None, True)], [
        node("shop_window_edge", "Edge", [rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 10)), image("#0B153340", None)]),
    ])
    offer = node("shop_offer", "BuyOffer", [rect((0.5, 0), (0.5, 0), (0.5, 0.5), (0, 370), (640, 160))], [
        node("shop_buy", "BuyButton", [full()], [
            node("shop_buy_shadow", "Shadow", [full((0, -20), (40, 40)), image("#0B153340", SHADOW)]),
            node("shop_buy_face", "Face", [
                full(), image(GREEN, ROUNDED, True), shade(GREEN_DARK, -12),
                {"type": "Button", "targetGraphic": "@shop_buy_face/Image", "colors": button_colors(),
                 "onClick": [{"target": "@shop/ShopBuyOffer", "method": "OnBuyButton"}]}], [
                node("shop_buy_label", "Label", [rect((0, 0), (0.5, 1), (0.5, 0.5), (20, 0), (0, 0)),
                                                 text("BUY", 68), shade()]),
                coin_icon("shop_buy_coin", rect((0.5, 0.5), (0.5, 0.5), (0, 0.5), (10, 0), (80, 80)), 80),
                node("shop_buy_price", "Price", [rect((0.5, 0), (1, 1), (0.5, 0.5), (50, 0), (-100, 0)),
                                                 text("0", 68), shade()]),
            ]),
        ]),
        node("shop_notforsale", "NotForSale", [full(), text("NOT FOR SALE", 54, INK)], active=False),
    ])
    panel = node("shop_panel", "Panel", [rect((0, 0), (1, PREVIEW_BOTTOM)), image(PAPER, None, True)], [
        node("shop_tabs", "Tabs", [rect((0, 1), (1, 1), (0.5, 1), (0, -24), (-60, 130))], tabs),
        *menus,
        offer,
    ])
    view = node("shop_view", "ShopView", [full()], [header, window, panel], active=False)

    shop_button = node("shop_open", "ShopButton", [rect((0, 0.5), (0, 0.5), (0.5, 0.5), (140, 120), (190, 190))], [
        node("shop_open_shadow", "Shadow", [full((0, -16), (30, 30)), image("#0B153350", CIRCLE)]),
        node("shop_open_face", "Face", [
            full(), image(ORANGE, CIRCLE, True), {"type": "Outline", "effectColor": ORANGE_DARK,
                                                  "effectDistance": [0, -10]},
            {"type": "Button", "targetGraphic": "@shop_open_face/Image", "colors": button_colors(),
             "onClick": [{"target": "@shop/ShopManager", "method": "OpenShop"}]}], [
            node("shop_open_bag", "Bag", [rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 26), (84, 64)),
                                          image("#FFFFFF")], [
                node("shop_open_handle", "Handle", [rect((0.5, 1), (0.5, 1), (0.5, 0.5), (0, 4), (44, 34)),
                                                    image("#FFFFFF00", CIRCLE), {"type": "Outline",
                                                                                 "effectColor": "#FFFFFF",
                                                                                 "effectDistance": [4, 4]}]),
            ]),
            node("shop_open_label", "Label", [rect((0, 0), (1, 0), (0.5, 0), (0, 22), (0, 60)), text("SHOP", 44),
                                              shade()]),
        ]),
    ])
    dictionary = []
    for key, _, types in TABS:
        for t in types:
            dictionary.append({"key": t, "value": "@tab_%s/Tab" % key})
    root = node("shop", "Shop", [
        full(),
        {"type": "ShopManager", "ShopView": "@shop_view", "shopItemTypeTabdictionary": dictionary},
        {"type": "TabsManager", "dictionary": [{"key": "@tab_%s/Tab" % k, "value": "@menu_%s/TabMenu" % k}
                                               for k, _, _ in TABS]},
        {"type": "ShopItemPool", "ShopItemPrefab": "prefabs/ui/shop/shop_cell.json"},
        {"type": "ShopCover", "Keep": "@shop_view"},
        {"type": "ShopBuyOffer", "Panel": "@shop_offer", "BuyButton": "@shop_buy", "PriceText": "@shop_buy_price/Text",
         "NotForSaleText": "@shop_notforsale/Text"},
    ], [shop_button, view])
    return [root]


# --- the try-out offer -------------------------------------------------------------------

def tryout_screen():
    def answers(id_, name, hint, yes_id, yes_name, yes_label, yes_method, no_id, no_name, no_method, active):
        return node(id_, name, [full()], [
            node(id_ + "_hint", "Hint", [rect((0.5, 0), (0.5, 0), (0.5, 0.5), (0, 455), (820, 80)),
                                         text(hint, 46, INK)]),
            pill_button(yes_id, yes_name, rect((0.5, 0), (0.5, 0), (0.5, 0.5), (0, 290), (600, 160)), yes_label,
                        GREEN, GREEN_DARK, "@tryout/ShopTryOutUI", yes_method, 70),
            node(no_id, no_name, [rect((0.5, 0), (0.5, 0), (0.5, 0.5), (0, 105), (460, 100)),
                                  image("#FFFFFF00", None, True),
                                  {"type": "Button", "targetGraphic": "@%s/Image" % no_id, "colors": button_colors(),
                                   "onClick": [{"target": "@tryout/ShopTryOutUI", "method": no_method}]}], [
                node(no_id + "_label", "Label", [full(), text("NO, THANKS", 48, "#8A96B8")]),
            ]),
        ], active=active)

    card = node("tryout_card", "Card", [rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 60), (900, 1300))], [
        node("tryout_card_shadow", "Shadow", [full((0, -34), (90, 90)), image("#0B153366", SHADOW)]),
        node("tryout_card_face", "Panel", [full(), image("#FFFFFF")]),
        node("tryout_card_inner", "Inner", [rect((0, 1), (1, 1), (0.5, 1), (0, -210), (-60, 430)), image(PAPER)]),
        node("tryout_title", "Title", [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -50), (860, 140)),
                                       text("TRY", 92, ORANGE), shade("#0B153326", -8)]),
        node("tryout_icon", "Icon", [rect((0.5, 1), (0.5, 1), (0.5, 0.5), (0, -425), (300, 300)),
                                     image("#8A96B8", CIRCLE), {"type": "Outline", "effectColor": "#0B153330",
                                                                "effectDistance": [0, -10]}], [
            node("tryout_icon_shine", "Shine", [rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (-62, 62), (70, 70)),
                                                image("#FFFFFF90", CIRCLE)]),
        ]),
        node("tryout_name", "RewardName", [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -655), (860, 120)),
                                           text("Item", 84, INK)]),
        answers("tryout_trybtns", "TryButtons", "FREE FOR THE NEXT LEVEL", "tryout_try", "TryAccept", "TRY IT",
                "OnTryOutButton", "tryout_trydecline", "TryDecline", "OnDeclinedTryoutButton", True),
        answers("tryout_claimbtns", "ClaimButtons", "KEEP IT FOR GOOD?", "tryout_claim", "ClaimAccept", "CLAIM",
                "OnClaimButton", "tryout_claimdecline", "ClaimDecline", "OnDeclinedClaimButton", False),
    ])
    view = node("tryout_view", "TryoutView", [full(), image("#0B1533C0", None, True)], [card], active=False)
    root = node("tryout", "Tryout", [
        full(),
        {"type": "ShopTryOutUI", "ViewGameObject": "@tryout_view", "Title": "@tryout_title/Text",
         "RewardName": "@tryout_name/Text", "RewardIcon": "@tryout_icon/Image", "TryButtons": "@tryout_trybtns",
         "ClaimButtons": "@tryout_claimbtns"},
    ], [view])
    return [root]


# --- the preview stage -------------------------------------------------------------------

def shop_stage():
    backdrop = {
        "id": "stage_canvas", "name": "Backdrop",
        "transform": {"localPosition": [0, 1.05, 1.6], "localScale": [0.01, 0.01, 0.01]},
        "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
             "anchoredPosition": [0, 0], "sizeDelta": [900, 300]},
            {"type": "Canvas", "renderMode": "WorldSpace"},
        ],
        "children": [
            node("stage_glow", "Glow", [rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -10), (300, 300)),
                                        image("#FFFFFF60", CIRCLE)]),
            # Right-aligned, ending well left of the character's arms; the longest names
            # ("Ballerina", "Web swing") still start inside the shop camera's view.
            node("stage_name", "Name", [rect((0, 0.5), (0, 0.5), (1, 0.5), (330, 125), (300, 80)),
                                        text("", 50, "#FFFFFF", "MiddleRight"), shade("#00000050", -4)]),
        ],
    }
    floor = {
        "id": "stage_floor", "name": "Floor", "transform": {"localPosition": [0, -0.05, 0], "localScale": [2.2, 0.1, 2.2]},
        "components": [{"type": "MeshFilter", "mesh": "assets/meshes/cylinder.json"},
                       {"type": "MeshRenderer", "materials": ["assets/materials/shop_stage.json"]}],
    }
    camera = {
        "id": "stage_camera", "name": "ShopCamera", "transform": {"localPosition": [0, 1.1, -3.2]},
        "components": [{"type": "Camera", "fieldOfView": 50, "depth": 5, "clearFlags": "SolidColor",
                        "backgroundColor": "#5B7BD5", "rect": [0, PREVIEW_BOTTOM, 1, PREVIEW_TOP - PREVIEW_BOTTOM],
                        "nearClipPlane": 0.1, "farClipPlane": 30}],
    }
    view = {"id": "stage_view", "name": "View", "active": False, "components": [],
            "children": [camera, backdrop, floor]}
    point = {"id": "stage_point", "name": "PlayerPoint", "transform": {"localRotation": [0, 180, 0]}, "components": []}
    root = {
        "id": "stage", "name": "ShopStage", "transform": {"localPosition": [-400, -300, 0]},
        "components": [{"type": "ShopCamera", "View": "@stage_view",
                        "displayParams": {"Camera": "@stage_camera", "PlayerPoint": "@stage_point"}},
                       # On the stage itself, which is always active: the label hears the first view.
                       {"type": "ShopItemLabel", "NameText": "@stage_name/Text"}],
        "children": [view, point],
    }
    return [root]


def write(rel, value):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def main():
    write("prefabs/ui/shop/shop_cell.json", shop_cell())
    write("prefabs/ui/screens/shop_screen.json", shop_screen())
    write("prefabs/ui/screens/tryout_screen.json", tryout_screen())
    write("prefabs/shop/shop_stage.json", shop_stage())


if __name__ == "__main__":
    main()
