# Thin front for CMake. `make` builds Release into build/.
BUILD    ?= build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all deps build test test-sanitize demo bench install clean

all: build

# What a fresh Debian machine lacks is installed first.
deps:
	@sh tools/ensure-deps.sh

build: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	@test -f build-sanitize/CMakeCache.txt || cmake -S . -B build-sanitize $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DBIB_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

demo: build
	@sh examples/demo.sh $(BUILD)

# Side-by-side timings on generated inputs (SIZES in MB, default 100).
SIZES ?= 100
bench: deps
	@test -f build-bench/CMakeCache.txt || cmake -S . -B build-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DBIB_BENCH=ON -DBIB_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	bench/run.sh build-bench $(SIZES)

install: build
	cmake --install $(BUILD) --prefix /usr/local

clean:
	rm -rf $(BUILD) build-sanitize build-bench
