// memintento.cpp - trying allocation with a settable limit.
#include "memintento.h"

#include <cstdlib>
#include <cstring>

static int64_t s_limite = -1;   // bytes allowed through this module, -1 none
static int64_t s_en_uso = 0;    // bytes held now, heads not counted

static const size_t CABEZA = 16;   // size head; keeps the caller's bytes aligned

static bool cabe(size_t mas)
{
    return s_limite < 0 || s_en_uso + (int64_t)mas <= s_limite;
}

// --- allocation ---

void *mint_malloc(size_t bytes)
{
    if (bytes > SIZE_MAX - CABEZA || !cabe(bytes)) return NULL;
    unsigned char *b = (unsigned char *)malloc(CABEZA + bytes);
    if (b == NULL) return NULL;
    memcpy(b, &bytes, sizeof bytes);
    s_en_uso += (int64_t)bytes;
    return b + CABEZA;
}

void *mint_calloc(size_t num, size_t bytes)
{
    if (bytes != 0 && num > SIZE_MAX / bytes) return NULL;
    void *p = mint_malloc(num * bytes);
    if (p != NULL) memset(p, 0, num * bytes);
    return p;
}

void *mint_realloc(void *p, size_t bytes)
{
    if (p == NULL) return mint_malloc(bytes);
    unsigned char *b = (unsigned char *)p - CABEZA;
    size_t antes;
    memcpy(&antes, b, sizeof antes);
    if (bytes > SIZE_MAX - CABEZA) return NULL;
    if (bytes > antes && !cabe(bytes - antes)) return NULL;
    unsigned char *n = (unsigned char *)realloc(b, CABEZA + bytes);
    if (n == NULL) return NULL;
    memcpy(n, &bytes, sizeof bytes);
    s_en_uso += (int64_t)bytes - (int64_t)antes;
    return n + CABEZA;
}

void mint_libera(void *p)
{
    if (p == NULL) return;
    unsigned char *b = (unsigned char *)p - CABEZA;
    size_t antes;
    memcpy(&antes, b, sizeof antes);
    s_en_uso -= (int64_t)antes;
    free(b);
}

// --- the limit ---

void mint_pon_limite(int64_t bytes) { s_limite = bytes; }
int64_t mint_en_uso(void) { return s_en_uso; }
