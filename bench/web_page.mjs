// The web page measured in headless chromium (scripts/test-web.sh runs it after the page's
// tests): the site's size as transferred (gzip), navigation to the title screen and bar drawn,
// a key to the updated canvas, and the main thread's busy time while the calculator waits for a
// key. Writes build-web/bench/web_page.txt; nothing is asserted.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { launchBrowser, openPage, serveSite, sleep } from '../tests/web/page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');
const results = [];
const note = (name, value) => results.push(`${name}: ${value}`);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

let raw = 0, gzipped = 0;
for (const file of ['index.html', 'screen_fit.js', 'key_bar.js', 'page_bar.js', 'orb.js', 'orb.wasm']) {
  const bytes = readFileSync(join(site, file));
  raw += bytes.length;
  gzipped += gzipSync(bytes, { level: 9 }).length;
}
note('site, bytes', raw);
note('site gzip-compressed, bytes (goal < 1572864)', gzipped);

const served = await serveSite(site);
const chromium = await launchBrowser();
try {
  const loads = [];
  for (let i = 0; i < 5; ++i) {
    const orb = await openPage(chromium.browser, served.url);
    // The first picture the page draws is the title screen with the bar (openPage checked it).
    loads.push(await orb.page.evaluate(() => Module.orbTiming.draws[0]));
    await orb.context.close();
  }
  note('navigation to the bar drawn, median of 5, ms (goal < 500)', median(loads).toFixed(1));

  const orb = await openPage(chromium.browser, served.url);
  for (let i = 0; i < 40; ++i) {
    await orb.page.keyboard.press(i % 2 ? 'ArrowLeft' : 'ArrowRight');
    await sleep(50);
  }
  const delays = await orb.page.evaluate(() => Module.orbTiming.keyToDraw);
  note('key to updated canvas (menu move), median of 40, ms (goal < 16)', median(delays).toFixed(2));
  note('key to updated canvas (menu move), longest, ms', Math.max(...delays).toFixed(2));

  // Waiting for a key: the page's main thread over two seconds.
  const before = await orb.page.metrics();
  await sleep(2000);
  const afterWait = await orb.page.metrics();
  note('main thread busy while waiting for a key, ms per 2 s',
    ((afterWait.TaskDuration - before.TaskDuration) * 1000).toFixed(2));
  await orb.context.close();
} finally {
  await chromium.close();
  served.server.close();
}

const out = join(root, 'build-web/bench');
mkdirSync(out, { recursive: true });
writeFileSync(join(out, 'web_page.txt'), results.join('\n') + '\n');
console.log(results.join('\n'));
