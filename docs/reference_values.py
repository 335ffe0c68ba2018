#!/usr/bin/env python3
"""Reference values for the tests' absolute anchors.

An evaluation of the solar model's formulas in double precision, written apart from the C++
code (no shared source, no single-precision rounding), for the delivered site (40.5 N, 74.5 W,
time zone 75 W, a 45 degree plane facing south) and the other sites the tests use. It keeps the
package's constants (pi = 3.14159, solar constant 1353 W/m2), so its results are what the
reports print. A printed value may differ by one in its last digit where it lies on a rounding
edge: the reports round the single-precision value's 7-digit decimal text, so the Gsc of
1 June, 1314.364946 here and 1314.36499 in single precision (text 1314.365), prints 1314.37, and
the hour angle of 4:32, -111.87495 here and -111.875 in single precision, prints -111.88.

Run: python3 docs/reference_values.py
"""

import math

PI = 3.14159


def rad(x):
    return x * PI / 180


def deg(x):
    return x * 180 / PI


def arccos(x):
    """The model's arc cosine with its clamps for polar day and night."""
    e = x * x - 1
    if x > 0 and (e >= 0 or abs(e) < 1e-5):
        return 0.0
    if x < 0 and e >= 0:
        return 3.141593
    if x < 0 and abs(e) < 1e-5:
        return 3.14159
    return 1.5708 - math.atan(x / math.sqrt(1 - x * x))


def hm(t):
    h = math.floor(t)
    return h, math.floor((t - h) * 60)


class Day:
    def __init__(self, n, lat=40.5, lloc=74.5, lst=75.0, dst=0.0):
        self.n, self.lat = n, lat
        self.gsc = math.cos(rad(n * 360 / 365)) * 44.649 + 1353
        self.sd = math.sin(rad((284 + n) * 360 / 365)) * 23.45
        b = rad((n * 360 - 29160) / 364)
        self.eot = math.sin(2 * b) * 9.87 - math.cos(b) * 7.53 - math.sin(b) * 1.5
        self.offset = (lst - lloc) * 4 + self.eot
        self.dst = dst
        self.noon = dst - self.offset / 60 + 12
        self.wsr = arccos(-math.tan(rad(lat)) * math.tan(rad(self.sd)))
        self.ws = deg(self.wsr)
        self.rise, self.set = hm(self.noon - self.ws / 15), hm(self.noon + self.ws / 15)
        self.daylen = hm(self.ws * 2 / 15)
        self.phi, self.delta = rad(lat), rad(self.sd)

    def products(self, tilt):
        p, d, b = self.phi, self.delta, rad(tilt)
        return dict(CC=math.cos(p) * math.cos(d), SS=math.sin(p) * math.sin(d),
                    CS=math.cos(d) * math.sin(p), SC=math.cos(p) * math.sin(d),
                    TA=math.cos(d) * math.cos(p - b), TB=-math.sin(p - b) * math.sin(d),
                    TC=math.cos(p - b) * math.cos(d), TD=math.sin(p - b) * math.sin(d))

    def facing_products(self, tilt):
        """The products of the plane integrals, for a plane facing the equator.

        North of the equator and on it the plane faces south. South of it the plane faces
        north, and it sees the sun as the south-facing plane does at latitude -phi on a day
        of declination -delta (Duffie and Beckman's equator-facing form); the day's Gsc and
        sunset hour angle stay those of the site.
        """
        if self.lat >= 0:
            return self.products(tilt)
        p, d, b = -self.phi, -self.delta, rad(tilt)
        return dict(CC=math.cos(p) * math.cos(d), SS=math.sin(p) * math.sin(d),
                    CS=math.cos(d) * math.sin(p), SC=math.cos(p) * math.sin(d),
                    TA=math.cos(d) * math.cos(p - b), TB=-math.sin(p - b) * math.sin(d),
                    TC=math.cos(p - b) * math.cos(d), TD=math.sin(p - b) * math.sin(d),
                    phi=p, delta=d)

    def pair(self, plane, t):
        if plane == "horizontal":
            return t["CC"], t["SS"]
        if plane == "vertical":
            return t["CS"], -t["SC"]
        return t["TA"], -t["TB"]

    def hday(self, plane, tilt=45.0):
        beta = {"horizontal": 0.0, "vertical": 90.0}.get(plane, tilt)
        t = self.facing_products(beta)
        a, b = self.pair(plane, t)
        dayk = self.gsc * 86400 / PI / 1e6
        h = (math.sin(self.wsr) * a + self.wsr * b) * dayk
        phi, delta = t.get("phi", self.phi), t.get("delta", self.delta)
        wsp = arccos(-math.tan(phi - rad(beta)) * math.tan(delta))
        if wsp < self.wsr:
            h = (math.sin(wsp) * t["TC"] + wsp * t["TD"]) * dayk
        return max(h, 0.0)

    def rows(self):
        """Clock times (hour, minute) of the hour table, sunrise to sunset."""
        count = self.set[0] - self.rise[0]
        rows = [self.rise] + [(self.rise[0] + r, 0) for r in range(1, count + 1)] + [self.set]
        first = 1 if self.rise[1] == 0 else 0
        last = count if self.set[1] == 0 else count + 1
        return rows[first:last + 1]

    def hour_angle(self, clock):
        ts = clock[1] / 60 + clock[0] - self.dst + self.offset / 60
        return ts * 15 - 180

    def angles(self, clock, tilt, az):
        """Hour angle, zenith, azimuth, incidence on the vertical and the tilted plane."""
        w = rad(self.hour_angle(clock))
        p, d = self.phi, self.delta
        cz = math.cos(p) * math.cos(d) * math.cos(w) + math.sin(p) * math.sin(d)
        z = min(deg(arccos(cz)), 90.0)
        sz = math.sin(rad(z))
        side = -1 if w < 0 else 1
        azim = side * deg(arccos((math.cos(w) * math.cos(d) * math.sin(p)
                                  - math.cos(p) * math.sin(d)) / sz)) if sz else 0.0

        def incidence(beta, gamma):
            b, g = rad(beta), rad(gamma)
            c = (math.sin(d) * math.sin(p) * math.cos(b) - math.sin(d) * math.cos(p) * math.sin(b)
                 * math.cos(g) + math.cos(d) * math.cos(p) * math.cos(b) * math.cos(w)
                 + math.cos(d) * math.sin(p) * math.sin(b) * math.cos(g) * math.cos(w)
                 + math.cos(d) * math.sin(b) * math.sin(g) * math.sin(w))
            return deg(arccos(c))

        return deg(w), z, azim, incidence(90, az), min(incidence(tilt, az), 90.0)

    def hours(self, plane, tilt=45.0):
        """E.T. radiation of each hour row, MJ/m2, hour angles cut at sunrise and sunset."""
        beta = {"horizontal": 0.0, "vertical": 90.0}.get(plane, tilt)
        a, b = self.pair(plane, self.facing_products(beta))
        houk = self.gsc * 43200 / PI
        rows = self.rows()
        out = []
        for r in range(1, len(rows)):
            w1 = max(rad(self.hour_angle(rows[r - 1])), -self.wsr)
            w2 = min(rad(self.hour_angle(rows[r])), self.wsr)
            e = 0.0 if w2 < w1 else ((math.sin(w2) - math.sin(w1)) * a + (w2 - w1) * b) * houk
            out.append((rows[r - 1], rows[r], max(e, 0.0) / 1e6))
        return out


def rt_fit(m, ws):
    return (0.31038552 - 0.14774917 * m + 0.0001928 * ws + 0.00269627 * m * ws
            - 0.00915259 * m * m - 0.0000446 * ws * ws - 0.00001153 * m * ws * ws
            + 0.0000119 * m * m * ws + 0.00062283 * m ** 3 + 0.00000024 * ws ** 3)


def rd_fit(m, ws):
    return (0.36170208 - 0.13559243 * m - 0.00182757 * ws + 0.00284175 * m * ws
            - 0.01310631 * m * m - 0.00002719 * ws * ws - 0.00001436 * m * ws * ws
            + 0.00008107 * m * m * ws + 0.00024826 * m ** 3 + 0.00000021 * ws ** 3)


def ground(day, tilt, kt=0.75, rho=0.2, az=0.0):
    """Rows (direct, diffuse, reflected, total, rt, rd, PAR) of the ground-level page."""
    h0 = day.hday("horizontal")
    cd = kt * 0.31 + math.sin(4.62 * kt) * 0.139
    hg, hdf = kt * h0, h0 * cd
    t = day.products(tilt)
    b, g = rad(tilt), rad(az)
    fsky, fgnd = (math.cos(b) + 1) * hdf / 2, (1 - math.cos(b)) * rho * hg / 2
    ca = math.cos(b) * t["SS"] - math.sin(b) * math.cos(g) * t["SC"]
    cb = math.cos(b) * t["CC"] + math.sin(b) * math.cos(g) * t["CS"]
    cc = math.cos(day.delta) * math.sin(b) * math.sin(g)
    n = math.floor(2 * day.ws / 15 + 0.5)
    top = n / 2 - 0.5
    rows = {}
    for j in range(1, math.floor(n / 2 + 0.5) + 1):
        m = 1 + top - j
        rt, rd = max(rt_fit(m, day.ws), 0.0), max(rd_fit(m, day.ws), 0.0)
        w = -m * 15 * 0.0174532
        for k, wk in ((j, w), (n - j + 1, -w)):
            cz = math.cos(wk) * t["CC"] + t["SS"]
            ct = math.cos(wk) * cb + ca + math.sin(wk) * cc
            rb = 0.0 if ct < 0 else ct / cz
            if rt * hg < rd * hdf:
                rb, rd = 0.0, rt * hg / hdf
            direct, diffuse, reflect = (rt * hg - rd * hdf) * rb, fsky * rd, fgnd * rt
            total = direct + diffuse + reflect
            rows[k] = (direct, diffuse, reflect, total, rt, rd, total * 2.0699)
    return cd, [rows[k] for k in sorted(rows)]


def main():
    d = Day(172)
    print("Delivered site, 21 June (xn 172)")
    print(f"  Sd {d.sd:.4f} degree = {rad(d.sd):.4f} rad, EofT {d.eot:.3f} min, "
          f"Offset {d.offset:.3f} min, Gsc {d.gsc:.2f} W/m2, SunsetHA {d.ws:.3f} degree")
    print(f"  sunrise {d.rise}, sunset {d.set}, noon {hm(d.noon)}, day length {d.daylen}")
    print("  solar angles (hour angle, zenith, azimuth, altitude):")
    for clock in (d.rows()[0], (5, 0), (12, 0), d.rows()[-1]):
        ha, z, az, _, _ = d.angles(clock, 45, 0)
        print(f"    {clock}: {ha:.2f} {z:.2f} {az:.2f} {90 - z:.2f}")
    for plane in ("horizontal", "vertical", "tilted"):
        hours = d.hours(plane)
        total = sum(e for _, _, e in hours)
        frame = sum(e for _, end, e in hours if 900 < end[0] * 100 + end[1] <= 1800)
        print(f"  {plane}: Hday {d.hday(plane):.3f} MJ/m2, sum of hours {total:.3f}, "
              f"9-18 h {frame:.3f}")
        if plane == "horizontal":
            for start, end, e in hours:
                print(f"    {start}-{end}: {e:.3f} MJ/m2 {100 * e / d.hday(plane):.2f} % "
                      f"{e * 1.7549:.3f} mol/m2")
            band = 0.7395 - 0.0121
            print(f"    box: band {band * total:.3f} {band * frame:.3f}, 300-1100 "
                  f"{total * 0.72735:.3f}, 400-700 {total * 0.3815:.3f} "
                  f"({total * 1.7549:.3f} mol), ratios {100 * frame / total:.3f} "
                  f"{100 * band * frame / total:.3f} %")
    print("  ground level, Kt 0.75, rho 0.2:")
    for plane, tilt in (("horizontal", 0.0), ("vertical", 90.0), ("tilted", 45.0)):
        cd, rows = ground(d, tilt)
        sums = [sum(r[i] for r in rows) for i in (0, 1, 2, 3, 6)]
        print(f"    {plane}: Cd {cd:.5f}, Hday {d.hday(plane):.3f}, sums "
              + " ".join(f"{s:.3f}" for s in sums))
        if plane == "horizontal":
            for r in rows:
                print("      " + " ".join(f"{v:.3f}" for v in r))

    print("June at the delivered site (sun times, Gsc, Hday, PAR):")
    total = 0.0
    for n in range(152, 182):
        x = Day(n)
        total += x.hday("horizontal")
        if n in (152, 168, 172, 181):
            print(f"  {n}: Sd {x.sd:.3f} ws {x.ws:.3f} Gsc {x.gsc:.6f} rise {x.rise} "
                  f"set {x.set} noon {hm(x.noon)} length {x.daylen} "
                  f"Hday {x.hday('horizontal'):.3f} PAR {x.hday('horizontal') * 1.7549:.3f}")
    print(f"  month {total:.3f} MJ/m2, average {total / 30:.3f} MJ/m2-day")

    print("Equation of time over the year:")
    e = [(Day(n).eot, n) for n in range(1, 366)]
    print(f"  within 0.1 min of zero on {[n for v, n in e if abs(v) < 0.1]}, "
          f"least {min(e)[0]:.2f} on day {min(e)[1]}, most {max(e)[0]:.2f} on day {max(e)[1]}")

    p = Day(172, lat=80.0)
    print(f"80 N, 21 June: Hday {p.hday('horizontal'):.3f}, sum of hours "
          f"{sum(x for _, _, x in p.hours('horizontal')):.3f}")
    f = Day(172, lat=50.0)
    _, rows = ground(f, 0.0)
    print("50 N, 21 June, ground-level sums: "
          + " ".join(f"{sum(r[i] for r in rows):.3f}" for i in (0, 1, 2, 3, 6)))
    w = Day(355, lat=80.0)
    print(f"80 N, 21 December: sunrise {w.rise}, sunset {w.set}")

    print("Sydney (33.9 S, 151.2 E, time zone 150 E), planes facing north:")
    for n in (172, 355):
        s = Day(n, lat=-33.9, lloc=-151.2, lst=-150.0)
        print(f"  {n}: Sd {s.sd:.4f} Gsc {s.gsc:.2f} ws {s.ws:.3f} rise {s.rise} set {s.set}")
        for plane, tilt in (("horizontal", 0.0), ("vertical", 90.0), ("tilted", 45.0),
                            ("tilted", 30.0)):
            total = sum(e for _, _, e in s.hours(plane, tilt))
            print(f"    {plane} {tilt:g}: Hday {s.hday(plane, tilt):.3f} MJ/m2, "
                  f"sum of hours {total:.3f}")
    print("  graphs f, h, i at 33.9 S (MJ/m2 per day; tilted 45):")
    for n in (1, 45, 80, 135, 172, 228, 266, 310, 355):
        s = Day(n, lat=-33.9)
        print(f"    day {n}: " + " ".join(f"{s.hday(p):.3f}"
                                        for p in ("horizontal", "vertical", "tilted")))


# --- The lab's variants (model/spencer.h, extraterrestrial_day.h, diffuse_fraction.h, hdkr.h,
# hottel.h, clear_day.h) ---
#
# Written from Duffie and Beckman's equations (DB, 4th ed., 2013), apart from the C++: the
# library's pi, double precision, and a clear day integrated by Simpson's rule in its own steps.


def lab_day_angle(n):
    """Spencer's B, radian (DB eq. 1.4.2)."""
    return 2 * math.pi * (n - 1) / 365


def lab_spencer(n):
    """Declination (degree, DB eq. 1.6.1b), equation of time (minute, eq. 1.5.3) and
    eccentricity correction (eq. 1.4.1b) of day n."""
    b = lab_day_angle(n)
    c = [math.cos(k * b) for k in range(4)]
    s = [math.sin(k * b) for k in range(4)]
    dec = math.degrees(0.006918 - 0.399912 * c[1] + 0.070257 * s[1] - 0.006758 * c[2]
                       + 0.000907 * s[2] - 0.002697 * c[3] + 0.00148 * s[3])
    eot = 229.2 * (0.000075 + 0.001868 * c[1] - 0.032077 * s[1] - 0.014615 * c[2]
                   - 0.04089 * s[2])
    ecc = 1.000110 + 0.034221 * c[1] + 0.001280 * s[1] + 0.000719 * c[2] + 0.000077 * s[2]
    return dec, eot, ecc


def lab_cooper(n):
    """The package's declination and eccentricity in double: DB eq. 1.6.1a and 1.4.1a."""
    return (23.45 * math.sin(math.radians(360 * (284 + n) / 365)),
            1 + 0.033 * math.cos(math.radians(360 * n / 365)))


def lab_h0(lat, dec, gon, slope):
    """Daily E.T. radiation on an equator-facing plane, MJ/m2 (DB eq. 1.10.3 at phi - beta,
    Klein's sunset of the plane), mirrored south of the equator."""
    def acos(x):
        return math.acos(max(-1.0, min(1.0, x)))
    ws = acos(-math.tan(math.radians(lat)) * math.tan(math.radians(dec)))
    if lat < 0:
        lat, dec = -lat, -dec
    pb, d = math.radians(lat - slope), math.radians(dec)
    w = min(ws, acos(-math.tan(pb) * math.tan(d)))
    h = 86400 * gon / math.pi * (math.cos(pb) * math.cos(d) * math.sin(w)
                                 + w * math.sin(pb) * math.sin(d)) / 1e6
    return max(h, 0.0)


def lab_erbs(kt, ws):
    """DB eq. 2.11.1."""
    if ws <= 81.4:
        return 0.143 if kt >= 0.715 else (1 - 0.2727 * kt + 2.4495 * kt ** 2
                                          - 11.9514 * kt ** 3 + 9.3879 * kt ** 4)
    return 0.175 if kt >= 0.722 else min(1.0, 1 + 0.2832 * kt - 2.5557 * kt ** 2
                                         + 0.8448 * kt ** 3)


def lab_liu_jordan(kt):
    if kt >= 0.75:
        return 0.166
    return min(1.0, 1.0045 + 0.04349 * kt - 3.5227 * kt ** 2 + 2.6313 * kt ** 3)


def lab_cpr(kt):
    if kt <= 0.17:
        return 0.99
    if kt < 0.75:
        return 1.188 - 2.272 * kt + 9.473 * kt ** 2 - 21.865 * kt ** 3 + 14.648 * kt ** 4
    return -0.54 * kt + 0.632 if kt < 0.8 else 0.2


def lab_sky(i, i_d, i_o, rb, slope, rho):
    """Isotropic (DB eq. 2.15.1) and HDKR (eq. 2.16.7) parts: beam, sky, ground, total."""
    ib = i - i_d
    up, down = (1 + math.cos(math.radians(slope))) / 2, (1 - math.cos(math.radians(slope))) / 2
    ground = i * rho * down
    iso = (ib * rb, i_d * up, ground)
    ai, f = ib / i_o, math.sqrt(ib / i)
    hdkr = ((ib + i_d * ai) * rb,
            i_d * (1 - ai) * up * (1 + f * math.sin(math.radians(slope / 2)) ** 3), ground)
    return iso + (sum(iso),), hdkr + (sum(hdkr),)


HOTTEL = {"Tropical": (0.95, 0.98, 1.02), "Midlatitude summer": (0.97, 0.99, 1.02),
          "Subarctic summer": (0.99, 0.99, 1.01), "Midlatitude winter": (1.03, 1.01, 1.00)}


def lab_tau_b(zenith, a, climate):
    """DB eq. 2.8.1 with Table 2.8.1."""
    if zenith >= 90:
        return 0.0
    r0, r1, rk = HOTTEL[climate]
    a0 = r0 * (0.4237 - 0.00821 * (6 - a) ** 2)
    a1 = r1 * (0.5055 + 0.00595 * (6.5 - a) ** 2)
    k = rk * (0.2711 + 0.01858 * (2.5 - a) ** 2)
    return a0 + a1 * math.exp(-k / math.cos(math.radians(zenith)))


def lab_clear_day(lat, dec, gon, slope, a, climate, rho, steps=20000):
    """Clear day by Simpson's rule over the hour angle from sunrise to sunset, MJ/m2:
    E.T., beam and diffuse on the horizontal, tilted beam, sky diffuse, reflected, total."""
    ws = math.acos(max(-1.0, min(1.0, -math.tan(math.radians(lat))
                                 * math.tan(math.radians(dec)))))
    p, d = math.radians(lat), math.radians(dec)
    sign = -1 if lat < 0 else 1
    pt, dt = math.radians(sign * lat - slope), sign * d

    def g(w):
        cz = math.cos(p) * math.cos(d) * math.cos(w) + math.sin(p) * math.sin(d)
        if cz <= 0:
            return (0.0,) * 4
        tb = lab_tau_b(math.degrees(math.acos(min(cz, 1.0))), a, climate)
        ct = max(math.cos(pt) * math.cos(dt) * math.cos(w) + math.sin(pt) * math.sin(dt), 0.0)
        return gon * cz, gon * tb * cz, gon * cz * (0.271 - 0.294 * tb), gon * tb * ct

    h = 2 * ws / steps
    sums = [0.0] * 4
    for k in range(steps + 1):
        wk = 1 if k in (0, steps) else (4 if k % 2 else 2)
        for j, v in enumerate(g(-ws + k * h)):
            sums[j] += wk * v * h / 3
    et, beam, diff, tbeam = (x * 43200 / math.pi / 1e6 for x in sums)
    cb = math.cos(math.radians(slope))
    sky, refl = diff * (1 + cb) / 2, (beam + diff) * rho * (1 - cb) / 2
    return et, beam, diff, tbeam, sky, refl, tbeam + sky + refl


def lab_split_skies(day, tilt, kt=0.75, rho=0.2, az=0.0):
    """The package's hourly split of the ground-level page (ground() above) on the isotropic
    and the HDKR sky: sums of beam, sky, ground and total, each sky."""
    h0 = day.hday("horizontal")
    cd = kt * 0.31 + math.sin(4.62 * kt) * 0.139
    hg, hdf = kt * h0, h0 * cd
    _, rows = ground(day, tilt, kt, rho, az)
    n = len(rows)
    p, d, b, g = day.phi, day.delta, rad(tilt), rad(az)
    sums = [[0.0] * 4, [0.0] * 4]
    for k, r in enumerate(rows, 1):
        w_deg = 15 * (k - (n + 1) / 2)
        w = w_deg * 0.0174532
        cz = math.cos(p) * math.cos(d) * math.cos(w) + math.sin(p) * math.sin(d)
        if cz <= 0:
            continue
        ct = (math.sin(d) * math.sin(p) * math.cos(b) - math.sin(d) * math.cos(p) * math.sin(b)
              * math.cos(g) + math.cos(d) * math.cos(p) * math.cos(b) * math.cos(w)
              + math.cos(d) * math.sin(p) * math.sin(b) * math.cos(g) * math.cos(w)
              + math.cos(d) * math.sin(b) * math.sin(g) * math.sin(w))
        rb = max(ct, 0.0) / cz
        w1 = max(math.radians(w_deg - 7.5), -math.radians(day.ws))
        w2 = min(math.radians(w_deg + 7.5), math.radians(day.ws))
        lat, dec = math.radians(day.lat), math.radians(day.sd)
        i_o = max(0.0, 43200 * day.gsc / math.pi * (math.cos(lat) * math.cos(dec)
                                                     * (math.sin(w2) - math.sin(w1))
                                                     + (w2 - w1) * math.sin(lat)
                                                     * math.sin(dec)) / 1e6)
        i, i_d = r[4] * hg, r[5] * hdf
        for s, parts in zip(sums, lab_sky(i, i_d, i_o, rb, tilt, rho)):
            for j in range(4):
                s[j] += parts[j]
    return sums


def lab():
    print("The lab's variants")
    print("  Spencer (n: declination, equation of time, eccentricity):")
    for n in (1, 34, 81, 105, 172, 234, 266, 305, 355, 365):
        dec, eot, ecc = lab_spencer(n)
        print(f"    {n}: {dec:.6f} {eot:.6f} {ecc:.8f}")
    print("  Daily E.T., Spencer's sun with 1367 W/m2 (lat, n: slope 0, 45, 90, MJ/m2):")
    for lat, n in ((40.5, 172), (40.5, 355), (-33.9, 172), (-33.9, 355), (0.0, 81), (75.0, 172),
                   (75.0, 355), (-75.0, 172), (60.0, 100)):
        dec, _, ecc = lab_spencer(n)
        print(f"    {lat}, {n}: " + " ".join(f"{lab_h0(lat, dec, 1367 * ecc, s):.6f}"
                                             for s in (0, 45, 90)))
    print("  Monthly means on the horizontal at 40.5 N, package's sun with 1353, 1367, 1361:")
    start = 1
    for m, days in enumerate((31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31), 1):
        ns = range(start, start + days)
        start += days
        means = [sum(lab_h0(40.5, lab_cooper(n)[0], sc * lab_cooper(n)[1], 0) for n in ns) / days
                 for sc in (1353, 1367, 1361)]
        if m in (1, 6, 12):
            print(f"    month {m}: " + " ".join(f"{v:.6f}" for v in means))
    print("  Diffuse fractions (KT: Erbs omega_s 80, Erbs omega_s 100, Liu-Jordan, CPR):")
    for kt in (0.0, 0.1, 0.17, 0.3, 0.5, 0.7, 0.715, 0.722, 0.75, 0.78, 0.8, 0.9):
        print(f"    {kt}: {lab_erbs(kt, 80):.6f} {lab_erbs(kt, 100):.6f} "
              f"{lab_liu_jordan(kt):.6f} {lab_cpr(kt):.6f}")
    print("  Tilted hour (I, Id, Io, Rb, slope, rho: isotropic parts and total; HDKR's):")
    for case in ((1.04, 0.796, 2.3349, 1.7144, 60, 0.6), (3.2, 0.6, 4.1, 0.9, 45, 0.2),
                 (0.5, 0.45, 1.5, 2.5, 90, 0.3)):
        iso, hdkr = lab_sky(*case)
        print(f"    {case}: " + " ".join(f"{v:.6f}" for v in iso) + " | "
              + " ".join(f"{v:.6f}" for v in hdkr))
    print("  Hottel tau_b (zenith, km: Tropical, Midlatitude summer, Subarctic summer, "
          "Midlatitude winter):")
    for z, a in ((0, 0.0), (30, 0.27), (60, 1.0), (80, 2.5), (89, 0.0)):
        print(f"    {z}, {a}: " + " ".join(f"{lab_tau_b(z, a, c):.6f}" for c in HOTTEL))
    print("  The package's split on both skies (site, n, tilt, azimuth, Kt: isotropic sums of "
          "beam, sky, ground, total | HDKR's):")
    for lat, n, tilt, az, kt in ((40.5, 172, 45, 0, 0.75), (40.5, 355, 45, 0, 0.5),
                                 (40.5, 172, 90, 30, 0.75), (-33.9, 172, 30, 180, 0.6)):
        site = Day(n, lat=lat) if lat > 0 else Day(n, lat=lat, lloc=-151.2, lst=-150.0)
        iso, hdkr = lab_split_skies(site, tilt, kt, 0.2, az)
        print(f"    {lat}, {n}, {tilt}, {az}, {kt}: " + " ".join(f"{v:.6f}" for v in iso) + " | "
              + " ".join(f"{v:.6f}" for v in hdkr))
    print("  Clear days (E.T., beam, diffuse; tilted beam, sky, reflected, total; KT):")
    for lat, n, slope, a, climate in ((40.5, 172, 45, 0.1, "Midlatitude summer"),
                                      (40.5, 355, 45, 0.1, "Midlatitude winter"),
                                      (-33.9, 172, 30, 0.0, "Midlatitude winter"),
                                      (10.0, 80, 10, 2.0, "Tropical"),
                                      (70.0, 172, 60, 0.5, "Subarctic summer")):
        dec, ecc = lab_cooper(n)
        r = lab_clear_day(lat, dec, 1353 * ecc, slope, a, climate, 0.2)
        print(f"    {lat}, {n}, {slope}, {a}, {climate}: " + " ".join(f"{v:.6f}" for v in r)
              + f" {(r[1] + r[2]) / r[0]:.6f}")


# --- ZOD's compare table: Spencer's column (zod/compare_table.h) ---
#
# Spencer's declination and equation of time put through the package's own day formulas in
# double precision (offset DB eq. 1.5.2, sunset hour angle eq. 1.6.10, no refraction), his
# eccentricity on the package's 1353 W/m2, and the E.T. days of lab_h0.


def compare_spencer(n, lat, lloc, lst, tilt, dst=0.0):
    dec, eot, ecc = lab_spencer(n)
    offset = 4 * (lst - lloc) + eot
    noon = dst - offset / 60 + 12
    ws = math.degrees(math.acos(max(-1.0, min(1.0, -math.tan(math.radians(lat))
                                               * math.tan(math.radians(dec))))))
    gon = 1353 * ecc
    return {"declination": dec, "equation of time": eot, "time offset": offset,
            "solar noon": noon, "sunrise": noon - ws / 15, "sunset": noon + ws / 15,
            "day length": 2 * ws / 15, "noon altitude": 90 - abs(lat - dec),
            "normal irradiance": gon, "horizontal": lab_h0(lat, dec, gon, 0),
            "vertical": lab_h0(lat, dec, gon, 90), "tilted": lab_h0(lat, dec, gon, tilt)}


def compare():
    print("ZOD's compare table, Spencer's column (site, n: the rows in order)")
    for name, n, site in (("delivered", 172, (40.5, 74.5, 75.0, 45.0)),
                          ("delivered", 355, (40.5, 74.5, 75.0, 45.0)),
                          ("Sydney", 172, (-33.9, -151.2, -150.0, 45.0))):
        values = compare_spencer(n, *site)
        print(f"  {name}, {n}: " + " ".join(f"{v:.6f}" for v in values.values()))


if __name__ == "__main__":
    main()
    lab()
    compare()
