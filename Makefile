# make run: install what is missing, build, start the game.
# make test: install what is missing, build, run every test; then every test
#   again under AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz
#   target for FUZZ_SECONDS, and the Release build (as the benchmark makes it).
# Every build treats a compiler warning as an error.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
RELEASE_BUILD ?= build-release
FUZZ_SECONDS ?= 60
ASAN_CTEST_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: deps build run test test-asan test-fuzz test-release clean

deps:
	@bash tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVEL_WERROR=ON > /dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The program starts from its own folder: the music is looked for below the
# current directory.
run: build
	cd $(BUILD)/game && ./zarvel

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan test-fuzz test-release

# Any leak, memory error or undefined behaviour fails the test it happens in.
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVEL_SANITIZE=ON -DZARVEL_WERROR=ON > /dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) $(ASAN_CTEST_FLAGS)

# The readers of outside input under libFuzzer (Debian's clang).
test-fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DZARVEL_FUZZ=ON -DZARVEL_QT=OFF -DZARVEL_TESTS=OFF -DZARVEL_WERROR=ON > /dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash fuzz/run.sh $(FUZZ_BUILD)

# The optimised build brings warnings of its own to light.
test-release: deps
	@cmake -S . -B $(RELEASE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARVEL_WERROR=ON > /dev/null
	@cmake --build $(RELEASE_BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(RELEASE_BUILD)
