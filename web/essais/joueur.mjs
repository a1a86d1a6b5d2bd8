// Un joueur qui finit un niveau en ne voyant que ce que montre la page : il lit les contrôles par
// tirlivaneTrouver (leur place et leur texte) et les blocs du contenu, et presse au doigt ou à la
// souris comme un enfant. Une énigme qu'il ne reconnaît pas se résout en essayant chaque tuile :
// les fautes ne coûtent que des étoiles.
import { lire_png, trouver } from './commun.mjs';

const montre = (v) => v.replace(/[/()]/g, '').trim();
const decouper = (ligne) => ligne.split('|').map((m) => montre(m)).filter((m) => m);

async function tous(page, nom) {
  return page.evaluate((n) => {
    const v = [];
    for (let i = 0; i < 60; ++i) {
      const r = window.tirlivaneTrouver(n, '', i);
      if (!r) break;
      v.push(r);
    }
    return v;
  }, nom);
}
const presser = (page, r) => page.mouse.click(r.x + r.w / 2, r.y + r.h / 2);
const gagne = (page) => trouver(page, 'texte du bravo');

// Deux textes qui vont ensemble dans une ligne « paire: » d'un bloc (comparés sur leurs seules
// lettres : apostrophes et espaces n'y changent rien).
const lettres = (t) => String(t).normalize('NFC').toLowerCase().replace(/[^\p{L}\p{N}]/gu, '');
function partenaires(blocs) {
  const p = new Set();
  for (const b of blocs)
    for (const l of b.listes.paire || []) {
      const [a, c] = decouper(l).map(lettres);
      p.add(`${a}\u0000${c}`);
      p.add(`${c}\u0000${a}`);
    }
  return (a, c) => lettres(a) === lettres(c) || p.has(`${lettres(a)}\u0000${lettres(c)}`);
}

async function trier(page, blocs) {
  for (let i = 0; i < 40 && !(await gagne(page)); ++i) {
    const actuel = await trouver(page, 'tuile');
    const paniers = [];
    for (let k = 0; k < 4; ++k) {
      const r = await trouver(page, `panier ${k}`);
      if (r) paniers.push(r);
    }
    let k = -1;
    for (const b of blocs) {
      const lignes = b.listes.panier || [];
      if (lignes.length !== paniers.length) continue;
      if (!lignes.every((l, j) => paniers[j].texte.startsWith(decouper(l)[0]))) continue;
      k = lignes.findIndex((l) => decouper(l).slice(1).includes(actuel && actuel.texte));
      if (k >= 0) break;
    }
    await presser(page, paniers[k >= 0 ? k : i % paniers.length]);
    await page.waitForTimeout(800);
  }
}

// Une carte se reconnaît à son centre (elle se retourne autour de lui).
const cle = (c) => `${Math.round(c.x + c.w / 2)},${Math.round(c.y + c.h / 2)}`;

// Ce que montre la carte de ce centre une fois retournée : son texte, ou, pour une forme, ses pixels (souris écartée : le survol colorerait la
// carte). Une paire fausse se recache vite : on guette.
async function face(page, k) {
  await page.mouse.move(1, 1);
  for (let i = 0; i < 15; ++i) {
    await page.waitForTimeout(60);
    const c = (await tous(page, 'tuile')).find((t) => cle(t) === k);
    if (!c || c.texte === '?') continue;
    if (c.texte) return c.texte;
    await page.waitForTimeout(250);  // la forme fin retournée
    const img = lire_png(await page.screenshot({ clip: { x: c.x + c.w * 0.15, y: c.y + c.h * 0.15, width: c.w * 0.7, height: c.h * 0.7 } }));
    return { masque: masque(img), teinte: teinte(img) };
  }
  return null;
}

// Une forme dessinée : les cases (sur une grille de 8 × 8) où l'encre vive domine, et sa teinte.
// Deux cartes pareilles tombent à des demi-pixels différents : on compare à quelques cases près.
const vive = (px, i) => Math.max(px[i], px[i + 1], px[i + 2]) - Math.min(px[i], px[i + 1], px[i + 2]) > 80;
function masque(img) {
  const m = [];
  for (let gy = 0; gy < 8; ++gy)
    for (let gx = 0; gx < 8; ++gx) {
      let n = 0, t = 0;
      for (let y = Math.floor(gy * img.hauteur / 8); y < Math.floor((gy + 1) * img.hauteur / 8); ++y)
        for (let x = Math.floor(gx * img.largeur / 8); x < Math.floor((gx + 1) * img.largeur / 8); ++x) {
          ++t;
          if (vive(img.px, (y * img.largeur + x) * 4)) ++n;
        }
      m.push(n > t / 2 ? 1 : 0);
    }
  return m;
}
function teinte(img) {
  let r = 0, g = 0, b = 0;
  for (let i = 0; i < img.px.length; i += 4)
    if (vive(img.px, i)) { r += img.px[i]; g += img.px[i + 1]; b += img.px[i + 2]; }
  return r >= g && r >= b ? 'r' : g >= b ? 'v' : 'b';
}
function pareilles(a, b) {
  if (!a || !b || typeof a === 'string' || typeof b === 'string') return false;
  let d = 0;
  for (let i = 0; i < 64; ++i) d += a.masque[i] !== b.masque[i];
  return a.teinte === b.teinte && d <= 4;
}

async function memoire(page, va_textes) {
  const va_avec = (a, b) => (typeof a === 'string' && typeof b === 'string' ? va_textes(a, b) : pareilles(a, b));
  const vus = new Map();  // centre de la carte → ce qu'elle montre
  for (let essai = 0; essai < 60 && !(await gagne(page)); ++essai) {
    const cartes = new Map((await tous(page, 'tuile')).filter((c) => c.texte === '?').map((c) => [cle(c), c]));
    if (cartes.size < 2) break;
    const cachees = [...cartes.keys()];
    // Une paire déjà vue d'un coup, sinon une carte jamais vue.
    const paire = cachees.flatMap((i) => cachees.filter((j) => j !== i && vus.has(i) && vus.has(j) &&
      va_avec(vus.get(i), vus.get(j))).map((j) => [i, j]))[0];
    const a = paire ? paire[0] : cachees.find((i) => !vus.has(i)) ?? cachees[0];
    await presser(page, cartes.get(a));
    const fa = await face(page, a);
    if (fa) vus.set(a, fa);
    const b = paire ? paire[1]
      : cachees.find((j) => j !== a && vus.has(j) && fa && va_avec(vus.get(j), fa)) ??
        cachees.find((j) => j !== a && !vus.has(j)) ?? cachees.find((j) => j !== a);
    await presser(page, cartes.get(b));
    const fb = await face(page, b);
    if (fb) vus.set(b, fb);
    await page.waitForTimeout(fa && fb && va_avec(fa, fb) ? 200 : 1200);  // les cartes fausses se recachent
  }
}

// Les bonnes réponses d'un bloc à choix, si toutes ses valeurs sont sur les tuiles.
function justes(b, textes) {
  const bons = b.type === 'cocher' ? (b.listes.bons || []).flatMap(decouper)
    : b.type === 'intrus' ? decouper(b.intrus || '') : decouper(b.bon || '');
  const faux = (b.listes.faux || []).flatMap(decouper);
  const tout = [...bons, ...faux];
  return bons.length && tout.every((t) => textes.has(t)) ? bons : null;
}

async function resoudre(page, blocs) {
  await page.waitForTimeout(1500);  // les tuiles arrivent l'une après l'autre
  const compris = await trouver(page, "bouton J'ai compris !");
  if (compris) {
    await presser(page, compris);
    return 'regle';
  }
  if (await trouver(page, 'panier 0')) return trier(page, blocs);
  const va_avec = partenaires(blocs);
  let tuiles = await tous(page, 'tuile');
  if (tuiles.some((t) => t.texte === '?')) return memoire(page, va_avec);
  const textes = new Set(tuiles.map((t) => t.texte));
  const bp = blocs.find((b) => b.type === 'paires' && (b.listes.paire || []).length &&
    b.listes.paire.every((l) => decouper(l).every((m) => textes.has(m))));
  if (bp) {
    for (const l of bp.listes.paire) {
      for (const m of decouper(l)) {
        const r = await trouver(page, 'tuile', m);
        if (r) await presser(page, r);
        await page.waitForTimeout(400);
      }
    }
    return;
  }
  for (const b of blocs) {
    const j = justes(b, textes);
    if (!j) continue;
    for (const m of j) {
      const r = await trouver(page, 'tuile', m);
      if (r) await presser(page, r);
      await page.waitForTimeout(400);
    }
    break;
  }
  // Ce qui reste : chaque tuile tour à tour jusqu'à la victoire.
  tuiles = await tous(page, 'tuile');
  for (let i = 0; i < tuiles.length && !(await gagne(page)); ++i) {
    await presser(page, tuiles[i]);
    await page.waitForTimeout(700);
  }
}

// Joue les pages et les énigmes jusqu'au résultat du niveau ; rend le nombre d'énigmes jouées.
export async function jouer_niveau(page, blocs, captures = async () => {}) {
  let enigmes = 0;
  for (let ecran = 0; ecran < 40; ++ecran) {
    await page.waitForTimeout(700);
    if (await trouver(page, 'étoiles du résultat')) return enigmes;
    if (await trouver(page, 'jeu')) {
      if ((await resoudre(page, blocs)) === 'regle') {
        ++enigmes;
        await page.waitForTimeout(1500);
        continue;
      }
      if (!(await page.waitForFunction(() => window.tirlivaneTrouver('texte du bravo') ||
        window.tirlivaneTrouver('étoiles du résultat') || !window.tirlivaneTrouver('jeu'), null,
      { timeout: 8000 }).catch(() => null))) throw new Error(`énigme ${enigmes + 1} non résolue`);
      await captures(++enigmes);
      await page.waitForFunction(() => !window.tirlivaneTrouver('texte du bravo'), null, { timeout: 8000 })
        .catch(() => null);
      continue;
    }
    const suite = await trouver(page, 'bouton Suite  ▶');
    if (suite) await presser(page, suite);
  }
  throw new Error('le niveau ne finit pas');
}
