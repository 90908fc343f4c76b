// esfpant.cpp - the shear-wall panels' results (see esfpant.h).
#define MODULO_FUENTE "esfpant (KONDRA)"

#include "esfpant.h"

#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "veassert.h"

// Each cell holds two triangles of three vertices with eight forces apiece, so a 3 x 2 panel gives
// 2 * 3 * 2 * 3 * 8 = 288 values a hypothesis.
uint32_t esfpant_num_esfuerzos(uint16_t nx, uint16_t ny) { return 2u * nx * ny * 3u * 8u; }

// Looks at the up to four cells around the corner: the two below it, then the two above. Each cell
// is split by a diagonal whose direction alternates. A corner whose ix and iy have the same parity
// touches one triangle of each cell, any other corner touches both. With nx = ny = 2, corner (1,
// 1) gets triangles 1, 3, 4 and 6, while corner (1, 0) gets 0, 1, 3 and 2.
uint16_t esfpant_triangulos_nudo(uint16_t nx, uint16_t ny, uint16_t ix, uint16_t iy, uint32_t triangulo[8],
                                 uint8_t vertice[8])
{
    uint16_t n = 0;
    auto pon = [&](int64_t t, uint8_t v) {
        triangulo[n] = (uint32_t)t;
        vertice[n] = v;
        n++;
    };
    const bool igual = (ix % 2) == (iy % 2);
    // The arithmetic is signed because b is -1 at the left edge of the lowest row of cells. The
    // guards on ix let through only the offsets that bring it back to 0 or more.
    const int64_t NX = nx, IX = ix, IY = iy;
    if (iy > 0) {
        const int64_t b = (2 * IY - 2) * NX + 2 * IX - 1;   // the row of cells below the node
        if (ix > 0) {
            pon(b, 0);
            if (!igual) pon(b - 1, 2);
        }
        if (ix < nx) {
            if (!igual) pon(b + 1, 2);
            pon(b + 2, 1);
        }
    }
    if (iy < ny) {
        const int64_t b = 2 * IY * NX + 2 * IX - 1;         // the row above
        if (ix > 0) {
            pon(b - 1, 1);
            if (!igual) pon(b, 2);
        }
        if (ix < nx) {
            if (!igual) pon(b + 2, 2);
            pon(b + 1, 0);
        }
    }
    return n;
}

// Folds one more vertex block into the mean without keeping a sum. With a mean of 4 over two
// blocks, a third block of 10 gives (2 * 4 + 10) / 3 = 6. The first block is copied, so whatever
// acum held before it does not count.
void esfpant_media_nudo(uint32_t t, int vertice, const double *esfuerzos, uint16_t numhiptotal, uint16_t *cuenta,
                        double *acum)
{
    // A vertex outside 0 to 2 returns before the count moves, so the mean taken so far stays
    // valid.
    ASERTO(0 <= vertice && vertice <= 2);
    if (vertice < 0 || vertice > 2) return;
    (*cuenta)++;
    const size_t n = 8u * numhiptotal;
    const double *bloque = esfuerzos + n * (3u * (size_t)t + (size_t)vertice);
    for (size_t i = 0; i < n; i++)
        acum[i] = *cuenta == 1 ? bloque[i] : ((*cuenta - 1) * acum[i] + bloque[i]) / *cuenta;
}

// Works in two passes over the same corners: the first only checks the numbers, the second
// computes and writes. The output pointer just advances, so the loop order (ix, then iy, then
// hypothesis) is the layout of the result.
BOOL esfpant_desplazamientos(const esfpant_panel_t *panel, const double *des, uint32_t numVar, uint16_t numhiptotal,
                             const char *nombre, double *salida)
{
    // The number grids include the points between corners, so a row is 2nx + 1 wide, and the loops
    // step by 2 to land on the corners.
    const uint32_t nx = panel->numTriang_x, ny = panel->numTriang_y, ancho = 2 * nx + 1;
    if (nx == 0 || ny == 0) {
        aviso_interno("%s: panel sin celdas (%u x %u)", FALSO, nombre, (unsigned)nx, (unsigned)ny);
        return FALSO;
    }
    // every number first, so that a bad one leaves nothing written
    for (uint32_t ix = 0; ix <= 2 * nx; ix += 2)
        for (uint32_t iy = 0; iy <= 2 * ny; iy += 2) {
            const int64_t nudo = panel->nudo[iy * ancho + ix], parte = panel->parte[iy * ancho + ix];
            // Number n is 1-based and uses variables 3(n - 1) to 3n - 1, so 3n must not pass
            // numVar: with 12 variables the valid numbers are 1 to 4.
            if (nudo <= 0 || 3 * nudo > (int64_t)numVar || parte <= 0 || 3 * parte > (int64_t)numVar) {
                aviso_interno("%s: el punto (%u, %u) tiene nudo %ld y diafragma %ld, fuera de las %u variables", FALSO,
                              nombre, (unsigned)ix, (unsigned)iy, (long)nudo, (long)parte, (unsigned)numVar);
                return FALSO;
            }
        }
    double *s = salida;
    for (uint32_t ix = 0; ix <= 2 * nx; ix += 2) {
        // ix counts half cells, so the fraction runs from 0 to 1 along the side: with nx = 4, ix =
        // 2 lies a quarter of the way.
        const double X = panel->x1 + (panel->x2 - panel->x1) * ix / (2. * nx) + panel->xoff;
        const double Y = panel->y1 + (panel->y2 - panel->y1) * ix / (2. * nx) + panel->yoff;
        for (uint32_t iy = 0; iy <= 2 * ny; iy += 2) {
            const size_t nudo = (size_t)panel->nudo[iy * ancho + ix], parte = (size_t)panel->parte[iy * ancho + ix];
            for (uint16_t h = 0; h < numhiptotal; h++) {
                // Each hypothesis fills numVar consecutive values, so both pointers skip h whole
                // hypotheses and then the three variables of each earlier number.
                const double *a = des + (size_t)numVar * h + 3 * (nudo - 1);
                const double *p = des + (size_t)numVar * h + 3 * (parte - 1);
                *s++ = p[0] - Y * p[2];
                *s++ = p[1] + X * p[2];
                *s++ = a[0] + a[1] * panel->yoff - a[2] * panel->xoff;
                *s++ = a[1];
                *s++ = a[2];
                *s++ = p[2];
            }
        }
    }
    return CIERTO;
}

// Visits the corners in the same order as esfpant_desplazamientos, so entry k of both result
// blocks belongs to the same corner.
void esfpant_fuerzas(uint16_t nx, uint16_t ny, const double *esfuerzos, uint16_t numhiptotal, double *salida)
{
    const size_t n = 8u * numhiptotal;
    double *s = salida;
    for (uint16_t ix = 0; ix <= nx; ix++)
        for (uint16_t iy = 0; iy <= ny; iy++) {
            uint32_t tri[8];
            uint8_t ver[8];
            const uint16_t numtriang = esfpant_triangulos_nudo(nx, ny, ix, iy, tri, ver);
            ASERTO(numtriang > 0 && numtriang <= 8);
            // The count restarts at each corner; carrying it over would mix the previous corner's
            // weight into the new mean.
            uint16_t cuenta = 0;
            memset(s, 0, n * sizeof(double));
            for (uint16_t k = 0; k < numtriang; k++) esfpant_media_nudo(tri[k], ver[k], esfuerzos, numhiptotal, &cuenta, s);
            s += n;
        }
}

// ---- the pass over the panel file

static uint16_t lee16(const uint8_t *b) { return (uint16_t)(b[0] | b[1] << 8); }
// The bytes are put together one by one, so the result depends neither on the machine's byte order
// nor on alignment, which matters for fields such as the double at byte 62. The casts come before
// the shifts to keep the top byte out of a sign bit.
static uint32_t lee32(const uint8_t *b) { return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24; }
static double leed(const uint8_t *b)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; i--) v = v << 8 | b[i];
    double d;
    memcpy(&d, &v, 8);
    return d;
}
// The inverse of leed, eight bytes a value. It has no length check of its own: the caller must
// already have shown that the values fit.
static void graba_doubles(uint8_t *b, const std::vector<double> &v)
{
    for (double d : v) {
        uint64_t u;
        memcpy(&u, &d, 8);
        for (int i = 0; i < 8; i++) *b++ = (uint8_t)(u >> (8 * i));
    }
}

// n doubles from value position pos of f, checked against its size.
static BOOL lee_bloque(FILE *f, uint64_t pos, uint64_t n, std::vector<double> *v)
{
    struct stat st;
    // The position and the size count whole doubles, so stray bytes at the end of the file do not
    // count as a value. A missing file fails here as well.
    if (f == NULL || fstat(fileno(f), &st) != 0 || pos + n > (uint64_t)st.st_size / 8) return FALSO;
    v->assign((size_t)n, 0.);
    if (fseeko(f, (off_t)(pos * 8), SEEK_SET) != 0) return FALSO;
    std::vector<uint8_t> b((size_t)n * 8);
    if (n > 0 && fread(b.data(), 8, (size_t)n, f) != (size_t)n) return FALSO;
    for (uint64_t i = 0; i < n; i++) (*v)[i] = leed(&b[8 * i]);
    return CIERTO;
}

// Walks walls, levels and sides once, carrying three running marks: F and D, the value positions
// in the force and displacement files, and fin_anterior, the end of the last piece used in the
// buffer. A failure part way through leaves the earlier panels already overwritten with results,
// which is why the buffer must then be discarded.
BOOL esfpant_completa(uint8_t *dep, uint64_t tam, uint16_t numhiptotal, const esfpant_sst_t *sst, uint16_t num_sst,
                      uint64_t F0, FILE *ehp, FILE *dss, const char *nombre)
{
    ASERTO_PUNTERO(dep);
    if (dep == NULL || nombre == NULL) return FALSO;
    if (tam < 4) {
        aviso_interno("%s: el fichero de pantallas est\xa0 vac\xa1o", FALSO, nombre);
        return FALSO;
    }
    const uint16_t numPant = lee16(dep), numHip = lee16(dep + 2);
    if (numHip != numhiptotal) {
        aviso_interno("%s es de otro c\xa0lculo: %u hip\xa2tesis, el c\xa0lculo %u", FALSO, nombre, (unsigned)numHip,
                      (unsigned)numhiptotal);
        return FALSO;
    }
    if (4ull + 8ull * numPant > tam) {
        aviso_interno("%s: sus %u pantallas pasan del fichero", FALSO, nombre, (unsigned)numPant);
        return FALSO;
    }
    uint64_t F = F0, D = 0, fin_anterior = 4ull + 8ull * numPant;
    int32_t anterior = -1;
    std::vector<double> des, esf, sal_des, sal_esf;
    std::vector<int32_t> nudo, parte;
    for (uint16_t i = 0; i < numPant; i++) {
        const uint16_t lados = lee16(dep + 4 + 8 * i), niveles = lee16(dep + 6 + 8 * i);
        const uint64_t tabla = lee32(dep + 8 + 8 * i);
        // A table must start at or after the end of the previous piece. Results are written in
        // place, so an overlapping table would be read after being overwritten.
        if (tabla < fin_anterior || tabla + 4ull * lados * niveles > tam) {
            aviso_interno("%s, pantalla %u: su tabla (%llu) no est\xa0 tras lo anterior en el fichero", FALSO, nombre,
                          (unsigned)i + 1, (unsigned long long)tabla);
            return FALSO;
        }
        fin_anterior = tabla + 4ull * lados * niveles;
        for (uint16_t j = 0; j < niveles; j++)
            for (uint16_t k = 0; k < lados; k++) {
                const uint64_t r = lee32(dep + tabla + 4ull * ((uint64_t)lados * j + k));
                char donde[200];
                snprintf(donde, sizeof donde, "%s, pantalla %u, nivel %u, lado %u", nombre, (unsigned)i + 1,
                         (unsigned)j + 1, (unsigned)k + 1);
                // The fixed part of a record ends at byte 78, after yoff, and must lie inside the
                // buffer before any field is read.
                if (r < fin_anterior || r + 78 > tam) {
                    aviso_interno("%s: el panel (%llu) no est\xa0 tras lo anterior en el fichero", FALSO, donde,
                                  (unsigned long long)r);
                    return FALSO;
                }
                const uint8_t *b = dep + r;
                esfpant_panel_t p;
                p.x1 = leed(b), p.y1 = leed(b + 8), p.x2 = leed(b + 16), p.y2 = leed(b + 24);
                p.numTriang_x = lee16(b + 48), p.numTriang_y = lee16(b + 50);
                const int32_t numSST = (int32_t)lee16(b + 60);
                p.xoff = leed(b + 62), p.yoff = leed(b + 70);
                const uint64_t nx = p.numTriang_x, ny = p.numTriang_y, puntos = (2 * nx + 1) * (2 * ny + 1);
                const uint64_t nodos = (nx + 1) * (ny + 1);
                // The two grids take 4 bytes a point each; the results take 6 + 8 = 14 doubles a
                // corner and hypothesis. For one cell and one hypothesis the grids end at r + 78 +
                // 72 = r + 150 and the results at r + 60 + 448 = r + 508.
                const uint64_t fin_numeros = r + 78 + 8 * puntos, fin_result = r + 60 + 8 * nodos * 14 * numhiptotal;
                if (nx == 0 || ny == 0 || fin_numeros > tam || fin_result > tam) {
                    aviso_interno("%s: panel de %llu x %llu celdas que no cabe en el fichero", FALSO, donde,
                                  (unsigned long long)nx, (unsigned long long)ny);
                    return FALSO;
                }
                // F and D only move forward, so the sub-structure numbers must strictly increase.
                // Starting from -1 lets the first one be 0.
                if (numSST >= num_sst || numSST <= anterior) {
                    aviso_interno("%s: subestructura %d (tras la %d, de %u)", FALSO, donde, numSST, anterior,
                                  (unsigned)num_sst);
                    return FALSO;
                }
                // Sub-structures that no panel names still occupy both files, so all their uses
                // are skipped: 288 forces, 5 hypotheses and 2 uses move F by 2880.
                for (int32_t s = anterior + 1; s < numSST; s++) {
                    F += (uint64_t)sst[s].numEsfuerzos * numhiptotal * sst[s].usos;
                    D += (uint64_t)sst[s].numVar * numhiptotal * sst[s].usos;
                }
                anterior = numSST;
                const esfpant_sst_t &e = sst[numSST];
                // esfpant_fuerzas derives its block positions from nx and ny alone, so this match
                // keeps its reads inside the block loaded below.
                if (e.numEsfuerzos != esfpant_num_esfuerzos(p.numTriang_x, p.numTriang_y)) {
                    aviso_interno("%s: la subestructura %d tiene %u esfuerzos, no %u", FALSO, donde, numSST,
                                  (unsigned)e.numEsfuerzos, (unsigned)esfpant_num_esfuerzos(p.numTriang_x, p.numTriang_y));
                    return FALSO;
                }
                // The grids are copied out because the results start at byte 60 and run over them.
                nudo.resize((size_t)puntos);
                parte.resize((size_t)puntos);
                for (uint64_t q = 0; q < puntos; q++) {
                    nudo[q] = (int32_t)lee32(b + 78 + 4 * q);
                    parte[q] = (int32_t)lee32(b + 78 + 4 * (puntos + q));
                }
                p.nudo = nudo.data();
                p.parte = parte.data();
                if (!lee_bloque(dss, D, (uint64_t)e.numVar * numhiptotal, &des)) {
                    aviso_interno("%s: los desplazamientos de la subestructura %d pasan del fichero", FALSO, donde,
                                  numSST);
                    return FALSO;
                }
                if (!lee_bloque(ehp, F, (uint64_t)e.numEsfuerzos * numhiptotal, &esf)) {
                    aviso_interno("%s: los esfuerzos de la subestructura %d pasan del fichero", FALSO, donde, numSST);
                    return FALSO;
                }
                sal_des.assign((size_t)(nodos * 6 * numhiptotal), 0.);
                sal_esf.assign((size_t)(nodos * 8 * numhiptotal), 0.);
                if (!esfpant_desplazamientos(&p, des.data(), e.numVar, numhiptotal, donde, sal_des.data())) return FALSO;
                esfpant_fuerzas(p.numTriang_x, p.numTriang_y, esf.data(), numhiptotal, sal_esf.data());
                graba_doubles(dep + r + 60, sal_des);
                graba_doubles(dep + r + 60 + 8 * sal_des.size(), sal_esf);
                // Only the first use's block was read; the marks still pass over all of them to
                // reach the next sub-structure.
                F += (uint64_t)e.numEsfuerzos * numhiptotal * e.usos;
                D += (uint64_t)e.numVar * numhiptotal * e.usos;
                // The later end wins. With no hypotheses the results are empty and the grids reach
                // further.
                fin_anterior = fin_numeros > fin_result ? fin_numeros : fin_result;
            }
    }
    return CIERTO;
}
