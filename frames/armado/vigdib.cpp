// vigdib.cpp - the frame's drawing data (vigdib.h).
#include "vigdib.h"

#include <climits>

#include "datmater.h"
#include "obra.h"
#include "portico.h"
#include "vigbarra.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigtramo.h"

#define MODULO_FUENTE "vigdib.cpp (PORTICO)"

// The kinds must match before any dimension is read, because the kind decides which member, sr or
// sc, holds the data. The caller's loop relies on CIERTO meaning that this piece shows no
// difference.
BOOL vig_son_iguales_tramos_pilar(const struct tramo_pilar *a, const struct tramo_pilar *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    if (a->tipoPil != b->tipoPil) return FALSO;
    switch (a->tipoPil) {
    case pil_RECT: return PORT_IGUALES(a->sr.anchox, b->sr.anchox) && PORT_IGUALES(a->sr.anchoy, b->sr.anchoy);
    case pil_CIRC: return PORT_IGUALES(a->sc.diam, b->sc.diam);
    default: ERROR_INTERNO(); return CIERTO;   // a kind no piece holds compares nothing
    }
}

// Codes, flags and the piece count must match exactly, while lengths and angles go through
// PORT_IGUALES. Pieces are compared by index, so the same pieces in another order count as
// different.
BOOL vig_son_iguales_pilares_nudo(const struct datos_pilar *a, const struct datos_pilar *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    if (a->posicion != b->posicion || a->apeado != b->apeado || a->existe_arriba != b->existe_arriba ||
        a->existe_abajo != b->existe_abajo || a->numTramos != b->numTramos)
        return FALSO;
    if (!PORT_IGUALES(a->dt, b->dt) || !PORT_IGUALES(a->angulo, b->angulo) ||
        !PORT_IGUALES(a->dz_cambio_seccion, b->dz_cambio_seccion))
        return FALSO;
    // The equal numTramos established above is what keeps index j inside both arrays; with 0
    // pieces the loop reads neither.
    for (uint16_t j = 0; j < a->numTramos; j++)
        if (!vig_son_iguales_tramos_pilar(&a->tramo[j], &b->tramo[j])) return FALSO;
    return CIERTO;
}

// The reference strings (numRefs, ref) take no part, so two nodes that differ only in those are
// equal. The kind is compared first since it selects which of datosPilar and datosBrochal is
// valid. A node of an unknown kind equals nothing, not even itself.
BOOL vig_son_iguales_nudos(const struct nudo *a, const struct nudo *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    if (a->tipoNudo != b->tipoNudo || a->vertice != b->vertice || !PORT_IGUALES(a->dl, b->dl)) return FALSO;
    switch (a->tipoNudo) {
    case NUD_PILAR: return vig_son_iguales_pilares_nudo(&a->datosPilar, &b->datosPilar);
    case NUD_BROCHAL: return vig_son_iguales_tramos(&a->datosBrochal, &b->datosBrochal);
    default: ERROR_INTERNO(); return FALSO;
    }
}

// Both pointers must be valid: they are read without a check.
BOOL vig_son_iguales_vibradores(const struct vibrador *a, const struct vibrador *b)
{
    return a->viga == b->viga && PORT_IGUALES(a->posicion, b->posicion) && PORT_IGUALES(a->diametro, b->diametro);
}

// Only the position of the mark counts, at its upper and lower ends. Marks with different texto or
// intervalos at the same place are equal. Both pointers must be valid.
BOOL vig_son_iguales_secciones(const struct seccion_portico *a, const struct seccion_portico *b)
{
    return a->viga_sup == b->viga_sup && a->viga_inf == b->viga_inf && PORT_IGUALES(a->dl_sup, b->dl_sup) &&
           PORT_IGUALES(a->dl_inf, b->dl_inf);
}

// --- node geometry --------------------------------------------------------------

BOOL vig_es_pilar_apeado_nudo(const struct nudo *nudo)
{
    ASERTO_PUNTERO(nudo);
    if (nudo == NULL) return FALSO;
    ASERTO(nudo->tipoNudo == NUD_PILAR);
    // The kind is tested again here so that a node of another kind answers FALSO without
    // datosPilar being read.
    return nudo->tipoNudo == NUD_PILAR && nudo->datosPilar.apeado;
}

// Gives the column's width along the frame below and above the node. A side without a column stays
// 0: with only an upper piece of anchox 0.30 the result is 0 and 0.30, with pieces of 0.40 and
// 0.30 it is 0.40 and 0.30.
void vig_lados_pilar(const struct datos_pilar *p, double *ladoInf, double *ladoSup)
{
    ASERTO(p != NULL && ladoInf != NULL && ladoSup != NULL);
    if (p == NULL || ladoInf == NULL || ladoSup == NULL) return;
    *ladoInf = *ladoSup = 0;
    // anchox serves as the length along the frame, which holds only for rectangular pieces that
    // are not rotated.
    ASERTO(PORT_IGUALES(p->angulo, 0));
    for (uint16_t i = 0; i < p->numTramos; i++) ASERTO(p->tramo[i].tipoPil == pil_RECT);
    // Exactly one existing side means one piece, stored at index 0 whichever side it is. With both
    // sides, index 0 is the lower piece and index 1 the upper.
    const uint16_t piezas = p->existe_arriba != p->existe_abajo ? 1 : 2;
    ASERTO(p->existe_arriba || p->existe_abajo);
    ASERTO(p->numTramos == piezas && p->tramo != NULL);
    if (p->tramo == NULL || p->numTramos < piezas) return;   // nothing to measure
    if (piezas == 1)
        *(p->existe_arriba ? ladoSup : ladoInf) = p->tramo[0].sr.anchox;
    else {
        *ladoInf = p->tramo[0].sr.anchox;
        *ladoSup = p->tramo[1].sr.anchox;
    }
}

// Both sides get the same width, read from the end section alone. That stands for the whole piece
// because the assertions require equal sections at both ends, no wings and no offset along or
// between the ends.
void vig_lados_brochal(const struct tramo *b, double *ladoInf, double *ladoSup)
{
    ASERTO(b != NULL && ladoInf != NULL && ladoSup != NULL);
    if (b == NULL || ladoInf == NULL || ladoSup == NULL) return;
    const struct seccion &s = b->datosTNormal.extremo;
    ASERTO(PORT_IGUALES(b->despOrigen.dl, 0) && PORT_IGUALES(b->despExtremo.dl, 0));
    ASERTO(PORT_IGUALES(b->despOrigen.dz, b->despExtremo.dz));
    ASERTO(b->tipoViga == VIG_TNORMAL);
    ASERTO(vig_son_iguales_secciones_tnormal(&b->datosTNormal.origen, &s));
    ASERTO(s.ala_izq.ancho == 0 && s.ala_der.ancho == 0 && s.ala_izq.alto == 0 && s.ala_der.alto == 0);
    ASERTO(b->indSerieViga == USHRT_MAX);
    *ladoInf = *ladoSup = s.ancho;
}

void vig_lados_nudo(const struct nudo *n, double *ladoInf, double *ladoSup)
{
    ASERTO(n != NULL && ladoInf != NULL && ladoSup != NULL);
    if (n == NULL || ladoInf == NULL || ladoSup == NULL) return;
    *ladoInf = *ladoSup = 0;
    switch (n->tipoNudo) {
    case NUD_PILAR: vig_lados_pilar(&n->datosPilar, ladoInf, ladoSup); break;
    case NUD_BROCHAL: vig_lados_brochal(&n->datosBrochal, ladoInf, ladoSup); break;
    default: ERROR_INTERNO(); break;
    }
}

void vig_extension_nudo(const struct nudo *n, double *dl_min, double *dl_max)
{
    ASERTO(n != NULL && dl_min != NULL && dl_max != NULL);
    if (n == NULL || dl_min == NULL || dl_max == NULL) return;
    double inf = 0, sup = 0;
    vig_lados_nudo(n, &inf, &sup);
    if (n->tipoNudo == NUD_BROCHAL) ASERTO(PORT_IGUALES(inf, sup));
    // The wider of the two sides rules, so the stretch covers the column both below and above.
    const double w = inf > sup ? inf : sup;
    // Only columns carry a posicion; any other node is taken as centred on dl.
    const int32_t pos = n->tipoNudo == NUD_PILAR ? n->datosPilar.posicion : POS_CENTRO;
    *dl_min = *dl_max = n->dl;
    switch (pos) {
    case POS_CENTRO:
        *dl_min = n->dl - w / 2;
        *dl_max = n->dl + w / 2;
        break;
    case POS_CENDER: *dl_min = n->dl - w; break;
    case POS_CENIZQ: *dl_max = n->dl + w; break;
    default: ERROR_INTERNO(); break;
    }
}

// Finds the first span that starts at the node and the first that ends there; USHRT_MAX means
// none. With span 0 from node 0 to 1 and span 1 from node 1 to 2, node 1 gives org 1 and ext 0,
// and node 0 gives org 0 and ext USHRT_MAX.
void vig_tramos_nudo(const struct portico *p, uint16_t indNudo, uint16_t *ind_tramo_org, uint16_t *ind_tramo_ext)
{
    ASERTO(p != NULL && ind_tramo_org != NULL && ind_tramo_ext != NULL);
    if (p == NULL || ind_tramo_org == NULL || ind_tramo_ext == NULL) return;
    *ind_tramo_org = *ind_tramo_ext = USHRT_MAX;
    for (uint16_t i = 0; i < p->numVigas && (*ind_tramo_org == USHRT_MAX || *ind_tramo_ext == USHRT_MAX); i++) {
        if (*ind_tramo_org == USHRT_MAX && p->tramo[i].indNudoOrg == indNudo) *ind_tramo_org = i;
        if (*ind_tramo_ext == USHRT_MAX && p->tramo[i].indNudoExt == indNudo) *ind_tramo_ext = i;
    }
}

// Frees what the node owns, not the node record itself. tipoNudo must still be valid at the call,
// since it selects the data to free, and it is left unchanged.
void vig_libera_nudo(struct nudo *nudo)
{
    ASERTO_PUNTERO(nudo);
    if (nudo == NULL) return;
    ASERTO((nudo->numRefs == 0) == (nudo->ref == NULL));
    if (nudo->ref != NULL) {
        // The strings go before the array that holds their pointers.
        for (uint16_t i = 0; i < nudo->numRefs; i++) cad_libera(nudo->ref[i]);
        mem_free(nudo->ref);
    }
    nudo->ref = NULL;
    nudo->numRefs = 0;
    switch (nudo->tipoNudo) {
    case NUD_PILAR:
        ASERTO((nudo->datosPilar.numTramos == 0) == (nudo->datosPilar.tramo == NULL));
        if (nudo->datosPilar.tramo != NULL) mem_free(nudo->datosPilar.tramo);
        nudo->datosPilar.tramo = NULL;
        // Count and pointer are cleared together, which keeps the rule that a count of 0 goes with
        // a NULL array.
        nudo->datosPilar.numTramos = 0;
        break;
    case NUD_BROCHAL: vig_libera_tramo(&nudo->datosBrochal); break;
    default: ERROR_INTERNO(); break;   // nothing known to free
    }
}

// Frees the contents and leaves the record to its owner. Either member may be NULL, as texto is
// for a mark without text, and clearing them lets a repeated call find nothing to free.
void vig_libera_seccion(struct seccion_portico *seccion)
{
    ASERTO_PUNTERO(seccion);
    if (seccion == NULL) return;
    if (seccion->intervalos != NULL) arr_Destruir(seccion->intervalos);
    seccion->intervalos = NULL;
    if (seccion->texto != NULL) cad_libera(seccion->texto);
    seccion->texto = NULL;
}

// --- series and diameters ------------------------------------------------------

static const material_t *material_serie(const struct obra_t *obra, uint16_t serieVigas, BOOL cimentacion,
                                        int32_t tipoBarra)
{
    // Foundation beams and normal beams have separate lists, so the same serieVigas names a
    // different series in each. The pointer returned points into obra and must not be freed.
    const lista_series_vigas_t &l = cimentacion ? obra->datosRes.VigasCimentacion : obra->datosRes.VigasNormales;
    ASERTO(serieVigas < l.numSeries && l.serie != NULL);
    if (serieVigas >= l.numSeries || l.serie == NULL) return NULL;
    const serie_vigas_t &s = l.serie[serieVigas];
    switch (tipoBarra) {
    case BARRA_POS: return &s.acero_pos_vigas;
    case BARRA_NEG: return &s.acero_neg_vigas;
    case BARRA_MONTAJE: return &s.acero_montaje_vigas;
    case BARRA_ESTR: return &s.acero_estr_vigas;
    case BARRA_ALMA: return &s.acero_alma_vigas;
    default: ERROR_INTERNO(); return NULL;
    }
}

uint16_t vig_acero_serie(const struct obra_t *obra, uint16_t serieVigas, BOOL cimentacion, int32_t tipoBarra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return USHRT_MAX;
    const material_t *m = material_serie(obra, serieVigas, cimentacion, tipoBarra);
    return m != NULL ? m->indice : USHRT_MAX;
}

// With a job, the series comes from the beam series' material and indAcero is ignored. Without
// one, only BARRA_VIGAS_CIM is accepted, and indAcero looks up the steel in DatMater while
// serieVigas and cimentacion are ignored. USHRT_MAX means no series.
uint16_t vig_serie_diametros(const struct obra_t *obra, uint16_t serieVigas, BOOL cimentacion, uint16_t indAcero,
                             int32_t tipoBarra)
{
    if (obra == NULL) {
        ASERTO(tipoBarra == BARRA_VIGAS_CIM);
        ASERTO(indAcero < DatMater.numAceros && DatMater.acero != NULL);
        if (tipoBarra != BARRA_VIGAS_CIM || indAcero >= DatMater.numAceros || DatMater.acero == NULL)
            return USHRT_MAX;
        return DatMater.acero[indAcero].serie;
    }
    const material_t *m = material_serie(obra, serieVigas, cimentacion, tipoBarra);
    if (m == NULL) return USHRT_MAX;
    ASERTO(m->serie < obra->datosRes.numSeries);
    return m->serie < obra->datosRes.numSeries ? m->serie : USHRT_MAX;
}

// The diameter series the lookups name, or NULL.
static const serie_diametros_t *serie_de(const struct obra_t *obra, uint16_t serieVigas, BOOL cimentacion,
                                         uint16_t indAcero, int32_t tipoBarra)
{
    const uint16_t s = vig_serie_diametros(obra, serieVigas, cimentacion, indAcero, tipoBarra);
    if (s == USHRT_MAX) return NULL;
    // The index must be applied to the table it came from: the job's own when there is a job,
    // DatMater's otherwise.
    if (obra != NULL) return obra->datosRes.serie != NULL ? &obra->datosRes.serie[s] : NULL;
    ASERTO(DatMater.serie != NULL);
    return DatMater.serie != NULL ? &DatMater.serie[s] : NULL;
}

// The name returned belongs to the diameter table and must not be freed by the caller. NULL means
// the series or the diameter was not found, or the entry has no name.
const char *vig_nombre_diametro(const struct obra_t *obra, uint16_t serieVigas, BOOL cimentacion, int32_t tipoBarra,
                                uint16_t indAcero, uint16_t indDiam)
{
    const serie_diametros_t *s = serie_de(obra, serieVigas, cimentacion, indAcero, tipoBarra);
    if (s == NULL) return NULL;
    ASERTO(indDiam < s->numDiams);
    return indDiam < s->numDiams && s->diam != NULL ? s->diam[indDiam].nombre : NULL;
}

// Hands the caller a newly allocated array with one string per diameter, in table order, so a
// position in it is also the indDiam. When no series is found the outputs stay 0 and NULL.
void vig_nombres_diametros(const struct obra_t *obra, uint16_t serieVigas, BOOL cimentacion, uint16_t indAcero,
                           int32_t tipoBarra, uint16_t *numDiametros, char ***diametros)
{
    ASERTO(numDiametros != NULL && diametros != NULL);
    if (numDiametros == NULL || diametros == NULL) return;
    *numDiametros = 0;
    *diametros = NULL;
    const serie_diametros_t *s = serie_de(obra, serieVigas, cimentacion, indAcero, tipoBarra);
    if (s == NULL) return;
    ASERTO(s->numDiams > 0 && s->diam != NULL);
    if (s->numDiams == 0 || s->diam == NULL) return;
    *diametros = (char **)mem_calloc(s->numDiams, sizeof(char *));
    for (uint16_t i = 0; i < s->numDiams; i++)
        (*diametros)[i] = cad_duplica(s->diam[i].nombre != NULL ? s->diam[i].nombre : "");
    *numDiametros = s->numDiams;
}
