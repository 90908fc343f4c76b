// prueba_obra.cpp - fakes of the subsystems the job record holds.
#include "prueba_obra.h"

#include <cstring>

#include "velkspy.h"
#include "velkstr.h"

#include <cstdio>

static int s_vivos = 0;

int prueba_obra_vivos(void) { return s_vivos; }

template <typename T> static T *nuevo(void)
{
    s_vivos++;
    return (T *)mem_calloc(1, sizeof(T));
}

template <typename T> static void libera(T *p)
{
    if (p == NULL) return;
    s_vivos--;
    mem_free(p);
}

// --- seismic ---
datsismo_t *datsismo_crea(void)
{
    datsismo_t *s = nuevo<datsismo_t>();
    s->alturas[0] = s->alturas[1] = -1.0;
    return s;
}
void datsismo_libera(datsismo_t **sismo)
{
    libera(*sismo);
    *sismo = NULL;
}
datsismo_grupo_t *prueba_sismo_grupo(int valor)
{
    datsismo_grupo_t *g = nuevo<datsismo_grupo_t>();
    g->valor = valor;
    return g;
}
datsismo_planta_t *prueba_sismo_planta(int valor)
{
    datsismo_planta_t *p = nuevo<datsismo_planta_t>();
    p->valor = valor;
    return p;
}
datsismo_grupo_t *datsismo_copia_grupo(const datsismo_grupo_t *r) { return prueba_sismo_grupo(r != NULL ? r->valor : 0); }
datsismo_planta_t *datsismo_copia_planta(const datsismo_planta_t *r) { return prueba_sismo_planta(r != NULL ? r->valor : 0); }
void datsismo_libera_grupo(datsismo_grupo_t **r)
{
    libera(*r);
    *r = NULL;
}
void datsismo_libera_planta(datsismo_planta_t **r)
{
    libera(*r);
    *r = NULL;
}
void datsismo_desplaza_alturas(datsismo_t *s, double delta)
{
    for (double &h : s->alturas)
        if (h > 0.0) {
            h += delta;
            if (h <= 0.0) h = -1.0;
        }
}

// --- load combinations ---
estab_global_t *obcmb_crea_estab_global(void)
{
    estab_global_t *e = nuevo<estab_global_t>();
    e->numHipotesisGravitatoria = 1;
    e->hipGravitatoria = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    return e;
}
void obcmb_libera_estab_global(estab_global_t *e)
{
    if (e == NULL) return;
    if (e->hipGravitatoria != NULL) mem_free(e->hipGravitatoria);
    libera(e);
}
datosCalc_t *obcmb_crea_datos_calc(void)
{
    datosCalc_t *d = nuevo<datosCalc_t>();
    d->numHipotesisRealEstaticas = d->numHipotesisFrontEstaticas = 1;
    d->numTipos[0] = 1;
    d->indiceH = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    d->coefH = (double *)mem_calloc(1, sizeof(double));
    d->coefH[0] = 1.0;
    d->estab_global = obcmb_crea_estab_global();
    return d;
}
void obcmb_libera_datos_calc(datosCalc_t *d)
{
    if (d->indiceH != NULL) mem_free(d->indiceH);
    if (d->coefH != NULL) mem_free(d->coefH);
    obcmb_libera_estab_global(d->estab_global);
    d->indiceH = NULL;
    d->coefH = NULL;
    d->estab_global = NULL;
    s_vivos--;   // the record itself is freed by its holder
}
asigCCE_t *cce_crea_asignacion(void) { return nuevo<asigCCE_t>(); }
void cce_libera_asignacion(asigCCE_t *a) { libera(a); }

// --- point set ---
void cota_inicia_puntos(cota_puntos_t *p, int16_t, void *, int16_t, const cota_operaciones_t *operaciones, void *captura,
                        void *datos_app, void *propietario)
{
    memset(p, 0, sizeof *p);
    p->operaciones = operaciones;
    p->captura = captura;
    p->datos_app = datos_app;
    p->propietario = propietario;
    s_vivos++;
}
void cota_vacia_puntos(cota_puntos_t *p, void *, void *)
{
    if (p->PunAsoc != NULL) mem_free(p->PunAsoc);
    if (p->niveles != NULL) mem_free(p->niveles);
    if (p->PunBase.lista != NULL) mem_free(p->PunBase.lista);
    p->PunAsoc = NULL;
    p->niveles = NULL;
    p->PunBase.lista = NULL;
    p->numAsoc = p->numNiveles = p->PunBase.numero = 0;
    s_vivos--;
}
// Levels [desde, desde+n) made room for (n > 0) or removed (n < 0).
static void mueve_niveles(cota_puntos_t *p, uint16_t desde, int n)
{
    uint16_t nuevo_num = (uint16_t)(p->numNiveles + n);
    double *v = nuevo_num > 0 ? (double *)mem_calloc(nuevo_num, sizeof(double)) : NULL;
    for (uint16_t i = 0, j = 0; i < p->numNiveles; i++) {
        if (n < 0 && i >= desde && i < desde - n) continue;
        if (n > 0 && i == desde) j += n;
        v[j++] = p->niveles[i];
    }
    if (p->niveles != NULL) mem_free(p->niveles);
    p->niveles = v;
    p->numNiveles = nuevo_num;
}
static void renumera_asocs(cota_puntos_t *p)
{
    // Each association keeps its number of levels; the first starts at 0.
    uint16_t sig = 0;
    for (uint16_t a = 0; a < p->numAsoc; a++) {
        uint16_t n = p->PunAsoc[a].ultimoNivel - p->PunAsoc[a].primerNivel;
        p->PunAsoc[a].primerNivel = sig;
        p->PunAsoc[a].ultimoNivel = sig + n;
        sig = sig + n + 1;
    }
}
void cota_inserta_asoc(uint16_t abajo, uint16_t numNiveles, cota_puntos_t *p, int16_t)
{
    uint16_t desde = abajo == 0 ? 0 : p->PunAsoc[abajo - 1].ultimoNivel + 1;
    cota_asoc_t *a = (cota_asoc_t *)mem_calloc(p->numAsoc + 1, sizeof(cota_asoc_t));
    for (uint16_t i = 0, j = 0; i <= p->numAsoc; i++) {
        if (i == abajo) {
            a[i].primerNivel = 0;
            a[i].ultimoNivel = numNiveles - 1;
        } else {
            a[i] = p->PunAsoc[j++];
        }
    }
    if (p->PunAsoc != NULL) mem_free(p->PunAsoc);
    p->PunAsoc = a;
    p->numAsoc++;
    mueve_niveles(p, desde, numNiveles);
    renumera_asocs(p);
}
void cota_borra_asoc(uint16_t asoc, cota_puntos_t *p)
{
    cota_asoc_t x = p->PunAsoc[asoc];
    mueve_niveles(p, x.primerNivel, -(int)(x.ultimoNivel - x.primerNivel + 1));
    for (uint16_t i = asoc; i + 1 < p->numAsoc; i++) p->PunAsoc[i] = p->PunAsoc[i + 1];
    p->numAsoc--;
    renumera_asocs(p);
}
void cota_suma_niveles_asoc(cota_puntos_t *p, uint16_t asoc, uint16_t n)
{
    mueve_niveles(p, p->PunAsoc[asoc].ultimoNivel + 1, n);
    p->PunAsoc[asoc].ultimoNivel += n;
    renumera_asocs(p);
}
void cota_resta_niveles_asoc(cota_puntos_t *p, uint16_t asoc, uint16_t n)
{
    mueve_niveles(p, p->PunAsoc[asoc].ultimoNivel + 1 - n, -(int)n);
    p->PunAsoc[asoc].ultimoNivel -= n;
    renumera_asocs(p);
}

// --- base plates ---
configPlacas_t *configpl_crea(void) { return nuevo<configPlacas_t>(); }
void configpl_libera(configPlacas_t *c) { libera(c); }
datancl_t *prueba_placa(void) { return nuevo<datancl_t>(); }
datancl_t *datancl_defecto(const descpiez_t *) { return nuevo<datancl_t>(); }
void datancl_libera(datancl_t *d) { libera(d); }

// --- pieces ---
static descpiez_t *pieza(int tipo, double L, double R, double B, double T)
{
    descpiez_t *p = nuevo<descpiez_t>();
    p->tipo = tipo;
    p->L = L;
    p->R = R;
    p->B = B;
    p->T = T;
    return p;
}
descpiez_t *descpiez_crea_rectangulo(double b, double h) { return pieza(DESCPIEZ_RECTANGULO, b / 2, b / 2, h / 2, h / 2); }
descpiez_t *descpiez_crea_circulo(double d) { return pieza(DESCPIEZ_CIRCULO, d / 2, d / 2, d / 2, d / 2); }
descpiez_t *prueba_pieza_metalica(double L, double R, double B, double T) { return pieza(DESCPIEZ_METALICA, L, R, B, T); }
int descpiez_tipo(const descpiez_t *p) { return p->tipo; }
descpiez_t *descpiez_copia(const descpiez_t *p, array_t *) { return pieza(p->tipo, p->L, p->R, p->B, p->T); }
void descpiez_libera(descpiez_t *p, array_t *, int) { libera(p); }
void descpiez_extension(const descpiez_t *p, array_t *, double *L, double *R, double *B, double *T)
{
    *L = p->L;
    *R = p->R;
    *B = p->B;
    *T = p->T;
}

// "H" + the hypothesis number.
char *obcmb_nombre_hipotesis(const datosCalc_t *, uint16_t n)
{
    char buf[16];
    snprintf(buf, sizeof buf, "H%u", (unsigned)n);
    return cad_duplica(buf);
}
