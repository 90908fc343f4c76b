// opfichar.cpp - the frame of the joist-floor reinforcement mode
// (opfichar.h).
#include "opfichar.h"

#include <cstdio>
#include <cstring>

#include "armserv.h"
#include "defectos.h"
#include "dibuni.h"
#include "dxc.h"
#include "dxcfich.h"
#include "escrarm.h"
#include "fichcnud.h"
#include "igunegvt.h"
#include "nudos.h"
#include "final.h"
#include "dlginfo.h"
#include "leefus.h"
#include "lectarm.h"
#include "mensajes.h"
#include "obra.h"
#include "planta.h"
#include "plantesp.h"
#include "planunia.h"
#include "primitiv.h"
#include "sepnegfo.h"
#include "textuni.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vplan.h"

#define MODULO_FUENTE "opfichar (ARMFORJ)"

namespace {

plantarm_t s_registro = {NULL, NULL, PLA_SIN_GRUPO};
plantarm_t *s_GrupoActual = NULL;

const char *texto(int n)
{
    const char *t = tu_texto(n);
    return t != NULL ? t : "";
}

BOOL existe_fus(uint16_t g)
{
    char *nombre = leefus_nombre(g);
    if (nombre == NULL) return FALSO;
    const BOOL existe = vdir_existe_fichero(nombre);
    cad_libera(nombre);
    return existe;
}

// The group's export file exists, written now when it was missing.
BOOL asegura_fus(uint16_t g)
{
    char *nombre = leefus_nombre(g);
    if (nombre == NULL) return FALSO;
    cad_libera(nombre);
    if (existe_fus(g)) return CIERTO;
    planta_uni_t *pl = ple_grupo_numero(g);
    if (pl == NULL) return FALSO;
    pl_asigna_hayCambios(pl, 1);
    const BOOL escrito = armserv_graba_fus(g, pl);
    ple_libera_grupos();
    return escrito;
}

uint16_t grupo_minimo(void) { return def_grupo_cimentacion() ? 0 : 1; }

plantarm_t *actual(void) { return s_GrupoActual; }

}   // namespace

/* ---------------------------------------------------------------- groups */

int opfichar_genera_fus_grupos(uint16_t ultimo)
{
    int cargadas = 0;
    for (uint32_t g = 0; g <= ultimo; g++) {
        if (existe_fus((uint16_t)g)) continue;
        planta_uni_t *pl = ple_grupo_numero((uint16_t)g);
        if (pl == NULL) continue;
        cargadas++;
        char t[30];
        std::snprintf(t, sizeof t, "%s", texto(33));
        char valor[64];
        std::snprintf(valor, sizeof valor, "%s %u", texto(2), (unsigned)g);
        met_info2(t, valor);
        armserv_graba_fus((uint16_t)g, pl);
    }
    return cargadas;
}

plantarm_t *opfichar_abre_grupo(uint16_t ngr)
{
    if (s_GrupoActual == NULL) s_GrupoActual = &s_registro;
    else ASERTO_TEXTO(pla_plantarm_vacia(s_GrupoActual), "pla_plantarm_vacia(s_GrupoActual)");
    plantarm_t *pla = s_GrupoActual;
    pla_asigna_nGrupo(ngr, pla);
    met_fin_mensaje();
    met_info2(texto(31), "#1346#");
    if (!asegura_fus(ngr)) {
        pla_asigna_dibujo(NULL, pla);
        pla_asigna_alivtas(NULL, pla);
        met_fin_mensaje();
        d_BorraPantalla();
        mens_escribe_texto(texto(88));
        return pla;
    }
    pla_asigna_dibujo(leefus_lee(ngr, CIERTO, FALSO), pla);
    met_fin_mensaje();
    d_BorraPantalla();
    if (plantillasDXF) dxc_dibuja_plantillas(vplan_salida_actual());
    dbu_dibuja_contorno(pla_dibujo(pla), ngr, FALSO);
    char linea[128];
    std::snprintf(linea, sizeof linea, "%s %s %2u", vdefObra.nombre != NULL ? vdefObra.nombre : "", texto(2),
                  (unsigned)ngr);
    mens_pon_textos(texto(1), linea, 7, 11);
    pla_asigna_alivtas(NULL, pla);
    if (pla_existe_aru(ngr)) {
        met_info2(texto(86), "#1346#");
        fichcnud_lee_car(ngr);
        pla_asigna_alivtas(lectarm_lee_aru(ngr, CIERTO), pla);
        met_fin_mensaje();
        if (pla_alivtas(pla) != NULL) pua_dibuja_todas(pla_alivtas(pla));
    }
    return pla;
}

plantarm_t *opfichar_cambia_grupo(uint16_t ngr, plantarm_t *pla, BOOL grabar)
{
    if (ngr > vdefObra.numGrupos) {
        aviso_interno("El grupo %u no existe en la obra (0..%u)", FALSO, (unsigned)ngr, (unsigned)vdefObra.numGrupos);
        return pla;
    }
    if (pla != NULL && pla_nGrupo(pla) == ngr) return pla;
    if (pla != NULL) {
        if (grabar && pla_dibujo(pla) != NULL) opfichar_graba(pla);
        d_BorraPantalla();
        d_BorraMapa();
        pla_vacia(pla);
    }
    return opfichar_abre_grupo(ngr);
}

plantarm_t *opfichar_grupo_actual(void)
{
    ASERTO_PUNTERO(s_GrupoActual);
    return s_GrupoActual;
}

plantarm_t *opfichar_grupo_abierto(void) { return s_GrupoActual; }

void opfichar_graba(plantarm_t *pla)
{
    if (pla == NULL) return;
    met_info2(texto(89), "#1346#");
    escrarm_graba_aru(pla_alivtas(pla), pla_nGrupo(pla), snf_escr_sepneg);
    met_fin_mensaje();
}

void opfichar_a_planta(plantarm_t *pla, BOOL grabar)
{
    if (pla == NULL) return;
    const uint16_t g = pla_nGrupo(pla);
    if (grabar && pla_dibujo(pla) != NULL) opfichar_graba(pla);
    pla_vacia(pla);
    armserv_entra_modo_planta(g);
}

void opfichar_salir(plantarm_t *pla)
{
    int16_t grabar = 1;
    if (final_confirma(&grabar) <= 0) return;
    if (grabar && pla != NULL && pla_dibujo(pla) != NULL) opfichar_graba(pla);
    armserv_graba_relevo();
    armserv_fin_destruir_y_salir(0);
}

void opfichar_reiguala(plantarm_t *pla, uint8_t separacion)
{
    if (pla == NULL) return;
    pua_dibuja_todas(pla_alivtas(pla));   // exclusive-or: the bars as drawn go
    ignf_asigna_separacion_cm(separacion);
    snf_libera();
    nu_libera_nudos();
    if (pla_alivtas(pla) != NULL) ignf_igualar_negativos(pla_alivtas(pla));
    fichcnud_lee_car(pla_nGrupo(pla));
    pua_dibuja_todas(pla_alivtas(pla));
}

/* ---------------------------------------------------------------- menu rows */

int opfichar_op_graba(char, int opcion, void *)
{
    if (opcion != -1 && actual() != NULL) opfichar_graba(actual());
    return -1;
}

int opfichar_op_recarga(char, int opcion, void *)
{
    plantarm_t *pla = actual();
    if (opcion == -1 || pla == NULL) return -1;
    if (!di_DlogSiNo("%s", texto(36))) return -1;
    const uint16_t g = pla_nGrupo(pla);
    d_BorraPantalla();
    d_BorraMapa();
    pla_vacia(pla);
    opfichar_abre_grupo(g);
    return -1;
}

int opfichar_op_grupo_siguiente(char, int opcion, void *)
{
    plantarm_t *pla = actual();
    if (opcion == -1 || pla == NULL) return -1;
    if (pla_nGrupo(pla) < vdefObra.numGrupos) opfichar_cambia_grupo((uint16_t)(pla_nGrupo(pla) + 1), pla, CIERTO);
    return -1;
}

int opfichar_op_grupo_anterior(char, int opcion, void *)
{
    plantarm_t *pla = actual();
    if (opcion == -1 || pla == NULL) return -1;
    if (pla_nGrupo(pla) > grupo_minimo() && pla_nGrupo(pla) != PLA_SIN_GRUPO)
        opfichar_cambia_grupo((uint16_t)(pla_nGrupo(pla) - 1), pla, CIERTO);
    return -1;
}

int opfichar_op_elige_grupo(char, int opcion, void *)
{
    plantarm_t *pla = actual();
    if (opcion == -1 || pla == NULL) return -1;
    uint16_t g = pla_nGrupo(pla);
    const BOOL grupo0 = def_grupo_cimentacion() ? CIERTO : FALSO;
    if (!armserv_selecciona_grupo(&vdefObra, &g, "#255#", grupo0)) return -1;
    if (!grupo0) ASERTO_TEXTO(g > 0, "grupo > 0");
    if (!grupo0 && g == 0) return -1;
    opfichar_cambia_grupo(g, pla, CIERTO);
    return -1;
}

int opfichar_op_vuelve_planta(char, int opcion, void *)
{
    plantarm_t *pla = actual();
    if (opcion == -1 || pla == NULL) return -1;
    opfichar_a_planta(pla, CIERTO);
    return -1;
}

void opfichar_reinicia(void)
{
    if (s_GrupoActual != NULL && !pla_plantarm_vacia(s_GrupoActual)) pla_vacia(s_GrupoActual);
    s_registro = {NULL, NULL, PLA_SIN_GRUPO};
    s_GrupoActual = NULL;
}
