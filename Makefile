# Thin wrappers over the CMake presets.
SOURCES = $(shell find $(wildcard src tests tools bench) -name '*.h' -o -name '*.cpp')
JOBS = $(shell nproc)

.PHONY: play build test packages format lint tidy gallery bench test-release test-asan test-tsan soak clean
.NOTPARALLEL:

play: build
	build/release/kestrine

build: packages
	cmake --preset release
	cmake --build --preset release --target kestrine kestrine-drive

test: lint test-release test-asan test-tsan

test-release test-asan test-tsan: test-%: packages
	cmake --preset $*
	cmake --build --preset $*
	ctest --preset $* -j $(JOBS)

soak: packages
	cmake --preset soak
	cmake --build --preset soak --target kestrine-shake
	scripts/soak.sh build/soak/kestrine-shake $(SEED)

lint: packages
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/check-includes.sh

# Too slow for every run of the tests.
tidy: packages
	cmake --preset tidy
	find src tools -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy-16 --quiet -p build/tidy

# A screenshot of every screen, on three shapes of display.
gallery: packages
	cmake --preset release
	cmake --build --preset release --target gallery_tests
	KESTRINE_SHOTS=$(CURDIR)/build/gallery ctest --preset release -j $(JOBS) -R '^LongGalleryShots'
	@echo "The screenshots are in build/gallery."

# Speed and memory, each beside its target.
bench: packages
	cmake --preset release
	cmake --build --preset release --target kestrine-bench
	build/release/kestrine-bench

format:
	@clang-format -i $(SOURCES)

packages:
	@scripts/install-packages.sh

clean:
	rm -rf build
