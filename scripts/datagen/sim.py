# Rough play of stage 1 by a tapping player, to check that it takes 5 to 10 minutes.
# Model: the start floor makes one plate per cool time and waits for a tap; each open floor has
# one worker slot that works `speed` seconds and waits for a tap (a plate that finds the slot
# busy skips the floor); rail travel takes RAIL seconds per floor; the counter collects
# min(pool, cap) once per cool time on a tap. The player reacts after LAT seconds and spends
# by a fixed plan that follows the quest list.
import sys
from curves import *

LAT = float(sys.argv[1]) if len(sys.argv) > 1 else 0.8
RAIL = 1.6            # seconds of rail between two floors (about 3.5 units x 0.45 s)
START_GOLD = 5
FLOOR2_OPEN = 100     # LayerValueAdd price of order 2 x stage factor 1
PROFIT_ADD = {1: 1, 2: 3}
PRICE_ADD = {1: 1, 2: 3}
QUESTS = [("send", 5), ("open1", 1), ("lv1", 10), ("earn", 2000), ("lvs", 3)]

def run(verbose=False):
    t = 0.0; dt = 0.05
    gold = 0; earned = 0; pool = 0
    lv = {0: 1, 1: 1, 2: 1, 99: 1}
    opened = 0
    start_ready_at = start_speed(1); start_tap_at = None
    slot = {1: None, 2: None}   # (ready_time, gold_carried) while busy
    slot_free_at = {1: 0, 2: 0}
    items = []  # [time at next station, station, gold]
    end_ready_at = None; end_cool = False
    sent = 0; q = 0; done_at = []
    while t < 3600 and q < len(QUESTS):
        # start floor
        if start_ready_at is not None and t >= start_ready_at:
            start_tap_at = start_ready_at + LAT; start_ready_at = None
        if start_tap_at is not None and t >= start_tap_at:
            items.append([t + RAIL, 1, START_GOLD]); sent += 1
            start_tap_at = None; start_ready_at = t + start_speed(lv[0])
        # items moving
        for it in list(items):
            if t < it[0]: continue
            st = it[1]
            if st <= opened and st in slot:
                if slot[st] is None:
                    slot[st] = (t + mid_speed(lv[st]), it)
                    items.remove(it); continue
                it[1] += 1; it[0] = t + RAIL; continue
            if st <= 2 and st > opened:
                it[1] = 99; it[0] = t + RAIL * (2 - st + 1); continue
            if st in (3, 99) or st > 2:
                pool += it[2]; items.remove(it)
                if end_ready_at is None and not end_cool: end_ready_at = t + end_speed(lv[99])
        for st in (1, 2):
            if slot[st] is not None and t >= slot[st][0] + LAT:
                it = slot[st][1]; it[2] += mid_profit(lv[st]) * PROFIT_ADD[st]
                it[1] = st + 1; it[0] = t + RAIL; items.append(it); slot[st] = None
        # counter
        if end_ready_at is not None and t >= end_ready_at + LAT:
            take = min(pool, end_profit(lv[99])); pool -= take; gold += take; earned += take
            end_ready_at = t + end_speed(lv[99]) if pool > 0 else None
        # spending plan
        def buy(k):
            nonlocal gold
            p = (mid_price(lv[k]) * PRICE_ADD[k]) if k in (1, 2) else (start_price(lv[0]) if k == 0 else end_price(lv[99]))
            if gold >= p: gold -= p; lv[k] += 1; return True
            return False
        if opened == 0 and sent >= 1: opened = 1
        elif opened == 1 and gold >= FLOOR2_OPEN and lv[1] >= 5: gold -= FLOOR2_OPEN; opened = 2
        else:
            for _ in range(3):
                cand = [1] + ([2] if opened >= 2 else []) + [0, 99]
                best = min(cand, key=lambda k: (mid_price(lv[k]) * PRICE_ADD[k]) if k in (1, 2) else (start_price(lv[0]) if k == 0 else end_price(lv[99]) * 1.5))
                if q == 2 and lv[1] < 10: best = 1
                if not buy(best): break
        # quests, claimed at once
        name, goal = QUESTS[q]
        val = {"send": sent, "open1": opened, "lv1": lv[1], "earn": earned, "lvs": lv[0]}[name]
        if val >= goal:
            done_at.append((name, round(t))); q += 1
        t += dt
    if verbose: print(done_at, "levels", lv, "opened", opened, "gold", gold)
    return t

for lat in ([LAT] if len(sys.argv) > 1 else [0.5, 0.8, 1.5, 2.5]):
    LAT = lat
    print("latency", lat, "stage 1 clear after", round(run(True) / 60, 1), "min")
