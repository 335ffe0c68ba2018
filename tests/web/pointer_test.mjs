// Taps and clicks on the screen: on a phone (390 x 844, touch) a visit done by taps alone goes
// through the menus, a report, a graph and the manual, as moving there and pressing Enter (or a
// key) would; a tap on nothing the programs drew to be chosen does nothing.
import assert from 'node:assert/strict';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { openPage, siteAndBrowser, sleep } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');

const web = siteAndBrowser(site);

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const runMenuShown = (r) => r[2].includes('a. Hourly Radiation/day');
const graphsMenuShown = (r) => r[2].includes('a. Sun Path Diagram');

test('a visit by taps alone at 390 x 844 reaches report d, graph a and a manual page', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url, null, { viewport: phone });

  // A tap on the title screen, where nothing is to be chosen, leaves the bar as it is.
  const before = await orb.rows();
  await orb.tapCell(12, 40);
  await sleep(200);
  assert.deepEqual(await orb.rows(), before);

  // "Run" on the bar, then its line d: the angle tables' first page.
  await orb.tapCell(1, 9);
  await orb.waitFor(runMenuShown, 'the Run menu');
  await orb.tapCell(6, 20);
  await orb.waitFor((r) => r.some((row) => row.includes('Local Latitude   :    40.50 degree')),
    "report d's first page");
  // Each stop of the report ends on a tap; then the Run menu is back (it stayed on show above
  // the first page), and its Q line closes it.
  const reportDone = (r) => runMenuShown(r) && !r.some((row) => row.includes('Press Enter'));
  for (let stops = 0; stops < 10 && !reportDone(await orb.rows()); ++stops) {
    await orb.tapCell(12, 70);
    await sleep(300);
  }
  await orb.waitFor(reportDone, 'the Run menu after the report');
  await orb.tapCell(7, 12);
  await orb.waitFor((r) => !runMenuShown(r) && r[0].includes('Quit'), 'the main bar');

  // "Graphs": the graphs program's menu (in the page's one program), its line a draws graph a,
  // a tap ends it, and the menu's Q line goes back to the calculator.
  await orb.tapCell(1, 32);
  await orb.waitFor(graphsMenuShown, 'the graphs menu');
  await orb.tapCell(3, 40);
  await orb.waitFor((r) => r[24].includes('Press Any key to Continue') && r[0].includes('East'),
    'graph a');
  assert.equal(await orb.page.$eval('#save-picture', (b) => b.disabled), false);
  await orb.tapCell(10, 10);
  await orb.waitFor(graphsMenuShown, 'the graphs menu after graph a');
  await orb.tapCell(13, 40);
  await orb.waitFor((r) => !graphsMenuShown(r) && r[0].includes('Quit'), 'the main bar');

  // "Help": the manual's topics, a heading's list, and a topic's page.
  await orb.tapCell(1, 20);
  await orb.waitFor((r) => r[5].includes('A.    Getting Started'), 'the manual\'s topics');
  await orb.tapCell(6, 14);
  await orb.waitFor((r) => r[6].includes('A.1.  About ORB'), 'the list of Getting Started');
  await orb.tapCell(7, 16);
  await orb.waitFor((r) => r.some((row) => row.includes('Line 1 of')) &&
    r[1].includes('A.1.  About ORB'), 'the page About ORB');
  assert.deepEqual(orb.problems, []);
  await orb.context.close();
});

test('a mouse click on a bar item opens it on a desktop, a click beside the menu does nothing', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url, null, { viewport: { width: 1366, height: 768 } });
  await orb.tapCell(1, 9, { mouse: true });
  const shown = await orb.waitFor(runMenuShown, 'the Run menu');
  await orb.tapCell(20, 40, { mouse: true });
  await sleep(200);
  assert.deepEqual(await orb.rows(), shown);
  // A key goes on from where the click left the programs.
  await orb.press('q', 'Enter');
  await orb.waitFor((r) => !runMenuShown(r) && r[0].includes('Quit'), 'the main bar');
  await orb.context.close();
});
