// The page's half of the web front end (web_front_end.cpp holds the other): the queue of key
// events and loaded files the programs take, the canvas and its text copy, and the downloads.
// Linked in front of the programs (--pre-js), after page_storage.js, which keeps the working
// folder in the browser's storage.
(function () {
  'use strict';
  const kWorkingFolder = '/orb';
  // No parameter file is larger (platform/web/upload_limit.h holds the program's same bound).
  const kLargestParameterFile = 64 * 1024;
  const events = [];
  let wake = null;

  function $(id) { return document.getElementById(id); }
  function say(text) { $('status').textContent = text; }
  // Nothing reaches the programs unless they run in this tab (page_storage.js).
  function push(event) {
    if (!Module.orbRunning()) return;
    events.push(event);
    if (wake) { const w = wake; wake = null; w(); }
  }

  Module.orbTakeEvent = () => (events.length ? events.shift() : null);
  Module.orbWaitForEvent = (timeoutMs) => new Promise((go) => {
    // Programs stopped for good (page_storage.js) wait for ever where they are.
    const resolve = () => { if (Module.orbRunning()) go(); };
    if (events.length) { resolve(); return; }
    let timer = null;
    wake = () => { if (timer !== null) clearTimeout(timer); resolve(); };
    if (timeoutMs >= 0) timer = setTimeout(() => { wake = null; resolve(); }, timeoutMs);
  });

  // What the benchmarks read: when each picture was drawn, and how long after a key.
  const timing = { draws: [], keyToDraw: [], pendingKey: null };
  Module.orbTiming = timing;

  let graphicsLabel = null;
  Module.orbDraw = (pixels, width, height, text, graphics, label) => {
    const canvas = $('screen');
    // screen_fit.js sizes the picture again for the new adapter.
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const image = new ImageData(new Uint8ClampedArray(pixels), width, height);
    canvas.getContext('2d').putImageData(image, 0, 0);
    if (text !== null) $('screen-text').textContent = text;
    graphicsLabel = graphics ? label : null;
    $('save-picture').disabled = !graphics;
    const now = performance.now();
    timing.draws.push(now);
    if (timing.pendingKey !== null) {
      timing.keyToDraw.push(now - timing.pendingKey);
      timing.pendingKey = null;
    }
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    // The programs' settings that make sense on a page come from its address.
    const adapter = new URLSearchParams(location.search).get('adapter');
    if (adapter) ENV.ORB_ADAPTER = adapter;
    // The text viewer of "List any text file" is the lister, which the page says it lacks.
    ENV.PAGER = 'list';
  });

  function download(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  Module.orbDownloadParameters = () => {
    let bytes;
    try {
      bytes = FS.readFile(kWorkingFolder + '/orb.dft');
    } catch {
      say('orb.dft is with the tab that runs ORB.');
      return;
    }
    download('orb.dft', new Blob([bytes], { type: 'text/plain' }));
  };
  Module.orbUploadResult = (taken, message) => {
    say(message);
    // The calculator holds the parameters it read at its start: it starts again on the new file.
    if (taken) Module.orbRestartOnParameters();
  };
  Module.orbPicture = () => new Promise((resolve) => $('screen').toBlob(resolve, 'image/png'));
  Module.orbSavePicture = async () => {
    if (graphicsLabel === null) return;
    download(graphicsLabel + '.png', await Module.orbPicture());
  };
  Module.orbPrintOut = null;
  Module.orbPrintJob = (text) => {
    Module.orbPrintOut = text;
    $('download-print').disabled = false;
    const pages = text.split('\f').length - 1;
    say('Printed ' + pages + (pages === 1 ? ' page' : ' pages') + ': "Download print-out" saves them.');
  };
  Module.orbDownloadPrintOut = () => {
    if (Module.orbPrintOut !== null)
      download('orb-print.txt', new Blob([Module.orbPrintOut], { type: 'text/plain' }));
  };

  // The rows on show without their trailing blanks, onto the clipboard. Where the page may not
  // write it (no secure context, or refused), the browser's own copy command takes them; where
  // even that fails, they are shown and selected for Ctrl+C.
  function screenText() {
    return $('screen-text').textContent.split('\n').slice(0, 25)
      .map((row) => row.trimEnd()).join('\n') + '\n';
  }
  function copyByCommand(text) {
    const area = document.createElement('textarea');
    area.value = text;
    area.style.position = 'fixed';
    area.style.left = '-10000px';
    document.body.appendChild(area);
    area.select();
    let copied = false;
    try { copied = document.execCommand('copy'); } catch { copied = false; }
    area.remove();
    return copied;
  }
  function showText(shown) {
    $('screen-text').classList.toggle('shown', shown);
    $('show-text').setAttribute('aria-pressed', String(shown));
    $('show-text').textContent = shown ? 'Hide text' : 'Show text';
  }
  Module.orbCopyText = async () => {
    const text = screenText();
    try {
      await navigator.clipboard.writeText(text);
      say('The screen\'s text is on the clipboard.');
      return;
    } catch {}
    if (copyByCommand(text)) {
      say('The screen\'s text is on the clipboard.');
      return;
    }
    showText(true);
    getSelection().selectAllChildren($('screen-text'));
    say('The browser keeps the clipboard closed: the text is selected, Ctrl+C copies it.');
  };

  // A key for the programs, as KeyboardEvent.key names it (also from the touch key bar).
  Module.orbPushKey = (key, ctrl = false, alt = false, shift = false) => {
    timing.pendingKey = performance.now();
    push('k' + (ctrl ? 1 : 0) + (alt ? 1 : 0) + (shift ? 1 : 0) + key);
  };

  // A click or tap on the canvas's pixel (x, y), in the adapter's pixels (page_pointer.js).
  Module.orbPushPoint = (x, y) => push('p' + x + ',' + y);

  // The keys the programs read go to them; every other key stays the browser's: Tab, the
  // function keys, and Ctrl and Alt but for the few the manual reads (the key guide of
  // index.html lists them), so find, print, reload and the rest work as anywhere. Where the
  // focus is on one of the page's own controls, Enter and the space bar are the control's.
  const kBrowserKeys = new Set(['Tab', 'Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock',
    'ContextMenu', 'Unidentified', 'Dead', 'Process']);
  const kCtrlKeys = new Set(['j', 'z', 'w', 'PageUp', 'PageDown', 'ArrowLeft', 'ArrowRight']);
  const kAltKeys = new Set(['w', 'PageUp', 'PageDown']);
  function forThePrograms(e) {
    if (kBrowserKeys.has(e.key) || /^F\d+$/.test(e.key) || e.metaKey) return false;
    const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    if (e.ctrlKey && e.altKey) return false;
    if (e.ctrlKey) return !e.shiftKey && kCtrlKeys.has(key);
    if (e.altKey) return !e.shiftKey && kAltKeys.has(key);
    return true;
  }
  document.addEventListener('keydown', (e) => {
    const control = e.target && ['INPUT', 'BUTTON', 'SELECT'].includes(e.target.tagName);
    if (control && (e.key === 'Enter' || e.key === ' ')) return;
    if (!forThePrograms(e)) return;
    e.preventDefault();
    Module.orbPushKey(e.key, e.ctrlKey, e.altKey, e.shiftKey);
  });

  // After a click on one of the page's buttons the keys go back to the programs.
  const backToScreen = () => $('screen').focus();

  window.addEventListener('DOMContentLoaded', () => {
    $('download-parameters').addEventListener('click', () => { Module.orbDownloadParameters(); backToScreen(); });
    $('save-picture').addEventListener('click', () => { Module.orbSavePicture(); backToScreen(); });
    $('download-print').addEventListener('click', () => { Module.orbDownloadPrintOut(); backToScreen(); });
    $('show-text').addEventListener('click', () => {
      showText(!$('screen-text').classList.contains('shown'));
      backToScreen();
    });
    $('copy-text').addEventListener('click', async () => { await Module.orbCopyText(); backToScreen(); });
    // The file input stays hidden; its button is one of the page's, reached by Tab.
    $('load-button').addEventListener('click', () => $('load-parameters').click());
    $('load-parameters').addEventListener('change', async (e) => {
      const file = e.target.files[0];
      e.target.value = '';
      backToScreen();
      if (!file) return;
      if (!Module.orbRunning()) {
        say('The file was not loaded: ORB runs in another tab.');
        return;
      }
      if (file.size > kLargestParameterFile) {
        say('The file was not loaded: ' + file.name + ' is larger than 64 KB, which no parameter file is.');
        return;
      }
      // Under its own name, which the reader's messages give.
      FS.mkdirTree('/upload');
      const path = '/upload/' + file.name.replace(/[\/]/g, '_');
      FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
      push('u' + path);
    });
  });
})();
