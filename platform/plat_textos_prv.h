// plat_textos_prv.h - the text search that list boxes and combo boxes share
// (private to the platform's controls).
#pragma once

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Index of the first text after `desde` (wrapping round; from the start when
// `desde` is not an index) that begins with `p`, or equals it when `exacto`,
// without regard to case; -1 when none does.
static inline int32_t plat_busca_texto(const std::vector<std::string> &textos, int32_t desde, const char *p,
                                       bool exacto)
{
    int32_t n = (int32_t)textos.size();
    if (p == nullptr || n == 0) return -1;
    size_t largo = strlen(p);
    int32_t inicio = (desde < 0 || desde >= n) ? 0 : desde + 1;
    for (int32_t k = 0; k < n; k++) {
        int32_t i = (inicio + k) % n;
        const std::string &t = textos[(size_t)i];
        if (exacto ? t.size() != largo : t.size() < largo) continue;
        size_t j = 0;
        while (j < largo && tolower((unsigned char)t[j]) == tolower((unsigned char)p[j])) j++;
        if (j == largo) return i;
    }
    return -1;
}
