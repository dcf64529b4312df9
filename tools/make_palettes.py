"""Writes the levels' colour palettes (content/assets/palettes/level_palettes.json, one
palette per colour theme of make_levels.py, in the themes' order) and makes the
ColorManager entry a level's Environment object carries: the level's own theme
materials, recoloured on the level's first frame from its theme's palette (or from the
debug build's colour index)."""
from contentgen import write

PALETTES = "assets/palettes/level_palettes.json"

# The sky shader's band positions the theme materials were drawn with.
SKY_BANDS = {"SkyBox_TopPosition": 0.25, "SkyBox_TopBlend": 0.45,
             "SkyBox_BottomPosition": -0.05, "SkyBox_BottomBlend": 0.25}


def write_palettes(themes):
    palettes = []
    for top, side, rail, decor, sky, _fog in themes.values():
        p = {"groundColor": top, "groundBorderColor": side,
             "wallTop": rail, "wallMid": decor, "wallBottom": side,
             "Door1": decor, "Door2": top,
             "SkyBox_TopColor": sky[0], "SkyBox_MiddleColor": sky[1], "SkyBox_BottomColor": sky[2]}
        p.update(SKY_BANDS)
        palettes.append(p)
    write(PALETTES, {"type": "ColorManager_PaletteList", "palettes": palettes})


def color_manager(themes, theme, ground_mat):
    """The ColorManager of a level in `theme`; ground_mat is the level's main ground."""
    mat = lambda part: f"assets/materials/level_{theme}_{part}.json"
    return {"type": "ColorManager", "GroundMat": ground_mat, "GroundBorderMat": mat("side"),
            "WallMid": mat("decor"), "SkyBox": mat("sky"),
            "Index": list(themes).index(theme), "paletteList": PALETTES}
