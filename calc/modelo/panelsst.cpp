// panelsst.cpp - a shear-wall panel's substructure numbering and mesh, and
// the panel file skeleton (panelsst.h).
#include "panelsst.h"

#include <cstring>
#include <vector>

#include "geoobra.h"
#include "velkio.h"

// Numbers the nodes and parts of a panel's grid of (2nx+1) by (2ny+1) points, places those points
// in space, and serialises the panels of each used wall into a binary file. The bottom and top
// rows take the lowest numbers, which map back to the model's own nodes and parts, and interior
// points follow. The writer groups panels by wall, builds the whole image in memory and patches
// offsets as blocks are placed, so a rejected model returns before the file is opened.
#define MODULO_FUENTE "panelsst"

// Two shared parts, two edge rows of P nodes, then a node and a part for each interior point. With
// nx = ny = 2, P is 5 and the total is 2 + 10 + 30 = 42. Needs ny of at least 1, as 2ny - 1 is
// unsigned.
uint32_t mod_panel_num_numeros(const mod_panel_t *e)
{
    const uint32_t P = 2u * e->nx + 1u;
    return 2u + 2u * P + 2u * P * (2u * e->ny - 1u);
}

uint32_t mod_panel_num_externos(const mod_panel_t *e) { return 2u + 2u * (2u * e->nx + 1u); }

// Edge rows share part 1 or 2, while an interior point owns a consecutive node and part pair. With
// nx = ny = 2, point (1, 2) gets node 3 + 10 + 2 * (5 + 1) = 25 and part 26.
void mod_panel_numeros(const mod_panel_t *e, unsigned ix, unsigned iy, uint32_t *nudo, uint32_t *parte)
{
    const uint32_t P = 2u * e->nx + 1u;
    if (iy == 0) {
        *parte = 1;
        *nudo = 3u + ix;
    } else if (iy == 2u * e->ny) {
        *parte = 2;
        *nudo = 3u + P + ix;
    } else {
        *nudo = 3u + 2u * P + 2u * ((iy - 1u) * P + ix);
        *parte = *nudo + 1u;
    }
}

// Inverse of the edge numbering in mod_panel_numeros; 0 means the number is interior or out of
// range.
uint32_t mod_panel_externo(const mod_panel_t *e, uint32_t numero)
{
    const uint32_t P = 2u * e->nx + 1u;
    if (numero == 1) return e->parteInf;
    if (numero == 2) return e->parteSup;
    if (numero >= 3 && numero < 3 + P) return e->nudosInf[numero - 3];
    if (numero >= 3 + P && numero < 3 + 2 * P) return e->nudosSup[numero - 3 - P];
    return 0;
}

void mod_panel_triangulo(const mod_panel_t *e, uint32_t t, unsigned ix[6], unsigned iy[6])
{
    mod_malla_triangulo(e->nx, t, ix, iy);
}

// x and y depend on ix alone and z on iy alone, so the panel is a vertical rectangle. nx and ny
// must be nonzero because they divide.
void mod_panel_punto(const mod_panel_t *e, unsigned ix, unsigned iy, double *x, double *y, double *z)
{
    const double fx = (double)ix / (2.0 * e->nx), fy = (double)iy / (2.0 * e->ny);
    *x = e->x1 + (e->x2 - e->x1) * fx;
    *y = e->y1 + (e->y2 - e->y1) * fx;
    *z = e->z1 + (e->z2 - e->z1) * fy;
}

// The cast keeps the product in 64 bits, so the writer can compare it with the 32-bit offset
// limit.
uint64_t mod_panel_tam_registro(const mod_panel_t *e, uint16_t numHip)
{
    return 60u + 112u * (uint64_t)(e->nx + 1u) * (e->ny + 1u) * numHip;
}

namespace {

// Shifts fix the byte order as low byte first, whatever the host's order.
struct bytes_t {
    std::string s;
    void u16(uint16_t v) { s.push_back((char)v), s.push_back((char)(v >> 8)); }
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; i++) s.push_back((char)(v >> (8 * i)));
    }
    void u32_en(size_t pos, uint32_t v)
    {
        for (int i = 0; i < 4; i++) s[pos + i] = (char)(v >> (8 * i));
    }
    void f64(double d)
    {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        for (int i = 0; i < 8; i++) s.push_back((char)(v >> (8 * i)));
    }
};

}   // namespace

BOOL mod_graba_dep(const modelo_t *m, const obra_t *obra, uint16_t numHip, const char *nombre, std::string *errores)
{
    const geoObra_t *go = obra->pantallas;
    const uint16_t usadas = go != NULL ? go->numGeoUsadas : 0;
    // the panels of each wall, in the model's order (wall, floor, leg)
    std::vector<std::vector<uint32_t>> dePantalla(usadas);
    // Panels whose wall index is outside the used range are left out.
    for (uint32_t k = 0; k < m->paneles.size(); k++)
        if (m->paneles[k].pantalla < usadas) dePantalla[m->paneles[k].pantalla].push_back(k);
    bytes_t b;
    b.u16(usadas);
    b.u16(numHip);
    for (uint16_t i = 0; i < usadas; i++) {
        const geoUsada_t *u = &go->geoUsada[i];
        const pantalla_t *p = geo_pantalla_usada(go, i);
        b.u16(u->geoTipo < go->numGeoTipo ? go->geoTipo[u->geoTipo].SegBase.numero : 0);
        b.u16(p != NULL ? p->numPlantas : 0);
        // Placeholder for the offset of this wall's table, patched once the table's position is
        // known.
        b.u32(0);
    }
    for (uint16_t i = 0; i < usadas; i++) {
        const geoUsada_t *u = &go->geoUsada[i];
        const pantalla_t *p = geo_pantalla_usada(go, i);
        const uint32_t lados = u->geoTipo < go->numGeoTipo ? go->geoTipo[u->geoTipo].SegBase.numero : 0;
        const uint32_t plantas = p != NULL ? p->numPlantas : 0;
        // The table has one slot per side and floor, so the panel count must match exactly.
        if (dePantalla[i].size() != (size_t)lados * plantas) {
            if (errores != NULL) *errores += "DEP: the wall " + std::to_string(i + 1) + " lacks panels\n";
            return FALSO;
        }
        const size_t tabla = b.s.size();
        // Skips the 4-byte header and i entries of 8 bytes; the offset is the last 4 bytes of its
        // entry.
        b.u32_en(4 + 8 * (size_t)i + 4, (uint32_t)tabla);
        b.s.append((size_t)lados * plantas * 4, '\0');
        for (uint32_t k = 0; k < dePantalla[i].size(); k++) {
            const uint32_t sst = dePantalla[i][k];
            const mod_panel_t &e = m->paneles[sst];
            const size_t inicio = b.s.size();
            // Testing inicio first keeps the subtraction from wrapping.
            if (inicio > (size_t)UINT32_MAX || mod_panel_tam_registro(&e, numHip) > (uint64_t)UINT32_MAX - inicio ||
                sst > 0x7FFFu) {
                if (errores != NULL) *errores += "DEP: the panel file would pass 4 GB or 32767 panels\n";
                return FALSO;
            }
            // Sides vary fastest: with 3 sides, side 1 of floor 2 uses slot 7, at tabla + 28.
            b.u32_en(tabla + 4 * ((size_t)e.lado + (size_t)e.indPlanta * lados), (uint32_t)inicio);
            for (double d : {e.x1, e.y1, e.x2, e.y2, e.z1, e.z2}) b.f64(d);
            b.u16(e.nx);
            b.u16(e.ny);
            b.f64(e.espesor);
            b.u16((uint16_t)sst);
            b.f64(0.0);
            b.f64(0.0);
            const unsigned NX = 2u * e.nx, NY = 2u * e.ny;
            std::vector<uint32_t> nudos, partes;
            // Row by row from the bottom, so point (ix, iy) sits at iy * (NX + 1) + ix in both
            // arrays.
            for (unsigned iy = 0; iy <= NY; iy++)
                for (unsigned ix = 0; ix <= NX; ix++) {
                    uint32_t n, pa;
                    mod_panel_numeros(&e, ix, iy, &n, &pa);
                    nudos.push_back(n);
                    partes.push_back(pa);
                }
            for (uint32_t n : nudos) b.u32(n);
            for (uint32_t pa : partes) b.u32(pa);
            // Zero-fills the rest of the record up to its computed size, which is where the next
            // one starts.
            b.s.resize(inicio + (size_t)mod_panel_tam_registro(&e, numHip), '\0');
        }
    }
    FILE *f = lc_fopen(nombre, "wb", MODULO_FUENTE, __LINE__);
    if (!b.s.empty()) lc_fwrite(b.s.data(), 1, b.s.size(), f, MODULO_FUENTE, __LINE__);
    lc_fclose(f);
    return CIERTO;
}
