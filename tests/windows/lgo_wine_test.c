/* A Windows front end in miniature, for the tests under wine: loads the
 * engine DLL by name, takes LGO by name as a __stdcall function of one 32-bit
 * integer, and runs inputs through NAMES.DAT in the current folder.
 *
 *   lgo_wine_test DLL LOOPS INPUT OUTBASE [INPUT OUTBASE ...]
 *
 * For each pair it writes NAMES.DAT (INPUT, then OUTBASE.rpt, OUTBASE.plt and
 * OUTBASE.msg, each line ended by CR LF as Windows programs write them),
 * calls LGO(6031) and prints "code OUTBASE". Before that, a call with a wrong
 * interface version must return 99 and leave the first pair's output files
 * uncreated. Then LOOPS calls: every tenth runs the first pair again, every
 * tenth a run whose input is missing, the others give the wrong version;
 * every call must return what the same call returned the first time, with
 * the stack pointer where it was. Exits 0
 * when every check holds; the comparison of the files is the caller's. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

typedef int32_t(__stdcall *LgoFunction)(int32_t version);

enum { kInterfaceVersion = 6031, kWrongVersion = 6030, kWrongVersionCode = 99 };

static int failures = 0;

static void fail(const char *what, const char *detail) {
  printf("FAILED: %s %s\n", what, detail);
  ++failures;
}

static int writeNames(const char *input, const char *outBase) {
  FILE *names = fopen("NAMES.DAT", "wb");
  if (names == NULL) return 0;
  fprintf(names, "%s\r\n%s.rpt\r\n%s.plt\r\n%s.msg\r\n", input, outBase, outBase, outBase);
  return fclose(names) == 0;
}

static int exists(const char *outBase, const char *extension) {
  char path[600];
  snprintf(path, sizeof path, "%s%s", outBase, extension);
  return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

static void removeOutputs(const char *outBase) {
  static const char *const extensions[] = {".rpt", ".plt", ".msg"};
  for (int i = 0; i < 3; ++i) {
    char path[600];
    snprintf(path, sizeof path, "%s%s", outBase, extensions[i]);
    DeleteFileA(path);
  }
}

#if defined(__i386__)
/* Calls LGO the way code of another compiler may: with the stack aligned to
 * 4 bytes only (all that 32-bit Windows promises), the argument pushed, the
 * callee expected to pop it. *unpopped receives the bytes of argument the
 * callee left on the stack: 0 for stdcall, 4 for a function that leaves its
 * argument to the caller. */
static int32_t callChecked(LgoFunction lgo, int32_t version, int *unpopped) {
  int32_t code;
  int left;
  int32_t argument = version;
  __asm__ volatile(
      "movl %%esp, %%esi\n\t" /* esi and edi survive the call */
      "andl $-16, %%esp\n\t"
      "subl $8, %%esp\n\t" /* 4 bytes off a 16-byte boundary after the push */
      "movl %%esp, %%edi\n\t"
      "pushl %%ecx\n\t"
      "call *%%ebx\n\t"
      "subl %%esp, %%edi\n\t" /* 0 when the callee popped its argument */
      "movl %%esi, %%esp\n\t"
      : "=a"(code), "=D"(left), "+c"(argument)
      : "b"(lgo)
      : "edx", "esi", "memory", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6",
        "xmm7");
  *unpopped = left;
  return code;
}
#else
/* x64 Windows has one calling convention and a 16-byte aligned stack. */
static int32_t callChecked(LgoFunction lgo, int32_t version, int *unpopped) {
  *unpopped = 0;
  return lgo(version);
}
#endif

static int32_t call(LgoFunction lgo, int32_t version) {
  int unpopped = 0;
  const int32_t code = callChecked(lgo, version, &unpopped);
  if (unpopped != 0) {
    char detail[64];
    snprintf(detail, sizeof detail, "%d bytes left on the stack", unpopped);
    fail("LGO did not pop its argument:", detail);
  }
  return code;
}

/* The stack pointer at the point of use. */
#if defined(__i386__)
#define STACK_POINTER(sp) __asm__ volatile("movl %%esp, %0" : "=r"(sp))
#else
#define STACK_POINTER(sp) __asm__ volatile("movq %%rsp, %0" : "=r"(sp))
#endif

int main(int argc, char **argv) {
  if (argc < 5 || (argc - 3) % 2 != 0) {
    fprintf(stderr, "usage: lgo_wine_test DLL LOOPS INPUT OUTBASE [INPUT OUTBASE ...]\n");
    return 2;
  }
  HMODULE library = LoadLibraryA(argv[1]);
  if (library == NULL) {
    printf("FAILED: LoadLibrary %s: error %lu\n", argv[1], (unsigned long)GetLastError());
    return 1;
  }
  /* GetProcAddress returns a generic function pointer; the cast through
   * void (*)(void) states that the exported function has LGO's type. */
  LgoFunction lgo = (LgoFunction)(void (*)(void))GetProcAddress(library, "LGO");
  if (lgo == NULL) {
    printf("FAILED: GetProcAddress LGO: error %lu\n", (unsigned long)GetLastError());
    return 1;
  }
  const long loops = atol(argv[2]);
  const char *firstInput = argv[3];
  const char *firstBase = argv[4];

  /* A wrong interface version reads, writes and opens nothing. */
  removeOutputs(firstBase);
  if (!writeNames(firstInput, firstBase)) fail("cannot write", "NAMES.DAT");
  const int32_t wrong = call(lgo, kWrongVersion);
  printf("%d wrong version %d\n", (int)wrong, kWrongVersion);
  if (wrong != kWrongVersionCode) fail("wrong version did not return 99", "");
  if (exists(firstBase, ".rpt") || exists(firstBase, ".plt") || exists(firstBase, ".msg")) {
    fail("wrong version created an output file of", firstBase);
  }

  int32_t firstCode = 0;
  for (int i = 3; i < argc; i += 2) {
    removeOutputs(argv[i + 1]);
    if (!writeNames(argv[i], argv[i + 1])) fail("cannot write", "NAMES.DAT");
    const int32_t code = call(lgo, kInterfaceVersion);
    printf("%d %s\n", (int)code, argv[i + 1]);
    fflush(stdout);
    if (i == 3) firstCode = code;
  }

  /* The loop: through a plain C call as a front end makes it (the compiler
   * addresses this frame's variables relative to the stack pointer, so a
   * callee that popped too little or too much would show at once). */
  const char *missingBase = "loop-missing";
  int32_t missingCode = 0;
  uintptr_t before = 0;
  STACK_POINTER(before);
  long unequal = 0;
  for (long n = 0; n < loops; ++n) {
    int32_t code, expected;
    uintptr_t now = 0;
    switch (n % 10) {
      case 0:
        writeNames(firstInput, firstBase);
        code = lgo(kInterfaceVersion);
        expected = firstCode;
        break;
      case 5:
        writeNames("no such input.qin", missingBase);
        code = lgo(kInterfaceVersion);
        if (n == 5) missingCode = code;
        expected = missingCode;
        break;
      default:
        code = lgo(kWrongVersion);
        expected = kWrongVersionCode;
        break;
    }
    STACK_POINTER(now);
    if (code != expected || now != before) ++unequal;
  }
  removeOutputs(missingBase);
  if (loops > 0) {
    printf("%ld calls in a loop, %ld unequal (missing input: %d)\n", loops, unequal,
           (int)missingCode);
    if (unequal != 0) fail("loop", "calls returned other codes or moved the stack");
    if (loops > 5 && (missingCode < 201 || missingCode > 299)) {
      fail("loop", "missing input did not stop");
    }
  }

  FreeLibrary(library);
  printf("%s\n", failures == 0 ? "every check held" : "some checks failed");
  return failures == 0 ? 0 : 1;
}
