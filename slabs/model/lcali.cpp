// lcali.cpp - the job slab files LS.ali and LS.idx.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lcali.h"

#include <cstring>

#include "lcbytes.h"
#include "lcnudos.h"
#include "lcrechazo.h"
#include "veassert.h"
#include "velkio.h"

namespace {

void alineacion(Bytes *o, const lc_alineacion_t *a, const char *elementos, const char *sin, const char *coords,
                const char *sinCoords)
{
    o->u16(a->numElems);
    ASERTO_TEXTO(a->numElems == 0 || a->pElemAlin != NULL, elementos);
    ASERTO_TEXTO(a->numElems != 0 || a->pElemAlin == NULL, sin);
    if (a->numElems != 0 && a->pElemAlin == NULL) error_salir(4);
    for (uint16_t i = 0; i < a->numElems; i++) {
        const lc_elemento_t &e = a->pElemAlin[i];
        o->u32((uint32_t)e.indNudo);
        o->u8(e.IniContFin), o->u8(e.Coord_o_Ptr), o->u16(e.CoordLoc);
    }
    o->u16(a->numCoords);
    ASERTO_TEXTO(a->numCoords == 0 || a->coord != NULL, coords);
    ASERTO_TEXTO(a->numCoords != 0 || a->coord == NULL, sinCoords);
    if (a->numCoords != 0 && a->coord == NULL) error_salir(4);
    for (uint16_t i = 0; i < a->numCoords; i++) o->f64(a->coord[i]);
}

// The end of LS.ali, which must fit the u32 positions of LS.idx.
uint32_t fin_de(FILE *ali)
{
    lc_fseek64(ali, 0, SEEK_END);
    const int64_t fin = lc_ftell64(ali);
    if (fin < 0 || fin > (int64_t)UINT32_MAX)
        lc_rechaza(LC_RECHAZO_DATOS,
                   "LS.ali pasa de 4 GiB (%lld bytes): sus posiciones no caben en LS.idx; calcule las losas de la "
                   "obra con una rejilla menos fina",
                   (long long)fin);
    return (uint32_t)fin;
}

void graba_posicion(FILE *idx, int64_t donde, uint32_t pos)
{
    Bytes o;
    o.u32(pos);
    lc_fseek64(idx, donde, SEEK_SET);
    o.graba(idx);
}

}   // namespace

void lc_graba_alineaciones_malla(FILE *ali, uint16_t mallaabs)
{
    if (mallaabs > LC_MAX_MALLAS_LS)
        lc_rechaza(LC_RECHAZO_DATOS, "La obra pasa de %u mallas de losas (malla %u): no caben en LS.ali",
                   LC_MAX_MALLAS_LS + 1, (unsigned)mallaabs + 1);
    uint8_t malla[LC_MALLA_BYTES];
    lc_malla_a_bytes(&s_malla, malla);
    Bytes o;
    o.u16(mallaabs);
    o.b.insert(o.b.end(), malla, malla + LC_MALLA_BYTES);
    o.u16(s_numAlinsHorz[0]), o.u16(s_numAlinsVert[0]);
    for (uint16_t j = 0; j < s_numAlinsHorz[0]; j++)
        alineacion(&o, &s_pAlinHorz[0][j], "s_pAlinHorz[i][j].pElemAlin != NULL", "s_pAlinHorz[i][j].pElemAlin == NULL",
                   "s_pAlinHorz[i][j].coord != NULL", "s_pAlinHorz[i][j].coord == NULL");
    for (uint16_t i = 0; i < s_numAlinsVert[0]; i++)
        alineacion(&o, &s_pAlinVert[0][i], "s_pAlinVert[i][j].pElemAlin != NULL", "s_pAlinVert[i][j].pElemAlin == NULL",
                   "s_pAlinVert[i][j].coord != NULL", "s_pAlinVert[i][j].coord == NULL");
    o.u16(mallaabs);
    o.graba(ali);
}

void lc_graba_malla_ls(uint16_t mallaabs, FILE *ali, FILE *idx)
{
    const uint32_t pos = fin_de(ali);
    lc_graba_alineaciones_malla(ali, mallaabs);
    fin_de(ali);
    graba_posicion(idx, 4 + 4 * (int64_t)mallaabs, pos);
}

void lc_graba_cabecera_losas(FILE *ali, FILE *idx, const lc_prulos_t *p, uint16_t norma, const lc_tablas_losas_t *t)
{
    const uint32_t pos = fin_de(ali);
    const DatosObra &d = p->datos;
    const uint16_t G = p->s_numDeGrupos, M = p->s_numMallasGrupo[G], L = p->s_numLosasMalla[M];
    ASERTO(t->primerRegistroPlantasMalla.size() == (size_t)M + 1 && t->primerRegistroMalla.size() == (size_t)M + 1 &&
           t->numNudosContMalla.size() == (size_t)M + L + 1 && t->nudosAnyadidosMalla.size() == M &&
           t->numSueltasMalla.size() == (size_t)M + 1 && p->s_nudosPorPlantaGrupo.size() == G);
    Bytes o;
    o.u16(d.numHipotesisFrontEstaticas), o.u16(d.numModos), o.u16(d.numHipotesisRealEstaticas);
    o.u16(d.numDireccionesDinamicas), o.u16(d.numHipotesisDinamDireccion);
    o.u16(d.valor1), o.u16(norma), o.u16(d.valor2);
    for (uint16_t i = 0; i < d.numHipotesisRealEstaticas; i++) o.u16(d.indiceH[i]);
    for (uint16_t i = 0; i < d.numHipotesisRealEstaticas; i++) o.f64(d.coefH[i]);
    for (uint16_t v : d.numTipos) o.u16(v);
    o.u16((uint16_t)(LC_TAM_NUDO_FIJO + 8 * d.numHipotesisFrontEstaticas));
    o.u16(G);
    for (uint16_t v : p->s_numPlantasGrupo) o.u16(v);
    for (uint16_t v : p->s_numMallasGrupo) o.u16(v);
    for (uint32_t v : t->primerRegistroPlantasMalla) o.u32(v);
    for (uint32_t v : t->primerRegistroMalla) o.u32(v);
    for (uint16_t v : p->s_numLosasMalla) o.u16(v);
    for (uint32_t v : t->numNudosContMalla) o.u32(v);
    for (uint16_t i = 0; i < L; i++) {
        const char c = p->s_seCalculaLosa[i];
        ASERTO_TEXTO(c == 'S' || c == 'N', "s_seCalculaLosa[i] == 'S' || s_seCalculaLosa[i] == 'N'");
        if (c != 'S' && c != 'N') error_salir(4);
        o.u8((uint8_t)c);
    }
    for (uint32_t v : p->s_nudosPorPlantaGrupo) o.u32(v);
    for (uint32_t v : t->nudosAnyadidosMalla) o.u32(v);
    o.u32(t->numNudosGenerales);
    for (uint16_t v : t->numSueltasMalla) o.u16(v);
    for (uint16_t i = 0; i < L; i++) o.u16(p->datos_losa_rect[i].losa_rectangular), o.f64(p->datos_losa_rect[i].luz_menor);
    o.graba(ali);
    fin_de(ali);
    graba_posicion(idx, 0, pos);
}
