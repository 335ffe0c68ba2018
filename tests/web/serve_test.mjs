// The site as scripts/serve-web.sh serves it: the compressed copies the build writes, sent by
// the browser's Accept-Encoding with the right types and caching headers; index.html naming
// orb.js and orb.wasm at the versions of their contents, which the service worker keeps; the
// manifest and its icons; the page at a folder's address without its slash; and the title
// screen naming the page.
import assert from 'node:assert/strict';
import { execFile, execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { get } from 'node:http';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { launchBrowser, openPage, serveSite, serveWeb } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');
const page = readFileSync(join(site, 'index.html'), 'utf8');
const versioned = (file) => page.match(new RegExp(`"(${file.replace('.', '\\.')}\\?v=[0-9a-f]+)"`))[1];

let served, chromium;
before(async () => {
  served = await serveWeb(site);
  chromium = await launchBrowser();
});
after(async () => {
  await chromium.close();
  await served.stop();
});

function fetchRaw(url, acceptEncoding) {
  const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
  return new Promise((resolveGot, reject) => {
    get(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => resolveGot({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

const kFiles = [
  { path: '', file: 'index.html', type: 'text/html; charset=utf-8', cache: /^no-cache$/ },
  { path: versioned('orb.wasm'), file: 'orb.wasm', type: 'application/wasm', cache: /max-age=31536000, immutable/ },
  { path: versioned('orb.js'), file: 'orb.js', type: 'text/javascript; charset=utf-8', cache: /max-age=31536000, immutable/ },
  { path: 'orb.webmanifest', file: 'orb.webmanifest', type: 'application/manifest+json', cache: /^no-cache$/ },
  { path: 'service-worker.js', file: 'service-worker.js', type: 'text/javascript; charset=utf-8', cache: /^no-cache$/ },
];
const kEncodings = [
  { accept: 'gzip, deflate, br', sent: 'br' },
  { accept: 'gzip, deflate', sent: 'gzip' },
  { accept: 'br;q=0, gzip', sent: 'gzip' },
  { accept: 'identity', sent: undefined },
  { accept: undefined, sent: undefined },
];
const kDecode = { br: brotliDecompressSync, gzip: gunzipSync };

test('serve-web.sh sends each file as the copy the browser takes, with its type and caching', async () => {
  for (const { path, file, type, cache } of kFiles) {
    const whole = readFileSync(join(site, file));
    for (const { accept, sent } of kEncodings) {
      const what = `${file} for Accept-Encoding ${accept}`;
      const got = await fetchRaw(served.url + path, accept);
      assert.equal(got.status, 200, what);
      assert.equal(got.headers['content-type'], type, what);
      assert.equal(got.headers['content-encoding'], sent, what);
      assert.equal(got.headers.vary, 'Accept-Encoding', what);
      assert.match(got.headers['cache-control'], cache, what);
      assert.equal(Number(got.headers['content-length']), got.body.length, what);
      assert.ok((sent ? kDecode[sent](got.body) : got.body).equals(whole), what);
      if (sent) assert.ok(got.body.length < whole.length, what);
    }
  }
  // The icons as they are; no folder listing, nothing outside the folder.
  const icon = await fetchRaw(served.url + 'orb-512.png', 'gzip, br');
  assert.equal(icon.headers['content-type'], 'image/png');
  assert.equal(icon.headers['content-encoding'], undefined);
  for (const path of ['nothing.js', '../README.md', '%2e%2e/README.md'])
    assert.equal((await fetchRaw(served.url + path)).status, 404, path);
});

test('serve-web.sh refuses a port that is none and a folder without the page, saying why', async () => {
  const script = join(root, 'scripts/serve-web.sh');
  const cases = [
    { args: ['eighty'], said: /not a port number: eighty/ },
    { args: ['0', root], said: /holds no index\.html; build the page first/ },
  ];
  for (const { args, said } of cases) {
    const { code, stderr } = await new Promise((done) =>
      execFile(script, args, (error, _out, stderr) => done({ code: error && error.code, stderr })));
    assert.notEqual(code, 0, args.join(' '));
    assert.match(stderr, said, args.join(' '));
    assert.doesNotMatch(stderr, /Traceback/, args.join(' '));
  }
});

test('the page names orb.js and orb.wasm at the versions of their contents, and starts on them', async () => {
  const worker = readFileSync(join(site, 'service-worker.js'), 'utf8');
  for (const file of ['orb.js', 'orb.wasm']) {
    const hash = createHash('sha256').update(readFileSync(join(site, file))).digest('hex');
    assert.equal(versioned(file), `${file}?v=${hash.slice(0, 16)}`);
    assert.ok(worker.includes(`'${versioned(file)}'`), file);
  }
  assert.match(worker, /const kCache = kCachePrefix \+ '[0-9a-f]{16}';/);
  const orb = await openPage(chromium.browser, served.url);
  const asked = await orb.page.evaluate(() => performance.getEntriesByType('resource').map((r) => r.name));
  for (const file of ['orb.js', 'orb.wasm']) assert.ok(asked.includes(served.url + versioned(file)), file);
  assert.ok(!asked.some((name) => /orb\.(js|wasm)$/.test(name)), asked.join(' '));
  assert.deepEqual(orb.problems, []);
  await orb.context.close();
});

// Another file the page loads, put in the site before the build writes its own files, is kept
// by the worker and compressed too.
test('the build keeps and compresses every file of the site, not only its own', () => {
  const copy = mkdtempSync(join(tmpdir(), 'orb-site-'));
  try {
    cpSync(site, copy, { recursive: true });
    writeFileSync(join(copy, 'key_guide.js'), '// a script of the page\n'.repeat(50));
    execFileSync('cmake', [`-DSITE=${copy}`, `-DPAGE=${join(root, 'platform/web')}`, '-DGZIP=gzip',
      '-DBROTLI=brotli', '-P', join(root, 'site/write_site.cmake')]);
    const worker = readFileSync(join(copy, 'service-worker.js'), 'utf8');
    const before = readFileSync(join(site, 'service-worker.js'), 'utf8');
    assert.ok(worker.includes(`'key_guide.js'`), worker.split('\n').find((l) => l.includes('kFiles')));
    assert.notEqual(worker.match(/kCachePrefix \+ '(\w+)'/)[1], before.match(/kCachePrefix \+ '(\w+)'/)[1]);
    for (const suffix of ['.gz', '.br']) assert.ok(existsSync(join(copy, 'key_guide.js' + suffix)), suffix);
    // Its own copies are neither kept nor compressed again.
    assert.ok(!/\.(gz|br)'/.test(worker));
    assert.ok(!existsSync(join(copy, 'orb.wasm.br.br')) && !existsSync(join(copy, 'orb-512.png.gz')));
  } finally {
    rmSync(copy, { recursive: true, force: true });
  }
});

test('the manifest makes the page installable: its start, display and icons at 192 and 512', async () => {
  // Not in a private window, where chromium installs nothing.
  const orb = await openPage(chromium.browser, served.url, chromium.browser.defaultBrowserContext());
  const manifest = JSON.parse(readFileSync(join(site, 'orb.webmanifest'), 'utf8'));
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.display, 'standalone');
  const sizes = await orb.page.evaluate(async (icons) => Promise.all(icons.map((icon) =>
    new Promise((done) => {
      const image = new Image();
      image.onload = () => done(`${image.naturalWidth}x${image.naturalHeight}`);
      image.onerror = () => done('not loaded');
      image.src = icon.src;
    }))), manifest.icons);
  assert.deepEqual(sizes, manifest.icons.map((icon) => icon.sizes));
  assert.ok(sizes.includes('192x192') && sizes.includes('512x512'));
  // What chromium's installing asks for (Lighthouse's installability check reads the same).
  const client = await orb.page.createCDPSession();
  await orb.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
  const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  assert.deepEqual(orb.problems, []);
  await orb.page.close();
});

test('at a folder\'s address without its slash the page goes to the folder and starts', async () => {
  const plain = await serveSite(site, { under: '/orb' });
  try {
    const address = plain.url.replace(/\/$/, '') + '?adapter=mono';
    const orb = await openPage(chromium.browser, address);
    assert.equal(orb.page.url(), plain.url + '?adapter=mono');
    await orb.context.close();
  } finally {
    plain.server.close();
  }
});

test('the page\'s title screen names the page, not the terminals', async () => {
  const orb = await openPage(chromium.browser, served.url);
  const rows = await orb.rows();
  assert.ok(rows[19].includes('Re-created as a web page'), rows[19]);
  assert.ok(rows[20].includes('Sources and contacts: main menu, Code'), rows[20]);
  assert.ok(!rows.some((row) => row.includes('Linux terminals') || row.includes('README.md')));
  await orb.context.close();
});
