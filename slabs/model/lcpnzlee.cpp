// lcpnzlee.cpp - LS.pnz read back, record by record (the layout is drawn in
// lcpnz.h beside its writer).
#define MODULO_FUENTE "lcpnz (QUELLIN)"
#include "lcpnz.h"

#include <cstdio>
#include <cmath>
#include <cstring>

#include "lsbytes.h"

#include <vector>

using namespace lsbytes;

// Reads LS.pnz back one record at a time, the caller holding the position and choosing the next
// call. The header sets that position to 8; lc_lee_pnz_registro then takes a kind byte, and 'M' or
// 'L' tells which reader must follow. Sizes are compared with the file length before a slab's
// tables grow, and a damaged record is reported with its byte position. The three stress readers
// at the end decode values from the mesh bytes that a slab keeps as stored.
static void danyado(const lc_fichero_ls_t *f, int losa, const char *que, uint32_t pos)
{
    char b[160];
    if (losa >= 0)
        snprintf(b, sizeof b, "losa %d de LS.pnz: %s", losa, que);
    else
        snprintf(b, sizeof b, "LS.pnz: %s", que);
    lc_fichero_danyado(f, b, pos);
}

BOOL lc_lee_pnz_cabecera(const lc_fichero_ls_t *f, uint32_t *pos, lc_pnz_cabecera_t *cabecera)
{
    uint8_t b[8];
    *pos = 0;
    if (f == NULL || !lc_lee_en(f, 0, b, 8)) return FALSO;
    cabecera->numHipotesisFrontEstaticas = u16(b);
    cabecera->numModos = u16(b + 2);
    cabecera->norma = u16(b + 4);
    cabecera->numLosas = u16(b + 6);
    *pos = 8;
    return CIERTO;
}

char lc_lee_pnz_registro(const lc_fichero_ls_t *f, uint32_t *pos)
{
    uint8_t c = 0;
    if (!lc_lee_en(f, *pos, &c, 1)) return 0;
    // An unknown byte leaves *pos on it; the position moves past the byte when the kind is
    // accepted.
    if (c != 'M' && c != 'L' && c != 'F') {
        char que[48];
        snprintf(que, sizeof que, "registro '%c' (0x%02X)", c >= 32 && c < 127 ? c : '?', c);
        danyado(f, -1, que, *pos);
        return 0;
    }
    *pos += 1;
    return (char)c;
}

BOOL lc_lee_pnz_malla(const lc_fichero_ls_t *f, uint32_t *pos, uint16_t *grupo)
{
    uint8_t b[2];
    if (!lc_lee_en(f, *pos, b, 2)) return FALSO;
    *grupo = u16(b);
    *pos += 2;
    return CIERTO;
}

// 2 number + 1 mark + 8 depth + 1 kind + 2 waffle slab + 200 mesh + 4 first record + 4 first node
// + 2 contour count = 224.
#define TAM_FIJO_LOSA 224   // number to the contour count, both included
#define TAM_PUNTO 17
#define TAM_FIN_LOSA 16

BOOL lc_lee_pnz_losa(const lc_fichero_ls_t *f, uint32_t *pos, lc_pnz_losa_t *losa)
{
    // The caller may reuse the same structure, so the contours and the fields present only with
    // contours are reset first.
    losa->contornos.clear();
    losa->primerNudo = losa->finNudos = 0;
    losa->colMin = losa->filaMin = losa->colMax = losa->filaMax = 0;
    const uint64_t largo = f->longitud;
    uint32_t p = *pos;
    int n = -1;
    // Captures n by reference: while it is -1 the report names just the file, and once the number
    // is read it names the slab too.
    auto falla = [&](const char *que, uint32_t donde) {
        danyado(f, n, que, donde);
        losa->contornos.clear();
        *pos = donde;
        return FALSO;
    };
    // Sums are widened to 64 bits so that a position near 2^32 cannot wrap and pass the test.
    if (p + (uint64_t)2 > largo) return falla("registro de losa corto", p);
    uint8_t b[TAM_FIJO_LOSA];
    // The number is read ahead of the rest so that a record cut short can still be reported by
    // slab.
    if (!lc_lee_en(f, p, b, 2)) return FALSO;
    n = u16(b);
    if (p + (uint64_t)TAM_FIJO_LOSA > largo) return falla("registro de losa corto", p);
    if (!lc_lee_en(f, p, b, TAM_FIJO_LOSA)) return FALSO;
    losa->numLosa = u16(b);
    if (b[2] != 'L') return falla("falta la marca 'L' de la losa", p + 2);
    losa->canto = f64(b + 3);
    if (!std::isfinite(losa->canto)) return falla("canto que no es un numero", p + 3);
    losa->tipo = (char)b[11];
    losa->reticular = u16(b + 12);
    memcpy(losa->malla, b + 14, LC_MALLA_BYTES);
    losa->primerRegistro = u32(b + 214);
    losa->primerNudoMalla = u32(b + 218);
    const uint16_t numContornos = u16(b + 222);
    p += TAM_FIJO_LOSA;
    // Each contour needs at least its 2-byte count, so 500 contours require 1000 more bytes before
    // the resize. The reported position, p - 2, is that of the count itself.
    if (p + 2 * (uint64_t)numContornos > largo) return falla("mas contornos que bytes quedan", p - 2);
    losa->contornos.resize(numContornos);
    std::vector<uint8_t> puntos;
    for (uint16_t k = 0; k < numContornos; k++) {
        uint8_t nb[2];
        if (p + (uint64_t)2 > largo) return falla("contorno corto", p);
        if (!lc_lee_en(f, p, nb, 2)) return FALSO;
        const uint16_t numPuntos = u16(nb);
        // For 4 points the contour takes 2 + 4 x 17 = 70 bytes from p; the test comes before the
        // buffer is sized.
        if (p + 2 + (uint64_t)numPuntos * TAM_PUNTO > largo) return falla("mas puntos que bytes quedan", p);
        if (numPuntos < 3) return falla("contorno de menos de 3 puntos", p);
        puntos.resize((size_t)numPuntos * TAM_PUNTO);
        if (!lc_lee_en(f, p + 2, puntos.data(), (uint32_t)puntos.size())) return FALSO;
        std::vector<lc_pnz_punto_t> &c = losa->contornos[k];
        c.resize(numPuntos);
        for (uint16_t i = 0; i < numPuntos; i++) {
            const uint8_t *q = puntos.data() + (size_t)i * TAM_PUNTO;
            c[i].x = f64(q);
            c[i].y = f64(q + 8);
            // The position given is that of the whole point, whichever coordinate failed: point 2
            // starts at p + 2 + 34.
            if (!std::isfinite(c[i].x) || !std::isfinite(c[i].y))
                return falla("punto que no es un numero", p + 2 + (uint32_t)i * TAM_PUNTO);
            c[i].tipo = q[16] == 'H' || q[16] == 'E' ? (char)q[16] : 'P';
        }
        p += 2 + (uint32_t)numPuntos * TAM_PUNTO;
    }
    if (numContornos > 0) {
        if (p + (uint64_t)TAM_FIN_LOSA > largo) return falla("falta el rango de nudos de la losa", p);
        uint8_t t[TAM_FIN_LOSA];
        if (!lc_lee_en(f, p, t, TAM_FIN_LOSA)) return FALSO;
        losa->primerNudo = u32(t);
        losa->finNudos = u32(t + 4);
        losa->colMin = (int16_t)u16(t + 8), losa->filaMin = (int16_t)u16(t + 10);
        losa->colMax = (int16_t)u16(t + 12), losa->filaMax = (int16_t)u16(t + 14);
        // Equal values pass, meaning an empty node range, since finNudos is excluded.
        if (losa->primerNudo > losa->finNudos) return falla("nudos de la losa con el primero tras el fin", p);
        // The bounds are signed and inclusive, so a lowest column of -1 is valid and a single
        // column has both bounds equal.
        if (losa->colMin > losa->colMax || losa->filaMin > losa->filaMax)
            return falla("limites de la cuadricula con el primero tras el ultimo", p + 8);
        p += TAM_FIN_LOSA;
    }
    *pos = p;
    return CIERTO;
}

double lc_pnz_fcd(const lc_pnz_losa_t *losa) { return f64(losa->malla + 90); }
double lc_pnz_tension_primera(const lc_pnz_losa_t *losa) { return f64(losa->malla + 106); }
double lc_pnz_tension_restantes(const lc_pnz_losa_t *losa) { return f64(losa->malla + 114); }
