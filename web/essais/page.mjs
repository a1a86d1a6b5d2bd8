// Le jeu dans un vrai Chromium : l'écran titre dessiné, la liste des mondes, la première énigme
// d'un niveau résolue d'après son bloc, la progression après un rechargement, un téléphone (appui
// du doigt, retour du navigateur) et la page sans réseau. Captures dans build/web-test/.
// Usage : node web/essais/page.mjs DOSSIER_PAGE DOSSIER_CAPTURES DOSSIER_SOURCES
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { attendre_controle, couleurs, lancer, lire_png, servir, trouver } from './commun.mjs';
import { jouer_niveau } from './joueur.mjs';

const [PAGE = 'build/web', CAPTURES = 'build/web-test', SOURCES = '.'] = process.argv.slice(2);
mkdirSync(CAPTURES, { recursive: true });
// Rien ne peut pendre : l'essai entier a sa limite.
setTimeout(() => {
  console.log(`ÉCHEC l'essai entier dure plus de 7 minutes : arrêté`);
  console.log(`${resultats.filter(([, ok]) => ok).length} passed, ${resultats.filter(([, ok]) => !ok).length + 1} failed`);
  process.exit(2);
}, 420000).unref();

// Le bloc d'une énigme, lu dans enigmes/ comme un auteur l'écrit : ses clés et leurs valeurs.
const BLOCS = readdirSync(join(SOURCES, 'enigmes')).filter((n) => n.endsWith('.txt')).flatMap((f) =>
  readFileSync(join(SOURCES, 'enigmes', f), 'utf8').split(/^===/m).slice(1).map((b) => {
    const lignes = b.split('\n');
    const cles = { type: lignes[0].trim().toLowerCase(), listes: {} };
    for (const l of lignes.slice(1)) {
      const m = /^\s*([a-z0-9_]+)\s*:(.*)$/.exec(l);
      if (!m) continue;
      (cles.listes[m[1]] ||= []).push(m[2].trim());
      cles[m[1]] ??= m[2].trim();
    }
    return cles;
  }));
function bloc(id) {
  const b = BLOCS.find((x) => x.id === id);
  if (!b) throw new Error(`énigme ${id} introuvable`);
  return b;
}
function nombre_de_regles() {
  return readdirSync(join(SOURCES, 'enigmes')).filter((n) => n.endsWith('.txt'))
    .map((f) => (readFileSync(join(SOURCES, 'enigmes', f), 'utf8').match(/^===\s*regle\s*$/gim) || []).length)
    .reduce((a, b) => a + b, 0);
}
// Le texte montré d'une valeur balisée en syllabes : « (h)i/bou » se lit « hibou ».
const montre = (v) => v.replace(/[/()]/g, '').trim();
// Ce que le premier niveau du premier monde inclut d'abord.
function inclus_du_premier_niveau() {
  const f = readdirSync(join(SOURCES, 'mondes')).filter((n) => n.endsWith('.txt')).sort()[0];
  const niveau = readFileSync(join(SOURCES, 'mondes', f), 'utf8').split(/^===/m)[1];
  return /^inclure:(.*)$/m.exec(niveau)[1].split('|').map((s) => s.trim());
}

const resultats = [];
async function etape(nom, f) {
  try {
    await f();
    resultats.push([nom, true]);
    console.log(`ok   ${nom}`);
  } catch (e) {
    resultats.push([nom, false]);
    console.log(`ÉCHEC ${nom} : ${e && e.message ? e.message.split('\n')[0] : e}`);
  }
}
const verifier = (c, m) => {
  if (!c) throw new Error(m);
};
const centre = (r) => [r.x + r.w / 2, r.y + r.h / 2];
// Un écran tout juste posé avale les appuis un court instant : on le laisse s'installer, puis on
// relit la place du contrôle (il a pu glisser en arrivant).
async function cliquer(page, nom, texte = '') {
  await attendre_controle(page, nom, texte);
  await page.waitForTimeout(500);
  const r = await attendre_controle(page, nom, texte);
  await page.mouse.click(...centre(r));
  return r;
}
// Après un changement d'écran le jeu avale les appuis un court instant : on attend qu'il s'installe.
const pause = (page, ms = 700) => page.waitForTimeout(ms);
async function capture(page, nom) {
  const octets = await page.screenshot({ path: join(CAPTURES, nom) });
  return lire_png(octets);
}

const serveur = await servir(PAGE);
const navigateur = await lancer();
const erreurs = [];
try {
  const contexte = await navigateur.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await contexte.newPage();
  page.on('pageerror', (e) => erreurs.push(String(e)));

  await etape("l'écran titre est dessiné", async () => {
    await page.goto(serveur.url, { timeout: 30000 });
    const jouer = await attendre_controle(page, 'bouton Jouer  ▶');
    await pause(page);
    const img = await capture(page, '01-titre.png');
    // Des centaines de couleurs sur la page et sur le bouton : le canevas montre l'écran, pas une page vide.
    verifier(couleurs(img, { x: 0, y: 0, w: img.largeur, h: img.hauteur }) > 200, "la page n'a presque rien dessiné");
    verifier(couleurs(img, jouer) > 20, "le bouton « Jouer » n'est pas dessiné");
  });

  await etape('« Jouer ▶ » ouvre la liste des mondes, le son joue après ce premier appui', async () => {
    // Chromium sans écran laisse souvent jouer avant tout geste : on ne vérifie que l'après.
    await cliquer(page, 'bouton Jouer  ▶');
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
    await attendre_controle(page, 'monde 1');
    await pause(page);
    await capture(page, '02-mondes.png');
  });

  await etape('la voix dit une phrase dans la page : le bus Voix joue', async () => {
    // La plus longue image pendant la synthèse (une phrase par image), jusqu'au son.
    const [dit, etat] = await page.evaluate(() => {
      window.imageMax = 0;
      let avant = performance.now();
      const suivre = (t) => {
        window.imageMax = Math.max(window.imageMax, t - avant);
        avant = t;
        if (window.tirlivaneVoix() !== 2) requestAnimationFrame(suivre);
      };
      requestAnimationFrame(suivre);
      const n = window.tirlivaneDire('Le petit chat joue dans le jardin. Il saute sur la table, puis il dort.');
      return [n, window.tirlivaneVoix()];
    });
    if (etat === -2) { console.log('     (page construite sans voix : « Voix : absente »)'); return; }
    if (!dit || etat < 0) throw new Error(`la voix ne dit rien (état ${etat})`);
    await page.waitForFunction(() => window.tirlivaneVoix() === 2, null, { timeout: 10000 });
    console.log(`     (plus longue image pendant la synthèse : ${Math.round(await page.evaluate(() => window.imageMax))} ms)`);
  });

  // Une fenêtre qui change de forme (rotation, redimensionnement) : le jeu se remet en page.
  await etape('un redimensionnement remet le jeu en page', async () => {
    const avant = await attendre_controle(page, 'monde 1');
    await page.setViewportSize({ width: 900, height: 700 });
    await page.waitForFunction((x) => {
      const r = window.tirlivaneTrouver('monde 1');
      return r && Math.abs(r.x - x) > 20 && r.x + r.w <= innerWidth;
    }, avant.x, { timeout: 10000 });
    await pause(page);
    await capture(page, '02b-mondes-900x700.png');
    await page.setViewportSize({ width: 1280, height: 720 });
  });

  await etape('le bouton à côté du jeu passe en plein écran, et le jeu prend toute la largeur', async () => {
    await page.click('#plein-ecran');
    await page.waitForFunction(() => document.fullscreenElement, null, { timeout: 5000 });
    await page.waitForFunction(() => {
      const r = window.tirlivaneTrouver('monde 1');
      return r && document.getElementById('canvas').getBoundingClientRect().width === innerWidth;
    }, null, { timeout: 5000 });
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForFunction(() => !document.fullscreenElement, null, { timeout: 5000 });
  });

  const inclus = inclus_du_premier_niveau();
  await etape(`la première énigme du niveau 1 (${inclus.join(', ')}) est résolue d'après son bloc`, async () => {
    await cliquer(page, 'monde 1');
    await pause(page);
    await cliquer(page, 'niveau 1');
    // Les pages de l'histoire, jusqu'à la première énigme.
    for (let i = 0; i < 10 && !(await trouver(page, 'jeu')); ++i) {
      await pause(page);
      const suite = await trouver(page, 'bouton Suite  ▶');
      if (suite) await page.mouse.click(...centre(suite));
    }
    for (const id of inclus) {
      const b = bloc(id);
      await attendre_controle(page, 'jeu');
      await pause(page, 1500);  // les tuiles arrivent l'une après l'autre
      if (b.type === 'regle') {
        await cliquer(page, "bouton J'ai compris !");
        await pause(page, 1200);
        continue;
      }
      verifier(b.bon, `le bloc ${id} n'a pas de « bon: »`);
      await cliquer(page, 'tuile', montre(b.bon));
      await attendre_controle(page, 'texte du bravo', '', 5000);
      await capture(page, '03-enigme-resolue.png');
      break;
    }
  });

  await etape('le niveau 1 se finit (les énigmes tirées résolues en lisant la page), et ses étoiles s’allument', async () => {
    await jouer_niveau(page, BLOCS).catch(async (e) => {
      await capture(page, 'echec-niveau.png');
      throw e;
    });
    await attendre_controle(page, 'étoiles du résultat');
    await page.waitForTimeout(2500);
    await capture(page, '03b-resultat.png');
  });

  // La carte de règle vue est gardée : après un rechargement, le bouton du carnet en compte une et
  // le carnet montre son titre (une carte jamais vue n'a que « ? ? ? »).
  await etape('la progression survit au rechargement', async () => {
    await page.evaluate(() => window.tirlivaneSauvegarde());
    await page.reload({ timeout: 30000 });
    const regle = bloc(inclus.find((id) => bloc(id).type === 'regle'));
    await cliquer(page, `bouton Le carnet de Vuraz  (1/${nombre_de_regles()})`);
    await attendre_controle(page, `fiche ${regle.id}`, montre(regle.titre), 10000);
    await pause(page);
    await capture(page, '04-carnet-apres-rechargement.png');
    await cliquer(page, 'bouton ◀ Retour');
    await cliquer(page, 'bouton Jouer  ▶');
    const carte = await attendre_controle(page, 'monde 1');
    const etoiles = Number((/(\d+)\s*\/\s*\d+/.exec(carte.texte) || [])[1]);
    verifier(etoiles > 0, `la carte du monde 1 ne montre pas les étoiles gardées (« ${carte.texte} »)`);
    await pause(page);
    await capture(page, '04b-mondes-apres-rechargement.png');
  });

  await etape("sans réseau, la page se charge et joue (service de la page)", async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 15000 });
    await serveur.fermer();
    await contexte.setOffline(true);
    await page.reload({ timeout: 30000 });
    await cliquer(page, 'bouton Jouer  ▶');
    await attendre_controle(page, 'monde 1');
    await pause(page);
    const img = await capture(page, '07-hors-ligne-mondes.png');
    verifier(couleurs(img, { x: 0, y: 0, w: img.largeur, h: img.hauteur }) > 200, 'hors ligne, rien de dessiné');
  });
  await contexte.close();

  // Un téléphone à l'horizontale : le doigt appuie, le retour du navigateur revient en arrière.
  const serveur2 = await servir(PAGE);
  try {
    const tel = await navigateur.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3,
      isMobile: true, hasTouch: true });
    const p = await tel.newPage();
    p.on('pageerror', (e) => erreurs.push(String(e)));
    await etape('téléphone : un appui du doigt ouvre la liste des mondes', async () => {
      await p.goto(serveur2.url, { timeout: 30000 });
      const jouer = await attendre_controle(p, 'bouton Jouer  ▶');
      await pause(p);
      await capture(p, '05-telephone-titre.png');
      await p.touchscreen.tap(...centre(jouer));
      await attendre_controle(p, 'monde 1');
      await pause(p);
      await capture(p, '06-telephone-mondes.png');
    });
    // Une encoche de 60 pixels CSS à gauche, comme env(safe-area-inset-left) la donnerait : l'écran
    // suivant garde ses boutons hors de l'encoche.
    await etape('téléphone : la zone sûre de la page écarte le jeu de l’encoche', async () => {
      const avant = await attendre_controle(p, 'bouton ◀ Retour');
      verifier(avant.x < 60, `le bouton « Retour » est déjà loin du bord (${avant.x})`);
      await p.evaluate(() => { document.getElementById('zone-sure').style.left = '60px'; });
      await p.goBack({ timeout: 10000 }).catch(() => null);
      const jouer = await attendre_controle(p, 'bouton Jouer  ▶');
      await pause(p);
      await p.touchscreen.tap(...centre(jouer));
      await p.waitForFunction(() => { const r = window.tirlivaneTrouver('bouton ◀ Retour'); return r && r.x >= 60; },
        null, { timeout: 10000 });
      await pause(p);
      await capture(p, '06a-telephone-encoche.png');
      await p.evaluate(() => { document.getElementById('zone-sure').style.left = ''; });
    });
    await etape('téléphone : le retour du navigateur revient à l’écran titre', async () => {
      await p.goBack({ timeout: 10000 }).catch(() => null);
      await attendre_controle(p, 'jouer', '', 10000);
      await p.waitForFunction(() => !window.tirlivaneTrouver('monde 1'), null, { timeout: 10000 });
      verifier(p.url().startsWith(serveur2.url), 'le retour a quitté la page');
      await pause(p);
      await capture(p, '06b-telephone-retour.png');
    });
    await etape("téléphone : le retour sur l'écran titre quitte la page", async () => {
      await p.goBack({ timeout: 10000 }).catch(() => null);
      await p.waitForFunction((u) => !location.href.startsWith(u), serveur2.url, { timeout: 10000 });
    });
    await tel.close();
  } finally {
    await serveur2.fermer();
  }
} finally {
  await navigateur.close().catch(() => {});
  await serveur.fermer().catch(() => {});
}

if (erreurs.length) {
  console.log(`Erreurs de la page : ${erreurs.join(' | ')}`);
  resultats.push(['aucune erreur dans la page', false]);
}
writeFileSync(join(CAPTURES, 'resultats.txt'), resultats.map(([n, ok]) => `${ok ? 'ok' : 'ÉCHEC'}  ${n}`).join('\n') + '\n');
const reussis = resultats.filter(([, ok]) => ok).length;
console.log(`${reussis} passed, ${resultats.length - reussis} failed`);
process.exit(reussis === resultats.length ? 0 : 1);
