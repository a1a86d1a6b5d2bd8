# Les commandes de tous les jours. Chaque cible installe d'abord ce qui manque.
JOBS ?= $(shell nproc)
CMAKE_COMMUN = -G Ninja
RELEASE = build/release
TEST = build/test
FUZZ = build/fuzz
FUZZ_TEMPS ?= 60
PAQUET = build/paquet
PREFIX ?= /usr/local
WEB = build/web
WEB_CONSTRUCTION = build/web-construction
# Les modules node d'emscripten sont ceux de Debian, même quand le node de la machine vient d'ailleurs.
WEB_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: all build run test check relire bench apercus sons fuzz deps clean install paquet web test-web

all: build

deps:
	@bash scripts/dependances.sh

build: deps
	cmake -S . -B $(RELEASE) $(CMAKE_COMMUN) -DCMAKE_BUILD_TYPE=Release -DTIRLIVANE_TESTS=OFF -DTIRLIVANE_BENCH=ON
	cmake --build $(RELEASE) -j $(JOBS)

# ARGS=… pour les raccourcis des auteurs : make run ARGS=--enigme=son-ou-01
run: build
	./$(RELEASE)/tirlivane $(ARGS)

test: deps
	cmake -S . -B $(TEST) $(CMAKE_COMMUN) -DCMAKE_BUILD_TYPE=Debug -DTIRLIVANE_SANITIZE=ON -DTIRLIVANE_TESTS=ON
	cmake --build $(TEST) -j $(JOBS)
	cd $(TEST) && ctest --output-on-failure -j $(JOBS)
	@if [ -f $(WEB)/index.html ]; then $(MAKE) --no-print-directory test-web; fi

check: build
	./$(RELEASE)/tirlivane --check

# Conseils de relecture pour les auteurs (jamais bloquants) ; DOSSIER=… pour d'autres ressources.
relire: build
	./$(RELEASE)/relecture $(DOSSIER)

bench: build
	@set -e; for b in $(RELEASE)/bench_*; do echo "== $$b"; ./$$b; done

apercus: build
	./$(RELEASE)/apercu build/apercus

# Chaque cible de fuzz/ tourne FUZZ_TEMPS secondes ; un plantage laisse son entrée dans build/fuzz/.
# Les graines de fuzz/corpus_* sont recopiées à chaque fois (cp -n échoue quand il saute un fichier) ;
# fuzz/<cible>.graines nomme les dossiers du contenu livré qui servent aussi de graines (lus, jamais écrits).
fuzz: deps
	cmake -S . -B $(FUZZ) $(CMAKE_COMMUN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTIRLIVANE_FUZZ=ON -DTIRLIVANE_TESTS=OFF -DTIRLIVANE_OUTILS=OFF
	cmake --build $(FUZZ) -j $(JOBS)
	@set -e; for f in $(FUZZ)/fuzz_*; do \
	  nom=$$(basename $$f); cible=$${nom#fuzz_}; corpus=$(FUZZ)/corpus_$$cible; mkdir -p $$corpus; \
	  if [ -d fuzz/corpus_$$cible ]; then cp fuzz/corpus_$$cible/* $$corpus/; fi; \
	  dico=; if [ -f fuzz/$$cible.dict ]; then dico=-dict=fuzz/$$cible.dict; fi; \
	  graines=; if [ -f fuzz/$$cible.graines ]; then graines=$$(cat fuzz/$$cible.graines); fi; \
	  echo "== $$nom ($(FUZZ_TEMPS) s)"; \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  ./$$f -max_total_time=$(FUZZ_TEMPS) -print_final_stats=1 -artifact_prefix=$(FUZZ)/ $$dico $$corpus $$graines; \
	done

clean:
	rm -rf build

# Installe la version optimisée sous PREFIX (DESTDIR honoré) ; seule la première fois construit tout,
# pour qu'un « sudo make install » après « make build » ne refasse rien en root.
install:
	@test -f $(RELEASE)/build.ninja || $(MAKE) build
	cmake --build $(RELEASE) -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE) --prefix "$(PREFIX)"

# Le paquet Debian dans build/ : construction à part, installée sous /usr, sans l'arbre des sources.
paquet: deps
	cmake -S . -B $(PAQUET) $(CMAKE_COMMUN) -DCMAKE_BUILD_TYPE=Release -DTIRLIVANE_TESTS=OFF \
	  -DTIRLIVANE_BENCH=OFF -DTIRLIVANE_ARBRE_SOURCES=OFF -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(PAQUET) -j $(JOBS)
	rm -f $(PAQUET)/tirlivane_*.deb build/tirlivane_*.deb
	cd $(PAQUET) && cpack -G DEB
	cp $(PAQUET)/tirlivane_*.deb build/
	@ls build/tirlivane_*.deb

# Les sons du jeu, fabriqués par outils/sons/ (les fichiers de sons/ sont versionnés).
sons: build
	./$(RELEASE)/sons sons

# La page du navigateur dans build/web/ : emscripten de Debian et les bibliothèques construites
# pour lui une fois (scripts/web_dependances.sh, dans ~/.cache/tirlivane-web).
web: deps
	@set -e; prefixe=$$(JOBS=$(JOBS) bash scripts/web_dependances.sh | tail -1); \
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_CONSTRUCTION) $(CMAKE_COMMUN) -DCMAKE_BUILD_TYPE=Release \
	  -DTIRLIVANE_TESTS=OFF -DTIRLIVANE_OUTILS=OFF -DTIRLIVANE_BENCH=OFF -DTIRLIVANE_ARBRE_SOURCES=OFF \
	  -DTIRLIVANE_WEB_PREFIXE=$$prefixe -DTIRLIVANE_PAGE=$(CURDIR)/$(WEB); \
	$(WEB_ENV) cmake --build $(WEB_CONSTRUCTION) -j $(JOBS)

# Le jeu dans un vrai Chromium sans écran, mené par Playwright ; captures dans build/web-test/.
test-web:
	@test -f $(WEB)/index.html || { echo "Pas de page : lancez d'abord make web" >&2; exit 1; }
	@bash scripts/web_essais.sh
