#!/usr/bin/env python3
"""ORB's declination and equation of time against an accurate solar position.

The sun's apparent position comes from the low-precision formulas of J. Meeus, Astronomical
Algorithms (2nd ed., 1998), chapter 25 (apparent longitude, with nutation and aberration in
their short forms, good to about 0.01 degree), and the equation of time from his chapter 28
(mean longitude less the apparent right ascension). They are evaluated at 12:00 UT of every
date of four years, a leap year among them, so the calendar's quarter-day drift is in the
comparison; ORB's values are those of its day number for the date (reference_values.py), a
year of 365 days in which 29 February counts as 1 March.

Run: python3 docs/almanac_comparison.py
"""

import datetime
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_values import Day  # noqa: E402

CUMULATIVE = (0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334)


def day_number(date):
    """ORB's day number of a date: no leap day, 29 February is 1 March."""
    return CUMULATIVE[date.month - 1] + date.day


def julian_day(date, hour_ut):
    """Julian Day of a Gregorian date and hour (Meeus, chapter 7)."""
    y, m = date.year, date.month
    if m <= 2:
        y, m = y - 1, m + 12
    a = y // 100
    b = 2 - a + a // 4
    return (math.floor(365.25 * (y + 4716)) + math.floor(30.6001 * (m + 1)) + date.day
            + hour_ut / 24 + b - 1524.5)


def sun(jd):
    """Apparent declination (degree) and equation of time (minute) at Julian Day jd."""
    t = (jd - 2451545.0) / 36525
    l0 = (280.46646 + 36000.76983 * t + 0.0003032 * t * t) % 360
    m = math.radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t)
    c = ((1.914602 - 0.004817 * t - 0.000014 * t * t) * math.sin(m)
         + (0.019993 - 0.000101 * t) * math.sin(2 * m) + 0.000289 * math.sin(3 * m))
    omega = math.radians(125.04 - 1934.136 * t)
    lam = math.radians(l0 + c - 0.00569 - 0.00478 * math.sin(omega))
    eps0 = 23.0 + (26.0 + (21.448 - 46.8150 * t) / 60) / 60
    eps = math.radians(eps0 + 0.00256 * math.cos(omega))
    decl = math.degrees(math.asin(math.sin(eps) * math.sin(lam)))
    alpha = math.degrees(math.atan2(math.cos(eps) * math.sin(lam), math.cos(lam))) % 360
    nutation = -0.00478 * math.sin(omega)  # in longitude, degree
    e = (l0 - 0.0057183 - alpha + nutation * math.cos(eps) + 180) % 360 - 180
    return decl, 4 * e


def main():
    worst_decl = worst_eot = (0.0, None)
    for year in range(2025, 2029):
        date = datetime.date(year, 1, 1)
        year_decl = year_eot = (0.0, None)
        while date.year == year:
            decl, eot = sun(julian_day(date, 12.0))
            orb = Day(day_number(date))
            dd, de = orb.sd - decl, orb.eot - eot
            year_decl = max(year_decl, (abs(dd), date, dd), key=lambda x: x[0])
            year_eot = max(year_eot, (abs(de), date, de), key=lambda x: x[0])
            date += datetime.timedelta(days=1)
        print(f"{year}: declination off by up to {year_decl[2]:+.2f} degree on "
              f"{year_decl[1]:%d %b}, equation of time by up to {year_eot[2]:+.2f} minute "
              f"on {year_eot[1]:%d %b}")
        worst_decl = max(worst_decl, year_decl, key=lambda x: x[0])
        worst_eot = max(worst_eot, year_eot, key=lambda x: x[0])
    print(f"largest: declination {worst_decl[2]:+.2f} degree on {worst_decl[1]}, "
          f"equation of time {worst_eot[2]:+.2f} minute on {worst_eot[1]}")


if __name__ == "__main__":
    main()
