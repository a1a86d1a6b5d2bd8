# Les commandes de tous les jours. Chaque cible installe d'abord ce qui manque.
JOBS ?= $(shell nproc)
CMAKE_COMMUN = -G Ninja
RELEASE = build/release
TEST = build/test

.PHONY: all build run test check bench apercus sons fuzz deps clean

all: build

deps:
	@bash scripts/dependances.sh

build: deps
	cmake -S . -B $(RELEASE) $(CMAKE_COMMUN) -DCMAKE_BUILD_TYPE=Release -DTIRLIVANE_TESTS=OFF -DTIRLIVANE_BENCH=ON
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	./$(RELEASE)/tirlivane

test: deps
	cmake -S . -B $(TEST) $(CMAKE_COMMUN) -DCMAKE_BUILD_TYPE=Debug -DTIRLIVANE_SANITIZE=ON -DTIRLIVANE_TESTS=ON
	cmake --build $(TEST) -j $(JOBS)
	cd $(TEST) && ctest --output-on-failure -j $(JOBS)

check: build
	./$(RELEASE)/tirlivane --check

bench: build
	@set -e; for b in $(RELEASE)/bench_*; do echo "== $$b"; ./$$b; done

apercus: build
	./$(RELEASE)/apercu build/apercus

clean:
	rm -rf build

# Les sons du jeu, fabriqués par outils/sons/ (les fichiers de sons/ sont versionnés).
sons: build
	./$(RELEASE)/sons sons
