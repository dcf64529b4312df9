"""The combat levels, imported by make_levels.py (which passes its Level class): from here on
the weapon pickup stands at each start. Enemies are taught one at a time (a knife chaser,
then a gunner), then among glass, a patrol and pots, then as a circling trio beside a
gunner down the road; the bonus level is an arena where every enemy must go down.

Each level's route takes the pickup (standing on it until the pop-up opens and answering
it with the free or the video slot) and has an attack waypoint per enemy: the bot follows
that enemy until it is down. Gunners shoot along their lane, so the route keeps out of it."""

PICKUP = "prefabs/combat/WeaponPickup.json"
WEAPON_ANSWER = "WeaponPopUp_Free|WeaponPopUp_Rv"
LAYER_WALL = 12


def combat_levels(Level):
    def nav(lv):
        lv.add({"id": lv.uid("nav"), "name": "NavMesh",
                "components": [{"type": "NavMeshSurface", "layerMask": (1 << 0) | (1 << LAYER_WALL)}]})

    def pickup(lv, z):
        lv.instance(PICKUP, (0, 0, z), name="WeaponPickup")
        lv.waypoint(0, z - 2.5, 0.5)
        lv.waypoint(0, z, 0.5, wait=1.5)  # the pop-up opens after 0.5 s on the pad

    def enemy(lv, prefab, x, z, facing=180):
        return lv.instance(f"prefabs/combat/{prefab}.json", (x, 0, z), (0, facing, 0), name=prefab)["id"]

    def attack(lv, oid, size=-1):
        w = {"target": "@" + oid, "attack": True}
        if size >= 0:
            w["size"] = size
        lv.route.append(w)

    def first_punch():
        """One knife chaser, then one gunner beside the road: the fists' first outing."""
        lv = Level("FirstPunch", "peach")
        lv.answers = [WEAPON_ANSWER]
        lv.start()
        lv.runway(12)
        pickup(lv, lv.z - 5)
        lv.runway(18)
        lv.coins(3, start=12)
        attack(lv, enemy(lv, "EnemyChaser", 0, lv.z - 4), 0.5)
        lv.checkpoint()
        lv.runway(16)
        gunner = enemy(lv, "EnemyGunner", 1.5, lv.z - 5)
        lv.waypoint(-1.1, lv.z - 10, 0.5)
        lv.waypoint(-1.1, lv.z - 3.8, 0.5)  # level with it, behind its muzzle: out of the line of fire
        attack(lv, gunner)
        lv.coins(3, x=-1.2, start=9)
        lv.runway(6)
        lv.waypoint(0, lv.z - 1, 0.5)
        nav(lv)
        lv.finish()
        return lv

    def glass_and_guards():
        """Smash the glass, floor the guard pacing across the road, burst a pot and meet a
        chaser waiting behind it."""
        lv = Level("GlassAndGuards", "mint")
        lv.answers = [WEAPON_ANSWER]
        lv.start()
        lv.runway(12)
        pickup(lv, lv.z - 5)
        lv.runway(12)
        lv.glass(lv.z - 4, route_x=0)
        lv.runway(14)
        patrol = lv.instance("prefabs/combat/EnemyPatrol.json", (0, 0, lv.z - 6), name="EnemyPatrol")["id"]
        lv.waypoint(0, lv.z - 10, 0.5)
        attack(lv, patrol)
        lv.checkpoint()
        lv.runway(18)
        lv.coin_pot(lv.z - 14)
        attack(lv, enemy(lv, "EnemyChaser", 0.8, lv.z - 5), 0.5)
        lv.runway(6)
        lv.waypoint(0, lv.z - 1, 0.5)
        nav(lv)
        lv.finish()
        return lv

    def circle_of_knives():
        """A trio walking round a hub on the right of the road, then a gunner by the left
        edge behind crates: come at it from behind, out of its line of fire."""
        lv = Level("CircleOfKnives", "berry", width=5.0)
        lv.answers = [WEAPON_ANSWER]
        lv.start()
        lv.runway(12)
        pickup(lv, lv.z - 5)
        lv.runway(18)
        circle = lv.instance("prefabs/combat/EnemyCircle.json", (0.6, 0, lv.z - 7), name="EnemyCircle")["id"]
        lv.waypoint(0.6, lv.z - 12, 0.6)
        attack(lv, circle)
        lv.checkpoint()
        lv.runway(20)
        # Facing down the road it shoots along its gun hand's lane, by the left edge.
        gunner = enemy(lv, "EnemyGunner", -1.9, lv.z - 3)
        lv.crates(lv.z - 12)
        lv.coins(4, x=0.6, start=8)
        lv.waypoint(0.6, lv.z - 6, 0.5)
        lv.waypoint(0.2, lv.z - 1.5, 0.5)
        attack(lv, gunner)
        lv.runway(6)
        lv.waypoint(0, lv.z - 1, 0.5)
        nav(lv)
        lv.finish()
        return lv

    def bonus_brawl():
        """The bonus level: unlock it on the offer, then knock out all three; the finish arch
        is off while the mode runs (the last knock-out ends the level)."""
        lv = Level("BonusBrawl", "lemon", width=7.0)
        lv.answers = ["BonusOffer_Rv", WEAPON_ANSWER]
        lv.extra_root = [{"type": "GameMode_KillAllEnemies_Activator"}]
        lv.start()
        lv.runway(10)
        pickup(lv, lv.z - 4)
        lv.runway(24)
        a = enemy(lv, "BonusChaser", -1.8, lv.z - 14)
        b = enemy(lv, "BonusChaser", 1.8, lv.z - 10)
        c = enemy(lv, "BonusGunner", 2.6, lv.z - 2)
        lv.coins(4, start=16, x=0)
        lv.runway(4)
        attack(lv, a, 0.5)
        attack(lv, b, 0.5)
        lv.waypoint(1.0, lv.z - 0.8, 0.5)  # beside the gunner, behind its muzzle
        attack(lv, c)
        lv.waypoint(0, lv.z - 1, 0.5)
        nav(lv)
        lv.finish()
        for o in lv.objects:  # no finishing by running through while the mode runs
            if o.get("name") == "FinishLine":
                o["components"].append({"type": "GameMode_KillAllEnemies_TurnOffIfActivated"})
        return lv

    return [first_punch, glass_and_guards, circle_of_knives, bonus_brawl]
