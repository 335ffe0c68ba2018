// The screen as the monitor shows it: the adapter's pixels (640 x 350, or 720 x 348) on a 4:3
// picture, as large as the window holds beside the page's bars. Whole steps of the adapter's
// width in device pixels keep every column of a glyph equally wide; where the largest whole
// step would leave more than a fifth of the window empty the picture takes all the room
// instead. Either way it is sized in whole device pixels, and the browser enlarges it pixel by
// pixel (image-rendering: pixelated), so the glyphs stay sharp. A plain script that runs
// before the programs load, so that the page does not jump when they start.
(function () {
  'use strict';
  const kWide = 4, kHigh = 3;  // the monitor's shape
  const canvas = document.getElementById('screen');
  const display = document.getElementById('display');
  const stage = document.getElementById('stage');
  const keys = document.getElementById('keys');
  const bar = document.getElementById('bar');

  function shown(element) { return element.getClientRects().length > 0; }
  function padding(element, sides) {
    const style = getComputedStyle(element);
    return sides.reduce((sum, side) => sum + parseFloat(style['padding' + side]), 0);
  }

  // The room the picture has, in CSS pixels: the window's width (without a scroll bar) and
  // height, less the bars, the key bar under or beside the screen, and the frame's padding.
  function room() {
    const beside = getComputedStyle(stage).flexDirection === 'row';
    const keysShown = shown(keys);
    const width = document.documentElement.clientWidth - padding(display, ['Left', 'Right']) -
                  (beside && keysShown ? keys.offsetWidth : 0);
    const height = window.innerHeight - bar.offsetHeight - padding(display, ['Top', 'Bottom']) -
                   (!beside && keysShown ? keys.offsetHeight : 0);
    return { width: Math.max(width, 1), height: Math.max(height, 1) };
  }

  // The picture's width and height in device pixels for an adapter `pixels` wide, in a room of
  // roomWidth x roomHeight CSS pixels, a window of windowWidth x windowHeight and `ratio` device
  // pixels to the CSS pixel.
  function pictureSize(pixels, roomWidth, roomHeight, windowWidth, windowHeight, ratio) {
    const largest = Math.floor(Math.min(roomWidth, roomHeight * kWide / kHigh) * ratio);
    const whole = Math.floor(largest / pixels) * pixels;
    const windowLimit = Math.min(windowWidth, windowHeight * kWide / kHigh) * ratio;
    // Whole steps where they leave at most a fifth of the window's limiting side empty.
    const width = whole > 0 && 5 * whole >= 4 * windowLimit ? whole : largest;
    return { width, height: Math.floor(width * kHigh / kWide) };
  }

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const { width, height } = room();
    const size = pictureSize(canvas.width, width, height, window.innerWidth, window.innerHeight, ratio);
    canvas.style.width = size.width / ratio + 'px';
    canvas.style.height = size.height / ratio + 'px';
  }

  // Again when the window, the bars or the adapter change (the programs set the canvas's size).
  window.addEventListener('resize', fit);
  new ResizeObserver(fit).observe(bar);
  new ResizeObserver(fit).observe(keys);
  new ResizeObserver(fit).observe(document.documentElement);
  new MutationObserver(fit).observe(canvas, { attributes: true, attributeFilter: ['width', 'height'] });
  // The device pixel ratio changes with the browser's zoom and between monitors.
  (function watchRatio() {
    matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)')
      .addEventListener('change', () => { fit(); watchRatio(); }, { once: true });
  })();
  fit();
})();
