# make run   – install what is missing, build, start the app on the built-in virtual camera
# make test  – install what is missing, build (the benchmark programs too), run every test
# make bench – build and run the benchmark programs (the OpenGL preview's under xvfb-run)
# make sanitize – build with AddressSanitizer and UndefinedBehaviorSanitizer in its own folder
#                 and run every test there (not part of make test)
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
APP := $(BUILD_DIR)/ZorviRizadadore.app/Contents/MacOS/ZorviRizadadore
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
SANITIZE_DIR ?= build-sanitize
SANITIZERS := -fsanitize=address,undefined

.PHONY: all deps configure build run test bench sanitize clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	QXSDK_VIRTUAL_CAMERA=1 $(APP)

test: build
	cd $(BUILD_DIR) && xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
		ctest --output-on-failure --timeout 600 -j $(JOBS)

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@set -e; for b in $(BUILD_DIR)/bench/*; do \
		if [ -x "$$b" ] && [ -f "$$b" ]; then echo "== $$b"; case "$${b##*/}" in \
			bench_preview|bench_window_ext) QXSDK_BACKENDS=virtual xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$$b" ;; \
			*) QXSDK_BACKENDS=virtual QT_QPA_PLATFORM=offscreen "$$b" ;; \
		esac; fi; \
	done

# Undefined behaviour stops the test where it happens, as a memory error does.
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_FLAGS="$(SANITIZERS) -fno-omit-frame-pointer" \
		-DCMAKE_CXX_FLAGS="$(SANITIZERS) -fno-omit-frame-pointer" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZERS)"
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" \
		ctest --output-on-failure --timeout 1200 -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
