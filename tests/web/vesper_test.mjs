// VESPER in the page: the calculator's item 8 runs it in-process on the same screen, on the site
// and date of orb.dft; a view key draws that view, Space plays the day on and pauses it again;
// Q brings the calculator back, cleared, with item 8 marked. ZOD's Vesper item runs it with the
// lab's year and sun, and Q brings ZOD's bar back.
import assert from 'node:assert/strict';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { openPage, siteAndBrowser } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');
const web = siteAndBrowser(site);

// A digest of the canvas's pixels, to tell one picture from another.
const canvasDigest = (orb) => orb.page.evaluate(() => {
  const canvas = document.getElementById('screen');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let hash = 0;
  for (let i = 0; i < data.length; i += 4) {
    hash = (Math.imul(hash, 31) + data[i] * 65536 + data[i + 1] * 256 + data[i + 2]) | 0;
  }
  return hash;
});

const clockTime = (rows) => rows.map((r) => r.match(/Clock time +: +(\d\d:\d\d)/)).find((m) => m)?.[1];

test('item 8 opens VESPER on orb.dft; a view key and Space draw; Q gives the calculator back', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  await orb.press('p');
  await orb.waitFor((r) => r[1].startsWith('  run VESPERAL program'), 'item 8 marked');
  await orb.press('Enter');
  const sky = await orb.waitFor((r) => r[0].includes('VESPER: the sky') && r[24].includes('QQuit'),
    "VESPER's sky");
  assert.ok(sky.some((r) => r.includes('Date       :  06/21')), sky.join('\n'));
  assert.ok(sky.some((r) => r.includes('Latitude   :  40.50° N')), sky.join('\n'));
  assert.equal(clockTime(sky), '12:00');
  const skyPicture = await canvasDigest(orb);

  await orb.press('2');
  const gnomon = await orb.waitFor((r) => r[0].includes("THE GNOMON'S SHADOW"), 'the gnomon view');
  assert.ok(gnomon.some((r) => r.includes('Shadow length :    0.31 h')), gnomon.join('\n'));
  const gnomonPicture = await canvasDigest(orb);
  assert.notEqual(gnomonPicture, skyPicture);

  // Space plays: the clock runs on and the picture with it; Space again pauses.
  await orb.press(' ');
  await orb.waitFor((r) => r[24].startsWith('SpacePause'), 'playing');
  const played = await orb.waitFor((r) => clockTime(r) && clockTime(r) >= '12:15', 'a few frames');
  await orb.press(' ');
  const paused = await orb.waitFor((r) => r[24].startsWith('SpacePlay'), 'paused');
  assert.ok(clockTime(paused) >= clockTime(played), `${clockTime(paused)} after ${clockTime(played)}`);
  assert.notEqual(await canvasDigest(orb), gnomonPicture);

  await orb.press('q');
  const back = await orb.waitFor((r) => r[0].startsWith('  Edit  Run'), 'the calculator');
  assert.equal(back[1].trimEnd(), '  run VESPERAL program');
  assert.ok(!back.some((r) => r.includes('QQuit') || r.includes('GNOMON')), back.join('\n'));
  assert.deepEqual(orb.problems, []);
  await orb.context.close();
});

test("ZOD's Vesper item opens VESPER on the lab's sun, and Q gives ZOD's bar back", async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  await orb.press('o', 'Enter');
  await orb.waitFor((r) => r[23].includes('[ZOD lab]'), "ZOD's bar");
  await orb.press('v');
  await orb.waitFor((r) => r[1].includes("The sun's path in motion in VESPER"), 'Vesper marked');
  await orb.press('Enter');
  const sky = await orb.waitFor((r) => r[0].includes('VESPER: the sky'), "VESPER's sky");
  assert.ok(sky.some((r) => r.includes('Sun: package formulas')), sky.join('\n'));
  await orb.press('q');
  const back = await orb.waitFor((r) => r[23].includes('[ZOD lab]'), "ZOD's bar again");
  assert.ok(back[0].startsWith('  Compare  Year  cOnstant  Ground  cLear  Working  Vesper  Settings  Quit'),
    back[0]);
  assert.ok(back[1].includes("The sun's path in motion in VESPER"), back[1]);
  await orb.press('q');
  await orb.waitFor((r) => r[0].startsWith('  Edit  Run') && r[1].startsWith('  run ZOD program'),
    'the calculator');
  assert.deepEqual(orb.problems, []);
  await orb.context.close();
});
