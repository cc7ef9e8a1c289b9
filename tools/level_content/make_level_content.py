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
            {"type": "Rigidbody", "mass": 0.1, "drag": 1.0, "freezeRotation": True},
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


def main():
    props()
    return 0


if __name__ == "__main__":
    sys.exit(main())
