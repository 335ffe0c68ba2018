// The page's storage in a real browser: a browser that keeps no storage, and the page opened
// from disk, get plain words.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launchBrowser, openPage, serveSite, setLatitude, shownLatitude, waitInPage } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');
const delivered = join(root, 'data/orb.dft');
const scratch = mkdtempSync(join(tmpdir(), 'orb-storage-test-'));

let served, chromium;

before(async () => {
  served = await serveSite(site);
  chromium = await launchBrowser();
});

after(async () => {
  await chromium.close();
  served.server.close();
});

// Words no user should read: the runtime's, the browser's and the build's.
const kRawError = /error|abort|assert|exception|undefined|null|idbfs|wasm|emscripten|\bat [\w.]+ \(/i;

const waitForNotice = (orb, pattern) =>
  waitInPage(orb.page, (source) => {
    const e = document.getElementById('page-notice');
    return e && !e.hidden && new RegExp(source).test(e.textContent) && e.textContent.replace(/\s+/g, ' ').trim();
  }, pattern.source, `a notice matching ${pattern}`);

// A browser that keeps nothing for the page: no IndexedDB at all, one that refuses to open it,
// one whose opening fails later, and one that keeps not even the tab's session, over which a
// loaded orb.dft is carried into the calculator started again.
const kRefusals = {
  'no IndexedDB': { beforeLoad: () => { delete window.indexedDB; }, carries: true },
  'opening it throws': {
    beforeLoad: () => {
      IDBFactory.prototype.open = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); };
    },
    carries: true,
  },
  'opening it fails': {
    beforeLoad: () => {
      IDBFactory.prototype.open = function () {
        const request = new EventTarget();
        setTimeout(() => {
          request.error = new DOMException('Internal error opening backing store', 'UnknownError');
          const event = new Event('error', { cancelable: true });
          if (request.onerror) request.onerror(event);
          request.dispatchEvent(event);
        }, 10);
        return request;
      };
    },
    carries: true,
  },
  'no storage of any kind': {
    beforeLoad: () => {
      delete window.indexedDB;
      Object.defineProperty(window, 'sessionStorage', {
        get() { throw new DOMException('Access is denied for this document.', 'SecurityError'); },
      });
    },
    carries: false,
  },
};

for (const [refusal, { beforeLoad, carries }] of Object.entries(kRefusals)) {
  test(`storage refused (${refusal}): the page runs on the delivered parameters and says in one line that they will not be kept`, async () => {
    const orb = await openPage(chromium.browser, served.url, null, { beforeLoad });
    assert.equal(await waitForNotice(orb, /not be kept/),
      'This browser keeps no storage for the page: the parameters will not be kept after it closes (Download orb.dft saves them).');
    assert.equal(await shownLatitude(orb), '40.5');
    await setLatitude(orb, '12.5');
    const file = await orb.download('#download-parameters');
    assert.match(Buffer.from(file.base64, 'base64').toString('latin1'), /^ 12\.5 \r\n/);
    assert.equal(await shownLatitude(orb), '12.5');

    const good = join(scratch, 'good.dft');
    writeFileSync(good, readFileSync(delivered, 'latin1').replace(/^ 40\.5 /, ' 12.25 '), 'latin1');
    if (carries) {
      const reloaded = orb.page.waitForNavigation();
      await (await orb.page.$('#load-parameters')).uploadFile(good);
      await reloaded;
      await orb.waitFor((r) => r[0].includes('Quit'), 'the calculator started again');
      assert.equal(await shownLatitude(orb), '12.25');
    } else {
      await (await orb.page.$('#load-parameters')).uploadFile(good);
      assert.equal(await waitInPage(orb.page, () => /ORB cannot/.test(document.getElementById('status').textContent) &&
        document.getElementById('status').textContent, null, 'the message'),
      'orb.dft was read, but this browser keeps nothing for the page over a reload, so ORB cannot start again on it (Download orb.dft saves it).');
      const kept = await orb.download('#download-parameters');
      assert.match(Buffer.from(kept.base64, 'base64').toString('latin1'), /^ 12\.25 \r\n/);
    }
    assert.deepEqual(orb.problems, []);
    assert.doesNotMatch(await orb.pageWords(), kRawError);
    await orb.context.close();
  });
}

test('opened from disk, the page says in one paragraph that it must be served, and how', async () => {
  const orb = await openPage(chromium.browser, 'file://' + join(site, 'index.html'), null, { ready: false });
  const words = await waitForNotice(orb, /served/);
  assert.match(words, /^This page must be served, not opened as a file\b.*`?scripts\/serve-web\.sh`?/);
  assert.equal(await orb.page.$$eval('#page-notice', (e) => e.length), 1);
  assert.doesNotMatch(await orb.status(), /Loading/);
  // The browser refuses to fetch the page's files from disk (index.html preloads orb.wasm):
  // that goes to its console, not onto the page.
  assert.deepEqual(orb.problems.filter((problem) => !problem.startsWith('request failed: file:')), []);
  assert.doesNotMatch(await orb.pageWords(), kRawError);
  await orb.context.close();
});

test('a fault that stops the programs is said in plain words, never in the runtime\'s', async () => {
  // IndexedDB goes away after the page found it: the runtime's file system gives up, with
  // its build hint.
  const orb = await openPage(chromium.browser, served.url, null, {
    ready: false,
    beforeLoad: () => {
      const open = IDBFactory.prototype.open;
      IDBFactory.prototype.open = function (...args) {
        const request = open.apply(this, args);
        request.addEventListener('success', () => { delete window.indexedDB; });
        return request;
      };
    },
  });
  assert.equal(await waitForNotice(orb, /stopped/),
    'ORB stopped on a fault it cannot go on from. Reloading the page starts it again, with the parameters saved before.');
  assert.doesNotMatch(await orb.pageWords(), kRawError);
  await orb.context.close();
});
