// Le service de la page : chacun de ses fichiers gardé pour jouer sans réseau. Une construction
// nouvelle a une version nouvelle : son cache remplace l'ancien d'un coup, à l'installation.
const VERSION = 'tirlivane-@VERSION@';
const FICHIERS = @FICHIERS@;

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(VERSION).then((c) => c.addAll(FICHIERS)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((noms) => Promise.all(noms.filter((n) => n.startsWith('tirlivane-') && n !== VERSION)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// Le cache d'abord (une construction ne change jamais ses fichiers sous le même nom), le réseau
// pour le reste.
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.open(VERSION).then((c) =>
    c.match(e.request, { ignoreSearch: true }).then((r) => r || fetch(e.request))));
});
