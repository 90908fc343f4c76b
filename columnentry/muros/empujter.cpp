// empujter.cpp - the earth-pressure definitions of the job and their stored
// list (see empujter.h).
//
// Departures: a stored version above the current one stops the reader with
// the read error that names the file (an assertion would let it read a
// foreign layout), and a definition count beyond what the file holds is
// refused the same way before anything is allocated.  Deleting a load
// case deletes the laws that act in it, as asked, and also moves every
// situation on a higher case down by one, as the column loads are: left
// alone, those laws would act in the case after their own, or beyond the
// job's last case, which the job's reader then refuses.
#define MODULO_FUENTE "empujter (MUROS)"
#include "empujter.h"

#include <initializer_list>

#include "ccepreg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkrest.h"
#include "velkspy.h"
#include "velkstr.h"

situacion_t *empter_crea_situacion(uint16_t numCCE)
{
    ASERTO(numCCE > 0);
    return (situacion_t *)mem_calloc(1, sizeof(situacion_t));
}

void empter_libera(empuje_terreno_t *e)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    if (!e->dosSituaciones) ASERTO(e->situacion2 == NULL);
    if (e->nombre != NULL) cad_libera(e->nombre);
    if (e->situacion1 != NULL) mem_free(e->situacion1);
    if (e->situacion2 != NULL) mem_free(e->situacion2);
    mem_free(e);
}

static void libera_elemento(void *e) { empter_libera((empuje_terreno_t *)e); }

void empujes_libera(array_t *lista)
{
    if (lista != NULL) arr_DestruirPunteros(lista, libera_elemento);
}

/* ---------------------------------------------------------------- stored form */

static situacion_t *lee_situacion(FILE *f, uint16_t numCCE)
{
    situacion_t *s = (situacion_t *)mem_calloc(1, sizeof(situacion_t));
    s->indCCE = bin_lee_ushort(f);
    ASERTO(s->indCCE < numCCE);
    s->conRoca = bin_lee_bool(f);
    s->conRelleno = bin_lee_bool(f);
    s->conFreatico = bin_lee_bool(f);
    s->conSobrecarga = bin_lee_bool(f);
    if (s->conRoca) s->cotaRoca = bin_lee_double(f);
    if (s->conRelleno) {
        s->cotaRelleno = bin_lee_double(f);
        s->porcentajeEvacuacionDrenaje = bin_lee_double(f);
        s->densidadAparente = bin_lee_double(f);
        s->densidadSumergida = bin_lee_double(f);
        s->anguloRozamientoInternoGrados = bin_lee_double(f);
    }
    if (s->conFreatico) s->cotaFreatico = bin_lee_double(f);
    if (s->conSobrecarga) s->sobrecarga = bin_lee_double(f);
    return s;
}

static void graba_situacion(const situacion_t *s, FILE *f)
{
    bin_graba_ushort(s->indCCE, f);
    bin_graba_bool(s->conRoca ? CIERTO : FALSO, f);
    bin_graba_bool(s->conRelleno ? CIERTO : FALSO, f);
    bin_graba_bool(s->conFreatico ? CIERTO : FALSO, f);
    bin_graba_bool(s->conSobrecarga ? CIERTO : FALSO, f);
    if (s->conRoca) bin_graba_double(s->cotaRoca, f);
    if (s->conRelleno) {
        bin_graba_double(s->cotaRelleno, f);
        bin_graba_double(s->porcentajeEvacuacionDrenaje, f);
        bin_graba_double(s->densidadAparente, f);
        bin_graba_double(s->densidadSumergida, f);
        bin_graba_double(s->anguloRozamientoInternoGrados, f);
    }
    if (s->conFreatico) bin_graba_double(s->cotaFreatico, f);
    if (s->conSobrecarga) bin_graba_double(s->sobrecarga, f);
}

array_t *empujes_lee(FILE *fichero, uint16_t numCCE)
{
    if (bin_lee_ushort(fichero) > VERSION_ACTUAL_EMPTER) vio_error_lectura(fichero);
    uint32_t n = bin_lee_ulong(fichero);
    rest_exige(fichero, 9ull * n);   // the least a definition takes: an empty name, the flag, a bare situation
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < n; i++) {
        empuje_terreno_t *e = (empuje_terreno_t *)mem_calloc(1, sizeof(empuje_terreno_t));
        e->nombre = bin_lee_cadena(fichero);
        e->dosSituaciones = bin_lee_bool(fichero);
        e->situacion1 = lee_situacion(fichero, numCCE);
        if (e->dosSituaciones) e->situacion2 = lee_situacion(fichero, numCCE);
        arr_AnyadirPuntero(lista, e);
    }
    return lista;
}

void empujes_graba(const array_t *lista, FILE *fichero)
{
    bin_graba_ushort(VERSION_ACTUAL_EMPTER, fichero);
    const uint32_t n = lista != NULL ? arr_GetNumElementos(lista) : 0;
    bin_graba_ulong(n, fichero);
    for (uint32_t i = 0; i < n; i++) {
        const empuje_terreno_t *e = (const empuje_terreno_t *)arr_GetPuntero(lista, i);
        bin_graba_cadena(e->nombre != NULL ? e->nombre : "", fichero);
        const BOOL dos = e->dosSituaciones && e->situacion2 != NULL ? CIERTO : FALSO;
        ASERTO(dos == (e->dosSituaciones ? CIERTO : FALSO));
        bin_graba_bool(dos, fichero);
        graba_situacion(e->situacion1, fichero);
        if (dos) graba_situacion(e->situacion2, fichero);
    }
}

/* ---------------------------------------------------------------- levels */

void empter_cotas_situacion(const situacion_t *s, double *cotaAbajo, double *cotaArriba, double margen)
{
    bool alguna = false;
    double abajo = 0., arriba = 0.;
    const struct {
        BOOL hay;
        double cota;
    } cotas[3] = {{s->conRoca, s->cotaRoca}, {s->conRelleno, s->cotaRelleno}, {s->conFreatico, s->cotaFreatico}};
    for (const auto &c : cotas) {
        if (!c.hay) continue;
        if (!alguna || c.cota < abajo) abajo = c.cota;
        if (!alguna || c.cota > arriba) arriba = c.cota;
        alguna = true;
    }
    *cotaAbajo = abajo - margen;
    *cotaArriba = arriba + margen;
}

BOOL empter_entre_cotas(const empuje_terreno_t *e, double cotaAbajo, double cotaArriba)
{
    ASERTO_PUNTERO(e);
    if (e == NULL || e->situacion1 == NULL) return FALSO;
    double abajo, arriba;
    empter_cotas_situacion(e->situacion1, &abajo, &arriba, 0.);
    if (e->dosSituaciones && e->situacion2 != NULL) {
        double a2, b2;
        empter_cotas_situacion(e->situacion2, &a2, &b2, 0.);
        if (a2 < abajo) abajo = a2;
        if (b2 > arriba) arriba = b2;
    }
    for (double z : {abajo, arriba})
        if (z - cotaAbajo < -EMPTER_TOLERANCIA_COTA || z - cotaArriba > EMPTER_TOLERANCIA_COTA) return FALSO;
    return CIERTO;
}

BOOL empujes_muro_entre_cotas(uint32_t indEmpujeIzq, uint32_t indEmpujeDer, const array_t *empujes_terreno,
                              double cota_inferior, double cota_superior)
{
    const uint32_t n = empujes_terreno != NULL ? arr_GetNumElementos(empujes_terreno) : 0;
    for (uint32_t ind : {indEmpujeIzq, indEmpujeDer}) {
        if (ind == EMPTER_NINGUNO) continue;
        ASERTO(ind < n);
        if (ind >= n) return FALSO;
        const empuje_terreno_t *e = (const empuje_terreno_t *)arr_GetPuntero(empujes_terreno, ind);
        if (!empter_entre_cotas(e, cota_inferior, cota_superior)) return FALSO;
    }
    return CIERTO;
}

/* ------------------------------------------------- the job's load cases */

#define CATALOGO_EMPUJES "/usr/VELK/BRALDEN/EMPUJES"

static const empuje_terreno_t *ley(const array_t *lista, uint32_t i)
{
    return (const empuje_terreno_t *)arr_GetPuntero(lista, i);
}

static BOOL usa_cce(const empuje_terreno_t *e, uint16_t cce)
{
    if (e->situacion1 != NULL && e->situacion1->indCCE == cce) return CIERTO;
    return e->dosSituaciones && e->situacion2 != NULL && e->situacion2->indCCE == cce ? CIERTO : FALSO;
}

BOOL empter_cce_usado(uint16_t cce, int naturaleza, array_t *empujes_terreno)
{
    const uint32_t n = empujes_terreno != NULL ? arr_GetNumElementos(empujes_terreno) : 0;
    for (uint32_t i = 0; i < n; i++)
        if (usa_cce(ley(empujes_terreno, i), cce))
            return cce_pregunta(cce, naturaleza, msg_texto(CATALOGO_EMPUJES, 52)) != 0 ? CIERTO : FALSO;
    return CIERTO;
}

void empter_borra_cce(uint16_t cce, array_t *empujes_terreno, void (*renumera)(uint32_t indice, array_t *muros),
                      array_t *muros)
{
    if (empujes_terreno == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(empujes_terreno);) {
        empuje_terreno_t *e = (empuje_terreno_t *)arr_GetPuntero(empujes_terreno, i);
        if (usa_cce(e, cce)) {
            empter_libera(e);
            arr_BorrarPuntero(empujes_terreno, i);
            if (renumera != NULL) renumera(i, muros);
            continue;
        }
        for (situacion_t *s : {e->situacion1, e->dosSituaciones ? e->situacion2 : NULL})
            if (s != NULL && s->indCCE > cce) s->indCCE--;
        i++;
    }
}
