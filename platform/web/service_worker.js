// The page's service worker: it keeps this build's files so that the page starts with no
// network after its first visit. The build writes the version (a hash of the files) and the
// list in place of its two marks; a new build is a new worker, which fills a cache of its own
// and removes the caches of the builds before it in the same folder.
'use strict';
const kFiles = [@ORB_SITE_FILES@];
const kCachePrefix = 'orb ' + self.registration.scope + ' ';
const kCache = kCachePrefix + '@ORB_SITE_VERSION@';

self.addEventListener('install', (event) => {
  // The files named with their version (?v=) may come from the browser's cache; the page
  // itself and the unversioned files are asked of the server again.
  const requests = kFiles.map((file) =>
    new Request(file, { cache: file.includes('?v=') ? 'default' : 'no-cache' }));
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(requests))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(kCachePrefix) && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  if (request.mode === 'navigate') {
    // The page from the server while there is one, so that a new build is seen at once; the
    // kept page (whatever its address's settings, ?adapter=mono) when there is none.
    event.respondWith(fetch(request).catch(() =>
      caches.open(kCache).then((cache) => cache.match('./'))
        .then((kept) => kept || Response.error())));
    return;
  }
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(request))
    .then((kept) => kept || fetch(request)));
});
