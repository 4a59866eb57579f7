// Keeps every file of the site on the first visit, so the game starts with the network off.
// Each build has its own cache: a new build fills its own and drops the older ones.
'use strict';

const CACHE = 'partida-{{VERSION}}';
const FILES = {{FILES}};

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('partida-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// Opened once for the worker's life: a start-up asks for some two hundred files.
let opened = null;

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  opened = opened || caches.open(CACHE);
  // The page's own parameters (a seed, a test's) name the same page; files are asked for
  // without any, and matched exactly (a match that ignores parameters reads every entry).
  const page = request.mode === 'navigate';
  event.respondWith(opened
    .then((cache) => cache.match(request, {ignoreSearch: page}))
    .then((kept) => kept || fetch(request)));
});
