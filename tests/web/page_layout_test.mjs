// The page at any window's size and on a touch screen: the picture as large as the window holds
// at the monitor's 4:3 shape, never cut and never scrolled; on a phone, the key bar under (or
// beside) the screen, and "abc", the text input whose device keyboard types into the programs.
import assert from 'node:assert/strict';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { openPage, siteAndBrowser, sleep } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');

const web = siteAndBrowser(site);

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
    const orb = await openPage(web.chromium.browser, web.served.url + query, null, { viewport });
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
  const orb = await openPage(web.chromium.browser, web.served.url, null,
                             { viewport: { width: 1920, height: 1080, deviceScaleFactor: 1 } });
  const seen = await layout(orb.page);
  assert.deepEqual([seen.width, seen.height], [1280, 960]);
  await orb.context.close();
});

// The key bar's keys, each with its size and whether it is on show.
function keyBar(page) {
  return page.$$eval('#keys button, #type-key', (keys) => keys.map((k) => {
    const box = k.getBoundingClientRect();
    return { key: k.dataset.key || k.id, width: box.width, height: box.height, bottom: box.bottom,
      right: box.right, shown: box.width > 0 };
  }));
}

test('on a phone the whole screen is in view, upright and on its side, with the key bar\'s keys large enough to hit', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url, null, { viewport: phone });
  for (const viewport of [phone, phoneOnItsSide]) {
    await orb.page.setViewport(viewport);
    await sleep(100);
    const seen = await layout(orb.page);
    assertWholeScreenInView(seen);
    // Upright, the picture is as wide as the phone, less the frame's few pixels.
    if (viewport === phone) assert.ok(seen.width >= viewport.width - 10, JSON.stringify(seen));
    const keys = await keyBar(orb.page);
    assert.deepEqual(keys.map((k) => k.key), ['Escape', 'ArrowUp', 'ArrowDown', 'ArrowLeft',
      'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End', 'Backspace', 'Enter', 'type-key']);
    for (const k of keys) {
      const what = JSON.stringify({ viewport, k });
      assert.ok(k.shown && k.width >= 44 && k.height >= 44, what);
      assert.ok(k.right <= viewport.width && k.bottom <= viewport.height, what);
    }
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

test('a hardware keyboard\'s key puts the key bar away and the picture grows into its room; a touch brings it back', async () => {
  const tablet = { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  const orb = await openPage(web.chromium.browser, web.served.url, null, { viewport: tablet });
  const barShown = async () => {
    const keys = await keyBar(orb.page);
    return keys.length > 0 && keys.every((k) => k.shown);
  };
  assert.equal(await barShown(), true);
  const withBar = await layout(orb.page);
  await orb.press('ArrowRight');
  await orb.waitFor((r) => r[1].includes('General calculation'), 'the Run item marked');
  assert.equal(await barShown(), false);
  const withoutBar = await layout(orb.page);
  assert.ok(withoutBar.height > withBar.height, JSON.stringify({ withBar, withoutBar }));
  await orb.page.touchscreen.tap(10, 10);
  await sleep(50);
  assert.equal(await barShown(), true);
  await orb.context.close();
});

test('on a phone, taps on the key bar reach the parameter form and "abc" types a latitude into it', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url, null, { viewport: phone });
  const latitudeRow = (r) => r.find((row) => row.includes('Latitude, in degree')) || '';
  const tapKey = async (key) => {
    await orb.page.tap(`#keys [data-key=${key}]`);
    await sleep(60);
  };
  await tapKey('Enter');
  await orb.waitFor((r) => r[0].includes('Parameters  Daylight'), 'the Edit bar');
  await tapKey('Enter');
  await orb.waitFor((r) => latitudeRow(r).includes('40.5'), 'the parameter form');
  await tapKey('ArrowDown');
  await tapKey('Enter');
  await orb.waitFor((r) => latitudeRow(r).includes('? 40.5'), 'the latitude\'s prompt');
  // A tap on "abc" puts the focus in a real text input, which brings up the device's keyboard.
  await orb.page.tap('#type-key');
  assert.equal(await orb.page.evaluate(() => document.activeElement.id), 'type-keys');
  assert.equal(await orb.page.$eval('#type-keys', (e) => e.tagName + ':' + e.type), 'INPUT:text');
  // The device's keyboard sends characters as input (a phone's keys come without a key name)
  // and takes one back with its Backspace.
  for (const c of '22.55') {
    await orb.page.keyboard.sendCharacter(c);
    await sleep(30);
  }
  await orb.waitFor((r) => latitudeRow(r).includes('? 22.55'), 'the latitude typed');
  await orb.page.evaluate(() => document.execCommand('delete'));
  await orb.waitFor((r) => latitudeRow(r).includes('? 22.5 '), 'the last digit taken back');
  // The key bar's Enter ends the line, and the focus stays in the input.
  await tapKey('Enter');
  await orb.waitFor((r) => latitudeRow(r).includes('  22.5 ') && !latitudeRow(r).includes('?'), 'the new latitude');
  assert.equal(await orb.page.evaluate(() => document.activeElement.id), 'type-keys');
  // A keyboard that names its keys (a tablet's, typing into the input) goes the same way.
  await tapKey('Enter');
  await orb.waitFor((r) => latitudeRow(r).includes('? 22.5'), 'the prompt again');
  await orb.page.keyboard.type('1x');
  await orb.page.keyboard.press('Backspace');
  await orb.page.keyboard.press('Enter');
  await orb.waitFor((r) => latitudeRow(r).includes('  1 ') && !latitudeRow(r).includes('?'), 'latitude 1');
  // A keyboard that composes a word and corrects it as it goes: what reaches the programs
  // ends as the word it gives.
  await tapKey('Enter');
  await orb.waitFor((r) => latitudeRow(r).includes('? 1'), 'the prompt once more');
  const ime = await orb.page.createCDPSession();
  for (const text of ['3', '34', '34.'])
    await ime.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  await ime.send('Input.insertText', { text: '33.3' });
  await orb.waitFor((r) => latitudeRow(r).includes('? 33.3'), 'the composed latitude');
  await tapKey('Enter');
  await orb.waitFor((r) => latitudeRow(r).includes('  33.3 ') && !latitudeRow(r).includes('?'), 'latitude 33.3');
  assert.deepEqual(orb.problems, []);
  await orb.context.close();
});
