# Two commands do everything on a fresh Debian machine:
#   make play   builds and starts the game
#   make test   builds and runs every test (a normal build, then one with ASan and UBSan)
PACKAGES := g++ cmake make libncurses-dev libgtest-dev libbenchmark-dev libasound2-dev pkg-config python3
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test bench longgame deps build build-asan clean

deps:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing >/dev/null || exit 1; \
	  else \
	    echo "Please install these packages first: sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi

build: deps
	@cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZT_BENCH=ON >/dev/null
	@cmake --build build -j $(JOBS)

build-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZT_SANITIZE=ON -DZT_BENCH=OFF -DZT_TEST_SHARDS=16 >/dev/null
	@cmake --build build-asan -j $(JOBS)

play: deps
	@cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DZT_TESTS=OFF -DZT_BENCH=OFF >/dev/null
	@cmake --build build-play -j $(JOBS) --target zantorelvicus
	@./build-play/zantorelvicus

test: build build-asan
	@echo "== tests =="
	@cd build && ctest -j $(JOBS) --output-on-failure
	@echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer =="
	@cd build-asan && ctest -j $(JOBS) --output-on-failure

bench: build
	@./build/zantorelvicus_bench

# The whole games of 144 rounds and 200 more years, then 400 damaged saved games played on under
# the sanitizers. ZT_LONGGAME_SEED and ZT_MUTANT_SEED choose other games.
longgame: build build-asan
	@cd build && ZT_LONGGAME=1 ./zantorelvicus_tests --gtest_filter='WholeGame*:GameFingerprint*:LoaderMutationLong*'
	@cd build-asan && ZT_MUTANTS=$${ZT_MUTANTS:-400} ./zantorelvicus_tests --gtest_filter='LoaderMutation.*'

clean:
	rm -rf build build-asan build-play
