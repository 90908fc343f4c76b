// lcpnz.cpp - LS.pnz, the contours of every calculated slab.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lcpnz.h"

#include <cstring>

#include "lcbytes.h"
#include "lcnudos.h"
#include "lcrechazo.h"
#include "veassert.h"
#include "velkio.h"

// Writes LS.pnz front to back, the calls being due in the file's own order: header, meshes one by
// one, end byte. The header and each mesh are gathered in a buffer before they reach the stream,
// so no earlier byte is patched. The header's slab count comes from nTotalLosas, while slabs take
// their numbers from *numLosaCalculo, which the caller carries from mesh to mesh.
void lc_graba_pnz_cabecera(FILE *f, const lc_prulos_t *p, uint16_t norma)
{
    Bytes o;
    o.u16(p->datos.numHipotesisFrontEstaticas);
    o.u16(p->datos.numModos);
    o.u16(norma);
    o.u16(p->nTotalLosas);
    o.graba(f);
}

void lc_graba_pnz_malla(FILE *f, const lc_prulos_t *p, uint16_t g, uint16_t k, uint32_t primerRegistro,
                        uint32_t primerNudo, uint32_t limites, const std::vector<lc_losa_malla_t> &losas,
                        uint16_t *numLosaCalculo)
{
    const uint16_t m = (uint16_t)(p->s_numMallasGrupo[g] + k);
    const uint32_t primera = p->s_numLosasMalla[m];
    const uint32_t numLosas = (uint32_t)p->s_numLosasMalla[m + 1] - primera;
    // lc_malla_a_global_actual converts with the global s_malla, so this mesh stands in for it
    // until the contours are done.
    const malla_losas_t guardada = s_malla;
    s_malla = p->mallas[m];
    uint8_t malla[LC_MALLA_BYTES];
    lc_malla_a_bytes(&p->mallas[m], malla);
    Bytes o;
    o.u8('M');
    o.u16(g);
    for (uint32_t i = 0; i < numLosas; i++) {
        if (p->s_seCalculaLosa[primera + i] != 'S') continue;
        const lc_losa_prulos_t &l = p->losas[primera + i];
        o.u8('L');
        o.u16((*numLosaCalculo)++);
        o.u8('L');
        o.f64(l.canto);
        o.u8((uint8_t)l.tipo);
        o.u16(l.tipo == 'A' ? l.ultimo_Reticular_leido : (uint16_t)0xFFFF);
        o.b.insert(o.b.end(), malla, malla + LC_MALLA_BYTES);
        // May wrap in 32 bits: first record 0 with 12 limit nodes stores 4294967284, and adding
        // node number 12 gives record 0 again.
        o.u32(primerRegistro - limites);
        o.u32(primerNudo);
        o.u16((uint16_t)l.contornos.size());
        for (const lc_contorno_prulos_t &c : l.contornos) {
            o.u16((uint16_t)c.size());
            for (const lc_punto_prulos_t &q : c) {
                double x = q.x, y = q.y;
                lc_malla_a_global_actual(&x, &y);
                o.f64(x), o.f64(y), o.u8((uint8_t)q.tipoLado);
            }
        }
        // lc_lee_pnz_losa expects these 16 bytes on the same condition.
        if (!l.contornos.empty()) {
            const lc_losa_malla_t &r = losas[i];
            o.u32(r.primerNudo), o.u32(r.finNudos);
            o.i16(r.colMin), o.i16(r.filaMin), o.i16(r.colMax), o.i16(r.filaMax);
        }
    }
    s_malla = guardada;
    o.graba(f);
}

void lc_graba_pnz_fin(FILE *f)
{
    const uint8_t fin = 'F';
    lc_fwrite(&fin, 1, 1, f, MODULO_FUENTE, __LINE__);
}
