// vigcrea.cpp - building a frame record from working records (vigcrea.h).
#include "vigcrea.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "armcoloc.h"
#include "armtramo.h"
#include "brochal.h"
#include "celosia.h"
#include "estribo.h"
#include "flj.h"
#include "pilport.h"
#include "portdef.h"
#include "portico.h"
#include "tramo.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vigsecc.h"
#include "vigtramo.h"
#include "viguni.h"

#define MODULO_FUENTE "vigcrea.cpp (PORTICO)"

// Each slot gets its own duplicate, with an empty string standing for a NULL entry, so the frame
// can free the list without regard to the source. A count of 0 gives NULL, not an empty block.
static char **copia_cadenas(uint16_t n, const char *const *org)
{
    if (n == 0) return NULL;
    char **c = (char **)mem_calloc(n, sizeof *c);
    for (uint16_t i = 0; i < n; i++) c[i] = cad_duplica(org[i] != NULL ? org[i] : "");
    return c;
}

// The strings of an elem_CADENA array as a frame's owned list.
static char **copia_refs(const array_t *refs, uint16_t *num)
{
    uint32_t n = refs != NULL ? arr_GetNumElementos(refs) : 0;
    ASERTO(n < USHRT_MAX);
    // The count is held in 16 bits, so after the assertion a longer list is cut: 70000 references
    // keep the first 65534 instead of wrapping round to 4464.
    if (n >= USHRT_MAX) n = USHRT_MAX - 1;
    *num = (uint16_t)n;
    if (n == 0) return NULL;
    char **c = (char **)mem_calloc(n, sizeof *c);
    for (uint32_t i = 0; i < n; i++) {
        const char *s = arr_GetCADENA(refs, i);
        c[i] = cad_duplica(s != NULL ? s : "");
    }
    return c;
}

struct portico *vig_crea_portico_vacio(int32_t posFicheroFlechas, BOOL esCimentacion, uint16_t numNombres,
                                       const char *const *nombres)
{
    // The zeroed block is what the later steps rest on: a step that returns early leaves its count
    // at 0 and its array NULL, which reads as having no such records.
    struct portico *p = (struct portico *)mem_calloc(1, sizeof *p);
    p->posFicheroFlechas = posFicheroFlechas;
    p->esCimentacion = esCimentacion;
    if (numNombres > 0) {
        ASERTO_PUNTERO(nombres);
        if (nombres != NULL) {
            // The count is stored only together with the array, so numNombres never announces
            // names that are not there.
            p->numNombres = numNombres;
            p->nombre = copia_cadenas(numNombres, nombres);
        }
    } else {
        ASERTO(nombres == NULL);
    }
    return p;
}

/* ---------------------------------------------------------------- vertices and spans */

void vig_crea_vertices(struct portico *p, const array_t *vertices)
{
    uint32_t n = arr_GetNumElementos(vertices);
    ASERTO(n >= 2 && n < USHRT_MAX);
    // On a bad count the frame stays with numVigas 0, which vig_crea_tramos checks before building
    // anything. Otherwise there is one span fewer than vertices: 5 vertices give spans 0 to 3 and
    // vertices[0..4].
    if (n < 2 || n >= USHRT_MAX) return;
    p->numVigas = (uint16_t)(n - 1);
    p->vertices = (struct punto3d_t *)mem_calloc(n, sizeof *p->vertices);
    for (uint32_t i = 0; i < n; i++) arr_GetPunto3D(vertices, i, &p->vertices[i].x, &p->vertices[i].y, &p->vertices[i].z);
}

// Both flanges take the same depth and the same enrase; only their widths differ. The section is
// first read the same way for all kinds of span, then partly replaced for vig_CAB_COLABORANTE.
static void seccion_de(struct seccion *s, const struct tr_tramo_t *t)
{
    *s = {};
    double alma, alto, izq, der, alto_ala, enrase;
    tr_dimensiones_tramo(t, &alma, &alto, &izq, &der, &alto_ala, &enrase);
    // Here the flange widths and depth come from the head instead of the general dimensions, and
    // enrase is cleared; web and total depth stay as first read.
    if (tr_tipo_tramo(t) == vig_CAB_COLABORANTE) {
        tr_dimensiones_cabeza(t, &izq, &der, &alto_ala);
        enrase = 0;
    }
    s->ancho = alma;
    s->alto = alto;
    s->ala_izq = {izq, alto_ala, enrase, 0, 0};
    s->ala_der = {der, alto_ala, enrase, 0, 0};
}

// Must follow vig_crea_vertices, since span i is measured against vertices i and i + 1. A list
// whose length differs from numVigas builds no span at all.
void vig_crea_tramos(struct portico *p, const array_t *tramos)
{
    uint32_t n = arr_GetNumElementos(tramos);
    ASERTO(p->numVigas > 0 && p->numVigas == n);
    if (p->numVigas == 0 || p->numVigas != n) return;
    p->tramo = (struct tramo *)mem_calloc(n, sizeof *p->tramo);
    for (uint32_t i = 0; i < n; i++) {
        const struct tr_tramo_t *w = (const struct tr_tramo_t *)arr_GetPuntero(tramos, i);
        struct tramo *t = &p->tramo[i];
        t->tipoViga = VIG_TNORMAL;
        t->tipoVigaEx = (uint16_t)tr_tipo_tramo(w);
        if (tr_nombre_tramo(w) != NULL) {
            const char *nombre = tr_nombre_tramo(w);
            t->numNombres = 1;
            t->nombre = copia_cadenas(1, &nombre);
        }
        double xo, yo, zo, xe, ye, ze;
        tr_extremos_tramo(w, &xo, &yo, &zo, &xe, &ye, &ze);
        const struct punto3d_t &vo = p->vertices[i], &ve = p->vertices[i + 1];
        // The ends are stored as offsets from the vertices, not as absolute points: with the
        // vertex at x = 5.00 and the working span starting at 5.15, despOrigen holds 0.15 in its
        // first component. Moving a vertex without adjusting these offsets moves the span's end
        // with it.
        t->despOrigen = {xo - vo.x, yo - vo.y, zo - vo.z};
        t->despExtremo = {xe - ve.x, ye - ve.y, ze - ve.z};
        tr_macizados_tramo(w, &t->macizadoOrigen, &t->macizadoExtremo);
        // Only family and type are known at this point. The heel's two dl offsets depend on the
        // support faces and are filled by enlaza when the nodes are made.
        if (tr_tipo_tramo(w) == vig_PRETENSADA) {
            t->numTaconesPretensados = 1;
            t->taconPretensado = (struct tacon_pretensado *)mem_calloc(1, sizeof *t->taconPretensado);
            tr_datos_pretensado(w, &t->taconPretensado->familia, &t->taconPretensado->tipo);
        }
        // USHRT_MAX means that no node is linked at that end. It has to be set here, because the
        // zeroed record would otherwise point at node 0 and enlaza asserts that the link is still
        // free.
        t->indNudoOrg = t->indNudoExt = USHRT_MAX;
        t->longitudes[0] = tr_longitud1_tramo(w);
        t->longitudes[1] = tr_longitud2_tramo(w);
        t->flecha = tr_flechas_tramo(w, &t->flechaSCU);
        t->calculado = CIERTO;
        // The list is created for every span, so a span without required stirrup area has an empty
        // list and not a NULL one.
        t->areasEstribos = arr_CrearPunteros();
        for (uint16_t k = 0; k < 3; k++) {
            tr_area_tramo(w, 0, k, &t->area_sup[k]);
            tr_area_tramo(w, 1, k, &t->area_inf[k]);
            tr_area_tramo(w, 2, k, &t->area_est[k]);
            // Only thirds with a positive requirement enter the list. The entry is a separate
            // record, so setting its val_real equal to val_nec leaves area_est[k] as it was read.
            if (t->area_est[k].val_nec > 0) {
                struct area *a = vig_copia_area(&t->area_est[k]);
                a->val_real = a->val_nec;
                arr_AnyadirPuntero(t->areasEstribos, a);
            }
        }
        seccion_de(&t->datosTNormal.origen, w);
        // A working span has one section for its whole length, so both ends of the stored span are
        // given the same one.
        t->datosTNormal.extremo = t->datosTNormal.origen;
        t->indSerieViga = (uint16_t)tr_serie_tramo(w);
        t->es_vuelo = tr_es_vuelo(w);
    }
}

/* ---------------------------------------------------------------- nodes */

void vig_datos_brochal_nudo(struct tramo *d, double dt, double dz, double ancho_x, double ancho_y, double alto)
{
    *d = {};
    // The trimmer runs across the frame, centred on dt: with dt = 0.10 and ancho_y = 0.40 it goes
    // from -0.10 to 0.30. The offset along the beam stays 0 because the node's dl carries it.
    d->despOrigen = {0, dt - ancho_y / 2, dz};
    d->despExtremo = {0, dt + ancho_y / 2, dz};
    d->tipoViga = VIG_TNORMAL;
    d->datosTNormal.origen.ancho = d->datosTNormal.extremo.ancho = ancho_x;
    d->datosTNormal.origen.alto = d->datosTNormal.extremo.alto = alto;
    d->calculado = FALSO;
    d->areasEstribos = arr_CrearPunteros();
    d->indSerieViga = USHRT_MAX;
    d->es_vuelo = FALSO;
}

// Offsets are taken from the y and z of the node's reference point. As with the trimmer, the
// record is cleared without releasing its contents, and the tramo array allocated here passes to
// it.
void vig_datos_pilar_nudo(struct datos_pilar *d, double y_origen, double z_origen, const struct pilar_portico *pil)
{
    *d = {};
    int32_t posicion;
    double x, y;
    pil_referencia(pil, &posicion, &x, &y);
    d->posicion = posicion;
    d->dt = y - y_origen;
    d->apeado = pil_apeado(pil);
    d->angulo = 0;
    double zs, zi, zc;
    pil_niveles(pil, &zs, &zi, &zc);
    d->dz_cambio_seccion = zc - z_origen;
    // Each column piece becomes a rectangle whose sides are the distances between opposite faces,
    // read separately above and below: faces at x = 4.85 and 5.15 give anchox = 0.30.
    auto pieza = [&](struct tramo_pilar *t, BOOL arriba) {
        double xo, xe, yi, yd;
        pil_caras(pil, arriba, &xo, &xe, &yi, &yd);
        t->tipoPil = pil_RECT;
        t->sr.anchox = xe - xo;
        t->sr.anchoy = yd - yi;
    };
    switch (pil_tipo(pil)) {
    case pil_NACE:
    case pil_MUERE: {
        // A column that starts here has its single piece above the beam, and one that ends here
        // has it below; the two flags are therefore opposites.
        BOOL arriba = pil_tipo(pil) == pil_NACE;
        d->existe_arriba = arriba;
        d->existe_abajo = !arriba;
        d->numTramos = 1;
        d->tramo = (struct tramo_pilar *)mem_calloc(1, sizeof *d->tramo);
        pieza(&d->tramo[0], arriba);
        break;
    }
    case pil_CONTINUA:
        d->existe_arriba = d->existe_abajo = CIERTO;
        d->numTramos = 2;
        d->tramo = (struct tramo_pilar *)mem_calloc(2, sizeof *d->tramo);
        pieza(&d->tramo[0], FALSO);   // below first
        pieza(&d->tramo[1], CIERTO);
        break;
    // An unknown kind leaves numTramos at 0 and tramo NULL after the internal error, so the record
    // stays consistent though empty.
    default: ERROR_INTERNO(); break;
    }
}

// Links span ind_org (starting at the node) and ind_ext (ending there) to
// node `nudo`; a prestressed span's heel runs from or to the support face
// cara_org (the face at the larger x) and cara_ext (the smaller).
static void enlaza(struct portico *p, uint16_t nudo, uint16_t ind_org, uint16_t ind_ext, double cara_org,
                   double cara_ext)
{
    struct {
        uint16_t ind;
        BOOL origen;
    } lados[2] = {{ind_org, CIERTO}, {ind_ext, FALSO}};
    for (const auto &l : lados) {
        // USHRT_MAX is a side with no span, as at the end supports of a frame, and is not an
        // error.
        if (l.ind == USHRT_MAX) continue;
        ASERTO(l.ind < p->numVigas);
        if (l.ind >= p->numVigas) continue;
        struct tramo *t = &p->tramo[l.ind];
        uint16_t *enlace = l.origen ? &t->indNudoOrg : &t->indNudoExt;
        // A span end belongs to one node. Should two nodes claim it, the assertion reports it and
        // the later node is the one stored.
        ASERTO(*enlace == USHRT_MAX);
        ASERTO(nudo < USHRT_MAX);
        *enlace = nudo;
        ASERTO(t->tipoViga == VIG_TNORMAL);
        if (t->tipoVigaEx != vig_PRETENSADA) continue;
        ASERTO(t->numTaconesPretensados == 1 && t->taconPretensado != NULL);
        if (t->taconPretensado == NULL) continue;
        double x, y, z;
        // The heel offset is measured from the span's own end point, not from the vertex. A span
        // starting at x = 0.00 on a support whose larger face is at 0.15 gets 0.15; one ending at
        // 5.00 against a face at 4.85 gets -0.15.
        if (l.origen) {
            vig_origen_tramo(p, l.ind, &x, &y, &z);
            t->taconPretensado->despOrigen.dl = cara_org - x;
        } else {
            vig_extremo_tramo(p, l.ind, &x, &y, &z);
            t->taconPretensado->despExtremo.dl = cara_ext - x;
        }
    }
}

// Needs the vertices and spans already built: it reads the spans' origin points and writes their
// node links. With no trimmers or columns the frame keeps numNudos 0 and every link stays
// USHRT_MAX.
void vig_crea_nudos(struct portico *p, const array_t *brochales, const array_t *pilares)
{
    uint32_t nb = arr_GetNumElementos(brochales), np = arr_GetNumElementos(pilares);
    ASERTO(nb + np < USHRT_MAX);
    if (nb + np >= USHRT_MAX || nb + np == 0) return;
    p->numNudos = (uint16_t)(nb + np);
    p->nudo = (struct nudo *)mem_calloc(p->numNudos, sizeof *p->nudo);
    for (uint32_t i = 0; i < nb + np; i++) {
        struct nudo *n = &p->nudo[i];
        // One index runs over both lists, trimmers first: with 2 trimmers and 3 columns, i = 3 is
        // column 1. The same index is the node number that enlaza stores in the spans.
        BOOL es_brochal = i < nb;
        const struct brochal *b = es_brochal ? (const struct brochal *)arr_GetPuntero(brochales, i) : NULL;
        const struct pilar_portico *c =
            es_brochal ? NULL : (const struct pilar_portico *)arr_GetPuntero(pilares, i - nb);
        int16_t vertice = es_brochal ? br_vertice(b) : pil_vertice(c);
        // The reference is the origin of a span, so the highest valid value is numVigas - 1 and
        // not the frame's last vertex. An index out of range falls back to span 0 after the
        // assertion, which keeps the reads inside the arrays.
        ASERTO(vertice >= 0 && vertice < p->numVigas);
        n->vertice = (uint16_t)(vertice >= 0 && vertice < p->numVigas ? vertice : 0);
        double xr = 0, yr = 0, zr = 0;
        vig_origen_tramo(p, n->vertice, &xr, &yr, &zr);
        uint16_t org, ext;
        if (es_brochal) {
            double xc, yc, zc, xd, yd, zd;
            br_centro(b, &xc, &yc, &zc);
            br_dimensiones(b, &xd, &yd, &zd);
            br_tramos_org_ext(b, &org, &ext);
            n->tipoNudo = NUD_BROCHAL;
            n->dl = xc - xr;
            n->ref = copia_refs(br_refs(b), &n->numRefs);
            vig_datos_brochal_nudo(&n->datosBrochal, yc - yr, zc - zr, xd, yd, zd);
            // The faces are half a width from the centre: a centre at 5.00 and a width of 0.30
            // pass 5.15 for the span that starts here and 4.85 for the one that ends here.
            enlaza(p, (uint16_t)i, org, ext, xc + xd / 2, xc - xd / 2);
        } else {
            int32_t pos;
            double x, y, xo, xe;
            pil_referencia(c, &pos, &x, &y);
            pil_envolvente(c, &xo, &xe, NULL, NULL);
            pil_tramos_org_ext(c, &org, &ext);
            n->tipoNudo = NUD_PILAR;
            n->dl = x - xr;
            n->ref = copia_refs(pil_refs(c), &n->numRefs);
            vig_datos_pilar_nudo(&n->datosPilar, yr, zr, c);
            // The span that starts at the column takes the envelope's far face xe and the one that
            // ends there takes xo, so the arguments go in the reverse order of pil_envolvente's
            // results.
            enlaza(p, (uint16_t)i, org, ext, xe, xo);
        }
    }
}

// --- the driver -------------------------------------------------------------------------

// The reinforcement records of the spans, from the kept reinforcement.
static array_t *zonas_portico(const struct vig_entradas_portico_t *e)
{
    return arm_crea_armados_tramos(e->tramos, e->celosias_previas, e->grampos, e->piel, e->estribos_previos,
                                   e->positivos, e->montaje, e->montaje_alas, e->negativos, e->esCimentacion,
                                   e->recLat, e->recSup, e->recInf, e->sepHorMin, e->sepVerMin);
}

// The bar builder's values of one pass: a triple of the job's values (hook
// mode, largest hook length, hooks not limited by the supports) and the
// editor's value as the error tag; the bars anchored a lateral cover inside
// the supports, their returns bent with the vertical clear spacing.
static struct ib_parametros_t parametros_pasada(const struct vig_entradas_portico_t *e, const double *tres)
{
    // The mode is stored as a double and is rounded before the comparison, so 1.9999 counts as 2.
    // Any mode other than IB_PATA_HASTA_HOLGURA becomes IB_PATA_REQUERIDA, and a negative hook
    // length becomes 0. The values are positional and must keep the field order of
    // ib_parametros_t.
    const long modo = std::lround(tres[0]);
    return {e->recLat,
            e->recLat,
            e->recSup,
            e->recInf,
            e->sepVerMin,
            e->valor_barras,
            modo == IB_PATA_HASTA_HOLGURA ? IB_PATA_HASTA_HOLGURA : IB_PATA_REQUERIDA,
            tres[1] > 0 ? tres[1] : 0,
            (BOOL)(tres[2] != 0 ? CIERTO : FALSO),
            CIERTO,
            CIERTO};
}

void vig_parametros_colocacion(const struct vig_entradas_portico_t *e, struct ib_parametros_t *par_pos,
                               struct ib_parametros_t *par_neg)
{
    ASERTO(e != NULL && par_pos != NULL && par_neg != NULL);
    // The job's six values are split by position: elements 0 to 2 serve the positive bars and 3 to
    // 5 the others. Both results share the covers, spacing and error tag.
    if (e == NULL || par_pos == NULL || par_neg == NULL) return;
    *par_pos = parametros_pasada(e, &e->valores_obra[0]);
    *par_neg = parametros_pasada(e, &e->valores_obra[3]);
}

static void coloca_barras_portico(struct portico *p, array_t *zonas, const struct vig_entradas_portico_t *e)
{
    struct ib_parametros_t par_pos, par_neg;
    vig_parametros_colocacion(e, &par_pos, &par_neg);
    array_t *vacia = arr_CrearPunteros();
    // An absent optional list is replaced by one shared empty list, which lives only until the
    // call returns; the placement must not keep a pointer to it.
    auto lista = [vacia](const array_t *l) { return l != NULL ? l : vacia; };
    arm_coloca_armado_portico(p, zonas, e->tramos, lista(e->pilares), lista(e->brochales), e->vertices,
                              lista(e->positivos), lista(e->montaje), lista(e->montaje_alas), lista(e->negativos),
                              e->esCimentacion, e->recLat, e->recSup, e->recInf, e->sepHorMin, e->sepVerMin,
                              e->valor_colocacion, &par_pos, &par_neg, e->DiamMaxVib, e->errores);
    arr_Destruir(vacia);
}

static const struct vig_pasos_portico_t k_pasos_frame = {zonas_portico, arm_libera_tramo, coloca_barras_portico};

static struct vig_pasos_portico_t s_pasos = k_pasos_frame;

void vig_registra_pasos_portico(const struct vig_pasos_portico_t *pasos)
{
    // The whole table is replaced, for all later frames of the program. A NULL slot in a
    // registered table is not filled from the frame's own passes: vig_crea_portico skips that pass
    // with a notice.
    s_pasos = pasos != NULL ? *pasos : k_pasos_frame;
}

// One notice per pass and program run that the pass is not available.
static void no_disponible(const char *paso)
{
    // Kept between calls, so a job with many frames gives the notice once for each pass name and
    // not once for each frame.
    static std::vector<std::string> dichos;
    for (const std::string &d : dichos)
        if (d == paso) return;
    dichos.push_back(paso);
    aviso_interno("Detalle de p\xa2rticos: la pasada de %s no est\xa0 disponible en esta versi\xa2n", FALSO, paso);
}

void vig_calcula_portico(struct portico *p, const double *opciones_flecha, BOOL calcular_flechas,
                         BOOL comparar_flechas, const struct obra_t *obra)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return;
    for (uint32_t i = 0; p->barras != NULL && i < arr_GetNumElementos(p->barras); i++)
        vig_marca_calculada((struct barra *)arr_GetPuntero(p->barras, i), CIERTO);
    for (uint16_t i = 0; i < p->numVigas; i++) {
        // The flag set by vig_crea_tramos is cleared before each span is recalculated, so a result
        // from an earlier run is not taken for a new one.
        p->tramo[i].calculado = FALSO;
        vig_calcula_tramo(p, i, opciones_flecha, calcular_flechas, comparar_flechas, obra);
    }
    // Released once after the last span, and only if deflections were requested.
    if (calcular_flechas) flj_libera();
}

// The order of the steps matters: spans need vertices, nodes need spans, and the bars are joined
// only after they have been placed. The sections and the final calculation come last, on the
// joined bars.
struct portico *vig_crea_portico(const struct vig_entradas_portico_t *e)
{
    ASERTO(e != NULL && e->obra != NULL && e->vertices != NULL && e->tramos != NULL && e->errores != NULL);
    if (e == NULL || e->vertices == NULL || e->tramos == NULL || e->errores == NULL) return NULL;
    ASERTO(e->numNombres == 0 || e->nombres != NULL);
    ASERTO(e->numNombres > 0 || e->nombres == NULL);
    struct portico *p = vig_crea_portico_vacio(e->posFicheroFlechas, e->esCimentacion,
                                               e->nombres != NULL ? e->numNombres : 0, e->nombres);
    vig_crea_vertices(p, e->vertices);
    vig_crea_tramos(p, e->tramos);
    array_t *vacia = arr_Crear(0, elem_PUNTERO, 0);
    auto lista = [vacia](const array_t *l) { return l != NULL ? l : vacia; };
    vig_crea_nudos(p, lista(e->brochales), lista(e->pilares));
    est_genera_estribos(p, lista(e->estribos_previos), e->tramos, e->recLat, e->recSup, e->recInf, e->sepHorMin,
                        e->sepVerMin, e->diams_anclaje, e->errores);
    cel_genera_celosias(p, lista(e->celosias_previas), e->tramos);
    // Stays NULL when the zone pass is absent, and the bar pass is then called with NULL zones; a
    // registered coloca_barras has to accept that.
    array_t *zonas = NULL;
    if (s_pasos.zonas != NULL)
        zonas = s_pasos.zonas(e);
    else
        no_disponible("zonas de armado");
    if (s_pasos.coloca_barras != NULL)
        s_pasos.coloca_barras(p, zonas, e);
    else
        no_disponible("colocaci\xa2n de barras");
    // The zones serve only the placement and are released here. A table without libera_zona has
    // each zone freed with mem_free, which is enough only for zones that own nothing further.
    if (zonas != NULL) arr_DestruirPunteros(zonas, s_pasos.libera_zona != NULL ? s_pasos.libera_zona : mem_free);
    vig_une_barras_portico(p, e->LongMaxBarras, e->recLat, e->valor_union);
    vig_secciones_defecto(p, e->recLat);
    vig_secciones_derecha(p, e->recLat);
    arr_Destruir(vacia);
    double op[VIG_NUM_OPCIONES_FLECHA];
    for (int i = 0; i < VIG_NUM_OPCIONES_FLECHA; i++) op[i] = e->opciones_flecha[i];
    // The inputs are const, so the conversion is made on a copy. Options 6 and 7 arrive in metres
    // and are passed on multiplied by 100: 0.005 becomes 0.5. A caller of vig_calcula_portico
    // itself must supply them already converted.
    op[6] *= 100;
    op[7] *= 100;
    vig_calcula_portico(p, op, e->calcular_flechas, FALSO, e->obra);
    return p;
}
