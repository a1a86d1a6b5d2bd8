// La page du jeu, avant le module : le canevas, les dossiers, la sauvegarde vers IndexedDB, le son,
// le bouton retour du navigateur, le plein écran, la zone sûre et le crochet des essais.
(function () {
  'use strict';
  const toile = document.getElementById('canvas');
  const message = document.getElementById('message');
  Module.canvas = toile;
  Module.print = (t) => console.log(t);
  Module.printErr = (t) => console.warn(t);
  Module.setStatus = (t) => {
    if (message && t) message.textContent = 'Chargement…';
  };
  Module.onAbort = (quoi) => {
    if (message) message.textContent = 'Le jeu s’est arrêté : ' + quoi;
  };

  // Les arguments de l'utilisateur viennent de l'adresse : index.html?--enigme=mem-13 (auteurs).
  if (location.search.length > 1) Module.arguments = location.search.slice(1).split('&').map(decodeURIComponent);

  // --- La progression : un dossier IndexedDB, lu avant que le jeu ne démarre.
  let envoi = null;     // l'envoi en cours vers IndexedDB
  let encore = false;   // une écriture est venue pendant l'envoi : il faudra renvoyer
  function vider() {
    if (envoi) {
      encore = true;
      return envoi;
    }
    envoi = new Promise((fini) => {
      const tour = () => FS.syncfs(false, (erreur) => {
        if (erreur) console.warn('Sauvegarde impossible : ' + erreur);
        if (encore) {
          encore = false;
          tour();
          return;
        }
        envoi = null;
        fini(!erreur);
      });
      tour();
    });
    return envoi;
  }
  // Une sauvegarde n'est faite qu'une fois arrivée dans IndexedDB : les essais l'attendent ici.
  window.tirlivaneSauvegarde = () => envoi || Promise.resolve(true);

  Module.preRun = (Module.preRun || []).concat(() => {
    ENV.TIRLIVANE_RESSOURCES = '/ressources';
    ENV.TIRLIVANE_DONNEES = '/donnees';
    FS.mkdir('/donnees');
    FS.mount(IDBFS, {}, '/donnees');
    // L'écriture atomique finit par synchroniser son dossier (l'étape qui rend le renommage
    // durable) : ici, c'est l'envoi vers IndexedDB.
    const ops = FS.lookupPath('/donnees').node.stream_ops;
    const avant = ops.fsync;
    ops.fsync = function (flux) {
      if (flux.path && flux.path.startsWith('/donnees')) vider();
      return avant ? avant.call(this, flux) : 0;
    };
    addRunDependency('donnees');
    FS.syncfs(true, (erreur) => {
      if (erreur) console.warn('Progression illisible dans ce navigateur : ' + erreur);
      removeRunDependency('donnees');
    });
  });
  addEventListener('pagehide', () => vider());
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') vider();
  });

  // --- Le son : le navigateur le refuse avant un geste ; rien n'est joué, donc rien n'est perdu,
  // avant que le contexte ne reparte au premier appui ou à la première touche.
  function reveiller_son() {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  for (const ev of ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown'])
    addEventListener(ev, reveiller_son, true);

  // --- Le retour du navigateur : une entrée d'historique à nous, que le retour consomme et que la
  // page remet tant que le jeu continue ; sur l'écran titre le jeu se termine et la page part.
  let fini = false;
  let retour_en_attente = false;
  let entree_posee = false;
  function poser_entree() {
    if (entree_posee || fini) return;
    history.pushState({ tirlivane: 'jeu' }, '');
    entree_posee = true;
  }
  // Chromium saute au retour les entrées posées sans geste : la nôtre vient au premier appui.
  for (const ev of ['pointerdown', 'keydown']) addEventListener(ev, poser_entree, true);
  addEventListener('popstate', () => {
    if (fini || !entree_posee) return;
    entree_posee = false;
    retour_en_attente = true;
    if (Module._tirlivane_retour) Module._tirlivane_retour();
  });
  Module.postMainLoop = () => {
    if (message) {
      message.remove();
      reveiller_son();
    }
    if (retour_en_attente && !fini) {
      retour_en_attente = false;
      poser_entree();
    }
  };
  Module.tirlivaneFin = () => {
    fini = true;
    const partir = () => {
      if (entree_posee) history.go(-2);
      else history.back();
    };
    vider().then(partir, partir);
  };

  // --- Le plein écran dans un onglet ; installée, la page l'a par son manifeste.
  const bouton = document.getElementById('plein-ecran');
  if (bouton) {
    bouton.addEventListener('click', () => {
      const d = document.documentElement;
      if (document.fullscreenElement) document.exitFullscreen();
      else if (d.requestFullscreen) d.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
      toile.focus();
    });
  }
  document.addEventListener('fullscreenchange', () => {
    document.body.classList.toggle('plein', !!document.fullscreenElement);
    if (document.fullscreenElement && screen.orientation && screen.orientation.lock)
      screen.orientation.lock('landscape').catch(() => {});
  });

  // --- La zone sûre (encoches) : les marges de env(safe-area-inset-*) qui tombent sur le canevas,
  // en pixels du canevas. Le jeu ne se sert que des côtés gauche et droit.
  Module.tirlivaneMargeSure = (cote) => {
    const z = getComputedStyle(document.getElementById('zone-sure'));
    const b = toile.getBoundingClientRect();
    if (b.width <= 0) return 0;
    const css = cote === 0
      ? Math.max(0, (parseFloat(z.left) || 0) - b.left)
      : Math.max(0, (parseFloat(z.right) || 0) - (innerWidth - b.right));
    return Math.round(css * toile.width / b.width);
  };

  // --- Le crochet des essais : le rectangle, en pixels CSS de la page, du premier contrôle visible
  // de ce nom (qui montre ce texte, s'il est donné ; le rang-ième, s'il est donné), avec le texte
  // qu'il montre, ou null.
  window.tirlivaneTrouver = (nom, texte, rang) => {
    if (!Module.calledRun || !Module._tirlivane_trouver) return null;
    const p = Module._malloc(16);
    try {
      const ok = Module.ccall('tirlivane_trouver', 'number', ['string', 'string', 'number', 'number'],
        [String(nom), texte ? String(texte) : '', rang | 0, p]);
      if (!ok) return null;
      const r = HEAPF32.subarray(p >> 2, (p >> 2) + 4);
      const b = toile.getBoundingClientRect();
      const kx = b.width / toile.width;
      const ky = b.height / toile.height;
      return { x: b.left + r[0] * kx, y: b.top + r[1] * ky, w: r[2] * kx, h: r[3] * ky,
        texte: UTF8ToString(Module._tirlivane_texte_trouve()) };
    } finally {
      Module._free(p);
    }
  };

  // La voix pour les essais : dire un texte (le numéro de l'énoncé, 0 sans rien dire) ; ce qu'elle
  // fait (-2 page sans voix, -1 absente, 0 muette, 1 elle prépare ou parle, 2 le bus Voix joue).
  window.tirlivaneDire = (texte) =>
    Module.calledRun ? Module.ccall('tirlivane_dire', 'number', ['string'], [String(texte)]) : 0;
  window.tirlivaneVoix = () => (Module.calledRun ? Module._tirlivane_voix_joue() : 0);

  // --- Hors ligne : le service de la page garde chacun de ses fichiers.
  if ('serviceWorker' in navigator && window.isSecureContext)
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('Hors ligne impossible : ' + e));
})();
