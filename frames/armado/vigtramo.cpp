// vigtramo.cpp - the spans of a stored frame (vigtramo.h).
#include "vigtramo.h"

#include <cmath>
#include <cstdlib>

#include "portico.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

#define MODULO_FUENTE "vigtramo.cpp (PORTICO)"

struct tramo *vig_tramo_portico(const struct portico *portico, uint16_t ind)
{
    ASERTO_PUNTERO(portico);
    if (portico == NULL) return NULL;
    ASERTO(ind < portico->numVigas);
    if (ind >= portico->numVigas || portico->tramo == NULL) return NULL;
    return &portico->tramo[ind];
}

uint16_t vig_num_tramos_portico(const struct portico *portico)
{
    ASERTO_PUNTERO(portico);
    return portico != NULL ? portico->numVigas : 0;
}

void vig_origen_tramo(const struct portico *portico, uint16_t ind, double *x, double *y, double *z)
{
    const struct tramo *t = vig_tramo_portico(portico, ind);
    if (t == NULL) return;
    const struct punto3d_t &v = portico->vertices[ind];
    if (x != NULL) *x = v.x + t->despOrigen.dl;
    if (y != NULL) *y = v.y + t->despOrigen.dt;
    if (z != NULL) *z = v.z + t->despOrigen.dz;
}

void vig_extremo_tramo(const struct portico *portico, uint16_t ind, double *x, double *y, double *z)
{
    const struct tramo *t = vig_tramo_portico(portico, ind);
    if (t == NULL) return;
    const struct punto3d_t &v = portico->vertices[ind + 1];
    if (x != NULL) *x = v.x + t->despExtremo.dl;
    if (y != NULL) *y = v.y + t->despExtremo.dt;
    if (z != NULL) *z = v.z + t->despExtremo.dz;
}

double vig_longitud_tramo(const struct portico *portico, uint16_t ind)
{
    double xo = 0, yo = 0, zo = 0, xe = 0, ye = 0, ze = 0;
    vig_origen_tramo(portico, ind, &xo, &yo, &zo);
    vig_extremo_tramo(portico, ind, &xe, &ye, &ze);
    const double l = std::sqrt((xe - xo) * (xe - xo) + (ye - yo) * (ye - yo) + (ze - zo) * (ze - zo));
    ASERTO(l > 0);
    return l;
}

static struct nudo *nudo_de(const struct portico *portico, uint16_t ind_nudo)
{
    if (ind_nudo == USHRT_MAX) return NULL;
    return vig_nudo(portico, ind_nudo);
}

void vig_nudos_tramo(const struct portico *portico, uint16_t ind, struct nudo **nudo_org, struct nudo **nudo_ext)
{
    const struct tramo *t = vig_tramo_portico(portico, ind);
    struct nudo *o = t != NULL ? nudo_de(portico, t->indNudoOrg) : NULL;
    struct nudo *e = t != NULL ? nudo_de(portico, t->indNudoExt) : NULL;
    if (t != NULL && getenv("AVISOS_BARRAS") != NULL) {
        if (o == NULL) aviso_interno("Tramo sin nudo Origen", FALSO);
        if (e == NULL) aviso_interno("Tramo sin nudo Extremo", FALSO);
    }
    if (nudo_org != NULL) *nudo_org = o;
    if (nudo_ext != NULL) *nudo_ext = e;
}

// The abscissa of a node's axis: its span's origin plus dl.
static double x_nudo(const struct portico *portico, const struct nudo *n)
{
    double x = 0;
    vig_origen_tramo(portico, n->vertice, &x, NULL, NULL);
    return x + n->dl;
}

void vig_ejes_tramo(const struct portico *portico, uint16_t ind, double *xEjeO, double *xEjeE)
{
    ASERTO(xEjeO != NULL && xEjeE != NULL);
    const struct tramo *t = vig_tramo_portico(portico, ind);
    if (t == NULL || xEjeO == NULL || xEjeE == NULL) return;
    const struct nudo *o = nudo_de(portico, t->indNudoOrg);
    const struct nudo *e = nudo_de(portico, t->indNudoExt);
    *xEjeO = o != NULL ? x_nudo(portico, o) : portico->vertices[ind].x;
    *xEjeE = e != NULL ? x_nudo(portico, e) : portico->vertices[ind + 1].x;
}

double vig_luz_ejes_tramo(const struct portico *portico, uint16_t ind)
{
    double o = 0, e = 0;
    vig_ejes_tramo(portico, ind, &o, &e);
    ASERTO(o < e);
    return e - o;
}

double vig_primera_longitud_tramo(const struct tramo *tramo)
{
    ASERTO_PUNTERO(tramo);
    return tramo != NULL ? tramo->longitudes[0] : 0;
}

BOOL vig_nudo_en_portico(const struct portico *portico, uint16_t ind_nudo)
{
    ASERTO_PUNTERO(portico);
    ASERTO(ind_nudo != USHRT_MAX);
    if (portico == NULL || ind_nudo == USHRT_MAX) return FALSO;
    for (uint16_t i = 0; i < portico->numVigas; i++)
        if (portico->tramo[i].indNudoOrg == ind_nudo || portico->tramo[i].indNudoExt == ind_nudo) return CIERTO;
    return FALSO;
}

BOOL vig_tramo_en_dl(const struct portico *portico, double dl, uint16_t *ind, double *dl_tramo)
{
    ASERTO_PUNTERO(portico);
    if (portico == NULL) return FALSO;
    for (uint16_t i = 0; i < portico->numVigas; i++) {
        double xo = 0, xe = 0;
        vig_origen_tramo(portico, i, &xo, NULL, NULL);
        vig_extremo_tramo(portico, i, &xe, NULL, NULL);
        if (xo - PORT_TOL <= dl && dl <= xe + PORT_TOL) {
            if (ind != NULL) *ind = i;
            if (dl_tramo != NULL) *dl_tramo = dl - xo;
            return CIERTO;
        }
    }
    return FALSO;
}

// --- sections and solid ends -------------------------------------------------

BOOL vig_son_iguales_alas(const struct ala *a, const struct ala *b)
{
    return PORT_IGUALES(a->ancho, b->ancho) && PORT_IGUALES(a->alto, b->alto) &&
           PORT_IGUALES(a->enrase_arriba, b->enrase_arriba) &&
           PORT_IGUALES(a->incr_alto_arriba, b->incr_alto_arriba) &&
           PORT_IGUALES(a->incr_alto_abajo, b->incr_alto_abajo);
}

BOOL vig_son_iguales_secciones_tnormal(const struct seccion *a, const struct seccion *b)
{
    return PORT_IGUALES(a->ancho, b->ancho) && PORT_IGUALES(a->alto, b->alto) &&
           vig_son_iguales_alas(&a->ala_izq, &b->ala_izq) && vig_son_iguales_alas(&a->ala_der, &b->ala_der);
}

BOOL vig_es_tramo_seccion_variable(const struct tramo *tramo)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return FALSO;
    if (tramo->tipoViga != VIG_TNORMAL) {
        ERROR_INTERNO();
        return FALSO;
    }
    return !vig_son_iguales_secciones_tnormal(&tramo->datosTNormal.origen, &tramo->datosTNormal.extremo);
}

void vig_datos_seccion(const struct seccion *s, double *ancho, double *alto, double *ancho_ala_izq,
                       double *ancho_ala_der, double *alto_alas, double *enrase_arriba_alas)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    double alto_a = 0, enrase = 0;
    BOOL tomada = FALSO;
    if (s->ala_izq.ancho > 0) {
        ASERTO(PORT_IGUALES(s->ala_izq.incr_alto_arriba, 0) && PORT_IGUALES(s->ala_izq.incr_alto_abajo, 0));
        alto_a = s->ala_izq.alto;
        enrase = s->ala_izq.enrase_arriba;
        tomada = CIERTO;
    }
    if (s->ala_der.ancho > 0) {
        ASERTO(PORT_IGUALES(s->ala_der.incr_alto_arriba, 0) && PORT_IGUALES(s->ala_der.incr_alto_abajo, 0));
        if (tomada) {
            ASERTO(PORT_IGUALES(s->ala_der.alto, alto_a) && PORT_IGUALES(s->ala_der.enrase_arriba, enrase));
        } else {
            alto_a = s->ala_der.alto;
            enrase = s->ala_der.enrase_arriba;
        }
    }
    if (ancho != NULL) *ancho = s->ancho;
    if (alto != NULL) *alto = s->alto;
    if (ancho_ala_izq != NULL) *ancho_ala_izq = s->ala_izq.ancho;
    if (ancho_ala_der != NULL) *ancho_ala_der = s->ala_der.ancho;
    if (alto_alas != NULL) *alto_alas = alto_a;
    if (enrase_arriba_alas != NULL) *enrase_arriba_alas = enrase;
}

void vig_datos_seccion_tramo(const struct tramo *tramo, double *ancho, double *alto, double *ancho_ala_izq,
                             double *ancho_ala_der, double *alto_alas, double *enrase_arriba_alas)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return;
    ASERTO(!vig_es_tramo_seccion_variable(tramo));
    vig_datos_seccion(&tramo->datosTNormal.origen, ancho, alto, ancho_ala_izq, ancho_ala_der, alto_alas,
                      enrase_arriba_alas);
}

BOOL vig_se_puede_macizar_tramo(const struct tramo *tramo)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL || tramo->tipoViga != VIG_TNORMAL) return FALSO;
    switch (tramo->tipoVigaEx) {
    case vig_TRAMO_0:
    case vig_CAB_COLABORANTE:
    case vig_TRAMO_3: return FALSO;
    case vig_TRAMO_2:
    case vig_CELOSIA:
    case vig_PRETENSADA: break;
    default: ERROR_INTERNO(); return FALSO;
    }
    if (vig_es_tramo_seccion_variable(tramo)) return FALSO;
    double izq = 0, der = 0, alto_alas = 0, enrase = 0;
    vig_datos_seccion(&tramo->datosTNormal.origen, NULL, NULL, &izq, &der, &alto_alas, &enrase);
    return std::fabs(enrase) <= PORT_TOL && alto_alas > PORT_TOL && (izq > PORT_TOL || der > PORT_TOL);
}

void vig_macizados_tramo(const struct tramo *tramo, double *org, double *ext)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return;
    if (org != NULL) *org = tramo->macizadoOrigen;
    if (ext != NULL) *ext = tramo->macizadoExtremo;
}

void vig_pon_macizados_tramo(struct portico *portico, uint16_t ind, double long_macizado_org,
                             double long_macizado_ext)
{
    struct tramo *t = vig_tramo_portico(portico, ind);
    if (t == NULL) return;
    ASERTO(vig_se_puede_macizar_tramo(t));
    ASERTO(long_macizado_org + long_macizado_ext <= vig_longitud_tramo(portico, ind) + PORT_TOL);
    t->macizadoOrigen = long_macizado_org;
    t->macizadoExtremo = long_macizado_ext;
}

// --- names, areas, deflections, comparison, freeing --------------------------

static void libera_nombres(uint16_t *num, char ***nombres)
{
    ASERTO((*num == 0) == (*nombres == NULL));
    if (*nombres != NULL) {
        for (uint16_t i = 0; i < *num; i++) cad_libera((*nombres)[i]);
        mem_free(*nombres);
    }
    *num = 0;
    *nombres = NULL;
}

void vig_pon_nombre_tramo(struct tramo *tramo, const char *nombre)
{
    ASERTO_PUNTERO(tramo);
    ASERTO_PUNTERO(nombre);
    if (tramo == NULL || nombre == NULL) return;
    libera_nombres(&tramo->numNombres, &tramo->nombre);
    tramo->nombre = (char **)mem_calloc(1, sizeof(char *));
    tramo->nombre[0] = cad_duplica(nombre);
    tramo->numNombres = 1;
}

void vig_area_tramo(const struct tramo *tramo, int tipo_area, uint16_t ind_area, struct area *area)
{
    ASERTO_PUNTERO(tramo);
    ASERTO_PUNTERO(area);
    if (tramo == NULL || area == NULL) return;
    ASERTO(tramo->calculado);
    switch (tipo_area) {
    case 0:
    case 1:
        ASERTO(ind_area < 3);
        if (ind_area < 3) *area = tipo_area == 0 ? tramo->area_sup[ind_area] : tramo->area_inf[ind_area];
        break;
    case 2: {
        const struct area *a = tramo->areasEstribos != NULL && ind_area < arr_GetNumElementos(tramo->areasEstribos)
                                   ? (const struct area *)arr_GetPuntero(tramo->areasEstribos, ind_area)
                                   : NULL;
        ASERTO_PUNTERO(a);
        if (a != NULL) *area = *a;
        break;
    }
    default: ERROR_INTERNO(); break;
    }
}

double vig_flechas_tramo(const struct tramo *tramo, double *flechaSCU)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return 0;
    ASERTO(tramo->calculado);
    if (flechaSCU != NULL) *flechaSCU = tramo->flechaSCU;
    return tramo->flecha;
}

static BOOL despl_iguales(const struct despl_t &a, const struct despl_t &b)
{
    return PORT_IGUALES(a.dl, b.dl) && PORT_IGUALES(a.dt, b.dt) && PORT_IGUALES(a.dz, b.dz);
}

BOOL vig_son_iguales_tacones(const struct tacon_pretensado *a, const struct tacon_pretensado *b)
{
    return despl_iguales(a->despOrigen, b->despOrigen) && despl_iguales(a->despExtremo, b->despExtremo) &&
           a->familia == b->familia && a->tipo == b->tipo;
}

BOOL vig_son_iguales_tramos(const struct tramo *a, const struct tramo *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    if (!despl_iguales(a->despOrigen, b->despOrigen) || !despl_iguales(a->despExtremo, b->despExtremo))
        return FALSO;
    if (a->tipoViga != b->tipoViga || a->tipoVigaEx != b->tipoVigaEx) return FALSO;
    if (!PORT_IGUALES(a->macizadoOrigen, b->macizadoOrigen) || !PORT_IGUALES(a->macizadoExtremo, b->macizadoExtremo))
        return FALSO;
    if (a->numTaconesPretensados != b->numTaconesPretensados) return FALSO;
    for (uint16_t i = 0; i < a->numTaconesPretensados; i++)
        if (!vig_son_iguales_tacones(&a->taconPretensado[i], &b->taconPretensado[i])) return FALSO;
    if (a->indSerieViga != b->indSerieViga) return FALSO;
    if (a->tipoViga != VIG_TNORMAL) {
        ERROR_INTERNO();
        return FALSO;
    }
    if (!vig_son_iguales_secciones_tnormal(&a->datosTNormal.origen, &b->datosTNormal.origen) ||
        !vig_son_iguales_secciones_tnormal(&a->datosTNormal.extremo, &b->datosTNormal.extremo))
        return FALSO;
    return a->indNudoOrg == b->indNudoOrg && a->indNudoExt == b->indNudoExt && a->es_vuelo == b->es_vuelo;
}

struct area *vig_copia_area(const struct area *area)
{
    ASERTO_PUNTERO(area);
    struct area *c = (struct area *)mem_calloc(1, sizeof *c);
    if (area != NULL) *c = *area;
    return c;
}

void vig_libera_tramo(struct tramo *tramo)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return;
    libera_nombres(&tramo->numNombres, &tramo->nombre);
    ASERTO((tramo->numTaconesPretensados == 0) == (tramo->taconPretensado == NULL));
    if (tramo->taconPretensado != NULL) mem_free(tramo->taconPretensado);
    tramo->taconPretensado = NULL;
    tramo->numTaconesPretensados = 0;
    if (tramo->areasEstribos != NULL) arr_DestruirPunteros(tramo->areasEstribos, mem_free);
    tramo->areasEstribos = NULL;
}
