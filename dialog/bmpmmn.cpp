// bmpmmn.cpp - image files of several levels and the image record.
#define MODULO_FUENTE "bmc (DIALOGOS)"

#include "bmpmmn.h"

#include <climits>
#include <cstring>
#include <vector>

#include "bucledlg.h"
#include "plat_bmp.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// The whole file into memory; FALSO when it cannot be read.
static BOOL lee_fichero(const char *ruta, std::vector<uint8_t> *b)
{
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) return FALSO;
    uint8_t tmp[4096];
    size_t n;
    while ((n = fread(tmp, 1, sizeof tmp, f)) > 0) b->insert(b->end(), tmp, tmp + n);
    lc_fclose(f);
    // An empty file also counts as read; tabla then rejects it for having fewer than two bytes.
    return CIERTO;
}

// Little-endian. The last byte is widened to unsigned before the shift, because 0x80 or more
// shifted by 24 would not fit in an int.
static uint32_t u32(const uint8_t *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

// Checks the table of levels against the length: the count, and the start
// and size of every level.  FALSO names the file (and the level) in a report.
static BOOL tabla(const char *ruta, const std::vector<uint8_t> &b, uint16_t *n, std::vector<size_t> *inicio,
                  std::vector<size_t> *tam)
{
    if (b.size() < 2) {
        aviso_interno("Fichero de imagen %s dañado: sin número de niveles", 0, ruta);
        return FALSO;
    }
    *n = static_cast<uint16_t>(b[0] | (b[1] << 8));
    // The file holds a 2-byte count, one 4-byte size per level, and the images back to back. Three
    // levels make a 14-byte header.
    size_t cab = 2 + 4 * static_cast<size_t>(*n);
    if (*n == 0 || cab > b.size()) {
        aviso_interno("Fichero de imagen %s dañado: %u niveles no caben en el fichero", 0, ruta,
                      static_cast<unsigned>(*n));
        return FALSO;
    }
    size_t pos = cab;
    for (uint16_t k = 0; k < *n; k++) {
        size_t t = u32(&b[2 + 4 * static_cast<size_t>(k)]);
        // pos never exceeds the file length, so the subtraction cannot wrap, whereas pos + t could
        // overflow with a huge size where size_t has 32 bits.
        if (t > b.size() - pos) {
            aviso_interno("Fichero de imagen %s dañado: el nivel %u pasa del final", 0, ruta, static_cast<unsigned>(k));
            return FALSO;
        }
        // With two levels of 100 and 400 bytes the header takes 10, so the starts are 10 and 110.
        inicio->push_back(pos);
        tam->push_back(t);
        pos += t;
    }
    return CIERTO;
}

// Gives 0 both for a file that cannot be read, silently, and for a damaged table, which tabla
// reports.
uint16_t bmc_NumNiveles(const char *ruta)
{
    ASERTO_PUNTERO(ruta);
    std::vector<uint8_t> b;
    if (ruta == NULL || !lee_fichero(ruta, &b)) return 0;
    uint16_t n;
    std::vector<size_t> ini, tam;
    if (!tabla(ruta, b, &n, &ini, &tam)) return 0;
    return n;
}

// Reads the whole file on each call and returns a new image that the caller must free with
// plat_imagen_libera, or NULL on failure.
plat_imagen_t *bmc_LeeNivel(const char *ruta, uint16_t nivel)
{
    ASERTO_TEXTO(ruta != NULL, "(szFichMMN) != NULL");
    std::vector<uint8_t> b;
    if (ruta == NULL) return NULL;
    if (!lee_fichero(ruta, &b)) {
        aviso_interno("No se encuentra el fichero de imagen %s", 0, ruta);
        return NULL;
    }
    uint16_t n;
    std::vector<size_t> ini, tam;
    if (!tabla(ruta, b, &n, &ini, &tam)) return NULL;
    ASERTO(nivel < n);
    // Needed besides the assertion, which can come back when the user chooses to ignore it; ini
    // and tam have no entry for this level.
    if (nivel >= n) return NULL;
    plat_imagen_t *img = plat_bmp_decodifica(b.data() + ini[nivel], tam[nivel]);
    if (img == NULL)
        aviso_interno("Fichero de imagen %s: el nivel %u no es una imagen BMP legible", 0, ruta, static_cast<unsigned>(nivel));
    return img;
}

BOOL bmc_CreaMMN(const char *fichero, mmn_t **lpmmn)
{
    *lpmmn = NULL;
    plat_imagen_t *img = bmc_LeeNivel(fichero, 0);
    if (img == NULL) return FALSO;
    // Zeroed memory leaves nivel at 0, which matches the level just loaded.
    mmn_t *m = static_cast<mmn_t *>(mem_calloc(1, sizeof(mmn_t)));
    // The record keeps its own copy of the path because bmc_CambiaNivel reads the file again.
    m->fichero = cad_duplica(fichero);
    m->numNiveles = bmc_NumNiveles(fichero);
    m->hbmp = img;
    m->dimx = static_cast<int16_t>(img->ancho);
    m->dimy = static_cast<int16_t>(img->alto);
    *lpmmn = m;
    return CIERTO;
}

void bmc_CambiaNivel(mmn_t *m, uint16_t n)
{
    ASERTO_PUNTERO(m);
    if (m == NULL) return;
    ASERTO_TEXTO(n < m->numNiveles, "numBmap < lpmmn->numNiveles");
    ASERTO_TEXTO(m->hbmp != NULL, "(lpmmn->hbmp) != NULL");
    if (n >= m->numNiveles) return;
    // The new level is loaded before the old one is freed, so a failure leaves image, sizes and
    // level number consistent.
    plat_imagen_t *img = bmc_LeeNivel(m->fichero, n);
    if (img == NULL) return;   // the level shown stays
    if (m->hbmp != NULL) plat_imagen_libera(m->hbmp);
    m->hbmp = img;
    m->dimx = static_cast<int16_t>(img->ancho);
    m->dimy = static_cast<int16_t>(img->alto);
    m->nivel = n;
}

void bmc_LiberaMMN(mmn_t *m)
{
    ASERTO_PUNTERO(m);
    if (m == NULL) return;
    if (m->hbmp != NULL) plat_imagen_libera(m->hbmp);
    cad_libera(m->fichero);
    mem_free(m);
}

// Picks the largest level that fits the rectangle. With 100 by 100 pixels and levels of 32, 64, 64
// and 128 square, it returns 1. It returns 0 when none fits, after an assertion, so 0 does not
// prove that level 0 fits.
uint16_t bmc_NivelMaximo(const char *ruta, const rect16_t *rect)
{
    ASERTO(rect != NULL);
    uint16_t n = bmc_NumNiveles(ruta), nivelMaximo = USHRT_MAX;
    if (rect == NULL) return 0;
    // The edges are inclusive: left 0 and right 99 make a width of 100.
    int32_t w = rect->right - rect->left + 1, h = rect->bottom - rect->top + 1;
    int32_t tamxMaximo = 0, tamyMaximo = 0;
    for (uint16_t k = 0; k < n; k++) {
        plat_imagen_t *img = bmc_LeeNivel(ruta, k);
        if (img == NULL) break;
        int32_t dimx = img->ancho, dimy = img->alto;
        plat_imagen_libera(img);
        if (dimx > w || dimy > h) continue;
        if (nivelMaximo == USHRT_MAX) {
            nivelMaximo = k;   // the first level that fits
        } else if (dimx > tamxMaximo) {
            ASERTO(tamyMaximo < dimy);   // levels grow in both sizes
            nivelMaximo = k;
        } else if (dimx == tamxMaximo && dimy == tamyMaximo) {
            continue;   // states of one picture at one size: the first is kept
        } else {
            ASERTO(tamxMaximo > dimx);
            ASERTO(tamyMaximo > dimy);
            continue;
        }
        // Reached only when this level has just been chosen, so the maxima always describe
        // nivelMaximo.
        tamxMaximo = dimx;
        tamyMaximo = dimy;
    }
    ASERTO(nivelMaximo != USHRT_MAX);
    return nivelMaximo == USHRT_MAX ? 0 : nivelMaximo;
}

// Draws the whole image, unscaled, on the current bucle_GetHDC context, and does nothing when
// there is no context or image.
static void copia(const mmn_t *m, int16_t x, int16_t y, int rop)
{
    ASERTO_PUNTERO(m);
    plat_dc_t *dc = bucle_GetHDC();
    if (m == NULL || m->hbmp == NULL || dc == NULL) return;
    plat_dc_t *src = plat_dc_crea(m->hbmp);
    plat_dc_copia(dc, x, y, m->hbmp->ancho, m->hbmp->alto, src, 0, 0, rop);
    plat_dc_libera(src);
}

void bmc_Dibuja(const mmn_t *m, int16_t x, int16_t y) { copia(m, x, y, PLAT_ROP_SRCCOPY); }
// XOR drawing undoes itself: a second call at the same place restores what was there.
void bmc_DibujaXor(const mmn_t *m, int16_t x, int16_t y) { copia(m, x, y, PLAT_ROP_SRCINVERT); }
