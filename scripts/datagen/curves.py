# Level curves of the generator.
import math

MAXLV = 100
# Past the knee each level costs STEEP times more on top of the curve, so a stage's income
# levels off instead of running to the cap whatever the stage's and the cards' factors.
KNEE, STEEP = 40, 1.25

def mid_price(L):   # price of leaving level L, middle floors
    return 0 if L >= MAXLV else int(10 * 1.17 ** (L - 1) * STEEP ** max(0, L - KNEE))

def mid_profit(L):
    return int(4 * 1.08 ** (L - 1) * 1.5 ** (L // 10))

def mid_speed(L):
    return round(2.0 * 0.992 ** (L - 1) - 0.05 * (L // 10), 2)

def start_price(L):
    return 0 if L >= MAXLV else int(8 * 1.16 ** (L - 1) * STEEP ** max(0, L - KNEE))

def start_speed(L):
    return round(3.0 * 0.99 ** (L - 1) - 0.08 * (L // 10), 2)

def end_price(L):
    return 0 if L >= MAXLV else int(12 * 1.17 ** (L - 1) * STEEP ** max(0, L - KNEE))

def end_profit(L):  # most gold one collection takes
    return int(40 * 1.09 ** (L - 1) * 1.5 ** (L // 10))

def end_speed(L):
    return round(2.5 * 0.99 ** (L - 1) - 0.06 * (L // 10), 2)
