// The page's storage: the working folder /orb kept in the browser (IndexedDB), read in before
// the programs start and written back after each change, and plain words where the page
// cannot keep the parameters or cannot run at all. Linked in front of the programs (--pre-js)
// before orb_page.js, which asks Module.orbRunning() before it hands the programs a key and
// calls Module.orbStore() to keep the folder.
(function () {
  'use strict';
  const kFolder = '/orb';
  // A loaded orb.dft carried over the reload that starts the calculator on it, where the
  // browser keeps no storage.
  const kCarried = 'orb-loaded-parameters';

  const kServe = 'This page must be served, not opened as a file: the browser does not run ' +
    'ORB from a file on disk. In the ORB folder, run scripts/serve-web.sh and open the address ' +
    'it prints.';
  const kNotKept = 'This browser keeps no storage for the page: the parameters will not be ' +
    'kept after it closes (Download orb.dft saves them).';
  const kNotSaved = 'The browser did not keep the last change of the parameters (Download ' +
    'orb.dft saves them).';
  const kCannotRestart = 'orb.dft was read, but this browser keeps nothing for the page over ' +
    'a reload, so ORB cannot start again on it (Download orb.dft saves it).';
  const kFault = 'ORB stopped on a fault it cannot go on from. Reloading the page starts it ' +
    'again, with the parameters saved before.';

  function $(id) { return document.getElementById(id); }

  // The one notice above the screen. A fault's stays: what comes after it is moot.
  let faulted = false;
  function notice(text) {
    if (faulted) return;
    let box = $('page-notice');
    if (!box) {
      box = document.createElement('p');
      box.id = 'page-notice';
      box.setAttribute('role', 'status');
      box.style.cssText = 'margin: 8px; color: #ddd; max-width: 60em;';
      const display = $('display');
      display.parentNode.insertBefore(box, display);
    }
    box.textContent = text;
    box.hidden = false;
  }
  function sessionValue(name, value) {
    try {
      if (value === undefined) return sessionStorage.getItem(name);
      if (value === null) sessionStorage.removeItem(name);
      else sessionStorage.setItem(name, value);
      return true;
    } catch {
      return null;
    }
  }

  // Opened from disk the browser fetches nothing beside the page: say so and load no further.
  if (location.protocol === 'file:') {
    Module.instantiateWasm = () => ({});
    Module.orbRunning = () => false;
    notice(kServe);
    $('status').textContent = '';
    return;
  }

  let kept = false;    // the folder is in IndexedDB
  let running = false; // the programs take keys and their changes are kept
  Module.orbRunning = () => running;
  // Whatever stops the programs on a fault says so in plain words; the runtime's own message
  // goes to the console only.
  Module.onAbort = () => {
    running = false;
    notice(kFault);
    faulted = true;
  };

  // Whether IndexedDB opens at all: missing, refused at once, or failing later all mean none.
  function storageOpens() {
    return new Promise((resolve) => {
      let request;
      try {
        if (typeof indexedDB === 'undefined' || !indexedDB) { resolve(false); return; }
        request = indexedDB.open(kFolder);
      } catch {
        resolve(false);
        return;
      }
      request.onsuccess = () => { request.result.close(); resolve(true); };
      request.onerror = (event) => { event.preventDefault(); resolve(false); };
    });
  }

  let storing = false, storeAgain = false, afterStore = [];
  function store(then) {
    if (then) afterStore.push(then);
    if (storing) { storeAgain = true; return; }
    const done = (saved) => {
      const waiting = afterStore;
      afterStore = [];
      waiting.forEach((f) => f(saved));
    };
    if (!kept) { done(false); return; }
    storing = true;
    FS.syncfs(false, (error) => {
      storing = false;
      if (error && running) notice(kNotSaved);
      if (storeAgain) { storeAgain = false; store(); return; }
      done(!error);
    });
  }
  // Writes the folder back to the browser's storage, then calls then(); nothing is written
  // once this tab has stopped.
  Module.orbStore = (then) => {
    if (running) store(then);
  };
  // After a loaded orb.dft was taken: the page starts again on it. Without storage it is
  // carried over the reload in the tab's session, where the browser keeps even that.
  Module.orbRestartOnParameters = () => {
    if (!running) return;
    if (!kept && sessionValue(kCarried, latin1(FS.readFile(kFolder + '/orb.dft'))) !== true) {
      $('status').textContent = kCannotRestart;
      return;
    }
    store(() => location.reload());
  };
  function latin1(bytes) {
    let text = '';
    for (const b of bytes) text += String.fromCharCode(b);
    return text;
  }

  // The programs start once the folder is read in.
  function start(then) {
    const go = () => {
      running = true;
      $('status').textContent = '';
      removeRunDependency('orb-storage');
      then();
    };
    if (!kept) {
      const carried = sessionValue(kCarried);
      if (carried) {
        sessionValue(kCarried, null);
        FS.writeFile(kFolder + '/orb.dft', Uint8Array.from(carried, (c) => c.charCodeAt(0)));
      }
      go();
      return;
    }
    FS.syncfs(true, (error) => {
      if (error) {
        // Read nothing: the programs run on the delivered files, in memory.
        FS.unmount(kFolder);
        kept = false;
        notice(kNotKept);
      }
      go();
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir(kFolder);
    addRunDependency('orb-storage');
    storageOpens().then((opens) => {
      kept = opens;
      if (!kept) {
        notice(kNotKept);
        start(() => {});
        return;
      }
      FS.mount(IDBFS, {}, kFolder);
      start(() => {});
    });
  });
})();
