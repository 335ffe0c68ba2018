// The page's storage in a real browser: one tab holds the calculator at a time and hands it
// over with its parameters saved; a browser that keeps no storage, and the page opened from
// disk, get plain words, as does a program file the server does not send.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { openPage, serveSite, setLatitude, shownLatitude, siteAndBrowser, sleep, waitInPage } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');
const delivered = join(root, 'data/orb.dft');
const scratch = mkdtempSync(join(tmpdir(), 'orb-storage-test-'));

const web = siteAndBrowser(site);

// Words no user should read: the runtime's, the browser's and the build's.
const kRawError = /error|abort|assert|exception|undefined|null|idbfs|wasm|emscripten|\bat [\w.]+ \(/i;

const notice = (orb) => orb.page.$eval('#page-notice', (e) => (e.hidden ? '' : e.textContent.replace(/\s+/g, ' ').trim()))
  .catch(() => '');
const waitForNotice = (orb, pattern) =>
  waitInPage(orb.page, (source) => {
    const e = document.getElementById('page-notice');
    return e && !e.hidden && new RegExp(source).test(e.textContent) && e.textContent.replace(/\s+/g, ' ').trim();
  }, pattern.source, `a notice matching ${pattern}`);

const waitForStatus = (orb, text) =>
  waitInPage(orb.page, (text) => document.getElementById('status').textContent === text, text, `"${text}"`);

// orb.dft as the browser's storage holds it (read from IndexedDB, not from the page's folder).
const keptParameters = (orb) => orb.page.evaluate(() => new Promise((resolve, reject) => {
  const request = indexedDB.open('/orb');
  request.onerror = () => reject(new Error('cannot open the storage'));
  request.onsuccess = () => {
    const db = request.result;
    const read = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/orb/orb.dft');
    read.onsuccess = () => { db.close(); resolve(read.result ? new TextDecoder().decode(read.result.contents) : null); };
    read.onerror = () => reject(new Error('cannot read orb.dft'));
  };
}));
const stored = (orb) => orb.page.evaluate(() => new Promise((done) => Module.orbStore(done)));

// Two tabs settle which holds the calculator with a Web Lock, or, where the page has none
// (served over plain http from another machine), on their channel.
const kClaims = {
  'Web Locks': null,
  'no Web Locks': () => { Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }); },
};

for (const [claim, beforeLoad] of Object.entries(kClaims)) {
  test(`two tabs (${claim}): the second offers to take ORB over, gets the first one's saved parameters, and neither overwrites the other's save`, async () => {
    const context = await web.chromium.browser.createBrowserContext();
    const first = await openPage(web.chromium.browser, web.served.url, context, { beforeLoad });
    await setLatitude(first, '11.1');
    await stored(first);

    // Each page is brought to the front before it is used, as a user clicks its tab.
    const second = await openPage(web.chromium.browser, web.served.url, context, { beforeLoad, ready: false });
    assert.match(await waitForNotice(second, /open in another tab/), /^ORB is open in another tab/);
    assert.ok((await second.rows()).every((row) => row.trim() === ''), 'the calculator runs in the second tab');
    // What needs the calculator says where it is.
    await (await second.page.$('#load-parameters')).uploadFile(delivered);
    await waitForStatus(second, 'The file was not loaded: ORB runs in another tab.');
    await second.page.click('#download-parameters');
    await waitForStatus(second, 'orb.dft is with the tab that runs ORB.');
    await second.page.click('#take-over');
    await second.waitFor((r) => r[0].includes('Quit'), 'the calculator in the second tab');
    assert.match(await waitForNotice(first, /another tab/),
      /^ORB is now used in another tab: the parameters were saved first, and this tab has stopped\./);
    assert.equal(await notice(second), '');
    assert.equal(await shownLatitude(second), '11.1');

    await setLatitude(second, '22.2');
    await stored(second);
    assert.match(await keptParameters(second), /^ 22\.2 \r\n/);
    // The first tab's programs take no more keys and write nothing: its save of 33.3 never
    // happens, and its screen stays as it was.
    const frozen = await first.rows();
    await first.page.bringToFront();
    await first.press('e', 'Enter', 'p', 'Enter', '1', 'Enter', '3', '3', '.', '3', 'Enter', 'q', 'Enter', 'b', 'Enter');
    await sleep(300);
    assert.deepEqual(await first.rows(), frozen);
    assert.match(await keptParameters(second), /^ 22\.2 \r\n/);
    await second.page.bringToFront();
    assert.equal(await shownLatitude(second), '22.2');

    // And back: the first tab takes it again, with the second's save.
    await first.page.bringToFront();
    const reloaded = first.page.waitForNavigation();
    await first.page.click('#take-over');
    await reloaded;
    await first.waitFor((r) => r[0].includes('Quit'), 'the calculator back in the first tab');
    assert.match(await waitForNotice(second, /another tab/), /^ORB is now used in another tab/);
    assert.equal(await shownLatitude(first), '22.2');
    assert.deepEqual([...first.problems, ...second.problems], []);
    for (const orb of [first, second]) assert.doesNotMatch(await orb.pageWords(), kRawError);
    await context.close();
  });
}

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
    const orb = await openPage(web.chromium.browser, web.served.url, null, { beforeLoad });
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

test('a notice leaves the screen whole in the window', async () => {
  // Tall enough for the doubled screen under the bar, and not with a line more.
  const orb = await openPage(web.chromium.browser, web.served.url, null,
    { beforeLoad: () => { delete window.indexedDB; }, viewport: { width: 1400, height: 745 } });
  await waitForNotice(orb, /not be kept/);
  const { bottom, height } = await orb.page.evaluate(() =>
    ({ bottom: document.getElementById('screen').getBoundingClientRect().bottom, height: innerHeight }));
  assert.ok(bottom <= height, `the screen ends at ${bottom} px of ${height}`);
  await orb.context.close();
});

test('opened from disk, the page says in one paragraph that it must be served, and how', async () => {
  const orb = await openPage(web.chromium.browser, 'file://' + join(site, 'index.html'), null, { ready: false });
  const words = await waitForNotice(orb, /served/);
  assert.match(words, /^This page must be served, not opened as a file\b.*`?scripts\/serve-web\.sh`?/);
  assert.equal(await orb.page.$$eval('#page-notice', (e) => e.length), 1);
  const offered = await orb.page.$$eval('#bar button, #bar input', (all) => all.filter((c) => !c.disabled).map((c) => c.id));
  // Only the page's own: the fold of the buttons and the key guide.
  assert.deepEqual(offered, ['fold', 'show-keys']);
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
  const orb = await openPage(web.chromium.browser, web.served.url, null, {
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

test('a program file the server does not send is said in plain words, not left at "Loading"', async () => {
  // The site as a server that lost orb.wasm (or a network that dropped it) gives it.
  const partial = mkdtempSync(join(tmpdir(), 'orb-partial-site-'));
  cpSync(site, partial, { recursive: true });
  for (const copy of ['orb.wasm', 'orb.wasm.gz', 'orb.wasm.br']) rmSync(join(partial, copy), { force: true });
  const served = await serveSite(partial);
  try {
    const orb = await openPage(web.chromium.browser, served.url, null, { ready: false });
    assert.match(await waitForNotice(orb, /could not/), /ORB could not load its program/);
    assert.doesNotMatch(await orb.status(), /Loading/);
    assert.doesNotMatch(await orb.pageWords(), kRawError);
    await orb.context.close();
  } finally {
    served.server.close();
    rmSync(partial, { recursive: true, force: true });
  }
});
