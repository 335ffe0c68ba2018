// The key bar of a touch screen: the keys the programs need that a phone or tablet lacks, and
// "abc", a real text input under the finger that brings up the device's own keyboard; what is
// typed there goes to the programs as keys. The bar shows on a touch screen and after any
// touch, and goes away at the first key of a hardware keyboard.
(function () {
  'use strict';
  const keys = document.getElementById('keys');
  const typing = document.getElementById('type-keys');
  const root = document.documentElement;

  function pushKey(key) {
    if (Module.orbPushKey) Module.orbPushKey(key);
  }
  function showBar(shown) {
    root.classList.toggle('keys-on', shown);
    root.classList.toggle('keys-off', !shown);
  }
  window.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'touch' || e.pointerType === 'pen') showBar(true);
  }, true);
  window.addEventListener('keydown', (e) => {
    if (e.target !== typing) showBar(false);
  }, true);

  for (const button of keys.querySelectorAll('button[data-key]')) {
    // The focus stays where it was: on the screen, or in "abc" with the device's keyboard up.
    button.addEventListener('mousedown', (e) => e.preventDefault());
    button.addEventListener('click', () => pushKey(button.dataset.key));
  }

  // The input holds one blank that stands for nothing, so that the device's Backspace has a
  // character to take back. A change of its text is the keys that made it: a Backspace for
  // each character gone, then the characters added (a word the keyboard completes or
  // corrects is a few of each).
  const kHeld = ' ';
  let held = kHeld;
  let composing = false;
  function clear() {
    typing.value = held = kHeld;
    typing.setSelectionRange(kHeld.length, kHeld.length);
  }
  typing.addEventListener('focus', clear);
  typing.addEventListener('compositionstart', () => { composing = true; });
  // The word is the input's until the composition ends; a browser may send its last input
  // event after the end, so the input is cleared only once that has been taken.
  typing.addEventListener('compositionend', () => {
    composing = false;
    setTimeout(() => { if (!composing) clear(); });
  });
  typing.addEventListener('input', () => {
    const now = typing.value;
    let same = 0;
    while (same < held.length && same < now.length && held[same] === now[same]) ++same;
    for (let k = same; k < held.length; ++k) pushKey('Backspace');
    for (const c of now.slice(same)) pushKey(c);
    held = now;
    if (!composing) clear();
  });
  // Keys with a name (Enter, the arrows, Backspace on most keyboards) go as they are; a
  // character waits for its input event, which every keyboard sends; keys with Ctrl or Alt
  // are the page's as on the screen.
  const kBrowsers = new Set(['Tab', 'Unidentified', 'Process', 'Dead', 'Shift', 'Control', 'Alt',
    'AltGraph', 'Meta', 'CapsLock']);
  typing.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    e.stopPropagation();
    if (e.isComposing || e.key.length <= 1 || kBrowsers.has(e.key) || /^F\d+$/.test(e.key)) return;
    e.preventDefault();
    pushKey(e.key);
  });
})();
