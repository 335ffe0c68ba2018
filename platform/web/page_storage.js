// The page's storage: the working folder /orb kept in the browser (IndexedDB), read in before
// the programs start and written back after each change; one tab of the browser at a time
// holds the calculator, so that no tab overwrites what another saved; and plain words where
// the page cannot keep the parameters or cannot run at all. Linked in front of the programs
// (--pre-js) before orb_page.js, which asks Module.orbRunning() before it hands the programs a
// key and calls Module.orbStore() to keep the folder.
(function () {
  'use strict';
  const kFolder = '/orb';
  // The name of the claim on the calculator: the Web Lock, and the tabs' channel.
  const kClaim = 'orb-calculator';
  // Set by a tab that stopped and is asked to take ORB back: it reloads, and takes it at once.
  const kTakeBack = 'orb-take-back';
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
  const kElsewhere = 'ORB is open in another tab, and runs in one tab at a time.';
  const kWaiting = 'The other tab is saving its parameters\u2026';
  const kGivenUp = 'ORB is now used in another tab: the parameters were saved first, and this ' +
    'tab has stopped.';
  const kGivenUpUnsaved = 'ORB is now used in another tab: this tab has stopped, and its last ' +
    'change of the parameters could not be saved.';
  const kUseHere = 'Use ORB here';
  const kFault = 'ORB stopped on a fault it cannot go on from. Reloading the page starts it ' +
    'again, with the parameters saved before.';
  const kNotLoaded = 'ORB could not load its program from the server. Reloading the page tries ' +
    'again; if it still fails, the copy of ORB on the server is not complete.';

  // The page's buttons that act on the programs or their files.
  const kProgramButtons = ['download-parameters', 'load-button', 'load-parameters', 'save-picture',
    'download-print', 'show-text', 'copy-text'];

  function $(id) { return document.getElementById(id); }

  // The one notice, a line of the page's bar (the room the screen is fitted to leaves the bar
  // whole), with a button where it offers one. A fault's stays: what comes after it is moot.
  let faulted = false;
  function notice(text, button = null) {
    if (faulted) return;
    let box = $('page-notice');
    if (!box) {
      box = document.createElement('p');
      box.id = 'page-notice';
      box.setAttribute('role', 'status');
      box.style.cssText = 'flex: 1 1 100%; margin: 4px 0; color: #ddd;';
      $('bar').insertBefore(box, $('key-guide'));
    }
    box.textContent = text;
    box.hidden = false;
    if (button) {
      const take = document.createElement('button');
      take.id = 'take-over';
      take.textContent = button.label;
      take.style.marginLeft = '0.5em';
      take.addEventListener('click', button.action, { once: true });
      // Not focused: a key meant for the screen must not take ORB from the other tab.
      box.append(' ', take);
    }
  }
  function clearNotice() {
    const box = $('page-notice');
    if (box && !faulted) { box.hidden = true; box.textContent = ''; }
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
    // Nothing these buttons do can work without the programs.
    for (const id of kProgramButtons) $(id).disabled = true;
    return;
  }

  let kept = false;    // the folder is in IndexedDB
  let running = false; // the programs take keys and their changes are kept
  Module.orbRunning = () => running;
  // Whatever stops the programs on a fault says so in plain words; the runtime's own message
  // goes to the console only.
  // Before its program has loaded (a server without orb.wasm, a network that dropped it) the
  // runtime gives up the same way: that is said as what it is.
  let loaded = false;
  Module.onAbort = () => {
    running = false;
    notice(loaded ? kFault : kNotLoaded);
    if (!loaded) $('status').textContent = '';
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

  // One tab at a time holds the calculator: it keeps the claim while its programs run, and
  // gives it up, after saving, when another tab asks. The claim is a Web Lock; where the page
  // has none (served over plain http from another machine), the tabs settle it among
  // themselves on their channel.
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(kClaim) : null;
  let asked = false; // another tab asked for the calculator since this one got it
  let letGo = null;  // gives the claim up, while this tab holds it and its programs run

  // With the claim: the folder is read in and the programs start.
  function held(release) {
    asked = false;
    clearNotice();
    start(() => {
      letGo = release;
      if (asked) giveUp();
    });
  }
  function giveUp() {
    const release = letGo;
    letGo = null;
    running = false;
    store((saved) => {
      release();
      notice(saved ? kGivenUp : kGivenUpUnsaved, { label: kUseHere, action: takeBack });
    });
  }
  function takeBack() {
    // The programs here hold the parameters they read at their start: they start again.
    sessionValue(kTakeBack, '1');
    location.reload();
  }

  const lockClaim = {
    tryHold(elsewhere) {
      navigator.locks.request(kClaim, { ifAvailable: true }, (lock) => {
        if (!lock) { elsewhere(); return undefined; }
        return new Promise(held);
      });
    },
    takeOver() {
      navigator.locks.request(kClaim, () => new Promise(held));
      channel.postMessage({ type: 'give-up' });
    },
    heard() {},
  };
  // Without Web Locks: a tab asks who holds the calculator and waits a moment for an answer,
  // and one taking it over waits for the holder's word that it let go (or, when none comes,
  // a while); of two tabs that claimed it at once the later claim gives way.
  const kAnswerMs = 250, kGivenMs = 2000;
  let claimedAt = null, answered = false, given = null;
  const channelClaim = {
    claim() {
      claimedAt = Date.now() + Math.random();
      channel.postMessage({ type: 'held', at: claimedAt });
      held(() => {
        claimedAt = null;
        channel.postMessage({ type: 'given' });
      });
    },
    tryHold(elsewhere) {
      answered = false;
      channel.postMessage({ type: 'who' });
      setTimeout(() => (answered ? elsewhere() : channelClaim.claim()), kAnswerMs);
    },
    takeOver() {
      const timer = setTimeout(() => given(), kGivenMs);
      given = () => { clearTimeout(timer); given = null; channelClaim.claim(); };
      channel.postMessage({ type: 'give-up' });
    },
    heard(message) {
      if (message.type === 'given') {
        if (given) given();
        return;
      }
      if (message.type === 'who' && claimedAt !== null)
        channel.postMessage({ type: 'held', at: claimedAt });
      if (message.type !== 'held') return;
      if (claimedAt === null) answered = true;
      else if (message.at < claimedAt) tabAsked(); // the earlier claim holds
      else channel.postMessage({ type: 'held', at: claimedAt }); // and tells the later one
    },
  };
  const claim = navigator.locks ? lockClaim : channelClaim;
  function tabAsked() {
    asked = true;
    if (letGo) giveUp();
  }
  if (channel) {
    channel.onmessage = ({ data }) => (data.type === 'give-up' ? tabAsked() : claim.heard(data));
  }

  function takeOver() {
    notice(kWaiting);
    claim.takeOver();
  }
  function holdCalculator() {
    if (!channel) { start(() => {}); return; }
    const takingBack = sessionValue(kTakeBack) === '1';
    if (takingBack) sessionValue(kTakeBack, null);
    claim.tryHold(() => {
      $('status').textContent = '';
      if (takingBack) takeOver();
      else notice(kElsewhere, { label: kUseHere, action: takeOver });
    });
  }

  // Tried while the program's file loads.
  const storageOpensNow = storageOpens();
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    loaded = true;  // the runtime runs preRun once the program has loaded
    FS.mkdir(kFolder);
    addRunDependency('orb-storage');
    storageOpensNow.then((opens) => {
      kept = opens;
      if (!kept) {
        notice(kNotKept);
        start(() => {});
        return;
      }
      FS.mount(IDBFS, {}, kFolder);
      holdCalculator();
    });
  });
})();
