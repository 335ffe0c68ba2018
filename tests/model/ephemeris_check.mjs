// The precise sun (model/precise_sun.h) against astronomy-engine, a full ephemeris (VSOP87 for
// the earth, IAU 2000B nutation, its own delta-T), over the days that precise_sun_table prints:
// 1950-2050, latitudes 60 south to 60 north, five longitudes and time zones. For each day:
//  - declination: the ephemeris's geocentric apparent declination of date (aberration and
//    nutation) at the precise sun's own apparent noon;
//  - equation of time: apparent minus mean solar time at that instant, the ephemeris's hour
//    angle of the sun (+ 12 h) minus the local mean time, UT - longitude / 15;
//  - solar noon: the ephemeris's first transit of the sun after the site's standard midnight;
//  - sunrise and sunset: the ephemeris's first rise and set after the site's standard midnight
//    of the date, which put the upper limb on the horizon with 34' of refraction, as the
//    precise sun's -0.833 degree for the centre does (the ephemeris takes the semidiameter at
//    the day's distance, 15.8'-16.3', where 0.833 holds 16').
// Fails when a declination differs by more than 0.01 degree, an equation of time or a noon by
// more than 5 s, or a sunrise or sunset by more than 1 minute, and prints the largest difference of each
// with where it was found. Exit 77 (skipped) when astronomy-engine is not installed.
// Usage: node ephemeris_check.mjs <precise_sun_table program> [<node_modules folder> [FIRST LAST]]
// (FIRST and LAST: other years than 1950-2050, handed to the table program).
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const [table, modules = path.join(here, '../web/node_modules'), ...years] = process.argv.slice(2);
if (!table) {
  console.error('usage: node ephemeris_check.mjs <precise_sun_table program> [<node_modules>]');
  process.exit(2);
}
let A;
try {
  A = createRequire(path.join(path.resolve(modules), '..', 'package.json'))('astronomy-engine');
} catch {
  console.log(`astronomy-engine is not in ${modules}: run scripts/install-web-packages.sh`);
  process.exit(77);
}

const limits = {
  declination: 0.01, equation_of_time: 5 / 60, noon: 5 / 60, sunrise: 1, sunset: 1,
};
const limitText = {
  declination: '0.01 degree', equation_of_time: '5 s', noon: '5 s', sunrise: '1 minute',
  sunset: '1 minute',
};
const units = {
  declination: 'degree', equation_of_time: 'minute', noon: 'minute', sunrise: 'minute',
  sunset: 'minute',
};
const largest = Object.fromEntries(Object.keys(limits).map((k) => [k, { diff: 0, where: '' }]));
const failures = [];

const HOUR = 3600 * 1000;
const csv = execFileSync(table, years, { encoding: 'utf8', maxBuffer: 256 * 1024 * 1024 });
const [header, ...rows] = csv.trim().split('\n');
const column = Object.fromEntries(header.split(',').map((name, i) => [name, i]));

// Hours, brought into -12..12.
const wrap12 = (h) => ((((h + 12) % 24) + 24) % 24) - 12;

function note(quantity, diff, where) {
  const worst = largest[quantity];
  if (!(Math.abs(diff) <= Math.abs(worst.diff))) Object.assign(worst, { diff, where });
  if (!(Math.abs(diff) <= limits[quantity])) failures.push(`${quantity} ${diff} at ${where}`);
}

for (const row of rows) {
  const f = row.split(',');
  const get = (name) => Number(f[column[name]]);
  const [year, month, day] = [get('year'), get('month'), get('day')];
  const [latitude, longitude] = [get('latitude'), get('longitude')];
  const meridian = get('standard_meridian');
  const where = `${year}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')} ` +
    `latitude ${latitude} longitude ${longitude} W (zone ${meridian} W)`;
  if (f[column.kind] !== 'rise_and_set') {
    failures.push(`${f[column.kind]} at ${where}`);
    continue;
  }
  // The site's standard midnight of the date, in Universal Time.
  const midnight = Date.UTC(year, month - 1, day) + (meridian / 15) * HOUR;
  const observer = new A.Observer(latitude, -longitude, 0);

  const noon = A.MakeTime(new Date(midnight + get('Noon') * HOUR));
  const sun = A.EquatorFromVector(
    A.RotateVector(A.Rotation_EQJ_EQD(noon), A.GeoVector(A.Body.Sun, noon, true)));
  note('declination', get('Sd') - sun.dec, where);

  const ut = (noon.date.getTime() - Date.UTC(year, month - 1, day)) / HOUR;
  const apparent = A.HourAngle(A.Body.Sun, noon, observer) + 12;
  const equation = wrap12(apparent - (ut - longitude / 15)) * 60;
  note('equation_of_time', get('EofT') - equation, where);

  const start = A.MakeTime(new Date(midnight));
  const transit = A.SearchHourAngle(A.Body.Sun, observer, 0, start, +1).time;
  note('noon', (get('Noon') - (transit.date.getTime() - midnight) / HOUR) * 60, where);
  for (const [quantity, direction, name] of [['sunrise', +1, 'Rise'], ['sunset', -1, 'Set']]) {
    const event = A.SearchRiseSet(A.Body.Sun, observer, direction, start, 1);
    if (!event) {
      failures.push(`${quantity}: the ephemeris has none at ${where}`);
      continue;
    }
    const clock = (event.date.getTime() - midnight) / HOUR;
    note(quantity, (get(name) - clock) * 60, where);
  }
}

const span = `${rows[0].split(',')[0]}-${rows[rows.length - 1].split(',')[0]}`;
console.log(`precise sun against astronomy-engine on ${rows.length} days of ${span}:`);
for (const [quantity, { diff, where }] of Object.entries(largest)) {
  const seconds = units[quantity] === 'minute' ? ` (${(diff * 60).toFixed(2)} s)` : '';
  console.log(`  ${quantity}: largest difference ${diff.toFixed(5)} ${units[quantity]}` +
    `${seconds}, precise minus ephemeris, on ${where}; limit ${limitText[quantity]}`);
}
if (failures.length) {
  const first = failures.slice(0, 20).join('\n  ');
  console.log(`${failures.length} beyond the limits, the first:\n  ${first}`);
  process.exit(1);
}
