// The page's own files (linked in front of the programs, --pre-js): orb.wasm at the version
// index.html preloads.
(function () {
  'use strict';
  Module.locateFile = (path, prefix) => {
    const preloaded = document.querySelector(`link[rel=preload][href^="${path}?"]`);
    return preloaded ? preloaded.href : prefix + path;
  };
})();
