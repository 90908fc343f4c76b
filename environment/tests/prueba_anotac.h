// prueba_anotac.h - small stand-ins of the annotation subsystem and the
// detail library for the environment's tests.
//
// Include it in exactly one file of a test program.  An annotation record
// is a cosmetica_t whose entities carry their kind (a detail's datos is its
// file name, a char *); its defaults are a plain record of kind, option and
// the values of each kind.  The option receiver records every event it is
// fed and is steered by the event's key:
//   'F'  the option ends (the receiver answers 3)
//   'D'  runs the defaults entry on the event's typed data
//   '1'  a point with the first button (answer 1), '2' with the second (2)
// The state of the stand-ins lives in fcsm::estado(), reset by fcsm::reinicia().
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "anotac.h"
#include "bibdet.h"
#include "dlginfo.h"
#include "rcpopc.h"
#include "velkdgen.h"
#include "velkstr.h"

struct csm_valores_prueba_t {
    int16_t pluma = 0, lineas = 0, tamanyo = 0, unidades = 0, decimales = 2, tipoCota = 0;
    std::string detalle;
    uint16_t escala = 50;
};
struct csm_defecto_t {
    int16_t tipo = 0, opcion = 0;
    csm_valores_prueba_t valores[CSM_NUM_TIPOS];
};
// The environment holds the record opaque; the stand-ins' own record is a
// plain array of entities (a detail's datos is its file name).
typedef struct csm_entidad_t {
    int16_t tipo;
    void *datos;
    int16_t estado;
} csm_entidad_t;
struct cosmetica_t {
    int32_t numEntidades;
    csm_entidad_t *entidades;
    csm_defecto_t *defecto;
};

namespace fcsm {
struct evento_t {
    int tecla;
    int32_t tipo;
    BOOL sinPunto, finalizar;
    cosmetica_t *cosmetica;          // the typed data of the event
};
struct estado_t {
    csm_edita_defecto_t editaDefecto = nullptr;
    double apertura = 0.0;
    BOOL dialogos = FALSO;           // all five entity dialogs were given
    int creados = 0;
    std::vector<evento_t> eventos;
    int16_t tipoDefecto = -1;        // kind handed back by the defaults entry
    int16_t dibujaCambia = 0;        // the drawing reports a change
    int dibujos = 0;
    int16_t revisaCambia = 0;        // the detail check changes the record
    int revisiones = 0;
    int16_t detalleExcede = 0;
    std::string detalleElegido;      // the library's pick; empty: cancelled
};
inline estado_t &estado()
{
    static estado_t e;
    return e;
}
inline void reinicia() { estado() = estado_t(); }
}   // namespace fcsm

static int manejador_prueba(rcpOpc *rcp, evtOpc *evt)
{
    fcsm::estado().eventos.push_back({evt->tecla, evt->tipo, evt->sinPunto, evt->finalizar,
        static_cast<cosmetica_t *>(dgen_datos(static_cast<const dgen_t *>(evt->datos), "struct cosmetica_t *"))});
    switch (evt->tecla) {
    case 'F': rcpopc_Finalizar(rcp); return 0;
    case 'D': {
        int16_t t = -1;
        if (fcsm::estado().editaDefecto != nullptr && fcsm::estado().editaDefecto(evt->datos, &t))
            fcsm::estado().tipoDefecto = t;
        return 0;
    }
    case '1': return 1;
    case '2': return 2;
    default: return 0;
    }
}

rcpOpc *csm_crea_opciones(csm_edita_defecto_t editaDefecto, double apertura, csm_dlg_pluma_t dlgArco,
                          csm_dlg_cota_t dlgCota, csm_dlg_detalle_t dlgDetalle, csm_dlg_pluma_t dlgLinea,
                          csm_dlg_texto_t dlgTexto)
{
    fcsm::estado_t &e = fcsm::estado();
    e.editaDefecto = editaDefecto;
    e.apertura = apertura;
    e.dialogos = dlgArco && dlgCota && dlgDetalle && dlgLinea && dlgTexto ? CIERTO : FALSO;
    e.creados++;
    return rcpopc_CrearConManejador(0, NULL, NULL, NULL, manejador_prueba, NULL);
}

void csm_dibuja_pantalla(vplan_salida_t *, cosmetica_t *, double, int16_t *cambiada, int16_t)
{
    fcsm::estado().dibujos++;
    *cambiada = fcsm::estado().dibujaCambia;
}

int16_t csm_limites(vplan_salida_t *, const cosmetica_t *c, double *xmin, double *ymin, double *xmax, double *ymax,
                    int16_t margen)
{
    if (c->numEntidades == 0) return 0;
    *xmin = 0.0, *ymin = 0.0, *xmax = 10.0, *ymax = 5.0;
    if (margen) *xmin -= 1.0, *ymin -= 1.0, *xmax += 1.0, *ymax += 1.0;
    return 1;
}

int16_t csm_detalle_excede(const char *, uint16_t, double, double, double, double)
{
    return fcsm::estado().detalleExcede;
}

int16_t csm_revisa_detalles(cosmetica_t *)
{
    fcsm::estado().revisiones++;
    return fcsm::estado().revisaCambia;
}

int16_t csm_usa_detalle(const cosmetica_t *c, const char *nombre)
{
    const std::string buscado = std::string("/") + nombre + ".fpl";
    for (int32_t i = 0; i < c->numEntidades; i++)
        if (c->entidades[i].tipo == CSM_DETALLE && c->entidades[i].datos != nullptr &&
            cad_cadenas_compara(static_cast<const char *>(c->entidades[i].datos), buscado.c_str()) == 0)
            return 1;
    return 0;
}

int16_t csm_decimales_texto_cota(const char *texto)
{
    const char *p = strchr(texto, '.');
    if (p == nullptr) return 0;
    int16_t n = 0;
    for (p++; *p >= '0' && *p <= '9'; p++) n++;
    return n;
}

int16_t csm_valida_texto_cota(const char *texto, int16_t unidades, int16_t decimales)
{
    char *fin = nullptr;
    const double v = strtod(texto, &fin);
    if (fin == texto || *fin != '\0' || !(v > 0.0)) return 0;
    const int16_t maximo = unidades == 0 ? 3 : unidades == 1 ? 1 : 0;
    const int16_t tiene = csm_decimales_texto_cota(texto);
    if (tiene > maximo) {
        di_DlogInfoEntorno("#1670#", maximo);
        return 0;
    }
    if (tiene > decimales) return di_DlogSiNoEntorno("#1671#", decimales) ? 2 : 0;
    return 1;
}

csm_defecto_t *csm_copia_defecto(const cosmetica_t *c) { return new csm_defecto_t(*c->defecto); }
void csm_libera_defecto(csm_defecto_t **d)
{
    delete *d;
    *d = nullptr;
}
void csm_asigna_defecto(cosmetica_t *c, const csm_defecto_t *d) { *c->defecto = *d; }
void csm_tipo_y_opcion(const csm_defecto_t *d, int16_t *tipo, int16_t *opcion)
{
    *tipo = d->tipo;
    *opcion = d->opcion;
}
void csm_pon_tipo_y_opcion(csm_defecto_t *d, int16_t tipo, int16_t opcion)
{
    d->tipo = tipo;
    d->opcion = opcion;
}
void csm_estilo_defecto(const csm_defecto_t *d, int16_t *pluma, int16_t *lineas, int16_t *tamanyo,
                             int16_t *unidades, int16_t *decimales, char **detalle, uint16_t *escala,
                             int16_t *tipoCota)
{
    const csm_valores_prueba_t &v = d->valores[d->tipo];
    *pluma = v.pluma, *lineas = v.lineas, *tamanyo = v.tamanyo, *unidades = v.unidades, *decimales = v.decimales;
    *detalle = v.detalle.empty() ? nullptr : cad_duplica(v.detalle.c_str());
    *escala = v.escala, *tipoCota = v.tipoCota;
}
void csm_pon_estilo_defecto(csm_defecto_t *d, int16_t pluma, int16_t lineas, int16_t tamanyo, int16_t unidades,
                             int16_t decimales, const char *detalle, uint16_t escala, int16_t tipoCota)
{
    csm_valores_prueba_t &v = d->valores[d->tipo];
    v.pluma = pluma, v.lineas = lineas, v.tamanyo = tamanyo, v.unidades = unidades, v.decimales = decimales;
    v.detalle = detalle != nullptr ? detalle : "";
    v.escala = escala, v.tipoCota = tipoCota;
}
int16_t csm_tipo_actual(const cosmetica_t *c) { return c->defecto->tipo; }
int16_t csm_hay_entidades_tipo(int16_t tipo, const cosmetica_t *c)
{
    for (int32_t i = 0; i < c->numEntidades; i++)
        if (c->entidades[i].tipo == tipo) return 1;
    return 0;
}

void bib_directorio(const char *, char *buffer, size_t n, const char *) { snprintf(buffer, n, "/usr/VELK/DETALLES"); }
int16_t dgbib_EligeDetalle(char *buffer)
{
    if (fcsm::estado().detalleElegido.empty()) return 0;
    snprintf(buffer, VELK_MAX_PATH, "%s", fcsm::estado().detalleElegido.c_str());
    return 1;
}
