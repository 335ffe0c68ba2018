// The page at any window's size and on a phone: the picture as large as the window holds at
// the monitor's 4:3 shape, never cut and never scrolled.
import assert from 'node:assert/strict';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launchBrowser, openPage, serveSite, sleep } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');

let served, chromium;

before(async () => {
  served = await serveSite(site);
  chromium = await launchBrowser();
});

after(async () => {
  await chromium.close();
  served.server.close();
});

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const phoneOnItsSide = { ...phone, width: 844, height: 390 };

// Where the picture is, how large the window, and whether the page can be scrolled.
function layout(page) {
  return page.evaluate(() => {
    const box = document.getElementById('screen').getBoundingClientRect();
    const scrolling = document.scrollingElement;
    return {
      left: box.left, top: box.top, right: box.right, bottom: box.bottom,
      width: box.width, height: box.height, ratio: devicePixelRatio,
      windowWidth: innerWidth, windowHeight: innerHeight,
      sideways: scrolling.scrollWidth > scrolling.clientWidth,
      downwards: scrolling.scrollHeight > scrolling.clientHeight,
    };
  });
}

function assertWholeScreenInView(seen) {
  const what = JSON.stringify(seen);
  assert.ok(seen.left >= 0 && seen.top >= 0, what);
  assert.ok(seen.right <= seen.windowWidth && seen.bottom <= seen.windowHeight, what);
  assert.equal(seen.sideways, false, what);
  // 4:3, to the device pixel the sizes are rounded to.
  assert.ok(Math.abs(seen.width * 3 - seen.height * 4) <= 4 / seen.ratio, what);
}

test('the picture fills at least 80% of the window\'s limiting side at 4:3, in whole device pixels, with no scroll bar', async () => {
  const cases = [
    { width: 1366, height: 768, deviceScaleFactor: 1 },
    { width: 1024, height: 600, deviceScaleFactor: 1 },
    { width: 1920, height: 1080, deviceScaleFactor: 1 },
    { width: 1366, height: 768, deviceScaleFactor: 2 },
    { width: 1280, height: 1024, deviceScaleFactor: 1.25 },
    { width: 800, height: 1280, deviceScaleFactor: 1, query: '?adapter=mono' },
  ];
  for (const { query = '', ...viewport } of cases) {
    const orb = await openPage(chromium.browser, served.url + query, null, { viewport });
    const seen = await layout(orb.page);
    const what = JSON.stringify({ viewport, query, seen });
    assertWholeScreenInView(seen);
    assert.equal(seen.downwards, false, what);
    const limit = Math.min(seen.windowWidth, seen.windowHeight * 4 / 3);
    assert.ok(5 * seen.width >= 4 * limit, what);
    for (const side of [seen.width, seen.height])
      assert.ok(Math.abs(side * seen.ratio - Math.round(side * seen.ratio)) < 1e-6, what);
    await orb.context.close();
  }
});

test('where whole steps of the adapter\'s width fill the window, the picture takes them', async () => {
  // 1920 x 1080: twice 640 pixels (1280 x 960) is 89% of the 1440 x 1080 the window holds.
  const orb = await openPage(chromium.browser, served.url, null,
                             { viewport: { width: 1920, height: 1080, deviceScaleFactor: 1 } });
  const seen = await layout(orb.page);
  assert.deepEqual([seen.width, seen.height], [1280, 960]);
  await orb.context.close();
});

test('on a phone the whole screen is in view, upright and on its side', async () => {
  const orb = await openPage(chromium.browser, served.url, null, { viewport: phone });
  for (const viewport of [phone, phoneOnItsSide]) {
    await orb.page.setViewport(viewport);
    await sleep(100);
    const seen = await layout(orb.page);
    assertWholeScreenInView(seen);
    // Upright, the picture is as wide as the phone, less the frame's few pixels.
    if (viewport === phone) assert.ok(seen.width >= viewport.width - 10, JSON.stringify(seen));
  }
  // The page's buttons fold behind one on the narrow phone; it opens them.
  await orb.page.setViewport(phone);
  const buttonShown = () => orb.page.$eval('#download-parameters', (b) => b.getClientRects().length > 0);
  assert.equal(await buttonShown(), false);
  await orb.page.tap('#fold');
  assert.equal(await buttonShown(), true);
  assert.equal(await orb.page.$eval('#fold', (b) => b.getAttribute('aria-expanded')), 'true');
  assert.equal((await layout(orb.page)).sideways, false);
  await orb.context.close();
});
