// The page with no network after a first visit: its service worker has kept the files, so a
// reload with the browser offline and the server gone still starts the calculator. Served by
// scripts/serve-web.sh, as a teacher serves it.
import assert from 'node:assert/strict';
import { join, dirname, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launchBrowser, openPage, serveWeb } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');
const kBar = '  Edit  Run  Code  Help  Dos  Graphs  zOd   vesPer  Quit  ';

let chromium;
before(async () => { chromium = await launchBrowser(); });
after(async () => { await chromium.close(); });

test('after a first visit a reload with no network starts the calculator', async () => {
  const served = await serveWeb(site);
  const url = served.url + '?adapter=mono';
  const orb = await openPage(chromium.browser, url);
  // The worker has kept the files once it is active.
  await orb.page.evaluate(() => navigator.serviceWorker.ready);
  await served.stop();
  await orb.page.setOfflineMode(true);
  orb.problems.length = 0;
  await orb.page.reload();
  const rows = await orb.waitFor((r) => r[0].startsWith(kBar), 'the bar after an offline reload');
  assert.ok(rows[4].includes('S O L A R'), rows[4]);
  // The address's settings still count (the monochrome adapter).
  assert.equal(await orb.page.evaluate(() => ENV.ORB_ADAPTER), 'mono');
  assert.deepEqual(orb.problems, []);
  await orb.context.close();
});
