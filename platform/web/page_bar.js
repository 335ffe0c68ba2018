// The page's bar: on a narrow screen its buttons fold behind one, and "Keys" shows the short
// guide to which keys the programs take. Each button says whether what it opens is open.
(function () {
  'use strict';
  function $(id) { return document.getElementById(id); }
  function opener(button, open) {
    button.addEventListener('click', () => {
      const opened = button.getAttribute('aria-expanded') !== 'true';
      button.setAttribute('aria-expanded', String(opened));
      open(opened);
    });
  }
  opener($('fold'), (opened) => $('bar').classList.toggle('open', opened));
  opener($('show-keys'), (opened) => { $('key-guide').hidden = !opened; });
})();
