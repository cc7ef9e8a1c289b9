#!/usr/bin/env python3
"""Writes the level templates and the props they place (hostages, pickups, doors, keys) under content/.

The levels are described here in a compact form: rooms of walls on a metre grid, and the objects placed
in them. Run from the repository root; the written JSON is committed, and this script is its source.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def write(path, obj):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def mat(color, shader="Standard"):
    return {"shader": shader, "colors": {"_Color": color}}


def mesh(name, prim, color, pos=None, scale=None, rot=None, shader="Standard", extra=None, active=None):
    node = {"name": name, "components": [{"type": "MeshFilter", "mesh": prim},
                                         {"type": "MeshRenderer", "material": mat(color, shader)}]}
    if pos is not None:
        node["position"] = pos
    if scale is not None:
        node["scale"] = scale
    if rot is not None:
        node["rotation"] = rot
    if extra:
        node["components"] += extra
    if active is not None:
        node["active"] = active
    return node


# ------------------------------------------------------------------------------------------ hostages

HOSTAGE_CONTROLLER = {
    "parameters": {"Walking": False},
    "default": "Idle",
    "states": [
        {"name": "Idle", "clip": "idle", "duration": 1.0, "loop": True, "when": ["!Walking"]},
        {"name": "Walk", "clip": "walk", "duration": 0.6, "loop": True, "when": ["Walking"]},
    ],
}

# Shirt and trouser colours per model number; the second folder uses softer tones.
HOSTAGE_LOOKS_A = [("#7EC8F2", "#35506B"), ("#9AD8F5", "#4A3B2F"), ("#6FB7E8", "#2E2E38"),
                   ("#A8E0FA", "#5A4A6B"), ("#84CFEF", "#3C5A3C"), ("#B5E6FB", "#40404A")]
HOSTAGE_LOOKS_B = [("#8FCFE8", "#50606E"), ("#A6DCEF", "#5E5048"), ("#7CC1DE", "#444450"),
                   ("#B3E3F2", "#665A74"), ("#93D2E6", "#4E6650"), ("#C0E9F5", "#54545C")]


def hostage_model(n, look):
    shirt, trousers = look
    height = 0.9 + 0.03 * (n % 3)
    camo = [{"type": "ColorChangeAnim", "MatIndex": 0, "Speed": 2.0}]
    return {
        "name": "HostageModel%d" % n,
        "components": [
            {"type": "Animator", "rig": "Humanoid"},
            {"type": "PrimitivePoser", "body": "Body", "leftLeg": "LeftLeg", "rightLeg": "RightLeg",
             "leftArm": "LeftArm", "rightArm": "RightArm"},
        ],
        "children": [
            mesh("Body", "Capsule", shirt, [0, height, 0], [0.55, 0.5, 0.4], shader="Camouflage", extra=camo),
            mesh("Head", "Sphere", "#F0C8A0", [0, height + 0.7, 0], [0.38, 0.38, 0.38]),
            mesh("LeftArm", "Capsule", shirt, [-0.38, height + 0.05, 0], [0.16, 0.38, 0.16],
                 shader="Camouflage", extra=camo),
            mesh("RightArm", "Capsule", shirt, [0.38, height + 0.05, 0], [0.16, 0.38, 0.16],
                 shader="Camouflage", extra=camo),
            mesh("LeftLeg", "Capsule", trousers, [-0.15, 0.4, 0], [0.2, 0.42, 0.2]),
            mesh("RightLeg", "Capsule", trousers, [0.15, 0.4, 0], [0.2, 0.42, 0.2]),
        ],
    }


def cage():
    bars = []
    for i, (x, z) in enumerate([(-0.6, -0.6), (0.6, -0.6), (-0.6, 0.6), (0.6, 0.6), (0, -0.6), (0, 0.6),
                                (-0.6, 0), (0.6, 0)]):
        bars.append(mesh("Bar%d" % i, "Cylinder", "#9A9AA6", [x, 1.1, z], [0.06, 1.1, 0.06]))
    bars.append(mesh("Top", "Box", "#7D7D88", [0, 2.2, 0], [1.35, 0.08, 1.35]))
    bars.append(mesh("Base", "Box", "#6D6D78", [0, 0.03, 0], [1.35, 0.06, 1.35]))
    return {"name": "Cage", "components": [{"type": "Cage"}], "children": bars}


def hostage_template():
    return {
        "name": "Hostage",
        "layer": "Hostage",
        "components": [
            {"type": "Hostage", "speed": 6.0, "hostageCode": "H1"},
            {"type": "ScaleAnim0", "Curve": {"keys": [[0, 1], [0.15, 1.25], [0.3, 1]]}},
            {"type": "Animator", "controller": HOSTAGE_CONTROLLER},
            {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
            {"type": "CapsuleCollider", "isTrigger": True, "center": [0, 0.9, 0], "radius": 0.45,
             "height": 1.8},
        ],
        "children": [cage()],
    }


# ------------------------------------------------------------------------------------------ pickups

def coin():
    return {
        "name": "Coin",
        "layer": "Pickup",
        "components": [
            {"type": "SceneMoneyDropItem", "Num": 5, "Distance": 7.0, "FlySpeed": 20.0},
            {"type": "Rigidbody", "mass": 0.002, "drag": 1.0, "freezeRotation": True},
            {"type": "SphereCollider", "radius": 0.25},
        ],
        "children": [mesh("Disc", "Cylinder", "#F2C230", [0, 0, 0], [0.4, 0.05, 0.4], rot=[90, 0, 0])],
    }


def weapon_pickup(name, record, parts):
    ring = mesh("Ring", "Cylinder", "#7FF0C0", [0, -0.95, 0], [1.1, 0.02, 1.1], shader="Unlit/Transparent")
    volume = {"name": "PickupVolume", "layer": "Trigger",
              "components": [{"type": "ScenePropGO"}, {"type": "SphereCollider", "isTrigger": True,
                                                       "radius": 0.9, "center": [0, -0.5, 0]}]}
    return {"name": name, "components": [{"type": "WeaponItem", "Id": record}],
            "children": parts + [ring, volume]}


def weapon_pickups():
    knife = [mesh("Blade", "Box", "#D8DCE2", [0, 0.15, 0], [0.08, 0.5, 0.02]),
             mesh("Handle", "Box", "#3B2A1E", [0, -0.2, 0], [0.1, 0.22, 0.05])]
    gun = [mesh("Barrel", "Box", "#2E3238", [0, 0.05, 0.12], [0.12, 0.14, 0.45]),
           mesh("Grip", "Box", "#1E2024", [0, -0.15, -0.05], [0.1, 0.3, 0.12])]
    rifle = [mesh("Barrel", "Box", "#2E3238", [0, 0.05, 0.2], [0.1, 0.12, 1.0]),
             mesh("Stock", "Box", "#4A3524", [0, -0.02, -0.45], [0.12, 0.2, 0.35]),
             mesh("Grip", "Box", "#1E2024", [0, -0.18, 0.0], [0.08, 0.25, 0.1])]
    write("Weapons/Pickups/Knife", weapon_pickup("Knife", "1", knife))
    write("Weapons/Pickups/Gun", weapon_pickup("Gun", "2", gun))
    write("Weapons/Pickups/Rifle", weapon_pickup("Rifle", "3", rifle))


def props():
    for n in range(1, 7):
        write("Hostages/ModelsA/Hostage%d" % n, hostage_model(n, HOSTAGE_LOOKS_A[n - 1]))
        write("Hostages/ModelsB/Hostage%d" % n, hostage_model(n, HOSTAGE_LOOKS_B[n - 1]))
    write("Hostages/Hostage", hostage_template())
    write("Pickups/Coin", coin())
    weapon_pickups()


# ------------------------------------------------------------------------------------------ levels

WALL_H = 2.5
WALL_T = 0.4
# The light grey of the floor; the floor shader lays every other 1 m square a shade darker.
FLOOR_GREY = "#D9D4CC"
WALL_COLOR = "#5B6B7D"
BARRIER = "ObjectiveGate"  # the in-level screen opens the objective barrier by this name
KEY_COLORS = {"KeyRed": "#E53935", "KeyBlue": "#1E88E5"}


class Level:
    """One level template, laid out on the XZ plane: x across [-w/2, w/2], z along [0, l]."""

    def __init__(self, number, kind, w, l, knife=0, gun=0, rifle=0):
        self.number, self.kind, self.w, self.l = number, kind, w, l
        self.ammo = (knife, gun, rifle)
        self.children = []
        self.routes = []
        self.counter = {}
        self.wide_pose = None

    def name(self, base):
        n = self.counter.get(base, 0) + 1
        self.counter[base] = n
        return "%s%d" % (base, n)

    def add(self, node):
        self.children.append(node)
        return node

    # --- geometry
    def floor(self, x0, z0, x1, z1):
        self.add({"name": self.name("Floor"), "position": [(x0 + x1) / 2, -0.25, (z0 + z1) / 2],
                  "scale": [x1 - x0, 0.5, z1 - z0],
                  "components": [{"type": "MeshFilter", "mesh": "Box"},
                                 {"type": "MeshRenderer", "material": mat(FLOOR_GREY, "Floor")},
                                 {"type": "BoxCollider", "size": [1, 1, 1]}]})

    def box_wall(self, x0, z0, x1, z1, color=WALL_COLOR, name=None, kinematic=False):
        comps = [{"type": "MeshFilter", "mesh": "Box"}, {"type": "MeshRenderer", "material": mat(color)},
                 {"type": "BoxCollider", "size": [1, 1, 1]}]
        if kinematic:
            # Not part of the nav mesh: the way through it counts once it opens.
            comps.append({"type": "Rigidbody", "isKinematic": True, "useGravity": False})
        else:
            comps.append({"type": "NavMeshObstacle"})
        return self.add({"name": name or self.name("Wall"), "layer": "Wall",
                         "position": [(x0 + x1) / 2, WALL_H / 2, (z0 + z1) / 2],
                         "scale": [max(x1 - x0, WALL_T), WALL_H, max(z1 - z0, WALL_T)], "components": comps})

    def hwall(self, z, x0, x1, gaps=()):
        """A wall along x at depth z, with door gaps (a, b)."""
        x = x0
        for a, b in sorted(gaps) + [(x1, x1)]:
            if a > x:
                self.box_wall(x, z - WALL_T / 2, a, z + WALL_T / 2)
            x = b

    def vwall(self, x, z0, z1, gaps=()):
        """A wall along z at x, with door gaps (a, b)."""
        z = z0
        for a, b in sorted(gaps) + [(z1, z1)]:
            if a > z:
                self.box_wall(x - WALL_T / 2, z, x + WALL_T / 2, a)
            z = b

    def outline(self):
        hw = self.w / 2
        self.hwall(0, -hw - WALL_T / 2, hw + WALL_T / 2)
        self.hwall(self.l, -hw - WALL_T / 2, hw + WALL_T / 2)
        self.vwall(-hw, 0, self.l)
        self.vwall(hw, 0, self.l)

    # --- start and end
    def spawn(self, x, z):
        self.add({"name": "PlayerMarker", "position": [x, 0, z]})
        self.add({"name": "SkinPoint", "position": [x, 0, z]})

    def exit_nook(self, xc, gate=None):
        """The exit pad in a 3 m nook at the far wall; `gate` is None, "barrier" or a key name."""
        z0 = self.l - 3.2
        self.vwall(xc - 1.7, z0, self.l)
        self.vwall(xc + 1.7, z0, self.l)
        pad = mesh("Pad", "Cylinder", "#43E97B", [0, 0.02, 0], [2.4, 0.02, 2.4], shader="Unlit")
        # Two bars meeting at a point towards the far wall: the way in.
        chevron = {"name": "Chevron", "position": [0, 0.05, 0.1], "children": [
            mesh(arm, "Box", "#EFFFF4", [side * 0.28, 0, -0.04], [0.8, 0.02, 0.22], rot=[0, side * 45, 0],
                 shader="Unlit") for arm, side in (("Left", -1), ("Right", 1))]}
        self.add({"name": "Exit", "layer": "Trigger", "position": [xc, 0, self.l - 1.5],
                  "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2.6, 2, 2.4],
                                  "center": [0, 1, 0]},
                                 {"type": "WinObj", "Center": "Exit/Center"}],
                  "children": [{"name": "Center", "position": [0, 0, 0]}, pad, chevron]})
        if gate == "barrier":
            self.box_wall(xc - 1.5, z0 - 0.2, xc + 1.5, z0 + 0.2, color="#D32F2F", name=BARRIER, kinematic=True)
        elif gate:
            self.lock_door(xc, z0, gate)

    def lock_door(self, xc, z, key):
        color = KEY_COLORS[key]

        def leaf(name, hinge_x, sign):
            return {"name": name, "position": [hinge_x - xc, 0, 0],
                    "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False}],
                    "children": [{"name": "Panel", "layer": "Wall", "position": [sign * 0.75, WALL_H / 2, 0],
                                  "scale": [1.5, WALL_H, 0.2],
                                  "components": [{"type": "MeshFilter", "mesh": "Box"},
                                                 {"type": "MeshRenderer", "material": mat(color)},
                                                 {"type": "BoxCollider", "size": [1, 1, 1]}]}]}

        self.add({"name": "LockedDoor", "position": [xc, 0, z], "children": [
            leaf("LeafLeft", xc - 1.5, 1), leaf("LeafRight", xc + 1.5, -1),
            {"name": "Lock", "layer": "Trigger", "position": [0, 0, -0.9],
             "components": [{"type": "LockObj", "lockName": key},
                            {"type": "BoxCollider", "isTrigger": True, "size": [3, 2, 1.2], "center": [0, 1, 0]}],
             "children": [mesh("Plate", "Box", color, [0, 1.2, 0.75], [0.35, 0.35, 0.1])]}]})

    # --- guards
    def patrol(self, points, rot=0):
        name = self.name("Patroller")
        route = {"name": name, "children": [{"name": "P%d" % i, "position": [x, 0, z]}
                                            for i, (x, z) in enumerate(points)]}
        self.routes.append(route)
        refs = ["Routes/%s/P%d" % (name, i) for i in range(len(points))]
        x, z = points[0]
        self.add({"name": name, "template": "Guards/PatrollEnemy", "position": [x, 0, z], "rotation": [0, rot, 0],
                  "override": [{"type": "PatrollEnemy", "PatrollPoint": refs}]})

    def look_around(self, x, z):
        self.add({"name": self.name("Watcher"), "template": "Guards/LookAroundEnemy", "position": [x, 0, z]})

    def stand(self, x, z, rot):
        self.add({"name": self.name("Sentry"), "template": "Guards/IdleEnemy", "position": [x, 0, z],
                  "rotation": [0, rot, 0]})

    def camera(self, x, z, rot, sweep=None):
        """A security camera facing `rot`; with `sweep` (degrees, seconds) it turns between rot - degrees
        and rot + degrees."""
        node = {"name": self.name("SecurityCamera"), "template": "LevelObjects/SecurityCamera",
                "position": [x, 0, z], "rotation": [0, rot, 0]}
        if sweep:
            node["components"] = [{"type": "CameraRotator", "FromEuler": [0, rot - sweep[0], 0],
                                   "ToEuler": [0, rot + sweep[0], 0], "Duration": sweep[1]}]
        self.add(node)

    # --- objects
    def cover(self, x, z):
        self.add({"name": self.name("Cover"), "template": "LevelObjects/Cover", "position": [x, 0, z]})

    def camo_wall(self, x, z, along_z=False, length=3.0):
        self.add({"name": self.name("CamoWall"), "template": "LevelObjects/CamoWall", "position": [x, 0, z],
                  "rotation": [0, 90 if along_z else 0, 0], "scale": [length, WALL_H, 0.5]})

    def crawl(self, x, z0, z1):
        self.add({"name": self.name("CrawlZone"), "template": "LevelObjects/CrawlZone",
                  "position": [x, 0, (z0 + z1) / 2], "scale": [1, 1, (z1 - z0) / 2]})

    def weapon_point(self, x, z, first=False):
        self.add({"name": self.name("WeaponPoint"), "position": [x, 0, z],
                  "components": [{"type": "ScenePropItem", "IsFirst": first, "Type": "Knife"}]})

    def cash(self, x, z):
        self.add({"name": self.name("Cash"), "layer": "Trigger", "position": [x, 0.5, z],
                  "components": [{"type": "SceneCashItem", "Num": 100, "Duration": 0.5,
                                  "TargetScale": [0.2, 0.2, 0.2]},
                                 {"type": "SphereCollider", "isTrigger": True, "radius": 0.7}],
                  "children": [mesh("Bundle", "Box", "#43A047", [0, 0, 0], [0.6, 0.25, 0.35]),
                               mesh("Band", "Box", "#E8F5E9", [0, 0, 0], [0.15, 0.27, 0.37])]})

    def hostage(self, code, x, z, rot=180):
        self.add({"name": "Hostage_" + code, "template": "Hostages/Hostage", "position": [x, 0, z],
                  "rotation": [0, rot, 0], "override": [{"type": "Hostage", "hostageCode": code}]})

    def key(self, key, x, z):
        self.add({"name": key, "layer": "Trigger", "position": [x, 0, z],
                  "components": [{"type": "KeyObj"},
                                 {"type": "SphereCollider", "isTrigger": True, "radius": 0.8, "center": [0, 0.8, 0]}],
                  "children": [mesh("Bow", "Cylinder", KEY_COLORS[key], [0, 1.0, 0], [0.35, 0.06, 0.35],
                                    rot=[90, 0, 0]),
                               mesh("Shaft", "Box", KEY_COLORS[key], [0, 0.6, 0], [0.08, 0.6, 0.08])]})

    def breakable(self, x, z):
        shards = self.name("Shards")
        self.add({"name": shards, "active": False, "position": [x, 0, z], "children": [
            mesh("S%d" % i, "Box", "#B0785A", [dx, 0.06, dz], [0.2, 0.12, 0.2], rot=[0, 30 * i, 0])
            for i, (dx, dz) in enumerate([(-0.3, 0.1), (0.25, 0.2), (0.05, -0.3), (0.35, -0.15)])]})
        self.add({"name": self.name("Vase"), "position": [x, 0, z],
                  "components": [{"type": "BreakeObj", "ObjWhenBreak": shards},
                                 {"type": "CapsuleCollider", "radius": 0.3, "height": 1.0, "center": [0, 0.5, 0]},
                                 {"type": "NavMeshObstacle"}],
                  "children": [mesh("Body", "Capsule", "#C98B62", [0, 0.5, 0], [0.55, 0.5, 0.55]),
                               mesh("Rim", "Cylinder", "#A86F4A", [0, 1.0, 0], [0.4, 0.05, 0.4])]})

    def roof_room(self, x0, z0, x1, z1):
        roof = self.name("Roof")
        self.add({"name": roof, "position": [(x0 + x1) / 2, WALL_H + 0.1, (z0 + z1) / 2],
                  "scale": [x1 - x0 + WALL_T, 0.2, z1 - z0 + WALL_T],
                  "components": [{"type": "MeshFilter", "mesh": "Box"},
                                 {"type": "MeshRenderer", "material": mat("#7E8A97")}]})
        self.add({"name": self.name("RoomVolume"), "layer": "Trigger",
                  "position": [(x0 + x1) / 2, 0, (z0 + z1) / 2],
                  "components": [{"type": "BoxCollider", "isTrigger": True, "size": [x1 - x0, 2, z1 - z0],
                                  "center": [0, 1, 0]},
                                 {"type": "RoofGroup", "Roof": roof}]})

    def door_switch(self, x, z, door_x, door_z, door_along_z=False):
        """A floor switch and the door it opens over a doorway. The door's leaf blocks the doorway (a
        wall-layer box that carves the nav mesh) until the switch plays the door's open clip, whose
        event slides the leaf 2.1 m into the wall; the frame above stays. The switch sinks when
        pressed, and the trigger in the doorway removes the switch's arrow."""
        door = self.name("SwitchDoor")
        rot = [0, 90 if door_along_z else 0, 0]
        self.add({"name": door, "position": [door_x, 0, door_z], "rotation": rot,
                  "components": [{"type": "Animator", "controller": {
                      "parameters": {"action": 0}, "default": "Shut",
                      "states": [{"name": "Shut", "clip": "idle", "when": ["action == 0"]},
                                 {"name": "Open", "clip": "door_open", "loop": False, "when": ["action == 1"],
                                  "events": [{"time": 0, "call": "Play"}]}]}},
                      {"type": "PositionAnim", "Curve": {"keys": [[0, 0], [0.6, 1]]}, "UI": False,
                       "PosScale": [0, 0, 2.1], "Offset": [0, 0, door_z], "DoZ": True}],
                  "children": [{"name": "Leaf", "layer": "Wall", "position": [0, 1.2, 0], "scale": [2.0, 2.4, 0.2],
                                "components": [{"type": "MeshFilter", "mesh": "Box"},
                                               {"type": "MeshRenderer", "material": mat("#8D6E63")},
                                               {"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0, 0]},
                                               {"type": "NavMeshObstacle", "carve": True, "timeToStationary": 0.2}]}]})
        self.add({"name": door + "Frame", "position": [door_x, WALL_H + 0.05, door_z], "rotation": rot,
                  "scale": [2.2, 0.1, 0.3],
                  "components": [{"type": "MeshFilter", "mesh": "Box"},
                                 {"type": "MeshRenderer", "material": mat("#8D6E63")}]})
        self.add({"name": self.name("DoorSwitch"), "layer": "Trigger", "position": [x, 0, z],
                  "components": [{"type": "MeshFilter", "mesh": "Cylinder"},
                                 {"type": "MeshRenderer", "material": mat("#FFB300")},
                                 {"type": "BoxCollider", "isTrigger": True, "size": [1, 40, 1], "center": [0, 0, 0]},
                                 {"type": "DoorSwitchGroup", "Door": door, "OpenTex": "#43A047"},
                                 {"type": "PositionAnim", "Curve": {"keys": [[0, 0], [0.15, 1]]}, "UI": False,
                                  "PosScale": [0, -0.04, 0], "DoY": True}],
                  "scale": [1.0, 0.05, 1.0],
                  "children": [{"name": "DoorTrigger", "layer": "Trigger",
                                "position": [door_x - x, 0, door_z - z],
                                "scale": [1, 20, 1],
                                "components": [{"type": "DoorTrigger"},
                                               {"type": "BoxCollider", "isTrigger": True,
                                                "size": [1, 2, 2] if door_along_z else [2, 2, 1],
                                                "center": [0, 1, 0]}]}]})

    def framing(self, height, back):
        """The level's wide pose on its main screen: the camera's place and its 50 degree pitch."""
        self.wide_pose = {"name": "CameraFraming", "position": [0.0, height, back], "rotation": [50, 0, 0],
                          "components": [{"type": "LevelCamera"}]}

    def template(self):
        ammo = self.ammo
        return {"name": "Level%d" % self.number,
                "components": [{"type": "LevelController", "SkinPoint": "SkinPoint", "LevelType": self.kind,
                                "KnifeNum": ammo[0], "GunNum": ammo[1], "RifleNum": ammo[2]},
                               {"type": "NavMeshSurface", "cellSize": 0.2, "cellHeight": 0.1}],
                "children": self.children + [{"name": "Routes", "children": self.routes}, arrow_tip()]
                + ([self.wide_pose] if self.wide_pose else [])}


def arrow_tip():
    """The guide path toward the first weapon: dot and head cells, copied along the path and placed
    0.5 m above the floor, facing along it (+z). The two cells stay switched off as templates."""
    color = "#7FF0C0"
    cube = {"name": "Cube", "active": False, "children": [
        mesh("Dot", "Box", color, [0, -0.45, 0], [0.3, 0.04, 0.3], rot=[0, 45, 0], shader="Unlit")]}
    head = {"name": "Arrow", "active": False, "children": [
        mesh("Left", "Box", color, [-0.22, -0.45, -0.1], [0.16, 0.04, 0.75], rot=[0, 45, 0], shader="Unlit"),
        mesh("Right", "Box", color, [0.22, -0.45, -0.1], [0.16, 0.04, 0.75], rot=[0, -45, 0], shader="Unlit")]}
    return {"name": "ArrowTip",
            "components": [{"type": "ArrowTip", "Arrow": "ArrowTip/Arrow", "Cube": "ArrowTip/Cube",
                            "CellLength": 1.2, "TimePerItem": 0.12}],
            "children": [head, cube]}


def rooms(lv, splits):
    """Floors between the depths of `splits` across the whole width."""
    hw = lv.w / 2
    edges = [0] + splits + [lv.l]
    for a, b in zip(edges, edges[1:]):
        lv.floor(-hw, a, hw, b)


def level1():
    # The guard walks a long lane across the second room. Its far end is more than the hearing
    # distance from the west door, so a player who waits there, still, until the guard walks east
    # has a few seconds to cross behind it; the crate beside the door hides one who steps in early.
    lv = Level(1, "Normal", 18, 30)
    rooms(lv, [12])
    lv.outline()
    lv.hwall(12, -9, 9, gaps=[(-8.6, -5.4)])
    lv.spawn(2, 2.5)
    lv.weapon_point(-3, 6.5, first=True)
    lv.patrol([(-7.5, 19), (7.5, 19)], rot=90)
    lv.cover(-4.2, 14)
    lv.exit_nook(-5)
    lv.framing(28.04, -15.06)
    return lv


def level2():
    # Crates stand where each guard turns: a player hidden in one steps out behind the guard as it
    # walks away, within the knife's reach and beyond the distance at which it would sense him.
    lv = Level(2, "Kill", 16, 30, knife=5)
    rooms(lv, [10, 20])
    lv.outline()
    lv.hwall(10, -8, 8, gaps=[(-6.5, -3.5)])
    lv.hwall(20, -8, 8, gaps=[(3.5, 6.5)])
    lv.spawn(4, 2.5)
    lv.weapon_point(-4, 5, first=True)
    lv.patrol([(-6, 13), (6, 13)], rot=90)
    lv.patrol([(6, 18.5), (-6, 18.5)], rot=-90)
    lv.patrol([(4, 23), (4, 26), (-3, 26), (-3, 23)])
    lv.cover(-6.5, 11.4)
    lv.cover(-7, 16.5)
    lv.cover(1.5, 15.2)
    lv.cover(6.3, 21.5)
    lv.weapon_point(-6.5, 22)
    lv.exit_nook(-5.5, gate="barrier")
    lv.framing(28.04, -15.06)
    return lv


def level3():
    # The watcher stands in the middle of the second room and sweeps the north; its view and hearing
    # reach the west wall, where one unbroken camouflage wall carries the player north out of its reach.
    # From their far end the player waits, hidden, until the patroller in front of the exit walks away.
    lv = Level(3, "Normal", 16, 30)
    rooms(lv, [8])
    lv.outline()
    lv.hwall(8, -8, 8, gaps=[(-7.8, -5.6)])
    lv.spawn(3, 2.5)
    lv.weapon_point(-3, 4, first=True)
    lv.look_around(-1, 14)
    lv.camo_wall(-7.5, 16.5, along_z=True, length=13)
    for z in (12.5, 16.5):
        lv.camo_wall(7.5, z, along_z=True)
    lv.patrol([(6, 24.5), (-2.5, 24.5)], rot=-90)
    lv.cover(3, 21)
    lv.exit_nook(-5)
    lv.framing(28.04, -15.06)
    return lv


def level4():
    # Each guard turns beside a crate: a player hidden there steps out behind it as it walks away.
    lv = Level(4, "Hostage", 18, 32, knife=2)
    rooms(lv, [10, 22])
    lv.outline()
    lv.hwall(10, -9, 9, gaps=[(-1.5, 1.5)])
    lv.hwall(22, -9, 9, gaps=[(4, 7)])
    lv.spawn(0, 2.5)
    lv.weapon_point(3.5, 4.5, first=True)
    lv.hostage("H1", -7.3, 8)
    lv.patrol([(-7, 16), (7, 16)], rot=90)
    lv.cover(-7, 14.5)
    lv.cover(0, 19.5)
    lv.cash(7.5, 12)
    lv.hostage("H2", 7.3, 20)
    lv.patrol([(-6, 25), (-6, 29), (1, 29), (1, 25)])
    lv.cover(3, 27)
    lv.hostage("H3", 7.3, 30)
    lv.weapon_point(-2, 12)
    lv.exit_nook(-5.5, gate="barrier")
    lv.framing(29.65, -15.9)
    return lv


def level5():
    # Two sentries stand back to back in the middle of the key room, one watching each side; their
    # fans stop short of the side walls and their hearing short of the doors, so the way runs along
    # the walls: up the east side for the key, back through the first room, up the west side. In the
    # lock's room a third sentry watches the diagonal from the door to the lock; the south wall is
    # beyond its fan and its hearing, and beyond the hearing of the sentries behind that wall.
    lv = Level(5, "Key", 18, 32, knife=1)
    rooms(lv, [10, 22])
    lv.outline()
    lv.hwall(10, -9, 9, gaps=[(-8.6, -6), (6, 8.6)])
    lv.hwall(22, -9, 9, gaps=[(-8.6, -6.2)])
    lv.spawn(-4, 2.5)
    lv.weapon_point(2, 5, first=True)
    lv.stand(0.3, 13.5, -90)
    lv.stand(-0.5, 15, 90)
    lv.cover(8.1, 15.2)
    lv.key("KeyRed", 8.2, 21)
    lv.stand(-6.5, 31, 135)
    lv.cash(7.9, 31)
    lv.exit_nook(5, gate="KeyRed")
    lv.framing(29.65, -15.9)
    return lv


def level6():
    lv = Level(6, "Kill", 18, 32, knife=6)
    rooms(lv, [8, 14])
    lv.outline()
    lv.hwall(8, -9, 9, gaps=[(-1.1, 1.1)])
    lv.hwall(14, -9, 9, gaps=[(-1.1, 1.1)])
    lv.vwall(-1.3, 8, 14)
    lv.vwall(1.3, 8, 14)
    lv.spawn(-5, 2.5)
    lv.weapon_point(5, 3, first=True)
    lv.crawl(0, 4.5, 14.5)
    lv.camera(0, 15.2, 180, sweep=(30, 4.0))
    lv.patrol([(3, 17), (8, 17)], rot=90)
    lv.patrol([(-8, 21), (-2, 21)], rot=90)
    lv.patrol([(2, 25), (8, 25), (8, 28), (2, 28)], rot=90)
    lv.patrol([(-7, 29), (0, 29)], rot=90)
    lv.cover(-3.5, 16.5)
    lv.cover(5, 20.5)
    lv.cover(-5, 25)
    lv.cover(4, 30.5)
    lv.weapon_point(-7.5, 16)
    lv.exit_nook(-5.5, gate="barrier")
    lv.framing(29.65, -15.9)
    return lv


def level7():
    lv = Level(7, "Hostage", 20, 34, knife=3)
    rooms(lv, [8, 16, 20, 28])
    lv.outline()
    # A hall down the middle; side rooms behind the walls at x = -4 and 4, each with a roof.
    for z in (8, 16, 20, 28):
        lv.hwall(z, -10, -4)
        lv.hwall(z, 4, 10)
    lv.vwall(-4, 0, 8, gaps=[(3, 5)])
    lv.vwall(-4, 8, 16, gaps=[(11, 13)])
    lv.vwall(4, 8, 16, gaps=[(9, 11)])
    lv.vwall(-4, 20, 28, gaps=[(23, 25)])
    lv.vwall(4, 20, 28, gaps=[(25, 27)])
    lv.spawn(1.5, 2.5)
    lv.weapon_point(2.5, 6, first=True)
    lv.door_switch(-2, 5.5, -4, 4, door_along_z=True)
    lv.cash(-8, 3)
    lv.roof_room(-10, 0, -4, 8)
    lv.roof_room(-10, 8, -4, 16)
    lv.roof_room(4, 8, 10, 16)
    lv.roof_room(-10, 20, -4, 28)
    lv.roof_room(4, 20, 10, 28)
    lv.hostage("H1", -8, 12.5, rot=90)
    lv.hostage("H2", 8, 13.5, rot=-90)
    lv.hostage("H3", -8, 25, rot=90)
    lv.hostage("H4", 8.5, 22, rot=-90)
    lv.patrol([(0, 10), (0, 27)])
    lv.patrol([(6, 22), (8.5, 26)])
    lv.breakable(-3.3, 18)
    lv.breakable(3.3, 9.5)
    lv.cover(2.7, 18.5)
    lv.cover(-7.5, 9.5)
    lv.weapon_point(6.5, 14.5)
    lv.exit_nook(0, gate="barrier")
    lv.framing(31.18, -16.68)
    return lv


def level8():
    # Every device at once, passable without a weapon. The player crosses the first room along its
    # south wall and slips up the camouflage walls while the first patroller walks east; the sentry
    # watches the middle of the second room from beyond hearing of that wall and the north door. The
    # second patroller crosses in front of the key room and the crawl corridor: the player slips in
    # and out while it walks the east end. Crawling keeps the camera from seeing him, and the last
    # room's sentry watches the west side of the corridor's mouth, too far to hear the way east to
    # the locked exit.
    lv = Level(8, "Key", 22, 40)
    rooms(lv, [8, 20, 30])
    lv.outline()
    hw = 11
    lv.hwall(8, -hw, hw, gaps=[(-10.6, -8.2)])
    lv.hwall(20, -hw, hw, gaps=[(-6.4, -3.8)])
    lv.hwall(30, -hw, hw, gaps=[(-1.1, 1.1)])
    # The key's side room, with a roof.
    lv.hwall(22, -hw, -4)
    lv.vwall(-4, 22, 30, gaps=[(24, 26.2)])
    lv.roof_room(-11, 22, -4, 30)
    # The crawl corridor into the last room, watched by a camera.
    lv.vwall(-1.3, 26, 30)
    lv.vwall(1.3, 26, 30)
    lv.spawn(4, 2.5)
    lv.weapon_point(-4, 4, first=True)
    lv.cover(7, 6)
    lv.patrol([(-6, 11), (6, 11)], rot=90)
    lv.look_around(6, 10)
    for z in (13.5, 17.5):
        lv.camo_wall(-10.5, z, along_z=True)
    lv.stand(3, 18, 235)
    lv.weapon_point(9, 17)
    lv.patrol([(-2.5, 23), (8.5, 23)], rot=90)
    lv.key("KeyRed", -9, 28)
    lv.breakable(-5, 23.5)
    lv.cover(9.3, 24.8)
    lv.crawl(0, 24.5, 30.5)
    lv.camera(0, 31.2, 176)
    lv.stand(-3, 37.5, 200)
    lv.patrol([(-9.5, 35.5), (-5.5, 38.5)])
    lv.cover(-9.6, 38.6)
    lv.cash(9.5, 38.5)
    lv.exit_nook(6, gate="KeyRed")
    lv.framing(35.93, -19.15)
    return lv


LEVELS = [level1, level2, level3, level4, level5, level6, level7, level8]


def main():
    props()
    for make in LEVELS:
        lv = make()
        write("levels/Level%d" % lv.number, lv.template())
    return 0


if __name__ == "__main__":
    sys.exit(main())
