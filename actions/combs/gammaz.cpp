// gammaz.cpp - the global-stability listing (declared in gammaz.h).
//
// The rows: each real static hypothesis whose solver hypothesis is a
// horizontal stability hypothesis gives one row (its name, the horizontal
// hypothesis and its coefficient), so a wind hypothesis and its opposite
// on one solver hypothesis give two; real hypotheses on gravitational
// solver hypotheses name the gravitational columns; dynamic hypotheses
// give the modal rows, once per position within a direction.
//
// Mended faults:
// - A horizontal hypothesis matched by no row or by more than two, or
//   counts of dynamic hypotheses that disagree, were failed assertions
//   that end the program from a listing: the listing writes the rows it
//   found, a line names each horizontal hypothesis left without its rows,
//   the dynamic rows stop at the shorter count (one warning), and no
//   array is read past its count.
// - Modal displacement coefficients that differ between directions at one
//   position were asserted likewise: one warning, the first direction's
//   coefficient used.
#define MODULO_FUENTE "gammaz (COMBS)"
#include "gammaz.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dlgscrol.h"
#include "lsttrab.h"
#include "estab.h"
#include "obcmbtab.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

#define CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"

namespace {

std::string texto(int n)
{
    char clave[16];
    snprintf(clave, sizeof clave, "#%d#", n);
    char *t = msg_expande_catalogo(CATALOGO_ENTORNO, clave);
    std::string r = t != NULL ? t : "";
    msg_libera(t);
    return r;
}

std::string nombre_real(const datosCalc_t *d, uint16_t hip)
{
    char *n = obcmb_nombre_hipotesis(d, hip);
    std::string r = n != NULL ? n : "";
    cad_libera(n);
    return r;
}

std::string numerado(int n, unsigned valor)
{
    char b[256];
    snprintf(b, sizeof b, "%s %hu", texto(n).c_str(), (unsigned short)valor);
    return b;
}

struct FilaH {
    std::string nombre;
    uint16_t hip;    // horizontal stability hypothesis
    double coef;
};

struct FilaMomento {
    std::string etiqueta;   // "I" / "II" label, first row of a position only
    std::string nombre;
    BOOL esModo;
    uint16_t indice;        // horizontal hypothesis or amplified mode
    double coef;
};

int indice_en(const uint16_t *v, uint16_t n, uint16_t valor)
{
    for (uint16_t i = 0; i < n; i++)
        if (v[i] == valor) return i;
    return -1;
}

struct Datos {
    const datosCalc_t *d = nullptr;
    const estab_global_t *e = nullptr;
    std::vector<FilaH> filas;
    std::vector<std::string> gravitatorias;   // one a gravitational hypothesis
    std::vector<std::string> dinamicas;
    std::vector<uint16_t> sin_filas;          // horizontal hypotheses left out
    BOOL por_defecto = FALSO;
    uint16_t D = 0;                           // dynamic rows written
    uint16_t porDireccion = 0;
};

void recoge(Datos &x)
{
    const datosCalc_t *d = x.d;
    const estab_global_t *e = x.e;
    const uint16_t S = d->numHipotesisRealEstaticas, G = e->numHipotesisGravitatoria, H = e->numHipotesisViento;
    x.gravitatorias.assign(G, std::string());
    BOOL hayGravitatoria = FALSO;
    for (uint16_t s = 0; s < S; s++) {
        const uint16_t real = obcmb_hip_real(d, FALSO, s), front = d->indiceH[s];
        const int i = indice_en(e->hipViento, H, front);
        if (i >= 0) {
            x.filas.push_back({nombre_real(d, real), (uint16_t)i, d->coefH[s]});
            continue;
        }
        const int g = indice_en(e->hipGravitatoria, G, front);
        if (g >= 0 && x.gravitatorias[g].empty()) {
            x.gravitatorias[g] = nombre_real(d, real);
            hayGravitatoria = CIERTO;
        }
    }
    const uint16_t D = obcmb_numHipRealDinamicas(d);
    if (e->numHipotesisDinamicas > 0) {
        if (e->numHipotesisDinamicas != D)
            aviso_interno("Estabilidad global: %u hipotesis dinamicas a amplificar para %u hipotesis dinamicas", FALSO,
                          (unsigned)e->numHipotesisDinamicas, (unsigned)D);
        x.D = e->numHipotesisDinamicas < D ? e->numHipotesisDinamicas : D;
        for (uint16_t q = 0; q < x.D; q++) x.dinamicas.push_back(nombre_real(d, obcmb_hip_real(d, CIERTO, q)));
        x.porDireccion = d->numHipotesisDinamDireccion;
        if (x.porDireccion == 0 || x.porDireccion > 2 || x.porDireccion > x.D) x.porDireccion = x.D < 2 ? x.D : 1;
    }
    if (!hayGravitatoria && H > 0 && e->numHipotesisDinamicas == 0) {
        x.por_defecto = CIERTO;
        x.filas.clear();
        for (uint16_t i = 0; i < H; i++) x.filas.push_back({numerado(851, i + 1u), i, 1.});
    }
    for (uint16_t g = 0; g < G; g++)
        if (x.gravitatorias[g].empty()) x.gravitatorias[g] = numerado(852, g + 1u);
    for (uint16_t i = 0; i < H; i++) {
        unsigned n = 0;
        for (const FilaH &f : x.filas) n += f.hip == i;
        if (n == 0 || n > 2) x.sin_filas.push_back(i);
    }
}

// The modal displacement coefficient of position j in amplified mode a.
double coef_modo(const Datos &x, uint16_t j, uint16_t a)
{
    const coefParticipacion_t *cp = x.d->coefParticipacion;
    const uint16_t modo = x.e->modo[a];
    if (cp == NULL || modo >= x.d->numModos) return 1.;
    const double c = cp->hip[j].modo[modo].coefModo;
    for (uint16_t q = j + x.porDireccion; q < x.D; q += x.porDireccion)
        if (std::fabs(cp->hip[q].modo[modo].coefModo - c) > 1e-9 * (1. + std::fabs(c))) {
            aviso_interno("Estabilidad global: coeficientes de desplazamiento distintos en el modo %u", FALSO,
                          (unsigned)modo + 1u);
            break;
        }
    return c;
}

std::vector<FilaMomento> filas_momento(const Datos &x)
{
    std::vector<FilaMomento> r;
    for (const FilaH &f : x.filas) r.push_back({"", f.nombre, FALSO, f.hip, f.coef});
    if (x.D == 0) return r;
    for (uint16_t j = 0; j < x.porDireccion; j++)
        for (uint16_t a = 0; a < x.e->numModosAmplificar; a++)
            r.push_back({x.porDireccion == 2 && a == 0 ? texto(1060) + " " + (j == 0 ? "I" : "II") : "",
                         numerado(1086, x.e->modo[a] + 1u), CIERTO, a, coef_modo(x, j, a)});
    return r;
}

double momento(const Datos &x, const FilaMomento &f)
{
    return (f.esModo ? x.e->momentos.modoAmpl[f.indice] : x.e->momentos.viento[f.indice]) * f.coef;
}

double relacion(const Datos &x, uint16_t g, const FilaMomento &f)
{
    const estab_relacion_t *r = &x.e->relacionMomentos.gravitatoria[g];
    return f.esModo ? r->modoAmpl[f.indice] : r->viento[f.indice];
}

void reglas(listado_t *l, uint16_t primera, uint16_t filas)
{
    vlist_linea_horizontal_completa(l, primera);
    vlist_linea_horizontal_completa(l, filas);
}

void tabla_factores(listado_t *l, const Datos &x)
{
    vlist_printf(l, "%s:\n\n", texto(846).c_str());
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 0, 0, 1, 0);
    uint16_t fila = 0;
    for (uint16_t i = 0; i < x.e->numHipotesisViento; i++)
        for (const FilaH &f : x.filas)
            if (f.hip == i) {
                vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, f.nombre.c_str());
                vlist_celda_numero(l, VELKLIST_DERECHA, fila++, 1, 0, x.e->factorDesplazamientosViento[i], 2);
            }
    for (uint16_t q = 0; q < x.D; q++) {
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, x.dinamicas[q].c_str());
        vlist_celda_numero(l, VELKLIST_DERECHA, fila++, 1, 0, x.e->factorDesplazamientosDinamicas[q], 2);
    }
    reglas(l, 0, fila);
    vlist_termina_tabla(l);
}

// Name columns (the position label first when there are two a direction),
// then the values.
uint16_t celdas_nombre(listado_t *l, const Datos &x, uint16_t fila, const FilaMomento &f)
{
    uint16_t c = 0;
    if (x.porDireccion == 2) vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, c++, 0, f.etiqueta.c_str());
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, c++, 0, f.nombre.c_str());
    return c;
}

// The second-order moments and the moment ratios, one column a
// gravitational hypothesis (a job without gravitational hypotheses has
// none of these columns, so neither table).
void tablas_gravitatorias(listado_t *l, const Datos &x, const std::vector<FilaMomento> &filas)
{
    const uint16_t G = x.e->numHipotesisGravitatoria;
    const uint16_t nombres = x.porDireccion == 2 ? 2 : 1;
    vlist_printf(l, "%s:\n", texto(903).c_str());
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, nombres, 0);
    for (uint16_t g = 0; g < G; g++)
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, nombres + g, 0, x.gravitatorias[g].c_str());
    uint16_t fila = 1;
    for (const FilaMomento &f : filas) {
        const uint16_t c = celdas_nombre(l, x, fila, f);
        for (uint16_t g = 0; g < G; g++)
            vlist_celda_numero(l, VELKLIST_DERECHA, fila, c + g, 0, relacion(x, g, f) * momento(x, f), 3);
        fila++;
    }
    reglas(l, 1, fila);
    vlist_termina_tabla(l);

    vlist_printf(l, "%s:\n", texto(850).c_str());
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
    for (uint16_t g = 0; g < G; g++) vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1 + g, 0, x.gravitatorias[g].c_str());
    std::vector<FilaMomento> relaciones;   // horizontal rows, then each amplified mode once
    for (const FilaH &f : x.filas) relaciones.push_back({"", f.nombre, FALSO, f.hip, std::fabs(f.coef)});
    if (x.D > 0)
        for (uint16_t a = 0; a < x.e->numModosAmplificar; a++)
            relaciones.push_back({"", numerado(1086, x.e->modo[a] + 1u), CIERTO, a, 1.});
    fila = 1;
    for (const FilaMomento &f : relaciones) {
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, f.nombre.c_str());
        for (uint16_t g = 0; g < G; g++)
            vlist_celda_numero(l, VELKLIST_DERECHA, fila, 1 + g, 0, relacion(x, g, f) * f.coef, 3);
        fila++;
    }
    reglas(l, 1, fila);
    vlist_termina_tabla(l);
}

void tablas_resultados(listado_t *l, const Datos &x, const datsismo_t *sismo)
{
    const std::vector<FilaMomento> filas = filas_momento(x);
    const uint16_t G = x.e->numHipotesisGravitatoria;
    const uint16_t nombres = x.porDireccion == 2 ? 2 : 1;

    vlist_printf(l, "%s:\n\n", texto(902).c_str());
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 0, 0, nombres, 0);
    uint16_t fila = 0;
    for (const FilaMomento &f : filas) {
        const uint16_t c = celdas_nombre(l, x, fila, f);
        vlist_celda_numero(l, VELKLIST_DERECHA, fila++, c, 0, momento(x, f), 3);
    }
    reglas(l, 0, fila);
    vlist_termina_tabla(l);

    if (G > 0) tablas_gravitatorias(l, x, filas);

    vlist_printf(l, "\n%s\n\n", texto(853).c_str());

    if (x.filas.empty()) return;
    double maximo[NUM_MAX_HIP_AMPLIAR];
    const uint16_t n = obcmb_factores_ampl_maximos(x.d, sismo, maximo);
    vlist_printf(l, "%s:\n\n", texto(990).c_str());
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 0, 0, 1, 0);
    fila = 0;
    for (const FilaH &f : x.filas) {
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, f.nombre.c_str());
        if (f.hip < n) vlist_celda_numero(l, VELKLIST_DERECHA, fila, 1, 0, maximo[f.hip], 3);
        else vlist_celda_texto(l, VELKLIST_DERECHA, fila, 1, 0, "----");
        fila++;
    }
    reglas(l, 0, fila);
    vlist_termina_tabla(l);
    if (x.D > 0) vlist_printf(l, "\n%s\n", texto(1051).c_str());
}

}  // namespace

void gammaz_escribe(listado_t *l, const datosCalc_t *d, const datsismo_t *sismo)
{
    ASERTO_PUNTERO(l);
    ASERTO_PUNTERO(d);
    if (l == NULL || d == NULL) return;
    const estab_global_t *e = d->estab_global;
    vlist_cabecera(l, texto(845).c_str(), NULL, NULL, NULL, FALSO);
    vlist_pie_vacio(l);
    if (!estab_hay_ampliacion(e)) {
        vlist_printf(l, "\n%s\n", texto(854).c_str());
        return;
    }
    Datos x;
    x.d = d;
    x.e = e;
    recoge(x);

    BOOL distinto = FALSO;
    for (uint16_t i = 0; i < e->numHipotesisViento; i++) distinto |= e->factorDesplazamientosViento[i] != 1.;
    for (uint16_t q = 0; q < e->numHipotesisDinamicas; q++) distinto |= e->factorDesplazamientosDinamicas[q] != 1.;
    if (distinto) tabla_factores(l, x);

    vlist_printf(l, "%s: %hu\n", texto(847).c_str(), (unsigned short)e->numHipotesisGravitatoria);
    if (!x.filas.empty()) vlist_printf(l, "%s: %hu\n\n", texto(849).c_str(), (unsigned short)x.filas.size());
    if (e->numHipotesisDinamicas > 0) {
        vlist_printf(l, "%s: %hu\n\n", texto(992).c_str(), (unsigned short)e->numHipotesisDinamicas);
        vlist_printf(l, "%s: %hu\n\n", texto(993).c_str(), (unsigned short)e->numModosAmplificar);
    }
    for (uint16_t i : x.sin_filas) {
        vlist_printf(l, "%s: %hu", texto(2342).c_str(), (unsigned short)(e->hipViento[i] + 1u));
    }
    if (e->hay_resultados) tablas_resultados(l, x, sismo);
}

void gammaz_listado(const datosCalc_t *d, const datsismo_t *sismo, const char *extra)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    char *fichero = lsttrab_crea(NULL, GAMMAZ_PREFIJO);
    listado_t *l = fichero != NULL ? vlist_abre_listado(fichero, 0) : NULL;
    if (l == NULL) {
        cad_libera(fichero);
        return;
    }
    gammaz_escribe(l, d, sismo);
    vlist_cierra_listado(l);
    di_DlogEditScroll(GAMMAZ_TITULO, NULL, fichero, extra);
    vdir_borra_fichero_avisa(fichero);
    cad_libera(fichero);
}
