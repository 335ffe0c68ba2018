// A parameter file loaded into the page, in a real browser: one larger than any parameter file
// is refused, by the page before it reads the file and by the program's own check.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { openPage, shownLatitude, siteAndBrowser, waitInPage } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');
const delivered = join(root, 'data/orb.dft');
const scratch = mkdtempSync(join(tmpdir(), 'orb-upload-test-'));

const web = siteAndBrowser(site);

test('a loaded file larger than any parameter file is refused, by the page before reading it and by the program, and orb.dft stays', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  const before = await orb.page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/orb/orb.dft')));
  // A valid orb.dft at its start, and 1 MB after.
  const big = join(scratch, 'big.dft');
  writeFileSync(big, readFileSync(delivered, 'latin1').replace(/^ 40\.5 /, ' 12.25 ') + ' '.repeat(1 << 20), 'latin1');
  const kRefused = 'The file was not loaded: big.dft is larger than 64 KB, which no parameter file is.';
  await orb.page.evaluate(() => {
    const read = Blob.prototype.arrayBuffer;
    Blob.prototype.arrayBuffer = function () { ++window.orbFilesRead; return read.call(this); };
  });
  for (const side of ['page', 'program']) {
    await orb.page.evaluate((side) => {
      window.orbFilesRead = 0;
      // The program's own bound: the page takes the file as small.
      if (side === 'program') Object.defineProperty(File.prototype, 'size', { get: () => 100 });
      document.getElementById('status').textContent = '';
    }, side);
    await (await orb.page.$('#load-parameters')).uploadFile(big);
    assert.equal(await waitInPage(orb.page, () => document.getElementById('status').textContent, null, 'the message'), kRefused);
    assert.equal(await orb.page.evaluate(() => window.orbFilesRead), side === 'page' ? 0 : 1, side);
    assert.equal(await orb.page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/orb/orb.dft'))), before);
  }
  assert.equal(await shownLatitude(orb), '40.5');
  assert.deepEqual(orb.problems, []);
  await orb.context.close();
});
