// The page's service worker: keeps every file of the site in a cache of this build, so that the
// game starts with no network after the first visit. The build writes the version (a digest of
// the files) and the list; a new build is a new worker with a new cache, and the old cache goes
// once the new one has every file.
'use strict';

const version = '@GLOMWICK_CACHE_VERSION@';
const cachePrefix = 'glomwick-';
const cacheName = cachePrefix + version;
const siteFiles = [
  './',
@GLOMWICK_SITE_FILES@];

self.addEventListener('install', (event) => {
  // Fresh copies from the server, never from the browser's HTTP cache of an older build.
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(siteFiles.map((name) => new Request(name, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
                                       .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page asks a waiting worker of a new build to take over before the game starts.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

// The site's own files come from this build's cache (the page's queries, ?demo and ?fast, name
// the same page); anything else, or a file the cache lacks, from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
