// Drives the web page in Debian's chromium, headless, through puppeteer-core: a static server
// for build-web/site on the loopback address, a fresh browser profile per run, and helpers that
// read the screen back from the page's accessible text element.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { after, before } from 'node:test';

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

// Serves the folder's files, and nothing outside it; with under ('/orb'), from that folder of
// the address, where the folder's address without its slash is the page too, as on servers
// that do not redirect it.
export function serveSite(folder, { under = '' } = {}) {
  const server = createServer((request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (under && path === under) path = '/';
    else if (under && path.startsWith(under + '/')) path = path.slice(under.length);
    else if (under) path = '/nowhere';
    const file = join(folder, path === '/' ? 'index.html' : path);
    try {
      if (!file.startsWith(folder)) throw new Error('outside');
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': kTypes[extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}${under}/` }));
  });
}

// scripts/serve-web.sh on a free port of the loopback address, serving the folder: its
// address, and stop() to end it (as the network going away does for the page).
export function serveWeb(folder) {
  const script = resolve(dirname(fileURLToPath(import.meta.url)), '../../scripts/serve-web.sh');
  const child = spawn(script, ['0', folder, '--bind', '127.0.0.1'], { stdio: ['ignore', 'pipe', 'pipe'] });
  let said = '';
  child.stderr.on('data', (chunk) => { said += chunk; });
  return new Promise((resolveServed, reject) => {
    child.stdout.on('data', (chunk) => {
      said += chunk;
      const address = said.match(/http:\/\/[^ /]+:\d+\//);
      if (address) {
        resolveServed({
          url: address[0].replace('localhost', '127.0.0.1'),
          stop: () => new Promise((done) => {
            if (child.exitCode !== null) { done(); return; }
            child.once('exit', done);
            child.kill('SIGTERM');
          }),
        });
      }
    });
    child.once('exit', (code) => reject(new Error(`serve-web.sh ended (${code}): ${said}`)));
  });
}

// For a test file: the site served and one browser started before its first test, and both
// closed after its last. served and chromium are set once the tests run.
export function siteAndBrowser(site) {
  const run = { served: null, chromium: null };
  before(async () => {
    run.served = await serveSite(site);
    run.chromium = await launchBrowser();
  });
  after(async () => {
    await run.chromium.close();
    run.served.server.close();
  });
  return run;
}

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'orb-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.ORB_CHROMIUM || '/usr/bin/chromium',
    headless: true, args, defaultViewport: { width: 1400, height: 800 },
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A page of the site in a context of its own (its own browser storage), with helpers. A
// viewport (puppeteer's, with deviceScaleFactor, isMobile and hasTouch for a phone) is set
// before the page loads; beforeLoad runs in the page before its own scripts; unless ready is
// false, the page is returned once the calculator shows its bar.
export async function openPage(browser, url, context = null,
  { viewport = null, beforeLoad = null, ready = true } = {}) {
  const ctx = context || (await browser.createBrowserContext());
  const page = await ctx.newPage();
  if (viewport) await page.setViewport(viewport);
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('requestfailed', (r) => problems.push('request failed: ' + r.url()));
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url);
  const orb = {
    page, context: ctx, problems,
    rows: () => page.$eval('#screen-text', (e) => e.textContent.split('\n').slice(0, 25)),
    status: () => page.$eval('#status', (e) => e.textContent),
    // What the page says in words outside the screen and its text copy.
    pageWords: () => page.evaluate(() => [...document.body.children]
      .filter((e) => e.id !== 'screen-text' && e.tagName !== 'SCRIPT')
      .map((e) => e.innerText).join(' ').replace(/\s+/g, ' ').trim()),
    // Waits until test(rows) holds, and returns the rows.
    async waitFor(test, what, timeoutMs = 10000) {
      const end = Date.now() + timeoutMs;
      let rows = [];
      while (Date.now() < end) {
        rows = await orb.rows();
        if (rows.length === 25 && test(rows)) return rows;
        await sleep(20);
      }
      throw new Error(`timed out waiting for ${what}; the screen:\n${rows.join('\n')}`);
    },
    // The lines of the live region that tells screen readers what changed, as chromium's
    // accessibility tree holds them.
    async spoken() {
      const tree = await page.accessibility.snapshot({ root: await page.$('#screen-news') });
      const lines = [];
      const walk = (node) => {
        if (node.role === 'StaticText') lines.push(node.name);
        (node.children || []).forEach(walk);
      };
      if (tree) walk(tree);
      return lines;
    },
    async press(...keys) {
      for (const key of keys) {
        await page.keyboard.press(key);
        await sleep(60);
      }
    },
    async type(text) {
      for (const c of text) await orb.press(c);
    },
    // A tap (or, with mouse set, a click) in the middle of the screen's text cell at row, col
    // (from 1): 80 columns across the canvas, 14 of its pixels a row, wherever the page put it.
    async tapCell(row, col, { mouse = false } = {}) {
      const { x, y } = await page.evaluate((r, c) => {
        const canvas = document.getElementById('screen');
        const box = canvas.getBoundingClientRect();
        return {
          x: box.left + (c - 0.5) * box.width / 80,
          y: box.top + (r - 0.5) * 14 * box.height / canvas.height,
        };
      }, row, col);
      if (mouse) await page.mouse.click(x, y);
      else await page.touchscreen.tap(x, y);
      await sleep(60);
    },
    // Clicks the page's button and returns the file it hands the browser to save: its name
    // and its bytes (base64), taken from the link the page clicks.
    async download(button) {
      await page.evaluate(() => {
        window.orbDownloads = [];
        HTMLAnchorElement.prototype.click = function () {
          window.orbDownloads.push({ name: this.download, href: this.href });
        };
      });
      await page.click(button);
      await page.waitForFunction(() => window.orbDownloads.length > 0, { timeout: 5000 });
      return page.evaluate(async () => {
        const { name, href } = window.orbDownloads[0];
        const bytes = new Uint8Array(await (await fetch(href)).arrayBuffer());
        let binary = '';
        for (const b of bytes) binary += String.fromCharCode(b);
        return { name, base64: btoa(binary) };
      });
    },
  };
  if (ready) await orb.waitFor((rows) => rows[0].includes('Quit'), 'the menu bar');
  return orb;
}

// Lighthouse (tests/web's npm package, loaded only here) on the address in a new tab of the
// browser, with its defaults: the mobile preset, a slow 4G network and a 4x slower processor
// simulated, the site's storage cleared first. Returns Lighthouse's result (its lhr).
export async function lighthouseAudit(browser, url) {
  const { default: lighthouse } = await import('lighthouse');
  const page = await browser.newPage();
  try {
    const run = await lighthouse(url, { logLevel: 'error', output: 'json' }, undefined, page);
    return run.lhr;
  } finally {
    await page.close();
  }
}

// Waits until test() holds in the page, and returns what it returned.
export async function waitInPage(page, test, arg, what, timeoutMs = 10000) {
  try {
    return (await page.waitForFunction(test, { timeout: timeoutMs, polling: 20 }, arg)).jsonValue();
  } catch {
    throw new Error(`timed out waiting for ${what}`);
  }
}

// Edits the latitude in the parameters form and goes back to the main bar, which saves orb.dft.
export async function setLatitude(orb, latitude) {
  await orb.press('e', 'Enter');
  await orb.waitFor((r) => r[0].includes('Parameters  Daylight'), 'the Edit bar');
  await orb.press('p', 'Enter');
  await orb.waitFor((r) => r.some((row) => row.includes('1.  Latitude, in degree')), 'the form');
  await orb.press('1', 'Enter');
  await orb.waitFor((r) => r.some((row) => row.includes('? ')), 'the prompt');
  await orb.type(latitude);
  await orb.press('Enter');
  await orb.waitFor((r) => r.some((row) => row.includes('Latitude, in degree') && row.includes(latitude)),
    'the new latitude');
  await orb.press('q', 'Enter');
  await orb.waitFor((r) => r[0].includes('Parameters  Daylight'), 'the Edit bar');
  await orb.press('b', 'Enter');
  await orb.waitFor((r) => r[0].includes('Quit'), 'the main bar');
}

// The latitude the parameters form shows; back at the main bar after.
export async function shownLatitude(orb) {
  await orb.press('e', 'Enter');
  await orb.waitFor((r) => r[0].includes('Parameters  Daylight'), 'the Edit bar');
  await orb.press('p', 'Enter');
  const rows = await orb.waitFor((r) => r.some((row) => row.includes('1.  Latitude, in degree')), 'the form');
  await orb.press('q', 'Enter');
  await orb.waitFor((r) => r[0].includes('Parameters  Daylight'), 'the Edit bar');
  await orb.press('b', 'Enter');
  await orb.waitFor((r) => r[0].includes('Quit'), 'the main bar');
  return rows.find((row) => row.includes('1.  Latitude')).match(/degree\s+(\S+)/)[1];
}
