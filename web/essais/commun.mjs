// Ce que partagent les essais et les mesures de la page : un serveur de fichiers sur 127.0.0.1, le
// Chromium de Debian mené par Playwright, la lecture des PNG des captures.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { extname, join, normalize, resolve } from 'node:path';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

// Sert `dossier` sur 127.0.0.1, sur un port libre ; rend { url, fermer }.
export async function servir(dossier) {
  const racine = resolve(dossier);
  const serveur = createServer(async (req, rep) => {
    try {
      let chemin = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (chemin.endsWith('/')) chemin += 'index.html';
      const fichier = normalize(join(racine, chemin));
      if (!fichier.startsWith(racine)) throw new Error('hors du dossier');
      if (!(await stat(fichier)).isFile()) throw new Error('pas un fichier');
      rep.writeHead(200, { 'Content-Type': TYPES[extname(fichier)] || 'application/octet-stream',
        'Cache-Control': 'no-cache' });
      rep.end(await readFile(fichier));
    } catch {
      rep.writeHead(404);
      rep.end();
    }
  });
  const connexions = new Set();
  serveur.on('connection', (c) => { connexions.add(c); c.on('close', () => connexions.delete(c)); });
  await new Promise((ok) => serveur.listen(0, '127.0.0.1', ok));
  return {
    url: `http://127.0.0.1:${serveur.address().port}/`,
    fermer: () => new Promise((ok) => { for (const c of connexions) c.destroy(); serveur.close(ok); }),
  };
}

// Le Chromium de la machine : CHROMIUM, sinon celui du PATH (Debian : /usr/bin/chromium).
function trouver_chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const nom of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${nom}`], { encoding: 'utf8' }).trim();
    } catch { /* suivant */ }
  }
  throw new Error('Chromium introuvable : installez le paquet chromium (scripts/web_dependances.sh)');
}

// Sans ces réglages Chromium appelle ses serveurs au démarrage, et le réseau fermé les refuse. Le
// WebGL sans carte graphique passe par SwiftShader, que Chromium ne prend plus que sur demande.
export async function lancer() {
  return chromium.launch({
    executablePath: trouver_chromium(),
    headless: true,
    timeout: 60000,
    args: ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--enable-unsafe-swiftshader'],
  });
}

// Attend que le jeu montre un contrôle de ce nom (et de ce texte) ; rend son rectangle CSS.
export async function attendre_controle(page, nom, texte = '', delai = 30000) {
  const poignee = await page.waitForFunction(([n, t]) => window.tirlivaneTrouver && window.tirlivaneTrouver(n, t),
    [nom, texte], { timeout: delai, polling: 100 });
  return poignee.jsonValue();
}

export async function trouver(page, nom, texte = '') {
  return page.evaluate(([n, t]) => (window.tirlivaneTrouver ? window.tirlivaneTrouver(n, t) : null), [nom, texte]);
}

// Les pixels d'un PNG 8 bits RVB ou RVBA, non entrelacé (les captures de Chromium).
export function lire_png(octets) {
  let p = 8;
  let largeur = 0, hauteur = 0, type = 0;
  const morceaux = [];
  while (p < octets.length) {
    const n = octets.readUInt32BE(p);
    const nom = octets.toString('ascii', p + 4, p + 8);
    const d = octets.subarray(p + 8, p + 8 + n);
    if (nom === 'IHDR') {
      largeur = d.readUInt32BE(0);
      hauteur = d.readUInt32BE(4);
      type = d[9];
      if (d[8] !== 8 || d[12] !== 0 || (type !== 2 && type !== 6)) throw new Error('PNG non pris en charge');
    } else if (nom === 'IDAT') morceaux.push(d);
    p += 12 + n;
  }
  const brut = inflateSync(Buffer.concat(morceaux));
  const k = type === 6 ? 4 : 3;
  const ligne = largeur * k;
  const px = Buffer.alloc(largeur * hauteur * 4);
  let avant = Buffer.alloc(ligne);
  for (let y = 0; y < hauteur; ++y) {
    const filtre = brut[y * (ligne + 1)];
    const src = brut.subarray(y * (ligne + 1) + 1, (y + 1) * (ligne + 1));
    const cur = Buffer.alloc(ligne);
    for (let i = 0; i < ligne; ++i) {
      const a = i >= k ? cur[i - k] : 0, b = avant[i], c = i >= k ? avant[i - k] : 0;
      let v = src[i];
      if (filtre === 1) v += a;
      else if (filtre === 2) v += b;
      else if (filtre === 3) v += (a + b) >> 1;
      else if (filtre === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      cur[i] = v & 255;
    }
    for (let x = 0; x < largeur; ++x) {
      px[(y * largeur + x) * 4] = cur[x * k];
      px[(y * largeur + x) * 4 + 1] = cur[x * k + 1];
      px[(y * largeur + x) * 4 + 2] = cur[x * k + 2];
      px[(y * largeur + x) * 4 + 3] = k === 4 ? cur[x * k + 3] : 255;
    }
    avant = cur;
  }
  return { largeur, hauteur, px };
}

// Le nombre de couleurs différentes dans un rectangle (x, y, l, h) d'une image : un écran dessiné
// en a des centaines, une page vide ou noire une ou deux.
export function couleurs(image, r) {
  const vues = new Set();
  const x0 = Math.max(0, Math.floor(r.x)), y0 = Math.max(0, Math.floor(r.y));
  const x1 = Math.min(image.largeur, Math.ceil(r.x + r.w)), y1 = Math.min(image.hauteur, Math.ceil(r.y + r.h));
  for (let y = y0; y < y1; ++y)
    for (let x = x0; x < x1; ++x) {
      const i = (y * image.largeur + x) * 4;
      vues.add((image.px[i] << 16) | (image.px[i + 1] << 8) | image.px[i + 2]);
    }
  return vues.size;
}
