// The page's own files (linked in front of the programs, --pre-js): orb.wasm at the version
// index.html preloads, and the service worker that keeps the page for use with no network
// (service-worker.js; browsers run one only on https:// or on this computer's own address).
(function () {
  'use strict';
  Module.locateFile = (path, prefix) => {
    const preloaded = document.querySelector(`link[rel=preload][href^="${path}?"]`);
    return preloaded ? preloaded.href : prefix + path;
  };
  if ('serviceWorker' in navigator && window.isSecureContext) {
    // After the page has loaded, so that the worker's copies do not slow the first start;
    // without a worker the page runs as before, only not offline.
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('service-worker.js').catch(() => {});
    });
  }
})();
