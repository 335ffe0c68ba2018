// ZOD in the page: the calculator's item 7 runs the lab in-process on the same screen, Esc and
// Q bring the calculator back with item 7 marked, and orb.dft is left as it was.
import assert from 'node:assert/strict';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { openPage, siteAndBrowser } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');
const web = siteAndBrowser(site);

test('item 7 opens ZOD on the site of orb.dft; Esc and Q leave it for the calculator', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  for (const leave of ['Escape', 'q']) {
    await orb.press('o');
    await orb.waitFor((r) => r[1].startsWith('  run ZOD program'), 'item 7 marked');
    await orb.press('Enter');
    const rows = await orb.waitFor((r) => r[23].includes('[ZOD lab]'), "ZOD's bar");
    assert.ok(rows[0].startsWith('  Compare  Year  cOnstant  Ground  cLear  Working  Vesper  Settings  Quit'), rows[0]);
    assert.ok(rows[7].includes('Site of orb.dft : latitude 40.50, longitude 74.50, zone 75.00 (west +)'), rows[7]);
    await orb.press(leave);
    const back = await orb.waitFor((r) => r[0].startsWith('  Edit  Run') && !r[23].includes('ZOD lab'),
      `the calculator after ${leave}`);
    assert.equal(back[1].trimEnd(), '  run ZOD program');
  }
  assert.deepEqual(orb.problems, []);
  await orb.context.close();
});
