// Un joueur qui finit un niveau en ne voyant que ce que montre la page : il lit les contrôles par
// tirlivaneTrouver (leur place et leur texte) et les blocs du contenu, et presse au doigt ou à la
// souris comme un enfant. Une énigme qu'il ne reconnaît pas se résout en essayant chaque tuile :
// les fautes ne coûtent que des étoiles.
import { trouver } from './commun.mjs';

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

// Deux textes qui vont ensemble dans une ligne « paire: » d'un bloc.
function partenaires(blocs) {
  const p = new Set();
  for (const b of blocs)
    for (const l of b.listes.paire || []) {
      const [a, c] = decouper(l);
      p.add(`${a}\u0000${c}`);
      p.add(`${c}\u0000${a}`);
    }
  return (a, c) => a === c || p.has(`${a}\u0000${c}`);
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

async function memoire(page, va_avec) {
  const vus = new Map();  // rang de la carte → texte vu
  for (let essai = 0; essai < 60 && !(await gagne(page)); ++essai) {
    const cartes = await tous(page, 'tuile');
    const cachees = cartes.map((c, i) => i).filter((i) => cartes[i].texte === '?');
    if (!cachees.length) break;
    // Une paire déjà vue d'un coup, sinon une carte jamais vue.
    const paire = cachees.flatMap((i) => cachees.filter((j) => j > i && vus.has(i) && vus.has(j) &&
      va_avec(vus.get(i), vus.get(j))).map((j) => [i, j]))[0];
    const a = paire ? paire[0] : cachees.find((i) => !vus.has(i)) ?? cachees[0];
    await presser(page, cartes[a]);
    await page.waitForTimeout(400);
    const ta = (await tous(page, 'tuile'))[a].texte;
    vus.set(a, ta);
    const b = paire ? paire[1]
      : cachees.find((j) => j !== a && vus.has(j) && va_avec(vus.get(j), ta)) ??
        cachees.find((j) => j !== a && !vus.has(j)) ?? cachees.find((j) => j !== a);
    if (b === undefined) break;
    await presser(page, cartes[b]);
    await page.waitForTimeout(400);
    vus.set(b, (await tous(page, 'tuile'))[b].texte);
    await page.waitForTimeout(va_avec(vus.get(a), vus.get(b)) ? 400 : 1500);  // les cartes fausses se recachent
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
