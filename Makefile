# Pouch Atelier: the commands a developer and CI need. Every target first makes
# sure the Debian packages are there (tools/setup.sh).

JOBS     ?= $(shell nproc)
BUILD    ?= build
CMAKE_GEN = -G Ninja
SAN_ENV   = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
            LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            TSAN_OPTIONS=halt_on_error=1:suppressions=$(CURDIR)/.ci/tsan.supp

WEB       ?= build-web
# Debian's emscripten finds its JavaScript optimiser's parser (acorn) here.
EM_ENV    = NODE_PATH=/usr/share/nodejs

.PHONY: setup build play test check bench web play-web test-web clean

setup:
	@tools/setup.sh

$(BUILD)/build.ninja: | setup
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/app/atelier

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# ASan+UBSan over the whole suite, then TSan over the tests labelled "threads".
check: setup
	cmake -S . -B build-asan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DATELIER_SANITIZE=address
	cmake --build build-asan -j $(JOBS)
	$(SAN_ENV) ctest --test-dir build-asan --output-on-failure -j $(JOBS)
	cmake -S . -B build-tsan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DATELIER_SANITIZE=thread
	cmake --build build-tsan -j $(JOBS) --target $$(ninja -C build-tsan -t targets all | grep -o '^tests_[a-z0-9_]*_threads' | sort -u)
	$(SAN_ENV) ctest --test-dir build-tsan --output-on-failure -j $(JOBS) -L threads

bench: setup
	cmake -S . -B build-bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DATELIER_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target benchmarks
	tools/run_benchmarks.sh build-bench

# The browser build: a static folder, $(WEB)/, that any static web host serves
# (its CMake build tree is $(WEB)/cmake, which the page does not need).
web:
	@tools/setup.sh web
	$(EM_ENV) emcmake cmake -S . -B $(WEB)/cmake $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DATELIER_SITE_DIR=$(CURDIR)/$(WEB)
	$(EM_ENV) cmake --build $(WEB)/cmake -j $(JOBS)

play-web: web
	tools/play_web.sh $(WEB)

test-web: build web
	@tools/setup.sh web-tests
	tools/test_web.sh $(WEB)

clean:
	rm -rf $(BUILD) build-asan build-tsan build-bench $(WEB)
