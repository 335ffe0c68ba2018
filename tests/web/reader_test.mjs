// The page for screen readers, through chromium's accessibility tree: after a key the live
// region says what changed and nothing else, in plain text without the frames' glyphs; F2 reads
// the whole screen there; the canvas that takes the keys is named and not hidden.
import assert from 'node:assert/strict';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { openPage, siteAndBrowser, sleep } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');

const web = siteAndBrowser(site);

// Box drawing, blocks and shades (U+2500 to U+259F) and the small block ■.
const kFrameGlyph = /[\u2500-\u25A0]/;

// Waits until the live region's lines pass test, and returns them.
async function spokenWhen(orb, test, what) {
  const end = Date.now() + 10000;
  let lines = [];
  while (Date.now() < end) {
    lines = await orb.spoken();
    if (test(lines)) return lines;
    await sleep(20);
  }
  throw new Error(`timed out waiting for ${what}; the live region holds:\n${lines.join('\n')}`);
}

test('a move on the bar and in a menu says the item marked and its help line, and nothing else', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  await orb.press('ArrowRight');
  let lines = await spokenWhen(orb, (l) => l[0] === 'Run', 'Run marked');
  assert.deepEqual(lines, ['Run', 'General calculation, TEXT output']);
  const said = lines.join('\n');
  assert.ok(said.length < 200, `${said.length} characters`);
  assert.doesNotMatch(said, kFrameGlyph);

  // The Run menu opens (its lines are new), and a move in it says the one line marked.
  await orb.press('Enter');
  await spokenWhen(orb, (l) => l.includes('Q. Back TO main menu'), 'the Run menu');
  await orb.press('ArrowDown');
  lines = await spokenWhen(orb, (l) => l[0] && l[0].startsWith('a.'), 'item a marked');
  assert.deepEqual(lines, ['a. Hourly Radiation/day (E.T. & Ground Level)']);

  // The whole screen's copy is not read out on every key.
  const copy = await orb.page.accessibility.snapshot({ root: await orb.page.$('#screen-text') });
  assert.equal(copy.live, undefined);
  assert.deepEqual(orb.problems, []);
  await orb.context.close();
});

test('F2 reads the whole screen, all 25 rows without the frames, and the programs never see it', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  const rows = await orb.rows();
  await orb.press('F2');
  const lines = await spokenWhen(orb, (l) => l.length > 2, 'the whole screen');
  // Each row read as the page's text copy shows it, less the frames, rules and runs of blanks.
  const read = rows.map((row) => row.replace(/[\u2500-\u25A0]/g, ' ').replace(/([-=_])\1{2,}/g, ' ')
    .replace(/\s+/g, ' ').trim()).filter((row) => row !== '');
  assert.deepEqual(lines, read);
  assert.match(lines[0], /^Edit Run Code Help Dos Graphs zOd vesPer Quit \d\d-\d\d-\d{4}$/);
  assert.ok(lines.at(-1).includes('C++20'), lines.at(-1));
  assert.doesNotMatch(lines.join('\n'), kFrameGlyph);
  await sleep(200);
  assert.deepEqual(await orb.rows(), rows);
  await orb.context.close();
});

test('the canvas that takes the keys is named "ORB screen" and is not hidden', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  const tree = await orb.page.accessibility.snapshot();
  const found = [];
  const walk = (node) => {
    if (node.name === 'ORB screen') found.push(node);
    (node.children || []).forEach(walk);
  };
  walk(tree);
  assert.equal(found.length, 1, JSON.stringify(tree).slice(0, 400));
  assert.equal(found[0].role, 'application');
  assert.equal(found[0].focused, true);
  const canvas = await orb.page.$eval('#screen', (c) => ({ hidden: c.getAttribute('aria-hidden'), tab: c.tabIndex }));
  assert.deepEqual(canvas, { hidden: null, tab: 0 });
  await orb.context.close();
});
