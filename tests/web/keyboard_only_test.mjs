// The page by keyboard alone: Tab and Shift+Tab go between the screen and the page's buttons,
// the screen shows when it has the focus, "Load orb.dft..." is a button that opens the file
// chooser, the browser keeps its own keys (find, print, ...), and "Keys" shows which keys the
// programs take.
import assert from 'node:assert/strict';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { openPage, siteAndBrowser } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');

const web = siteAndBrowser(site);

const focused = (page) => page.evaluate(() => document.activeElement.id);

test('from the screen Tab reaches every button of the page and Shift+Tab comes back, and the screen shows its focus', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  assert.equal(await focused(orb.page), 'screen');
  const ring = await orb.page.$eval('#screen', (c) => getComputedStyle(c).outlineStyle);
  assert.notEqual(ring, 'none');
  const buttons = await orb.page.$$eval('#bar button', (all) =>
    all.filter((b) => !b.disabled && b.getClientRects().length > 0).map((b) => b.id));
  assert.ok(buttons.includes('load-button') && buttons.includes('show-keys'), buttons.join());
  const forward = [];
  for (let k = 0; k < buttons.length; ++k) {
    await orb.page.keyboard.press('Tab');
    forward.push(await focused(orb.page));
  }
  assert.deepEqual(forward, buttons);
  const back = [];
  for (let k = 0; k < buttons.length; ++k) {
    await orb.page.keyboard.down('Shift');
    await orb.page.keyboard.press('Tab');
    await orb.page.keyboard.up('Shift');
    back.push(await focused(orb.page));
  }
  assert.deepEqual(back, [...buttons.slice(0, -1).reverse(), 'screen']);
  // Neither Tab went to the programs: the bar is as it was.
  const rows = await orb.rows();
  assert.equal(rows[1].trimEnd(), '  Enter the PARAMETERS CHANGING MENU to edit the input data');
  await orb.context.close();
});

test('"Load orb.dft..." is a button that opens the file chooser from the keyboard', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  const tag = await orb.page.$eval('#load-button', (b) => b.tagName);
  assert.equal(tag, 'BUTTON');
  await orb.page.focus('#load-button');
  // The chooser is caught once puppeteer has the browser catch it, a round trip later.
  const chooser = orb.page.waitForFileChooser({ timeout: 5000 });
  await orb.page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
  await orb.page.keyboard.press('Enter');
  assert.equal((await chooser).isMultiple(), false);
  await (await chooser).cancel();
  await orb.context.close();
});

test('the programs take the keys they read, and the browser keeps find, print and its other keys', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  // Whether the page keeps a key from the browser, for a key sent to the screen.
  const taken = (key, mods = {}) => orb.page.evaluate((key, mods) => {
    const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...mods });
    return !document.getElementById('screen').dispatchEvent(event);
  }, key, mods);
  const cases = [
    ['Tab', {}, false], ['Tab', { shiftKey: true }, false],
    ['f', { ctrlKey: true }, false], ['p', { ctrlKey: true }, false],
    ['a', { ctrlKey: true }, false], ['d', { ctrlKey: true }, false],
    ['h', { ctrlKey: true }, false], ['s', { ctrlKey: true }, false],
    ['F3', {}, false], ['F6', {}, false], ['F1', {}, false], ['F2', {}, true],
    ['ArrowLeft', { altKey: true }, false], ['f', { altKey: true }, false], ['d', { altKey: true }, false],
    ['J', { ctrlKey: true, shiftKey: true }, false],
    ['x', {}, true], ['X', { shiftKey: true }, true], ['5', {}, true], ['Escape', {}, true],
    ['ArrowDown', {}, true], ['PageUp', {}, true], ['Backspace', {}, true],
    ['j', { ctrlKey: true }, true], ['z', { ctrlKey: true }, true],
    ['ArrowLeft', { ctrlKey: true }, true], ['ArrowRight', { ctrlKey: true }, true],
    ['w', { altKey: true }, true], ['PageUp', { altKey: true }, true], ['PageDown', { altKey: true }, true],
  ];
  const wrong = [];
  for (const [key, mods, want] of cases)
    if ((await taken(key, mods)) !== want) wrong.push(`${JSON.stringify(mods)} ${key}: ${!want}`);
  assert.deepEqual(wrong, []);
  await orb.context.close();
});

test('"Keys" shows the short guide to the keys the programs take and what stands in for the browser\'s', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  const guide = () => orb.page.evaluate(() => {
    const panel = document.getElementById('key-guide');
    return { shown: panel.getClientRects().length > 0, text: panel.innerText,
      expanded: document.getElementById('show-keys').getAttribute('aria-expanded') };
  });
  assert.equal((await guide()).shown, false);
  await orb.page.focus('#show-keys');
  await orb.page.keyboard.press('Enter');
  const seen = await guide();
  assert.equal(seen.shown, true);
  assert.equal(seen.expanded, 'true');
  for (const key of ['Ctrl+J', 'Ctrl+Z', 'Alt+W', 'Alt+PgUp', 'Alt+PgDn', 'F2', 'Tab', 'Ctrl+F', 'Ctrl+P'])
    assert.ok(seen.text.includes(key), `${key} in ${seen.text}`);
  // It stands inside the window.
  const box = await orb.page.$eval('#key-guide', (e) => {
    const b = e.getBoundingClientRect();
    return { top: b.top, left: b.left, right: b.right, width: innerWidth };
  });
  assert.ok(box.top >= 0 && box.left >= 0 && box.right <= box.width, JSON.stringify(box));
  await orb.page.keyboard.press('Enter');
  assert.equal((await guide()).shown, false);
  await orb.context.close();
});
