// Les chiffres de la voix dans la page (pas un essai : rien n'échoue) : ce qu'elle ajoute à la page
// (.wasm et .data, bruts et gzip, contre une page construite sans elle), le temps de dire la première
// page d'histoire (une phrase par image : la plus longue image pendant la synthèse, le temps jusqu'au
// son et jusqu'à la fin), à froid (le moteur s'ouvre) puis à chaud, et la première construction.
// Usage : node bench/web/voix.mjs PAGE PAGE_SANS_VOIX [CACHE]
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { attendre_controle, lancer, servir } from '../../web/essais/commun.mjs';

const [PAGE = 'build/web', SANS = 'build/web-sans-voix',
  CACHE = join(process.env.HOME || '.', '.cache/tirlivane-web')] = process.argv.slice(2);
setTimeout(() => { console.error('Mesures trop longues : arrêtées'); process.exit(2); }, 300000).unref();
const ko = (n) => `${(n / 1024).toFixed(0)} Kio`;

// --- Tailles
for (const f of ['index.wasm', 'index.data']) {
  const taille = (d) => { const o = readFileSync(join(d, f)); return [o.length, gzipSync(o, { level: 9 }).length]; };
  const [b, g] = taille(PAGE);
  if (existsSync(join(SANS, f))) {
    const [b0, g0] = taille(SANS);
    console.log(`${f} : +${ko(b - b0)} brut, +${ko(g - g0)} gzip (${ko(b)} / ${ko(g)} avec la voix)`);
  } else console.log(`${f} : ${ko(b)} brut, ${ko(g)} gzip (pas de page sans voix dans ${SANS})`);
}
const duree = join(CACHE, 'espeak-ng', 'duree.txt');
if (existsSync(duree)) console.log(`première construction d'espeak-ng : ${readFileSync(duree, 'utf8').trim()}`);

// --- Les deux premières pages d'histoire du premier monde : des lignes « texte: » de suite.
const monde = readdirSync('mondes').filter((n) => n.endsWith('.txt')).sort()[0];
const pages = [];
let courante = null;
for (const l of readFileSync(join('mondes', monde), 'utf8').split('\n')) {
  if (l.startsWith('texte:')) {
    if (!courante) pages.push((courante = []));
    courante.push(l.slice(6).trim());
  } else courante = null;
}
for (let i = 0; i < pages.length; ++i) pages[i] = pages[i].join(' ');

const navigateur = await lancer();
const serveur = await servir(PAGE);
try {
  const ctx = await navigateur.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
  const page = await ctx.newPage();
  await page.goto(serveur.url);
  const r = await attendre_controle(page, 'jouer');
  await page.mouse.click(r.x + r.w / 2, r.y + r.h / 2);  // le son s'ouvre au premier geste
  await page.waitForTimeout(1500);
  // À froid, la première page (le moteur s'ouvre) ; à chaud, la deuxième (autre texte : pas de cache).
  for (const [tour, t] of [['à froid', pages[0]], ['à chaud', pages[1]]]) {
    const m = await page.evaluate((t) => new Promise((fini) => {
      const t0 = performance.now();
      let avant = t0, plus_longue = 0, images = 0, son = 0;
      if (!window.tirlivaneDire(t)) { fini(null); return; }
      // La synthèse d'abord (rien ne joue), puis le son ; la plus longue image est celle d'avant le son.
      const suivre = () => {
        const h = performance.now();
        ++images;
        const etat = window.tirlivaneVoix();
        if (!son) plus_longue = Math.max(plus_longue, h - avant);
        avant = h;
        if (etat === 2 && !son) son = h - t0;
        if ((son && etat !== 2) || h - t0 > 60000) fini({ plus_longue, images, son, fin: h - t0 });
        else requestAnimationFrame(suivre);
      };
      requestAnimationFrame(suivre);
    }), t);
    if (!m) { console.log('la page ne parle pas (construite sans voix ?)'); break; }
    console.log(`page d'histoire ${tour} : synthèse en ${m.son.toFixed(0)} ms, plus longue image pendant ` +
      `la synthèse ${m.plus_longue.toFixed(0)} ms, dite en ${(m.fin / 1000).toFixed(1)} s (${m.images} images)`);
  }
  await ctx.close();
} finally {
  await navigateur.close();
  await serveur.fermer();
}
