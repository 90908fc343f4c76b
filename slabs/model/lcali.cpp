// lcali.cpp - the job slab files LS.ali and LS.idx.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lcali.h"

#include <cstring>

#include "lcbytes.h"
#include "lcnudos.h"
#include "lcrechazo.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

// Writes mesh records and the job header into LS.ali, notes where each starts in LS.idx, and reads
// mesh records back. Each writer builds its record in a Bytes buffer from the shared mesh state or
// the job tables, appends it, and then stores its start: slot 0 for the header, then one slot per
// mesh. Reading goes from the slot to the record, and lc_lee_malla checks all of it before
// replacing s_malla and alignment set 0. Both directions depend on the same field order, so a
// change in one must be made in the other.
void alineacion(Bytes *o, const lc_alineacion_t *a, const char *elementos, const char *sin, const char *coords,
                const char *sinCoords)
{
    o->u16(a->numElems);
    ASERTO_TEXTO(a->numElems == 0 || a->pElemAlin != NULL, elementos);
    ASERTO_TEXTO(a->numElems != 0 || a->pElemAlin == NULL, sin);
    if (a->numElems != 0 && a->pElemAlin == NULL) error_salir(4);
    // An element takes 4 + 1 + 1 + 2 = 8 bytes and a coordinate 8 too. With 3 elements and 2
    // coordinates the alignment takes 4 + 24 + 16 = 44 bytes, and an empty one just the 4 of its
    // counts.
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
    // Leaves the stream at the end, which is where the writers then append.
    lc_fseek64(ali, 0, SEEK_END);
    const int64_t fin = lc_ftell64(ali);
    if (fin < 0 || fin > (int64_t)UINT32_MAX)
        lc_rechaza(LC_RECHAZO_DATOS,
                   "LS.ali pasa de 4 GiB (%lld bytes): sus posiciones no caben en LS.idx; calcule las losas de la "
                   "obra con una rejilla menos fina",
                   (long long)fin);
    return (uint32_t)fin;
}

// Seeks to an absolute offset, so the slots do not depend on the order in which records are
// written.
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
    // The limit is the highest mesh index, not a count, hence the + 1 in the message for both
    // numbers.
    if (mallaabs > LC_MAX_MALLAS_LS)
        lc_rechaza(LC_RECHAZO_DATOS, "La obra pasa de %u mallas de losas (malla %u): no caben en LS.ali",
                   LC_MAX_MALLAS_LS + 1, (unsigned)mallaabs + 1);
    uint8_t malla[LC_MALLA_BYTES];
    lc_malla_a_bytes(&s_malla, malla);
    Bytes o;
    o.u16(mallaabs);
    o.b.insert(o.b.end(), malla, malla + LC_MALLA_BYTES);
    // Both counts come before any alignment, so the reader can weigh them against the file's
    // length before allocating.
    o.u16(s_numAlinsHorz[0]), o.u16(s_numAlinsVert[0]);
    for (uint16_t j = 0; j < s_numAlinsHorz[0]; j++)
        alineacion(&o, &s_pAlinHorz[0][j], "s_pAlinHorz[i][j].pElemAlin != NULL", "s_pAlinHorz[i][j].pElemAlin == NULL",
                   "s_pAlinHorz[i][j].coord != NULL", "s_pAlinHorz[i][j].coord == NULL");
    for (uint16_t i = 0; i < s_numAlinsVert[0]; i++)
        alineacion(&o, &s_pAlinVert[0][i], "s_pAlinVert[i][j].pElemAlin != NULL", "s_pAlinVert[i][j].pElemAlin == NULL",
                   "s_pAlinVert[i][j].coord != NULL", "s_pAlinVert[i][j].coord == NULL");
    // Repeats the number that opens the record; lc_lee_malla compares both to detect a record that
    // is cut or out of step.
    o.u16(mallaabs);
    o.graba(ali);
}

void lc_graba_malla_ls(uint16_t mallaabs, FILE *ali, FILE *idx)
{
    // Taken before writing, because the end of the file at this moment is the start of the new
    // record.
    const uint32_t pos = fin_de(ali);
    lc_graba_alineaciones_malla(ali, mallaabs);
    // The result is dropped on purpose: the call repeats the size check now that the record has
    // made the file longer, before its slot is written.
    fin_de(ali);
    // Slots are 4 bytes wide and the first is the header's, so mesh 0 is at 4 and mesh 3 at 16.
    graba_posicion(idx, 4 + 4 * (int64_t)mallaabs, pos);
}

void lc_graba_cabecera_losas(FILE *ali, FILE *idx, const lc_prulos_t *p, uint16_t norma, const lc_tablas_losas_t *t)
{
    const uint32_t pos = fin_de(ali);
    const DatosObra &d = p->datos;
    // The last value of each running total gives the size of the next level: G groups hold M
    // meshes, and these hold L slabs. With totals 0, 2, 5 for two groups, M is 5.
    const uint16_t G = p->s_numDeGrupos, M = p->s_numMallasGrupo[G], L = p->s_numLosasMalla[M];
    // The arrays go out without their own lengths, so a size that disagrees with G, M and L would
    // shift everything after it.
    ASERTO(t->primerRegistroPlantasMalla.size() == (size_t)M + 1 && t->primerRegistroMalla.size() == (size_t)M + 1 &&
           t->numNudosContMalla.size() == (size_t)M + L + 1 && t->nudosAnyadidosMalla.size() == M &&
           t->numSueltasMalla.size() == (size_t)M + 1 && p->s_nudosPorPlantaGrupo.size() == G);
    Bytes o;
    o.u16(d.numHipotesisFrontEstaticas), o.u16(d.numModos), o.u16(d.numHipotesisRealEstaticas);
    o.u16(d.numDireccionesDinamicas), o.u16(d.numHipotesisDinamDireccion);
    o.u16(d.valor1), o.u16(norma), o.u16(d.valor2);
    // All the indices go first and then all the coefficients, not in pairs.
    for (uint16_t i = 0; i < d.numHipotesisRealEstaticas; i++) o.u16(d.indiceH[i]);
    for (uint16_t i = 0; i < d.numHipotesisRealEstaticas; i++) o.f64(d.coefH[i]);
    for (uint16_t v : d.numTipos) o.u16(v);
    // Size of a node record, which grows by 8 bytes per front static hypothesis: 3 of them add 24.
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
    // Slot 0 is set last, after the size check on the longer file.
    graba_posicion(idx, 0, pos);
}

// ---------------------------------------------------------------- reading a mesh record

namespace {

uint16_t le16(const uint8_t *b) { return (uint16_t)(b[0] | b[1] << 8); }

double le64(const uint8_t *b)
{
    // Starts from the highest byte, so the result does not depend on the byte order of the
    // machine.
    uint64_t u = 0;
    for (int i = 7; i >= 0; i--) u = u << 8 | b[i];
    double v;
    memcpy(&v, &u, 8);
    return v;
}

// The inverse of lc_malla_a_bytes.
void bytes_a_malla(const uint8_t *b, malla_losas_t *m)
{
    m->Reti_o_Losa = (char)b[0];
    // Byte 1 is skipped. From here come 15 doubles, 3 indices and 9 doubles, so 2 + 120 + 6 + 72 =
    // 200 bytes are read from b.
    const uint8_t *p = b + 2;
    for (double *v : {&m->BaseX, &m->BaseY, &m->deltaX, &m->deltaY, &m->alfa, &m->beta, &m->datoRet1, &m->datoRet2,
                      &m->Ef, &m->fydNeg, &m->fydPos, &m->fcdHorm, &m->fcOblicua, &m->fcvPunz, &m->fcvCort})
        *v = le64(p), p += 8;
    m->indHorm = le16(p), m->indAceroPos = le16(p + 2), m->indAceroNeg = le16(p + 4);
    p += 6;
    for (double *v : {&m->RecubSup_Antiguo, &m->RecubInf_Antiguo, &m->OrgX, &m->OrgY, &m->cos_alfa, &m->cos_beta,
                      &m->sen_alfa, &m->sen_beta, &m->Det})
        *v = le64(p), p += 8;
}

BOOL malla_danyada(const lc_fichero_ls_t *f, uint16_t mallaabs, const char *que, uint64_t pos)
{
    char t[200];
    snprintf(t, sizeof t, "malla %u: %s", (unsigned)mallaabs, que);
    // Takes 64 bits and caps the position, as the report holds only 32.
    lc_fichero_danyado(f, t, pos > UINT32_MAX ? UINT32_MAX : (uint32_t)pos);
    return FALSO;
}

// n bytes at pos, checked against the file's length first so that a short
// record is reported once, by mesh.
BOOL lee_de_malla(const lc_fichero_ls_t *f, uint16_t mallaabs, uint32_t pos, void *b, uint32_t n, const char *que)
{
    // Added in 64 bits, because a position near 4 GiB plus n would wrap in 32 and seem to fit.
    if ((uint64_t)pos + n > f->longitud) return malla_danyada(f, mallaabs, que, pos);
    return lc_lee_en(f, pos, b, n);
}

void libera_direccion(lc_alineacion_t *a, uint16_t n)
{
    // Covers all n even after a read that stopped halfway, since the alignments not reached are
    // still zeroed.
    for (uint16_t i = 0; a != NULL && i < n; i++) lc_libera_alineacion(&a[i]);
    mem_free(a);
}

}   // namespace

BOOL lc_lee_malla(const lc_fichero_ls_t *ali, uint16_t mallaabs)
{
    if (ali == NULL || ali->f == NULL) return FALSO;
    // The record is read from wherever the stream stands, so the caller must place it first. A
    // failed ftello is refused along with a position past the end.
    const off_t donde = ftello(ali->f);
    if (donde < 0 || donde >= (off_t)ali->longitud)
        return malla_danyada(ali, mallaabs, "el registro de la malla empieza tras el final", donde < 0 ? 0 : donde);
    uint32_t pos = (uint32_t)donde;

    uint8_t cab[2 + LC_MALLA_BYTES + 4];
    if (!lee_de_malla(ali, mallaabs, pos, cab, sizeof cab, "registro de la malla cortado")) return FALSO;
    if (le16(cab) != mallaabs) return malla_danyada(ali, mallaabs, "el registro empieza con otra malla", pos);
    lc_geometria_t geometria;
    // The decoded geometry serves only as a test here; s_malla is filled from the raw bytes at the
    // end.
    if (!lc_decodifica_geometria(cab + 2, &geometria))
        return malla_danyada(ali, mallaabs, "geometria de la malla no utilizable", pos + 2);
    const uint16_t nh = le16(cab + 2 + LC_MALLA_BYTES), nv = le16(cab + 4 + LC_MALLA_BYTES);
    pos += (uint32_t)sizeof cab;
    // every alignment holds at least its two counts, and the mesh number closes the record
    if ((uint64_t)pos + 4 * ((uint64_t)nh + nv) + 2 > ali->longitud)
        return malla_danyada(ali, mallaabs, "mas alineaciones que bytes quedan", pos - 4);

    // Allocated only after the counts have passed the length check: 10 and 5 alignments need at
    // least 4 * 15 + 2 = 62 bytes left.
    lc_alineacion_t *h = nh > 0 ? (lc_alineacion_t *)mem_calloc(nh, sizeof *h) : NULL;
    lc_alineacion_t *v = nv > 0 ? (lc_alineacion_t *)mem_calloc(nv, sizeof *v) : NULL;
    BOOL ok = CIERTO;
    // One run over both directions, horizontal first as written: k = nh is the first vertical one.
    // The counter has 32 bits because the two counts together can pass 65535.
    for (uint32_t k = 0; ok && k < (uint32_t)nh + nv; k++) {
        lc_alineacion_t *a = k < nh ? &h[k] : &v[k - nh];
        // Kept for the report, since the call receives pos as its output too.
        const uint32_t aqui = pos;
        if (!lc_lee_alineacion(ali, pos, a, &pos)) {
            char t[80];
            snprintf(t, sizeof t, "alineacion %c %u", k < nh ? 'H' : 'V', (unsigned)(k < nh ? k : k - nh));
            ok = malla_danyada(ali, mallaabs, t, aqui);
        }
    }
    uint8_t fin[2];
    if (ok && !lee_de_malla(ali, mallaabs, pos, fin, 2, "falta el numero de malla que cierra el registro")) ok = FALSO;
    if (ok && le16(fin) != mallaabs) ok = malla_danyada(ali, mallaabs, "el registro se cierra con otra malla", pos);
    if (!ok) {
        libera_direccion(h, nh);
        libera_direccion(v, nv);
        return FALSO;
    }

    // From here nothing can fail, so a refused record leaves the previous mesh untouched. Set 0
    // takes ownership of h and v, and lc_libera_alineaciones frees them later.
    lc_libera_alineaciones_conjunto(0);
    s_pAlinHorz[0] = h, s_numAlinsHorz[0] = nh;
    s_pAlinVert[0] = v, s_numAlinsVert[0] = nv;
    bytes_a_malla(cab + 2, &s_malla);
    return CIERTO;
}

BOOL lc_lee_alineaciones_malla(uint16_t mallaabs, const lc_fichero_ls_t *ali, const lc_fichero_ls_t *idx)
{
    if (ali == NULL || ali->f == NULL || idx == NULL || idx->f == NULL) return FALSO;
    const uint32_t hueco = 4 + 4 * (uint32_t)mallaabs;
    uint8_t b[4];
    if (!lee_de_malla(idx, mallaabs, hueco, b, 4, "LS.idx no tiene la posicion de la malla")) return FALSO;
    const uint32_t pos = (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
    // Reported against LS.idx at the slot, because the stored position is what is wrong.
    if (pos >= ali->longitud) return malla_danyada(idx, mallaabs, "la posicion de la malla pasa del final de LS.ali", hueco);
    // The stream position is how the start of the record reaches lc_lee_malla.
    if (fseeko(ali->f, (off_t)pos, SEEK_SET) != 0) return malla_danyada(ali, mallaabs, "no se puede situar", pos);
    return lc_lee_malla(ali, mallaabs);
}

void lc_libera_alineaciones(void) { lc_libera_alineaciones_conjunto(0); }
