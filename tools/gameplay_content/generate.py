#!/usr/bin/env python3
"""Writes the gameplay templates under content/: the player of every skin (both content variants), the
guard kinds and their models, the hand models, bullet, muzzle flash, capture effect, cover, camouflage
wall, crawl zone and security camera. Characters are primitives in flat colours.

Run from the repository root: python3 tools/gameplay_content/generate.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")


def write(path, obj):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def mat(color, shader="Standard", **extra):
    m = {"shader": shader, "colors": {"_Color": color}}
    for k, v in extra.items():
        m.setdefault("colors", {})[k] = v
    return m


def part(name, mesh, pos, scale, material, rot=None, children=None, comps=None, layer=None):
    node = {"name": name, "position": pos, "scale": scale,
            "components": [{"type": "MeshFilter", "mesh": mesh},
                           {"type": "MeshRenderer", "material": material}] + (comps or [])}
    if rot:
        node["rotation"] = rot
    if children:
        node["children"] = children
    if layer:
        node["layer"] = layer
    return node


def anim_controller(states, default):
    params = {"action": 0}
    return {"parameters": params, "default": default, "states": states}


def state(name, clip, action, duration=1.0, loop=True, events=None):
    """Event times are given as fractions of the clip."""
    s = {"name": name, "clip": clip, "duration": duration, "loop": loop, "when": ["action == %d" % action]}
    if events:
        s["events"] = [{"time": round(t * duration, 4), "call": c} for t, c in events]
    return s


STEPS = [(0.25, "Step"), (0.75, "Step")]
PLAYER_STATES = [
    state("Idle", "idle", 0),
    state("Walk", "walk", 1, 0.6, events=STEPS),
    state("CrawlStill", "crawl_still", 2),
    state("Crawl", "crawl", 3, 0.8),
    state("WallSlideA", "crouch_slide_a", 4),
    state("WallPressB", "crouch_press_b", 5),
    state("WallStillA", "crouch_still_a", 6),
    state("WallStillB", "crouch_still_b", 7),
    state("KnifeHold", "idle_knife", 8),
    state("KnifeStrike", "knife_strike", 9, 0.5, False,
          [(0.04, "KnifeKill"), (0.5, "EnemyAttackedByKnife"), (1.0, "OnAttackOver")]),
    state("GunHold", "idle_gun", 10),
    state("GunShot", "shoot_gun", 11, 0.4, False, [(0.25, "GunShoot"), (1.0, "OnAttackOver")]),
    state("RifleHold", "idle_rifle", 12),
    state("RifleShot", "shoot_rifle", 13, 0.4, False, [(0.25, "RifleShoot"), (1.0, "OnAttackOver")]),
    state("WalkRifle", "walk_rifle", 14, 0.6, events=STEPS),
    state("WalkGun", "walk_gun", 15, 0.6, events=STEPS),
]
GUARD_STATES = [
    state("Idle", "idle", 0),
    state("Walk", "walk", 1, 0.7),
    state("Strike", "attack_strike", 2, 0.6, False, [(0.5, "PlayerAttackedByKnife"), (1.0, "OnKnifeKillOver")]),
    state("AfterStrike", "idle_after", 3),
]


def camo_mat(color):
    return {"shader": "Camouflage", "colors": {"_Color": color, "_CamouflageColor": [1, 1, 1, 0]}}


def body_model(body, trim, head, camo, ragdoll=False):
    """A humanoid of primitives. With camo, the body parts carry camouflage faders."""
    def m(c):
        return camo_mat(c) if camo else mat(c)
    fader = [{"type": "ColorChangeAnim"}] if camo else []
    rag = []
    if ragdoll:
        rag = [{"type": "Rigidbody", "isKinematic": True, "mass": 2},
               {"type": "BoxCollider", "size": [1, 1, 1]}]
    lay = "Ragdoll" if ragdoll else None
    return [
        part("Torso", "Capsule", [0, 1.05, 0], [0.55, 0.45, 0.4], m(body), comps=fader + rag, layer=lay),
        part("Head", "Sphere", [0, 1.7, 0], [0.38, 0.38, 0.38], m(head), comps=fader + rag, layer=lay),
        part("LeftArm", "Capsule", [-0.38, 1.1, 0], [0.16, 0.35, 0.16], m(trim), comps=fader + rag, layer=lay),
        part("RightArm", "Capsule", [0.38, 1.1, 0], [0.16, 0.35, 0.16], m(trim), comps=fader + rag, layer=lay),
        part("LeftLeg", "Capsule", [-0.14, 0.4, 0], [0.2, 0.4, 0.2], m(body), comps=fader + rag, layer=lay),
        part("RightLeg", "Capsule", [0.14, 0.4, 0], [0.2, 0.4, 0.2], m(body), comps=fader + rag, layer=lay),
    ]


def poser():
    return {"type": "PrimitivePoser", "body": "Torso", "leftLeg": "LeftLeg", "rightLeg": "RightLeg",
            "leftArm": "LeftArm", "rightArm": "RightArm"}


def player(skin, body, trim):
    range_circle = {
        "name": "AttackCircle", "active": False, "position": [0, 0.03, 0], "scale": [1, 1, 1],
        "components": [{"type": "MeshFilter", "mesh": "Disc"},
                       {"type": "MeshRenderer", "material": mat([0.2, 0.9, 0.3, 0.3], "Unlit/Transparent")},
                       {"type": "AttackArea", "Red": [0.95, 0.2, 0.2, 0.3], "Green": [0.2, 0.9, 0.3, 0.3]}]}
    return {
        "name": "Player_" + skin, "layer": "Player",
        "components": [
            {"type": "Rigidbody", "mass": 1, "drag": 3, "useGravity": True, "freezeRotation": True},
            {"type": "CapsuleCollider", "center": [0, 0.85, 0], "radius": 0.35, "height": 1.8},
            {"type": "Animator", "controller": anim_controller(PLAYER_STATES, "Idle"), "rig": "humanoid"},
            # The camera looks along +z, so pushing the joystick up walks up the screen.
            {"type": "PlayerController", "OringinColor": body, "WeaponPoint": "Body/RightArm/WeaponPoint",
             "KeyPoint": "KeyPoint", "AttackCircle": "AttackCircle", "Forward": [0, 0, 1], "Right": [1, 0, 0]},
            # The pop played on the winner.
            {"type": "ScaleAnim0", "Curve": {"keys": [[0, 1], [0.15, 1.25], [0.3, 1]]}},
            {"type": "SkinLook", "Skin": skin, "BodyColor": body, "TrimColor": trim},
            poser_on("Body"),
        ],
        "children": [
            {"name": "Body", "children": attach_weapon_point(body_model(body, trim, "#F1C9A5", True))},
            {"name": "KeyPoint", "position": [0, 1.2, -0.35], "children": carried_keys()},
            range_circle,
        ],
    }


def carried_keys():
    """One switched-off model per key of the levels, named like the key objects."""
    return [{"name": key, "active": False, "children": [
        part("Bow", "Cylinder", [0, 0.25, 0], [0.25, 0.04, 0.25], mat(color), rot=[90, 0, 0]),
        part("Shaft", "Box", [0, 0, 0], [0.06, 0.4, 0.06], mat(color))]}
        for key, color in (("KeyRed", "#E53935"), ("KeyBlue", "#1E88E5"))]


def poser_on(prefix):
    p = poser()
    for k in ("body", "leftLeg", "rightLeg", "leftArm", "rightArm"):
        p[k] = prefix + "/" + p[k]
    return p


def attach_weapon_point(parts):
    for p in parts:
        if p["name"] == "RightArm":
            p["children"] = [{"name": "WeaponPoint", "position": [0, -0.9, 0.3], "scale": [6.25, 2.86, 6.25]}]
    return parts


def guard_model(uniform, cap, own_animator=True):
    """A guard model; a model template carries its own animator, whose avatar the guard takes."""
    return {
        "name": "GuardModel",
        "components": ([{"type": "Animator", "rig": "humanoid"}, poser()] if own_animator else []),
        "children": body_model(uniform, "#55604A", "#D9B08C", False, ragdoll=True) + [
            part("Cap", "Cylinder", [0, 1.92, 0.05], [0.42, 0.08, 0.46], mat(cap))],
    }


def guard(kind, extra_fields=None, model=True):
    eyes = {
        "name": "Eyes", "position": [0, 0.1, 0],
        "components": [{"type": "MeshFilter"},
                       {"type": "MeshRenderer", "material": mat([0.2, 0.9, 0.3, 0.25], "Unlit/Transparent")},
                       {"type": "EyeArea", "NearRadius": 5, "Num": 60, "Angle": 60, "Radius": 8,
                        "Red": [0.95, 0.15, 0.1, 0.3], "Green": [0.2, 0.85, 0.3, 0.25]}]}
    fields = {"type": kind, "Angle": 60, "Radius": 8}
    fields.update(extra_fields or {})
    children = [{"name": "AliveMarks", "children": [eyes, {"name": "HealthBarAnchor", "position": [0, 2.3, 0]}]}]
    extra_components = []
    if not model:
        children.append(guard_model("#6B7355", "#3E4535", own_animator=False))
        extra_components.append(poser_on("GuardModel"))
    return {
        "name": kind, "layer": "Enemy",
        "components": [
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "CapsuleCollider", "center": [0, 0.85, 0], "radius": 0.4, "height": 1.8},
            {"type": "NavMeshAgent", "speed": 2.5, "acceleration": 20, "angularSpeed": 360,
             "stoppingDistance": 0.1, "radius": 0.3, "baseOffset": 0.05},
            {"type": "Animator", "controller": anim_controller(GUARD_STATES, "Idle"), "rig": "humanoid"},
            fields,
        ] + extra_components,
        "children": children,
    }


def hand(name, mesh, scale, color, muzzle=None):
    children = [{"name": "Muzzle", "position": muzzle}] if muzzle else []
    return {"name": name, "children": [part("Model", mesh, [0, 0, 0.15], scale, mat(color))] + children}


def main():
    with open(os.path.join(ROOT, "config", "SkinList.json")) as f:
        skins = json.load(f)
    for folder in ("SkinsA", "SkinsB"):
        for s in skins:
            write("players/%s/Player_%s" % (folder, s["name"]),
                  player(s["name"], s["colors"]["body"], s["colors"]["trim"]))

    write("Guards/PatrollEnemy", guard("PatrollEnemy", {"PatrollPoint": []}))
    write("Guards/LookAroundEnemy", guard("LookAroundEnemy", {"LeftAngle": -30, "RightAngle": 30}, model=False))
    write("Guards/IdleEnemy", guard("IdleEnemy", model=False))
    uniforms = [("#6B7355", "#3E4535"), ("#707070", "#404040"), ("#5E6B4F", "#2F3A2A"), ("#7A6E58", "#4A3F30")]
    for folder, shade in (("ModelsA", 1.0), ("ModelsB", 0.9)):
        for i, (u, c) in enumerate(uniforms, start=1):
            write("Guards/%s/Guard%d" % (folder, i), guard_model(u, c))

    write("Weapons/Hand_Knife", hand("Hand_Knife", "Box", [0.05, 0.03, 0.4], "#C0C6CC"))
    write("Weapons/Hand_Gun", hand("Hand_Gun", "Box", [0.08, 0.14, 0.35], "#2B2B2B", [0, 0.03, 0.4]))
    write("Weapons/Hand_Rifle", hand("Hand_Rifle", "Box", [0.08, 0.14, 0.8], "#3B3325", [0, 0.03, 0.65]))

    write("Effects/Bullet", {
        "name": "Bullet", "layer": "Bullet",
        "components": [{"type": "Rigidbody", "useGravity": False, "mass": 0.05, "collisionDetection": "Continuous"},
                       {"type": "SphereCollider", "radius": 0.08, "isTrigger": True},
                       {"type": "MeshFilter", "mesh": "Sphere"},
                       {"type": "MeshRenderer", "material": mat("#FFD54F", "Unlit")},
                       {"type": "Bullet", "StartSpeed": 50}],
        "scale": [0.16, 0.16, 0.16]})
    write("Effects/MuzzleFlash", {
        "name": "MuzzleFlash",
        "components": [{"type": "ParticleSystem", "duration": 0.1, "looping": False, "burstCount": 8,
                        "startLifetime": 0.12, "startSpeed": 2, "spreadAngle": 20, "destroyOnFinish": True}]})
    write("Effects/CaptureEffect", {
        "name": "CaptureEffect",
        "components": [{"type": "ParticleSystem", "duration": 0.6, "looping": False, "burstCount": 24,
                        "startLifetime": 0.8, "spreadAngle": 80, "gravity": 4, "destroyOnFinish": True}]})

    write("LevelObjects/Cover", {
        "name": "Cover", "layer": "Trigger",
        "components": [{"type": "BoxCollider", "size": [1.6, 1.6, 1.6], "center": [0, 0.8, 0], "isTrigger": True},
                       {"type": "HidingObj", "Speed": 1.0}],
        "children": [part("Crate", "Box", [0, 0.5, 0], [1.2, 1.0, 1.2], mat("#A1887F")),
                     part("Plant", "Sphere", [0, 1.2, 0], [1.0, 0.7, 1.0], mat("#66BB6A"))]})
    write("LevelObjects/CamoWall", {
        "name": "CamoWall", "layer": "Wall",
        "components": [{"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0.5, 0]},
                       {"type": "ColorChangeObj", "Color": "#00A3A3"}],
        "children": [part("Face", "Box", [0, 0.5, 0], [1, 1, 1], mat("#00A3A3"))],
        "scale": [3, 2.5, 0.5]})
    write("LevelObjects/CrawlZone", {
        "name": "CrawlZone", "layer": "Trigger",
        "components": [{"type": "BoxCollider", "size": [2, 1.2, 2], "center": [0, 0.6, 0], "isTrigger": True},
                       {"type": "ColorChangeObjCrawl", "OringinColor": "#8D6E63"}],
        # Two rails for a lintel: seen from above, the slot between them shows the striped way under.
        "children": [part("LintelLeft", "Box", [-0.75, 1.6, 0], [0.5, 0.8, 2], mat("#607D8B")),
                     part("LintelRight", "Box", [0.75, 1.6, 0], [0.5, 0.8, 2], mat("#607D8B")),
                     part("Stripe", "Box", [0, 0.01, 0], [1.8, 0.02, 1.8], mat("#FFCA28"))]})
    write("LevelObjects/SecurityCamera", {
        "name": "SecurityCamera",
        "components": [{"type": "SpyCam", "AreaAngle": 30, "ForwardSimbal": "Head/ForwardSimbal"}],
        "children": [part("Pole", "Cylinder", [0, 1.25, 0], [0.1, 1.25, 0.1], mat("#546E7A")),
                     {"name": "Head", "position": [0, 2.5, 0], "rotation": [30, 0, 0],
                      "children": [part("Box", "Box", [0, 0, 0], [0.3, 0.25, 0.5], mat("#37474F")),
                                   {"name": "ForwardSimbal", "position": [0, 0, 0.3]}]},
                     {"name": "Fan", "position": [0, 0.05, 0],
                      "components": [{"type": "MeshFilter", "mesh": "Quad"},
                                     {"type": "MeshRenderer",
                                      "material": mat([0.2, 0.85, 0.3, 0.25], "Unlit/Transparent")},
                                     {"type": "EyeArea", "Num": 24, "Angle": 34, "Radius": 9.3,
                                      "Red": [0.95, 0.15, 0.1, 0.3], "Green": [0.2, 0.85, 0.3, 0.25]}]}]})


if __name__ == "__main__":
    main()
