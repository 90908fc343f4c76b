// losafic1.cpp - the patch-node records and a mesh's work files (see
// losafic1.h).
#define MODULO_FUENTE "losafic1 (DORVALE)"
#include "losafic1.h"

#include <cstring>
#include <vector>

#include "lcrechazo.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

// A record is built whole in memory, least significant byte first by shifting, so its layout
// depends on neither the host's byte order nor struct padding.
struct bytes_t {
    std::vector<uint8_t> b;
    void u16(uint16_t v) { b.push_back((uint8_t)v), b.push_back((uint8_t)(v >> 8)); }
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; i++) b.push_back((uint8_t)(v >> (8 * i)));
    }
    void f64(double d)
    {
        // The shifts need an integer, so the double's bit pattern is copied over unchanged; a cast
        // would convert the value instead.
        uint64_t v;
        memcpy(&v, &d, 8);
        for (int i = 0; i < 8; i++) b.push_back((uint8_t)(v >> (8 * i)));
    }
};

void comprueba(uint16_t cuenta, const void *tabla, const char *que, uint16_t rx, uint16_t ry)
{
    // Count and table must agree both ways, because the loops of lc_graba_nudosretal index each
    // table by its count alone.
    if ((cuenta == 0) != (tabla == NULL))
        lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas: el retal (%u, %u) tiene %u nudos %s y %s tabla",
                   (unsigned)rx, (unsigned)ry, (unsigned)cuenta, que, tabla == NULL ? "ninguna" : "una");
}

FILE *abre(const char *nombre, const char *modo)
{
    // The suffix is the mesh number padded to three digits, so mesh 7 gives BARRAS.007.
    char ruta[64];
    snprintf(ruta, sizeof ruta, "/usr/VELK/TEMPORAL/%s.%03u", nombre, (unsigned)s_numMallaAbsoluta);
    return lc_fopen(ruta, modo, MODULO_FUENTE, __LINE__);
}

}   // namespace

void lc_graba_nudosretal(FILE *f, uint16_t retal_x, uint16_t retal_y, uint32_t numNuevos, const lc_nudosretal_t *r)
{
    // Tested before the narrowing to u16 below, where 65,536 would be stored as 0.
    if (numNuevos > UINT16_MAX)
        lc_rechaza(LC_RECHAZO_FICHERO, "El retal (%u, %u) llega a %u nudos nuevos de barras por planta, m\xA0s de %u",
                   (unsigned)retal_x, (unsigned)retal_y, numNuevos, (unsigned)UINT16_MAX);
    comprueba(r->nudosinter, r->nudosinteriores, "interiores", retal_x, retal_y);
    comprueba(r->nudosdesconex, r->nudosdesconectados, "desconectados", retal_x, retal_y);
    comprueba(r->nudoscont, r->nudoscontorno, "de contorno", retal_x, retal_y);
    comprueba(r->nudosconex, r->nudosconectados, "conectados", retal_x, retal_y);
    comprueba(r->nudosvig, r->nudosvigas, "de viga", retal_x, retal_y);
    bytes_t o;
    o.u16(retal_x), o.u16(retal_y), o.u16((uint16_t)numNuevos);
    // Five counts after the three leading u16 make the 16-byte header; their order must match that
    // of the tables written next.
    for (uint16_t c : {r->nudosinter, r->nudosdesconex, r->nudoscont, r->nudosconex, r->nudosvig}) o.u16(c);
    auto entrada = [&](const lc_nudo_retal_t &e) { o.u32(e.nudo), o.u16(e.nudoconex), o.f64(e.dx), o.f64(e.dy); };
    for (uint16_t i = 0; i < r->nudosinter; i++) entrada(r->nudosinteriores[i]);
    for (uint16_t i = 0; i < r->nudosdesconex; i++) o.u32((uint32_t)r->nudosdesconectados[i]);
    for (uint16_t i = 0; i < r->nudoscont; i++) entrada(r->nudoscontorno[i]);
    for (uint16_t i = 0; i < r->nudosconex; i++) o.u32((uint32_t)r->nudosconectados[i]);
    for (uint16_t i = 0; i < r->nudosvig; i++) {
        const lc_nudo_viga_retal_t &v = r->nudosvigas[i];
        if (v.coaccion != 'N' && v.coaccion != 'Z' && v.coaccion != 'G' && v.coaccion != 'A')
            lc_rechaza(LC_RECHAZO_FICHERO, "El nudo de viga %u del retal (%u, %u) tiene la coacci\xA2n '%c'", v.nudo,
                       (unsigned)retal_x, (unsigned)retal_y, v.coaccion);
        // 4 + 1 + 1 + 4 bytes here and 16 for the two distances give the 26 bytes of a beam entry.
        o.u32(v.nudo), o.b.push_back((uint8_t)v.coaccion), o.b.push_back(0), o.u32((uint32_t)v.nudoviga);
        o.f64(v.dx), o.f64(v.dy);
    }
    // Nothing reaches the file until every check has passed, so a record refused above leaves no
    // partial bytes behind.
    lc_fwrite(o.b.data(), 1, o.b.size(), f, MODULO_FUENTE, __LINE__);
}

void lc_fin_nudosretal(FILE *f, char **tabla)
{
    // These two bytes stand where the next record would have its retal_x.
    const uint8_t fin[2] = {0xFF, 0xFF};
    lc_fwrite(fin, 1, 2, f, MODULO_FUENTE, __LINE__);
    if (tabla != NULL) {
        mem_free(*tabla);
        *tabla = NULL;
    }
}

// Both modes empty an existing file of that name; the plus sign lets the caller read BARRAS back
// through the same stream.
FILE *lc_abre_barras(void) { return abre("BARRAS", "w+b"); }
FILE *lc_abre_agrupaci(void) { return abre("AGRUPACI", "wb"); }
