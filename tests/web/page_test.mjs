// The web page in a real browser: the calculator, its menus and reports, a graph drawn as the
// headless front end draws it, the manual, orb.dft kept in the browser's storage, and the checks
// on a loaded parameter file. Run by scripts/test-web.sh (bench/web_page.mjs measures the page).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { openPage, setLatitude, siteAndBrowser, sleep } from './page_driver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ORB_SITE || join(root, 'build-web/site');
const nativeBin = process.env.ORB_NATIVE_BIN || join(root, 'build-test/bin');
const delivered = join(root, 'data/orb.dft');
const scratch = mkdtempSync(join(tmpdir(), 'orb-web-test-'));

const web = siteAndBrowser(site);

const kBar = '  Edit  Run  Code  Help  Dos  Graphs  zOd   vesPer  Quit';
const kTitle = 'S O L A R   E N G I N E E R I N G   O R B';

test('the page loads with nothing from elsewhere and shows the title screen and the bar', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  const rows = await orb.rows();
  assert.ok(rows[0].startsWith(kBar), rows[0]);
  assert.equal(rows[1].trimEnd(), '  Enter the PARAMETERS CHANGING MENU to edit the input data');
  assert.ok(rows[4].includes(kTitle), rows[4]);
  assert.equal(rows.length, 25);
  assert.ok(rows.every((row) => [...row].length === 80));
  // The canvas holds the 80 x 25 cells of 8 x 14 pixels.
  assert.deepEqual(await orb.page.$eval('#screen', (c) => [c.width, c.height]), [640, 350]);
  assert.deepEqual(orb.problems, []);
  await orb.context.close();
});

test('"Show text" puts the screen\'s text under the canvas to select, kept up to date, and the keys stay with the programs', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  const hidden = await orb.page.$eval('#screen-text', (e) => e.getBoundingClientRect().width);
  assert.ok(hidden <= 1, `the text is on show before the button: ${hidden} px wide`);
  await orb.page.click('#show-text');
  const look = () => orb.page.evaluate(() => {
    const text = document.getElementById('screen-text');
    const box = text.getBoundingClientRect();
    const canvas = document.getElementById('screen').getBoundingClientRect();
    const style = getComputedStyle(text);
    return {
      below: box.top >= canvas.bottom, wide: box.width, left: box.left,
      font: style.fontFamily, select: style.userSelect, pressed: document.getElementById('show-text').getAttribute('aria-pressed'),
      focus: document.activeElement.id, shown: text.innerText.split('\n').slice(0, 25),
    };
  });
  let seen = await look();
  assert.ok(seen.below && seen.wide > 300 && seen.left >= 0, JSON.stringify(seen));
  assert.match(seen.font, /monospace/);
  assert.notEqual(seen.select, 'none');
  assert.equal(seen.pressed, 'true');
  assert.equal(seen.focus, 'screen');
  assert.deepEqual(seen.shown, await orb.rows());
  // Enter goes to the calculator (its Run menu), not to the button again.
  await orb.press('ArrowRight', 'Enter');
  await orb.waitFor((r) => r.some((row) => row.includes('d. Solar (Surface) Angles')), 'the Run menu');
  seen = await look();
  assert.equal(seen.pressed, 'true');
  assert.ok(seen.shown.some((row) => row.includes('d. Solar (Surface) Angles')), seen.shown.join('\n'));
  // Once more hides it.
  await orb.page.click('#show-text');
  assert.ok((await orb.page.$eval('#screen-text', (e) => e.getBoundingClientRect().width)) <= 1);
  assert.equal(await orb.page.$eval('#show-text', (b) => b.getAttribute('aria-pressed')), 'false');
  await orb.context.close();
});

test('"Copy text" puts the 25 rows on the clipboard, through the browser\'s copy command where the page may not write it', async () => {
  const context = await web.chromium.browser.createBrowserContext();
  await context.overridePermissions(new URL(web.served.url).origin,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const orb = await openPage(web.chromium.browser, web.served.url, context);
  const expected = (await orb.rows()).map((row) => row.trimEnd()).join('\n') + '\n';
  assert.ok(expected.startsWith(kBar.trimEnd() + ' ') && expected.includes(kTitle));
  for (const refused of [false, true]) {
    await orb.page.evaluate(async (refused) => {
      window.orbReadClipboard = window.orbReadClipboard || navigator.clipboard.readText.bind(navigator.clipboard);
      window.orbWriteClipboard = window.orbWriteClipboard || navigator.clipboard.writeText.bind(navigator.clipboard);
      await window.orbWriteClipboard('nothing yet');
      navigator.clipboard.writeText = refused ? () => Promise.reject(new DOMException('refused', 'NotAllowedError'))
        : window.orbWriteClipboard;
    }, refused);
    await orb.page.click('#copy-text');
    let copied = '';
    for (let i = 0; i < 100 && !copied.includes(kTitle); ++i) {
      copied = await orb.page.evaluate(() => window.orbReadClipboard());
      await sleep(20);
    }
    assert.equal(copied, expected, refused ? 'the copy command' : 'the clipboard');
    assert.equal(await orb.status(), 'The screen\'s text is on the clipboard.');
    assert.equal(await orb.page.evaluate(() => document.activeElement.id), 'screen');
  }
  // With the copy command refused as well, the text is shown and selected for Ctrl+C.
  await orb.page.evaluate(() => { document.execCommand = () => false; });
  await orb.page.click('#copy-text');
  assert.equal(await orb.status(), 'The browser keeps the clipboard closed: the text is selected, Ctrl+C copies it.');
  assert.equal(await orb.page.evaluate(() => getSelection().toString().split('\n').slice(0, 25).map((r) => r.trimEnd()).join('\n') + '\n'),
    expected);
  assert.equal(await orb.page.$eval('#show-text', (b) => b.getAttribute('aria-pressed')), 'true');
  // Enter after the click is the calculator's.
  await orb.press('Enter');
  await orb.waitFor((r) => r[0].includes('Parameters  Daylight'), 'the Edit bar');
  await context.close();
});

test('a menu move marks the next item and shows its line', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  await orb.press('ArrowRight');
  let rows = await orb.waitFor((r) => r[1].includes('General calculation'), 'the Run item marked');
  assert.equal(rows[1].trimEnd(), '  General calculation, TEXT output');
  await orb.press('ArrowLeft', 'ArrowLeft');
  // Round the bar, wrapping at its start: Quit's line.
  rows = await orb.waitFor((r) => r[1].includes('QUIT'), 'Quit marked');
  assert.equal(rows[1].trimEnd(), '  QUIT this program');
  await orb.context.close();
});

test("report d's first page holds the rows the batch report prints", async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  await orb.press('r', 'Enter');
  await orb.waitFor((r) => r.some((row) => row.includes('d. Solar (Surface) Angles')), 'the Run menu');
  await orb.press('d', 'Enter');
  const rows = await orb.waitFor((r) => r.some((row) => row.includes('Press Enter to continue')),
    "report d's first page");
  const batch = execFileSync(join(nativeBin, 'orbexe'),
    ['--report', 'd', '--param-file', delivered], { encoding: 'utf8' }).split('\n');
  const top = rows.findIndex((row) => row.includes('╒'));
  const bottom = rows.findIndex((row) => row.includes('╘'));
  assert.ok(top >= 0 && bottom > top + 5, rows.join('\n'));
  const left = [...rows[top]].indexOf('╒');
  const right = [...rows[top]].lastIndexOf('╕');
  const box = rows.slice(top, bottom + 1).map((row) => [...row].slice(left, right + 1).join(''));
  for (const line of box) assert.ok(batch.some((b) => b.trim() === line), `not in the batch report: ${line}`);
  assert.ok(box.some((line) => line.includes('Sun Rise at   <  4: 32>')));
  await orb.context.close();
});

// The canvas's own pixels (its adapter size, not the enlarged view) against a PNG file: the
// count of pixels whose colour differs, or a message when the sizes differ. With doctored,
// also the counts against two copies of the PNG with a fault the comparison must see: one
// colour of the palette a step off (the colour of the pixel at the canvas's (x, y)), and one
// glyph row of the cell at that pixel with its ink and background swapped.
async function canvasAgainst(orb, png, doctored = null) {
  return orb.page.evaluate(async (pngBase64, doctored) => {
    const canvas = document.getElementById('screen');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const image = new Image();
    image.src = 'data:image/png;base64,' + pngBase64;
    await image.decode();
    const expected = new OffscreenCanvas(image.width, image.height).getContext('2d');
    expected.drawImage(image, 0, 0);
    const want = expected.getImageData(0, 0, image.width, image.height).data;
    if (image.width !== canvas.width || image.height !== canvas.height)
      return { differing: `size ${canvas.width} x ${canvas.height}, headless ${image.width} x ${image.height}` };
    const count = (other) => {
      let differing = 0;
      for (let i = 0; i < other.length; i += 4)
        if (other[i] !== shown[i] || other[i + 1] !== shown[i + 1] || other[i + 2] !== shown[i + 2]) ++differing;
      return differing;
    };
    const result = { differing: count(want) };
    if (!doctored) return result;
    const at = (x, y) => (y * image.width + x) * 4;
    const same = (a, b) => want[a] === want[b] && want[a + 1] === want[b + 1] && want[a + 2] === want[b + 2];
    const colour = at(doctored.x, doctored.y);
    const palette = new Uint8ClampedArray(want);
    for (let i = 0; i < want.length; i += 4) if (same(i, colour)) palette[i] ^= 1;
    // The first line of the cell's glyph with two colours in it, its two colours swapped.
    const glyph = new Uint8ClampedArray(want);
    const left = doctored.x - (doctored.x % 8), top = doctored.y - (doctored.y % 14);
    for (let y = top; y < top + 14; ++y) {
      let other = -1;
      for (let x = left; x < left + 8 && other < 0; ++x) if (!same(at(x, y), at(left, y))) other = at(x, y);
      if (other < 0) continue;
      const first = at(left, y);
      for (let x = left; x < left + 8; ++x)
        for (let c = 0; c < 3; ++c) glyph[at(x, y) + c] = want[same(at(x, y), first) ? other + c : first + c];
      break;
    }
    result.paletteOff = count(palette);
    result.glyphRowOff = count(glyph);
    return result;
  }, readFileSync(png).toString('base64'), doctored);
}

for (const adapter of ['colour', 'mono']) {
  test(`the title screen and bar are drawn pixel for pixel as the headless machine draws them (${adapter})`, async () => {
    const orb = await openPage(web.chromium.browser, `${web.served.url}?adapter=${adapter}`);
    const rows = await orb.waitFor((r) => r[0].startsWith(kBar) && r[4].includes(kTitle), 'the title screen');
    // The bar's date is the browser's; the headless machine's clock is set to it.
    const date = [...rows[0]].slice(68, 78).join('');
    assert.match(date, /^\d\d-\d\d-\d{4}$/);
    const png = join(scratch, `title_${adapter}.png`);
    const native = execFileSync(join(nativeBin, 'orb_title_screen_png'), [delivered, date, png],
      { encoding: 'utf8', env: { ...process.env, ORB_ADAPTER: adapter } }).split('\n').slice(0, 25);
    assert.deepEqual(rows, native);
    // The marked "Edit" of the bar: its E's cell.
    const { differing, paletteOff, glyphRowOff } = await canvasAgainst(orb, png, { x: 2 * 8, y: 0 });
    assert.equal(differing, 0);
    assert.ok(paletteOff > 0 && glyphRowOff > 0, `doctored copies pass: ${paletteOff}, ${glyphRowOff}`);
    await orb.context.close();
  });
}

for (const adapter of ['colour', 'mono']) {
  test(`graph a is drawn pixel for pixel as the headless front end draws it (${adapter})`, async () => {
    const png = join(scratch, `graph_a_${adapter}.png`);
    execFileSync(join(nativeBin, 'orbgraph'), ['--graph', 'a', '--png', png, '--param-file', delivered],
      { env: { ...process.env, ORB_ADAPTER: adapter } });
    const orb = await openPage(web.chromium.browser, `${web.served.url}?adapter=${adapter}`);
    await orb.press('g', 'Enter');
    await orb.waitFor((r) => r.some((row) => row.includes('a. Sun Path Diagram')), 'the graphs menu');
    await orb.press('a', 'Enter');
    await orb.waitFor((r) => r.some((row) => row.includes('Press Any key to Continue')), 'graph a');
    assert.equal(await orb.page.$eval('#save-picture', (b) => b.disabled), false);
    const { differing } = await canvasAgainst(orb, png);
    assert.equal(differing, 0);
    // "Save picture" offers that canvas as a PNG file named after the graph.
    const picture = await orb.download('#save-picture');
    assert.equal(picture.name, 'graph_a.png');
    assert.equal(Buffer.from(picture.base64, 'base64').subarray(1, 4).toString(), 'PNG');
    // A key brings the graphs menu back, and Q the calculator with its bar.
    await orb.press('Enter');
    await orb.waitFor((r) => r.some((row) => row.includes('Q. Back TO main menu')), 'the graphs menu');
    await orb.press('q', 'Enter');
    await orb.waitFor((r) => r[0].startsWith(kBar) && r[4].includes(kTitle), 'the calculator');
    await orb.context.close();
  });
}

test('the manual opens over the calculator, and the calculator is back as it was', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  const before = await orb.rows();
  await orb.press('h', 'Enter');
  await orb.waitFor((r) => r.some((row) => row.includes('Getting Started')), 'the topic list');
  await orb.press('Escape');
  const rows = await orb.waitFor((r) => !r.some((row) => row.includes('Getting Started')), 'the viewer ended');
  assert.deepEqual(rows.slice(2), before.slice(2));
  await orb.context.close();
});

test('a page of the manual prints into a text file to download', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  await orb.press('h', 'Enter');
  await orb.waitFor((r) => r.some((row) => row.includes('Getting Started')), 'the topic list');
  await orb.press('Enter');
  await orb.waitFor((r) => r.some((row) => row.includes('About ORB')), 'the first chapter');
  await orb.press('Enter');
  await orb.waitFor((r) => !r.some((row) => row.includes('A.2.  Starting')), 'the first page');
  await orb.press('p');
  await orb.waitFor((r) => r.some((row) => row.includes('Ready printer and press a key')), 'the print prompt');
  await orb.press('Enter');
  const printed = await (async () => {
    for (let i = 0; i < 100; ++i) {
      const text = await orb.page.evaluate(() => Module.orbPrintOut);
      if (text) return text;
      await sleep(50);
    }
    return null;
  })();
  assert.ok(printed, 'nothing printed; the screen:\n' + (await orb.rows()).join('\n'));
  assert.ok(printed.includes('\r\n') && printed.endsWith('\f'));
  assert.match(await orb.status(), /^Printed \d+ pages?: "Download print-out" saves them\.$/);
  const file = await orb.download('#download-print');
  assert.equal(file.name, 'orb-print.txt');
  assert.equal(Buffer.from(file.base64, 'base64').toString('utf8'), printed);
  await orb.context.close();
});

test('VESPER runs in the page: item 8 opens it, Q leaves it, and the calculator comes back in text mode', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  await orb.press('p', 'Enter');
  await orb.waitFor((r) => r[0].includes('VESPER: the sky') && r[24].includes('QQuit'), "VESPER's sky");
  await orb.press('q');
  // The screen cleared and in text mode again: the bar over the title screen, nothing of VESPER's.
  const back = await orb.waitFor((r) => r[0].startsWith(kBar) && r[4].includes(kTitle), 'the calculator');
  assert.equal(back[1].trimEnd(), '  run VESPERAL program');
  assert.ok(!back.some((r) => r.includes('VESPER: the sky') || r.includes('QQuit')), back.join('\n'));
  assert.deepEqual(orb.problems, []);
  await orb.context.close();
});

test('the DOS gateway, which the page does not hold, says so and goes back', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  await orb.press('d', 'Enter', 'b', 'Enter');
  await orb.waitFor((r) => r[1].includes('The DOS command line does not run in the browser.'), 'the message');
  await orb.press('x');
  await orb.waitFor((r) => r[0].startsWith('  Edit  Run  Code  Help │Dos│'), 'back to the Dos menu');
  await orb.context.close();
});

test('Quit ends the calculator, and a key starts it again', async () => {
  const orb = await openPage(web.chromium.browser, web.served.url);
  await orb.press('q', 'Enter');
  await orb.waitFor((r) => r[1].includes('ORB has ended. Press a key to start it again.'), 'the end');
  await orb.press('x');
  await orb.waitFor((r) => r[0].startsWith(kBar) && r[4].includes(kTitle), 'the calculator again');
  await orb.context.close();
});

// The latitude the parameters form shows; the form stays open.
async function shownLatitude(orb) {
  await orb.press('e', 'Enter');
  await orb.waitFor((r) => r[0].includes('Parameters  Daylight'), 'the Edit bar');
  await orb.press('p', 'Enter');
  const rows = await orb.waitFor((r) => r.some((row) => row.includes('1.  Latitude, in degree')), 'the form');
  return rows.find((row) => row.includes('1.  Latitude')).match(/degree\s+(\S+)/)[1];
}

const storedParameters = (orb) =>
  orb.page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/orb/orb.dft')));

test('orb.dft starts as delivered, and a saved change is there after a reload', async () => {
  const context = await web.chromium.browser.createBrowserContext();
  let orb = await openPage(web.chromium.browser, web.served.url, context);
  assert.equal(await storedParameters(orb), readFileSync(delivered, 'utf8'));
  await setLatitude(orb, '33.5');
  assert.match(await storedParameters(orb), /^ 33\.5 \r\n/);
  // The browser's storage is written after the save: wait for the write under way (or one of
  // its own) to end.
  await orb.page.evaluate(() => new Promise((stored) => Module.orbStore(stored)));
  await orb.page.close();
  orb = await openPage(web.chromium.browser, web.served.url, context);
  assert.match(await storedParameters(orb), /^ 33\.5 \r\n/);
  assert.equal(await shownLatitude(orb), '33.5');
  // "Download orb.dft" gives the stored file as it is.
  const file = await orb.download('#download-parameters');
  assert.equal(file.name, 'orb.dft');
  assert.equal(Buffer.from(file.base64, 'base64').toString('latin1'), await storedParameters(orb));
  await context.close();
});

test('a loaded orb.dft is checked by the programs\' reader: a short one is refused with its message', async () => {
  const context = await web.chromium.browser.createBrowserContext();
  const orb = await openPage(web.chromium.browser, web.served.url, context);
  const before = await storedParameters(orb);
  const short = join(scratch, 'short.dft');
  writeFileSync(short, '40.5\r\n74.5\r\n');
  await (await orb.page.$('#load-parameters')).uploadFile(short);
  for (let i = 0; i < 100 && !(await orb.status()); ++i) await sleep(50);
  assert.equal(await orb.status(), 'The file was not loaded: Input past end of file (short.dft)');
  assert.equal(await storedParameters(orb), before);

  // A whole one is taken, and the calculator starts again on it.
  const good = join(scratch, 'good.dft');
  const text = readFileSync(delivered, 'utf8').replace(/^ 40\.5 /, ' 12.25 ');
  assert.notEqual(text, readFileSync(delivered, 'utf8'));
  writeFileSync(good, text);
  const reloaded = orb.page.waitForNavigation();
  await (await orb.page.$('#load-parameters')).uploadFile(good);
  await reloaded;
  await orb.waitFor((r) => r[0].startsWith(kBar), 'the calculator started again');
  assert.equal(await shownLatitude(orb), '12.25');
  await context.close();
});
