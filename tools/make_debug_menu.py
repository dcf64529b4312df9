"""Writes the testers' debug menu: content/prefabs/ui/screens/debug_menu.json, a hidden
opener in the top-left corner and the menu screen (hidden until the opener's fifth press in a
development build). The level scene places it last on the level canvas, above the controls."""
from contentgen import rect_transform, write

ROUNDED = "prefabs/ui/sprites/rounded.json"
SHADOW = "prefabs/ui/sprites/shadow.json"
CHECK = "prefabs/ui/sprites/check.json"


rect = rect_transform


def image(color, sprite=ROUNDED, raycast=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c.update({"sprite": sprite, "imageType": "Sliced"})
    return c


def text(value, size, color="#FFFFFF", align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}


def fill(oid, name, comps, children=None):
    o = {"id": oid, "name": name, "components": [rect((0, 0), (1, 1))] + comps}
    if children:
        o["children"] = children
    return o


def button(oid, name, label, y, on_click, color="#4C7DFF", shade="#3559C7", width=820, x=0):
    return {"id": oid, "name": name,
            "components": [rect((0.5, 1), (0.5, 1), (x, y), (width, 110), (0.5, 1))],
            "children": [
                fill(oid + "_face", "Face",
                     [image(color, raycast=True), {"type": "Shadow", "effectColor": shade, "effectDistance": [0, -10]},
                      {"type": "Button", "targetGraphic": "@%s_face/Image" % oid,
                       "colors": {"pressedColor": "#D0D0D0", "highlightedColor": "#F5F5F5"}, "onClick": on_click}],
                     [fill(oid + "_label", "Label", [text(label, 44)])])]}


def field_row(oid, name, label, y, component, placeholder="number"):
    """A label on the left and an integer field on the right that reports every edit."""
    return {"id": oid, "name": name,
            "components": [rect((0.5, 1), (0.5, 1), (0, y), (820, 100), (0.5, 1)), component],
            "children": [
                {"id": oid + "_label", "name": "Label",
                 "components": [rect((0, 0), (0.5, 1), (20, 0), (-20, 0)), text(label, 40, "#1B2A5A", "MiddleLeft")]},
                {"id": oid + "_field", "name": "Field",
                 "components": [rect((0.5, 0), (1, 1)), image("#EEF2FA", raycast=True),
                                {"type": "InputField", "textComponent": "@%s_value/Text" % oid,
                                 "placeholder": "@%s_hint/Text" % oid, "characterLimit": 9, "contentType": "IntegerNumber",
                                 "targetGraphic": "@%s_field/Image" % oid,
                                 "colors": {"selectedColor": "#FFFFFF", "highlightedColor": "#F5F8FF"},
                                 "onValueChanged": [{"target": "@%s/%s" % (oid, component["type"]), "method": "OnValueChanged"}]}],
                 "children": [
                     {"id": oid + "_hint", "name": "Placeholder",
                      "components": [rect((0, 0), (1, 1), (0, 0), (-40, 0)), text(placeholder, 38, "#9AA6C4", "MiddleLeft")]},
                     {"id": oid + "_value", "name": "Text",
                      "components": [rect((0, 0), (1, 1), (0, 0), (-40, 0)), text("", 40, "#1B2A5A", "MiddleLeft")]}]}]}


def toggle_row(oid, name, label, y, component_type, x=0):
    return {"id": oid, "name": name,
            "components": [rect((0.5, 1), (0.5, 1), (x, y), (400, 100), (0.5, 1)),
                           {"type": "Toggle", "graphic": "@%s_check/Image" % oid, "targetGraphic": "@%s_box/Image" % oid,
                            "onValueChanged": [{"target": "@%s/%s" % (oid, component_type), "method": "OnValueChanged"}]},
                           {"type": component_type, "toggle": "@%s/Toggle" % oid}],
            "children": [
                {"id": oid + "_box", "name": "Box",
                 "components": [rect((0, 0.5), (0, 0.5), (60, 0), (80, 80)), image("#EEF2FA", raycast=True)],
                 "children": [{"id": oid + "_check", "name": "Check",
                               "components": [rect((0, 0), (1, 1), (0, 0), (-16, -16)), image("#4CD964", CHECK)]}]},
                {"id": oid + "_label", "name": "Label",
                 "components": [rect((0, 0), (1, 1), (130, 0), (-130, 0)), text(label, 40, "#1B2A5A", "MiddleLeft")]}]}


def confirm_dialog():
    return {"id": "dbg_confirm", "name": "Confirm", "active": False,
            "components": [rect((0, 0), (1, 1)), image("#0B153399", None, raycast=True)],
            "children": [
                {"id": "dbg_confirm_card", "name": "Card",
                 "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (860, 420)), image("#FFFFFF")],
                 "children": [
                     {"id": "dbg_confirm_q", "name": "Question",
                      "components": [rect((0, 0.55), (1, 1)), text("Are you sure?", 48, "#1B2A5A")]},
                     button("dbg_yes", "Yes", "YES", -250, [{"target": "@dbg_confirm_holder/DebugMenu_Confirm", "method": "OnConfirmButton"}],
                            "#4CD964", "#2E9E48", 360, -200),
                     button("dbg_no", "No", "NO", -250, [{"target": "@dbg_confirm_holder/DebugMenu_Confirm", "method": "OnDenyButton"}],
                            "#FF5A4E", "#C7362C", 360, 200)]}]}


def menu():
    rows = []
    y = -140
    rows.append({"id": "dbg_title", "name": "Title",
                 "components": [rect((0.5, 1), (0.5, 1), (0, -30), (820, 100), (0.5, 1)), text("DEBUG MENU", 64, "#1B2A5A")]})
    rows.append(field_row("dbg_coins", "AddCoins", "Coins to add", y, {"type": "DebugMenu_AddCoins"}))
    y -= 110
    rows.append(button("dbg_coins_add", "AddCoinsButton", "ADD COINS", y,
                       [{"target": "@dbg_coins/DebugMenu_AddCoins", "method": "OnButtonPressed"}], "#FFB020", "#D08A10"))
    y -= 140
    for oid, name, label, t in [("dbg_level", "SetLevel", "Level", "DebugMenu_SetLevel"),
                                ("dbg_order", "LevelOrder", "Level order", "DebugMenu_LevelOrder"),
                                ("dbg_env", "EnvColor", "Environment colour", "DebugMenu_EnvColorIndex"),
                                ("dbg_player", "PlayerColor", "Player colour", "DebugMenu_PlayerColorIndex")]:
        rows.append(field_row(oid, name, label, y, {"type": t}))
        y -= 110
    rows.append(toggle_row("dbg_noads", "NoAds", "No ads", y, "DebugMenu_NoAds", -210))
    rows.append(toggle_row("dbg_noui", "NoUI", "No UI", y, "DebugMenu_NoUIEnabler", 210))
    y -= 130
    rows.append(button("dbg_reset", "ResetEverything", "RESET EVERYTHING", y,
                       [{"target": "@dbg_reset_holder/DebugMenu_ResetEverything", "method": "OnButtonPressed"}], "#FF5A4E", "#C7362C"))
    y -= 130
    rows.append(button("dbg_mediation", "MediationDebugger", "MEDIATION DEBUGGER", y,
                       [{"target": "@dbg_mediation_holder/DebugMenu_OpenMediationDebugger", "method": "OnButtonPressed"}]))
    y -= 130
    rows.append({"id": "dbg_report", "name": "Report",
                 "components": [rect((0.5, 1), (0.5, 1), (0, y), (820, 80), (0.5, 1)), text("", 38, "#3559C7"),
                                {"type": "DebugMenu_Text", "debugText": "@dbg_report/Text"}]})
    y -= 90
    rows.append(button("dbg_back", "Back", "BACK", y, [{"target": "@dbg_menu/DebugMenu", "method": "Close"}],
                       "#8A94B0", "#5E6785", 390, -215))
    rows.append(button("dbg_restart", "Restart", "RESTART", y,
                       [{"target": "@dbg_restart_holder/DebugMenu_Close", "method": "OnButtonPressed"}], "#4CD964", "#2E9E48", 390, 215))
    card = {"id": "dbg_card", "name": "Card",
            "components": [rect((0.5, 1), (0.5, 1), (0, -40), (940, -y + 150), (0.5, 1)), image("#FFFFFF"),
                           {"type": "Shadow", "effectColor": "#0B153340", "effectDistance": [0, -16]}],
            "children": rows}
    view = {"id": "dbg_view", "name": "View", "active": False,
            "components": [rect((0, 0), (1, 1)), image("#0B1533B0", None, raycast=True)],
            "children": [card, confirm_dialog()]}
    # The button behaviours live on holders so each button names one target.
    holders = [{"id": hid, "name": name, "components": [{"type": t}]} for hid, name, t in [
        ("dbg_reset_holder", "ResetEverything", "DebugMenu_ResetEverything"),
        ("dbg_mediation_holder", "MediationDebugger", "DebugMenu_OpenMediationDebugger"),
        ("dbg_restart_holder", "Restart", "DebugMenu_Close")]]
    holders.append({"id": "dbg_confirm_holder", "name": "Confirm",
                    "components": [{"type": "DebugMenu_Confirm", "ViewObject": "@dbg_confirm"}]})
    opener = {"id": "dbg_opener", "name": "Opener",
              "components": [rect((0, 1), (0, 1), (90, -90), (180, 180)), image("#FFFFFF00", None, raycast=True),
                             {"type": "DebugMenuOpener"},
                             {"type": "Button", "targetGraphic": "@dbg_opener/Image", "transition": "None",
                              "onClick": [{"target": "@dbg_opener/DebugMenuOpener", "method": "OnButtonPressed"}]}]}
    return [{"id": "dbg_menu", "name": "DebugMenu",
             "components": [rect((0, 0), (1, 1)), {"type": "DebugMenu", "CanOpenMenu": True, "ViewObject": "@dbg_view"}],
             "children": [opener, view] + holders}]


if __name__ == "__main__":
    write("prefabs/ui/screens/debug_menu.json", menu())
