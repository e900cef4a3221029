#!/usr/bin/env python3
"""Writes the ball-launch game's eleven precomputed ball paths (games/ballpath/BallPathTableData.cpp).

Each path is a trace of a ball launched from the tube at (65, -160) on a board of our own: a round
bumper in front of the tube, pegs over the board and eleven cups in three rows. Between contacts the
ball follows the fixed-step rule (one node per 1/60 s: the step is damped by DAMPING and pulled down
by GRAVITY each node); at a contact the step and the spin change at once. After the first bumper the
route from peg to peg is planned: each hop's launch step is solved so that the rule carries the ball
onto the next peg in a given number of nodes, the last hop landing in the cup, where the ball rolls
to rest. Run from the repository root: python3 tools/ballpaths/ball_paths.py
"""

import math
import os
import random
import struct

DAMPING = 0.9982455
GRAVITY = -500.0 / 3600.0
LAUNCH = (65.0, -160.0)
# The bumper in front of the tube: the ball touches it once its centre would come inside.
BUMPER_CENTRE = (380.0, -222.0)
BUMPER_REACH_SQ = 598.0
# The design view the ball stays in.
MIN_X, MAX_X, MIN_Y, MAX_Y = 65.0, 796.0, -549.0, -51.0
# Spin given by a contact, degrees per node for each unit of the new step, against the travel.
SPIN_PER_UNIT = None  # calibrated on the first path's rebound below
# The first path's rebound off the bumper: its first three nodes after the contact (x, y, angle),
# from which the step and the spin after the contact are fitted.
FIRST_REBOUND_NODES = ((357.1424, -198.0888, -17.056), (362.5393, -191.816, -34.082),
                       (367.9268, -185.6931, -51.0782))
FIRST_REBOUND = None
FIRST_REBOUND_SPIN = None
FIRST_REBOUND_HOP = 30

# Pegs of the board, staggered rows.
PEGS = [(x, y) for y, xs in (
    (-95.0, (180, 300, 420, 540, 660, 760)),
    (-150.0, (120, 240, 480, 600, 720)),
    (-300.0, (160, 300, 420, 560, 700)),
    (-330.0, (240, 480, 640, 770)),
    (-450.0, (150, 280, 400, 520, 650, 760)),
    (-480.0, (200, 340, 460, 600, 720)),
) for x in xs]

# Order in the table: cup, launch power, nodes, starts with the launch point, rest node (x, y, angle).
PATHS = [
    (0, 704, 326, False, (243.1485, -235.4273, -81.2576)),
    (2, 713, 322, True, (563.0115, -235.4063, -32.5665)),
    (3, 721, 329, False, (723.1482, -235.433, 0.185)),
    (5, 728, 600, False, (481.8982, -391.2942, -36.0663)),
    (8, 729, 878, True, (403.1042, -547.3536, -128.0592)),
    (4, 731, 467, False, (323.1475, -391.4319, -126.9424)),
    (1, 732, 326, True, (403.1486, -235.4254, -70.9823)),
    (10, 745, 559, False, (723.1475, -547.4317, -175.4615)),
    (7, 749, 616, True, (243.1518, -547.4151, 174.573)),
    (9, 750, 450, True, (563.2427, -547.3742, -130.3432)),
    (6, 765, 427, False, (643.1475, -391.4316, 84.3569)),
]

HOP_NODES = 46


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def fmt(value):
    text = "%.9g" % f32(value)
    return text if any(c in text for c in ".e") else text + ".0"


def wrap(angle):
    while angle > 180.0:
        angle -= 360.0
    while angle < -180.0:
        angle += 360.0
    return angle


def hop(start, step, spin, angle, nodes):
    """The nodes after `start` for `nodes` steps of the rule, first step `step`."""
    out = []
    (x, y), (sx, sy) = start, step
    for _ in range(nodes):
        x += sx
        y += sy
        angle = wrap(angle + spin)
        out.append((x, y, angle))
        sx *= DAMPING
        sy = sy * DAMPING + GRAVITY
        spin *= DAMPING
    return out


def solve_hop(start, end, nodes):
    """The first step that carries the rule from start onto end in `nodes` steps."""
    reach = sum(DAMPING ** k for k in range(nodes))
    fall = hop(start, (0.0, 0.0), 0.0, 0.0, nodes)[-1]
    return ((end[0] - fall[0]) / reach, (end[1] - fall[1]) / reach)


def contact_spin(step):
    speed = math.hypot(step[0], step[1])
    return -SPIN_PER_UNIT * speed if step[0] >= 0 else SPIN_PER_UNIT * speed


def flight_to_bumper(power, with_launch):
    nodes = [(LAUNCH[0], LAUNCH[1], 0.0)] if with_launch else []
    x, y = LAUNCH
    sx, sy = power / 60.0 * DAMPING, GRAVITY
    while True:
        nx, ny = x + sx, y + sy
        if (nx - BUMPER_CENTRE[0]) ** 2 + (ny - BUMPER_CENTRE[1]) ** 2 < BUMPER_REACH_SQ:
            return nodes
        x, y = nx, ny
        nodes.append((x, y, 0.0))
        sx *= DAMPING
        sy = sy * DAMPING + GRAVITY


def in_view(nodes):
    return all(MIN_X <= x <= MAX_X and MIN_Y <= y <= MAX_Y for x, y, _ in nodes)


def build(order, cup, power, count, with_launch, rest):
    rng = random.Random(1000 + order)
    settle = 32 + 4 * cup
    first = 0.45
    ratio = (0.008 / first) ** (1.0 / (settle - 1))
    roll = first * (1 - ratio ** settle) / (1 - ratio)
    for attempt in range(2000):
        nodes = flight_to_bumper(power, with_launch)
        contacts = []
        angle = 0.0
        budget = count - len(nodes) - settle
        if order == 0:
            contacts.append(len(nodes))
            nodes += hop(nodes[-1][:2], FIRST_REBOUND, FIRST_REBOUND_SPIN, angle, FIRST_REBOUND_HOP)
            budget -= FIRST_REBOUND_HOP
        hops = max(1, round(budget / HOP_NODES))
        lengths = [budget // hops + (1 if i < budget % hops else 0) for i in range(hops)]
        side = rng.choice((-1.0, 1.0))
        if rest[0] + side * roll > 760 or rest[0] + side * roll < 100:
            side = -side
        landing = (rest[0] + side * roll, rest[1])
        targets = []
        here = nodes[-1][:2]
        for i in range(hops - 1):
            # Pegs within reach, drifting down towards the cup's row over the hops.
            level = here[1] + (landing[1] - here[1]) / (hops - i)
            near = [p for p in PEGS if 60 <= math.dist(p, here) <= 260 and abs(p[1] - level) <= 140]
            if not near:
                break
            here = rng.choice(near)
            targets.append(here)
        if len(targets) != hops - 1:
            continue
        targets.append(landing)
        ok = True
        for length, target in zip(lengths, targets):
            step = solve_hop(nodes[-1][:2], target, length)
            spin = contact_spin(step)
            contacts.append(len(nodes))
            part = hop(nodes[-1][:2], step, spin, nodes[-1][2], length)
            if not in_view(part) or math.hypot(*step) > 20:
                ok = False
                break
            nodes += part
        if not ok:
            continue
        # Rolling to rest in the cup: every node touches the cup's floor.
        (lx, ly, la) = nodes[-1]
        turn = wrap(rest[2] - la)
        spin_first = turn * (1 - ratio) / (1 - ratio ** settle)
        travelled, turned = 0.0, 0.0
        for k in range(settle):
            contacts.append(len(nodes))
            travelled += first * ratio ** k
            turned += spin_first * ratio ** k
            nodes.append((lx - side * travelled, ly, wrap(la + turned)))
        nodes[-1] = rest
        assert len(nodes) == count, (cup, len(nodes), count)
        return nodes, contacts
    raise SystemExit(f"no route found for cup {cup}")


def fit_rebound(start):
    """The first step (and spin) whose flight best meets the rebound's recorded nodes."""
    weights = [sum(DAMPING ** j for j in range(k + 1)) for k in range(len(FIRST_REBOUND_NODES))]
    fall = hop(start, (0.0, 0.0), 0.0, 0.0, len(FIRST_REBOUND_NODES))
    norm = sum(w * w for w in weights)
    step = tuple(sum(w * (node[axis] - fall[k][axis]) for k, (w, node) in
                     enumerate(zip(weights, FIRST_REBOUND_NODES))) / norm for axis in (0, 1))
    spin = sum(w * node[2] for w, node in zip(weights, FIRST_REBOUND_NODES)) / norm
    return step, spin


def main():
    global SPIN_PER_UNIT, FIRST_REBOUND, FIRST_REBOUND_SPIN
    FIRST_REBOUND, FIRST_REBOUND_SPIN = fit_rebound(flight_to_bumper(PATHS[0][1], PATHS[0][3])[-1][:2])
    SPIN_PER_UNIT = -FIRST_REBOUND_SPIN / math.hypot(*FIRST_REBOUND)
    out = []
    total = 0
    headers = []
    contact_rows = []
    node_rows = []
    for order, (cup, power, count, with_launch, rest) in enumerate(PATHS):
        nodes, contacts = build(order, cup, power, count, with_launch, rest)
        headers.append((cup, power, total, count, len(contact_rows), len(contacts)))
        contact_rows += contacts
        node_rows += nodes
        total += count
    assert total == 5300
    out.append("// Written by tools/ballpaths/ball_paths.py from the step rule and its board; do not edit.")
    out.append('#include "games/ballpath/BallPathTableData.h"')
    out.append("")
    out.append("namespace Vexlo::Lotto::Game::PowerBall::BallPathTableData {")
    out.append("")
    out.append("// clang-format off")
    out.append("const PathHeader HEADERS[PATH_COUNT] = {")
    for h in headers:
        out.append("    {%d, %.1ff, %d, %d, %d, %d}," % h)
    out.append("};")
    out.append("")
    out.append("const NodeValues NODES[NODE_COUNT] = {")
    for x, y, a in node_rows:
        out.append("    {%sf, %sf, %sf}," % tuple(fmt(v) for v in (x, y, a)))
    out.append("};")
    out.append("")
    out.append("const uint16_t CONTACTS[CONTACT_COUNT] = {")
    for i in range(0, len(contact_rows), 16):
        out.append("    " + " ".join("%d," % c for c in contact_rows[i:i + 16]))
    out.append("};")
    out.append("// clang-format on")
    out.append("")
    out.append("}  // namespace Vexlo::Lotto::Game::PowerBall::BallPathTableData")
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with open(os.path.join(root, "games/ballpath/BallPathTableData.cpp"), "w") as f:
        f.write("\n".join(out) + "\n")
    print(f"{len(node_rows)} nodes, {len(contact_rows)} contacts (CONTACT_COUNT)")


if __name__ == "__main__":
    main()
