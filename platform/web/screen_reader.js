// The page's half of what screen readers are told (screen_announcement.h works it out): the
// live region that says, after each key, what changed on the screen, and the key that reads the
// whole screen there on demand. Linked in front of the programs (--pre-js), beside orb_page.js.
(function () {
  'use strict';
  // F2: no program reads it, and neither the browsers nor the screen readers take it alone.
  const kReadScreenKey = 'F2';
  let wholeScreen = '';

  // Each message goes in as new lines, so that the same words twice are said twice.
  function say(text) {
    const region = document.getElementById('screen-news');
    if (!region) return;
    const message = document.createElement('div');
    for (const line of text.split('\n')) {
      if (line === '') continue;
      const row = document.createElement('div');
      row.textContent = line;
      message.appendChild(row);
    }
    region.replaceChildren(message);
  }

  Module.orbAnnounce = (announcement, screen) => {
    if (screen !== null) wholeScreen = screen;
    if (announcement !== '') say(announcement);
  };

  // Taken before the page's own key handler passes keys on to the programs.
  window.addEventListener('keydown', (e) => {
    if (e.key !== kReadScreenKey || e.ctrlKey || e.altKey || e.metaKey || e.shiftKey) return;
    e.preventDefault();
    e.stopImmediatePropagation();
    say(wholeScreen);
  }, true);
})();
