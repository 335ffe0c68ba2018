// Clicks and taps on the screen: where the pointer went down, in the canvas's own pixels (the
// adapter's, however large the page shows them), goes to the programs, which know which cell
// that is and what they drew there (web_front_end.cpp, canvas_cell.h). Linked in front of the
// programs (--pre-js), after orb_page.js.
(function () {
  'use strict';
  function watch() {
    const canvas = document.getElementById('screen');
    canvas.addEventListener('pointerdown', (e) => {
      if (!e.isPrimary || e.button !== 0 || !Module.orbPushPoint) return;
      // The canvas's box as the page lays it out now: its size follows the window.
      const box = canvas.getBoundingClientRect();
      if (box.width <= 0 || box.height <= 0) return;
      const x = Math.floor((e.clientX - box.left) * canvas.width / box.width);
      const y = Math.floor((e.clientY - box.top) * canvas.height / box.height);
      // The screen keeps the focus, so the keys typed next go to the programs too.
      canvas.focus();
      Module.orbPushPoint(x, y);
    });
  }
  if (document.readyState === 'loading') {
    window.addEventListener('DOMContentLoaded', watch);
  } else {
    watch();
  }
})();
