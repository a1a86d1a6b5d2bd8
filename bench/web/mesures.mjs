// Les chiffres de la page (pas un essai : rien n'échoue) : tailles brutes et gzip, temps jusqu'au
// premier écran titre dessiné (médiane de 10 chargements), temps occupé du fil principal par seconde
// sur l'écran titre immobile et sur une page d'histoire, à côté du plancher (SDL nu, une texture
// plein écran par image), et la durée de la première construction des bibliothèques.
// Usage : node bench/web/mesures.mjs PAGE PLANCHER [CACHE]   (make web et le plancher construits)
import { existsSync, readdirSync, readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { attendre_controle, lancer, servir } from '../../web/essais/commun.mjs';

const [PAGE = 'build/web', PLANCHER = 'build/web-construction/plancher',
  CACHE = join(process.env.HOME || '.', '.cache/tirlivane-web')] = process.argv.slice(2);
const CHARGEMENTS = 10;
const DUREE_MESURE = 5000;
setTimeout(() => { console.error('Mesures trop longues : arrêtées'); process.exit(2); }, 600000).unref();

const mediane = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const ko = (n) => `${(n / 1024).toFixed(0)} Kio`;

// --- Tailles
const tailles = {};
let total_gzip = 0;
for (const f of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
  const o = readFileSync(join(PAGE, f));
  const g = gzipSync(o, { level: 9 }).length;
  tailles[f] = { brut: o.length, gzip: g };
  total_gzip += g;
}
let reste = 0;
for (const f of readdirSync(PAGE, { recursive: true }))
  if (!tailles[f] && existsSync(join(PAGE, f)) && f.includes('.')) {
    try { reste += gzipSync(readFileSync(join(PAGE, f)), { level: 9 }).length; } catch { /* dossier */ }
  }
total_gzip += reste;

// Le temps occupé du fil principal (somme des tâches) pendant `ms`, par seconde.
async function occupation(page, ms) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'timeTicks' });
  const lire = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const m = Object.fromEntries(metrics.map((x) => [x.name, x.value]));
    return [m.TaskDuration, m.Timestamp];
  };
  const [t0, h0] = await lire();
  await page.waitForTimeout(ms);
  const [t1, h1] = await lire();
  await cdp.detach();
  return (t1 - t0) / (h1 - h0);
}

const navigateur = await lancer();
const serveur = await servir(PAGE);
const plancher = existsSync(join(PLANCHER, 'index.html')) ? await servir(PLANCHER) : null;
const resultats = { tailles, total_gzip };
try {
  // --- Premier écran titre : chaque chargement dans un contexte neuf (ni cache, ni service).
  const temps = [];
  for (let i = 0; i < CHARGEMENTS; ++i) {
    const ctx = await navigateur.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
    const page = await ctx.newPage();
    await page.goto(serveur.url);
    const t = await page.waitForFunction(() => window.tirlivaneTrouver && window.tirlivaneTrouver('jouer') && performance.now(),
      null, { polling: 'raf', timeout: 30000 });
    temps.push(await t.jsonValue());
    await ctx.close();
  }
  resultats.premier_titre_ms = { mediane: mediane(temps), tous: temps.map((t) => Math.round(t)) };

  // --- Occupation : l'écran titre immobile, puis une page d'histoire.
  const ctx = await navigateur.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' });
  const page = await ctx.newPage();
  await page.goto(serveur.url);
  const clic = async (nom) => {
    const r = await attendre_controle(page, nom);
    await page.mouse.click(r.x + r.w / 2, r.y + r.h / 2);
    await page.waitForTimeout(800);
  };
  await attendre_controle(page, 'jouer');
  await page.waitForTimeout(2000);
  resultats.occupation_titre = await occupation(page, DUREE_MESURE);
  await clic('bouton Jouer  ▶');
  await clic('monde 1');
  await clic('niveau 1');
  await attendre_controle(page, 'bouton Suite  ▶');
  await page.waitForTimeout(2000);
  resultats.occupation_histoire = await occupation(page, DUREE_MESURE);
  await ctx.close();

  if (plancher) {
    const c = await navigateur.newContext({ viewport: { width: 1280, height: 720 } });
    const p = await c.newPage();
    await p.goto(plancher.url);
    await p.waitForTimeout(3000);
    resultats.occupation_plancher = await occupation(p, DUREE_MESURE);
    await c.close();
  }
} finally {
  await navigateur.close();
  await serveur.fermer();
  if (plancher) await plancher.fermer();
}

// --- La première construction des bibliothèques (écrite par scripts/web_dependances.sh).
for (const d of existsSync(CACHE) ? readdirSync(CACHE) : [])
  if (existsSync(join(CACHE, d, 'duree.txt'))) resultats.construction_bibliotheques = readFileSync(join(CACHE, d, 'duree.txt'), 'utf8').trim();

console.log('Tailles (brut / gzip -9) :');
for (const [f, t] of Object.entries(tailles)) console.log(`  ${f.padEnd(11)} ${ko(t.brut).padStart(9)} / ${ko(t.gzip)}`);
console.log(`  total gzip (avec manifeste, icônes, service) : ${(total_gzip / 1048576).toFixed(2)} Mio (but : < 5)`);
console.log(`Premier écran titre : médiane ${Math.round(resultats.premier_titre_ms.mediane)} ms sur ${CHARGEMENTS} (but : < 1000) ; ${resultats.premier_titre_ms.tous.join(', ')}`);
const pc = (x) => (x === undefined ? '—' : `${(100 * x).toFixed(1)} %`);
console.log(`Fil principal occupé : titre ${pc(resultats.occupation_titre)}, histoire ${pc(resultats.occupation_histoire)}, plancher ${pc(resultats.occupation_plancher)}`);
if (resultats.occupation_plancher)
  console.log(`  rapport au plancher : titre ${(resultats.occupation_titre / resultats.occupation_plancher).toFixed(2)}×, histoire ${(resultats.occupation_histoire / resultats.occupation_plancher).toFixed(2)}× (but : ≤ 1,5×)`);
if (resultats.construction_bibliotheques) console.log(`Première construction des bibliothèques : ${resultats.construction_bibliotheques}`);
mkdirSync('build/web-bench', { recursive: true });
writeFileSync('build/web-bench/mesures.json', JSON.stringify(resultats, null, 2) + '\n');
