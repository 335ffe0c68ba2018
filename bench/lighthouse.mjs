// The web page under Lighthouse (npm, tests/web's packages) in headless chromium, served by
// scripts/serve-web.sh: the mobile preset's scores (performance, accessibility, best practices)
// and metrics, what its audits found, whether chromium would install the page, and the start
// to the bar drawn on a 4 Mbit/s network with a 4x slower processor, served compressed and,
// for comparison, as it is. Writes build-web/bench/lighthouse.txt; nothing is asserted.
//   node bench/lighthouse.mjs [runs]        (Lighthouse runs, 3 if not given; medians)
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, lighthouseAudit, openPage, serveSite, serveWeb } from '../tests/web/page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');
const runs = Number(process.argv[2] || 3);
const results = [];
const note = (name, value) => {
  results.push(`${name}: ${value}`);
  console.log(`${name}: ${value}`);
};
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const kCategories = ['performance', 'accessibility', 'best-practices'];
const kMetrics = ['first-contentful-paint', 'largest-contentful-paint', 'speed-index',
  'total-blocking-time', 'cumulative-layout-shift', 'interactive'];

// The first visit's start to the bar, through chromium's own throttling of the page.
async function slowStart(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  await client.send('Network.emulateNetworkConditions', {
    offline: false, latency: 150, downloadThroughput: 4e6 / 8, uploadThroughput: 1e6 / 8 });
  await client.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  let bytes = 0;
  client.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.orbTiming && Module.orbTiming.draws.length > 0,
    { timeout: 60000, polling: 50 });
  const ms = await page.evaluate(() => Module.orbTiming.draws[0]);
  await context.close();
  return { ms, bytes };
}

async function lighthouseRuns(browser, name, url) {
  const audits = [];
  for (let i = 0; i < runs; ++i) audits.push(await lighthouseAudit(browser, url));
  note(`Lighthouse, ${name}`, `${audits[0].lighthouseVersion}, ${audits[0].configSettings.formFactor} preset, ` +
    `${audits[0].configSettings.throttlingMethod} throttling, ${runs} runs (medians)`);
  for (const category of kCategories) {
    note(`  ${category} score`, median(audits.map((a) => Math.round(a.categories[category].score * 100))));
  }
  for (const metric of kMetrics) {
    const values = audits.map((a) => a.audits[metric].numericValue);
    note(`  ${metric}, ${metric === 'cumulative-layout-shift' ? 'score' : 'ms'}`,
      median(values).toFixed(metric === 'cumulative-layout-shift' ? 3 : 0));
  }
  note('  transferred by the first visit (total-byte-weight), bytes',
    median(audits.map((a) => a.audits['total-byte-weight'].numericValue)));
  const element = audits[0].audits['largest-contentful-paint-element'].details;
  const lcp = element && element.items && element.items[0] && element.items[0].items && element.items[0].items[0];
  if (lcp && lcp.node) note('  largest contentful paint, element', lcp.node.snippet);
  // What the audits found: every scored audit below full marks in any run.
  const found = new Map();
  for (const a of audits) {
    for (const category of kCategories) {
      for (const ref of a.categories[category].auditRefs) {
        const audit = a.audits[ref.id];
        if (ref.weight > 0 && audit.score !== null && audit.score < 1)
          found.set(`${category}: ${ref.id}`, `${audit.title} (${audit.displayValue || audit.score})`);
      }
    }
  }
  note('  audits below full marks', found.size ? '' : 'none');
  for (const [id, what] of found) note(`    ${id}`, what);
}

const served = await serveWeb(site);
const plain = await serveSite(site);
const chromium = await launchBrowser();
try {
  await lighthouseRuns(chromium.browser, 'served by serve-web.sh', served.url);
  await lighthouseRuns(chromium.browser, 'uncompressed server', plain.url);

  // Installable: what chromium asks of the page before it offers to install it, once the
  // service worker runs (not in a private window, where it installs nothing).
  const orb = await openPage(chromium.browser, served.url, chromium.browser.defaultBrowserContext());
  await orb.page.evaluate(() => navigator.serviceWorker.ready);
  const client = await orb.page.createCDPSession();
  const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
  note('installable (chromium\'s installability errors)',
    installabilityErrors.length ? installabilityErrors.map((e) => e.errorId).join(', ') : 'none: installable');
  await orb.page.close();

  for (const [name, url] of [['serve-web.sh (brotli)', served.url], ['uncompressed server', plain.url]]) {
    const starts = [];
    for (let i = 0; i < 3; ++i) starts.push(await slowStart(chromium.browser, url));
    note(`first visit to the bar drawn, 4 Mbit/s, 150 ms, 4x slower processor, ${name}, median of 3, ms`,
      median(starts.map((s) => s.ms)).toFixed(0));
    note(`  transferred, ${name}, bytes`, median(starts.map((s) => s.bytes)));
  }
} finally {
  await chromium.close();
  await served.stop();
  plain.server.close();
}

const out = join(root, 'build-web/bench');
mkdirSync(out, { recursive: true });
writeFileSync(join(out, 'lighthouse.txt'), results.join('\n') + '\n');
