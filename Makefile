# make run: install what the game needs, build the game alone, start it.
# make test: install what the game and its tests need, build, run every
#   test; then every test
#   again under AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz
#   target for FUZZ_SECONDS, and build the Release program (as the benchmark
#   makes it) without running it.
# The player's build never stops on a warning: a newer compiler or Qt may warn
# where ours does not. Every build make test makes treats a warning as an error.
BUILD ?= build
TEST_BUILD ?= build-test
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
RELEASE_BUILD ?= build-release
FUZZ_SECONDS ?= 60
ASAN_CTEST_FLAGS ?=
JOBS ?= $(shell nproc)

# $(call compile,DIR,CMAKE OPTIONS): configure DIR with Ninja and build it all.
compile = cmake -S . -B $(1) -G Ninja $(2) > /dev/null && cmake --build $(1) -j $(JOBS)
STRICT = -DZARVEL_WERROR=ON

.PHONY: deps test-deps build run test test-build test-asan test-fuzz test-release clean

deps:
	@bash tools/install-deps.sh

test-deps:
	@bash tools/install-deps.sh --tests

# The player's build: the program and the folders beside it, no tests.
build: deps
	@$(call compile,$(BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVEL_WERROR=OFF -DZARVEL_TESTS=OFF)

# The program starts from its own folder: the music is looked for below the
# current directory.
run: build
	cd $(BUILD)/game && ./zarvel

test: test-build
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan test-fuzz test-release

test-build: test-deps
	@$(call compile,$(TEST_BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo $(STRICT))

# Any leak, memory error or undefined behaviour fails the test it happens in.
test-asan: test-deps
	@$(call compile,$(ASAN_BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVEL_SANITIZE=ON $(STRICT))
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) $(ASAN_CTEST_FLAGS)

# The readers of outside input under libFuzzer (Debian's clang).
test-fuzz: test-deps
	@$(call compile,$(FUZZ_BUILD),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DZARVEL_FUZZ=ON -DZARVEL_QT=OFF -DZARVEL_TESTS=OFF $(STRICT))
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash fuzz/run.sh $(FUZZ_BUILD)

# Only built: the optimised build brings warnings of its own to light.
test-release: test-deps
	@$(call compile,$(RELEASE_BUILD),-DCMAKE_BUILD_TYPE=Release $(STRICT))

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(RELEASE_BUILD)
